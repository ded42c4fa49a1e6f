#include "plot/window/PlotFile.h"

#include "i18n/Language.h"
#include "plot/DataFiles.h"
#include "plot/RecordingCheck.h"
#include "plot/window/PlotWindow.h"
#include "seams/Prompts.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace gf {

namespace {

// A panel of a picture is at least this tall, to read its axis; the title and the time axis take the frame.
constexpr int kPicturePanel = 60;
constexpr int kPictureFrame = 70;

// The context lupdate files these texts under is the one they are looked up in.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(gf::PlotFile)
};

// Qt asks for the runtime folder as it starts, and warns when the variable is unset, as it is in a
// cron job or a service. Drawing off-screen needs nothing from it: a private folder of our own will do.
std::unique_ptr<QTemporaryDir> privateRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return nullptr;
    auto folder = std::make_unique<QTemporaryDir>(); // created for this user alone (0700)
    if (!folder->isValid())
        return nullptr;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder->path()));
    return folder;
}

bool haveDisplay() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

bool isTerminal(FILE* stream) {
#ifdef Q_OS_WIN
    return _isatty(_fileno(stream)) != 0;
#else
    return isatty(fileno(stream)) != 0;
#endif
}

// The plot window of job.file, or of a file asked for when there is none; an error said in a message box.
PlotOutcome showPlot(int& argc, char** argv, const PlotJob& job, FILE* log, const std::function<Prompts&()>& prompts) {
    if (!haveDisplay()) {
        std::fprintf(log, "gaugefetch: %s\n",
                     qPrintable(Texts::tr("no display to open the plot window on. To draw the readings into a "
                                          "picture:\n  gaugefetch --plot FILE --png OUT.png   (see --help)")));
        return PlotOutcome::NoDisplay;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("GaugeFetch"));
    installTranslations();
    Prompts& ask = prompts();
    QString file = job.file;
    if (file.isEmpty()) {
        const std::optional<QString> chosen = ask.openFile(openDataFileRequest(QString()));
        if (!chosen)
            return PlotOutcome::Shown; // cancelled: nothing to show
        file = *chosen;
    }
    QString error;
    PlotWindow* window = openPlotWindow(file, &ask, &error);
    if (!window) {
        std::fprintf(log, "gaugefetch: %s\n", qPrintable(error));
        ask.message({error, QStringLiteral("GaugeFetch"), MsgButtons::Ok, MsgIcon::Critical, MsgAnswer::Ok});
        return PlotOutcome::NotReadable;
    }
    window->show();
    QApplication::exec();
    return PlotOutcome::Shown;
}

} // namespace

PlotOutcome savePng(const QByteArray& text, const QString& title, const QString& png, const QSize& size,
                    QString* message, QStringList* check, bool relative) {
    RecordingParser parser;
    parser.addText(text);
    return savePng(std::move(parser), title, png, size, message, check, relative);
}

PlotOutcome savePng(RecordingParser&& parsed, const QString& title, const QString& png, const QSize& size,
                    QString* message, QStringList* check, bool relative) {
    const QFileInfo target(png);
    if (target.isSymLink() || (target.exists() && !target.isFile())) {
        *message = Texts::tr("%1 is not a regular file (a link, a folder or a device): the picture only replaces a "
                             "regular file")
                       .arg(png);
        return PlotOutcome::NotWritable;
    }
    const std::optional<PictureFormats::Kind> kind = PlotWindow::pictureFormats().of(png);
    if (!kind) {
        *message = PlotWindow::pictureFormats().refusal(png);
        return PlotOutcome::NotWritable;
    }
    PlotWindow window(title);
    // Panels too low to read are no use: the picture holds those that fit, and says which it left out.
    window.setPanelLimit(std::max(1, (size.height() - kPictureFrame) / kPicturePanel));
    window.setPictureWidth(size.width());
    window.setRelative(relative);
    window.addParsed(std::move(parsed));
    const RecordingParser& parser = window.parser();
    if (check)
        *check = window.checkLines();
    if (parser.series().isEmpty()) {
        *message = nothingToDraw(parser);
        return PlotOutcome::NothingToDraw;
    }
    // The whole picture is made before anything is written.
    const QByteArray bytes = window.pictureBytes(*kind, size, title);
    if (bytes.isEmpty()) {
        *message = Texts::tr("cannot draw the picture %1").arg(png);
        return PlotOutcome::NotWritable;
    }
    if (!replaceFile(png, bytes, message))
        return PlotOutcome::NotWritable;
    message->clear();
    QStringList notes;
    if (parser.nonFinite() > 0)
        notes << Texts::tr("%n readings not drawn (infinite, not a number or beyond a double's range)", "",
                           static_cast<int>(parser.nonFinite()));
    if (const int leftOut = window.columnsLeftOut(); leftOut > 0) {
        const auto columns = static_cast<int>(parser.series().size());
        notes << Texts::tr("the picture holds %1 of the %2 columns at %3x%4: the last %n are left out (a taller "
                           "--size draws them)",
                           "", leftOut)
                     .arg(QString::number(columns - leftOut), QString::number(columns), QString::number(size.width()),
                          QString::number(size.height()));
    }
    *message = notes.join(QStringLiteral("; "));
    return PlotOutcome::Written;
}

