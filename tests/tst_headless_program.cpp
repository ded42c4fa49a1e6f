#include "Files.h"
#include "ProgramEnvironment.h"
#include "SimProcess.h"
#include "download/FileNumber.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <chrono>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

using namespace gf;
using namespace gf::test;
using namespace std::chrono_literals;

namespace {

// A download run of the program ending, whatever it ends with.
constexpr std::chrono::milliseconds kRunLimit = 120s;
// How often the terminal's screen is read while the program runs.
constexpr std::chrono::milliseconds kTerminalReadSlice = 100ms;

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
        QProcessEnvironment env = environmentWithout({"GAUGEFETCH_PORTS", "LANG", "LANGUAGE", "LC_NUMERIC"});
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

// A pseudo-terminal, as a user's terminal window: the program writes on its far end, the test reads what
// the window would show, byte for byte (no line-end translation).
struct Terminal {
    int master = -1;
    int far = -1;
    QString farPath;

    Terminal() {
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
            return;
        farPath = QString::fromLocal8Bit(::ptsname(master));
        // Held open by the test as well, so that the terminal outlives the program and keeps what it wrote.
        far = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
        termios raw{};
        if (far < 0 || ::tcgetattr(far, &raw) != 0)
            return;
        ::cfmakeraw(&raw);
        ::tcsetattr(far, TCSANOW, &raw);
        ::fcntl(master, F_SETFL, O_NONBLOCK);
    }
    ~Terminal() {
        for (int fd : {far, master})
            if (fd >= 0)
                ::close(fd);
    }
    bool ready() const { return far >= 0; }
    // Whatever the program has written so far.
    QByteArray take() {
        QByteArray shown;
        char buffer[4096];
        for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;)
            shown.append(buffer, static_cast<int>(n));
        return shown;
    }
};

// The row of the batch's table for a recording, split into its columns.
QList<QByteArray> rowOf(const QByteArray& err, int number) {
    for (const QByteArray& line : err.split('\n')) {
        const QList<QByteArray> columns = line.simplified().split(' ');
        if (columns.size() >= 5 && columns.first() == QByteArray::number(number))
            return columns;
    }
    return {};
}

} // namespace

// The program itself, started as a script starts it, on the simulator: what only the real program shows (its
// arguments, exit codes, environment and locale). The same runs in-process, case by case: tst_headless.
class TestHeadlessProgram : public QObject {
    Q_OBJECT
private slots:
    void exitCodes_data();
    void exitCodes();
    void commandLine_data();
    void commandLine();
    void progress_data();
    void progress();
    void noDisplayExplainsItself();
    void portList_data();
    void portList();
    void emptyDeviceNameInTheVariable();
    void devicesBeyondTheScanAreNamed();
    void regionalNumbersSendNothing_data();
    void regionalNumbersSendNothing();
    void batch();
    void fileNameBytesAsGiven();
};

void TestHeadlessProgram::exitCodes_data() {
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
    // A script can tell that it got nothing.
    QTest::newRow("empty, or not on the logger")
        << QStringList() << "5"
        << "@" << 9 << QByteArray("<missing>") << "Recording 5 is empty, or not on the datalogger";
    // The banner in pieces far apart: found, identified and downloaded all the same.
    QTest::newRow("replies in pieces 300 ms apart") << QStringList{"--split-replies", "300"} << "3"
                                                    << "@" << 0 << recordingFile(3) << "complete: 144 lines";
    QTest::newRow("interrupted") << QStringList{"--hangup-after", "30"} << "2"
                                 << "@" << 6 << QByteArray("<any>") << "connection to the datalogger was lost";
}
void TestHeadlessProgram::exitCodes() {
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
    if (code == 0) {
        QCOMPARE(readFile(program.dir.filePath(QStringLiteral("kl230.ini"))), QByteArray(" 1 \r\n"));
        // The outcome counts what the file holds; the logger's prompt came as well, but is not in it.
        const QByteArray outcome = QStringLiteral("complete: %1 lines, %2 bytes in %3\n")
                                       .arg(written.count("\r\n"))
                                       .arg(written.size())
                                       .arg(output)
                                       .toLocal8Bit();
        QVERIFY2(err.contains(outcome), err.constData());
    }
    if (code == 4) {
        // The device that was given but is not there is named below the scan's own words.
        QVERIFY2(err.contains("Datalogger non trovato, controllare la connessione\nNo such device: " +
                              device.toLocal8Bit() + ". Check the devices given with --ports"),
                 err.constData());
    }
}

