// Measures what the tests do not time: processor use while the program waits on the line, the capture's
// throughput against the simulator at line speed and unpaced, and the data box's cost per line.
#include "Fakes.h"
#include "SimProcess.h"
#include "download/FileNumber.h"
#include "download/Recording.h"
#include "download/window/CollectWindow.h"
#include "download/window/DownloadWindow.h"
#include "plot/DataFiles.h"
#include "plot/window/PlotWindow.h"
#include "seriallink/QtCommControl.h"
#include "shell/window/MainWindow.h"
#include "window/CaretRest.h"

#include "download/window/DataBox.h"
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPixmap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

using namespace gf;
using namespace gf::test;

namespace {

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Processor seconds per wall second over a piece of work.
// Times the process went to sleep of its own accord, all threads together: each is a wake-up later.
long sleeps() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_nvcsw;
}

// Processor seconds per wall second over a piece of work, and wake-ups per second: on a virtual machine the
// processor figure swings from run to run with what the host does, the wake-ups do not.
struct Meter {
    QElapsedTimer wall;
    double cpu0 = cpuSeconds();
    long sleeps0 = sleeps();
    Meter() { wall.start(); }
    double seconds() const { return static_cast<double>(wall.nsecsElapsed()) / 1e9; }
    double load() const { return (cpuSeconds() - cpu0) / seconds(); }
    double wakeUps() const { return static_cast<double>(sleeps() - sleeps0) / seconds(); }
};

void row(const char* what, double value, const char* goal) {
    std::printf("%-68s %12.4f   %s\n", what, value, goal);
    std::fflush(stdout);
}

// Wraps a view to find the steady rate: from the end of the first pass (which takes in what piled up
// during the fixed waits) to the prompt.
struct RateView : DownloadView {
    DownloadView* inner = nullptr;
    QElapsedTimer clock;
    qint64 firstAt = -1;
    qint64 bytesAtFirst = 0;
    CaptureProgress last;
    void progress(const CaptureProgress& p) override {
        lastAt = clock.nsecsElapsed();
        if (firstAt < 0 && p.bytes > 0) {
            firstAt = clock.nsecsElapsed();
            bytesAtFirst = p.bytes;
        }
        last = p;
        if (inner)
            inner->progress(p);
    }
    qint64 lastAt = -1;
    // From the first pass to when the outcome was known: the file complete, the window told.
    double rate(qint64 endAt) const {
        const double s = static_cast<double>(endAt - firstAt) / 1e9;
        return static_cast<double>(last.bytes - bytesAtFirst) / s;
    }
};

struct CaptureFigures {
    double rate = 0;
    double load = 0;
    qint64 bytes = 0;
    double wakeUps = 0;
    // From the logger's prompt (as the simulator logged it) to the download's outcome, milliseconds; of
    // several downloads, the middle one and the longest.
    double endLag = 0;
    double endLagWorst = 0;
};

// A session on the real serial control with a simulated logger that has answered the probe on port 1.
struct SimulatedLine {
    explicit SimulatedLine(const QStringList& simArgs = {})
        : sim(simArgs), comm(PortMap::fromList({sim.device()})), session(comm, clock, pump) {
        if (!sim.started())
            qFatal("simulator: %s", qPrintable(sim.error()));
        if (!session.probePort(1).answered)
            qFatal("no logger on the simulator");
    }
    SimProcess sim;
    SteadyClock clock;
    QtEventPump pump;
    QtCommControl comm;
    SerialSession session;
};

