#include "plot/DataFiles.h"

#include "download/NativeName.h"
#include "plot/RecordingCheck.h"
#include "plot/RecordingParser.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <limits>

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

// The name's bytes as given on the command line, even those that are no valid UTF-8.
QByteArray nativePath(const QString& path) {
    return nativeName(path);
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

} // namespace

QString nothingToDraw(const RecordingParser& parser) {
    return parser.nonFinite() > 0
               ? Texts::tr("no readings to plot: none of its %n lines holds a number that can be drawn (%1)", "",
                           static_cast<int>(parser.lines()))
                     .arg(Texts::tr("%n readings infinite, not a number or beyond a double's range", "",
                                    static_cast<int>(parser.nonFinite())))
               : Texts::tr("no readings to plot: none of its %n lines holds a number", "",
                           static_cast<int>(parser.lines()));
}

namespace {

// A file is read a part at a time and each part parsed at once: the text of millions of lines is never
// held whole beside its readings.
constexpr qsizetype kReadPart = 1 << 20;

// Hands the parser whole lines only: what follows a part's last line feed waits for the next part.
class WholeLines {
public:
    explicit WholeLines(RecordingParser& parser) : m_parser(parser) {}
    void take(const QByteArray& part) {
        const qsizetype lastFeed = part.lastIndexOf('\n');
        if (lastFeed < 0) {
            m_rest += part;
            return;
        }
        if (m_rest.isEmpty()) {
            m_parser.addText(QByteArray::fromRawData(part.constData(), lastFeed + 1));
        } else {
            m_rest.append(part.constData(), lastFeed + 1);
            m_parser.addText(m_rest);
            m_rest.clear();
        }
        m_rest.append(part.constData() + lastFeed + 1, part.size() - lastFeed - 1);
    }
    // The last line, if the file does not end with a line feed.
    void finish() {
        if (!m_rest.isEmpty())
            m_parser.addText(m_rest);
        m_rest.clear();
    }

private:
    RecordingParser& m_parser;
    QByteArray m_rest;
};

QString tooLarge(const QString& path) {
    return Texts::tr("%1 holds more than %2 MiB: too large for a recording").arg(path).arg(kMaxRecordingBytes >> 20);
}

} // namespace

bool readRecording(const QString& path, RecordingParser& parser, QString* error) {
#ifdef Q_OS_UNIX
    // Look before opening: opening a device can have effects of its own (a serial port drops its lines).
    struct stat before {};
    if (::stat(nativePath(path).constData(), &before) != 0) {
        *error = Texts::tr("cannot read %1: %2").arg(path, systemReason(errno));
        return false;
    }
    if (!S_ISREG(before.st_mode)) {
        *error = notRegular(path, before.st_mode);
        return false;
    }
    // Without blocking, and checked again once open: it may have been swapped for a FIFO meanwhile.
    const int fd = ::open(nativePath(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *error = Texts::tr("cannot read %1: %2").arg(path, systemReason(errno));
        return false;
    }
    struct stat opened {};
    bool read = false;
    if (::fstat(fd, &opened) != 0) {
        *error = Texts::tr("cannot read %1: %2").arg(path, systemReason(errno));
    } else if (!S_ISREG(opened.st_mode)) {
        *error = notRegular(path, opened.st_mode);
    } else if (opened.st_size > kMaxRecordingBytes) {
        *error = tooLarge(path);
    } else {
        parser.expectBytes(opened.st_size);
        WholeLines lines(parser);
        QByteArray part(kReadPart, Qt::Uninitialized);
        // The size read is bounded whatever the file does meanwhile: a byte past the limit says it grew.
        qint64 got = 0;
        int failure = 0;
        for (;;) {
            part.resize(kReadPart);
            const ssize_t n = ::read(fd, part.data(), static_cast<size_t>(part.size()));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                failure = errno;
            if (n <= 0)
                break;
            got += n;
            if (got > kMaxRecordingBytes)
                break;
            part.resize(n);
            lines.take(part);
        }
        if (failure != 0) {
            *error = Texts::tr("cannot read %1: %2").arg(path, systemReason(failure));
        } else if (got > kMaxRecordingBytes) {
            *error = tooLarge(path);
        } else {
            lines.finish();
            read = true;
        }
    }
    ::close(fd);
    return read;
#else
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        *error = Texts::tr("%1 is not a regular file: only a saved data file can be plotted").arg(path);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = Texts::tr("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    if (file.size() > kMaxRecordingBytes) {
        *error = tooLarge(path);
        return false;
    }
    parser.expectBytes(file.size());
    WholeLines lines(parser);
    qint64 got = 0;
    for (;;) {
        QByteArray part = file.read(kReadPart);
        if (part.isEmpty())
            break;
        got += part.size();
        if (got > kMaxRecordingBytes) {
            *error = tooLarge(path);
            return false;
        }
        lines.take(part);
    }
    if (file.error() != QFileDevice::NoError) {
        *error = Texts::tr("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    lines.finish();
    return true;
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

PlotOutcome printCheck(const RecordingParser& parser, const QString& file, FILE* out, FILE* log, bool changes) {
    const auto say = [log](const QString& text) { std::fprintf(log, "gaugefetch: %s\n", qPrintable(text)); };
    const RecordingCheck check = RecordingCheck::of(
        parser, changes ? std::optional<double>(-std::numeric_limits<double>::infinity()) : std::nullopt);
    for (const QString& line : check.lines())
        std::fprintf(out, "%s\n", line.toLocal8Bit().constData());
    std::fflush(out);
    if (!check.drawable()) {
        say(QStringLiteral("%1: %2").arg(file, nothingToDraw(parser)));
        return PlotOutcome::NothingToDraw;
    }
    return PlotOutcome::Checked;
}

} // namespace gf
