#include "Files.h"
#include "ProgramEnvironment.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace gf::test;

namespace {

// Runs a command to its end; its standard error when it fails.
bool run(const QString& program, const QStringList& args, QByteArray* out = nullptr, QByteArray* err = nullptr,
         const QString& folder = QString()) {
    QProcess p;
    if (!folder.isEmpty())
        p.setWorkingDirectory(folder);
    p.setProcessEnvironment(environmentWithout());
    p.start(program, args);
    if (!p.waitForFinished(120000))
        return false;
    if (out)
        *out = p.readAllStandardOutput();
    if (err)
        *err = p.readAllStandardError();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// `cmake --install` of this build under `prefix`; its standard error when it fails.
bool installUnder(const QString& prefix, QByteArray* err) {
    return run(QStringLiteral(CMAKE_COMMAND_PATH), {"--install", QStringLiteral(BUILD_DIR), "--prefix", prefix},
               nullptr, err);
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

// The width and height in a PNG file's header; 0x0 when it is no PNG.
QSize pngSize(const QByteArray& png) {
    if (!png.startsWith("\x89PNG\r\n\x1a\n") || png.size() < 24 || png.mid(12, 4) != "IHDR")
        return {};
    return QSize(static_cast<int>(qFromBigEndian<quint32>(png.constData() + 16)),
                 static_cast<int>(qFromBigEndian<quint32>(png.constData() + 20)));
}

// The options and exit codes a text names: "--name" (roff's "\-\-name" too) and the codes of its table.
QSet<QString> optionsIn(const QString& text) {
    QSet<QString> options;
    static const QRegularExpression option(QStringLiteral("(?:\\\\-|-){2}([a-z][a-z-]*[a-z])"));
    for (auto it = option.globalMatch(QString(text).replace(QStringLiteral("\\-"), QStringLiteral("-"))); it.hasNext();)
        options << it.next().captured(1);
    return options;
}

// The program's version as each place that shows it gives it.
QString versionOf(const QString& text, const QString& pattern) {
    return QRegularExpression(pattern, QRegularExpression::MultilineOption).match(text).captured(1);
}

// Every tag lintian has for a package, pedantic ones included; false when lintian itself failed.
bool lintianTags(const QString& lintian, const QString& deb, QByteArray* said) {
    QProcess p;
    p.start(lintian, {"--pedantic", "--display-info", "--tag-display-limit", "0", deb});
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return false;
    *said = p.readAllStandardOutput() + p.readAllStandardError();
    return true;
}

} // namespace

// Installs the build, and the Debian package made from it, into temporary roots and uses what was
// installed: the simulator, and the program without windows against it.
class TestInstall : public QObject {
    Q_OBJECT
private slots:
    void installedProgramDownloads();
    void desktopIntegration();
    void helpAndManualAgree();
    void debianPackageRuns();
};

void TestInstall::installedProgramDownloads() {
    QTemporaryDir root;
    const QString prefix = root.filePath(QStringLiteral("usr"));
    QByteArray err;
    QVERIFY2(installUnder(prefix, &err), err.constData());
    for (const char* file : {"usr/bin/gaugefetch", "usr/bin/kl460-sim", "usr/share/applications/gaugefetch.desktop",
                             "usr/share/icons/hicolor/32x32/apps/gaugefetch.png"})
        QVERIFY2(QFileInfo::exists(root.filePath(QLatin1String(file))), file);
    const QByteArray entry = readFile(root.filePath(QStringLiteral("usr/share/applications/gaugefetch.desktop")));
    QVERIFY(entry.contains("Exec=gaugefetch\n"));
    QVERIFY(entry.contains("Icon=gaugefetch\n"));
    downloadWithInstalled(prefix + QStringLiteral("/bin"), root.path());
}

// What a desktop finds of the program once installed: its entries, its icon at every size, its AppStream
// description; and what the tools of a Debian desktop say of them.
void TestInstall::desktopIntegration() {
    QTemporaryDir root;
    const QString prefix = root.filePath(QStringLiteral("usr"));
    QByteArray err;
    QVERIFY2(installUnder(prefix, &err), err.constData());
    const QDir share(prefix + QStringLiteral("/share"));
    QVERIFY(QFileInfo(share.filePath(QStringLiteral("icons/hicolor/scalable/apps/gaugefetch.svg"))).isFile());
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString png = share.filePath(QStringLiteral("icons/hicolor/%1x%1/apps/gaugefetch.png").arg(size));
        QCOMPARE(pngSize(readFile(png)), QSize(size, size));
    }

    const QString entryPath = share.filePath(QStringLiteral("applications/gaugefetch.desktop"));
    const QString plotEntryPath = share.filePath(QStringLiteral("applications/gaugefetch-plot.desktop"));
    const QString entry = QString::fromUtf8(readFile(entryPath));
    for (const char* key : {"Name[it]=", "Name[de]=", "Comment[it]=", "Comment[de]=", "Actions=plot;\n",
                            "[Desktop Action plot]", "Exec=gaugefetch --open\n"})
        QVERIFY2(entry.contains(QLatin1String(key)), key);
    // Files are offered to the drawing only: the program's own entry takes no file, which would be a stray
    // argument; its action asks for one.
    const QString plotEntry = QString::fromUtf8(readFile(plotEntryPath));
    QVERIFY(plotEntry.contains(QLatin1String("\nExec=gaugefetch --plot %f\n")));
    QVERIFY(plotEntry.contains(QLatin1String("\nMimeType=text/plain;text/csv;\n")));
    QVERIFY(!entry.contains(QLatin1String("MimeType")));

    const QString metainfo = share.filePath(QStringLiteral("metainfo/example.gaugefetch.gaugefetch.metainfo.xml"));
    QVERIFY(QFileInfo(metainfo).isFile());
    const QString validate = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    const QString appstream = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
    if (validate.isEmpty() || appstream.isEmpty())
        QSKIP("desktop-file-validate or appstreamcli is missing: ./run test installs them");
    QByteArray said, complaints;
    for (const QString& path : {entryPath, plotEntryPath}) {
        QVERIFY2(run(validate, {path}, &said, &complaints), (said + complaints).constData());
        QVERIFY2(said.isEmpty() && complaints.isEmpty(), (said + complaints).constData()); // not even a hint
    }
    // The description, and the tree it points into: the entry it launches and the icon it shows. An error or
    // a warning fails; remarks (I:, P:) are let through.
    QVERIFY2(run(appstream, {"validate", "--no-net", "--pedantic", metainfo}, &said, &complaints),
             (said + complaints).constData());
    QVERIFY2(run(appstream, {"validate-tree", "--no-net", root.path()}, &said, &complaints),
             (said + complaints).constData());
    QVERIFY2(!said.contains("W: ") && !said.contains("E: "), said.constData());
}

// --help and the manual page name the same options and exit codes, and --version, the manual, the AppStream
// description and the changelog the same version.
void TestInstall::helpAndManualAgree() {
    QByteArray help, version;
    QVERIFY(run(QStringLiteral(GAUGEFETCH_PATH), {"--help"}, &help));
    QVERIFY(run(QStringLiteral(GAUGEFETCH_PATH), {"--version"}, &version));
    const QString manual = QString::fromUtf8(readFile(QStringLiteral(SOURCE_DIR "/packaging/gaugefetch.1")));
    QVERIFY(!manual.isEmpty());
    const QSet<QString> inHelp = optionsIn(QString::fromUtf8(help));
    const QSet<QString> inManual = optionsIn(manual);
    QVERIFY(inHelp.contains(QStringLiteral("version")) && inHelp.contains(QStringLiteral("list-ports")));
    QCOMPARE(QSet<QString>(inManual).subtract(inHelp), QSet<QString>());
    QCOMPARE(QSet<QString>(inHelp).subtract(inManual), QSet<QString>());

    // The codes of the manual's EXIT STATUS, each in the table of --help.
    const QString exitStatus =
        manual.section(QStringLiteral(".SH EXIT STATUS"), 1).section(QStringLiteral(".SH "), 0, 0);
    static const QRegularExpression code(QStringLiteral("^\\.BR? (\\d+(?: \", \" \\d+)*)$"),
                                         QRegularExpression::MultilineOption);
    QStringList codes;
    for (auto it = code.globalMatch(exitStatus); it.hasNext();)
        codes << it.next().captured(1).split(QStringLiteral(" \", \" "));
    for (const char* c : {"8", "9", "129", "141", "143"})
        QVERIFY2(codes.contains(QLatin1String(c)), qPrintable(codes.join(' ')));
    // Each in the table of --help, and in the README's.
    const QString readme = QString::fromUtf8(readFile(QStringLiteral(SOURCE_DIR "/README.md")));
    for (const QString& c : codes) {
        const QRegularExpression row(QStringLiteral("(^|\\s)%1(,| {2})").arg(c), QRegularExpression::MultilineOption);
        QVERIFY2(row.match(QString::fromUtf8(help)).hasMatch(), qPrintable(c));
        const QRegularExpression readmeRow(QStringLiteral("^\\| (\\d+, )*%1(, \\d+)* \\|").arg(c),
                                           QRegularExpression::MultilineOption);
        QVERIFY2(readmeRow.match(readme).hasMatch(), qPrintable(c));
    }

    const QString expected = versionOf(QString::fromUtf8(version), QStringLiteral("^gaugefetch (\\S+)$"));
    QVERIFY(!expected.isEmpty());
    QCOMPARE(versionOf(manual, QStringLiteral("^\\.TH .* \"GaugeFetch (\\S+)\"")), expected);
    QCOMPARE(versionOf(QString::fromUtf8(readFile(QStringLiteral(SOURCE_DIR "/packaging/changelog"))),
                       QStringLiteral("^gaugefetch \\((\\S+)\\)")),
             expected);
    QCOMPARE(versionOf(QString::fromUtf8(readFile(
                           QStringLiteral(SOURCE_DIR "/packaging/example.gaugefetch.gaugefetch.metainfo.xml"))),
                       QStringLiteral("<release version=\"([^\"]+)\"")),
             expected);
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
    for (const char* file :
         {"./usr/share/metainfo/example.gaugefetch.gaugefetch.metainfo.xml",
          "./usr/share/icons/hicolor/scalable/apps/gaugefetch.svg",
          "./usr/share/icons/hicolor/256x256/apps/gaugefetch.png", "./usr/share/applications/gaugefetch-plot.desktop",
          "./usr/share/doc/gaugefetch/README.Debian"})
        QVERIFY2(contents.contains(file), file);

    // What a Debian user's tools say of both packages and of the desktop entry: not a single complaint.
    const QString lintian = QStandardPaths::findExecutable(QStringLiteral("lintian"));
    const QString validate = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (lintian.isEmpty() || validate.isEmpty())
        QSKIP("lintian or desktop-file-validate is missing: ./run test installs them");
    for (const QString& deb : {program, simulator}) {
        QByteArray said;
        const bool clean = run(lintian, {"--fail-on", "error,warning", "--tag-display-limit", "0", deb}, &said);
        QVERIFY2(clean && !said.contains("W: ") && !said.contains("E: "), said.constData());
        // Built as Debian builds its programs. Fortification needs an optimising build: a Debug build is only
        // linked hardened.
        QVERIFY(lintianTags(lintian, deb, &said));
        QStringList hardening;
        for (const QByteArray& line : said.split('\n'))
            if (line.contains(" hardening-") && (OPTIMIZED_BUILD || !line.contains("hardening-no-fortify-functions")))
                hardening << QString::fromUtf8(line);
        QVERIFY2(hardening.isEmpty(), qPrintable(hardening.join(QLatin1Char('\n'))));
    }
    QByteArray said, complaints;
    QVERIFY2(run(validate, {QStringLiteral(SOURCE_DIR "/packaging/gaugefetch.desktop")}, &said, &complaints),
             (said + complaints).constData());
    QVERIFY2(said.isEmpty() && complaints.isEmpty(), (said + complaints).constData()); // not even a hint
    QTemporaryDir root;
    QVERIFY(run(dpkgDeb, {"-x", program, root.path()}));
    QVERIFY(run(dpkgDeb, {"-x", simulator, root.path()}));
    // Users who cannot open the serial ports are told how, in the notes the package ships.
    QVERIFY(readFile(root.filePath(QStringLiteral("usr/share/doc/gaugefetch/README.Debian")))
                .contains("sudo usermod -aG dialout $USER"));
    downloadWithInstalled(root.filePath(QStringLiteral("usr/bin")), root.path());
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
