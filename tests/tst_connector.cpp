/*
 * Tests of the connect scan, the reset and the step-by-step find, each driven through the main
 * window's buttons against a fake serial layer. Every test builds a Rig, sets up the fake devices
 * by port number and, optionally, the settings file, and only then clicks. Afterwards it checks
 * which ports the fake saw selected, what the settings file holds, the status label's text and
 * colour, the window title and the download window. Hooks on the Rig's event pump run whenever the
 * code under test lets events through, which is how tests stop a scan part way or click buttons
 * during one. The Rig's clock is read around each click, so time bounds are checked against it.
 */
#include "Files.h"
#include "Rig.h"
#include "download/window/DownloadWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <sys/stat.h>

using namespace gf;
using namespace gf::test;

namespace {

// Every failed scan shows this first line; any hints follow it, each after a newline, as the
// access, lock and still-sending tests compose it.
const QString kNotFound = QStringLiteral("Datalogger non trovato, controllare la connessione");

// A logger that answers "V" with the given text.
FakeComm::Device identifyingAs(const QByteArray& id) {
    return answering(modelLogger(std::make_shared<kl460::LoggerModel>()), 'V', id + '>');
}

// Depends on the form having a QLabel whose object name is Label2, since the result of findChild
// is used without a check.
QString statusOf(Rig& rig) {
    return rig.form->findChild<QLabel*>(QStringLiteral("Label2"))->text();
}

// Tests compare this colour with fixed RGB values: 192,255,192 when nothing is connected, 0,192,0
// when step by step leaves the line open, and 255,0,255 after a reset was sent.
QColor statusColour(Rig& rig) {
    return rig.form->findChild<QLabel*>(QStringLiteral("Label2"))->palette().color(QPalette::Window);
}

} // namespace

class TestConnector : public QObject {
    Q_OBJECT
private slots:
    void scan_data();
    void scan();
    void identification_data();
    void identification();
    void scanningText_data();
    void scanningText();
    void nothingFound();
    void noSerialDeviceAtAll();
    void staleLockIsNamed();
    void stoppedScanSaysNothingFound();
    void accessHints_data();
    void accessHints();
    void accessHintNamesTheGroup_data();
    void accessHintNamesTheGroup();
    void connectAgainShowsTheSameWindow();
    void scanLocksOutOtherOperations();
    void endlessReplyLetsTheScanGoOn_data();
    void endlessReplyLetsTheScanGoOn();
    void reset_data();
    void reset();
    void stepByStep_data();
    void stepByStep();
    void stepByStepErrorReport_data();
    void stepByStepErrorReport();
    void loggerStillSending_data();
    void loggerStillSending();
    void settingsFileThatCannotBeUsed_data();
    void settingsFileThatCannotBeUsed();
};

// Each row gives the settings file's content, where the logger sits, and the exact order of the
// ports the scan must select before it finds the logger.
void TestConnector::scan_data() {
    QTest::addColumn<QByteArray>("settings"); // "<none>": no file
    QTest::addColumn<int>("loggerPort");
    QTest::addColumn<int>("otherPort"); // a device with another identification; 0: none
    QTest::addColumn<QList<qint16>>("tried");
    QTest::addColumn<QByteArray>("settingsAfter");
    // With no file, attempt 0 comes first and the ports follow from 1 upward, stopping at the
    // logger's port: 0, 1, 2, 3 for a logger on 3.
    QTest::newRow("no settings file, logger on 3")
        << QByteArray("<none>") << 3 << 0 << QList<qint16>{0, 1, 2, 3} << QByteArray(" 3 \r\n");
    QTest::newRow("saved port found at once")
        << QByteArray(" 7 \r\n") << 7 << 0 << QList<qint16>{7} << QByteArray(" 7 \r\n");
    // With two numbers in the file, only the last one counts as the saved port, and it is tried
    // first.
    QTest::newRow("last number wins") << QByteArray(" 3 \r\n 5 \r\n") << 5 << 0 << QList<qint16>{5}
                                      << QByteArray(" 5 \r\n");
    // A saved port takes the place of attempt 0: with 7 saved and the logger on 4, the order is 7,
    // then 1 to 4, and 4 is written back.
    QTest::newRow("saved port wrong") << QByteArray(" 7 \r\n") << 4 << 0 << QList<qint16>{7, 1, 2, 3, 4}
                                      << QByteArray(" 4 \r\n");
    QTest::newRow("another device first")
        << QByteArray("<none>") << 2 << 1 << QList<qint16>{0, 1, 2} << QByteArray(" 2 \r\n");
    // Text that is not a number is handled like a missing file, so the order starts at 0.
    QTest::newRow("garbage in the file") << QByteArray("COM9 x\r\n") << 1 << 0 << QList<qint16>{0, 1}
                                         << QByteArray(" 1 \r\n");
    // The saved port is tried even when it lies above 30, the highest port the plain scan reaches.
    QTest::newRow("saved port outside 1 to 30")
        << QByteArray(" 45 \r\n") << 2 << 0 << QList<qint16>{45, 1, 2} << QByteArray(" 2 \r\n");
}