// When the simulator sent the prompt of the last recording it sent whole, on the steady clock; -1 if none.
qint64 promptSentAt(const QString& endsLog) {
    QFile log(endsLog);
    if (!log.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = log.readAll().trimmed().split('\n');
    bool ok = false;
    const qint64 at = lines.last().toLongLong(&ok);
    return ok ? at : -1;
}

qint64 steadyNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// One download of `recording` through the real serial control, into a file, shown in `view` if given, its
// lines going to `lines` (the window's own recording, when a window shows them).
CaptureFigures capture(const QStringList& simArgs, long recording, DownloadView* view, Recording* lines = nullptr) {
    QTemporaryDir dir;
    const QString endsLog = dir.filePath(QStringLiteral("ends.log"));
    SimulatedLine simulated(QStringList(simArgs) << QStringLiteral("--ends-log") << endsLog);
    SerialSession& session = simulated.session;
    RateView rate;
    rate.inner = view;
    rate.clock.start();
    Meter meter;
    Recording own;
    const DownloadOutcome outcome =
        Downloader(session, lines ? *lines : own, rate)
            .run(dir.filePath(QStringLiteral("rec.txt")), static_cast<qint16>(recording), DataFile::Placement::Direct);
    const qint64 endedAt = steadyNow();
    const qint64 endAt = rate.clock.nsecsElapsed();
    if (outcome.status != DownloadStatus::Complete)
        qFatal("download did not complete");
    const qint64 promptAt = promptSentAt(endsLog);
    if (promptAt < 0)
        qFatal("the simulator did not log the prompt");
    return {rate.rate(endAt),
            meter.load(),
            outcome.progress.bytes,
            meter.wakeUps(),
            static_cast<double>(endedAt - promptAt) / 1e6,
            static_cast<double>(endedAt - promptAt) / 1e6};
}

// The middle value of `values`: on a shared machine one measure alone can be off by half.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The median of three downloads.
CaptureFigures medianCapture(const QStringList& simArgs, long recording, DownloadView* view, Recording* lines) {
    std::vector<CaptureFigures> runs;
    for (int i = 0; i < 3; ++i)
        runs.push_back(capture(simArgs, recording, view, lines));
    const auto middle = [&](auto field) {
        std::vector<double> values;
        for (const CaptureFigures& r : runs)
            values.push_back(static_cast<double>(r.*field));
        return median(values);
    };
    double worst = 0;
    for (const CaptureFigures& r : runs)
        worst = std::max(worst, r.endLagWorst);
    return {middle(&CaptureFigures::rate),    middle(&CaptureFigures::load),   runs.front().bytes,
            middle(&CaptureFigures::wakeUps), middle(&CaptureFigures::endLag), worst};
}

// A plain read of the same recording on the same kind of line: the ceiling for the capture.
double plainRead(long recording) {
    SimProcess sim({"--unpaced"});
    QtCommControl comm(PortMap::fromList({sim.device()}));
    comm.setInputLen(0);
    comm.setPortOpen(true);
    comm.output("D");
    QThread::msleep(200);
    comm.clearInBuffer();
    const QByteArray number = QByteArray::number(recording) + ',';
    QElapsedTimer timer;
    timer.start();
    comm.output(number);
    qint64 bytes = 0;
    for (;;) {
        const QByteArray got = comm.input();
        bytes += got.size();
        if (got.contains('>'))
            break;
        if (got.isEmpty())
            comm.waitForNewInput(std::chrono::milliseconds(10));
    }
    return static_cast<double>(bytes) / (static_cast<double>(timer.nsecsElapsed()) / 1e9);
}

} // namespace

// What merely waking costs on this machine at this moment: an event loop woken as often as a capture pass,
// doing nothing. On a virtual machine it swings with the host from run to run, and the processor figures
// of the window with it.
void floorRow(const QString& where) {
    constexpr auto kFor = std::chrono::seconds(10);
    constexpr auto kEvery = std::chrono::duration_cast<std::chrono::milliseconds>(Downloader::kCapturePassEvery);
    Meter meter;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [] {});
    tick.start(kEvery);
    QEventLoop loop;
    QTimer::singleShot(kFor, &loop, &QEventLoop::quit);
    loop.exec();
    row(QStringLiteral("%1: reference, event loop woken every %2 ms, doing nothing: CPU s per wall s")
            .arg(where)
            .arg(kEvery.count())
            .toUtf8(),
        meter.load(), "(this machine now)");
}