void TestHeadlessProgram::commandLine_data() {
    QTest::addColumn<QStringList>("args"); // "@": a data file that exists
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("out"); // the whole of standard output
    QTest::addColumn<QByteArray>("saysOnStderr");
    const QByteArray version = QByteArray("gaugefetch ") + PROJECT_VERSION + "\n";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << QByteArray();
    QTest::newRow("-V") << QStringList{"-V"} << 0 << version << QByteArray();
    QTest::newRow("a stray word") << QStringList{"download"} << 2 << QByteArray()
                                  << QByteArray("gaugefetch: unexpected argument \"download\" (see --help)");
    QTest::newRow("a stray word after a whole download")
        << QStringList{"--ports", SimProcess::missingDevice(), "--download", "3", "--output", "r.txt", "7"} << 2
        << QByteArray() << QByteArray("unexpected argument \"7\"");
    QTest::newRow("a data file, as a file manager gives it")
        << QStringList{"@"} << 2 << QByteArray() << QByteArray("; to draw a data file: --plot ");
    // A stray comma would make a port with no device.
    QTest::newRow("an empty device name at the end")
        << QStringList{"--ports", "/dev/null,/dev/zero,", "--download", "3", "--output", "r.txt"} << 2 << QByteArray()
        << QByteArray("gaugefetch: --ports \"/dev/null,/dev/zero,\" holds an empty device name");
    QTest::newRow("an empty device name between") << QStringList{"--ports", "/dev/null, ,/dev/zero", "--list-ports"}
                                                  << 2 << QByteArray() << QByteArray("holds an empty device name");
}
// What the program makes of its arguments before it touches a port or a display.
void TestHeadlessProgram::commandLine() {
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, saysOnStderr);
    Copy program;
    const QString data = program.dir.filePath(QStringLiteral("data.txt"));
    QVERIFY(writeFile(data, "1.10\r\n"));
    args.replaceInStrings(QStringLiteral("@"), data);
    args.replaceInStrings(QStringLiteral("r.txt"), program.dir.filePath(QStringLiteral("r.txt")));
    QByteArray err, printed;
    QCOMPARE(program.run(args, &err, QString(), &printed), code);
    QCOMPARE(printed, out);
    if (saysOnStderr.isEmpty())
        QCOMPARE(err, QByteArray());
    else
        QVERIFY2(err.contains(saysOnStderr) && !err.contains("Scansione"), err.constData());
    // Nothing was begun: no scan, no file.
    QVERIFY(!QFile::exists(program.dir.filePath(QStringLiteral("r.txt"))));
}

void TestHeadlessProgram::progress_data() {
    QTest::addColumn<bool>("terminal");
    QTest::newRow("on a terminal") << true;
    QTest::newRow("into a pipe") << false;
}
// On a terminal the progress rewrites one line, and what follows starts below it; into a pipe or a file it
// comes as plain lines, with no carriage return to garble a log.
void TestHeadlessProgram::progress() {
    QFETCH(bool, terminal);
    // Recording 2, 16,500 bytes, at four times the usual speed: a few seconds.
    SimProcess sim({"--baud", "38400"});
    GF_REQUIRE_SIM(sim);
    Copy program;
    const QString output = program.dir.filePath(QStringLiteral("rec.txt"));
    const QStringList args{"--ports", sim.device(), "--download", "2", "--output", output};
    QByteArray err;
    if (terminal) {
        Terminal window;
        QVERIFY(window.ready());
        QProcess p;
        QProcessEnvironment env = environmentWithout({"GAUGEFETCH_PORTS"});
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        p.setProcessEnvironment(env);
        p.setStandardInputFile(QProcess::nullDevice());
        p.setStandardErrorFile(window.farPath);
        p.start(program.exe, args);
        // Read as it comes, as a terminal window does, so that the program never waits on a full terminal.
        const QDeadlineTimer deadline(kRunLimit);
        while (!p.waitForFinished(static_cast<int>(kTerminalReadSlice.count()))) {
            err += window.take();
            QVERIFY2(!deadline.hasExpired(), err.constData());
        }
        err += window.take();
        QCOMPARE(p.exitCode(), 0);
    } else {
        QCOMPARE(program.run(args, &err), 0);
    }
    QCOMPARE(readFile(output), recordingFile(2));
    const QList<QByteArray> lines = err.split('\n');
    QList<QByteArray> progressLines;
    for (const QByteArray& line : lines)
        if (line.contains("received "))
            progressLines << line;
    if (terminal) {
        // One line, rewritten in place several times, each time from its start.
        QCOMPARE(progressLines.size(), 1);
        QVERIFY2(progressLines.first().count("\rreceived ") >= 3, err.constData());
        QCOMPARE(progressLines.first().count("received "), progressLines.first().count("\rreceived "));
    } else {
        QVERIFY2(!err.contains('\r'), err.constData());
        QVERIFY2(progressLines.size() >= 2, err.constData());
        for (const QByteArray& line : progressLines)
            QVERIFY2(line.startsWith("received ") && line.count("received ") == 1, err.constData());
    }
    // The outcome starts on a line of its own, with what the file holds.
    QVERIFY2(err.contains("\ncomplete: 500 lines, 16500 bytes in "), err.constData());
}
void TestHeadlessProgram::noDisplayExplainsItself() {
    Copy program;
    QByteArray err;
    QCOMPARE(program.run({}, &err), 2);
    QVERIFY2(err.contains("no display") && err.contains("--download N --output FILE"), err.constData());
}
void TestHeadlessProgram::portList_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("variable"); // null: not set
    QTest::addColumn<QByteArray>("listed");
    QTest::newRow("option") << QStringList{"--ports", "/dev/null,/dev/zero"} << QString()
                            << QByteArray("port 1 = /dev/null\nport 2 = /dev/zero\n");
    QTest::newRow("variable") << QStringList() << "/dev/zero" << QByteArray("port 1 = /dev/zero\n");
    QTest::newRow("option wins over the variable")
        << QStringList{"--ports", "/dev/null"} << "/dev/zero" << QByteArray("port 1 = /dev/null\n");
    // A name mistyped, an adapter not plugged in: said where the list is shown.
    QTest::newRow("devices that do not exist")
        << QStringList{"--ports", "/dev/null,/dev/gf-none-1,/dev/gf-none-1"} << QString()
        << QByteArray("port 1 = /dev/null\nport 2 = /dev/gf-none-1 (does not exist)\n"
                      "port 3 = /dev/gf-none-1 (does not exist)\n");
    QTest::newRow("from the variable too")
        << QStringList() << "/dev/gf-none-2" << QByteArray("port 1 = /dev/gf-none-2 (does not exist)\n");
}
void TestHeadlessProgram::portList() {
    QFETCH(QStringList, args);
    QFETCH(QString, variable);
    QFETCH(QByteArray, listed);
    Copy program;
    QByteArray err, out;
    QCOMPARE(program.run(args << "--list-ports", &err, variable, &out), 0);
    QCOMPARE(out, listed);
}

