#include "Files.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace gf::test;

namespace {

// Runs a command to its end; its standard error when it fails.
bool run(const QString& program, const QStringList& args, QByteArray* out = nullptr, QByteArray* err = nullptr,
         const QString& folder = QString()) {
    QProcess p;
    if (!folder.isEmpty())
        p.setWorkingDirectory(folder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForFinished(120000))
        return false;
    if (out)
        *out = p.readAllStandardOutput();
    if (err)
        *err = p.readAllStandardError();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The installed simulator and program, without windows: recording 1 must arrive byte for byte.
void downloadWithInstalled(const QString& bin, const QString& scratch) {
    QProcess sim;
    sim.start(bin + QStringLiteral("/kl460-sim"), {});
    QVERIFY(sim.waitForStarted());
    while (!sim.canReadLine() && sim.waitForReadyRead(5000)) {
    }
    const QString device = QString::fromLocal8Bit(sim.readLine()).trimmed();
    QVERIFY(!device.isEmpty());
    const QString output = QDir(scratch).filePath(QStringLiteral("rec.txt"));
    QByteArray err;
    const bool ok = run(bin + QStringLiteral("/gaugefetch"), {"--ports", device, "--download", "1", "--output", output},
                        nullptr, &err);
    sim.terminate();
    sim.waitForFinished();
    QVERIFY2(ok, err.constData());
    QCOMPARE(readFile(output), recordingFile(1));
}

} // namespace

// Installs the build, and the Debian package made from it, into temporary roots and uses what was
// installed: the simulator, and the program without windows against it.
class TestInstall : public QObject {
    Q_OBJECT
private slots:
    void installedProgramDownloads();
    void debianPackageRuns();
};

void TestInstall::installedProgramDownloads() {
    QTemporaryDir root;
    const QString prefix = root.filePath(QStringLiteral("usr"));
    QByteArray err;
    QVERIFY2(run(QStringLiteral(CMAKE_COMMAND_PATH), {"--install", QStringLiteral(BUILD_DIR), "--prefix", prefix},
                 nullptr, &err),
             err.constData());
    for (const char* file : {"usr/bin/gaugefetch", "usr/bin/kl460-sim", "usr/share/applications/gaugefetch.desktop",
                             "usr/share/icons/hicolor/32x32/apps/gaugefetch.png"})
        QVERIFY2(QFileInfo::exists(root.filePath(QLatin1String(file))), file);
    const QByteArray entry = readFile(root.filePath(QStringLiteral("usr/share/applications/gaugefetch.desktop")));
    QVERIFY(entry.contains("Exec=gaugefetch\n"));
    QVERIFY(entry.contains("Icon=gaugefetch\n"));
    downloadWithInstalled(prefix + QStringLiteral("/bin"), root.path());
}

void TestInstall::debianPackageRuns() {
    const QString dpkgDeb = QStandardPaths::findExecutable(QStringLiteral("dpkg-deb"));
    const QString cpack = QFileInfo(QStringLiteral(CMAKE_COMMAND_PATH)).dir().filePath(QStringLiteral("cpack"));
    if (dpkgDeb.isEmpty() || !QFileInfo::exists(cpack))
        QSKIP("no dpkg-deb or cpack here");
    QTemporaryDir out;
    QByteArray err;
    QVERIFY2(run(cpack, {"-G", "DEB", "--config", QStringLiteral(BUILD_DIR "/CPackConfig.cmake"), "-B", out.path()},
                 nullptr, &err),
             err.constData());
    // The program's package, and the simulator's apart from it.
    const QStringList debs = QDir(out.path()).entryList({"*.deb"}, QDir::Files, QDir::Name);
    QCOMPARE(debs.size(), 2);
    QVERIFY2(debs[0].startsWith(QLatin1String("gaugefetch_")) && debs[1].startsWith(QLatin1String("kl460-sim_")),
             qPrintable(debs.join(QLatin1Char(' '))));
    const QString program = QDir(out.path()).filePath(debs[0]);
    const QString simulator = QDir(out.path()).filePath(debs[1]);
    QByteArray depends, contents;
    QVERIFY(run(dpkgDeb, {"-f", program, "Depends"}, &depends));
    QVERIFY(depends.contains("libqt6serialport6"));
    QVERIFY(run(dpkgDeb, {"-c", program}, &contents));
    QVERIFY2(contents.contains("./usr/bin/gaugefetch") && !contents.contains("kl460-sim"), contents.constData());
    QVERIFY2(contents.contains("./usr/share/man/man1/gaugefetch.1.gz"), contents.constData());

    // What a Debian user's tools say of both packages and of the desktop entry: not a single complaint.
    const QString lintian = QStandardPaths::findExecutable(QStringLiteral("lintian"));
    const QString validate = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (lintian.isEmpty() || validate.isEmpty())
        QSKIP("lintian or desktop-file-validate is missing: ./run test installs them");
    for (const QString& deb : {program, simulator}) {
        QByteArray said;
        const bool clean = run(lintian, {"--fail-on", "error,warning", "--tag-display-limit", "0", deb}, &said);
        QVERIFY2(clean && !said.contains("W: ") && !said.contains("E: "), said.constData());
    }
    QByteArray said, complaints;
    QVERIFY2(run(validate, {QStringLiteral(SOURCE_DIR "/packaging/gaugefetch.desktop")}, &said, &complaints),
             (said + complaints).constData());
    QVERIFY2(said.isEmpty() && complaints.isEmpty(), (said + complaints).constData()); // not even a hint
    QTemporaryDir root;
    QVERIFY(run(dpkgDeb, {"-x", program, root.path()}));
    QVERIFY(run(dpkgDeb, {"-x", simulator, root.path()}));
    downloadWithInstalled(root.filePath(QStringLiteral("usr/bin")), root.path());
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
