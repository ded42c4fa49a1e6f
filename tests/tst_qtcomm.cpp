#include "SimProcess.h"
#include "seriallink/PortMap.h"
#include "seriallink/QtCommControl.h"
#include "seriallink/SerialSession.h"

#include <QDateTime>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace gf;
using namespace gf::test;

namespace {

using Failure = std::optional<CommFault>;

// The cause of the failure of `op`; none when it does not fail.
Failure failureOf(const std::function<void()>& op) {
    try {
        op();
    } catch (const CommError& e) {
        return e.fault();
    }
    return std::nullopt;
}

void openOnSim(QtCommControl& comm) {
    comm.setCommPort(1);
    comm.setSettings({9600, Parity::None, 8, StopBits::One});
    comm.setInputLen(1);
    comm.setDTREnable(true);
    comm.setPortOpen(true);
}

// Counts the line's background reads: the activations of read notifiers.
class LineReads final : public QObject {
public:
    LineReads() { QCoreApplication::instance()->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* notifier = qobject_cast<QSocketNotifier*>(watched);
        if (event->type() == QEvent::SockAct && notifier && notifier->type() == QSocketNotifier::Read)
            ++count;
        return false;
    }
};

} // namespace

class TestQtComm : public QObject {
    Q_OBJECT
private slots:
    void portOrder_data();
    void portOrder();
    void portNumbers_data();
    void portNumbers();
    void openFailures_data();
    void openFailures();
    void portHeldByAnotherProgram();
    void lockFilesOfOtherPrograms_data();
    void lockFilesOfOtherPrograms();
    void staleLockThatCannotBeRemoved();
    void lockFileContents_data();
    void lockFileContents();
    void lockOnTheDeviceBehindALink_data();
    void lockOnTheDeviceBehindALink();
    void portWithoutPermission();
    void closedLine();
    void dtrOnPseudoTerminalAndReopen();
    void countsWhatTheSystemHolds();
    void inputGathersWhileTheWindowsRun_data();
    void inputGathersWhileTheWindowsRun();
    void restEndsAtTheFirstLookThatSaysSo();
    void replyTakenWholeByTheLooks();
    void oneCharacterPerReadAsLatin1();
    void adapterPulledClosesLine();
    void adapterPulledWhileIdleClosesLine();
    void adapterPulledKeepsWhatArrived();
};

void TestQtComm::portOrder_data() {
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<QStringList>("ordered");
    QTest::newRow("adapters before built-in ports") << QStringList{"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyUSB0"}
                                                    << QStringList{"/dev/ttyUSB0", "/dev/ttyS0", "/dev/ttyS1"};
    QTest::newRow("numeric, not alphabetical") << QStringList{"/dev/ttyUSB10", "/dev/ttyUSB2", "/dev/ttyUSB1"}
                                               << QStringList{"/dev/ttyUSB1", "/dev/ttyUSB2", "/dev/ttyUSB10"};
    QTest::newRow("families in order") << QStringList{"/dev/ttyS4",   "/dev/rfcomm0", "/dev/ttyAMA0",
                                                      "/dev/ttyACM0", "/dev/ttyUSB3", "/dev/ttyXR0"}
                                       << QStringList{"/dev/ttyUSB3", "/dev/ttyACM0", "/dev/ttyAMA0",
                                                      "/dev/rfcomm0", "/dev/ttyS4",   "/dev/ttyXR0"};
    QTest::newRow("duplicates once") << QStringList{"/dev/ttyACM0", "/dev/ttyACM0"} << QStringList{"/dev/ttyACM0"};
}

void TestQtComm::portOrder() {
    QFETCH(QStringList, found);
    QFETCH(QStringList, ordered);
    QCOMPARE(PortMap::orderDevices(found), ordered);
}

