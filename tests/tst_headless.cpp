#include "Fakes.h"
#include "Files.h"
#include "connection/SettingsFile.h"
#include "download/Batch.h"
#include "download/DataFile.h"
#include "download/Downloader.h"
#include "download/FileNumber.h"
#include "download/Recording.h"
#include "seriallink/Dialogue.h"
#include "seriallink/SerialSession.h"
#include "shell/CommandLine.h"
#include "shell/Headless.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

using namespace gf;
using namespace gf::test;

namespace {

const QDate kToday(2026, 12, 6);

// Lines of the table the run ends with: the one of a recording.
QByteArray rowOf(const QByteArray& log, int number) {
    for (const QByteArray& line : log.split('\n'))
        if (line.trimmed().startsWith(QByteArray::number(number) + ' '))
            return line;
    return {};
}

} // namespace

// The headless run in-process, on fake time: a logger on port 1 of a scripted line, played by the shared
// model.
struct ScriptedLine {
    FakeClock clock;
    FakePump pump{clock};
    FakeComm comm{clock};
    QTemporaryDir folder;
    QByteArray recording;

    // Every recording is `rec`, byte for byte.
    explicit ScriptedLine(const QByteArray& rec) : recording(rec) { comm.addDevice(1, scriptedLogger(&recording)); }
    // The logger holds these recordings by number, and no other.
    explicit ScriptedLine(const QMap<int, QByteArray>& recordings) {
        kl460::LoggerModel& logger = comm.addLogger(1);
        for (auto it = recordings.cbegin(); it != recordings.cend(); ++it) {
            std::vector<std::string> lines;
            for (const QByteArray& line : it.value().split('\n'))
                if (!line.isEmpty())
                    lines.push_back(line.toStdString());
            logger.setRecording(it.key(), lines);
        }
    }
    // From now on, the logger's answers come a character every `charTime` (the banner came in one piece, as
    // through a USB adapter).
    void paceRecording(Nanos charTime) { comm.device(1).charTime = charTime; }
    // The logger answers "D" with `answer` instead of its question for the number.
    void answerDownloadWith(const QByteArray& answer) { comm.device(1) = answering(comm.device(1), 'D', answer); }
    ExitCode run(const QString& number, const QString& output, QByteArray* log, const QString& outputDir = {},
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
        const ExitCode code = runHeadless(job, {clock, pump, comm, [] { return kToday; }}, f);
        std::fclose(f);
        *log = readFile(err.fileName());
        return code;
    }
};

// A batch on the scripted line: recordings 1 to 3 (3, 2 and 4 lines) on the logger, and the folder it fills.
struct BatchLine : ScriptedLine {
    static inline const QMap<int, QByteArray> kLines{
        {1, "1.10\n1.20\n1.30\n"}, {2, "2.10\n2.20\n"}, {3, "3.10\n3.20\n3.30\n3.40\n"}};
    QTemporaryDir out;

    BatchLine() : ScriptedLine(kLines) {}
    QString fileOf(int number) const { return out.filePath(defaultFileName(static_cast<qint16>(number), kToday)); }
    static QByteArray expected(int number) { return QByteArray(kLines[number]).replace("\n", "\r\n"); }
    ExitCode run(const QString& list, QByteArray* log, bool overwrite = false) {
        return ScriptedLine::run(list, {}, log, out.path(), overwrite);
    }
};

// Readings every ten minutes from midnight, one line each: "01/12/26 00:10 1.5000"; a minute of -1 leaves a
// gap of three hours there, a value of 9999.9999 is what loggers write for no reading.
QByteArray readings(const QList<double>& values) {
    QByteArray text;
    int minutes = 0;
    for (const double v : values) {
        if (v == -1) {
            minutes += 180;
            continue;
        }
        text += QStringLiteral("01/12/26 %1:%2 %3\n")
                    .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                    .arg(minutes % 60, 2, 10, QLatin1Char('0'))
                    .arg(v, 0, 'f', 4)
                    .toLatin1();
        minutes += 10;
    }
    return text;
}