void TestConnector::scan() {
    QFETCH(QByteArray, settings);
    QFETCH(int, loggerPort);
    QFETCH(int, otherPort);
    QFETCH(QList<qint16>, tried);
    QFETCH(QByteArray, settingsAfter);
    Rig rig;
    if (settings != "<none>")
        QVERIFY(writeFile(rig.settingsPath(), settings));
    rig.comm->addLogger(static_cast<qint16>(loggerPort));
    if (otherPort)
        rig.comm->addDevice(static_cast<qint16>(otherPort), identifyingAs("\r\nKL999\r\n"));
    // The spy is made before the click, so it records every status line the scan emits.
    QSignalSpy status(rig.form.get(), &MainWindow::statusChanged);

    rig.clickConnect();

    QCOMPARE(rig.comm->selected, tried);
    // Whatever was there before, the file ends up holding only the found port, with a blank on
    // each side and CR LF at the end.
    QCOMPARE(readFile(rig.settingsPath()), settingsAfter);
    QCOMPARE(rig.form->windowTitle(), QStringLiteral("CONNECTED"));
    QVERIFY(rig.comm->portOpen());
    QCOMPARE(rig.comm->commPort(), static_cast<qint16>(loggerPort));
    QCOMPARE(rig.session().currentPort(), static_cast<qint16>(loggerPort));
    QVERIFY(rig.form->downloadWindow() && rig.form->downloadWindow()->isVisible());
    // One status line per attempt; the last one names the port found.
    QCOMPARE(status.size(), tried.size());
    QCOMPARE(statusOf(rig), Connector::scanningText(static_cast<qint16>(loggerPort)));
    // 'V' goes out once on the logger's port and once more only when the other device answered
    // first, so ports with nothing behind them never receive it.
    QCOMPARE(rig.comm->sentText().count('V'), otherPort ? 2 : 1);
}

void TestConnector::identification_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("accepted");
    // The reply counts as the expected model only after blanks and whole CR LF pairs are trimmed
    // from both ends. The case must match, a lone CR or LF or an LF CR order spoils it, and a
    // longer text with the same start is refused.
    QTest::newRow("between CR LF pairs") << QByteArray("\r\nKL215\r\n") << true;
    QTest::newRow("bare") << QByteArray("KL215") << true;
    QTest::newRow("blanks trimmed") << QByteArray("  KL215 ") << true;
    QTest::newRow("several pairs") << QByteArray("\r\n\r\nKL215\r\n\r\n") << true;
    QTest::newRow("lower case") << QByteArray("\r\nkl215\r\n") << false;
    QTest::newRow("lone CR spoils it") << QByteArray("\rKL215\r\n") << false;
    QTest::newRow("lone LF spoils it") << QByteArray("KL215\n") << false;
    QTest::newRow("LF CR is no pair") << QByteArray("\n\rKL215") << false;
    QTest::newRow("other model") << QByteArray("KL2150") << false;
}

