/*
 * Tests Modulo1's serial routines against a fake clock, a fake event pump and a fake serial line,
 * so every timing check measures simulated time and never waits on the wall clock. Each test
 * builds its own clock, pump and line, either through the Line fixture or by hand for probing, so
 * no state crosses tests. The fakes record each write with the time it happened, what was opened,
 * the line's settings and how often the pump ran. Each test calls one routine (WaitHundredths,
 * SendCommand, ReadUntil, FlushInput, ClosePort or ProbePort) and then compares those records and
 * Modulo1's RxBuffer, LastLine and TerminatorSeen with exact expectations.
 */
#include "Fakes.h"
#include "seriallink/Modulo1.h"

#include <QtTest>

using namespace gf;
using namespace gf::test;

namespace {

// The serial routines over a fake line with a logger-like device on port 1, opened as the probe would.
struct Line {
    // Members are built in declaration order, so the clock must come first: the pump, the line and
    // Modulo1 are all constructed from it.
    FakeClock clock;
    FakePump pump{clock};
    FakeComm comm{clock};
    // Declared last because it is built from the line, the clock and the pump above it.
    Modulo1 mod{comm, clock, pump};

    // A device is always added at port 1 with default settings; passing false leaves the port
    // closed, which the closed-line tests rely on.
    explicit Line(bool open = true) {
        comm.addDevice(1, {});
        if (open) {
            comm.setInputLen(1);
            comm.setPortOpen(true);
        }
    }
    Nanos elapsedSince(Nanos start) const { return clock.now() - start; }
};

} // namespace

// QtTest runs each private slot as one test, and a slot named X_data supplies the rows that slot X
// runs once per row.
class TestModulo1 : public QObject {
    Q_OBJECT
private slots:
    void waitIsStrictAndRunsNoInput_data();
    void waitIsStrictAndRunsNoInput();
    void sendCommandPacing_data();
    void sendCommandPacing();
    void sendCommandDiscardsEarlierInput();
    void sendCommandStopsAtFirstFailure();
    void readUntil_data();
    void readUntil();
    void readUntilOnClosedLineChangesNothing();
    void readUntilGivesUpAfterSilence();
    void readUntilSilenceCountsFromLastCharacter();
    void flushInput();
    void closePortIgnoresFailures();
    void probe_data();
    void probe();
    void probeConfiguresLineBeforeOpening();
    void probeFailsAtOnceWithoutDevice_data();
    void probeFailsAtOnceWithoutDevice();
};

// The wait is in hundredths of a second; the rows cover zero, small and large counts, and
// negatives down to the smallest qint16.
void TestModulo1::waitIsStrictAndRunsNoInput_data() {
    QTest::addColumn<int>("n");
    QTest::newRow("0 returns once the clock moved") << 0;
    QTest::newRow("1") << 1;
    QTest::newRow("5") << 5;
    QTest::newRow("200") << 200;
    QTest::newRow("negative returns at once") << -1;
    QTest::newRow("most negative") << -32768;
}

void TestModulo1::waitIsStrictAndRunsNoInput() {
    QFETCH(int, n);
    Line line;
    const Nanos start = line.clock.now();
    // Every row fits in qint16, including -32768, so the cast never changes the value.
    line.mod.WaitHundredths(static_cast<qint16>(n));
    const Nanos elapsed = line.elapsedSince(start);
    // Negative counts must return without the clock moving at all, not after a zero-length wait.
    if (n < 0) {
        QCOMPARE(elapsed, Nanos::zero());
    } else {
        // Strict on both sides: for n = 5 the elapsed time must lie in (50 ms, 51 ms), and for n =
        // 0 it must be above zero, so even a zero wait lets the clock move.
        QVERIFY(elapsed > Nanos(10ms) * n);
        QVERIFY(elapsed < Nanos(10ms) * n + 1ms);
    }
    // The wait must not hand control to the event pump: no queued events run while it waits.
    QCOMPARE(line.pump.processed, 0);
}