// What a batch told its observer, in order: "start 2", "end 2".
struct Followed final : BatchObserver {
    QStringList events;
    std::function<void(const BatchResult&)> onEnd;
    void recordingStarts(const QList<BatchResult>& results, qsizetype index) override {
        QCOMPARE(results[index].state, BatchState::Downloading);
        events << QStringLiteral("start %1").arg(results[index].number);
    }
    void recordingEnds(const QList<BatchResult>& results, qsizetype index) override {
        events << QStringLiteral("end %1").arg(results[index].number);
        if (onEnd)
            onEnd(results[index]);
    }
};

struct NoView final : DownloadView {
    void progress(const CaptureProgress&) override {}
};

class TestHeadless : public QObject {
    Q_OBJECT
private slots:
    void exitCodesOnAScriptedLine_data();
    void exitCodesOnAScriptedLine();
    void settingsFolderFallsBack();
    void olderSettingsFileGivesTheFirstPort();
    void stoppedMidLineSaysWhatWasNotWritten();
    void batchTableSaysAnUnendedLastLine();
    void recordingLists_data();
    void recordingLists();
    void batchSkipsWhatIsNotThere();
    void batchKeepsOrReplacesExistingFiles_data();
    void batchKeepsOrReplacesExistingFiles();
    void batchStopsWhereTheLineIsLost();
    void batchOnAScriptedLine_data();
    void batchOnAScriptedLine();
    void batchLogic_data();
    void batchLogic();
    void checkPhrases_data();
    void checkPhrases();
    void batchTableHasTheCheck();
    void timeLeft();
    void helpSpeaksOfItsSystem_data();
    void helpSpeaksOfItsSystem();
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
    // The progress counts what the file holds: each line with its CR LF, and not the logger's prompt.
    QTest::newRow("progress counts the file's bytes")
        << "3"
        << "@"
        << "none" << 0 << QByteArray("12.3\r\n4.5\r\n6.7\r\n") << "received 3 lines, 16 bytes";
    QTest::newRow("outcome counts the file's bytes")
        << "3"
        << "@"
        << "none" << 0 << QByteArray("12.3\r\n4.5\r\n6.7\r\n") << "complete: 3 lines, 16 bytes";
    // A script can tell that it got nothing.
    QTest::newRow("empty, or not on the logger")
        << "3"
        << "@"
        << "empty" << 9 << QByteArray("<missing>") << "Recording 3 is empty, or not on the datalogger";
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
    // The line begun when the logger fell silent is not written as a reading, but not dropped without a word.
    QTest::newRow("logger silent in the middle of a line")
        << "3"
        << "@"
        << "silent" << 7 << QByteArray("12.3\r\n4.5\r\n")
        << "The 2 characters received after the last line end were not written";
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
    if (fault == QLatin1String("empty"))
        rec = ">";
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

// The port saved beside the program, which cannot be written there, is tried first from the user's folder.
void TestHeadless::olderSettingsFileGivesTheFirstPort() {
    ScriptedLine line("12.3\r\n>");
    line.comm.addDevice(3, line.comm.device(1));
    line.comm.addDevice(1, {});
    QTemporaryDir program;
    QVERIFY(writeFile(program.filePath(QStringLiteral("kl230.ini")), " 3 \r\n"));
    QTemporaryFile err;
    QVERIFY(err.open());
    FILE* f = std::fopen(err.fileName().toLocal8Bit().constData(), "w");
    HeadlessJob job;
    job.fileNumbers = QStringLiteral("3");
    job.output = line.folder.filePath(QStringLiteral("rec.txt"));
    job.settingsFolder = line.folder.path();
    job.olderSettingsFolder = program.path();
    const ExitCode code = runHeadless(job, {line.clock, line.pump, line.comm, [] { return kToday; }}, f);
    std::fclose(f);
    QCOMPARE(static_cast<int>(code), 0);
    QCOMPARE(line.comm.selected.value(0), qint16(3));
    QCOMPARE(line.comm.opened, QList<qint16>{3});
    QCOMPARE(readFile(line.folder.filePath(QStringLiteral("kl230.ini"))), QByteArray(" 3 \r\n"));
}

// Stopped (Ctrl+C) while a line without its end keeps coming: what it held is counted and said, not dropped
// without a word; the file keeps the whole lines.
void TestHeadless::stoppedMidLineSaysWhatWasNotWritten() {
    ScriptedLine line("1.10\r\n" + QByteArray(5000, 'x'));
    const QString output = line.folder.filePath(QStringLiteral("dend.txt"));
    line.pump.onProcessEvents = [&] {
        if (line.comm.sentText().endsWith(",") && line.comm.buffered().isEmpty())
            line.pump.quit();
    };
    QByteArray log;
    line.run(QStringLiteral("3"), output, &log);
    QCOMPARE(readFile(output), QByteArray("1.10\r\n"));
    QVERIFY2(log.contains("The 1 lines received so far are in " + QFile::encodeName(output) +
                          ". The 5000 characters received after the last line end were not written"),
             log.constData());
}

// A batch's table says what a single download says of a last line without its line end.
void TestHeadless::batchTableSaysAnUnendedLastLine() {
    ScriptedLine line("12.3\r\n4.5>");
    QTemporaryDir out;
    QByteArray log;
    QCOMPARE(static_cast<int>(line.run(QStringLiteral("3"), {}, &log, out.path())), 0);
    QVERIFY2(rowOf(log, 3).contains("complete; the last line had no line end"), log.constData());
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
    // Each number read as a single one is read, whatever its dashes.
    QTest::newRow("a number with a negative exponent") << "7e-0" << QList<int>{7};
    QTest::newRow("the same in a list") << "7e-0,8" << QList<int>{7, 8};
    QTest::newRow("exponents in a range") << "1e1-12" << QList<int>{10, 11, 12};
    QTest::newRow("a range from a negative exponent") << "7e-0-9" << QList<int>{7, 8, 9};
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
    for (const qint16 number : *parsed)
        got << number;
    QCOMPARE(got, numbers);
}

void TestHeadless::batchSkipsWhatIsNotThere() {
    BatchLine line;
    QByteArray log;
    // A script learns that not everything it asked for came.
    QCOMPARE(static_cast<int>(line.run(QStringLiteral("1-4"), &log)), 9);
    for (int n : {1, 2, 3})
        QCOMPARE(readFile(line.fileOf(n)), BatchLine::expected(n));
    // Recording 4 is not on the logger: said so, and no empty file left behind.
    QVERIFY(!QFile::exists(line.fileOf(4)));
    QVERIFY2(rowOf(log, 4).contains("empty, or not on the logger"), log.constData());
    QVERIFY2(rowOf(log, 2).contains("complete") && rowOf(log, 2).contains("2"), log.constData());
    QCOMPARE(QDir(line.out.path()).entryList(QDir::Files).size(), 3); // no part files either
    QVERIFY(log.contains("recording") && log.contains("outcome"));
    // One scan, one connection.
    QCOMPARE(log.count("CONNECTED"), 1);
    QCOMPARE(line.comm.opened, QList<qint16>{1});
}

void TestHeadless::batchKeepsOrReplacesExistingFiles_data() {
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("kept") << false;
    QTest::newRow("replaced with --overwrite") << true;
}

void TestHeadless::batchKeepsOrReplacesExistingFiles() {
    QFETCH(bool, overwrite);
    BatchLine line;
    QVERIFY(writeFile(line.fileOf(2), "an earlier download\r\n"));
    QByteArray log;
    QCOMPARE(static_cast<int>(line.run(QStringLiteral("2,3"), &log, overwrite)), 0);
    QCOMPARE(readFile(line.fileOf(2)), overwrite ? BatchLine::expected(2) : QByteArray("an earlier download\r\n"));
    QCOMPARE(readFile(line.fileOf(3)), BatchLine::expected(3));
    QCOMPARE(rowOf(log, 2).contains("skipped"), !overwrite);
    // A kept file is not asked for at all.
    QCOMPARE(line.comm.sentText().contains("D2,"), overwrite);
}

void TestHeadless::batchStopsWhereTheLineIsLost() {
    BatchLine line;
    // From recording 3 on the logger sends a character every 300 ms; the line goes half a second into the
    // capture, in the middle of the second line (as in exitCodesOnAScriptedLine's "line lost").
    line.pump.onProcessEvents = [&] {
        if (line.comm.sentText().endsWith("D2,"))
            line.paceRecording(300ms);
        if (line.comm.sentText().endsWith("D3,")) {
            line.comm.loseLineAfter(500ms);
            line.pump.onProcessEvents = nullptr;
        }
    };
    QByteArray log;
    QCOMPARE(static_cast<int>(line.run(QStringLiteral("1-4"), &log)), 6);
    QCOMPARE(readFile(line.fileOf(1)), BatchLine::expected(1));
    QCOMPARE(readFile(line.fileOf(2)), BatchLine::expected(2));
    // What arrived of the third is kept under a name that says it is incomplete, and the table says which; the
    // fourth was never asked for.
    QVERIFY(!QFile::exists(line.fileOf(3)));
    const QString incomplete = DataFile::incompletePath(line.fileOf(3));
    QCOMPARE(readFile(incomplete), QByteArray("3.10\r\n"));
    QVERIFY2(rowOf(log, 3).contains(QFileInfo(incomplete).fileName().toUtf8()), log.constData());
    QVERIFY(!QFile::exists(line.fileOf(4)));
    QVERIFY(!line.comm.sentText().contains("D4"));
    QVERIFY2(rowOf(log, 3).contains("interrupted: the connection was lost"), log.constData());
    QVERIFY2(rowOf(log, 4).contains("not downloaded"), log.constData());

    // Run again, the same batch: what is whole is skipped, what was cut short is downloaded again.
    line.paceRecording(0ns);
    log.clear();
    QCOMPARE(static_cast<int>(line.run(QStringLiteral("1-3"), &log)), 0);
    QVERIFY2(rowOf(log, 1).contains("skipped") && rowOf(log, 2).contains("skipped"), log.constData());
    QVERIFY2(rowOf(log, 3).contains("complete"), log.constData());
    QCOMPARE(readFile(line.fileOf(3)), BatchLine::expected(3));
    // A batch of recordings that are all there already is a success.
    log.clear();
    QCOMPARE(static_cast<int>(line.run(QStringLiteral("1-3"), &log)), 0);
    // One that asks only for recordings the logger does not have is not.
    log.clear();
    QCOMPARE(static_cast<int>(line.run(QStringLiteral("7,8"), &log)), 9);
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
    const QByteArray row = rowOf(log, 3);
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
        QVERIFY2(rowOf(log, 4).contains("not downloaded"), log.constData());
        QCOMPARE(line.comm.sentText().count('D'), 1);
    }
}

