#include "connection/SettingsFile.h"
#include "download/NativeName.h"
#include "i18n/Language.h"
#include "seams/ParentConsole.h"
#include "seams/StopSignals.h"
#include "seriallink/PortMap.h"
#include "seriallink/SystemComm.h"
#include "shell/CommandLine.h"
#include "shell/Headless.h"
#include "shell/window/MainWindow.h"
#include "shell/window/Splash.h"
#include "shell/window/WidgetPrompts.h"
#include "window/CaretRest.h"

#include "plot/window/PlotFile.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Prints `text` (a line end added when it has none) in the user's language and returns `code`.
int endWith(int& argc, char** argv, FILE* to, const std::function<QString()>& text, int code) {
    QString said = gf::inUserLanguages(argc, argv, text);
    if (!said.endsWith(QLatin1Char('\n')))
        said += QLatin1Char('\n');
    std::fputs(said.toLocal8Bit().constData(), to);
    return code;
}

// The exit code of a plot: 8 when nothing could be drawn, the download's codes otherwise.
int exitCodeFor(gf::PlotOutcome outcome) {
    switch (outcome) {
    case gf::PlotOutcome::Shown:
    case gf::PlotOutcome::Written:
    case gf::PlotOutcome::Checked:
        return static_cast<int>(gf::ExitCode::Complete);
    case gf::PlotOutcome::NoDisplay:
    case gf::PlotOutcome::SameFile:
        return static_cast<int>(gf::ExitCode::Usage);
    case gf::PlotOutcome::NotReadable:
    case gf::PlotOutcome::NotWritable:
        return static_cast<int>(gf::ExitCode::FileNotWritable);
    case gf::PlotOutcome::NothingToDraw:
        return static_cast<int>(gf::ExitCode::NothingToDraw);
    }
    return static_cast<int>(gf::ExitCode::Failure);
}

// The plot of a saved data file: in a window, or into a picture with no display at all.
// An empty `file` with `choose`: asked for in a dialog.
int plotFile(int& argc, char** argv, const QString& file, bool choose, const QString& png, const QString& sizeText,
             bool check, bool relative) {
    const int usage = static_cast<int>(gf::ExitCode::Usage);
    if ((file.isEmpty() != choose) || (choose && (!png.isEmpty() || check)) || (relative && png.isEmpty() && !check) ||
        (!sizeText.isEmpty() && png.isEmpty()) || (check && !png.isEmpty()))
        return endWith(argc, argv, stderr, gf::CommandLine::plotUsage, usage);
    gf::PlotJob job{file, png, QSize(1200, 700), check, relative};
    if (!sizeText.isEmpty()) {
        const QStringList parts = sizeText.split(QLatin1Char('x'));
        bool okW = false, okH = false;
        job.size = parts.size() == 2 ? QSize(parts[0].toInt(&okW), parts[1].toInt(&okH)) : QSize();
        if (!okW || !okH || job.size.width() < 200 || job.size.height() < 150 || job.size.width() > 10000 ||
            job.size.height() > 10000)
            return endWith(argc, argv, stderr, gf::CommandLine::sizeUsage, usage);
    }
    gf::WidgetPrompts prompts;
    return exitCodeFor(gf::plotFile(argc, argv, job, stderr, [&prompts]() -> gf::Prompts& { return prompts; }));
}

} // namespace

