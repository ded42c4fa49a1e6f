#include "download/DataFile.h"

#include "download/NativeName.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace gf {

namespace {

// Names tried for the file beside the final one before giving up: another run writing into the same
// folder takes a name of its own, never ours.
constexpr int kAsideNameAttempts = 100;

std::filesystem::path nativePath(const QString& path) {
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(nativeName(path).toStdString());
#endif
}

QString randomTag() {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString tag;
    for (int i = 0; i < 6; ++i)
        tag += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)]);
    return tag;
}

#ifdef Q_OS_UNIX
QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}
#endif

// Gives `from` the name `to` unless something is there already; false, with the reason, otherwise.
bool renameNoReplace(const QString& from, const QString& to, QString* error) {
#ifdef Q_OS_UNIX
    const QByteArray src = nativeName(from);
    const QByteArray dst = nativeName(to);
#if defined(Q_OS_LINUX) && defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, src.constData(), AT_FDCWD, dst.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
        *error = systemReason(errno);
        return false;
    }
#endif
    // A hard link fails when the name is taken, whatever is there.
    if (::link(src.constData(), dst.constData()) == 0) {
        ::unlink(src.constData());
        return true;
    }
    if (errno == EEXIST) {
        *error = systemReason(errno);
        return false;
    }
    // File systems without hard links (a FAT memory stick): look, then rename. Another program could take
    // the name in between; nothing better is offered there.
    struct stat st;
    if (::lstat(dst.constData(), &st) == 0) {
        *error = systemReason(EEXIST);
        return false;
    }
    if (::rename(src.constData(), dst.constData()) != 0) {
        *error = systemReason(errno);
        return false;
    }
    return true;
#else
    // Qt refuses to rename onto an existing name.
    QFile file(from);
    if (!file.rename(to)) {
        *error = file.errorString();
        return false;
    }
    return true;
#endif
}

} // namespace

DataFile::DataFile(QString path, Placement placement, Fragment fragment)
    : m_path(std::move(path)), m_placement(placement), m_fragment(fragment) {}

QString DataFile::incompletePath(const QString& path) {
    const QFileInfo final(path);
    const QString suffix = final.suffix().isEmpty() ? QString() : QLatin1Char('.') + final.suffix();
    return final.dir().filePath(final.completeBaseName() + QStringLiteral(".incomplete") + suffix);
}

DataFile::~DataFile() {
    m_file.close();
}

bool DataFile::occupied(const QString& path) {
#ifdef Q_OS_UNIX
    struct stat st;
    return ::lstat(nativeName(path).constData(), &st) == 0;
#else
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
#endif
}

bool DataFile::open() {
    m_error.clear();
    if (!aside()) {
        m_created = create(m_path);
        return m_created;
    }
    // What replaces a file must be one: a device, a pipe or a folder at the final name is not a data file.
#ifdef Q_OS_UNIX
    struct stat st;
    const bool there = ::lstat(nativeName(m_path).constData(), &st) == 0;
    if (there && !S_ISLNK(st.st_mode) && !S_ISREG(st.st_mode)) {
#else
    const QFileInfo target(m_path);
    if (!target.isSymLink() && target.exists() && !target.isFile()) {
#endif
        m_error = tr("not a regular file");
        return false;
    }
    m_replacing = occupied(m_path);
    m_created = openAside();
    if (m_created && m_replacing)
        takeIdentityOf(m_path);
    return m_created;
}

bool DataFile::create(const QString& path) {
    m_writing = path;
#ifdef Q_OS_UNIX
    // Exclusive creation never follows a link and never truncates a file that appeared meanwhile; the name's
    // bytes are used as given.
    const int fd = ::open(nativeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        m_error = systemReason(errno);
        return false;
    }
    if (!m_file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        m_error = m_file.errorString();
        return false;
    }
    return true;
#else
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        m_error = m_file.errorString();
        return false;
    }
    return true;
#endif
}

void DataFile::takeIdentityOf(const QString& path) {
#ifdef Q_OS_UNIX
    // The file that replaces another is no more open than it was: its permissions, and its owner and group
    // where this user may set them. A group that cannot be kept gets no rights in its place.
    struct stat st;
    if (::lstat(nativeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return;
    const int fd = m_file.handle();
    mode_t mode = st.st_mode & 0777;
    if (::fchown(fd, st.st_uid, st.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), st.st_gid) != 0)
        mode &= ~static_cast<mode_t>(070);
    [[maybe_unused]] const int kept = ::fchmod(fd, mode);
#else
    Q_UNUSED(path)
#endif
}

bool DataFile::openAside() {
    const QFileInfo final(m_path);
    const QString suffix = final.suffix().isEmpty() ? QString() : QLatin1Char('.') + final.suffix();
    for (int attempt = 0; attempt < kAsideNameAttempts; ++attempt) {
        // The data file's own suffix stays last, so a kept fragment still opens like a recording.
        const QString beside =
            final.dir().filePath(QStringLiteral("%1.part-%2%3").arg(final.completeBaseName(), randomTag(), suffix));
        if (create(beside))
            return true;
        if (!occupied(beside))
            break; // not a clash of names: the folder cannot be written
    }
    m_writing = m_path;
    return false;
}

void DataFile::write(const QByteArray& line) {
    if (failed())
        return;
    const QByteArray record = line + "\r\n";
    qint64 done = 0;
    while (done < record.size()) {
        // A partial write is followed by one that fails with the system's reason.
        const qint64 n = m_file.write(record.constData() + done, record.size() - done);
        if (n <= 0) {
            m_error = m_file.errorString();
            m_file.resize(m_size); // a device that cannot be cut back keeps its fragment
            return;
        }
        done += n;
    }
    m_size += record.size();
    ++m_lines;
}

bool DataFile::finish() {
    m_file.close();
    if (!aside() || failed())
        return !failed();
    const QString beside = m_writing;
    if (m_placement == Placement::PlaceAtEnd) {
        QString why;
        if (!renameNoReplace(beside, m_path, &why)) {
            m_error = why;
            return false;
        }
    } else {
        // Whatever is at the final name, a link included, is replaced in one step, never written through.
        std::error_code ec;
        std::filesystem::rename(nativePath(beside), nativePath(m_path), ec);
        if (ec) {
            m_error = QString::fromLocal8Bit(ec.message().c_str());
            return false;
        }
    }
    m_writing = m_path;
    return true;
}

void DataFile::discard() {
    m_file.close();
    // Only what this run created: a file that was there before is not ours to remove.
    if (m_created) {
#ifdef Q_OS_UNIX
        ::unlink(nativeName(m_writing).constData());
#else
        QFile::remove(m_writing);
#endif
    }
    m_created = false;
}

void DataFile::keep() {
    m_file.close();
    if (!aside() || !m_created || (m_replacing && m_fragment == Fragment::TakesFinalName))
        return;
    // An earlier fragment at the incomplete name is not replaced: the lines then stay beside.
    const QString name = m_fragment == Fragment::NamedIncomplete ? incompletePath(m_path) : m_path;
    QString ignored; // a name taken meanwhile: the lines stay beside, where writingPath() says
    if (renameNoReplace(m_writing, name, &ignored))
        m_writing = name;
}

} // namespace gf
