#include "Files.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Installs the build into a temporary root and uses what was installed: the simulator, and the program
// without windows against it.
class TestInstall : public QObject {
    Q_OBJECT
private slots:
    void installedProgramDownloads();
};

void TestInstall::installedProgramDownloads() {
    QTemporaryDir root;
    QProcess install;
    install.start(QStringLiteral(CMAKE_COMMAND_PATH),
                  {"--install", QStringLiteral(BUILD_DIR), "--prefix", root.filePath(QStringLiteral("usr"))});
    QVERIFY(install.waitForFinished(60000));
    QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());

    const QString bin = root.filePath(QStringLiteral("usr/bin/"));
    for (const char* file : {"usr/bin/gaugefetch", "usr/bin/kl460-sim", "usr/share/applications/gaugefetch.desktop",
                             "usr/share/icons/hicolor/32x32/apps/gaugefetch.png"})
        QVERIFY2(QFileInfo::exists(root.filePath(QLatin1String(file))), file);
    QFile desktop(root.filePath(QStringLiteral("usr/share/applications/gaugefetch.desktop")));
    QVERIFY(desktop.open(QIODevice::ReadOnly));
    const QByteArray entry = desktop.readAll();
    QVERIFY(entry.contains("Exec=gaugefetch\n"));
    QVERIFY(entry.contains("Icon=gaugefetch\n"));

    QProcess sim;
    sim.start(bin + QStringLiteral("kl460-sim"), {});
    QVERIFY(sim.waitForStarted());
    while (!sim.canReadLine() && sim.waitForReadyRead(5000)) {
    }
    const QString device = QString::fromLocal8Bit(sim.readLine()).trimmed();
    QVERIFY(!device.isEmpty());

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    program.setProcessEnvironment(env);
    const QString output = root.filePath(QStringLiteral("rec.txt"));
    program.start(bin + QStringLiteral("gaugefetch"), {"--ports", device, "--download", "1", "--output", output});
    QVERIFY(program.waitForFinished(60000));
    QVERIFY2(program.exitCode() == 0, program.readAllStandardError().constData());
    sim.terminate();
    sim.waitForFinished();

    QCOMPARE(gf::test::readFile(output), gf::test::recordingFile(1));
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
