#include "plot/window/PlotFile.h"

#include "i18n/Language.h"
#include "plot/RecordingCheck.h"
#include "plot/window/PlotWindow.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cerrno>
#include <memory>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace gf {

namespace {

// The context lupdate files these texts under is the one they are looked up in.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(gf::PlotFile)
};

// Only the Unix file operations below have a system error number to word.
[[maybe_unused]] QString systemReason(int error) {
    return qt_error_string(error);
}

#ifdef Q_OS_UNIX

QByteArray nativePath(const QString& path) {
    return QFile::encodeName(path);
}

QString notRegular(const QString& path, mode_t mode) {
    if (S_ISDIR(mode))
        return Texts::tr("%1 is a folder, not a data file").arg(path);
    return Texts::tr("%1 is not a regular file (a device, a pipe or a socket): only a saved data file can be plotted")
        .arg(path);
}

// Writes all of `bytes`, however the system splits the writes.
bool writeAll(int fd, const QByteArray& bytes) {
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += n;
        left -= n;
    }
    return true;
}

// `bytes` into `target`, replacing it in one step: a new file beside it, created exclusively and never
// through a link, then renamed over it. On failure no file is left and `error` says why.
bool replaceWith(const QString& target, const QByteArray& bytes, QString* error) {
    const QFileInfo info(target);
    const QString folder = info.path();
    int fd = -1;
    QString part;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        part = QStringLiteral("%1/.%2.%3.part")
                   .arg(folder, info.fileName(), QString::number(QRandomGenerator::global()->generate64(), 36));
        fd = ::open(nativePath(part).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        *error = Texts::tr("cannot write the picture %1: %2").arg(target, systemReason(errno));
        return false;
    }
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    int failure = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (ok && ::rename(nativePath(part).constData(), nativePath(target).constData()) != 0) {
        ok = false;
        failure = errno;
    }
    if (!ok) {
        ::unlink(nativePath(part).constData());
        *error = Texts::tr("cannot write the picture %1: %2").arg(target, systemReason(failure));
    }
    return ok;
}

#else

bool replaceWith(const QString& target, const QByteArray& bytes, QString* error) {
    QSaveFile file(target);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = Texts::tr("cannot write the picture %1: %2").arg(target, file.errorString());
        return false;
    }
    return true;
}

#endif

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

QString nothingToDraw(const RecordingParser& parser) {
    return parser.nonFinite() > 0
               ? Texts::tr("no readings to plot: none of its %1 lines holds a number that can be drawn (%2 "
                           "readings infinite, not a number or beyond a double's range)")
                     .arg(parser.lines())
                     .arg(parser.nonFinite())
               : Texts::tr("no readings to plot: none of its %1 lines holds a number").arg(parser.lines());
}

bool haveDisplay() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

} // namespace

