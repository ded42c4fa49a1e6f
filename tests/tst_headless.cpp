#include "Fakes.h"
#include "Files.h"
#include "SimProcess.h"
#include "download/FileNumber.h"
#include "shell/Headless.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>
#include <QtTest>

using namespace gf;
using namespace gf::test;

namespace {

// The program copied into a folder of its own, so that its last-port file is the test's alone.
struct Copy {
    QTemporaryDir dir;
    QString exe = dir.filePath(QStringLiteral("gaugefetch"));
    Copy() { QFile::copy(QStringLiteral(GAUGEFETCH_PATH), exe); }

    // Runs it with no display, no platform plugin chosen and no standard input.
    // The locale is the test's too: the C locale unless `locale` says otherwise, never the machine's.
    int run(const QStringList& args, QByteArray* err, const QString& portsVariable = QString(),
            QByteArray* out = nullptr, const QString& locale = QStringLiteral("C")) const {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "GAUGEFETCH_PORTS", "LANG", "LANGUAGE", "LC_NUMERIC"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("LC_ALL"), locale);
        if (!portsVariable.isNull())
            env.insert(QStringLiteral("GAUGEFETCH_PORTS"), portsVariable);
        p.setProcessEnvironment(env);
        p.setStandardInputFile(QProcess::nullDevice());
        p.start(exe, args);
        p.waitForFinished(120000);
        *err = p.readAllStandardError();
        if (out)
            *out = p.readAllStandardOutput();
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
};

} // namespace

// A logger on port 1 of a scripted line whose every recording is `recording`, sent a character every
// `charTime` once asked for.
struct ScriptedLine {
    FakeClock clock;
    FakePump pump{clock};
    FakeComm comm{clock};
    QTemporaryDir folder;
    QByteArray recording;
    FakeComm::Device logger;

    explicit ScriptedLine(const QByteArray& rec) : recording(rec), logger(scriptedLogger(&recording)) {
        comm.addDevice(1, logger);
    }
    // From the download on, the logger's answers come a character every `charTime` (the banner came in one
    // piece, as through a USB adapter).
    void paceRecording(Nanos charTime) {
        logger.charTime = charTime;
        comm.addDevice(1, logger);
    }
    // The logger answers "D" with `answer` instead of its question for the number.
    void answerDownloadWith(const QByteArray& answer) {
        const auto usual = logger.respond;
        logger.respond = [usual, answer](char c) { return c == 'D' ? answer : usual(c); };
        comm.addDevice(1, logger);
    }
    HeadlessExit run(const QString& number, const QString& output, QByteArray* log, const QString& outputDir = {},
                     bool overwrite = false) {
        QTemporaryFile err;
        err.open();
        FILE* f = std::fopen(err.fileName().toLocal8Bit().constData(), "w");
        HeadlessJob job;
        job.fileNumbers = number;
        job.output = output;
        job.outputDir = outputDir;
        job.overwrite = overwrite;
        job.settingsFolder = folder.path();
        const HeadlessExit code = runHeadless(job, {clock, pump, comm, [] { return QDate(2026, 12, 6); }}, f);
        std::fclose(f);
        *log = readFile(err.fileName());
        return code;
    }
};

class TestHeadless : public QObject {
    Q_OBJECT
private slots:
    void exitCodesOnAScriptedLine_data();
    void exitCodesOnAScriptedLine();
    void exitCodes_data();
    void exitCodes();
    void settingsFolderFallsBack();
    void noDisplayExplainsItself();
    void portList_data();
    void portList();
    void devicesBeyondTheScanAreNamed();
    void regionalNumbersSendNothing_data();
    void regionalNumbersSendNothing();
    void recordingLists_data();
    void recordingLists();
    void batchSkipsWhatIsNotThere();
    void batchKeepsOrReplacesExistingFiles_data();
    void batchKeepsOrReplacesExistingFiles();
    void batchStopsWhereTheLineIsLost();
    void batchOnAScriptedLine_data();
    void batchOnAScriptedLine();
};

