#pragma once

#include "seriallink/CommControl.h"
#include "seriallink/PortMap.h"

#include <QPointer>
#include <QSerialPort>
#include <QSocketNotifier>
#include <optional>

namespace gf {

// The serial control on a real device, through QSerialPort.
class QtCommControl final : public CommControl {
public:
    // A command of a few characters is on the wire in milliseconds; a device that takes this long to take
    // it has gone away.
    static constexpr std::chrono::milliseconds kWriteLimit{2000};
    // QSerialPort reads in the background whenever events run, unless background reads are held; past this
    // much unread input it stops reading, and the rest waits in the system. A minute of the line at 9600 baud.
    static constexpr qint64 kReadBufferLimit = 64 * 1024;

    explicit QtCommControl(PortMap map);
    ~QtCommControl() override;

    void setCommPort(qint16 port) override;
    qint16 commPort() const override { return m_commPort; }
    void setSettings(const LineSettings& settings) override;
    void setInputLen(int length) override { m_inputLen = length; }
    void setDTREnable(bool enable) override;
    int inBufferCount() override;
    void clearInBuffer() override;
    void setPortOpen(bool open) override;
    bool portOpen() const override { return m_port.isOpen(); }
    void output(const QByteArray& data) override;
    QByteArray input() override;
    void waitForNewInput(Nanos limit) override;
    void holdBackgroundReads(bool hold) override;

    QString deviceName(qint16 port) const override { return m_map.deviceFor(port).value_or(QString()); }
    void refreshPorts() override { m_map.refresh(); }

    // Where programs leave the lock files of the ports they hold ("LCK.." and the device's name).
    static QStringList defaultLockFolders();
    void setLockFolders(const QStringList& folders) { m_lockFolders = folders; }
    // What the lock files of `device` in `folders` say. Reads both the format of older terminal programs (the
    // process number as text, or as a 4-byte binary number) and Qt's own, under the device's name and under
    // Qt's name for it.
    struct Locks {
        // The process that holds a live lock, if any.
        std::optional<qint64> holder;
        // A lock whose holder is gone (or whose content names no process) that could not be removed.
        QString staleLeft;
    };
    // A lock whose holder is gone is removed where it may be.
    static Locks checkLocks(const QString& device, const QStringList& folders);
    // The process number a lock file's content names, in any of those formats.
    static std::optional<qint64> lockFilePid(const QByteArray& content);

private:
    void requireOpen() const;
    void markLost();
    [[noreturn]] void loseLine(const QString& why);
    void applySettings();
    // Characters the operating system holds that QSerialPort has not pulled in yet; notices a hung-up line.
    int pendingInSystem();
    void pullPending();

    PortMap m_map;
    QStringList m_lockFolders = defaultLockFolders();
    QSerialPort m_port;
    // QSerialPort's own read notifier, switched off while background reads are held, and whether it was on.
    QPointer<QSocketNotifier> m_heldNotifier;
    bool m_heldNotifierWasOn = false;
    qint16 m_commPort = 1;
    LineSettings m_settings;
    int m_inputLen = 0;
    bool m_dtr = false;
    bool m_lost = false;
    // What a lost line had received and not yet handed out.
    QByteArray m_received;
};

} // namespace gf
