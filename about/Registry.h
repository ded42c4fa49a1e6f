#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace gf {

// The few registry calls the About box makes, shaped like the platform's: each returns 0 on success.
class Registry {
public:
    static constexpr quint32 kLocalMachine = 0x80000002;
    static constexpr quint32 kOpenAccess = 0x2003F;
    static constexpr quint32 kTypeString = 1;
    static constexpr quint32 kTypeDword = 4;

    virtual ~Registry() = default;
    virtual long openKey(quint32 root, const QString& path, quint32 access, quintptr* handle) = 0;
    // Fills `buffer` (whose size is the capacity) with the stored bytes; `size` in: capacity, out: bytes stored.
    virtual long queryValue(quintptr handle, const QString& name, quint32* type, QByteArray& buffer, quint32* size) = 0;
    virtual void closeKey(quintptr handle) = 0;
};

// Where there is no registry: every key is missing.
class NoRegistry final : public Registry {
public:
    long openKey(quint32, const QString&, quint32, quintptr* handle) override {
        *handle = 0;
        return 2; // not found
    }
    long queryValue(quintptr, const QString&, quint32*, QByteArray&, quint32*) override { return 6; }
    void closeKey(quintptr) override {}
};

#ifdef Q_OS_WIN
class WindowsRegistry final : public Registry {
public:
    long openKey(quint32 root, const QString& path, quint32 access, quintptr* handle) override;
    long queryValue(quintptr handle, const QString& name, quint32* type, QByteArray& buffer, quint32* size) override;
    void closeKey(quintptr handle) override;
};
#endif

// The registry of this platform.
Registry& systemRegistry();

// Starting another program, and finding out whether a file is there.
class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    virtual bool isFile(const QString& path) = 0;
    // Starts the program in a normal window, without waiting for it; false when it cannot be started.
    virtual bool start(const QString& path) = 0;
};

class ProcessLauncher final : public ProgramLauncher {
public:
    bool isFile(const QString& path) override;
    bool start(const QString& path) override;
};

} // namespace gf
