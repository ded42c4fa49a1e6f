#pragma once

#include "seriallink/CommControl.h"
#include "seriallink/PortMap.h"

#include <QByteArray>

namespace gf {

// The serial control on a COM port through the Win32 calls. The handle is opened for plain (not overlapped)
// reads that return at once with what is waiting; the system's driver keeps what arrives meanwhile, so
// nothing is read in the background and holding background reads changes nothing.
class Win32CommControl final : public CommControl {
public:
    // A command of a few characters is on the wire in milliseconds; a device that takes this long to take
    // it has gone away.
    static constexpr std::chrono::milliseconds kWriteLimit{2000};
    // Past this much unread input, the rest waits in the driver. A minute of the line at 9600 baud.
    static constexpr qsizetype kReadBufferLimit = 64 * 1024;
    // Where the driver cannot block a read until the first character (some emulations), a wait looks for
    // new characters this often instead.
    static constexpr std::chrono::milliseconds kWaitSlice{10};

    explicit Win32CommControl(PortMap map);
    ~Win32CommControl() override;
    Win32CommControl(const Win32CommControl&) = delete;
    Win32CommControl& operator=(const Win32CommControl&) = delete;

    void setCommPort(qint16 port) override;
    qint16 commPort() const override { return m_commPort; }
    void setSettings(const LineSettings& settings) override;
    void setInputLen(int length) override { m_inputLen = length; }
    void setDTREnable(bool enable) override;
    int inBufferCount() override;
    void clearInBuffer() override;
    void setPortOpen(bool open) override;
    bool portOpen() const override { return m_handle != nullptr; }
    void output(const QByteArray& data) override;
    QByteArray input() override;
    void waitForNewInput(Nanos limit) override;
    void holdBackgroundReads(bool) override {}

    QString deviceName(qint16 port) const override { return m_map.deviceFor(port).value_or(QString()); }
    void refreshPorts() override { m_map.refresh(); }

private:
    void requireOpen() const;
    void closeHandle();
    [[noreturn]] void loseLine(const QString& why);
    void applySettings();
    // Characters the driver holds.
    int waitingInSystem();
    // Moves what the driver holds into m_received, up to the limit; a failed read means the line is gone.
    void pullWaiting();
    // Reads into m_received with the handle's current timeouts; false when the read failed.
    bool readInto(qsizetype atMost, QString* why);

    PortMap m_map;
    void* m_handle = nullptr;
    qint16 m_commPort = 1;
    LineSettings m_settings;
    int m_inputLen = 0;
    bool m_dtr = false;
    bool m_lost = false;
    // Read from the driver and not handed out yet; after a loss, what the line had received.
    QByteArray m_received;
};

} // namespace gf