// A shown download window whose own line never answers: each figure brings its own line or lines.
struct ShownWindow {
    CaretRest caretRest;
    FakeClock fakeClock;
    FakeComm fakeComm{fakeClock};
    SteadyClock clock;
    QtEventPump pump;
    FakePrompts prompts;
    FakeBeeper beeper;
    SerialSession idle{fakeComm, clock, pump};
    LineGuard guard;
    DownloadWindow window{idle, guard, {prompts, beeper, [] { return QDate::currentDate(); }, {}}};
    ShownWindow() { window.show(); }
};

// The data box of `window`: what showing new lines costs once it holds 100,000 lines, against 1,000 in a second
// window of the same size. The two take turns, round after round, so that what the machine does meanwhile
// weighs on both alike; each figure is the median of its rounds of 200 lines (one is well under a millisecond).
void boxRows(DownloadWindow& window, const QString& where) {
    const auto label = [&](const char* what) { return (where + QLatin1String(": ") + QLatin1String(what)).toUtf8(); };
    constexpr size_t kRound = 200;
    constexpr int kRounds = 15;
    const auto lines = kl460::LoggerModel::sampleLines(100000 + kRound * kRounds, 5);
    ShownWindow second;
    second.window.resize(window.size());
    struct Held {
        explicit Held(DownloadWindow& w) : window(w), box(w.findChild<DataBox*>(QStringLiteral("txtData"))) {}
        DownloadWindow& window;
        DataBox* box;
        size_t next = 0;
        std::vector<double> rounds;
    };
    Held few(second.window);
    Held many(window);
    const auto arrive = [&](Held& held, size_t count) {
        for (const size_t end = held.next + count; held.next < end; ++held.next)
            held.window.recording().append({QByteArray::fromStdString(lines[held.next])});
        held.box->showNewLines();
        QApplication::processEvents();
    };
    for (Held* held : {&few, &many}) {
        held->window.recording().start(1);
        // Thirty lines a refresh, as many as a capture pass brings: the box grows as it does in a download.
        while (held->next < (held == &few ? 1000 : 100000))
            arrive(*held, 30);
    }
    for (int r = 0; r < kRounds; ++r) {
        for (Held* held : {&few, &many}) {
            QElapsedTimer t;
            t.start();
            arrive(*held, kRound);
            held->rounds.push_back(static_cast<double>(t.nsecsElapsed()));
        }
    }
    const double early = median(few.rounds);
    const double late = median(many.rounds);
    row(label("data box: cost of line 100,000 over line 1,000"), late / early, "< 1.3");
    row(label("data box: milliseconds to show 200 new lines at line 100,000"), late / 1e6, "");
}

// The window for several recordings collecting 1-4 from the simulator at line speed (three recordings and one
// that is not there): processor use, and the time it takes over what the logger's own waits and the line take.
void collectRows(const QString& where) {
    const auto label = [&](const char* what) { return (where + QLatin1String(": ") + QLatin1String(what)).toUtf8(); };
    SimulatedLine simulated;
    SerialSession& session = simulated.session;
    QTemporaryDir folder;
    FakePrompts prompts;
    prompts.folders << folder.path();
    FakeBeeper beeper;
    LineGuard guard;
    DownloadWindow window{session, guard, {prompts, beeper, [] { return QDate::currentDate(); }, {}}};
    window.show();
    window.collectClicked();
    CollectWindow* collect = window.collectWindow();
    collect->findChild<QLineEdit*>(QStringLiteral("txtRecordings"))->setText(QStringLiteral("1-4"));
    QApplication::processEvents();
    Meter meter;
    collect->startClicked();
    const double seconds = meter.seconds();
    const double load = meter.load();
    // Each recording asked for: "D" and its wait, the number's characters one by one, then the wait after the
    // number, during which the recording already comes: the longer of that wait and the recording with its prompt
    // at the line's speed.
    Nanos expected{};
    int kept = 0;
    for (const int number : {1, 2, 3, 4}) {
        const QFileInfo file(folder.filePath(defaultFileName(static_cast<qint16>(number), QDate::currentDate())));
        kept += file.exists() ? 1 : 0;
        const Nanos line = (file.exists() ? file.size() + 1 : 1) * dialogue::kCharacterTime;
        expected += dialogue::kAfterDownloadCommand +
                    (QByteArray::number(number).size() + 1) * dialogue::kDataCharacterPacing +
                    std::max<Nanos>(dialogue::kAfterFileNumber, line);
    }
    if (kept != 3)
        qFatal("the batch did not leave three recordings");
    row(label("window collecting 1-4, 9600 baud: CPU s per wall s"), load, "< 0.012");
    row(label("window collecting 1-4: seconds over the logger's waits and the line time"),
        seconds - std::chrono::duration<double>(expected).count(), "< 1");
}