void TestHeadless::batchLogic_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("fault"); // "", "exists 2", "lost in 3", "stop in 3", "stop after 1"
    QTest::addColumn<QStringList>("states");
    QTest::addColumn<QStringList>("checks");
    QTest::addColumn<int>("exit");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<bool>("lineOpen");
    const QString sound = QStringLiteral("no gaps, no suspect readings");
    const QString gap = QStringLiteral("1 gaps, longest 3 h 10 min");
    const QString suspect = QStringLiteral("1 suspect readings");
    QTest::newRow("complete") << "1-3"
                              << "" << QStringList{"complete", "complete", "complete"}
                              << QStringList{sound, gap, suspect} << 0 << false << true;
    QTest::newRow("empty, or not on the logger")
        << "1,7"
        << "" << QStringList{"complete", "empty"} << QStringList{sound, ""} << 9 << false << true;
    QTest::newRow("file exists") << "1-3"
                                 << "exists 2" << QStringList{"complete", "skipped", "complete"}
                                 << QStringList{sound, "", suspect} << 0 << false << true;
    QTest::newRow("line lost mid-list") << "1-3,5"
                                        << "lost in 3"
                                        << QStringList{"complete", "complete", "interrupted", "not downloaded"}
                                        << QStringList{sound, gap, "", ""} << 6 << false << false;
    QTest::newRow("stop during a recording")
        << "1-3,5"
        << "stop in 3" << QStringList{"complete", "complete", "interrupted", "not downloaded"}
        << QStringList{sound, gap, "", ""} << 1 << true << true;
    QTest::newRow("stop between recordings")
        << "1-3"
        << "stop after 1" << QStringList{"complete", "not downloaded", "not downloaded"} << QStringList{sound, "", ""}
        << 0 << true << true;
}

