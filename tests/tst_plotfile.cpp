#include "Files.h"
#include "ProgramEnvironment.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <chrono>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace gf::test;

namespace {

// How long one plot may take: refusing a file is immediate, drawing one a second or two. A program that
// waits on a FIFO runs into it.
constexpr std::chrono::seconds kPlotEnds{30};

const QByteArray kRecording("Data Ora Spostamento\r\n06/12/26 10:00 12.5\r\n06/12/26 10:10 12.7\r\n"
                            "06/12/26 10:20 12.6\r\n");

struct Run {
    int code = -1; // -2: still running when the wait ended
    QByteArray out;
    QByteArray err;
};

// The program run in `folder` as a script on a machine without a display runs it: no display, no platform
// chosen, no runtime folder, the C locale. `fileSizeLimit` bytes, when given, is the most it may write
// into one file.
Run gaugefetch(const QString& folder, const QStringList& args, rlim_t fileSizeLimit = 0) {
    QProcess p;
    QProcessEnvironment env = environmentWithout({"XDG_RUNTIME_DIR", "LANG", "LANGUAGE"});
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(folder);
    p.setStandardInputFile(QProcess::nullDevice());
    if (fileSizeLimit > 0) {
        p.setChildProcessModifier([fileSizeLimit] {
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of killing the program
        });
    }
    p.start(QStringLiteral(GAUGEFETCH_PATH), args);
    Run run;
    if (!p.waitForFinished(static_cast<int>(std::chrono::milliseconds(kPlotEnds).count()))) {
        p.kill();
        p.waitForFinished();
        run.code = -2;
    } else {
        run.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    run.out = p.readAllStandardOutput();
    run.err = p.readAllStandardError();
    return run;
}

// The names in a folder, hidden ones included.
QStringList namesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A folder of data files and of the special files a careless command line can name.
struct Fixture {
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    Fixture() {
        writeFile(path("data.txt"), kRecording);
        writeFile(path("words.txt"), "Data Ora Spostamento\r\nnessuna lettura\r\n");
        writeFile(path("infinite.txt"), "inf\r\nnan\r\n1e999\r\n");
        writeFile(path("other.png"), "another picture");
        QDir(dir.path()).mkdir(QStringLiteral("sub"));
        // The special files the refusals are about; a fixture the system would not make fails loudly.
        const bool made = ::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600) == 0 &&
                          ::symlink("data.txt", QFile::encodeName(path("link.png")).constData()) == 0 &&
                          ::symlink("other.png", QFile::encodeName(path("elsewhere.png")).constData()) == 0 &&
                          ::symlink("absent.png", QFile::encodeName(path("dangling.png")).constData()) == 0 &&
                          ::link(QFile::encodeName(path("data.txt")).constData(),
                                 QFile::encodeName(path("hard.png")).constData()) == 0;
        if (!made)
            qFatal("cannot make the special files of the fixture");
    }
};

} // namespace

class TestPlotFile : public QObject {
    Q_OBJECT
private slots:
    void refused_data();
    void refused();
    void drawsAPicture();
    void noDisplay();
    void pictureNotWritten_data();
    void pictureNotWritten();
    void check_data();
    void check();
};

// Files that cannot be plotted and pictures that must not be written: the program says why, with its exit
// code, and leaves every file as it was.
void TestPlotFile::refused_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("says");
    const QString notRegular = QStringLiteral("is not a regular file");
    QTest::newRow("/dev/zero") << QStringList{"--plot", "/dev/zero", "--png", "out.png"} << 5 << notRegular;
    QTest::newRow("/dev/urandom") << QStringList{"--plot", "/dev/urandom", "--png", "out.png"} << 5 << notRegular;
    QTest::newRow("a FIFO") << QStringList{"--plot", "fifo", "--png", "out.png"} << 5 << notRegular;
    QTest::newRow("a FIFO, for the window") << QStringList{"--plot", "fifo"} << 5 << notRegular;
    QTest::newRow("a folder") << QStringList{"--plot", "sub", "--png", "out.png"} << 5 << "sub is a folder";
    QTest::newRow("missing") << QStringList{"--plot", "absent.txt", "--png", "out.png"} << 5
                             << "cannot read absent.txt: No such file or directory";
    const QString itself = QStringLiteral("is the data file itself");
    QTest::newRow("--png is the data file") << QStringList{"--plot", "data.txt", "--png", "data.txt"} << 2 << itself;
    QTest::newRow("--png is the data file, spelt otherwise")
        << QStringList{"--plot", "data.txt", "--png", "sub/../data.txt"} << 2 << itself;
    QTest::newRow("--png links to the data file")
        << QStringList{"--plot", "data.txt", "--png", "link.png"} << 2 << itself;
    QTest::newRow("--png is a hard link of the data file")
        << QStringList{"--plot", "data.txt", "--png", "hard.png"} << 2 << itself;
    const QString notReplaced = QStringLiteral("the picture only replaces a regular file");
    QTest::newRow("--png links to another file")
        << QStringList{"--plot", "data.txt", "--png", "elsewhere.png"} << 5 << notReplaced;
    QTest::newRow("--png is a dangling link")
        << QStringList{"--plot", "data.txt", "--png", "dangling.png"} << 5 << notReplaced;
    QTest::newRow("--png is a folder") << QStringList{"--plot", "data.txt", "--png", "sub"} << 5 << notReplaced;
    QTest::newRow("nothing to draw") << QStringList{"--plot", "words.txt", "--png", "out.png"} << 8
                                     << "no readings to plot: none of its 2 lines holds a number";
    QTest::newRow("nothing finite to draw") << QStringList{"--plot", "infinite.txt", "--png", "out.png"} << 8
                                            << "3 readings infinite, not a number or beyond a double's range";
}