// The download window's figures, on whatever display the application has: `where` names it.
void windowRows(const QString& where) {
    const auto label = [&](const char* what) { return (where + QLatin1String(": ") + QLatin1String(what)).toUtf8(); };
    ShownWindow shown;
    DownloadWindow& window = shown.window;

    floorRow(where);
    const CaptureFigures paced = medianCapture({}, kl460::kMediumRecording, &window, &window.recording());
    row(label("window, 9600 baud, 16-char chunks, 500 lines: characters/s over 960 (median of 3)"), paced.rate / 960.0,
        ">= 0.999");
    row(label("window, 9600 baud: ms from the prompt to the window told (longest of 3)"), paced.endLagWorst, "< 20");
    row(label("window, 9600 baud: CPU s per wall s (median of 3)"), paced.load, "< 0.012");
    row(label("window, 9600 baud: wake-ups per second (median of 3)"), paced.wakeUps, "(fewer is better)");
    collectRows(where);
    const CaptureFigures fast = capture({"--unpaced"}, kl460::kLargeRecording, &window, &window.recording());
    row(label("window, unpaced (30000 lines): characters/s over 960"), fast.rate / 960.0, ">= 100");

    // Waiting for the user, the number box focused: once the caret has stopped blinking, nothing moves.
    window.findChild<QLineEdit*>(QStringLiteral("txtFile"))->setFocus();
    {
        QEventLoop settle;
        QTimer::singleShot(CaretRest::kBlinkFor + std::chrono::milliseconds(300), &settle, &QEventLoop::quit);
        settle.exec();
        Meter meter;
        QEventLoop waiting;
        QTimer::singleShot(3000, &waiting, &QEventLoop::quit);
        waiting.exec();
        row(label("window idle, waiting for a number: CPU s per wall s"), meter.load(), "< 0.002");
    }

    boxRows(window, where);

    // The live plot open while a recording arrives at line speed.
    window.recording().start(2);
    window.plotClicked();
    const CaptureFigures plotted = medianCapture({}, kl460::kMediumRecording, &window, &window.recording());
    row(label("window and live plot, 9600 baud: characters/s over 960 (median of 3)"), plotted.rate / 960.0,
        ">= 0.999");
    row(label("window and live plot, 9600 baud: CPU s per wall s (median of 3)"), plotted.load, "< 0.03");
    row(label("window and live plot, 9600 baud: wake-ups per second (median of 3)"), plotted.wakeUps,
        "(fewer is better)");

    // A saved 30,000-line recording, from its text to the first complete picture.
    kl460::LoggerModel logger;
    logger.loadBuiltInSamples();
    QByteArray text = QByteArray::fromStdString(logger.recordingText(kl460::kLargeRecording));
    text.chop(1); // the prompt
    QElapsedTimer drawing;
    drawing.start();
    PlotWindow plot(QStringLiteral("30000 lines"));
    plot.resize(1200, 700);
    plot.addText(text);
    const QPixmap picture = plot.grab();
    const double seconds = static_cast<double>(drawing.nsecsElapsed()) / 1e9;
    if (picture.isNull() || plot.parser().points() != 60000 || plot.pointsDrawn() == 0)
        qFatal("the plot of the large recording is incomplete");
    row(label("plot of a 30,000-line file: seconds to the first picture"), seconds, "< 1");

    // Another logger's export of three million lines, opened in a window: from the file to its first picture.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("export.txt"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        for (const std::string& line : kl460::LoggerModel::sampleLines(3000000, 9))
            file.write(QByteArray::fromStdString(line) + "\r\n");
    }
    QElapsedTimer opening;
    opening.start();
    RecordingParser parser;
    QString error;
    if (!readRecording(path, parser, &error))
        qFatal("%s", qPrintable(error));
    PlotWindow large(QStringLiteral("export.txt"));
    large.resize(1200, 700);
    large.addParsed(std::move(parser));
    const QPixmap first = large.grab();
    const double opened = static_cast<double>(opening.nsecsElapsed()) / 1e9;
    if (first.isNull() || large.parser().points() != 6000000)
        qFatal("the plot of the three-million-line file is incomplete");
    row(label("plot window of a 3,000,000-line file: seconds to the first picture"), opened, "< 1");
}