// The batch as a window runs it: on a line it opened, with a stop of its own, following each recording.
void TestHeadless::batchLogic() {
    QFETCH(QString, list);
    QFETCH(QString, fault);
    QFETCH(QStringList, states);
    QFETCH(QStringList, checks);
    QFETCH(int, exit);
    QFETCH(bool, stopped);
    QFETCH(bool, lineOpen);
    BatchLine line;
    // Recording 1 is sound, 2 has a gap of three hours, 3 a reading the logger wrote for none.
    QMap<int, QByteArray> recordings{{1, readings({1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8})},
                                     {2, readings({2.1, 2.2, 2.3, 2.4, -1, 2.5, 2.6, 2.7, 2.8})},
                                     {3, readings({3.1, 3.2, 3.3, 9999.9999, 3.4, 3.5, 3.6, 3.7, 3.8})}};
    kl460::LoggerModel& model = line.comm.addLogger(1);
    for (auto it = recordings.cbegin(); it != recordings.cend(); ++it) {
        std::vector<std::string> lines;
        for (const QByteArray& l : it.value().split('\n'))
            if (!l.isEmpty())
                lines.push_back(l.toStdString());
        model.setRecording(it.key(), lines);
    }
    SerialSession session(line.comm, line.clock, line.pump);
    QVERIFY(session.probePort(1).answered);
    if (fault == QLatin1String("exists 2"))
        QVERIFY(writeFile(line.fileOf(2), "an earlier download\r\n"));
    bool stop = false;
    Recording recording;
    // From recording 3 on, a character every 300 ms: the fault comes in the middle of its second line.
    line.pump.onProcessEvents = [&] {
        if (line.comm.sentText().endsWith("D2,"))
            line.paceRecording(300ms);
        if (!line.comm.sentText().endsWith("D3,"))
            return;
        if (fault == QLatin1String("lost in 3")) {
            line.comm.loseLineAfter(20s);
            line.pump.onProcessEvents = nullptr;
        } else if (fault == QLatin1String("stop in 3") && recording.size() == 1) {
            stop = true;
        }
    };
    Followed followed;
    followed.onEnd = [&](const BatchResult& r) {
        stop = stop || (fault == QLatin1String("stop after 1") && r.number == 1);
    };
    NoView view;
    const auto parsed = parseRecordingList(list, nullptr);
    QVERIFY(parsed);
    const BatchRun run =
        runBatch({*parsed, line.out.path(), kToday, false}, session, recording, view, followed, [&] { return stop; });

    QStringList gotStates, gotChecks, expectedEvents;
    for (const BatchResult& r : run.results) {
        static const QMap<BatchState, QString> words{{BatchState::Complete, "complete"},
                                                     {BatchState::Empty, "empty"},
                                                     {BatchState::Skipped, "skipped"},
                                                     {BatchState::Interrupted, "interrupted"},
                                                     {BatchState::NotDownloaded, "not downloaded"},
                                                     {BatchState::Waiting, "waiting"},
                                                     {BatchState::Downloading, "downloading"}};
        gotStates << words[r.state];
        gotChecks << r.check;
        if (r.asked)
            expectedEvents << QStringLiteral("start %1").arg(r.number);
        expectedEvents << QStringLiteral("end %1").arg(r.number);
        const QString file = line.fileOf(r.number);
        switch (r.state) {
        case BatchState::Complete:
            QCOMPARE(r.path, file);
            QCOMPARE(r.lines, recordings[r.number].count('\n'));
            QCOMPARE(r.bytes, recordings[r.number].size() + r.lines);
            QCOMPARE(readFile(file), QByteArray(recordings[r.number]).replace("\n", "\r\n"));
            break;
        case BatchState::Interrupted:
            // What arrived is kept, under a name that says it is not whole.
            QCOMPARE(r.path, DataFile::incompletePath(file));
            QVERIFY2(r.lines >= 1, qPrintable(QString::number(r.lines)));
            QVERIFY(readFile(r.path).startsWith("01/12/26 00:00 3.1000\r\n"));
            QVERIFY(!QFile::exists(file));
            break;
        case BatchState::Skipped:
            QCOMPARE(readFile(file), QByteArray("an earlier download\r\n"));
            QVERIFY(!line.comm.sentText().contains("D2,"));
            break;
        case BatchState::Empty:
            QVERIFY(r.asked);
            QVERIFY(!QFile::exists(file));
            break;
        default:
            QVERIFY(!r.asked);
            QVERIFY(!QFile::exists(file));
            QVERIFY(!line.comm.sentText().contains("D" + QByteArray::number(r.number) + ","));
            break;
        }
    }
    QCOMPARE(gotStates, states);
    QCOMPARE(gotChecks, checks);
    QCOMPARE(followed.events, expectedEvents);
    QCOMPARE(static_cast<int>(run.exit), exit);
    QCOMPARE(run.stopped, stopped);
    // The batch leaves the line as it found it; only a lost line is closed.
    QCOMPARE(line.comm.portOpen(), lineOpen);
    if (!lineOpen)
        return;
    // And the logger listening: what it still sent of a stopped recording does not mix into the next one.
    line.pump.onProcessEvents = nullptr;
    QTemporaryDir again;
    const BatchRun next = runBatch({{1}, again.path(), kToday, false}, session, recording, view, followed);
    QCOMPARE(next.results.value(0).state, BatchState::Complete);
    QCOMPARE(readFile(next.results[0].path), QByteArray(recordings[1]).replace("\n", "\r\n"));
}