void TestHeadless::exitCodesOnAScriptedLine_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("output"); // "@": a file in a temporary folder
    QTest::addColumn<QString>("fault");  // "none", "no logger", "line lost", "silent"
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("file"); // "<any>": not checked; "<missing>": not created
    QTest::addColumn<QString>("saysOnStderr");
    QTest::newRow("complete") << "3"
                              << "@"
                              << "none" << 0 << QByteArray("12.3\r\n4.5\r\n6.7\r\n") << "complete: 3 lines";
    QTest::newRow("invalid number") << "1,000"
                                    << "@"
                                    << "none" << 3 << QByteArray("<missing>") << "Insert a valid file number";
    QTest::newRow("no logger") << "3"
                               << "@"
                               << "no logger" << 4 << QByteArray("<missing>") << "Datalogger non trovato";
    QTest::newRow("file cannot be created") << "3"
                                            << "/nonexistent-folder/rec.txt"
                                            << "none" << 5 << QByteArray("<missing>") << "Nothing was requested";
    QTest::newRow("a device as the file") << "3"
                                          << "/dev/full"
                                          << "none" << 5 << QByteArray("<any>") << "not a regular file";
    QTest::newRow("line lost") << "3"
                               << "@"
                               << "line lost" << 6 << QByteArray("12.3\r\n") << "connection to the datalogger was lost";
    // An answer to "D" that never reaches the prompt: nothing more is sent and no file is left.
    QTest::newRow("no answer to the download command")
        << "3"
        << "@"
        << "no answer" << 7 << QByteArray("<missing>") << "did not answer the download command";
    QTest::newRow("line lost before the answer")
        << "3"
        << "@"
        << "lost before answer" << 6 << QByteArray("<missing>") << "lost before it answered the download command";
    QTest::newRow("logger silent") << "3"
                                   << "@"
                                   << "silent" << 7 << QByteArray("12.3\r\n4.5\r\n") << "sent nothing for 30 seconds";
}

// Every exit code of the headless run, on the scripted line: the same logic as the program, in milliseconds.
void TestHeadless::exitCodesOnAScriptedLine() {
    QFETCH(QString, number);
    QFETCH(QString, output);
    QFETCH(QString, fault);
    QFETCH(int, code);
    QFETCH(QByteArray, file);
    QFETCH(QString, saysOnStderr);
    QByteArray rec("12.3\r\n4.5\r\n6.7\r\n>");
    if (fault == QLatin1String("silent"))
        rec = "12.3\r\n4.5\r\n6.";
    ScriptedLine line(rec);
    if (fault == QLatin1String("no logger"))
        line.comm.addDevice(1, {});
    if (output == QLatin1String("@"))
        output = line.folder.filePath(QStringLiteral("rec.txt"));
    if (fault == QLatin1String("no answer") || fault == QLatin1String("lost before answer"))
        line.answerDownloadWith({});
    if (fault == QLatin1String("lost before answer")) {
        line.pump.onProcessEvents = [&] {
            if (line.comm.sentText().endsWith("D")) {
                line.comm.loseLineAfter(1s);
                line.pump.onProcessEvents = nullptr;
            }
        };
    }
    if (fault == QLatin1String("line lost")) {
        // Lost in the middle of the second line: the capture starts 2 s after the number, with 7 characters
        // in, and the line goes half a second later.
        line.pump.onProcessEvents = [&] {
            if (line.comm.sentText().endsWith("V"))
                line.paceRecording(300ms);
            if (line.comm.sentText().endsWith(",")) {
                line.comm.loseLineAfter(500ms);
                line.pump.onProcessEvents = nullptr;
            }
        };
    }
    QByteArray log;
    const int got = static_cast<int>(line.run(number, output, &log));
    QVERIFY2(got == code, log.constData());
    QVERIFY2(log.contains(saysOnStderr.toUtf8()), log.constData());
    if (fault == QLatin1String("no answer") || fault == QLatin1String("lost before answer"))
        QVERIFY2(line.comm.sentText().endsWith("D"), line.comm.sentText().constData());
    if (file == "<missing>")
        QVERIFY(!QFile::exists(output));
    else if (file != "<any>")
        QCOMPARE(readFile(output), file);
    if (code == 0)
        QCOMPARE(readFile(line.folder.filePath(QStringLiteral("kl230.ini"))), QByteArray(" 1 \r\n"));
    if (code == 3)
        QVERIFY(line.comm.sent.isEmpty());
}