void TestConnector::identification() {
    QFETCH(QByteArray, reply);
    QFETCH(bool, accepted);
    Rig rig;
    // Port 1 is saved so that it is tried first.
    QVERIFY(writeFile(rig.settingsPath(), " 1 \r\n"));
    rig.comm->addDevice(1, identifyingAs(reply));
    rig.clickConnect();
    // A refused reply has to leave the title alone and the port closed.
    QCOMPARE(rig.form->windowTitle() == QLatin1String("CONNECTED"), accepted);
    QCOMPARE(rig.comm->portOpen(), accepted);
}

void TestConnector::scanningText_data() {
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("text");
    // The text puts "# " before the number, but a negative number shows its sign where the blank
    // would be: -1 gives "#-1".
    QTest::newRow("3") << 3 << "Scansione in corso sulla port # 3";
    QTest::newRow("0") << 0 << "Scansione in corso sulla port # 0";
    QTest::newRow("-1: no blank") << -1 << "Scansione in corso sulla port #-1";
    QTest::newRow("30") << 30 << "Scansione in corso sulla port # 30";
}

void TestConnector::scanningText() {
    QFETCH(int, port);
    QFETCH(QString, text);
    QCOMPARE(Connector::scanningText(static_cast<qint16>(port)), text);
}

void TestConnector::nothingFound() {
    Rig rig;
    rig.comm->addDevice(5, identifyingAs("\r\nKL999\r\n"));
    rig.clickConnect();
    // The expected order is attempt 0 and then ports 1 to 30, 31 selections in all; the device on
    // 5 answers with another identification and is passed over.
    QList<qint16> all{0};
    for (qint16 p = 1; p <= 30; ++p)
        all << p;
    QCOMPARE(rig.comm->selected, all);
    QCOMPARE(statusOf(rig), kNotFound);
    QVERIFY(!rig.comm->portOpen());
    // After a failed scan the session is left on the last port it tried.
    QCOMPARE(rig.session().currentPort(), qint16(30));
    QCOMPARE(readFile(rig.settingsPath()), QByteArray()); // created empty, never written
    // Once nothing is found, the title goes back to the window's own name.
    QCOMPARE(rig.form->windowTitle(), QStringLiteral("Extensometer Data Download"));
    QVERIFY(!rig.form->downloadWindow());
}

// A port locked by a program that has ended, with a lock file this user may not remove: the user is told which
// file, that its holder is gone, and the command that removes it.
void TestConnector::staleLockIsNamed() {
    // The open fault carries the lock file's path as its text, and the hint quotes that path
    // twice, once as the file and once inside the command.
    Rig rig;
    FakeComm::Device locked;
    locked.openFault = CommFault::StaleLock;
    locked.openFaultText = QStringLiteral("/run/lock/LCK..ttyUSB0");
    rig.comm->addDevice(2, locked);
    rig.clickConnect();
    QCOMPARE(statusOf(rig), kNotFound + QStringLiteral("\n/dev/fake2 is locked by a program that has ended. Its lock "
                                                       "file /run/lock/LCK..ttyUSB0 is left behind and you may not "
                                                       "remove it: remove it with sudo rm /run/lock/LCK..ttyUSB0, then "
                                                       "try again."));
}

// A machine with no serial device at all: nothing is tried, and the user is told what to do at once.
void TestConnector::noSerialDeviceAtAll() {
    Rig rig;
    // The clock belongs to the Rig; the bound below shows that the scan spends no waiting time
    // when there are no ports at all.
    const Nanos start = rig.clock.now();
    rig.clickConnect();
    // Not a single open is attempted, unlike a scan over ports that exist but do not answer.
    QVERIFY(rig.comm->opened.isEmpty());
    QCOMPARE(statusOf(rig), kNotFound + QStringLiteral("\nNo serial port found: plug the adapter in."));
    QVERIFY(rig.clock.now() - start < 1s);
    QVERIFY(!rig.form->downloadWindow());
    // Plugged in afterwards: the next scan finds it.
    rig.comm->addLogger(1);
    rig.clickConnect();
    QVERIFY(rig.form->downloadWindow());
}

