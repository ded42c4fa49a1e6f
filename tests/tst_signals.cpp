#include "Files.h"
#include "ProgramEnvironment.h"
#include "SimProcess.h"
#include "download/FileNumber.h"
#include "seams/StopSignals.h"
#include "seriallink/QtCommControl.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

using namespace gf;
using namespace gf::test;
using namespace std::chrono_literals;

namespace {

// Set in the environment of this test's own program when it plays a program that catches the signals.
const char kChildVariable[] = "GF_STOP_SIGNALS_CHILD";
// How long the child takes to end after the first signal: only a second signal cuts it short.
constexpr std::chrono::milliseconds kSlowEnd = 20s;
// A program (the child, gaugefetch) starting and saying it is ready, or reaching a recording's middle.
constexpr std::chrono::milliseconds kStartLimit = 30s;
// A program ending once asked to.
constexpr std::chrono::milliseconds kEndLimit = 10s;
// The splash and the main window's start, and then some.
constexpr std::chrono::milliseconds kSplashAndMore = 3s;
// Long enough for a signal that ends the child to have ended it.
constexpr std::chrono::milliseconds kStillRunning = 1s;
// The program's progress lines come a second apart: by the second one the recording is well under way.
constexpr int kProgressLinesBeforeSignal = 2;
// Built into the simulator: 30000 lines, minutes at 9600 baud.
constexpr qint16 kLongRecording = 9;

// The child: catches the signals, waits for the first, then ends slowly.
int stopSignalsChild(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int stops = 0;
    StopSignals stop([&stops] {
        ++stops;
        QCoreApplication::exit(0);
    });
    std::printf("ready\n");
    std::fflush(stdout);
    QCoreApplication::exec();
    std::printf("stopping on %d after %d\n", stop.caught(), stops);
    std::fflush(stdout);
    std::this_thread::sleep_for(kSlowEnd);
    return 0;
}

volatile std::sig_atomic_t g_interrupts = 0;
extern "C" void countInterrupt(int) {
    g_interrupts = g_interrupts + 1;
}

// Reads `p`'s channel until a line holding `text` has come `times` times; everything read is added to `seen`.
bool waitForText(QProcess& p, QByteArray* seen, const QByteArray& text, int times = 1) {
    QDeadlineTimer deadline(kStartLimit);
    while (seen->count(text) < times) {
        if (!p.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            return false;
        *seen += p.readAll();
    }
    return true;
}

// The line of the batch's table for a recording.
QByteArray rowOf(const QByteArray& err, int number) {
    for (const QByteArray& line : err.split('\n'))
        if (line.trimmed().startsWith(QByteArray::number(number) + ' '))
            return line;
    return {};
}

} // namespace

class TestSignals : public QObject {
    Q_OBJECT
private slots:
    void caughtWithoutTheEventLoop();
    void firstStopsSecondEnds_data();
    void firstStopsSecondEnds();
    void downloadStopsSoundly_data();
    void downloadStopsSoundly();
    void brokenPipeStopsSoundly();
    void windowsStopSoundly_data();
    void windowsStopSoundly();
};

// The run asks at its end which signal stopped it, whether or not the event loop has turned since; once the
// run is over, the program's own handling is back.
void TestSignals::caughtWithoutTheEventLoop() {
    struct sigaction own {};
    own.sa_handler = countInterrupt;
    sigemptyset(&own.sa_mask);
    struct sigaction before {};
    QCOMPARE(::sigaction(SIGINT, &own, &before), 0);
    g_interrupts = 0;
    int stops = 0;
    {
        StopSignals stop([&stops] { ++stops; });
        QCOMPARE(stop.caught(), 0);
        QCOMPARE(::raise(SIGINT), 0);
        QCOMPARE(stop.caught(), SIGINT);
        QCOMPARE(stops, 1);
        QCoreApplication::processEvents();
        QCOMPARE(stop.caught(), SIGINT);
        QCOMPARE(stops, 1); // asked once only
    }
    QCOMPARE(static_cast<int>(g_interrupts), 0);
    QCOMPARE(::raise(SIGINT), 0);
    QCOMPARE(static_cast<int>(g_interrupts), 1);
    ::sigaction(SIGINT, &before, nullptr);
}

void TestSignals::firstStopsSecondEnds_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");      // 0: none
    QTest::addColumn<bool>("intIgnored"); // the child starts with SIGINT ignored, as a background job does
    QTest::addColumn<int>("stoppedOn");
    QTest::addColumn<int>("endedBy"); // the signal that ends the child; 0: it ends by itself
    QTest::newRow("SIGINT stops") << SIGINT << 0 << false << SIGINT << 0;
    QTest::newRow("SIGTERM stops") << SIGTERM << 0 << false << SIGTERM << 0;
    QTest::newRow("SIGINT, then SIGTERM ends at once") << SIGINT << SIGTERM << false << SIGINT << SIGTERM;
    QTest::newRow("SIGTERM twice ends at once") << SIGTERM << SIGTERM << false << SIGTERM << SIGTERM;
    QTest::newRow("SIGINT twice ends at once") << SIGINT << SIGINT << false << SIGINT << SIGINT;
    QTest::newRow("an ignored SIGINT stays ignored") << SIGINT << SIGTERM << true << SIGTERM << 0;
    QTest::newRow("SIGHUP stops") << SIGHUP << 0 << false << SIGHUP << 0;
    QTest::newRow("SIGHUP twice ends at once") << SIGHUP << SIGHUP << false << SIGHUP << SIGHUP;
    QTest::newRow("SIGPIPE stops") << SIGPIPE << 0 << false << SIGPIPE << 0;
    // Every write to a closed pipe raises it again: that must not end the program.
    QTest::newRow("SIGPIPE again does not end it") << SIGPIPE << SIGPIPE << false << SIGPIPE << 0;
}