// Each expected write is a single byte; a command letter is written alone, then each data
// character as its own write.
void TestModulo1::sendCommandPacing_data() {
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QList<QByteArray>>("writes");
    QTest::newRow("reset: letter at once, then paced data")
        << QByteArray("z") << QByteArray("777,") << QList<QByteArray>{"z", "7", "7", "7", ","};
    QTest::newRow("data only") << QByteArray() << QByteArray("03,") << QList<QByteArray>{"0", "3", ","};
    QTest::newRow("command only") << QByteArray("V") << QByteArray() << QList<QByteArray>{"V"};
    QTest::newRow("blanks are data too") << QByteArray() << QByteArray(" 7 ,") << QList<QByteArray>{" ", "7", " ", ","};
}

void TestModulo1::sendCommandPacing() {
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, data);
    QFETCH(QList<QByteArray>, writes);
    Line line;
    const Nanos start = line.clock.now();
    line.mod.SendCommand(command, data);
    const Nanos end = line.clock.now();

    // The write count and each write's bytes must match exactly, so no bytes are merged into one
    // write.
    QCOMPARE(line.comm.sent.size(), writes.size());
    for (int i = 0; i < writes.size(); ++i)
        QCOMPARE(line.comm.sent[i].bytes, writes[i]);
    // Index of the first data write: 1 when a command letter went out first, else 0.
    const int first = command.isEmpty() ? 0 : 1;
    if (!command.isEmpty()) {
        // The letter goes out at the moment of the call, with no delay before it.
        QCOMPARE(line.comm.sent[0].at, start);
        if (writes.size() > 1)
            QCOMPARE(line.comm.sent[1].at, start); // no pause between the letter and the first data character
    }
    // Every data character, the last included, is followed by more than 0.05 s.
    for (int i = first; i < writes.size(); ++i) {
        // The gap after the last data character is measured to SendCommand's return, so the pause
        // follows every character; "777," therefore takes between 200 ms and 204 ms in all.
        const Nanos next = i + 1 < writes.size() ? line.comm.sent[i + 1].at : end;
        QVERIFY2(next - line.comm.sent[i].at > 50ms, qPrintable(QString::number(i)));
        // Each pause is also under 51 ms, so it is a single pause per character and not a longer
        // one.
        QVERIFY(next - line.comm.sent[i].at < 51ms);
    }
    // A command with no data returns with the clock unmoved: the pause only follows data
    // characters.
    if (data.isEmpty())
        QCOMPARE(end, start);
    // Sending, like waiting, runs no events.
    QCOMPARE(line.pump.processed, 0);
}

// Both Modulo1's own RxBuffer and the bytes waiting on the line must be gone after a command, so a
// stale reply cannot be read as the answer to the new one.
void TestModulo1::sendCommandDiscardsEarlierInput() {
    Line line;
    line.mod.RxBuffer = "old>after the terminator";
    line.comm.deliver("stale reply");
    line.mod.SendCommand("V", "");
    QVERIFY(line.mod.RxBuffer.isEmpty());
    QVERIFY(line.comm.buffered().isEmpty());
}

void TestModulo1::sendCommandStopsAtFirstFailure() {
    Line line;
    // With this fault set on output, the expected text "z7" shows the writes before the fault
    // reach the line and nothing is written after it.
    line.comm.failOn(FakeComm::Op::Output, CommFault::LineLost, 2);
    line.mod.SendCommand("z", "777,"); // must not throw
    QCOMPARE(line.comm.sentText(), QByteArray("z7"));
}

