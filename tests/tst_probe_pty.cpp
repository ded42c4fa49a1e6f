#include "SimProcess.h"
#include "seriallink/QtCommControl.h"
#include "seriallink/SerialSession.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace gf;
using namespace gf::test;

// The probe and the line routines on a real pseudo-terminal, against the logger simulator, in real time.
class TestProbePty : public QObject {
    Q_OBJECT
private slots:
    void probe_data();
    void probe();
    void probeWithoutDevice();
    void readUntilSlowReply();
    void exchangeAfterProbe();
    void loggerStillSending();
    void fastStreamIsHeldBounded();
};

void TestProbePty::probe_data() {
    QTest::addColumn<QStringList>("simArgs");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("minMs");
    QTest::addColumn<int>("maxMs");
    // What the banner says is tried in-process (tst_serialsession); here the real line's timing, a simulator that
    // says nothing, and characters that arrive one read at a time. A logger found: exchangeAfterProbe.
    QTest::newRow("silent") << QStringList{"--silent"} << 0 << 8000 << 8600;
    QTest::newRow("characters handed over one at a time") << QStringList{"--chunk", "1"} << 1 << 4000 << 4600;
    // The banner in pieces of two characters with pauses between them, the marker within the reply limit.
    QTest::newRow("pieces 12 ms apart") << QStringList{"--split-replies", "12"} << 1 << 4000 << 4600;
    QTest::newRow("pieces 50 ms apart") << QStringList{"--split-replies", "50"} << 1 << 4000 << 4600;
    // The banner's prompt comes after the reply limit, which then ends the probe.
    QTest::newRow("pieces 300 ms apart") << QStringList{"--split-replies", "300"} << 1 << 8000 << 8600;
}

void TestProbePty::probe() {
    QFETCH(QStringList, simArgs);
    QFETCH(int, result);
    QFETCH(int, minMs);
    QFETCH(int, maxMs);
    SimProcess sim(simArgs);
    GF_REQUIRE_SIM(sim);
    QtCommControl comm(PortMap::fromList({sim.device()}));
    SteadyClock clock;
    QtEventPump pump;
    SerialSession session(comm, clock, pump);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(session.probePort(1).answered, result == 1);
    const qint64 ms = timer.elapsed();
    QVERIFY2(ms > minMs && ms < maxMs, qPrintable(QString::number(ms)));
    QVERIFY(comm.portOpen());
}

void TestProbePty::probeWithoutDevice() {
    QtCommControl comm(PortMap::fromList({SimProcess::missingDevice()}));
    SteadyClock clock;
    QtEventPump pump;
    SerialSession session(comm, clock, pump);
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!session.probePort(1).answered);
    QVERIFY(!session.probePort(2).answered); // no device mapped at all
    QVERIFY(timer.elapsed() < 200);
    QVERIFY(!comm.portOpen());
}

void TestProbePty::readUntilSlowReply() {
    // Replies come two characters at a time, 300 ms apart: readUntil waits for the prompt.
    SimProcess sim({"--split-replies", "300"});
    GF_REQUIRE_SIM(sim);
    QtCommControl comm(PortMap::fromList({sim.device()}));
    SteadyClock clock;
    QtEventPump pump;
    SerialSession session(comm, clock, pump);
    comm.setInputLen(1);
    comm.setPortOpen(true);
    session.sendCommand("V", "");
    QCOMPARE(session.readUntil('>').text, QByteArray("\r\nKL215\r\n"));
}

void TestProbePty::exchangeAfterProbe() {
    SimProcess sim;
    GF_REQUIRE_SIM(sim);
    QtCommControl comm(PortMap::fromList({sim.device()}));
    SteadyClock clock;
    QtEventPump pump;
    SerialSession session(comm, clock, pump);
    QElapsedTimer timer;
    timer.start();
    QVERIFY(session.probePort(1).answered);
    const qint64 ms = timer.elapsed();
    QVERIFY2(ms > 4000 && ms < 4600, qPrintable(QString::number(ms)));
    session.flushInput();
    session.sendCommand("V", "");
    QCOMPARE(session.readUntil('>').text, QByteArray("\r\nKL215\r\n"));
    session.closePort();
    QVERIFY(!comm.portOpen());
}

namespace {

// The real pump; after each turn it notes the most unread input the line holds.
class MeasuringPump final : public EventPump {
public:
    explicit MeasuringPump(CommControl& comm) : m_comm(comm) {}
    void processEvents() override {
        m_pump.processEvents();
        note();
    }
    void pause(Nanos d) override {
        m_pump.pause(d);
        note();
    }
    void rest(Nanos d) override { m_pump.rest(d); }
    bool quitting() const override { return m_pump.quitting(); }
    void quit() override { m_pump.quit(); }
    int most = 0;

private:
    void note() {
        try {
            if (m_comm.portOpen())
                most = std::max(most, m_comm.inBufferCount());
        } catch (const CommError&) {
        }
    }
    CommControl& m_comm;
    QtEventPump m_pump;
};

} // namespace

void TestProbePty::loggerStillSending() {
    // The long recording, at the line's speed: minutes of lines.
    SimProcess sim({"--sending", "9"});
    GF_REQUIRE_SIM(sim);
    QtCommControl comm(PortMap::fromList({sim.device()}));
    SteadyClock clock;
    QtEventPump pump;
    SerialSession session(comm, clock, pump);
    const ProbeResult probe = session.probePort(1);
    QVERIFY(!probe.answered);
    QVERIFY(probe.stillSending);
    QVERIFY(!probe.fault);
}

void TestProbePty::fastStreamIsHeldBounded() {
    // Nearly a megabyte as fast as the line takes it, while the probe waits.
    SimProcess sim({"--unpaced", "--sending", "9"});
    GF_REQUIRE_SIM(sim);
    QtCommControl comm(PortMap::fromList({sim.device()}));
    SteadyClock clock;
    MeasuringPump pump(comm);
    SerialSession session(comm, clock, pump);
    const ProbeResult probe = session.probePort(1);
    QVERIFY(!probe.fault);
    // What the program holds, plus what a pseudo-terminal holds in the system.
    QVERIFY2(pump.most > 0 && pump.most <= QtCommControl::kReadBufferLimit + 64 * 1024,
             qPrintable(QString::number(pump.most)));
    QVERIFY(probe.replyTail.size() <= SerialSession::kProbeReplyKept);
    // The rest of the recording is still on its way: that is what the user is told.
    QVERIFY(probe.stillSending);
}

QTEST_MAIN(TestProbePty)
#include "tst_probe_pty.moc"