void TestSignals::firstStopsSecondEnds() {
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(bool, intIgnored);
    QFETCH(int, stoppedOn);
    QFETCH(int, endedBy);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(kChildVariable), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    // Whatever this test inherited, the child starts with the signals as the case needs them.
    child.setChildProcessModifier([intIgnored] {
        ::signal(SIGINT, intIgnored ? SIG_IGN : SIG_DFL);
        ::signal(SIGTERM, SIG_DFL);
        ::signal(SIGHUP, SIG_DFL);
        ::signal(SIGPIPE, SIG_DFL);
    });
    child.start(QCoreApplication::applicationFilePath(), {});
    QByteArray out;
    QVERIFY(waitForText(child, &out, "ready\n"));
    QCOMPARE(::kill(static_cast<pid_t>(child.processId()), first), 0);
    // An ignored first signal leaves the child waiting: the second one is the first it sees.
    if (intIgnored)
        QCOMPARE(::kill(static_cast<pid_t>(child.processId()), second), 0);
    const QByteArray stopping = QByteArray("stopping on ") + QByteArray::number(stoppedOn) + " after 1\n";
    QVERIFY2(waitForText(child, &out, stopping), out.constData());
    if (!intIgnored && second != 0)
        QCOMPARE(::kill(static_cast<pid_t>(child.processId()), second), 0);
    if (endedBy == 0) {
        // The first signal alone does not end it; no need to sit through its slow end.
        QVERIFY(!child.waitForFinished(static_cast<int>(kStillRunning.count())));
        child.kill();
        child.waitForFinished();
        return;
    }
    QVERIFY(child.waitForFinished(static_cast<int>(kEndLimit.count())));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(child.exitCode(), endedBy);
}