// Each row gives RxBuffer before the call, the bytes the line then brings, the text returned,
// RxBuffer left afterwards and LastLine.
void TestModulo1::readUntil_data() {
    QTest::addColumn<QByteArray>("before");   // RxBuffer on entry
    QTest::addColumn<QByteArray>("arriving"); // what the line brings
    QTest::addColumn<QByteArray>("result");
    QTest::addColumn<QByteArray>("rxAfter");
    QTest::addColumn<QByteArray>("lastLine");
    // The result trims only spaces at its ends, while LastLine keeps the untrimmed text up to the
    // terminator; tabs and CR LF survive the trimming.
    QTest::newRow("plain reply") << QByteArray() << QByteArray("abc>") << QByteArray("abc") << QByteArray()
                                 << QByteArray("abc");
    QTest::newRow("terminator first") << QByteArray() << QByteArray(">") << QByteArray() << QByteArray()
                                      << QByteArray();
    QTest::newRow("blanks trimmed") << QByteArray() << QByteArray("  KL215  >") << QByteArray("KL215") << QByteArray()
                                    << QByteArray("  KL215  ");
    QTest::newRow("CR LF kept") << QByteArray() << QByteArray("\r\nKL215\r\n>") << QByteArray("\r\nKL215\r\n")
                                << QByteArray() << QByteArray("\r\nKL215\r\n");
    QTest::newRow("only blanks are trimmed")
        << QByteArray() << QByteArray(" \tX\t >") << QByteArray("\tX\t") << QByteArray() << QByteArray(" \tX\t ");
    // A terminator already in RxBuffer is taken first: "ab>cd>ef" gives "ab", yet one read still
    // happens and its "x" is appended, leaving "cd>efx".
    QTest::newRow("terminator already waiting: first one wins, one read appended")
        << QByteArray("ab>cd>ef") << QByteArray("x") << QByteArray("ab") << QByteArray("cd>efx") << QByteArray("ab");
    QTest::newRow("earlier text continues")
        << QByteArray("par") << QByteArray("tial>") << QByteArray("partial") << QByteArray() << QByteArray("partial");
}

void TestModulo1::readUntil() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, arriving);
    QFETCH(QByteArray, result);
    QFETCH(QByteArray, rxAfter);
    QFETCH(QByteArray, lastLine);
    Line line;
    line.mod.RxBuffer = before;
    line.comm.deliver(arriving);
    // The terminator itself is consumed and appears in neither the result nor LastLine.
    QCOMPARE(line.mod.ReadUntil('>'), result);
    QCOMPARE(line.mod.RxBuffer, rxAfter);
    QCOMPARE(line.mod.LastLine, lastLine);
    QVERIFY(line.mod.TerminatorSeen);
    QVERIFY(line.pump.processed > 0); // the windows get their turn while it waits
}

// On a closed line ReadUntil returns empty at once, keeps RxBuffer and LastLine as they were and
// lets no time pass.
void TestModulo1::readUntilOnClosedLineChangesNothing() {
    Line line(false);
    line.mod.RxBuffer = "kept";
    line.mod.LastLine = "previous";
    const Nanos start = line.clock.now();
    QCOMPARE(line.mod.ReadUntil('>'), QByteArray());
    QCOMPARE(line.mod.RxBuffer, QByteArray("kept"));
    QCOMPARE(line.mod.LastLine, QByteArray("previous"));
    QCOMPARE(line.clock.now(), start);
}

// Text without a terminator: ReadUntil gives up just after kReadUntilSilenceLimit, within 100 ms
// of it, returns empty, keeps the partial "abc" in RxBuffer for a later call, leaves LastLine as
// it was and reports TerminatorSeen false.
void TestModulo1::readUntilGivesUpAfterSilence() {
    Line line;
    line.mod.LastLine = "previous";
    line.comm.deliver("abc");
    const Nanos start = line.clock.now();
    QCOMPARE(line.mod.ReadUntil('>'), QByteArray());
    const Nanos elapsed = line.elapsedSince(start);
    QVERIFY(elapsed > Modulo1::kReadUntilSilenceLimit);
    QVERIFY(elapsed < Modulo1::kReadUntilSilenceLimit + 100ms);
    QCOMPARE(line.mod.RxBuffer, QByteArray("abc"));
    QCOMPARE(line.mod.LastLine, QByteArray("previous"));
    QVERIFY(!line.mod.TerminatorSeen);
}