void TestHeadless::checkPhrases_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("phrase");
    QTest::newRow("sound") << readings({1, 2, 3, 4, 5, 6}) << "no gaps, no suspect readings";
    QTest::newRow("two gaps, the longest told")
        << readings({1, 2, 3, 4, 5, 6, -1, 7, 8, 9, 10, -1, -1, 11, 12, 13, 14}) << "2 gaps, longest 6 h 10 min";
    QTest::newRow("gap and suspect readings") << readings({1, 2, 3, 4, -9999, 5, 6, 7, -1, 8, 9999.9999, 10, 11, 12})
                                              << "1 gaps, longest 3 h 10 min; 2 suspect readings";
    QTest::newRow("lines that are no reading") << readings({1, 2, 3, 4, 5, 6}) + "garbage\n"
                                               << "1 lines skipped";
    QTest::newRow("nothing to read") << QByteArray("\n\n") << "no reading";
}

// A recording's check in the one phrase the batch's table and window show.
void TestHeadless::checkPhrases() {
    QFETCH(QByteArray, text);
    QFETCH(QString, phrase);
    Recording recording;
    recording.start(1);
    QList<QByteArray> lines = text.split('\n');
    lines.removeLast();
    recording.append(lines);
    QCOMPARE(checkSummary(recording), phrase);
}