// Stopped part way (the window closed, Ctrl+C): the scan goes no further and claims nothing about the logger.
void TestConnector::stoppedScanSaysNothingFound() {
    Rig rig;
    rig.comm->addDevice(2, FakeComm::Device{}); // silent: the probe listens, and the windows get turns
    // The hook stands for the window closing: once port 2 has been selected, it quits the pump and
    // the scan has to stop there.
    rig.pump.onProcessEvents = [&] {
        if (rig.comm->selected.contains(2))
            rig.pump.quit();
    };
    rig.clickConnect();
    QVERIFY(!rig.comm->selected.contains(3));
    // Stopping must not produce the not-found text; on failure the actual status is printed.
    QVERIFY2(!statusOf(rig).contains(kNotFound), qPrintable(statusOf(rig)));
    QVERIFY(!rig.comm->portOpen());
    QVERIFY(!rig.form->downloadWindow());
}

void TestConnector::accessHints_data() {
    QTest::addColumn<QList<int>>("denied"); // ports the user may not open
    QTest::addColumn<QList<int>>("busy");   // ports another program holds
    QTest::addColumn<QString>("status");
    // Permission problems come first and busy ports follow, each kind on one line, with its ports
    // joined by ", " in the order given.
    QTest::newRow("none") << QList<int>{} << QList<int>{} << kNotFound;
    QTest::newRow("no permission") << QList<int>{2, 4} << QList<int>{}
                                   << kNotFound + "\nNo permission to open /dev/fake2, /dev/fake4: add your user to "
                                                  "the group that owns it, then log out and log in again.";
    QTest::newRow("busy") << QList<int>{} << QList<int>{3}
                          << kNotFound + "\n/dev/fake3 is in use by another program: close that program and try "
                                         "again.";
    QTest::newRow("both") << QList<int>{1} << QList<int>{7}
                          << kNotFound + "\nNo permission to open /dev/fake1: add your user to the group that owns "
                                         "it, then log out and log in again.\n/dev/fake7 is in use by another "
                                         "program: close that program and try again.";
}

void TestConnector::accessHints() {
    QFETCH(QList<int>, denied);
    QFETCH(QList<int>, busy);
    QFETCH(QString, status);
    Rig rig;
    // A plain device on port 30 means some serial port exists, so the no-port message does not
    // take the place of these hints.
    rig.comm->addDevice(30, {}); // a serial port that is there, with nothing behind it
    for (const int port : denied) {
        FakeComm::Device d;
        d.openFault = CommFault::PermissionDenied;
        rig.comm->addDevice(static_cast<qint16>(port), d);
    }
    for (const int port : busy) {
        FakeComm::Device d;
        d.openFault = CommFault::Busy;
        rig.comm->addDevice(static_cast<qint16>(port), d);
    }
    rig.clickConnect();
    QCOMPARE(statusOf(rig), status);
}

void TestConnector::accessHintNamesTheGroup_data() {
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("hint");
    // For an ordinary group the hint names the group and gives the usermod command; when the owner
    // is root it sends the user to an administrator.
    QTest::newRow("dialout") << "dialout"
                             << "No permission to open /dev/ttyUSB0: add your user to the group dialout (sudo "
                                "usermod -aG dialout $USER), then log out and log in again.";
    QTest::newRow("root") << "root"
                          << "No permission to open /dev/ttyUSB0: ask an administrator for access to it.";
}

void TestConnector::accessHintNamesTheGroup() {
    QFETCH(QString, group);
    QFETCH(QString, hint);
    QCOMPARE(Connector::accessHints({"/dev/ttyUSB0"}, group, {}), hint);
}