// Characters arrive 6 s apart and the whole reply takes 18 s; getting "ab" back shows each
// arriving character restarts the silence count rather than it running from the call.
void TestModulo1::readUntilSilenceCountsFromLastCharacter() {
    Line line;
    line.comm.deliver("a", 6s);
    line.comm.deliver("b", 12s);
    line.comm.deliver(">", 18s);
    QCOMPARE(line.mod.ReadUntil('>'), QByteArray("ab"));
}

// With "xyz" waiting, LastLine ends as "x" after flushing, while both RxBuffer and the line's
// buffer end empty.
void TestModulo1::flushInput() {
    Line line;
    line.comm.deliver("xyz");
    line.mod.RxBuffer = "text";
    line.mod.FlushInput();
    QCOMPARE(line.mod.LastLine, QByteArray("x"));
    QVERIFY(line.mod.RxBuffer.isEmpty());
    QVERIFY(line.comm.buffered().isEmpty());

    // On a closed line FlushInput changes neither buffer nor LastLine.
    Line closed(false);
    closed.mod.RxBuffer = "text";
    closed.mod.LastLine = "last";
    closed.mod.FlushInput();
    QCOMPARE(closed.mod.RxBuffer, QByteArray("text"));
    QCOMPARE(closed.mod.LastLine, QByteArray("last"));
}

// The close fault must not escape ClosePort and the port still ends closed; the second call finds
// a closed line and does nothing.
void TestModulo1::closePortIgnoresFailures() {
    Line line;
    line.comm.failOn(FakeComm::Op::Close, CommFault::Other);
    line.mod.ClosePort();
    line.mod.ClosePort(); // closed line: nothing happens
    QVERIFY(!line.comm.portOpen());
}

// The device sends the reply only on a carriage return; latency delays the reply and charTime
// spaces its characters; result 1 means the probe found a device; minMs and maxMs bound the time
// the probe takes.
void TestModulo1::probe_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("latencyMs");
    QTest::addColumn<int>("charTimeUs");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("minMs"); // from the opening of the line
    QTest::addColumn<int>("maxMs");
    // Four asterisks in a row mark a device, wherever they stand in the reply; "***" and "**x**"
    // have no such run and give 0.
    QTest::newRow("banner at once") << QByteArray("\r\n**** KL460 ****\r\n>") << 5 << 0 << 1 << 4000 << 4010;
    QTest::newRow("marker after other text") << QByteArray("hello ****\r\n") << 5 << 0 << 1 << 4000 << 4010;
    QTest::newRow("three asterisks") << QByteArray("***\r\n>") << 5 << 0 << 0 << 4000 << 4010;
    QTest::newRow("asterisks apart") << QByteArray("**x**>") << 5 << 0 << 0 << 4000 << 4010;
    // A reply shorter than four characters does not end the gathering early, so the probe waits
    // its full time, about 8 s, instead of about 4 s.
    QTest::newRow("three characters: full reply wait") << QByteArray("ab>") << 5 << 0 << 0 << 8000 << 8020;
    QTest::newRow("marker in three characters") << QByteArray("***") << 5 << 0 << 0 << 8000 << 8020;
    QTest::newRow("silent") << QByteArray() << 5 << 0 << 0 << 8000 << 8020;
    // A reply 1.5 s late still counts and ends the wait about 0.5 s after the usual 4 s.
    QTest::newRow("slow reply: over a second") << QByteArray("****") << 1500 << 0 << 1 << 4500 << 4520;
    // Four characters end the wait; only what is waiting then is examined.
    QTest::newRow("marker after the gathering") << QByteArray("abcd....****") << 5 << 100000 << 0 << 4000 << 4010;
}