// The command line's table gains the check, and a single download says it after "complete".
void TestHeadless::batchTableHasTheCheck() {
    ScriptedLine line(readings({1, 2, 3, 4, 5, -1, 6, 7}).replace("\n", "\r\n") + ">");
    QByteArray log;
    QCOMPARE(static_cast<int>(line.run(QStringLiteral("3"), {}, &log, line.folder.filePath(QStringLiteral("out")))), 0);
    QByteArray header;
    for (const QByteArray& l : log.split('\n'))
        if (l.contains("outcome"))
            header = l;
    QVERIFY2(header.contains("check"), log.constData());
    // The phrase stands under its header, before the outcome.
    QVERIFY2(rowOf(log, 3).indexOf("1 gaps, longest 3 h 10 min") == header.indexOf("check"), log.constData());
    QVERIFY2(rowOf(log, 3).contains("1 gaps, longest 3 h 10 min  complete"), log.constData());

    const QString output = line.folder.filePath(QStringLiteral("rec.txt"));
    log.clear();
    QCOMPARE(static_cast<int>(line.run(QStringLiteral("3"), output, &log)), 0);
    const qsizetype complete = log.indexOf("complete: 7 lines");
    QVERIFY2(complete >= 0, log.constData());
    QVERIFY2(log.indexOf("check: 1 gaps, longest 3 h 10 min\n") > complete, log.constData());
}

