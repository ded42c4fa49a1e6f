#include "Files.h"
#include "SimProcess.h"
#include "download/FileNumber.h"

#include <QProcess>
#include <QTemporaryDir>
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

// The program itself, started as a script starts it, on the simulator: what only the real program shows (its
// arguments, exit codes, environment and locale). The same runs in-process, case by case: tst_headless.
class TestHeadlessProgram : public QObject {
    Q_OBJECT
private slots:
    void exitCodes_data();
    void exitCodes();
    void noDisplayExplainsItself();
    void portList_data();
    void portList();
    void devicesBeyondTheScanAreNamed();
    void regionalNumbersSendNothing_data();
    void regionalNumbersSendNothing();
    void batch();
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
    if (code == 0)
        QCOMPARE(readFile(program.dir.filePath(QStringLiteral("kl230.ini"))), QByteArray(" 1 \r\n"));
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
    QTest::newRow("option") << QStringList{"--ports", "/dev/a,/dev/b"} << QString()
                            << QByteArray("port 1 = /dev/a\nport 2 = /dev/b\n");
    QTest::newRow("variable") << QStringList() << "/dev/x" << QByteArray("port 1 = /dev/x\n");
    QTest::newRow("option wins over the variable")
        << QStringList{"--ports", "/dev/a"} << "/dev/x" << QByteArray("port 1 = /dev/a\n");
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
void TestHeadlessProgram::devicesBeyondTheScanAreNamed() {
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
void TestHeadlessProgram::regionalNumbersSendNothing_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("number");
    QTest::newRow("Italian decimal comma") << "it_IT.UTF-8"
                                           << "2,0";
    QTest::newRow("German thousands") << "de_DE.UTF-8"
                                      << "1,000";
    QTest::newRow("Arabic-Indic digit") << "ar_EG.UTF-8" << QStringLiteral("\u0667");
}
// Started as users in Italy or Germany start it: a number the logger would misread reaches it not at all.
void TestHeadlessProgram::regionalNumbersSendNothing() {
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
    QCOMPARE(program.run({"--ports", sim.device(), "--download", "1-4", "--output-dir", out.path()}, &err), 0);
    for (int n : {1, 3})
        QCOMPARE(readFile(fileOf(n)), QByteArray(lines[n]).replace("\n", "\r\n"));
    QCOMPARE(readFile(fileOf(2)), QByteArray("an earlier download\r\n"));
    QVERIFY(!QFile::exists(fileOf(4)));
    QVERIFY2(err.contains("empty, or not on the logger") && err.contains("skipped"), err.constData());
    QCOMPARE(err.count("CONNECTED"), 1);
}

QTEST_GUILESS_MAIN(TestHeadlessProgram)
#include "tst_headless_program.moc"