void TestQtComm::portNumbers_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("device"); // empty: no device
    QTest::newRow("first") << "/dev/a,/dev/b" << 1 << "/dev/a";
    QTest::newRow("second, blanks trimmed") << "/dev/a, /dev/b" << 2 << "/dev/b";
    QTest::newRow("beyond the list") << "/dev/a,/dev/b" << 3 << "";
    QTest::newRow("port 0") << "/dev/a" << 0 << "";
    QTest::newRow("negative") << "/dev/a" << -1 << "";
    QTest::newRow("empty entry keeps the numbering") << ",/dev/b" << 1 << "";
    QTest::newRow("after an empty entry") << ",/dev/b" << 2 << "/dev/b";
}

void TestQtComm::portNumbers() {
    QFETCH(QString, option);
    QFETCH(int, port);
    QFETCH(QString, device);
    const auto found = PortMap::fromOption(option).deviceFor(static_cast<qint16>(port));
    QCOMPARE(found.value_or(QString()), device);
    QCOMPARE(PortMap::windowsStyle().deviceFor(7).value_or(QString()), QStringLiteral("COM7"));
}

void TestQtComm::openFailures_data() {
    QTest::addColumn<QString>("device"); // "@file": a plain file in a temporary folder
    QTest::addColumn<int>("port");
    QTest::addColumn<CommFault>("fault");
    QTest::newRow("port number without a device") << "/dev/null" << 2 << CommFault::InvalidPort;
    QTest::newRow("port 0") << "/dev/null" << 0 << CommFault::InvalidPort;
    QTest::newRow("device path missing") << SimProcess::missingDevice() << 1 << CommFault::InvalidPort;
    QTest::newRow("not a serial line") << "@file" << 1 << CommFault::InvalidDevice;
}

void TestQtComm::openFailures() {
    QFETCH(QString, device);
    QFETCH(int, port);
    QFETCH(CommFault, fault);
    QTemporaryDir dir;
    if (device == QLatin1String("@file")) {
        device = dir.filePath(QStringLiteral("plain"));
        QFile f(device);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QtCommControl comm(PortMap::fromList({device}));
    comm.setCommPort(static_cast<qint16>(port));
    QCOMPARE(failureOf([&] { comm.setPortOpen(true); }), Failure(fault));
    QVERIFY(!comm.portOpen());
}

void TestQtComm::portHeldByAnotherProgram() {
    SimProcess sim;
    GF_REQUIRE_SIM(sim);
    QtCommControl holder(PortMap::fromList({sim.device()}));
    openOnSim(holder);
    QtCommControl comm(PortMap::fromList({sim.device()}));
    comm.setCommPort(1);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(failureOf([&] { comm.setPortOpen(true); }), Failure(CommFault::Busy));
    QVERIFY(timer.elapsed() < 2000); // refused, not hung
    // A second open of the same control is refused as "already open".
    QCOMPARE(failureOf([&] { holder.setPortOpen(true); }), Failure(CommFault::AlreadyOpen));
    QCOMPARE(failureOf([&] { holder.setCommPort(2); }), Failure(CommFault::AlreadyOpen));
}

void TestQtComm::lockFilesOfOtherPrograms_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("holderAlive");
    QTest::addColumn<bool>("qtName"); // named as Qt names it (LCK..pts_4), else after the device's file name
    QTest::addColumn<int>("ageSeconds");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<bool>("left"); // the lock file is still there afterwards
    QTest::newRow("classic text, live holder") << "text" << true << false << 0 << true << true;
    QTest::newRow("Qt's format, live holder") << "qt" << true << true << 0 << true << true;
    QTest::newRow("binary number, live holder") << "binary" << true << false << 0 << true << true;
    QTest::newRow("Qt's format, another machine") << "qt elsewhere" << false << true << 0 << true << true;
    // A holder that is gone leaves a stale lock, which would lock the port for good: it is removed.
    QTest::newRow("classic text, holder ended") << "text" << false << false << 0 << false << false;
    QTest::newRow("Qt's format, holder ended") << "qt" << false << true << 0 << false << false;
    QTest::newRow("not a process number") << "garbage" << true << true << 60 << false << false;
    // Just created, it may be one being written.
    QTest::newRow("not a process number yet") << "garbage" << true << true << 0 << false << true;
    QTest::newRow("a pipe in the lock's place") << "pipe" << true << false << 0 << false << true;
}

