#include "about/Registry.h"

#include <QFileInfo>
#include <QProcess>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace gf {

#ifdef Q_OS_WIN
long WindowsRegistry::openKey(quint32 root, const QString& path, quint32 access, quintptr* handle) {
    HKEY key = nullptr;
    const QByteArray local = path.toLocal8Bit();
    const LONG rc =
        RegOpenKeyExA(reinterpret_cast<HKEY>(static_cast<quintptr>(root)), local.constData(), 0, access, &key);
    *handle = reinterpret_cast<quintptr>(key);
    return rc;
}

long WindowsRegistry::queryValue(quintptr handle, const QString& name, quint32* type, QByteArray& buffer,
                                 quint32* size) {
    DWORD t = 0, n = *size;
    const QByteArray local = name.toLocal8Bit();
    const LONG rc = RegQueryValueExA(reinterpret_cast<HKEY>(handle), local.constData(), nullptr, &t,
                                     reinterpret_cast<LPBYTE>(buffer.data()), &n);
    *type = t;
    *size = n;
    return rc;
}

void WindowsRegistry::closeKey(quintptr handle) {
    if (handle)
        RegCloseKey(reinterpret_cast<HKEY>(handle));
}

Registry& systemRegistry() {
    static WindowsRegistry registry;
    return registry;
}
#else
Registry& systemRegistry() {
    static NoRegistry registry;
    return registry;
}
#endif

bool ProcessLauncher::isFile(const QString& path) {
    return QFileInfo(path).isFile();
}

bool ProcessLauncher::start(const QString& path) {
    return QProcess::startDetached(path, {});
}

} // namespace gf