void TestModulo1::probe() {
    QFETCH(QByteArray, reply);
    QFETCH(int, latencyMs);
    QFETCH(int, charTimeUs);
    QFETCH(int, result);
    QFETCH(int, minMs);
    QFETCH(int, maxMs);
    FakeClock clock;
    FakePump pump(clock);
    FakeComm comm(clock);
    FakeComm::Device device;
    // The device answers only a carriage return; any other character gets nothing back.
    device.respond = [reply](char c) { return c == '\r' ? reply : QByteArray(); };
    device.latency = std::chrono::milliseconds(latencyMs);
    device.charTime = std::chrono::microseconds(charTimeUs);
    comm.addDevice(4, device);
    Modulo1 mod(comm, clock, pump);

    const Nanos start = clock.now();
    // ProbePort returns 1 or 0 as a qint16; the row's int is cast to match.
    QCOMPARE(mod.ProbePort(4), static_cast<qint16>(result));
    const Nanos elapsed = clock.now() - start;
    // Elapsed time is printed in milliseconds on failure to show how far off the timing was.
    QVERIFY2(elapsed > std::chrono::milliseconds(minMs) && elapsed <= std::chrono::milliseconds(maxMs),
             qPrintable(QString::number(elapsed.count() / 1e6)));
    QVERIFY(comm.portOpen()); // whatever the result: closing it is the caller's business
    // Whatever the reply, nothing is left waiting on the line after the probe.
    QVERIFY(comm.buffered().isEmpty());
    QCOMPARE(comm.sentText(), QByteArray("\r"));
    // The probe sends only a carriage return, and only after more than 3 s from the start.
    QVERIFY(comm.sent[0].at - start > 3s);
    QVERIFY(clock.now() - comm.sent[0].at >= 1s); // the hold
    QVERIFY(pump.processed > 0);
}

// A logger on port 2 must be found and the line must be left set to port 2, 9600,N,8,1, input
// length 1, DTR on, and opened exactly once.
void TestModulo1::probeConfiguresLineBeforeOpening() {
    FakeClock clock;
    FakePump pump(clock);
    FakeComm comm(clock);
    comm.addLogger(2);
    Modulo1 mod(comm, clock, pump);
    QCOMPARE(mod.ProbePort(2), qint16(1));
    QCOMPARE(comm.commPort(), qint16(2));
    QCOMPARE(comm.settings, QStringLiteral("9600,N,8,1"));
    QCOMPARE(comm.inputLen, 1);
    QVERIFY(comm.dtr);
    QCOMPARE(comm.opened, QList<qint16>{2});
}

// Each row is a case where the probe must give 0 without waiting; openFault is a CommFault value,
// or -1 for none.
void TestModulo1::probeFailsAtOnceWithoutDevice_data() {
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("alreadyOpen");
    QTest::addColumn<int>("openFault"); // -1: none
    QTest::newRow("port 0") << 0 << false << -1;
    QTest::newRow("no device") << 7 << false << -1;
    QTest::newRow("line already open") << 1 << true << -1;
    QTest::newRow("device held by another program") << 1 << false << static_cast<int>(CommFault::Busy);
}

void TestModulo1::probeFailsAtOnceWithoutDevice() {
    QFETCH(int, port);
    QFETCH(bool, alreadyOpen);
    QFETCH(int, openFault);
    FakeClock clock;
    FakePump pump(clock);
    FakeComm comm(clock);
    comm.addLogger(1);
    // Only the last row sets an open fault: the device on port 1 refuses to open with Busy.
    if (openFault >= 0) {
        FakeComm::Device held;
        held.openFault = static_cast<CommFault>(openFault);
        comm.addDevice(1, held);
    }
    Modulo1 mod(comm, clock, pump);
    if (alreadyOpen)
        comm.setPortOpen(true);
    const Nanos start = clock.now();
    // Every row fails at once: 0 is returned with the clock unmoved, and the line ends closed even
    // in the row that starts with it open.
    QCOMPARE(mod.ProbePort(static_cast<qint16>(port)), qint16(0));
    QCOMPARE(clock.now(), start);
    QVERIFY(!comm.portOpen());
}

QTEST_MAIN(TestModulo1)
#include "tst_modulo1.moc"