// Another terminal program holds the logger's port and says so with a lock file: the port is busy, and the
// lock stays where it is. A lock whose holder is gone is removed, and the port opens.
void TestQtComm::lockFilesOfOtherPrograms() {
    QFETCH(QString, format);
    QFETCH(bool, holderAlive);
    QFETCH(bool, qtName);
    QFETCH(int, ageSeconds);
    QFETCH(bool, busy);
    QFETCH(bool, left);
    SimProcess sim;
    GF_REQUIRE_SIM(sim);
    QProcess holder;
    holder.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY(holder.waitForStarted());
    const qint64 pid = holder.processId();
    if (!holderAlive) {
        holder.kill();
        holder.waitForFinished();
    }
    QTemporaryDir locks;
    const QString device = QFileInfo(sim.device()).canonicalFilePath();
    const QString name =
        qtName ? device.mid(5).replace(QLatin1Char('/'), QLatin1Char('_')) : QFileInfo(device).fileName();
    const QString lockPath = locks.filePath(QStringLiteral("LCK..") + name);
    QByteArray content;
    if (format == QLatin1String("text"))
        content = QByteArray::number(pid).rightJustified(10, ' ') + '\n';
    else if (format == QLatin1String("qt"))
        content = QByteArray::number(pid) + "\nminicom\n" + QSysInfo::machineHostName().toUtf8() + '\n';
    else if (format == QLatin1String("qt elsewhere"))
        content = QByteArray::number(pid) + "\nminicom\nanother-machine\n";
    else if (format == QLatin1String("binary"))
        content = QByteArray::fromRawData(reinterpret_cast<const char*>(&pid), 4); // little-endian machines
    else
        content = "locked by someone\n";
    if (format == QLatin1String("pipe")) {
        QCOMPARE(::mkfifo(QFile::encodeName(lockPath).constData(), 0600), 0);
    } else {
        QFile lock(lockPath);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(content);
        lock.close();
        if (ageSeconds > 0) {
            QVERIFY(lock.open(QIODevice::ReadWrite));
            QVERIFY(
                lock.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
        }
    }

    QtCommControl comm(PortMap::fromList({sim.device()}));
    comm.setLockFolders({locks.path()});
    comm.setCommPort(1);
    const Failure failure = failureOf([&] { comm.setPortOpen(true); });
    if (busy) {
        QCOMPARE(failure, Failure(CommFault::Busy));
        QVERIFY(!comm.portOpen());
    } else {
        QCOMPARE(failure, Failure());
        QVERIFY(comm.portOpen());
    }
    QCOMPARE(QFileInfo(lockPath).exists() || QFileInfo(lockPath).isSymLink(), left);
    holder.kill();
    holder.waitForFinished();
}

// A stale lock that this user may not remove (another user's, in a folder where only the owner removes files):
// the port is reported as locked by a program that has ended, with the file that stays in the way.
void TestQtComm::staleLockThatCannotBeRemoved() {
    QTemporaryDir locks;
    const QString device = QStringLiteral("/dev/ttyUSB7");
    const QString lockPath = locks.filePath(QStringLiteral("LCK..ttyUSB7"));
    QProcess gone;
    gone.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY(gone.waitForStarted());
    const qint64 pid = gone.processId();
    gone.kill();
    gone.waitForFinished();
    QFile lock(lockPath);
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(pid) + "\ngaugefetch\n" + QSysInfo::machineHostName().toUtf8() + '\n');
    lock.close();
    QCOMPARE(::chmod(QFile::encodeName(locks.path()).constData(), ::geteuid() == 0 ? 01777 : 0555), 0);

    QString left;
    if (::geteuid() != 0) {
        left = QtCommControl::checkLocks(device, {locks.path()}).staleLeft;
    } else {
        // Root may remove anything: the check runs as another user, as the lock's owner's neighbour would.
        int ends[2];
        QCOMPARE(::pipe(ends), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(ends[0]);
            int status = 1;
            if (::setgid(65534) == 0 && ::setuid(65534) == 0) {
                const QByteArray said = QFile::encodeName(QtCommControl::checkLocks(device, {locks.path()}).staleLeft);
                status = ::write(ends[1], said.constData(), static_cast<size_t>(said.size())) == said.size() ? 0 : 1;
            }
            ::_exit(status);
        }
        ::close(ends[1]);
        QByteArray said;
        char buffer[512];
        for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;)
            said.append(buffer, n);
        ::close(ends[0]);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        left = QFile::decodeName(said);
    }
    QCOMPARE(left, lockPath);
    QVERIFY(QFile::exists(lockPath));
    QVERIFY(!QtCommControl::checkLocks(device, {locks.path()}).holder);
    ::chmod(QFile::encodeName(locks.path()).constData(), 0700);
}