void TestHeadless::exitCodes_data() {
    QTest::addColumn<QStringList>("simArgs"); // "none": no simulator
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("output"); // "@": a file in the program's folder; "": no --output
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("file"); // "<any>": not checked
    QTest::addColumn<QString>("saysOnStderr");
    QTest::newRow("complete") << QStringList() << "3"
                              << "@" << 0 << recordingFile(3) << "complete: 144 lines";
    QTest::newRow("usage") << QStringList{"none"} << "3"
                           << "" << 2 << QByteArray("<missing>")
                           << "goes with either --output FILE or --output-dir DIR";
    QTest::newRow("no logger") << QStringList{"none"} << "3"
                               << "@" << 4 << QByteArray("<missing>") << "Datalogger non trovato";
    // 30 lines take about a second: the line drops while the program still waits before capturing, with
    // the lines in the port's buffer.
    QTest::newRow("interrupted") << QStringList{"--hangup-after", "30"} << "2"
                                 << "@" << 6 << QByteArray("<any>") << "connection to the datalogger was lost";
}

void TestHeadless::exitCodes() {
    QFETCH(QStringList, simArgs);
    QFETCH(QString, number);
    QFETCH(QString, output);
    QFETCH(int, code);
    QFETCH(QByteArray, file);
    QFETCH(QString, saysOnStderr);
    std::unique_ptr<SimProcess> sim;
    QString device = SimProcess::missingDevice();
    if (simArgs != QStringList{"none"}) {
        sim = std::make_unique<SimProcess>(simArgs);
        GF_REQUIRE_SIM(*sim);
        device = sim->device();
    }
    Copy program;
    if (output == QLatin1String("@"))
        output = program.dir.filePath(QStringLiteral("rec.txt"));
    QStringList args{"--ports", device, "--download", number};
    if (!output.isEmpty())
        args << "--output" << output;
    QByteArray err;
    QCOMPARE(program.run(args, &err), code);
    QVERIFY2(err.contains(saysOnStderr.toUtf8()), err.constData());
    const QByteArray written = output.isEmpty() ? QByteArray("<missing>") : readFile(output);
    if (QTest::currentDataTag() == QLatin1String("interrupted")) {
        // Every line received before the end is in the file, and nothing else.
        QCOMPARE(written.count("\r\n"), 30);
        QVERIFY(recordingFile(2).startsWith(written));
    } else if (file != "<any>") {
        QCOMPARE(written, file);
    }
    if (code == 0)
        QCOMPARE(readFile(program.dir.filePath(QStringLiteral("kl230.ini"))), QByteArray(" 1 \r\n"));
}

void TestHeadless::settingsFolderFallsBack() {
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir writable;
    QCOMPARE(settingsFolderFor(writable.path()), writable.path());
    // A folder nobody may write into, not even root: the user's configuration folder takes its place.
    const QString fallback = settingsFolderFor(QStringLiteral("/proc/1"));
    QCOMPARE(fallback, QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    QVERIFY(QFileInfo(fallback).isDir());
    QVERIFY(QDir(writable.path()).entryList(QDir::Files | QDir::Hidden).isEmpty()); // the probe leaves nothing
}

void TestHeadless::noDisplayExplainsItself() {
    Copy program;
    QByteArray err;
    QCOMPARE(program.run({}, &err), 2);
    QVERIFY2(err.contains("no display") && err.contains("--download N --output FILE"), err.constData());
}

void TestHeadless::portList_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("variable"); // null: not set
    QTest::addColumn<QByteArray>("listed");
    QTest::newRow("option") << QStringList{"--ports", "/dev/a,/dev/b"} << QString()
                            << QByteArray("port 1 = /dev/a\nport 2 = /dev/b\n");
    QTest::newRow("variable") << QStringList() << "/dev/x" << QByteArray("port 1 = /dev/x\n");
    QTest::newRow("option wins over the variable")
        << QStringList{"--ports", "/dev/a"} << "/dev/x" << QByteArray("port 1 = /dev/a\n");
}

void TestHeadless::portList() {
    QFETCH(QStringList, args);
    QFETCH(QString, variable);
    QFETCH(QByteArray, listed);
    Copy program;
    QByteArray err, out;
    QCOMPARE(program.run(args << "--list-ports", &err, variable, &out), 0);
    QCOMPARE(out, listed);
}