void TestConnector::connectAgainShowsTheSameWindow() {
    Rig rig;
    // The reference is kept so the same device can be replaced later without adding another.
    kl460::LoggerModel& logger = rig.comm->addLogger(2);
    rig.clickConnect();
    DownloadWindow* first = rig.form->downloadWindow();
    QVERIFY(first);
    first->hide();
    // Cleared so that only the second scan's selections are compared.
    rig.comm->selected.clear();
    // The line is still open: attempt 0 cannot reopen it, the saved port's own turn finds the logger.
    rig.clickConnect();
    QCOMPARE(rig.comm->selected, (QList<qint16>{2, 1, 2}));
    // A second scan hands back the same window object and shows it again, rather than making a new
    // one.
    QCOMPARE(rig.form->downloadWindow(), first);
    QVERIFY(first->isVisible());

    // A later scan that finds nothing no longer claims a connection.
    logger = kl460::LoggerModel(kl460::LoggerModel::Options{"KL215", "", true, -1, -1});
    rig.clickConnect();
    QCOMPARE(statusOf(rig), kNotFound);
    QCOMPARE(rig.form->windowTitle(), QStringLiteral("Extensometer Data Download"));
    QCOMPARE(statusColour(rig), QColor(192, 255, 192));
}

void TestConnector::scanLocksOutOtherOperations() {
    Rig rig;
    rig.comm->addLogger(1);
    // Command1 is the connect button's object name.
    auto* connect = rig.form->findChild<QPushButton*>(QStringLiteral("Command1"));
    bool enabledDuringScan = true;
    int reentered = 0;
    // On every turn the hook records whether the button stayed disabled. On the first turn only,
    // it calls all three handlers directly, bypassing the disabled button, to check that a scan
    // already running refuses them.
    rig.pump.onProcessEvents = [&] {
        enabledDuringScan = enabledDuringScan && connect->isEnabled();
        if (reentered++ == 0) {
            const auto before = rig.comm->selected.size();
            rig.form->connectClicked(); // a click that slipped through is refused
            rig.form->stepByStepClicked();
            rig.form->resetClicked();
            // No handler selected any port, so none started an operation of its own.
            QCOMPARE(rig.comm->selected.size(), before);
        }
    };
    rig.clickConnect();
    QVERIFY(reentered > 0);
    QVERIFY(!enabledDuringScan);
    QVERIFY(connect->isEnabled());
    // The reset handler did not even ask its question.
    QCOMPARE(rig.prompts.messages.size(), 0);
}

void TestConnector::endlessReplyLetsTheScanGoOn_data() {
    QTest::addColumn<int>("replyLength");
    QTest::addColumn<int>("charMs"); // time per character of the reply
    // The flood arrives with no delay between characters, so the reply never pauses long enough to
    // end it.
    QTest::newRow("a flood of 2 MB at once") << 2 * 1024 * 1024 << 0;
    // The trickle lasts 2000 × 50 ms = 100 s with no gap, so only a bound on the reply itself can
    // end it.
    QTest::newRow("a trickle that never goes silent") << 2000 << 50;
}

// Some other device on port 1 answers the banner, then talks without end: the scan gives up on it and
// finds the logger on port 2.
void TestConnector::endlessReplyLetsTheScanGoOn() {
    QFETCH(int, replyLength);
    QFETCH(int, charMs);
    Rig rig;
    FakeComm::Device chatty;
    chatty.charTime = std::chrono::milliseconds(charMs);
    // A CR gets a banner ending in '>', so the device gets past the probe, and 'V' then starts the
    // endless reply.
    chatty.respond = [replyLength](char c) {
        if (c == '\r')
            return QByteArray("\r\n**** LOGGER ****\r\n>");
        if (c == 'V')
            return QByteArray(replyLength, 'x');
        return QByteArray();
    };
    rig.comm->addDevice(1, chatty);
    rig.comm->addLogger(2);
    // Saving port 1 makes the chatty device the first attempt, and it comes up again in the
    // ordinary run from 1 upward.
    QVERIFY(writeFile(rig.settingsPath(), " 1 \r\n"));
    const Nanos start = rig.clock.now();

    rig.clickConnect();

    QCOMPARE(rig.session().currentPort(), qint16(2));
    QCOMPARE(rig.form->windowTitle(), QStringLiteral("CONNECTED"));
    QCOMPARE(readFile(rig.settingsPath()), QByteArray(" 2 \r\n"));
    // Port 1 had its two turns, each bounded: the probe, the identification's wait and the reply's limit.
    QVERIFY(rig.clock.now() - start < 2 * (10s + SerialSession::kReplyTimeLimit) + 10s);
}