void TestQtComm::lockOnTheDeviceBehindALink_data() {
    QTest::addColumn<QString>("path"); // how the port's entry leads to the device
    QTest::addColumn<bool>("locked");
    QTest::newRow("link, device locked") << "link" << true;
    QTest::newRow("relative link to a link, device locked") << "chain" << true;
    QTest::newRow("link, device free") << "link" << false;
}

// The port is given as a link (/dev/serial/by-id/...) and another program holds the device under its own
// name: the port is busy, as it is when given by that name.
void TestQtComm::lockOnTheDeviceBehindALink() {
    QFETCH(QString, path);
    QFETCH(bool, locked);
    SimProcess sim;
    GF_REQUIRE_SIM(sim);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("by-id")));
    const QString alias = dir.filePath(QStringLiteral("alias"));
    const QString entry = dir.filePath(QStringLiteral("by-id/usb-logger-port0"));
    QCOMPARE(::symlink(QFile::encodeName(sim.device()).constData(), QFile::encodeName(alias).constData()), 0);
    const QByteArray target = path == QLatin1String("chain") ? QByteArray("../alias") : QFile::encodeName(sim.device());
    QCOMPARE(::symlink(target.constData(), QFile::encodeName(entry).constData()), 0);

    QProcess holder;
    holder.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY(holder.waitForStarted());
    QTemporaryDir locks;
    if (locked) {
        QFile lock(locks.filePath(QStringLiteral("LCK..") + QFileInfo(sim.device()).fileName()));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(holder.processId()).rightJustified(10, ' ') + '\n');
    }

    QtCommControl comm(PortMap::fromList({entry}));
    comm.setLockFolders({locks.path()});
    comm.setCommPort(1);
    try {
        comm.setPortOpen(true);
        QVERIFY2(!locked, "opened a device locked by another program");
        QVERIFY(comm.portOpen());
        // Held under the device's own name, so a program given that name finds it taken.
        QtCommControl other(PortMap::fromList({sim.device()}));
        other.setCommPort(1);
        QCOMPARE(failureOf([&] { other.setPortOpen(true); }), Failure(CommFault::Busy));
    } catch (const CommError& e) {
        QVERIFY2(locked, qPrintable(e.description()));
        QCOMPARE(e.fault(), CommFault::Busy);
        // The user is told about the port as given.
        QVERIFY2(e.description().contains(entry), qPrintable(e.description()));
        QVERIFY(!comm.portOpen());
    }
    holder.kill();
    holder.waitForFinished();
}