// The live plot alone, following a recording fed to it in-process at line speed: processor use once it
// already holds 1,000 to 100,000 lines, and the process's peak memory at 100,000 (run it in a process of its
// own for that figure to be the plot's).
void plotRows(const QString& where) {
    const auto label = [&](const QString& what) { return (where + QLatin1String(": ") + what).toUtf8(); };
    constexpr double kCharactersPerSecond = 960;
    constexpr auto kFeedEvery = std::chrono::duration_cast<std::chrono::milliseconds>(Downloader::kCapturePassEvery);
    constexpr std::chrono::milliseconds kSettleFor{1500};
    constexpr std::chrono::seconds kMeasureFor{5};
    const std::vector<size_t> sizes{1000, 10000, 30000, 100000};
    const auto lines = kl460::LoggerModel::sampleLines(static_cast<long>(sizes.back()) + 1000, 9);
    const auto wait = [](std::chrono::milliseconds span) {
        QEventLoop loop;
        QTimer::singleShot(span, &loop, &QEventLoop::quit);
        loop.exec();
    };

    Recording recording;
    PlotWindow plot(QStringLiteral("Data Download - Plot"));
    plot.show();
    plot.follow(recording);
    recording.start(static_cast<qint16>(kl460::kLargeRecording));
    size_t next = 0;
    for (const size_t held : sizes) {
        // Up to `held` lines as fast as they come, a redraw at each thousand.
        while (next < held) {
            QList<QByteArray> batch;
            for (const size_t end = std::min(held, next + 1000); next < end; ++next)
                batch << QByteArray::fromStdString(lines[next]);
            recording.append(batch);
            plot.redraw();
            QApplication::processEvents();
        }
        wait(kSettleFor);

        // The median of three spells.
        std::vector<double> loads;
        for (int spell = 0; spell < 3; ++spell) {
            Meter meter;
            double sent = 0; // characters, with each line's CR LF
            QTimer feed;
            QObject::connect(&feed, &QTimer::timeout, [&] {
                const double due = meter.seconds() * kCharactersPerSecond;
                QList<QByteArray> batch;
                while (next < lines.size() && sent + static_cast<double>(lines[next].size() + 2) <= due) {
                    batch << QByteArray::fromStdString(lines[next]);
                    sent += static_cast<double>(lines[next].size() + 2);
                    ++next;
                }
                recording.append(batch);
            });
            feed.start(kFeedEvery);
            wait(kMeasureFor);
            feed.stop();
            loads.push_back(meter.load());
        }
        if (plot.parser().lines() != static_cast<qint64>(next))
            qFatal("the plot did not follow the recording");
        row(label(QStringLiteral("live plot at 960 characters/s, %L1 lines held: CPU s per wall s (median of 3)")
                      .arg(held)),
            median(loads), "< 0.03");
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    row(label(QStringLiteral("live plot, %L1 lines held: peak memory, MB").arg(next)),
        static_cast<double>(usage.ru_maxrss) / 1024.0, "< 100");
}

// The download window with the accessibility bridge on, as a screen reader has it: a 5,000-line recording at
// line speed, the window in view. Run in a child whose session has an accessibility bus and a screen reader's
// stand-in (accessibleRowsOnX).
void accessibleRows(const QString& where, long lines) {
    const auto label = [&](const QString& what) { return (where + QLatin1String(": ") + what).toUtf8(); };
    constexpr long kRecording = 5;
    ShownWindow shown;
    // The bridge comes up once the application has asked for it; a screen reader keeps it up from then on.
    QApplication::processEvents();
    if (!QAccessible::isActive()) {
        std::printf("(%s: the accessibility bridge did not come up: not measured)\n", qPrintable(where));
        return;
    }
    QTemporaryDir recordings;
    QFile file(recordings.filePath(QStringLiteral("%1.txt").arg(kRecording)));
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write the recording");
    for (const std::string& line : kl460::LoggerModel::sampleLines(lines, 7))
        file.write(QByteArray::fromStdString(line + "\r\n"));
    file.close();
    floorRow(where);
    const CaptureFigures heard = capture({QStringLiteral("--recordings"), recordings.path()}, kRecording, &shown.window,
                                         &shown.window.recording());
    row(label(QStringLiteral("window, accessibility on, 9600 baud, %L1 lines: CPU s per wall s").arg(lines)),
        heard.load, "< 0.03");
    row(label(QStringLiteral("window, accessibility on, 9600 baud: wake-ups per second")), heard.wakeUps,
        "(fewer is better)");
    row(label(QStringLiteral("window, accessibility on, 9600 baud: characters/s over 960")), heard.rate / 960.0,
        ">= 0.999");
}

// Runs `self` again with `argument` in a child, on the display of `env`.
void runChild(const char* self, const QProcessEnvironment& env, const QString& argument) {
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QString::fromLocal8Bit(self), {argument});
    child.waitForFinished(600000);
}