OpenRequest openDataFileRequest(const QString& folder) {
    return {Texts::tr("Open a data file"), folder,
            Texts::tr("Data files") + QStringLiteral("|*.txt *.csv *.dat *.TXT *.CSV|") + Texts::tr("All files") +
                QStringLiteral("|*")};
}

PlotWindow* openPlotWindow(const QString& path, Prompts* prompts, QString* error) {
    RecordingParser parser;
    if (!readRecording(path, parser, error))
        return nullptr;
    auto* window = new PlotWindow(QFileInfo(path).fileName(), prompts);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setDataFile(path);
    window->addParsed(std::move(parser));
    return window;
}

PlotOutcome plotFile(int& argc, char** argv, const PlotJob& job, FILE* log, const std::function<Prompts&()>& prompts) {
    const auto say = [log](const QString& text) { std::fprintf(log, "gaugefetch: %s\n", qPrintable(text)); };
    // Before the application exists the texts would be in the original words.
    const auto sayTranslated = [&](const std::function<QString()>& text) { say(inUserLanguages(argc, argv, text)); };
    QString error;
    if (job.file.isEmpty())
        return showPlot(argc, argv, job, log, prompts);
    RecordingParser parser;
    if (!readRecording(job.file, parser, &error)) {
        if (job.png.isEmpty() && !job.check && !isTerminal(log) && haveDisplay()) {
            // Started from a menu or a file manager: nobody reads standard error.
            return showPlot(argc, argv, job, log, prompts);
        }
        // Asked again for the reason in the user's words; a file that has become readable meanwhile keeps the
        // first one.
        sayTranslated([&] {
            RecordingParser again;
            QString reason;
            return readRecording(job.file, again, &reason) ? error : reason;
        });
        return PlotOutcome::NotReadable;
    }
    const QString title = QFileInfo(job.file).fileName();
    if (job.check) {
        // Nothing is drawn: no display, no platform, only the texts.
        QCoreApplication app(argc, argv);
        installTranslations();
        return printCheck(parser, job.file, stdout, log, job.relative);
    }
    if (!job.png.isEmpty()) {
        if (isSameFile(job.file, job.png)) {
            sayTranslated([&] {
                return Texts::tr("--png %1 is the data file itself: the picture would replace the recording. Choose "
                                 "another name for the picture.")
                    .arg(job.png);
            });
            return PlotOutcome::SameFile;
        }
        // A picture needs no display: drawn off-screen unless a platform was chosen.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        const auto runtime = privateRuntimeFolder();
        QApplication app(argc, argv);
        installTranslations();
        QString message;
        QStringList check;
        const PlotOutcome outcome =
            savePng(std::move(parser), title, job.png, job.size, &message, &check, job.relative);
        // A picture that cannot be written is named in the message; the rest is about the data file.
        if (!message.isEmpty())
            say(outcome == PlotOutcome::NotWritable ? message : QStringLiteral("%1: %2").arg(job.file, message));
        // A job run by cron tells this way that the logger recorded badly, or that most lines were skipped.
        if (outcome == PlotOutcome::Written) {
            for (const QString& line : check)
                std::fprintf(log, "%s\n", qPrintable(line));
        }
        return outcome;
    }
    return showPlot(argc, argv, job, log, prompts);
}

} // namespace gf