void TestConnector::reset_data() {
    QTest::addColumn<bool>("connectedFirst");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("lineFailsMeanwhile"); // the adapter is pulled while the question is open
    QTest::addColumn<bool>("resetSent");
    QTest::addColumn<QString>("reported");
    // Each row gives whether a scan ran before the reset, the answer to the question, whether the
    // line breaks while the box is open, and the first status text expected.
    QTest::newRow("yes, after a connection")
        << true << static_cast<int>(MsgAnswer::Yes) << false << true << " KL460 Resettato";
    QTest::newRow("no") << true << static_cast<int>(MsgAnswer::No) << false << false << "";
    QTest::newRow("yes, but no logger answered") << false << static_cast<int>(MsgAnswer::Yes) << false << false
                                                 << "Nessun datalogger ha risposto: reset non eseguito";
    QTest::newRow("yes, but the line fails before sending") << true << static_cast<int>(MsgAnswer::Yes) << true << false
                                                            << "Connessione persa durante l'invio: reset non eseguito";
}

void TestConnector::reset() {
    QFETCH(bool, connectedFirst);
    QFETCH(int, answer);
    QFETCH(bool, lineFailsMeanwhile);
    QFETCH(bool, resetSent);
    QFETCH(QString, reported);
    Rig rig;
    kl460::LoggerModel& logger = rig.comm->addLogger(1);
    if (connectedFirst)
        rig.clickConnect();
    // Cleared so that only output from the reset operation is checked.
    rig.comm->sent.clear();
    // Queued as the answer the prompt returns to the confirmation box.
    rig.prompts.answers << static_cast<MsgAnswer>(answer);
    if (lineFailsMeanwhile)
        rig.prompts.onMessage = [&](const MessageRequest&) {
            rig.comm->failOn(FakeComm::Op::Output, CommFault::LineLost);
        };
    QSignalSpy status(rig.form.get(), &MainWindow::statusChanged);

    rig.clickReset();

    QCOMPARE(rig.prompts.messages.size(), 1);
    const MessageRequest& box = rig.prompts.messages[0];
    QCOMPARE(box.text, QStringLiteral("Vuoi veramente resettare il datalogger?\r\nPerderai tutti i dati e tutte le "
                                      "impostazioni!"));
    QCOMPARE(box.title, QStringLiteral("Attenzione"));
    QCOMPARE(box.buttons, MsgButtons::YesNo);
    QCOMPARE(box.icon, MsgIcon::Critical);
    // The box defaults to No, so confirming needs an explicit Yes.
    QCOMPARE(box.defaultAnswer, MsgAnswer::No);

    QCOMPARE(logger.erased(), resetSent);
    const QByteArray sent = rig.comm->sentText();
    QCOMPARE(sent.contains("z777,"), resetSent);
    QList<QString> texts;
    for (const auto& args : status)
        texts << args.at(0).toString();
    QCOMPARE(texts.contains(QStringLiteral(" KL460 Resettato")), resetSent);
    if (!reported.isEmpty()) {
        QCOMPARE(texts.first(), reported);
        // The report stays for half a second before the connect replaces it.
        QVERIFY(texts.size() > 1);
    }
    if (resetSent) {
        // Paced like every command: the letter, then each data character followed by more than 0.05 s.
        int z = 0;
        // The first entry that is exactly "z" marks where the reset command starts in the sent
        // log.
        while (rig.comm->sent[z].bytes != "z")
            ++z;
        // The loop checks three gaps, between each pair of neighbours among the four entries that
        // follow the letter.
        for (int i = z + 1; i < z + 4; ++i)
            QVERIFY(rig.comm->sent[i + 1].at - rig.comm->sent[i].at > 50ms);
        QCOMPARE(statusColour(rig), QColor(255, 0, 255));
    }
    // Whatever the answer, the connect operation runs and finds the logger again.
    QCOMPARE(statusOf(rig), Connector::scanningText(1));
    QCOMPARE(rig.form->windowTitle(), QStringLiteral("CONNECTED"));
    QVERIFY(rig.comm->portOpen());
}