// The list in the environment is held to the same rule as the option's.
void TestHeadlessProgram::emptyDeviceNameInTheVariable() {
    Copy program;
    QByteArray err, out;
    QCOMPARE(program.run({"--list-ports"}, &err, QStringLiteral(",/dev/null"), &out), 2);
    QVERIFY2(err.contains("gaugefetch: GAUGEFETCH_PORTS \",/dev/null\" holds an empty device name"), err.constData());
    QCOMPARE(out, QByteArray());
}
void TestHeadlessProgram::devicesBeyondTheScanAreNamed() {
    QStringList devices;
    for (int i = 1; i <= 32; ++i)
        devices << QStringLiteral("/dev/gf-none-%1").arg(i);
    const QString list = devices.join(QLatin1Char(','));
    Copy program;
    QByteArray err, out;
    QCOMPARE(program.run({"--list-ports", "--ports", list}, &err, QString(), &out), 0);
    QVERIFY2(out.contains("port 32 = /dev/gf-none-32 (does not exist)\n"), out.constData());
    const QByteArray warning = "2 listed devices beyond port 30 will never be tried (/dev/gf-none-31, /dev/gf-none-32)";
    QVERIFY2(out.contains(warning), out.constData());
    // Said at start as well, where a user of the list sees it; from the variable as from the option.
    QCOMPARE(program.run({"--download", "1", "--output", program.dir.filePath("r.txt")}, &err, list), 4);
    QVERIFY2(err.startsWith("gaugefetch: Only ports 1 to 30 are scanned") && err.contains(warning), err.constData());
    // 30 devices are all tried: nothing to say.
    QCOMPARE(program.run({"--list-ports", "--ports", devices.mid(0, 30).join(QLatin1Char(','))}, &err, QString(), &out),
             0);
    QVERIFY2(!out.contains("never be tried") && err.isEmpty(), out.constData());
}
void TestHeadlessProgram::regionalNumbersSendNothing_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("says"); // in the locale's language, where the program has a translation
    QTest::newRow("Italian decimal comma") << "it_IT.UTF-8"
                                           << "2,0"
                                           << "Inserire un numero di file valido";
    QTest::newRow("German thousands") << "de_DE.UTF-8"
                                      << "1,000"
                                      << "Bitte eine gültige Dateinummer eingeben";
    QTest::newRow("Arabic-Indic digit") << "ar_EG.UTF-8" << QStringLiteral("\u0667") << "Insert a valid file number";
}
// Started as users in Italy or Germany start it: a number the logger would misread reaches it not at all.
void TestHeadlessProgram::regionalNumbersSendNothing() {
    QFETCH(QString, locale);
    QFETCH(QString, number);
    QFETCH(QString, says);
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
    QVERIFY2(QString::fromUtf8(err).contains(says), err.constData());
    QVERIFY(!QFile::exists(output));
    QThread::msleep(100);
    QCOMPARE(readFile(log), QByteArray());
}