void TestSignals::downloadStopsSoundly_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("batch");
    QTest::addColumn<int>("code");
    QTest::newRow("batch, SIGINT") << SIGINT << true << 130;
    QTest::newRow("batch, SIGTERM") << SIGTERM << true << 143;
    QTest::newRow("one recording, SIGINT") << SIGINT << false << 130;
    QTest::newRow("one recording, SIGTERM") << SIGTERM << false << 143;
    // The SSH session dropped, the log pipe closed: stopped as SIGTERM stops it.
    QTest::newRow("one recording, SIGHUP") << SIGHUP << false << 129;
    QTest::newRow("batch, SIGHUP") << SIGHUP << true << 129;
    QTest::newRow("one recording, SIGPIPE") << SIGPIPE << false << 141;
    QTest::newRow("batch, SIGPIPE") << SIGPIPE << true << 141;
}

// Ctrl+C or a shutdown in the middle of a recording: nothing more is asked, the lines that arrived are kept,
// the run says what it left, and the exit code says which signal stopped it.
void TestSignals::downloadStopsSoundly() {
    QFETCH(int, signal);
    QFETCH(bool, batch);
    QFETCH(int, code);
    SimProcess sim;
    GF_REQUIRE_SIM(sim);
    // The program copied into a folder of its own, so that its last-port file is the test's alone.
    QTemporaryDir programDir;
    const QString exe = programDir.filePath(QStringLiteral("gaugefetch"));
    QVERIFY(QFile::copy(QStringLiteral(GAUGEFETCH_PATH), exe));
    QTemporaryDir out;
    QString file = batch ? out.filePath(defaultFileName(kLongRecording, QDate::currentDate()))
                         : out.filePath(QStringLiteral("long.txt"));
    QStringList args{"--ports", sim.device(), "--download"};
    if (batch)
        args << QStringLiteral("%1,1").arg(kLongRecording) << "--output-dir" << out.path();
    else
        args << QString::number(kLongRecording) << "--output" << file;

    QProcess p;
    QProcessEnvironment env = environmentWithout({"GAUGEFETCH_PORTS"});
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    p.setProcessEnvironment(env);
    p.setStandardInputFile(QProcess::nullDevice());
    // A run started in the background would ignore Ctrl+C, rightly; this one is run as from a terminal.
    p.setChildProcessModifier([] {
        ::signal(SIGINT, SIG_DFL);
        ::signal(SIGTERM, SIG_DFL);
        ::signal(SIGHUP, SIG_DFL);
        ::signal(SIGPIPE, SIG_DFL);
    });
    p.setReadChannel(QProcess::StandardError);
    p.start(exe, args);
    QByteArray err;
    QVERIFY2(waitForText(p, &err, "received ", kProgressLinesBeforeSignal), err.constData());
    QCOMPARE(::kill(static_cast<pid_t>(p.processId()), signal), 0);
    QVERIFY(p.waitForFinished(static_cast<int>(kEndLimit.count())));
    err += p.readAllStandardError();
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), code);

    if (batch) {
        QVERIFY2(rowOf(err, kLongRecording).contains("interrupted"), err.constData());
        QVERIFY2(rowOf(err, 1).contains("not downloaded"), err.constData());
        // One file only: what arrived of the recording, under a name that says it is incomplete, which its row
        // gives; never under the recording's own name.
        const QStringList files = QDir(out.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        QCOMPARE(files.size(), 1);
        QVERIFY(out.filePath(files.first()) != file);
        QVERIFY2(rowOf(err, kLongRecording).contains(files.first().toLocal8Bit()), err.constData());
        QVERIFY2(files.first().contains(QLatin1String(".incomplete")), qPrintable(files.first()));
        file = out.filePath(files.first());
    }
    // What arrived is kept, whole lines only, and it is the recording's beginning.
    const QByteArray kept = readFile(file);
    QVERIFY2(!kept.isEmpty() && kept.endsWith("\r\n"), err.constData());
    QVERIFY(recordingFile(kLongRecording).startsWith(kept));
    QVERIFY(kept.size() < recordingFile(kLongRecording).size());
    if (!batch) {
        // Said, with the file and how much it holds.
        QVERIFY2(err.contains(QFile::encodeName(QDir::toNativeSeparators(file))), err.constData());
        QVERIFY2(err.contains(" " + QByteArray::number(kept.count('\n')) + " lines"), err.constData());
    }
}