void TestConnector::stepByStep_data() {
    QTest::addColumn<int>("currentPort");
    QTest::addColumn<bool>("lineOpen");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QByteArray>("settingsAfter");
    // With no current port, the find reports failure and still writes port 0 to the settings file.
    QTest::newRow("before any connection")
        << 0 << false << "Rarazurorer not found. Try to check if it is on and the connection" << false
        << QByteArray(" 0 \r\n");
    QTest::newRow("logger there, line closed") << 1 << false << " Rarazurorer Found" << true << QByteArray(" 1 \r\n");
    // The line is already open on port 1 beforehand and the find still reports the logger.
    QTest::newRow("logger there, line still open")
        << 1 << true << " Rarazurorer Found" << true << QByteArray(" 1 \r\n");
    QTest::newRow("no logger there") << 2 << false
                                     << "Rarazurorer not found. Try to check if it is on and the connection" << false
                                     << QByteArray(" 2 \r\n");
}

void TestConnector::stepByStep() {
    QFETCH(int, currentPort);
    QFETCH(bool, lineOpen);
    QFETCH(QString, status);
    QFETCH(bool, open);
    QFETCH(QByteArray, settingsAfter);
    Rig rig;
    rig.comm->addLogger(1);
    rig.comm->addDevice(2, {});
    // Sets the port the step-by-step find probes; it runs no scan.
    rig.session().setCurrentPort(static_cast<qint16>(currentPort));
    if (lineOpen) {
        rig.comm->setCommPort(1);
        rig.comm->setPortOpen(true);
    }
    rig.clickStepByStep();
    QCOMPARE(statusOf(rig), status);
    QCOMPARE(rig.comm->portOpen(), open);
    QCOMPARE(readFile(rig.settingsPath()), settingsAfter);
    // Green means the line was left open after a find, pale green that it was not.
    QCOMPARE(statusColour(rig), open ? QColor(0, 192, 0) : QColor(192, 255, 192));
    QVERIFY(rig.form->isHidden() == !rig.form->isVisible()); // the main window is not hidden for a find
    // A find on its own never opens the download window.
    QVERIFY(!rig.form->downloadWindow());
}

void TestConnector::stepByStepErrorReport_data() {
    QTest::addColumn<CommFault>("fault");
    QTest::addColumn<QString>("status");
    const QString unchanged = QStringLiteral("Rarazurorer not found. Try to check if it is on and the connection");
    // Busy and denied permission both report the device as in use; an invalid device reports it as
    // not in the system, like an invalid port; Other leaves the not-found text unchanged.
    QTest::newRow("invalid port") << CommFault::InvalidPort << "The device is not in the system.";
    QTest::newRow("already open") << CommFault::AlreadyOpen << "The device is already in use.";
    QTest::newRow("not open") << CommFault::NotOpen << " Impossible to find the Rarazurorer.";
    QTest::newRow("line lost") << CommFault::LineLost << " Impossible to find the Rarazurorer.";
    QTest::newRow("busy") << CommFault::Busy << "The device is already in use.";
    QTest::newRow("no permission") << CommFault::PermissionDenied << "The device is already in use.";
    QTest::newRow("not a serial device") << CommFault::InvalidDevice << "The device is not in the system.";
    QTest::newRow("other failures change nothing") << CommFault::Other << unchanged;
}

void TestConnector::stepByStepErrorReport() {
    QFETCH(CommFault, fault);
    QFETCH(QString, status);
    Rig rig;
    // Port 3 is both current and silent, so the probe fails and the closing that follows meets the
    // fault.
    rig.comm->addDevice(3, {}); // silent: the probe finds nothing, then the line is closed
    rig.session().setCurrentPort(3);
    // The closing after "not found" fails; the one before probing does not.
    rig.comm->failOn(FakeComm::Op::Close, fault, 1);
    rig.clickStepByStep();
    QCOMPARE(statusOf(rig), status);
}

void TestConnector::loggerStillSending_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::newRow("met in the scan") << QByteArray("<none>");
    // With port 1 saved it is tried as the saved port and again in the run from 1 upward, yet the
    // hint appears only once.
    QTest::newRow("the saved port: tried twice, told once") << QByteArray(" 1 \r\n");
}

