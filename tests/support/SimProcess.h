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
    qint64 pid() const { return m_process.processId(); }
    void stop();
    bool waitForExit(int ms);

    // A path that no device will ever have.
    static QString missingDevice();
    // Whether this machine can give out a pseudo-terminal at all.
    static bool pseudoTerminalsAvailable();

private:
    QProcess m_process;
    QString m_device;
    QString m_error;
};

} // namespace gf::test

// Inside a test function: the simulator must be running; where no pseudo-terminal can be had the test is
// skipped, anything else fails it.
#define GF_REQUIRE_SIM(sim)                                                                                            \
    do {                                                                                                               \
        if (!(sim).started()) {                                                                                        \
            if (!gf::test::SimProcess::pseudoTerminalsAvailable())                                                     \
                QSKIP("no pseudo-terminal can be had on this machine");                                                \
            QFAIL(qPrintable(QStringLiteral("the simulator did not start: ") + (sim).error()));                        \
        }                                                                                                              \
    } while (false)