std::optional<QByteArray> readRecording(const QString& path, QString* error) {
#ifdef Q_OS_UNIX
    // Look before opening: opening a device can have effects of its own (a serial port drops its lines).
    struct stat before {};
    if (::stat(nativePath(path).constData(), &before) != 0) {
        *error = Texts::tr("cannot read %1: %2").arg(path, systemReason(errno));
        return std::nullopt;
    }
    if (!S_ISREG(before.st_mode)) {
        *error = notRegular(path, before.st_mode);
        return std::nullopt;
    }
    // Without blocking, and checked again once open: it may have been swapped for a FIFO meanwhile.
    const int fd = ::open(nativePath(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *error = Texts::tr("cannot read %1: %2").arg(path, systemReason(errno));
        return std::nullopt;
    }
    struct stat opened {};
    std::optional<QByteArray> text;
    if (::fstat(fd, &opened) != 0) {
        *error = Texts::tr("cannot read %1: %2").arg(path, systemReason(errno));
    } else if (!S_ISREG(opened.st_mode)) {
        *error = notRegular(path, opened.st_mode);
    } else if (opened.st_size > kMaxRecordingBytes) {
        *error =
            Texts::tr("%1 holds more than %2 MiB: too large for a recording").arg(path).arg(kMaxRecordingBytes >> 20);
    } else {
        // The size read is bounded whatever the file does meanwhile: one byte past the limit says it grew.
        QByteArray bytes(static_cast<qsizetype>(opened.st_size) + 1, Qt::Uninitialized);
        qsizetype got = 0;
        int failure = 0;
        while (got <= kMaxRecordingBytes) {
            if (got == bytes.size())
                bytes.resize(std::min<qsizetype>(bytes.size() * 2, kMaxRecordingBytes + 1));
            const ssize_t n = ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                failure = errno;
            if (n <= 0)
                break;
            got += n;
        }
        if (failure != 0) {
            *error = Texts::tr("cannot read %1: %2").arg(path, systemReason(failure));
        } else if (got > kMaxRecordingBytes) {
            *error = Texts::tr("%1 holds more than %2 MiB: too large for a recording")
                         .arg(path)
                         .arg(kMaxRecordingBytes >> 20);
        } else {
            bytes.truncate(got);
            text = bytes;
        }
    }
    ::close(fd);
    return text;
#else
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        *error = Texts::tr("%1 is not a regular file: only a saved data file can be plotted").arg(path);
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = Texts::tr("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    if (file.size() > kMaxRecordingBytes) {
        *error =
            Texts::tr("%1 holds more than %2 MiB: too large for a recording").arg(path).arg(kMaxRecordingBytes >> 20);
        return std::nullopt;
    }
    return file.read(kMaxRecordingBytes);
#endif
}

bool isSameFile(const QString& data, const QString& png) {
#ifdef Q_OS_UNIX
    struct stat a {};
    struct stat b {};
    return ::stat(nativePath(data).constData(), &a) == 0 && ::stat(nativePath(png).constData(), &b) == 0 &&
           a.st_dev == b.st_dev && a.st_ino == b.st_ino;
#else
    const QString canonical = QFileInfo(png).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(data).canonicalFilePath();
#endif
}

bool replaceFile(const QString& path, const QByteArray& bytes, QString* error) {
    const QFileInfo target(path);
    if (target.isSymLink() || (target.exists() && !target.isFile())) {
        *error = Texts::tr("%1 is not a regular file (a link, a folder or a device): only a regular file is replaced")
                     .arg(path);
        return false;
    }
    return replaceWith(path, bytes, error);
}

PlotOutcome savePng(const QByteArray& text, const QString& title, const QString& png, const QSize& size,
                    QString* message, QStringList* check) {
    const QFileInfo target(png);
    if (target.isSymLink() || (target.exists() && !target.isFile())) {
        *message = Texts::tr("%1 is not a regular file (a link, a folder or a device): the picture only replaces a "
                             "regular file")
                       .arg(png);
        return PlotOutcome::NotWritable;
    }
    PlotWindow window(title);
    window.addText(text);
    const RecordingParser& parser = window.parser();
    if (check)
        *check = window.checkLines();
    if (parser.series().isEmpty()) {
        *message = nothingToDraw(parser);
        return PlotOutcome::NothingToDraw;
    }
    // The whole picture is made before anything is written.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!window.picture(title, size).save(&buffer, "PNG")) {
        *message = Texts::tr("cannot draw the picture %1").arg(png);
        return PlotOutcome::NotWritable;
    }
    if (!replaceWith(png, bytes, message))
        return PlotOutcome::NotWritable;
    message->clear();
    if (parser.nonFinite() > 0)
        *message = Texts::tr("%1 readings not drawn (infinite, not a number or beyond a double's range)")
                       .arg(parser.nonFinite());
    return PlotOutcome::Written;
}

PlotOutcome plotFile(int& argc, char** argv, const PlotJob& job, FILE* log) {
    const auto say = [log](const QString& text) { std::fprintf(log, "gaugefetch: %s\n", qPrintable(text)); };
    QString error;
    const std::optional<QByteArray> text = readRecording(job.file, &error);
    if (!text) {
        say(error);
        return PlotOutcome::NotReadable;
    }
    const QString title = QFileInfo(job.file).fileName();
    if (job.check) {
        // Nothing is drawn: no display, no platform, only the texts.
        QCoreApplication app(argc, argv);
        installTranslations();
        RecordingParser parser;
        parser.addText(*text);
        const RecordingCheck check = RecordingCheck::of(parser);
        for (const QString& line : check.lines())
            std::fprintf(stdout, "%s\n", qPrintable(line));
        std::fflush(stdout);
        if (!check.drawable()) {
            say(QStringLiteral("%1: %2").arg(job.file, nothingToDraw(parser)));
            return PlotOutcome::NothingToDraw;
        }
        return PlotOutcome::Checked;
    }
    if (!job.png.isEmpty()) {
        if (isSameFile(job.file, job.png)) {
            say(Texts::tr("--png %1 is the data file itself: the picture would replace the recording. Choose another "
                          "name for the picture.")
                    .arg(job.png));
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
        const PlotOutcome outcome = savePng(*text, title, job.png, job.size, &message, &check);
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
    if (!haveDisplay()) {
        say(Texts::tr("no display to open the plot window on. To draw the readings into a picture:\n"
                      "  gaugefetch --plot FILE --png OUT.png   (see --help)"));
        return PlotOutcome::NoDisplay;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("GaugeFetch"));
    installTranslations();
    PlotWindow window(title);
    window.addText(*text);
    window.show();
    QApplication::exec();
    return PlotOutcome::Shown;
}

} // namespace gf