void TestHeadless::devicesBeyondTheScanAreNamed() {
    QStringList devices;
    for (int i = 1; i <= 32; ++i)
        devices << QStringLiteral("/dev/gf-none-%1").arg(i);
    const QString list = devices.join(QLatin1Char(','));
    Copy program;
    QByteArray err, out;
    QCOMPARE(program.run({"--list-ports", "--ports", list}, &err, QString(), &out), 0);
    QVERIFY2(out.contains("port 32 = /dev/gf-none-32\n"), out.constData());
    const QByteArray warning =
        "2 listed device(s) beyond port 30 will never be tried (/dev/gf-none-31, /dev/gf-none-32)";
    QVERIFY2(out.contains(warning), out.constData());
    // Said at start as well, where a user of the list sees it; from the variable as from the option.
    QCOMPARE(program.run({"--download", "1", "--output", program.dir.filePath("r.txt")}, &err, list), 4);
    QVERIFY2(err.startsWith("gaugefetch: Only ports 1 to 30 are scanned") && err.contains(warning), err.constData());
    // 30 devices are all tried: nothing to say.
    QCOMPARE(program.run({"--list-ports", "--ports", devices.mid(0, 30).join(QLatin1Char(','))}, &err, QString(), &out),
             0);
    QVERIFY2(!out.contains("never be tried") && err.isEmpty(), out.constData());
}

void TestHeadless::regionalNumbersSendNothing_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("number");
    QTest::newRow("Italian decimal comma") << "it_IT.UTF-8"
                                           << "2,0";
    QTest::newRow("German thousands") << "de_DE.UTF-8"
                                      << "1,000";
    QTest::newRow("Arabic-Indic digit") << "ar_EG.UTF-8" << QStringLiteral("\u0667");
}

// Started as users in Italy or Germany start it: a number the logger would misread reaches it not at all.
void TestHeadless::regionalNumbersSendNothing() {
    QFETCH(QString, locale);
    QFETCH(QString, number);
    QTemporaryDir logDir;
    const QString log = logDir.filePath(QStringLiteral("sim.log"));
    SimProcess sim({"--log", log});
    GF_REQUIRE_SIM(sim);
    Copy program;
    const QString output = program.dir.filePath(QStringLiteral("rec.txt"));
    QByteArray err;
    QCOMPARE(program.run({"--ports", sim.device(), "--download", number, "--output", output}, &err, QString(), nullptr,
                         locale),
             3);
    QVERIFY2(err.contains("Insert a valid file number"), err.constData());
    QVERIFY(!QFile::exists(output));
    QThread::msleep(100);
    QCOMPARE(readFile(log), QByteArray());
}

void TestHeadless::recordingLists_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("numbers"); // empty: refused
    QTest::newRow("one") << "7" << QList<int>{7};
    QTest::newRow("range and number") << "1-4,15" << QList<int>{1, 2, 3, 4, 15};
    QTest::newRow("blanks around the parts") << " 3 - 5 , 9 " << QList<int>{3, 4, 5, 9};
    QTest::newRow("repeats are taken once, in order") << "5,1-3,2" << QList<int>{5, 1, 2, 3};
    QTest::newRow("range of one") << "8-8" << QList<int>{8};
    QTest::newRow("upper end of the range") << "32766-32767" << QList<int>{32766, 32767};
    QList<int> every;
    for (int n = 1; n <= 32767; ++n)
        every << n;
    QTest::newRow("every number, repeated") << "1-32767,1-32767" << every;
    QTest::newRow("backwards range") << "5-3" << QList<int>();
    QTest::newRow("empty part") << "1,,2" << QList<int>();
    QTest::newRow("zero") << "0-2" << QList<int>();
    QTest::newRow("negative") << "-3" << QList<int>();
    QTest::newRow("beyond 16 bits") << "32767-32768" << QList<int>();
    QTest::newRow("open range") << "4-" << QList<int>();
    QTest::newRow("letters") << "1-x" << QList<int>();
}

