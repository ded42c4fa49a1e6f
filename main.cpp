#include "connection/SettingsFile.h"
#include "i18n/Language.h"
#include "seams/StopSignals.h"
#include "seriallink/PortMap.h"
#include "seriallink/QtCommControl.h"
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

namespace {

const char kHelp[] = R"(usage: gaugefetch [--ports DEV1,DEV2,...]
       gaugefetch --download N --output FILE [--ports DEV1,DEV2,...]
       gaugefetch --download LIST --output-dir DIR [--overwrite] [--ports DEV1,DEV2,...]
       gaugefetch --list-ports [--ports DEV1,DEV2,...]
       gaugefetch --plot FILE [--png OUT.png [--size WIDTHxHEIGHT] | --check]
       gaugefetch --version | --help

Downloads recordings from a KL460 extensometer datalogger on a serial port. Press CONNESSIONE: the
program tries the port that worked last time, then ports 1 to 30, and opens the download window.

With --download the same connection and download run without any window (no display needed):
recording N goes into FILE, progress and the outcome go to standard error (on a terminal the progress
rewrites one line; into a pipe or a file it comes as a line a second), and the exit code says how it
ended:
  0  complete                          4  no datalogger found
  2  wrong command line                5  the file cannot be written
  3  not a valid recording number      6  interrupted: the connection was lost
                                       7  interrupted: the datalogger went silent
                                       8  --plot: the file holds nothing to draw
  130, 143  stopped by Ctrl+C (SIGINT) or SIGTERM: nothing more is asked, what arrived is kept and
            reported; a second signal ends the program at once

With --output-dir several recordings come over one connection: LIST holds numbers and ranges
separated by commas (1-12,15), each checked like a single number. Each recording goes into DIR under
the name the download window proposes (KL210_dd_mm_yy_file_NN.txt). A file that exists is kept and its
recording skipped, unless --overwrite is given; a recording the datalogger does not have leaves no file.
A table on standard error ends the run (number, lines, bytes, seconds, outcome); the exit code is the
worst outcome. A lost connection or a silent datalogger stops the batch there: what arrived is kept and
the table names the recordings not downloaded.

Port numbers:
  On Windows port n is COMn. Elsewhere port n is the n-th serial device of this machine in this order:
  /dev/ttyUSB0, ttyUSB1, ..., /dev/ttyACM0, ..., /dev/ttyAMA0, ..., /dev/rfcomm0, ..., /dev/ttyS0, ...
  (only devices that exist), so a USB-serial adapter is port 1 without any configuration. The devices
  are numbered afresh at every scan: an adapter plugged in after the start is found.

Options:
  --ports DEV1,DEV2,...  port 1 is DEV1, port 2 is DEV2, and so on; a number without a device does not
                         exist. Without this option the environment variable GAUGEFETCH_PORTS is read,
                         with the same comma-separated list. Devices beyond port 30 are
                         never scanned; the program says so when the list is longer.
  --download N           download recording N without windows (needs --output)
  --output FILE          the data file of --download
  --output-dir DIR       the folder of a batch download (--download LIST)
  --overwrite            a batch replaces files that exist instead of skipping their recordings
  --list-ports           print which device each port number opens, and exit; a listed device that
                         is not on this machine is marked as one that does not exist
  --plot FILE            draw the readings of a saved data file: each column of numbers is a line
                         against the date and time of the readings (or their line numbers)
  --png OUT.png          with --plot, draw the picture into OUT.png instead of a window (no display
                         needed); exit code 8 when the file holds no reading that can be drawn, 5
                         when FILE is not a regular file or a file cannot be read or written, 2 when
                         OUT.png is FILE itself
  --size WxH             the picture's size in pixels (default 1200x700)
  --check                with --plot, draw nothing: print a check of the recording (each column's
                         readings, times and usual interval, its gaps, suspect readings, time going
                         back, lines skipped); exit code 8 when nothing in it can be drawn, else 0.
                         --png prints the same check on standard error once the picture is written
  -V, --version          print the program's version, and exit
  -h, --help             this text

Serial ports: to open them without being root, your user must belong to the group that owns the
devices, on Debian "dialout": sudo usermod -aG dialout $USER, then log out and log in again.

Examples:
  gaugefetch --download 7 --output recording7.txt
  gaugefetch --download 1-12,15 --output-dir /data/site4 --ports /dev/ttyUSB0
  gaugefetch --list-ports --ports /dev/ttyUSB0,/dev/ttyACM0
  gaugefetch --plot recording7.txt --png recording7.png --size 1600x900
)";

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
int plotFile(int argc, char** argv, const QString& file, const QString& png, const QString& sizeText, bool check) {
    if (file.isEmpty() || (!sizeText.isEmpty() && png.isEmpty()) || (check && !png.isEmpty())) {
        std::fprintf(stderr, "gaugefetch: --plot FILE, with --png OUT.png and --size WxH for a picture or --check "
                             "for a check of the recording (see --help)\n");
        return static_cast<int>(gf::ExitCode::Usage);
    }
    gf::PlotJob job{file, png, QSize(1200, 700), check};
    if (!sizeText.isEmpty()) {
        const QStringList parts = sizeText.split(QLatin1Char('x'));
        bool okW = false, okH = false;
        job.size = parts.size() == 2 ? QSize(parts[0].toInt(&okW), parts[1].toInt(&okH)) : QSize();
        if (!okW || !okH || job.size.width() < 200 || job.size.height() < 150 || job.size.width() > 10000 ||
            job.size.height() > 10000) {
            std::fprintf(stderr, "gaugefetch: --size takes WIDTHxHEIGHT in pixels, 200x150 to 10000x10000\n");
            return static_cast<int>(gf::ExitCode::Usage);
        }
    }
    return exitCodeFor(gf::plotFile(argc, argv, job, stderr));
}

} // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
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
    parser.addOptions(
        {help, version, ports, listPorts, download, output, outputDir, overwrite, plot, png, size, check});
    if (!parser.parse(args)) {
        std::fprintf(stderr, "gaugefetch: %s (see --help)\n", qPrintable(parser.errorText()));
        return 2;
    }
    if (parser.isSet(help)) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("gaugefetch %s\n", GAUGEFETCH_VERSION);
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        const QString stray = parser.positionalArguments().constFirst();
        // A file given the way a file manager gives it: say how to draw it.
        const QString plotHint =
            QFileInfo(stray).isFile() ? QStringLiteral("; to draw a data file: --plot %1").arg(stray) : QString();
        std::fprintf(stderr, "gaugefetch: unexpected argument \"%s\"%s (see --help)\n", qPrintable(stray),
                     qPrintable(plotHint));
        return static_cast<int>(gf::ExitCode::Usage);
    }
    if (parser.isSet(plot) || parser.isSet(png) || parser.isSet(size) || parser.isSet(check))
        return plotFile(argc, argv, parser.value(plot), parser.value(png), parser.value(size), parser.isSet(check));

    const gf::PortMap map = gf::PortMap::resolve(parser.value(ports));
    if (parser.isSet(listPorts)) {
        std::printf("%s\n", qPrintable(map.describe()));
        return 0;
    }
    const QString unscanned = map.beyondScanWarning();
    if (!unscanned.isEmpty())
        std::fprintf(stderr, "gaugefetch: %s\n", qPrintable(unscanned));

    if (parser.isSet(download) || parser.isSet(output) || parser.isSet(outputDir) || parser.isSet(overwrite)) {
        const bool toFile = !parser.value(output).isEmpty();
        const bool toFolder = !parser.value(outputDir).isEmpty();
        if (!parser.isSet(download) || toFile == toFolder) {
            std::fprintf(stderr, "gaugefetch: --download goes with either --output FILE or --output-dir DIR "
                                 "(see --help)\n");
            return static_cast<int>(gf::ExitCode::Usage);
        }
        if (toFile && parser.isSet(overwrite)) {
            std::fprintf(stderr, "gaugefetch: --overwrite goes with --output-dir DIR (see --help)\n");
            return static_cast<int>(gf::ExitCode::Usage);
        }
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("GaugeFetch"));
        gf::installTranslations();
        gf::HeadlessJob job;
        job.fileNumbers = parser.value(download);
        job.output = parser.value(output);
        job.outputDir = parser.value(outputDir);
        job.overwrite = parser.isSet(overwrite);
        job.settingsFolder = gf::settingsFolderFor(QCoreApplication::applicationDirPath());
        gf::SteadyClock clock;
        gf::QtEventPump pump;
        // Ctrl+C or SIGTERM ends the download the way a lost line does: what arrived is kept and reported.
        gf::StopSignals stop([&pump] { pump.quit(); });
        gf::QtCommControl serial(map);
        return static_cast<int>(gf::runHeadless(
            job, {clock, pump, serial, [] { return QDate::currentDate(); }, [&stop] { return stop.caught(); }},
            stderr));
    }

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Without a display the windows cannot open; say what can be done instead of failing in Qt's words.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "gaugefetch: no display to open the windows on. To download without windows:\n"
                             "  gaugefetch --download N --output FILE [--ports DEV]   (see --help)\n");
        return static_cast<int>(gf::ExitCode::Usage);
    }
#endif

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("GaugeFetch"));
    gf::installTranslations();
    QApplication::setQuitOnLastWindowClosed(false);

    gf::SteadyClock clock;
    gf::QtEventPump pump;
    gf::WidgetPrompts prompts;
    gf::SystemBeeper beeper;
    const gf::Services services{clock,
                                pump,
                                prompts,
                                beeper,
                                [] { return QDate::currentDate(); },
                                gf::settingsFolderFor(QCoreApplication::applicationDirPath())};

    gf::CaretRest caretRest;
    gf::Splash splash;
    gf::MainWindow mainWindow(services, std::make_unique<gf::QtCommControl>(map));
    const QScreen* screen = QGuiApplication::primaryScreen();
    splash.start(mainWindow, screen ? screen->geometry().size() : QSize(), clock, pump);
    if (pump.quitting())
        return 0;
    return QApplication::exec();
}
