#include "Fakes.h"
#include "Files.h"
#include "Rig.h"
#include "SimProcess.h"
#include "download/window/DownloadWindow.h"
#include "plot/window/PlotWindow.h"
#include "seriallink/QtCommControl.h"
#include "shell/window/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <unistd.h>
#include <vector>

using namespace gf;
using namespace gf::test;

namespace {

// The real program logic on real pseudo-terminals: the main window with the QSerialPort control, a real
// clock and event loop; only the dialogs and the beep are answered by fakes.
struct Program {
    SteadyClock clock;
    QtEventPump pump;
    FakePrompts prompts;
    FakeBeeper beeper;
    QTemporaryDir folder;
    std::unique_ptr<MainWindow> form;
    QtCommControl* serial = nullptr; // owned by the window

    explicit Program(const QStringList& devices) : Program(PortMap::fromList(devices)) {}
    explicit Program(PortMap ports) {
        Services services{clock, pump, prompts, beeper, [] { return QDate(2026, 12, 6); }, folder.path()};
        auto control = std::make_unique<QtCommControl>(std::move(ports));
        serial = control.get();
        form = std::make_unique<MainWindow>(services, std::move(control));
        form->show();
    }
    QString settingsPath() const { return folder.filePath(QStringLiteral("kl230.ini")); }
    QString dataPath() const { return folder.filePath(QStringLiteral("recording.txt")); }
    bool connect() {
        clickButton(*form, "Command1");
        return form->downloadWindow() != nullptr;
    }
    void download(const QString& number, const QString& path) {
        DownloadWindow* w = form->downloadWindow();
        w->findChild<QLineEdit*>(QStringLiteral("txtFile"))->setText(number);
        prompts.savePaths << path;
        clickButton(*w, "Command1");
    }
    QString status() const { return form->findChild<QLabel*>(QStringLiteral("Label2"))->text(); }
};

// What the simulator received: one (seconds, byte) pair a line.
QList<QPair<double, char>> simLog(const QString& path) {
    QList<QPair<double, char>> entries;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return entries;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() >= 2)
            entries.append({parts[0].toDouble(), static_cast<char>(parts[1].toInt(nullptr, 16))});
    }
    return entries;
}

// A simulator that logs what it receives.
struct LoggedSim {
    QTemporaryDir dir;
    QString log = dir.filePath(QStringLiteral("sim.log"));
    SimProcess sim{{"--log", log}};
};

} // namespace

class TestEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void wholeJobOnPortThree();
    void savedPortWrongAndAnotherDeviceFirst();
    void adapterPulledMidRecording();
    void unwritableFileRequestsNothing();
    void resetReachesTheLogger();
    void busyPortIsNamed();
    void deniedPortNamesItsGroup();
    void adapterPluggedInAfterStart();
    void livePlotFollowsTheDownload();
    void closingMidExchangeSendsNothingMore_data();
    void closingMidExchangeSendsNothingMore();
};

void TestEndToEnd::wholeJobOnPortThree() {
    SimProcess sim;
    GF_REQUIRE_SIM(sim);
    Program program({SimProcess::missingDevice(), SimProcess::missingDevice(), sim.device()});
    QVERIFY(program.connect());
    QCOMPARE(program.form->windowTitle(), QStringLiteral("CONNECTED"));
    QCOMPARE(readFile(program.settingsPath()), QByteArray("\x20\x33\x20\x0d\x0a"));

    program.download(QStringLiteral("1"), program.dataPath());
    QCOMPARE(readFile(program.dataPath()), recordingFile(1));
    QCOMPARE(program.beeper.beeps, 2);
    QVERIFY(program.prompts.messages.isEmpty());
}

void TestEndToEnd::savedPortWrongAndAnotherDeviceFirst() {
    SimProcess other({"--id", "KL999"});
    SimProcess logger;
    GF_REQUIRE_SIM(other);
    GF_REQUIRE_SIM(logger);
    Program program({other.device(), logger.device(), SimProcess::missingDevice()});
    QVERIFY(writeFile(program.settingsPath(), " 3 \r\n")); // the saved port has no device now
    QVERIFY(program.connect());
    QCOMPARE(readFile(program.settingsPath()), QByteArray(" 2 \r\n"));
    QCOMPARE(program.status(), QStringLiteral("Scansione in corso sulla port # 2"));
}