// One batch through the program: --output-dir, a recording the logger lacks, a file kept, over one connection.
// Each of these, and a lost line, in-process: tst_headless.
void TestHeadlessProgram::batch() {
    QTemporaryDir recordings;
    QTemporaryDir out;
    const QMap<int, QByteArray> lines{{1, "1.10\n1.20\n1.30\n"}, {2, "2.10\n2.20\n"}, {3, "3.10\n3.20\n3.30\n3.40\n"}};
    for (auto it = lines.cbegin(); it != lines.cend(); ++it)
        writeFile(recordings.filePath(QStringLiteral("%1.txt").arg(it.key())), it.value());
    SimProcess sim({"--recordings", recordings.path()});
    GF_REQUIRE_SIM(sim);
    const auto fileOf = [&out](int number) {
        return out.filePath(defaultFileName(static_cast<qint16>(number), QDate::currentDate()));
    };
    QVERIFY(writeFile(fileOf(2), "an earlier download\r\n"));
    Copy program;
    QByteArray err;
    // Recording 4 is not on the logger: the run says so in its exit code.
    QCOMPARE(program.run({"--ports", sim.device(), "--download", "1-4", "--output-dir", out.path()}, &err), 9);
    for (int n : {1, 3})
        QCOMPARE(readFile(fileOf(n)), QByteArray(lines[n]).replace("\n", "\r\n"));
    QCOMPARE(readFile(fileOf(2)), QByteArray("an earlier download\r\n"));
    QVERIFY(!QFile::exists(fileOf(4)));
    QVERIFY2(err.contains("empty, or not on the logger") && err.contains("skipped"), err.constData());
    QCOMPARE(err.count("CONNECTED"), 1);
    // The table's lines and bytes are what each file holds; nothing for the recording that left none.
    for (int n : {1, 3}) {
        const QList<QByteArray> row = rowOf(err, n);
        QVERIFY2(row.size() >= 3, err.constData());
        QCOMPARE(row[1], QByteArray::number(readFile(fileOf(n)).count("\r\n")));
        QCOMPARE(row[2], QByteArray::number(readFile(fileOf(n)).size()));
    }
    QCOMPARE(rowOf(err, 4).value(2), QByteArray("0"));
}

// A file name that is not valid UTF-8 is the file written, byte for byte, and the one the outcome names.
void TestHeadlessProgram::fileNameBytesAsGiven() {
    SimProcess sim;
    GF_REQUIRE_SIM(sim);
    Copy program;
    const QByteArray name = QFile::encodeName(program.dir.path()) + "/out\xe9.txt";
    QProcess shell;
    QProcessEnvironment env = environmentWithout({"GAUGEFETCH_PORTS", "LANG", "LANGUAGE"});
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("GF_OUTPUT"), QString::fromLatin1(QFile::encodeName(program.dir.path()) + "/out"));
    shell.setProcessEnvironment(env);
    shell.setStandardInputFile(QProcess::nullDevice());
    // The shell puts the one byte that no UTF-8 text holds into the argument.
    shell.start(QStringLiteral("bash"),
                {QStringLiteral("-c"),
                 QStringLiteral("\"$0\" --ports \"$1\" --download 1 --output \"$GF_OUTPUT\"$'\\xe9'.txt"), program.exe,
                 sim.device()});
    QVERIFY(shell.waitForFinished(static_cast<int>(kRunLimit.count())));
    const QByteArray err = shell.readAllStandardError();
    QCOMPARE(shell.exitCode(), 0);
    QFile written;
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY2(fd >= 0, err.constData());
    QVERIFY(written.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    QCOMPARE(written.readAll(), recordingFile(1));
    QVERIFY2(err.contains("in " + name + "\n"), err.constData());

    // And the same bytes find the file again to check it.
    QProcess check;
    check.setProcessEnvironment(env);
    check.setStandardInputFile(QProcess::nullDevice());
    check.start(
        QStringLiteral("bash"),
        {QStringLiteral("-c"), QStringLiteral("\"$0\" --plot \"$GF_OUTPUT\"$'\\xe9'.txt --check"), program.exe});
    QVERIFY(check.waitForFinished(static_cast<int>(kRunLimit.count())));
    QCOMPARE(check.exitCode(), 0);
    QVERIFY2(check.readAllStandardOutput().contains(" 24 readings"), check.readAllStandardError().constData());
    ::unlink(name.constData());
}

QTEST_GUILESS_MAIN(TestHeadlessProgram)
#include "tst_headless_program.moc"
