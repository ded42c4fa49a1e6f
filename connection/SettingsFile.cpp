#include "connection/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryFile>
#include <limits>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace gf {

namespace {

// The last port number in an open settings file. A settings file is a few bytes; a huge one is not ours, and
// reading it whole would stall the scan.
std::optional<qint16> lastNumberIn(QFile& file) {
    const auto numbers = SettingsFile::parse(file.read(SettingsFile::kReadLimit));
    if (numbers.empty())
        return std::nullopt;
    return numbers.back();
}

void setError(QString* error, const QString& why) {
    if (error)
        *error = why;
}

#ifdef Q_OS_UNIX

QString systemError(int number) {
    return QString::fromLocal8Bit(std::strerror(number));
}

// Why what a stat describes cannot be the settings file; empty for a regular file.
QString kindProblem(mode_t mode) {
    if (S_ISREG(mode))
        return {};
    if (S_ISLNK(mode))
        return SettingsFile::tr("it is a symbolic link");
    if (S_ISFIFO(mode))
        return SettingsFile::tr("it is a FIFO");
    if (S_ISDIR(mode))
        return SettingsFile::tr("it is a folder");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return SettingsFile::tr("it is a device");
    return SettingsFile::tr("it is not a regular file");
}

// What is at `path`, the path itself and not what a link there points to: false with the reason when it is
// something other than a regular file, or cannot be looked at; `absent` tells a missing one.
bool inspect(const QByteArray& path, bool* absent, QString* error) {
    struct stat st {};
    *absent = false;
    if (::lstat(path.constData(), &st) != 0) {
        if (errno == ENOENT) {
            *absent = true;
            return true;
        }
        setError(error, systemError(errno));
        return false;
    }
    const QString problem = kindProblem(st.st_mode);
    if (!problem.isEmpty()) {
        setError(error, problem);
        return false;
    }
    return true;
}

#endif

} // namespace

SettingsFile::SettingsFile(QString folder, QString olderFolder)
    : m_folder(std::move(folder)), m_olderFolder(std::move(olderFolder)) {}

std::optional<qint16> SettingsFile::readLast(QString* error) const {
    if (const auto own = readOwn(error))
        return own;
    // The file beside the program, from the time the program could write there: its port is still the one
    // that worked last. Its own troubles are not this file's.
    if (m_olderFolder.isEmpty())
        return std::nullopt;
    return SettingsFile(m_olderFolder).readOwn(nullptr);
}

QString SettingsFile::path() const {
    return QDir::toNativeSeparators(QDir(m_folder).filePath(QString::fromLatin1(kFileName)));
}

QByteArray SettingsFile::format(qint16 port) {
    QByteArray line = port < 0 ? QByteArray("-") : QByteArray(" ");
    line += QByteArray::number(port < 0 ? -static_cast<int>(port) : static_cast<int>(port));
    return line + " \r\n";
}

std::vector<qint16> SettingsFile::parse(const QByteArray& text) {
    std::vector<qint16> numbers;
    QByteArray token;
    auto flush = [&] {
        if (token.isEmpty())
            return;
        bool ok = false;
        const long long value = token.toLongLong(&ok, 10);
        if (ok && value >= std::numeric_limits<qint16>::min() && value <= std::numeric_limits<qint16>::max())
            numbers.push_back(static_cast<qint16>(value));
        token.clear();
    };
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n')
            flush();
        else
            token += c;
    }
    flush();
    return numbers;
}

#ifdef Q_OS_UNIX

bool SettingsFile::ensureExists(QString* error) const {
    const QByteArray name = QFile::encodeName(path());
    bool absent = false;
    if (!inspect(name, &absent, error))
        return false;
    if (!absent)
        return true;
    // Created exclusively: a link or a FIFO put there meanwhile makes this fail instead of being opened.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int number = errno;
        // Created by someone else in between: it is fine if it is a regular file.
        if (number == EEXIST)
            return inspect(name, &absent, error) && !absent;
        setError(error, systemError(number));
        return false;
    }
    ::close(fd);
    return true;
}