int main(int argc, char** argv) {
    gf::useParentConsole();
    // File names are used as given, byte for byte, even those that are not valid in the user's encoding.
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << gf::fromNativeName(argv[i]);
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version(QStringList{"V", "version"});
    const QCommandLineOption ports(QStringLiteral("ports"), QString(), QStringLiteral("list"));
    const QCommandLineOption listPorts(QStringLiteral("list-ports"));
    const QCommandLineOption download(QStringLiteral("download"), QString(), QStringLiteral("N"));
    const QCommandLineOption output(QStringLiteral("output"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption outputDir(QStringLiteral("output-dir"), QString(), QStringLiteral("DIR"));
    const QCommandLineOption overwrite(QStringLiteral("overwrite"));
    const QCommandLineOption plot(QStringLiteral("plot"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption png(QStringLiteral("png"), QString(), QStringLiteral("OUT"));
    const QCommandLineOption size(QStringLiteral("size"), QString(), QStringLiteral("WxH"));
    const QCommandLineOption check(QStringLiteral("check"));
    const QCommandLineOption open(QStringLiteral("open"));
    const QCommandLineOption relative(QStringLiteral("relative"));
    parser.addOptions({help, version, ports, listPorts, download, output, outputDir, overwrite, plot, png, size, check,
                       open, relative});
    const int usage = static_cast<int>(gf::ExitCode::Usage);
    if (!parser.parse(args)) {
        // Parsed again once the translations are in: the reason is worded at parsing.
        return endWith(
            argc, argv, stderr,
            [&] {
                parser.parse(args);
                return gf::CommandLine::parseError(parser.errorText());
            },
            usage);
    }
    if (parser.isSet(help))
        return endWith(
            argc, argv, stdout, [] { return gf::CommandLine::help(gf::CommandLine::thisSystem()); }, 0);
    if (parser.isSet(version)) {
        std::printf("gaugefetch %s\n", GAUGEFETCH_VERSION);
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        const QString stray = parser.positionalArguments().constFirst();
        return endWith(
            argc, argv, stderr, [&] { return gf::CommandLine::unexpectedArgument(stray, QFileInfo(stray).isFile()); },
            usage);
    }
    if (parser.isSet(plot) || parser.isSet(png) || parser.isSet(size) || parser.isSet(check) || parser.isSet(open) ||
        parser.isSet(relative))
        return plotFile(argc, argv, parser.value(plot), parser.isSet(open), parser.value(png), parser.value(size),
                        parser.isSet(check), parser.isSet(relative));

    // A list with an empty name (a stray comma) would give a port number no device.
    const bool portsGiven = !parser.value(ports).isEmpty();
    const QString portList = portsGiven ? parser.value(ports) : qEnvironmentVariable("GAUGEFETCH_PORTS");
    if (gf::PortMap::hasEmptyEntry(portList))
        return endWith(
            argc, argv, stderr,
            [&] {
                return gf::CommandLine::emptyPortName(
                    portsGiven ? QStringLiteral("--ports") : QStringLiteral("GAUGEFETCH_PORTS"), portList);
            },
            usage);
    const gf::PortMap map = gf::PortMap::resolve(parser.value(ports));
    if (parser.isSet(listPorts))
        return endWith(
            argc, argv, stdout, [&] { return map.describe(); }, 0);
    // Said once the application, and with it the user's language, is there.
    const auto warnOfUnscannedPorts = [&map] {
        const QString unscanned = map.beyondScanWarning();
        if (!unscanned.isEmpty())
            std::fprintf(stderr, "gaugefetch: %s\n", unscanned.toLocal8Bit().constData());
    };

    if (parser.isSet(download) || parser.isSet(output) || parser.isSet(outputDir) || parser.isSet(overwrite)) {
        const bool toFile = !parser.value(output).isEmpty();
        const bool toFolder = !parser.value(outputDir).isEmpty();
        if (!parser.isSet(download) || toFile == toFolder)
            return endWith(argc, argv, stderr, gf::CommandLine::downloadUsage, usage);
        if (toFile && parser.isSet(overwrite))
            return endWith(argc, argv, stderr, gf::CommandLine::overwriteUsage, usage);
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("GaugeFetch"));
        gf::installTranslations();
        warnOfUnscannedPorts();
        gf::HeadlessJob job;
        job.fileNumbers = parser.value(download);
        job.output = parser.value(output);
        job.outputDir = parser.value(outputDir);
        job.overwrite = parser.isSet(overwrite);
        job.settingsFolder = gf::settingsFolderFor(QCoreApplication::applicationDirPath());
        job.olderSettingsFolder =
            gf::olderSettingsFolderFor(QCoreApplication::applicationDirPath(), job.settingsFolder);
        gf::SteadyClock clock;
        gf::QtEventPump pump;
        // Ctrl+C, SIGTERM, a hang-up or a closed output ends the download the way a lost line does: what
        // arrived is kept and reported, the port released.
        gf::StopSignals stop([&pump] { pump.quit(); });
        const std::unique_ptr<gf::CommControl> serial = gf::makeSystemCommControl(map);
        return static_cast<int>(gf::runHeadless(
            job, {clock, pump, *serial, [] { return QDate::currentDate(); }, [&stop] { return stop.caught(); }},
            stderr));
    }

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Without a display the windows cannot open; say what can be done instead of failing in Qt's words.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return endWith(argc, argv, stderr, gf::CommandLine::noDisplay, usage);
#endif

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("GaugeFetch"));
    gf::installTranslations();
    warnOfUnscannedPorts();
    QApplication::setQuitOnLastWindowClosed(false);

    gf::SteadyClock clock;
    gf::QtEventPump pump;
    gf::WidgetPrompts prompts;
    gf::SystemBeeper beeper;
    const QString settingsFolder = gf::settingsFolderFor(QCoreApplication::applicationDirPath());
    const gf::Services services{clock,
                                pump,
                                prompts,
                                beeper,
                                [] { return QDate::currentDate(); },
                                settingsFolder,
                                gf::olderSettingsFolderFor(QCoreApplication::applicationDirPath(), settingsFolder)};

    gf::CaretRest caretRest;
    gf::Splash splash;
    gf::MainWindow mainWindow(services, gf::makeSystemCommControl(map));
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Stopped from outside (a shutdown, Ctrl+C in its terminal, the session gone): closed as the user closes it,
    // so the port and its lock are released.
    gf::StopSignals stop([&mainWindow, &pump] {
        mainWindow.close();
        pump.quit();
    });
    splash.start(mainWindow, screen ? screen->geometry().size() : QSize(), clock, pump);
    if (!pump.quitting())
        QApplication::exec();
    const int signal = stop.caught();
    return signal == 0 ? 0 : 128 + signal;
}