void TestQtComm::portWithoutPermission() {
    if (::geteuid() == 0)
        QSKIP("root may open any device; run the tests as another user to check this case");
    SimProcess sim;
    GF_REQUIRE_SIM(sim);
    QVERIFY(QFile::setPermissions(sim.device(), QFileDevice::ReadOwner));
    QtCommControl comm(PortMap::fromList({sim.device()}));
    comm.setCommPort(1);
    QCOMPARE(failureOf([&] { comm.setPortOpen(true); }), Failure(CommFault::PermissionDenied));
}

void TestQtComm::closedLine() {
    QtCommControl comm(PortMap::fromList({"/dev/null"}));
    QCOMPARE(failureOf([&] { comm.input(); }), Failure(CommFault::NotOpen));
    QCOMPARE(failureOf([&] { comm.output("x"); }), Failure(CommFault::NotOpen));
    QCOMPARE(failureOf([&] { comm.inBufferCount(); }), Failure(CommFault::NotOpen));
    QCOMPARE(failureOf([&] { comm.clearInBuffer(); }), Failure());
    QCOMPARE(failureOf([&] { comm.setPortOpen(false); }), Failure());
}

void TestQtComm::dtrOnPseudoTerminalAndReopen() {
    SimProcess sim;
    GF_REQUIRE_SIM(sim);
    QtCommControl comm(PortMap::fromList({sim.device()}));
    openOnSim(comm); // a pseudo-terminal has no DTR: the open must not fail for it
    QVERIFY(comm.portOpen());
    comm.setPortOpen(false);
    QVERIFY(!comm.portOpen());
    openOnSim(comm);
    QVERIFY(comm.portOpen());
}

void TestQtComm::countsWhatTheSystemHolds() {
    SimProcess sim({"--unpaced"});
    GF_REQUIRE_SIM(sim);
    QtCommControl comm(PortMap::fromList({sim.device()}));
    openOnSim(comm);
    comm.output("V");
    // No event loop runs here: the reply is only in the system's buffer.
    QThread::msleep(300);
    QCOMPARE(comm.inBufferCount(), 10); // CR LF KL215 CR LF >
    comm.clearInBuffer();
    QCOMPARE(comm.inBufferCount(), 0);
}

// What process a lock file names, in the formats other programs write. The binary one is a native int whose
// bytes may be anything, a newline or a digit among them.
void TestQtComm::lockFileContents_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("pid"); // 0: names no process
    const auto binary = [](qint32 pid) { return QByteArray(reinterpret_cast<const char*>(&pid), sizeof pid); };
    QTest::newRow("text, padded") << QByteArray("      1234\n") << qint64(1234);
    QTest::newRow("text, four digits, no newline") << QByteArray("4321") << qint64(4321);
    QTest::newRow("Qt's format") << QByteArray("1234\nminicom\nhost\n") << qint64(1234);
    QTest::newRow("binary") << binary(1234) << qint64(1234);
    QTest::newRow("binary, a newline byte") << binary(0x0A0A) << qint64(0x0A0A);
    QTest::newRow("binary, newline lowest") << binary(0x1000A) << qint64(0x1000A);
    QTest::newRow("binary, digit and space bytes") << binary(0x3120) << qint64(0x3120);
    QTest::newRow("zero") << QByteArray("0\n") << qint64(0);
    QTest::newRow("negative") << QByteArray("-5\n") << qint64(0);
    QTest::newRow("empty") << QByteArray() << qint64(0);
    QTest::newRow("words") << QByteArray("locked by someone\n") << qint64(0);
}

void TestQtComm::lockFileContents() {
    QFETCH(QByteArray, content);
    QFETCH(qint64, pid);
    QCOMPARE(QtCommControl::lockFilePid(content).value_or(0), pid);
}

void TestQtComm::inputGathersWhileTheWindowsRun_data() {
    QTest::addColumn<bool>("gathering");
    QTest::addColumn<QByteArray>("lookingFor"); // the end looked for while gathering; none when empty
    QTest::newRow("a capture letting input gather") << true << QByteArray();
    // The looks read the line between rests; the reply comes after the first looks found the line empty.
    QTest::newRow("a capture looking for an end that does not come") << true << QByteArray("#");
    QTest::newRow("events run as anywhere else") << false << QByteArray();
}