std::optional<qint16> SettingsFile::readOwn(QString* error) const {
    const QByteArray name = QFile::encodeName(path());
    bool absent = false;
    if (!inspect(name, &absent, error) || absent)
        return std::nullopt;
    // What is opened is checked again: it may have been replaced since. Opening without waiting, so a FIFO
    // put there meanwhile cannot hold the program.
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        setError(error, errno == ELOOP ? kindProblem(S_IFLNK) : systemError(errno));
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        setError(error, kindProblem(st.st_mode));
        ::close(fd);
        return std::nullopt;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        setError(error, file.errorString());
        return std::nullopt;
    }
    return lastNumberIn(file);
}

bool SettingsFile::write(qint16 port, QString* error) const {
    const QByteArray name = QFile::encodeName(path());
    bool absent = false;
    if (!inspect(name, &absent, error))
        return false;
    struct stat st {};
    const bool keepMode = !absent && ::lstat(name.constData(), &st) == 0;

    // A name of this run's own beside the file, created exclusively and never through a link.
    const QString folder = QFileInfo(path()).absolutePath();
    QByteArray temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = QFile::encodeName(
            QDir(folder).filePath(QStringLiteral(".%1.%2-%3.tmp")
                                      .arg(QString::fromLatin1(kFileName))
                                      .arg(QCoreApplication::applicationPid())
                                      .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))));
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        setError(error, systemError(errno));
        return false;
    }
    // The replacement keeps the permissions the file had; when it cannot, the usual ones will do.
    if (keepMode && ::fchmod(fd, st.st_mode & 07777) != 0)
        errno = 0;
    const QByteArray line = format(port);
    int failure = 0;
    for (qsizetype written = 0; !failure && written < line.size();) {
        const ssize_t n = ::write(fd, line.constData() + written, static_cast<size_t>(line.size() - written));
        if (n > 0)
            written += n;
        else if (n < 0 && errno != EINTR)
            failure = errno;
    }
    if (!failure && ::fsync(fd) != 0)
        failure = errno;
    if (::close(fd) != 0 && !failure)
        failure = errno;
    // The rename replaces whatever is at the name itself, a link put there meanwhile included, never its target.
    if (!failure && ::rename(temp.constData(), name.constData()) != 0)
        failure = errno;
    if (failure) {
        ::unlink(temp.constData());
        setError(error, systemError(failure));
        return false;
    }
    return true;
}

#else

bool SettingsFile::ensureExists(QString* error) const {
    const QFileInfo info(path());
    if (info.isSymLink() || (info.exists() && !info.isFile())) {
        setError(error, SettingsFile::tr("it is not a regular file"));
        return false;
    }
    if (info.exists())
        return true;
    QFile file(path());
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        setError(error, file.errorString());
        return false;
    }
    return true;
}

std::optional<qint16> SettingsFile::readOwn(QString* error) const {
    const QFileInfo info(path());
    if (!info.exists() && !info.isSymLink())
        return std::nullopt;
    if (info.isSymLink() || !info.isFile()) {
        setError(error, SettingsFile::tr("it is not a regular file"));
        return std::nullopt;
    }
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, file.errorString());
        return std::nullopt;
    }
    return lastNumberIn(file);
}

bool SettingsFile::write(qint16 port, QString* error) const {
    const QFileInfo info(path());
    if (info.isSymLink() || (info.exists() && !info.isFile())) {
        setError(error, SettingsFile::tr("it is not a regular file"));
        return false;
    }
    QSaveFile file(path());
    const QByteArray line = format(port);
    if (!file.open(QIODevice::WriteOnly) || file.write(line) != line.size() || !file.commit()) {
        setError(error, file.errorString());
        return false;
    }
    return true;
}

#endif

QString olderSettingsFolderFor(const QString& programFolder, const QString& settingsFolder) {
    return QDir(programFolder) == QDir(settingsFolder) ? QString() : programFolder;
}

QString settingsFolderFor(const QString& programFolder) {
    QTemporaryFile probe(QDir(programFolder).filePath(QStringLiteral(".gaugefetch-XXXXXX")));
    if (probe.open())
        return programFolder;
    const QString config = userSettingsFolder();
    QDir().mkpath(config);
    return config;
}

} // namespace gf