void TestPlotFile::refused() {
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, says);
    Fixture f;
    const QStringList before = namesIn(f.dir.path());
    const Run run = gaugefetch(f.dir.path(), args);
    QVERIFY2(run.code == code, qPrintable(QStringLiteral("exit %1: %2").arg(run.code).arg(run.err)));
    QVERIFY2(run.err.contains(says.toUtf8()), run.err.constData());
    QCOMPARE(namesIn(f.dir.path()), before);
    QCOMPARE(readFile(f.path("data.txt")), kRecording);
    QCOMPARE(readFile(f.path("other.png")), QByteArray("another picture"));
    QVERIFY(QFileInfo(f.path("link.png")).isSymLink());
    QVERIFY(QFileInfo(f.path("sub")).isDir());
}

// A picture drawn without a display, as a script does it: a whole PNG, put in place of an old one, and on
// standard error the check of the recording and nothing else (no complaint of Qt's about the missing
// runtime folder).
void TestPlotFile::drawsAPicture() {
    Fixture f;
    writeFile(f.path("out.png"), "an old picture");
    const Run run = gaugefetch(f.dir.path(), {"--plot", "data.txt", "--png", "out.png", "--size", "640x400"});
    QVERIFY2(run.code == 0, run.err.constData());
    QCOMPARE(run.err, QByteArray("Spostamento: 3 readings from 2026-12-06 10:00 to 2026-12-06 10:20, usually every "
                                 "10 min; values 12.5 to 12.7\nLines skipped: none of 4 (besides 1 header)\n"));
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(QImage(f.path("out.png")).size(), QSize(640, 400));
    QVERIFY(!QFileInfo(f.path("out.png")).isSymLink());
    QCOMPARE(namesIn(f.dir.path()).filter(QStringLiteral(".part")), QStringList());

    // Readings that cannot be drawn are counted; the others are drawn.
    writeFile(f.path("some.txt"), "1\ninf\n3\n");
    const Run some = gaugefetch(f.dir.path(), {"--plot", "some.txt", "--png", "some.png"});
    QVERIFY2(some.code == 0, some.err.constData());
    QVERIFY2(some.err.contains("some.txt: 1 readings not drawn"), some.err.constData());
    QVERIFY(!QImage(f.path("some.png")).isNull());
}

// The plot window without a display: the program's own words and a way to draw anyway, not Qt's abort.
void TestPlotFile::noDisplay() {
    Fixture f;
    const Run run = gaugefetch(f.dir.path(), {"--plot", "data.txt"});
    QVERIFY2(run.code == 2, qPrintable(QStringLiteral("exit %1: %2").arg(run.code).arg(run.err)));
    QVERIFY2(run.err.startsWith("gaugefetch: no display to open the plot window on"), run.err.constData());
    QVERIFY2(run.err.contains("--png OUT.png"), run.err.constData());
    QVERIFY2(!run.err.contains("qt."), run.err.constData());
}

// A picture that cannot be written says why, in the system's words, and leaves nothing behind: no part
// of a picture, and the old picture as it was.
void TestPlotFile::pictureNotWritten_data() {
    QTest::addColumn<QString>("png");
    QTest::addColumn<bool>("lockFolder");
    QTest::addColumn<int>("fileSizeLimit");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no such folder") << "absent/out.png" << false << 0 << "No such file or directory";
    QTest::newRow("folder not writable") << "sub/out.png" << true << 0 << "Permission denied";
    QTest::newRow("the disk fills midway") << "sub/out.png" << false << 2048 << "File too large";
}