namespace {

// Whether a lock file of another program's kind, naming a process, is left for `device`.
bool lockLeftFor(const QString& device) {
    const QString canonical = QFileInfo(device).canonicalFilePath();
    const QStringList names{QStringLiteral("LCK..") + QFileInfo(canonical).fileName(),
                            QStringLiteral("LCK..") + canonical.mid(5).replace(QLatin1Char('/'), QLatin1Char('_'))};
    for (const QString& folder : QtCommControl::defaultLockFolders())
        for (const QString& name : names)
            if (QFileInfo(QDir(folder).filePath(name)).isFile())
                return true;
    return false;
}

} // namespace

// The output read by a program that stops reading (a log piped into head): the download stops soundly, keeps
// whole lines and releases the port with its lock, instead of dying of the broken pipe.
void TestSignals::brokenPipeStopsSoundly() {
    SimProcess sim;
    GF_REQUIRE_SIM(sim);
    QTemporaryDir programDir;
    const QString exe = programDir.filePath(QStringLiteral("gaugefetch"));
    QVERIFY(QFile::copy(QStringLiteral(GAUGEFETCH_PATH), exe));
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("long.txt"));
    QProcess shell;
    QProcessEnvironment env = environmentWithout({"GAUGEFETCH_PORTS"});
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    shell.setProcessEnvironment(env);
    shell.setStandardInputFile(QProcess::nullDevice());
    shell.setChildProcessModifier([] { ::signal(SIGPIPE, SIG_DFL); });
    // Five lines: the scan's two, CONNECTED, the download's start and its first progress; then head is gone.
    shell.start(QStringLiteral("bash"),
                {QStringLiteral("-c"),
                 QStringLiteral("\"$0\" \"$@\" 2>&1 | head -n 5 >/dev/null; echo \"status ${PIPESTATUS[0]}\""), exe,
                 QStringLiteral("--ports"), sim.device(), QStringLiteral("--download"), QString::number(kLongRecording),
                 QStringLiteral("--output"), file});
    QVERIFY(shell.waitForFinished(static_cast<int>((kStartLimit + kEndLimit).count())));
    const QByteArray said = shell.readAllStandardOutput();
    QVERIFY2(said.contains("status 141"), said.constData());
    const QByteArray kept = readFile(file);
    QVERIFY(!kept.isEmpty() && kept.endsWith("\r\n"));
    QVERIFY(recordingFile(kLongRecording).startsWith(kept));
    QVERIFY(!lockLeftFor(sim.device()));
}

// The windows, stopped from outside: closed as the user closes them, with an exit code that names the signal,
// instead of dying where they stand.
void TestSignals::windowsStopSoundly_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void TestSignals::windowsStopSoundly() {
    QFETCH(int, signal);
    QTemporaryDir programDir;
    const QString exe = programDir.filePath(QStringLiteral("gaugefetch"));
    QVERIFY(QFile::copy(QStringLiteral(GAUGEFETCH_PATH), exe));
    QProcess p;
    QProcessEnvironment env = environmentWithout({"GAUGEFETCH_PORTS"});
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setChildProcessModifier([] {
        ::signal(SIGINT, SIG_DFL);
        ::signal(SIGTERM, SIG_DFL);
        ::signal(SIGHUP, SIG_DFL);
    });
    p.start(exe, {QStringLiteral("--ports"), QStringLiteral("/dev/null")});
    QVERIFY(p.waitForStarted());
    // Past the splash, the main window waits for a click.
    QVERIFY(!p.waitForFinished(static_cast<int>(kSplashAndMore.count())));
    QCOMPARE(::kill(static_cast<pid_t>(p.processId()), signal), 0);
    QVERIFY(p.waitForFinished(static_cast<int>(kEndLimit.count())));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 128 + signal);
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet(kChildVariable))
        return stopSignalsChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestSignals test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_signals.moc"