// The estimate goes by the mean size of the recordings seen and the line's speed, with the logger's waits.
void TestHeadless::timeLeft() {
    QList<BatchResult> results(4);
    for (qsizetype i = 0; i < results.size(); ++i)
        results[i].number = static_cast<qint16>(i + 1);
    results[0].state = BatchState::Downloading;
    QVERIFY(!batchTimeLeft(results, 500));
    results[0].state = BatchState::Complete;
    results[0].bytes = 9600;
    results[1].state = BatchState::Empty; // seen: no bytes
    results[2].state = BatchState::Downloading;
    // Recording 3 has half the mean's 4,800 bytes; 4 takes its waits and 4,800 bytes (5 s).
    const auto half = batchTimeLeft(results, 2400);
    QVERIFY(half && !half->atLeast);
    const double seconds = std::chrono::duration<double>(half->left).count();
    QVERIFY2(seconds > 2.5 + 4 + 5 && seconds < 2.5 + 4 + 5 + 0.5, qPrintable(QString::number(seconds)));
    // Longer than the mean: what the others take is the least that is left.
    const auto longer = batchTimeLeft(results, 5000);
    QVERIFY(longer && longer->atLeast);
    QCOMPARE((half->left - longer->left).count(), (2400 * dialogue::kCharacterTime).count());
}

// The help's examples name ports as the system does, and it says how a run is stopped there.
void TestHeadless::helpSpeaksOfItsSystem_data() {
    QTest::addColumn<CommandLine::System>("system");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<QStringList>("unsaid");
    QTest::newRow("Unix") << CommandLine::System::Unix
                          << QStringList{"--ports /dev/ttyUSB0", "141, 143", "SIGTERM", "dialout"}
                          << QStringList{"--ports COM3", "console window"};
    QTest::newRow("Windows") << CommandLine::System::Windows
                             << QStringList{"--ports COM3", "--ports COM3,COM12", "C:\\data\\site4", "130",
                                            "closing the console window"}
                             << QStringList{"/dev/ttyUSB0", "/data/site4", "SIGTERM", "143", "dialout"};
}

void TestHeadless::helpSpeaksOfItsSystem() {
    QFETCH(CommandLine::System, system);
    QFETCH(QStringList, said);
    QFETCH(QStringList, unsaid);
    const QString help = CommandLine::help(system);
    for (const QString& text : said)
        QVERIFY2(help.contains(text), qPrintable(text));
    for (const QString& text : unsaid)
        QVERIFY2(!help.contains(text), qPrintable(text));
    // Both start with the same usage and keep every option.
    QVERIFY(help.startsWith(QStringLiteral("usage: gaugefetch [--ports DEV1,DEV2,...]")));
    QVERIFY(help.contains(QStringLiteral("--output-dir DIR")));
}

QTEST_GUILESS_MAIN(TestHeadless)
#include "tst_headless.moc"