// While a capture lets input gather, the window events run but the line is not read behind its back: the
// reply waits in the system, whole, for the next read, and is taken in when the gathering ends. Afterwards
// the line is read in the background again.
void TestQtComm::inputGathersWhileTheWindowsRun() {
    QFETCH(bool, gathering);
    QFETCH(QByteArray, lookingFor);
    auto sim = std::make_unique<SimProcess>(QStringList{"--unpaced"});
    GF_REQUIRE_SIM(*sim);
    QtCommControl comm(PortMap::fromList({sim->device()}));
    openOnSim(comm);
    comm.setInputLen(0);
    SteadyClock clock;
    QtEventPump pump;
    SerialSession session(comm, clock, pump);
    const QByteArray reply("\r\nKL215\r\n>");

    LineReads reads;
    bool windowEventRan = false;
    QTimer::singleShot(50, [&] { windowEventRan = true; });
    const auto gatherOrRest = [&] {
        if (gathering && !lookingFor.isEmpty())
            session.letInputGather(SerialSession::kUnreadAtMost, lookingFor.front());
        else if (gathering)
            session.letInputGather(SerialSession::kUnreadAtMost);
        else
            pump.rest(SerialSession::kUnreadAtMost);
    };
    // What the looks took is the session's to hand out.
    const auto taken = [&] {
        bool failed = false;
        return lookingFor.isEmpty() ? comm.input() : session.takeWaiting(SerialSession::kCharsPerPass, '>', &failed);
    };
    if (lookingFor.isEmpty())
        comm.output("V");
    else
        QTimer::singleShot(40, [&] { comm.output("V"); });
    gatherOrRest();
    QVERIFY(windowEventRan);
    QCOMPARE(reads.count == 0, gathering);
    if (lookingFor.isEmpty())
        QCOMPARE(comm.inBufferCount(), reply.size());
    QCOMPARE(taken(), reply);

    reads.count = 0;
    comm.output("V");
    pump.rest(SerialSession::kUnreadAtMost);
    QVERIFY(reads.count > 0);
    QCOMPARE(comm.input(), reply);

    // Once the gathering is over, what came is in the program: a line that drops then loses none of it.
    comm.output("V");
    gatherOrRest();
    sim.reset();
    QCOMPARE(taken(), reply);
}

// A rest that looks for something ends at the look that finds it, not at its time, and the window events
// run meanwhile.
void TestQtComm::restEndsAtTheFirstLookThatSaysSo() {
    QtEventPump pump;
    bool windowEventRan = false;
    QTimer::singleShot(0, [&] { windowEventRan = true; });
    int looks = 0;
    pump.restLooking(std::chrono::seconds(30), std::chrono::milliseconds(5), [&] { return ++looks == 3; });
    QCOMPARE(looks, 3);
    QVERIFY(windowEventRan);
}

// Looking for the reply's end while input gathers takes the reply into the program whole and in order, once:
// the next read of the line has nothing more.
void TestQtComm::replyTakenWholeByTheLooks() {
    SimProcess sim({"--unpaced"});
    GF_REQUIRE_SIM(sim);
    QtCommControl comm(PortMap::fromList({sim.device()}));
    openOnSim(comm);
    comm.setInputLen(0);
    SteadyClock clock;
    QtEventPump pump;
    SerialSession session(comm, clock, pump);
    const QByteArray reply("\r\nKL215\r\n>");
    for (int i = 0; i < 3; ++i) {
        comm.output("V");
        session.letInputGather(SerialSession::kUnreadAtMost, '>');
        bool failed = true;
        QByteArray got = session.takeWaiting(SerialSession::kCharsPerPass, '>', &failed);
        // On a loaded machine the reply may still be on its way when the gathering ends.
        for (int tries = 0; !got.endsWith('>') && tries < 20; ++tries) {
            comm.waitForNewInput(std::chrono::milliseconds(100));
            got += session.takeWaiting(SerialSession::kCharsPerPass, '>', &failed);
        }
        QCOMPARE(got, reply);
        QVERIFY(!failed);
        QCOMPARE(comm.inBufferCount(), 0);
    }
}