void TestHeadless::recordingLists() {
    QFETCH(QString, text);
    QFETCH(QList<int>, numbers);
    QString error;
    const auto parsed = parseRecordingList(text, &error);
    if (numbers.isEmpty()) {
        QVERIFY(!parsed);
        QVERIFY2(error.startsWith(QLatin1String("Insert")), qPrintable(error));
        return;
    }
    QVERIFY2(parsed, qPrintable(error));
    QList<int> got;
    for (const RecordingRequest& r : *parsed) {
        got << r.number;
        QCOMPARE(r.text, QByteArray::number(r.number)); // the logger gets the plain number
    }
    QCOMPARE(got, numbers);
}

namespace {

// A simulated logger holding recordings 1 to 3 (3, 2 and 4 lines), and the files a batch makes of them.
struct BatchRig {
    QTemporaryDir recordings;
    QTemporaryDir out;
    std::unique_ptr<SimProcess> sim;
    Copy program;
    QMap<int, QByteArray> lines{{1, "1.10\n1.20\n1.30\n"}, {2, "2.10\n2.20\n"}, {3, "3.10\n3.20\n3.30\n3.40\n"}};

    explicit BatchRig(const QStringList& faults = {}) {
        for (auto it = lines.cbegin(); it != lines.cend(); ++it)
            writeFile(recordings.filePath(QStringLiteral("%1.txt").arg(it.key())), it.value());
        sim = std::make_unique<SimProcess>(QStringList{"--recordings", recordings.path()} + faults);
    }
    QString fileOf(int number) const {
        return out.filePath(defaultFileName(static_cast<qint16>(number), QDate::currentDate()));
    }
    QByteArray expected(int number) const { return QByteArray(lines[number]).replace("\n", "\r\n"); }
    int run(const QString& list, QByteArray* err, const QStringList& more = {}) {
        return program.run(QStringList{"--ports", sim->device(), "--download", list, "--output-dir", out.path()} + more,
                           err);
    }
    // The table's line for a recording.
    static QByteArray rowOf(const QByteArray& err, int number) {
        for (const QByteArray& line : err.split('\n'))
            if (line.trimmed().startsWith(QByteArray::number(number) + ' '))
                return line;
        return {};
    }
};

} // namespace

void TestHeadless::batchSkipsWhatIsNotThere() {
    BatchRig rig;
    GF_REQUIRE_SIM(*rig.sim);
    QByteArray err;
    QCOMPARE(rig.run(QStringLiteral("1-4"), &err), 0);
    for (int n : {1, 2, 3})
        QCOMPARE(readFile(rig.fileOf(n)), rig.expected(n));
    // Recording 4 is not on the logger: said so, and no empty file left behind.
    QVERIFY(!QFile::exists(rig.fileOf(4)));
    QVERIFY2(BatchRig::rowOf(err, 4).contains("empty, or not on the logger"), err.constData());
    QVERIFY2(BatchRig::rowOf(err, 2).contains("complete") && BatchRig::rowOf(err, 2).contains("2"), err.constData());
    QCOMPARE(QDir(rig.out.path()).entryList(QDir::Files).size(), 3); // no part files either
    QVERIFY(err.contains("recording") && err.contains("outcome"));
    // One scan, one connection.
    QCOMPARE(err.count("CONNECTED"), 1);
}

void TestHeadless::batchKeepsOrReplacesExistingFiles_data() {
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("kept") << false;
    QTest::newRow("replaced with --overwrite") << true;
}

void TestHeadless::batchKeepsOrReplacesExistingFiles() {
    QFETCH(bool, overwrite);
    BatchRig rig;
    GF_REQUIRE_SIM(*rig.sim);
    QVERIFY(writeFile(rig.fileOf(2), "an earlier download\r\n"));
    QByteArray err;
    QCOMPARE(rig.run(QStringLiteral("2,3"), &err, overwrite ? QStringList{"--overwrite"} : QStringList()), 0);
    QCOMPARE(readFile(rig.fileOf(2)), overwrite ? rig.expected(2) : QByteArray("an earlier download\r\n"));
    QCOMPARE(readFile(rig.fileOf(3)), rig.expected(3));
    QCOMPARE(BatchRig::rowOf(err, 2).contains("skipped"), !overwrite);
}

