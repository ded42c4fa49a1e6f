#include "Files.h"
#include "SimProcess.h"
#include "seriallink/QtCommControl.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

using namespace gf;
using namespace gf::test;

namespace {

// A plain line to the simulator: send characters, collect what comes back.
struct Line {
    QtCommControl comm;
    explicit Line(const QString& device) : comm(PortMap::fromList({device})) {
        comm.setInputLen(0);
        comm.setPortOpen(true);
    }
    // Everything up to and including the first '>' (or what came within `limitMs`).
    QByteArray exchange(const QByteArray& send, int limitMs = 3000) {
        comm.output(send);
        QByteArray got;
        QElapsedTimer timer;
        timer.start();
        while (!got.contains('>') && timer.elapsed() < limitMs) {
            got += comm.input();
            comm.waitForNewInput(std::chrono::milliseconds(20));
        }
        return got;
    }
};

// Processor time a process has used so far, in seconds.
double processorSeconds(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // After the command's name in parentheses: the state is the first field, user and system time the 12th
    // and 13th, in clock ticks.
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

} // namespace

class TestSim : public QObject {
    Q_OBJECT
private slots:
    void dialogue_data();
    void dialogue();
    void recordingsFromFolder();
    void pacing_data();
    void pacing();
    void logsWhatItReceives();
    void stallAndHangUp();
    void waitsForRoomWithoutSpinning();
};

void TestSim::dialogue_data() {
    QTest::addColumn<QStringList>("simArgs");
    QTest::addColumn<QList<QByteArray>>("sends");
    QTest::addColumn<QByteArray>("lastReply");
    QTest::newRow("wake-up") << QStringList() << QList<QByteArray>{"\r"}
                             << QByteArray("\r\n**** KL460 EXTENSOMETER LOGGER ****\r\n>");
    QTest::newRow("identification") << QStringList() << QList<QByteArray>{"V"} << QByteArray("\r\nKL215\r\n>");
    QTest::newRow("another identification")
        << QStringList{"--id", "KL999"} << QList<QByteArray>{"V"} << QByteArray("\r\nKL999\r\n>");
    QTest::newRow("download request") << QStringList() << QList<QByteArray>{"D"} << QByteArray("\r\nFILE N.? >");
    QTest::newRow("recording") << QStringList() << QList<QByteArray>{"D", "1,"} << recordingFile(1) + '>';
    QTest::newRow("number with blanks") << QStringList() << QList<QByteArray>{"D", " 03 ,"} << recordingFile(3) + '>';
    QTest::newRow("no such recording") << QStringList() << QList<QByteArray>{"D", "77,"} << QByteArray(">");
    QTest::newRow("reset erases") << QStringList() << QList<QByteArray>{"z777,\r", "D", "1,"} << QByteArray(">");
    QTest::newRow("wrong reset code keeps")
        << QStringList() << QList<QByteArray>{"z123,\r", "D", "1,"} << recordingFile(1) + '>';
    QTest::newRow("silent") << QStringList{"--silent"} << QList<QByteArray>{"\r"} << QByteArray();
}

void TestSim::dialogue() {
    QFETCH(QStringList, simArgs);
    QFETCH(QList<QByteArray>, sends);
    QFETCH(QByteArray, lastReply);
    SimProcess sim(simArgs << "--unpaced");
    GF_REQUIRE_SIM(sim);
    Line line(sim.device());
    QByteArray reply;
    for (const QByteArray& send : sends)
        reply = line.exchange(send, lastReply.isEmpty() ? 500 : 3000);
    QCOMPARE(reply.right(lastReply.size()), lastReply);
    QCOMPARE(reply.size(), lastReply.size());
}

void TestSim::recordingsFromFolder() {
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath(QStringLiteral("5.txt")), "a 1\nb 2\n"));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("site_12.txt")), "c 3\r\n"));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("notes.md")), "not a recording\n"));
    SimProcess sim({"--unpaced", "--recordings", dir.path()});
    GF_REQUIRE_SIM(sim);
    Line line(sim.device());
    line.exchange("D");
    QCOMPARE(line.exchange("5,"), QByteArray("a 1\r\nb 2\r\n>"));
    line.exchange("D");
    QCOMPARE(line.exchange("12,"), QByteArray("c 3\r\n>"));
    line.exchange("D");
    QCOMPARE(line.exchange("1,"), QByteArray(">")); // no built-in samples then
}