// The accessibility figures in a child of their own, in a session bus with an accessibility bus (as a desktop
// with a screen reader has them), the bridge on, and a stand-in for the screen reader listening.
void accessibleRowsOnX(const char* self, QProcessEnvironment env) {
    const QString session = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
    const QString launcher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
    if (session.isEmpty() || !QFileInfo(launcher).isExecutable()) {
        std::printf("(no dbus-run-session or at-spi-bus-launcher (Debian: dbus-daemon, at-spi2-core): the "
                    "accessibility figures are not measured)\n");
        return;
    }
    // The stand-in needs Python's D-Bus and GLib bindings (Debian: python3-dbus, python3-gi).
    const QString python = QStringLiteral("/usr/bin/python3");
    const QString standIn = QStringLiteral(GAUGEFETCH_BENCH_DIR "/screen-reader-standin.py");
    if (QProcess::execute(python, {QStringLiteral("-c"), QStringLiteral("import dbus, gi")}) != 0) {
        std::printf("(no %s with dbus and gi: the accessibility figures are not measured)\n", qPrintable(python));
        return;
    }
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    // The bus launcher and the stand-in end with the session bus, when the child is done.
    child.start(session, {QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                          QStringLiteral("\"$1\" --launch-immediately >/dev/null 2>&1 & sleep 1; \"$2\" \"$3\" & "
                                         "sleep 1; exec \"$0\" --accessible-only"),
                          QString::fromLocal8Bit(self), launcher, python, standIn});
    child.waitForFinished(600000);
}