void TestEndToEnd::adapterPulledMidRecording() {
    SimProcess sim({"--hangup-after", "100"});
    GF_REQUIRE_SIM(sim);
    Program program({sim.device()});
    QVERIFY(program.connect());
    program.download(QStringLiteral("2"), program.dataPath());
    const QByteArray file = readFile(program.dataPath());
    QCOMPARE(file.count("\r\n"), 100);
    QVERIFY(recordingFile(2).startsWith(file));
    QCOMPARE(program.beeper.beeps, 0);
    QCOMPARE(program.prompts.messages.size(), 1);
    QVERIFY(program.prompts.messages[0].text.contains(QStringLiteral("connection to the datalogger was lost")));
}

void TestEndToEnd::unwritableFileRequestsNothing() {
    LoggedSim logged;
    SimProcess& sim = logged.sim;
    const QString& log = logged.log;
    GF_REQUIRE_SIM(sim);
    Program program({sim.device()});
    QVERIFY(program.connect());
    program.download(QStringLiteral("1"), QStringLiteral("/nonexistent-folder/rec.txt"));
    QCOMPARE(program.prompts.messages.size(), 1);
    QVERIFY(program.prompts.messages[0].text.contains(QStringLiteral("/nonexistent-folder/rec.txt")));
    QThread::msleep(200);
    for (const auto& entry : simLog(log))
        QVERIFY(entry.second != 'D');
}

void TestEndToEnd::resetReachesTheLogger() {
    LoggedSim logged;
    SimProcess& sim = logged.sim;
    const QString& log = logged.log;
    GF_REQUIRE_SIM(sim);
    Program program({sim.device()});
    QVERIFY(program.connect());
    program.prompts.answers << MsgAnswer::Yes;
    clickButton(*program.form, "Command3"); // the line is open from the connection, as usual
    QCOMPARE(program.form->findChild<QLabel*>(QStringLiteral("Label2"))->palette().color(QPalette::Window),
             QColor(255, 0, 255));

    const auto entries = simLog(log);
    QByteArray received;
    for (const auto& e : entries)
        received += e.second;
    const qsizetype z = received.indexOf("z777,");
    QVERIFY2(z >= 0, received.constData());
    // More than 0.05 s apart when sent. The simulator, another process, reads them late now and then on a
    // busy machine, two in one read at worst: the middle of the three gaps tells the pacing.
    std::vector<double> gaps;
    for (qsizetype i = z + 1; i < z + 4; ++i)
        gaps.push_back(entries[i + 1].first - entries[i].first);
    std::sort(gaps.begin(), gaps.end());
    QVERIFY2(gaps[1] > 0.04, qPrintable(QStringLiteral("%1 %2 %3").arg(gaps[0]).arg(gaps[1]).arg(gaps[2])));
    // The logger was erased: recording 1 is gone, and no file is left for it.
    program.download(QStringLiteral("1"), program.dataPath());
    QCOMPARE(readFile(program.dataPath()), QByteArray("<missing>"));
}

void TestEndToEnd::busyPortIsNamed() {
    SimProcess sim;
    GF_REQUIRE_SIM(sim);
    QtCommControl holder(PortMap::fromList({sim.device()}));
    holder.setPortOpen(true); // another program has the logger's port
    Program program({sim.device()});
    QVERIFY(!program.connect());
    QCOMPARE(program.status(), QStringLiteral("Datalogger non trovato, controllare la connessione\n%1 is in use by "
                                              "another program: close that program and try again.")
                                   .arg(sim.device()));
}

void TestEndToEnd::deniedPortNamesItsGroup() {
    if (::geteuid() == 0)
        QSKIP("root may open any device; run the tests as another user to check this case");
    SimProcess sim;
    GF_REQUIRE_SIM(sim);
    QVERIFY(QFile::setPermissions(sim.device(), QFileDevice::Permissions()));
    Program program({sim.device()});
    QVERIFY(!program.connect());
    const QString group = QFileInfo(sim.device()).group();
    QVERIFY(!group.isEmpty());
    const QString hint =
        group == QLatin1String("root")
            ? QStringLiteral("No permission to open %1: ask an administrator").arg(sim.device())
            : QStringLiteral("No permission to open %1: add your user to the group %2").arg(sim.device(), group);
    QVERIFY2(program.status().contains(hint), qPrintable(program.status()));
}