void TestSim::pacing_data() {
    QTest::addColumn<QStringList>("simArgs");
    QTest::addColumn<int>("minMs");
    QTest::addColumn<int>("maxMs");
    // Recording 1 is 794 characters with its prompt: at 19200 baud, 10 bits a character, 0.41 s.
    QTest::newRow("19200 baud, chunked") << QStringList{"--baud", "19200"} << 350 << 1500;
    QTest::newRow("19200 baud, one by one") << QStringList{"--baud", "19200", "--chunk", "1"} << 350 << 1500;
    // Unpaced, it takes less than the default 9600 baud would (0.83 s), however busy the machine: CI once
    // took 355 ms for what usually takes far less.
    QTest::newRow("unpaced") << QStringList{"--unpaced"} << 0 << 800;
}

void TestSim::pacing() {
    QFETCH(QStringList, simArgs);
    QFETCH(int, minMs);
    QFETCH(int, maxMs);
    SimProcess sim(simArgs);
    GF_REQUIRE_SIM(sim);
    Line line(sim.device());
    line.exchange("D");
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(line.exchange("1,"), recordingFile(1) + '>');
    const qint64 ms = timer.elapsed();
    QVERIFY2(ms >= minMs && ms <= maxMs, qPrintable(QString::number(ms)));
}

void TestSim::logsWhatItReceives() {
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("rx.log"));
    SimProcess sim({"--log", log});
    GF_REQUIRE_SIM(sim);
    Line line(sim.device());
    line.comm.output("V");
    QThread::msleep(150);
    line.comm.output("\xb0");
    QThread::msleep(150);
    const QList<QByteArray> rows = readFile(log).split('\n');
    QCOMPARE(rows.size(), 3); // two rows and the final line end
    const QList<QByteArray> first = rows[0].split(' '), second = rows[1].split(' ');
    QCOMPARE(first.value(1), QByteArray("56"));
    QCOMPARE(first.value(2), QByteArray("V"));
    QCOMPARE(second.value(1), QByteArray("b0"));
    QCOMPARE(second.value(2), QByteArray("."));
    const double gap = second.value(0).toDouble() - first.value(0).toDouble();
    QVERIFY2(gap > 0.1 && gap < 1.0, qPrintable(QString::number(gap)));
}

void TestSim::stallAndHangUp() {
    {
        SimProcess sim({"--unpaced", "--stall-after", "3"});
        GF_REQUIRE_SIM(sim);
        Line line(sim.device());
        line.exchange("D");
        const QByteArray got = line.exchange("2,", 800);
        QCOMPARE(got, recordingFile(2).left(got.size()));
        QCOMPARE(got.count("\r\n"), 3);
        QCOMPARE(line.exchange("V"), QByteArray("\r\nKL215\r\n>")); // still answering
    }
    {
        SimProcess sim({"--unpaced", "--hangup-after", "3"});
        GF_REQUIRE_SIM(sim);
        Line line(sim.device());
        line.exchange("D");
        line.comm.output("2,");
        QByteArray got;
        bool lost = false;
        QElapsedTimer timer;
        timer.start();
        while (!lost && timer.elapsed() < 3000) {
            try {
                got += line.comm.input();
                line.comm.waitForNewInput(std::chrono::milliseconds(20));
            } catch (const CommError& e) {
                lost = e.fault() == CommFault::LineLost;
            }
        }
        QVERIFY(lost);
        QCOMPARE(got.count("\r\n"), 3);
        QVERIFY(sim.waitForExit(2000));
    }
}

// A program that stops reading in the middle of a recording (ended, or killed) leaves the simulator waiting
// for room on the full line, not spinning on it: a test run or a demo must not lose a core to it.
void TestSim::waitsForRoomWithoutSpinning() {
    // Paced, but fast enough to fill the line within a moment.
    SimProcess sim({"--baud", "2000000", "--chunk", "1024"});
    GF_REQUIRE_SIM(sim);
    Line line(sim.device());
    line.exchange("D");
    line.comm.output("9,");
    // Nothing is read from now on.
    QThread::msleep(2000);
    const double before = processorSeconds(sim.pid());
    QVERIFY(before >= 0);
    QThread::msleep(1000);
    const double used = processorSeconds(sim.pid()) - before;
    QVERIFY2(used < 0.3, qPrintable(QStringLiteral("%1 s of processor time in 1 s").arg(used)));
    // The recording goes on where it stopped once the program reads again.
    QByteArray got;
    QElapsedTimer timer;
    timer.start();
    while (!got.contains('>') && timer.elapsed() < 20000) {
        got += line.comm.input();
        line.comm.waitForNewInput(std::chrono::milliseconds(20));
    }
    QCOMPARE(got.size(), recordingFile(9).size() + 1);
    QCOMPARE(got, recordingFile(9) + '>');
}

QTEST_MAIN(TestSim)
#include "tst_sim.moc"