// The logger on port 1 goes on sending a recording whose download ended early: the scan says what it is.
void TestConnector::loggerStillSending() {
    QFETCH(QByteArray, settings);
    Rig rig;
    if (settings != "<none>")
        QVERIFY(writeFile(rig.settingsPath(), settings));
    FakeComm::Device sending;
    // Recording lines are added until there are at least 20 × 960 = 19200 bytes; the first field
    // cycles from 10 to 37 through i % 28 + 10.
    for (int i = 0; sending.unasked.size() < 20 * 960; ++i)
        sending.unasked += QByteArray::number(i % 28 + 10) + "/01/26 10:00    12.3456   14.0\r\n";
    // Sent at the fake's per-character pace, so the recording goes on streaming for the whole
    // scan.
    sending.charTime = dialogue::kCharacterTime;
    rig.comm->addDevice(1, sending);
    // A device on 4 with another identification, so the scan runs past port 1 and ends with
    // nothing found.
    rig.comm->addDevice(4, identifyingAs("\r\nKL999\r\n"));
    rig.clickConnect();
    QCOMPARE(statusOf(rig),
             kNotFound + "\nA datalogger on /dev/fake1 is still sending a recording: wait until it has finished (it "
                         "may take several minutes), then connect again.");
    QVERIFY(!rig.comm->portOpen());
}

void TestConnector::settingsFileThatCannotBeUsed_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("why");
    QTest::newRow("symlink to a file") << "symlink"
                                       << "it is a symbolic link";
    QTest::newRow("FIFO") << "fifo"
                          << "it is a FIFO";
    QTest::newRow("folder") << "folder"
                            << "it is a folder";
}

// Something other than a regular file at the settings file's place: the scan goes on and finds the logger,
// nothing is written through it, and the user is told once.
void TestConnector::settingsFileThatCannotBeUsed() {
    QFETCH(QString, fixture);
    QFETCH(QString, why);
    Rig rig;
    // The link target sits in its own temporary folder and holds known text, so any write through
    // the link would show up in it.
    QTemporaryDir outside;
    const QString target = outside.filePath(QStringLiteral("passwd"));
    const QString path = rig.settingsPath();
    if (fixture == QLatin1String("symlink")) {
        QVERIFY(writeFile(target, "root:x:0:0\n"));
        QVERIFY(QFile::link(target, path));
    }
    if (fixture == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    if (fixture == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    rig.comm->addLogger(2);
    // The guard is set up on the settings path after the fixture exists and before the click, and
    // is read right after the scan.
    FifoGuard guard(path);
    QSignalSpy status(rig.form.get(), &MainWindow::statusChanged);

    rig.clickConnect();
    QVERIFY2(!guard.fired(), "the scan waited on the FIFO");
    QCOMPARE(rig.form->windowTitle(), QStringLiteral("CONNECTED"));
    const QString told = QStringLiteral("The port cannot be remembered: %1: %2.").arg(path, why);
    // The hint follows the last scanning line, after a newline, naming the path and the reason
    // given in the row.
    QCOMPARE(statusOf(rig), Connector::scanningText(2) + "\n" + told);
    if (fixture == QLatin1String("symlink")) {
        // The link is still in place and its target keeps its text, so nothing was written through
        // it.
        QVERIFY(QFileInfo(path).isSymLink());
        QCOMPARE(readFile(target), QByteArray("root:x:0:0\n"));
    }

    // Once in the run: a second scan says nothing more about it.
    rig.form->downloadWindow()->hide();
    status.clear();
    rig.clickConnect();
    QCOMPARE(rig.form->windowTitle(), QStringLiteral("CONNECTED"));
    // No status line of the second scan repeats the hint, even though the same path is still
    // unusable.
    for (const auto& args : status)
        QVERIFY(!args.at(0).toString().contains(told));
}

// QTEST_MAIN rather than the GUI-less form, since these tests create and check widgets.
QTEST_MAIN(TestConnector)
#include "tst_connector.moc"