void TestQtComm::oneCharacterPerReadAsLatin1() {
    SimProcess sim({"--unpaced", "--banner", "\\xb0C****>"});
    GF_REQUIRE_SIM(sim);
    QtCommControl comm(PortMap::fromList({sim.device()}));
    openOnSim(comm);
    comm.output("\r");
    QByteArray got;
    QElapsedTimer timer;
    timer.start();
    while (!got.endsWith('>') && timer.elapsed() < 3000) {
        const QByteArray c = comm.input();
        QVERIFY(c.size() <= 1);
        got += c;
        if (c.isEmpty())
            comm.waitForNewInput(std::chrono::milliseconds(50));
    }
    QCOMPARE(got, QByteArray("\xb0"
                             "C****>"));
    QCOMPARE(QString::fromLatin1(got.left(1)), QString(QChar(0xB0)));
}

void TestQtComm::adapterPulledClosesLine() {
    auto sim = std::make_unique<SimProcess>();
    GF_REQUIRE_SIM(*sim);
    QtCommControl comm(PortMap::fromList({sim->device()}));
    openOnSim(comm);
    sim.reset(); // the device goes away with its process
    QCOMPARE(failureOf([&] { comm.input(); }), Failure(CommFault::LineLost));
    QVERIFY(!comm.portOpen());
    // Later operations fail like those on a closed line, at once, without a storm of errors.
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 1000; ++i)
        QCOMPARE(failureOf([&] { comm.input(); }), Failure(CommFault::LineLost));
    comm.waitForNewInput(std::chrono::seconds(1));
    QVERIFY(timer.elapsed() < 500);
    comm.setPortOpen(false);
}

void TestQtComm::adapterPulledWhileIdleClosesLine() {
    auto sim = std::make_unique<SimProcess>();
    GF_REQUIRE_SIM(*sim);
    QtCommControl comm(PortMap::fromList({sim->device()}));
    openOnSim(comm);
    sim.reset();
    // Nobody reads: only the event loop notices. A port left open here would fail again on every turn.
    QTRY_VERIFY_WITH_TIMEOUT(!comm.portOpen(), 2000);
    QCOMPARE(failureOf([&] { comm.input(); }), Failure(CommFault::LineLost));
    comm.setPortOpen(false); // closing the lost line does nothing, and clears the loss
    QCOMPARE(failureOf([&] { comm.input(); }), Failure(CommFault::NotOpen));
}

void TestQtComm::adapterPulledKeepsWhatArrived() {
    auto sim = std::make_unique<SimProcess>(QStringList{"--unpaced"});
    GF_REQUIRE_SIM(*sim);
    QtCommControl comm(PortMap::fromList({sim->device()}));
    openOnSim(comm);
    comm.output("V");
    QTest::qWait(300); // the reply is read in the background into the port's buffer
    sim.reset();
    QTRY_VERIFY_WITH_TIMEOUT(!comm.portOpen(), 2000);
    // The reply that came before the line went is still there to read, then reads fail.
    QCOMPARE(comm.inBufferCount(), 10);
    QByteArray got;
    for (int i = 0; i < 10; ++i)
        got += comm.input();
    QCOMPARE(got, QByteArray("\r\nKL215\r\n>"));
    QCOMPARE(failureOf([&] { comm.input(); }), Failure(CommFault::LineLost));
    QCOMPARE(failureOf([&] { comm.inBufferCount(); }), Failure(CommFault::LineLost));
}

QTEST_MAIN(TestQtComm)
#include "tst_qtcomm.moc"
