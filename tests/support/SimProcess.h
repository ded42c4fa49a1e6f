#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace gf::test {

// kl460-sim running on its own pseudo-terminal for the length of a test.
class SimProcess {
public:
    explicit SimProcess(const QStringList& args = {});
    ~SimProcess();
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    bool started() const { return !m_device.isEmpty(); }
    QString device() const { return m_device; }
    QString error() const { return m_error; }
    void stop();
    bool waitForExit(int ms);

    // A path that no device will ever have.
    static QString missingDevice();

private:
    QProcess m_process;
    QString m_device;
    QString m_error;
};

} // namespace gf::test