// Runs this benchmark's window figures again in a child on an X server (Xvfb when there is no display):
// drawing on a real X server costs more than off-screen.
void windowRowsOnX(const char* self) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QProcess xvfb;
    if (env.value(QStringLiteral("DISPLAY")).isEmpty()) {
        const QString xvfbPath = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfbPath.isEmpty()) {
            std::printf("(no X server and no Xvfb: the window figures on X are not measured)\n");
            return;
        }
        const QString display = QStringLiteral(":%1").arg(90 + QCoreApplication::applicationPid() % 100);
        xvfb.start(xvfbPath, {display, QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x800x24"),
                              QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!xvfb.waitForStarted()) {
            std::printf("(Xvfb did not start: the window figures on X are not measured)\n");
            return;
        }
        QThread::msleep(1000);
        env.insert(QStringLiteral("DISPLAY"), display);
    }
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    runChild(self, env, QStringLiteral("--window-only"));
    runChild(self, env, QStringLiteral("--plot-only"));
    accessibleRowsOnX(self, env);
    if (xvfb.state() != QProcess::NotRunning) {
        xvfb.terminate();
        xvfb.waitForFinished();
    }
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString display = QGuiApplication::platformName() == QLatin1String("offscreen") ? QStringLiteral("off-screen")
                                                                                          : QStringLiteral("X server");
    if (app.arguments().contains(QStringLiteral("--window-only"))) {
        windowRows(display);
        return 0;
    }
    if (app.arguments().contains(QStringLiteral("--collect-only"))) {
        collectRows(display);
        return 0;
    }
    if (app.arguments().contains(QStringLiteral("--box-only"))) {
        ShownWindow shown;
        boxRows(shown.window, display);
        return 0;
    }
    if (app.arguments().contains(QStringLiteral("--accessible-only"))) {
        // A shorter recording for a quick look: --accessible-only LINES.
        const long lines =
            app.arguments().value(app.arguments().indexOf(QStringLiteral("--accessible-only")) + 1).toLong();
        accessibleRows(display, lines > 0 ? lines : 5000);
        return 0;
    }
    if (app.arguments().contains(QStringLiteral("--plot-only"))) {
        plotRows(display);
        return 0;
    }
    std::printf("%-68s %12s   %s\n", "measure", "value", "goal");

    {
        SimProcess sim;
        SteadyClock clock;
        QtEventPump pump;
        QtCommControl comm(PortMap::fromList({sim.device()}));
        SerialSession session(comm, clock, pump);
        Meter meter;
        session.probePort(1);
        row("probe: CPU s per wall s", meter.load(), "< 0.01");
    }
    {
        SimProcess sim({"--silent"});
        SteadyClock clock;
        QtEventPump pump;
        QtCommControl comm(PortMap::fromList({sim.device()}));
        SerialSession session(comm, clock, pump);
        comm.setInputLen(1);
        comm.setPortOpen(true);
        Meter meter;
        session.readUntil('>');
        row("ReadUntil, 10 s without a reply: CPU s per wall s", meter.load(), "< 0.01");
    }

    {
        auto sim = std::make_unique<SimProcess>();
        QtCommControl comm(PortMap::fromList({sim->device()}));
        comm.setPortOpen(true);
        sim.reset(); // the adapter is pulled while the program waits for the user
        Meter meter;
        QEventLoop idle;
        QTimer::singleShot(3000, &idle, &QEventLoop::quit);
        idle.exec();
        row("idle for 3 s after the adapter was pulled: CPU s per wall s", meter.load(), "< 0.01");
    }
    // The waits alone, for a quick look at what waiting costs.
    if (app.arguments().contains(QStringLiteral("--waits-only")))
        return 0;

    const CaptureFigures headless = medianCapture({}, kl460::kMediumRecording, nullptr, nullptr);
    row("headless, 9600 baud, 500 lines: characters/s over 960 (median of 3)", headless.rate / 960.0, ">= 0.999");
    row("headless, 9600 baud: ms from the prompt to the file complete (longest of 3)", headless.endLagWorst, "< 20");
    row("headless, 9600 baud: CPU s per wall s (median of 3)", headless.load, "< 0.05");
    row("headless, 9600 baud: wake-ups per second (median of 3)", headless.wakeUps, "(fewer is better)");
    row("plain read of the same line, unpaced: characters/s over 960", plainRead(kl460::kLargeRecording) / 960.0,
        "(ceiling)");

    windowRows(QStringLiteral("off-screen"));
    runChild(argv[0], QProcessEnvironment::systemEnvironment(), QStringLiteral("--plot-only"));
    windowRowsOnX(argv[0]);
    return 0;
}
