#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace gf {

// The few registry calls the About box makes, shaped like the platform's: each returns 0 on success.
class Registry {
public:
    static constexpr quint32 kLocalMachine = 0x80000002;
    // Reading is all the About box does; a user who may only read that part of the registry can.
    static constexpr quint32 kReadAccess = 0x20019;
    static constexpr quint32 kTypeString = 1;
    static constexpr quint32 kTypeDword = 4;

    // The handle a predefined root key stands for: its 32-bit number, sign-extended as the platform's headers
    // widen it (HKEY_LOCAL_MACHINE is 0xFFFFFFFF80000002 to a 64-bit program).
    static constexpr quintptr rootHandle(quint32 root) {
        return static_cast<quintptr>(static_cast<qintptr>(static_cast<qint32>(root)));
    }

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

// The registry of this platform (one file per platform): Windows's own, or NoRegistry.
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
