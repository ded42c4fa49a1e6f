/*
 * Passes the About box's registry calls straight to the Windows API, converting between Qt types
 * and the API's own. Names are converted with toLocal8Bit because the A-variant functions take the
 * local code page. Handles travel as quintptr and are cast back to HKEY on each call.
 */
#include "about/Registry.h"

#include <windows.h>

namespace gf {

namespace {

class WindowsRegistry final : public Registry {
public:
    long openKey(quint32 root, const QString& path, quint32 access, quintptr* handle) override {
        HKEY key = nullptr;
        const QByteArray local = path.toLocal8Bit();
        // rootHandle sign-extends the 32-bit root number, so the cast gives the same HKEY the
        // platform headers define for it.
        const LONG rc = RegOpenKeyExA(reinterpret_cast<HKEY>(rootHandle(root)), local.constData(), 0, access, &key);
        *handle = reinterpret_cast<quintptr>(key);
        return rc;
    }

    long queryValue(quintptr handle, const QString& name, quint32* type, QByteArray& buffer, quint32* size) override {
        // n goes in as the buffer's capacity and comes back as the number of bytes stored; type
        // and size are written back even when the query fails.
        DWORD t = 0, n = *size;
        const QByteArray local = name.toLocal8Bit();
        const LONG rc = RegQueryValueExA(reinterpret_cast<HKEY>(handle), local.constData(), nullptr, &t,
                                         reinterpret_cast<LPBYTE>(buffer.data()), &n);
        *type = t;
        *size = n;
        return rc;
    }

    void closeKey(quintptr handle) override {
        if (handle)
            RegCloseKey(reinterpret_cast<HKEY>(handle));
    }
};

} // namespace

Registry& systemRegistry() {
    static WindowsRegistry registry;
    return registry;
}

} // namespace gf