void TestHeadless::batchStopsWhereTheLineIsLost() {
    BatchRig rig({"--hangup-after", "1", "--faults-from", "3"});
    GF_REQUIRE_SIM(*rig.sim);
    QByteArray err;
    QCOMPARE(rig.run(QStringLiteral("1-4"), &err), 6);
    QCOMPARE(readFile(rig.fileOf(1)), rig.expected(1));
    QCOMPARE(readFile(rig.fileOf(2)), rig.expected(2));
    // What arrived of the third is kept; the fourth was never asked for.
    QCOMPARE(readFile(rig.fileOf(3)), QByteArray("3.10\r\n"));
    QVERIFY(!QFile::exists(rig.fileOf(4)));
    QVERIFY2(BatchRig::rowOf(err, 3).contains("interrupted: the connection was lost"), err.constData());
    QVERIFY2(BatchRig::rowOf(err, 4).contains("not downloaded"), err.constData());
}

// What a batch leaves when something else happens in its folder, or the logger does not take the command.
void TestHeadless::batchOnAScriptedLine_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("atName"); // at recording 3's name afterwards
    QTest::addColumn<QString>("rowHas");
    // Another program (or a second batch) creates the file while the recording arrives: it is not replaced,
    // and the recording is kept under the name the table gives.
    QTest::newRow("a file appears meanwhile")
        << "appears" << false << 5 << QByteArray("someone else's\r\n") << "downloaded, but it could not be named";
    QTest::newRow("a file appears meanwhile, --overwrite")
        << "appears" << true << 0 << QByteArray("12.3\r\n4.5\r\n") << "complete";
    QTest::newRow("a link appears meanwhile")
        << "link appears" << false << 5 << QByteArray("precious\r\n") << "downloaded, but it could not be named";
    QTest::newRow("no answer to the download command")
        << "no answer" << false << 7 << QByteArray("<missing>")
        << "not downloaded: the datalogger did not answer the download command";
}

void TestHeadless::batchOnAScriptedLine() {
    QFETCH(QString, fault);
    QFETCH(bool, overwrite);
    QFETCH(int, code);
    QFETCH(QByteArray, atName);
    QFETCH(QString, rowHas);
    ScriptedLine line("12.3\r\n4.5\r\n>");
    QTemporaryDir out;
    const QString name = out.filePath(QStringLiteral("KL210_06_12_26_file_03.txt"));
    const QString outside = line.folder.filePath(QStringLiteral("outside.txt"));
    writeFile(outside, "precious\r\n");
    if (fault == QLatin1String("no answer"))
        line.answerDownloadWith({});
    line.pump.onProcessEvents = [&] {
        if (!line.comm.sentText().endsWith(","))
            return;
        if (fault == QLatin1String("appears"))
            writeFile(name, "someone else's\r\n");
        else if (fault == QLatin1String("link appears"))
            QFile::link(outside, name);
        line.pump.onProcessEvents = nullptr;
    };
    QByteArray log;
    QCOMPARE(static_cast<int>(line.run(QStringLiteral("3,4"), {}, &log, out.path(), overwrite)), code);
    const QByteArray row = BatchRig::rowOf(log, 3);
    QVERIFY2(row.contains(rowHas.toUtf8()), log.constData());
    QCOMPARE(readFile(name), atName);
    QCOMPARE(readFile(outside), QByteArray("precious\r\n"));
    // The recording itself is in the folder under the name the table gives, whatever happened to its own.
    const QStringList files = QDir(out.path()).entryList(QDir::Files | QDir::System);
    if (code == 5) {
        const QString kept = QString::fromUtf8(row.mid(row.lastIndexOf(' ') + 1).trimmed());
        QVERIFY2(files.contains(kept), qPrintable(files.join(QLatin1Char(' '))));
        QCOMPARE(readFile(out.filePath(kept)), QByteArray("12.3\r\n4.5\r\n"));
    }
    if (fault == QLatin1String("no answer")) {
        QVERIFY(files.isEmpty());
        QVERIFY2(BatchRig::rowOf(log, 4).contains("not downloaded"), log.constData());
        QCOMPARE(line.comm.sentText().count('D'), 1);
    }
}

QTEST_GUILESS_MAIN(TestHeadless)
#include "tst_headless.moc"