void TestPlotFile::pictureNotWritten() {
    QFETCH(QString, png);
    QFETCH(bool, lockFolder);
    QFETCH(int, fileSizeLimit);
    QFETCH(QString, reason);
    if (lockFolder && ::geteuid() == 0)
        QSKIP("root writes into a folder whatever its permissions");
    Fixture f;
    const QString sub = f.path("sub");
    writeFile(f.dir.filePath(QStringLiteral("sub/out.png")), "an old picture");
    if (lockFolder)
        QFile::setPermissions(sub, QFile::ReadOwner | QFile::ExeOwner);
    const Run run = gaugefetch(f.dir.path(), {"--plot", "data.txt", "--png", png}, static_cast<rlim_t>(fileSizeLimit));
    QFile::setPermissions(sub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY2(run.code == 5, qPrintable(QStringLiteral("exit %1: %2").arg(run.code).arg(run.err)));
    const QByteArray says = "cannot write the picture " + png.toUtf8() + ": " + reason.toUtf8();
    QVERIFY2(run.err.contains(says), run.err.constData());
    QCOMPARE(namesIn(sub), QStringList{"out.png"});
    QCOMPARE(readFile(f.dir.filePath(QStringLiteral("sub/out.png"))), QByteArray("an old picture"));
    QVERIFY(!QDir(f.path("absent")).exists());
}

// --check draws nothing and needs no display: the check on standard output, exit code 8 when nothing can
// be drawn. No picture is written.
void TestPlotFile::check_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("more");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out"); // a line of it
    QTest::addColumn<QString>("err");
    QTest::newRow("our recording") << "data.txt" << QStringList() << 0
                                   << "Spostamento: 3 readings from 2026-12-06 10:00 to 2026-12-06 10:20, usually "
                                      "every 10 min; values 12.5 to 12.7"
                                   << "";
    QTest::newRow("gaps and a sentinel")
        << "faults.txt" << QStringList() << 0
        << "Gaps in Estensimetro [mm]: 1 longer than 50 min; the longest 1 d, from 2026-03-01 00:30 to 2026-03-02 "
           "00:30"
        << "";
    QTest::newRow("the sentinel") << "faults.txt" << QStringList() << 0
                                  << "  2026-03-02 00:40: -99.99 (a value loggers write for no reading)"
                                  << "";
    QTest::newRow("nothing to draw") << "words.txt" << QStringList() << 8
                                     << "Lines skipped: 2 of 2, the first at line 1"
                                     << "words.txt: no readings to plot: none of its 2 lines holds a number";
    QTest::newRow("changes since the first reading")
        << "faults.txt" << QStringList{"--relative"} << 0
        << "Estensimetro [mm]: 7 readings from 2026-03-01 00:00 to 2026-03-02 00:50, usually every 10 min; values "
           "-99.99 to 12.35; changes 0 to +0.05 since 2026-03-01 00:00"
        << "";
    QTest::newRow("with --png") << "data.txt" << QStringList{"--png", "out.png"} << 2 << ""
                                << "--check";
}

void TestPlotFile::check() {
    QFETCH(QString, file);
    QFETCH(QStringList, more);
    QFETCH(int, code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    Fixture f;
    writeFile(f.path("faults.txt"), "Data;Ora;Estensimetro [mm]\r\n01/03/2026;00:00;12,30\r\n01/03/2026;00:10;12,31\r\n"
                                    "01/03/2026;00:20;12,32\r\n01/03/2026;00:30;12,33\r\n02/03/2026;00:30;12,34\r\n"
                                    "02/03/2026;00:40;-99,99\r\n02/03/2026;00:50;12,35\r\n");
    const QStringList before = namesIn(f.dir.path());
    const Run run = gaugefetch(f.dir.path(), QStringList{"--plot", file, "--check"} + more);
    QVERIFY2(run.code == code, qPrintable(QStringLiteral("exit %1: %2").arg(run.code).arg(run.err)));
    if (!out.isEmpty())
        QVERIFY2(QString::fromUtf8(run.out).split(QLatin1Char('\n')).contains(out), run.out.constData());
    if (err.isEmpty())
        QCOMPARE(run.err, QByteArray());
    else
        QVERIFY2(run.err.contains(err.toUtf8()), run.err.constData());
    QCOMPARE(namesIn(f.dir.path()), before);
}

QTEST_MAIN(TestPlotFile)
#include "tst_plotfile.moc"