// The program started with no adapter; the user plugs it in (here: a link named like a USB adapter appears
// in the device folder) and presses CONNESSIONE again.
void TestEndToEnd::adapterPluggedInAfterStart() {
    SimProcess sim;
    GF_REQUIRE_SIM(sim);
    QTemporaryDir dev;
    Program program(PortMap::deviceFolder(dev.path()));
    QVERIFY(!program.connect());
    QVERIFY(program.status().startsWith(QStringLiteral("Datalogger non trovato")));

    QVERIFY(QFile::link(sim.device(), dev.filePath(QStringLiteral("ttyUSB0"))));
    QVERIFY(program.connect());
    QCOMPARE(program.form->windowTitle(), QStringLiteral("CONNECTED"));
    QCOMPARE(readFile(program.settingsPath()), QByteArray(" 1 \r\n"));
}

void TestEndToEnd::closingMidExchangeSendsNothingMore_data() {
    QTest::addColumn<QString>("when");
    QTest::addColumn<bool>("downloadWindow"); // which window the user closes
    QTest::addColumn<int>("afterMs");
    // The probe waits 3 s before it wakes the logger; the download waits 2 s after "D" and after the number.
    QTest::newRow("main window, during the probe's settling") << "scan" << false << 1000;
    QTest::newRow("main window, in the wait after D") << "download" << false << 700;
    QTest::newRow("download window, during the capture") << "download" << true << 6500;
}

void TestEndToEnd::closingMidExchangeSendsNothingMore() {
    QFETCH(QString, when);
    QFETCH(bool, downloadWindow);
    QFETCH(int, afterMs);
    LoggedSim logged;
    GF_REQUIRE_SIM(logged.sim);
    Program program({logged.sim.device()});
    if (when == QLatin1String("download"))
        QVERIFY(program.connect());

    qsizetype receivedAtClose = -1;
    QElapsedTimer sinceClose;
    QTimer::singleShot(afterMs, program.form.get(), [&] {
        receivedAtClose = simLog(logged.log).size();
        sinceClose.start();
        if (downloadWindow)
            program.form->downloadWindow()->close();
        else
            program.form->close();
    });
    if (when == QLatin1String("scan"))
        QVERIFY(!program.connect());
    else
        program.download(QStringLiteral("9"), program.dataPath()); // 30,000 lines: still running at the close
    QVERIFY(receivedAtClose >= 0);
    // The handler unwinds at once and the program is ending.
    QVERIFY2(sinceClose.elapsed() < 1000, qPrintable(QString::number(sinceClose.elapsed())));
    QVERIFY(program.pump.quitting());
    QVERIFY(!program.serial->portOpen());
    QThread::msleep(300);
    const auto entries = simLog(logged.log);
    QByteArray after;
    for (qsizetype i = receivedAtClose; i < entries.size(); ++i)
        after += entries[i].second;
    QVERIFY2(after.isEmpty(), after.constData());
    QVERIFY(program.prompts.messages.isEmpty());

    if (QFile::exists(program.dataPath())) {
        // Every complete line that had arrived is in the file, and nothing else.
        const QByteArray file = readFile(program.dataPath());
        QVERIFY(file.isEmpty() || file.endsWith("\r\n"));
        QVERIFY(recordingFile(9).startsWith(file));
        if (downloadWindow)
            QVERIFY(file.count("\r\n") > 10);
    }
}

// The plot opened before the download grows with it and ends holding every line received.
void TestEndToEnd::livePlotFollowsTheDownload() {
    SimProcess sim;
    GF_REQUIRE_SIM(sim);
    Program program({sim.device()});
    QVERIFY(program.connect());
    clickButton(*program.form->downloadWindow(), "cmdPlot");
    PlotWindow* plot = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmPlot") && w->isVisible())
            plot = static_cast<PlotWindow*>(w);
    QVERIFY(plot);
    QCOMPARE(plot->pointsDrawn(), qint64(0)); // "Waiting..." is no reading

    int redrawsDuring = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] { redrawsDuring += plot->pointsDrawn() > 0; });
    watch.start(200);
    program.download(QStringLiteral("3"), program.dataPath());
    QCOMPARE(program.beeper.beeps, 2);
    const qint64 received = readFile(program.dataPath()).count("\r\n");
    QCOMPARE(received, qint64(144));
    QVERIFY(redrawsDuring > 0); // it grew while the lines came, not only at the end
    QCOMPARE(plot->parser().series().size(), 2);
    for (const Series& s : plot->parser().series())
        QCOMPARE(qint64(s.points.size()), received);
    QCOMPARE(plot->pointsDrawn(), 2 * received);
}

QTEST_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
