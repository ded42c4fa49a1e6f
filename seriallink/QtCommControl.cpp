#include "seriallink/QtCommControl.h"

#include "seriallink/SystemComm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <chrono>
#include <cstring>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace gf {

namespace {
// Every lock format fits in far less.
constexpr qsizetype kLockFileReadAtMost = 256;
// A lock file that names no process is taken for one still being written until it is this old.
constexpr std::chrono::seconds kLockBeingWritten{2};

QSerialPort::Parity qtParity(Parity parity) {
    switch (parity) {
    case Parity::None:
        break;
    case Parity::Even:
        return QSerialPort::EvenParity;
    case Parity::Odd:
        return QSerialPort::OddParity;
    case Parity::Mark:
        return QSerialPort::MarkParity;
    case Parity::Space:
        return QSerialPort::SpaceParity;
    }
    return QSerialPort::NoParity;
}

QSerialPort::StopBits qtStopBits(StopBits stopBits) {
    switch (stopBits) {
    case StopBits::One:
        break;
    case StopBits::OneAndHalf:
        return QSerialPort::OneAndHalfStop;
    case StopBits::Two:
        return QSerialPort::TwoStop;
    }
    return QSerialPort::OneStop;
}
} // namespace

QStringList QtCommControl::defaultLockFolders() {
#ifdef Q_OS_UNIX
    return {QStringLiteral("/var/lock"),        QStringLiteral("/run/lock"),        QStringLiteral("/etc/locks"),
            QStringLiteral("/var/spool/locks"), QStringLiteral("/var/spool/uucp"),  QStringLiteral("/tmp"),
            QStringLiteral("/var/tmp"),         QStringLiteral("/var/lock/lockdev")};
#else
    return {};
#endif
}

QtCommControl::Locks QtCommControl::checkLocks(const QString& device, const QStringList& folders) {
    Locks locks;
#ifdef Q_OS_UNIX
    // Older programs name the lock after the device's file name; Qt after its path below /dev, slashes made
    // underscores (LCK..pts_4).
    QStringList names{QStringLiteral("LCK..") + QFileInfo(device).fileName()};
    if (device.startsWith(QLatin1String("/dev/"))) {
        const QString qtName = QStringLiteral("LCK..") + device.mid(5).replace(QLatin1Char('/'), QLatin1Char('_'));
        if (!names.contains(qtName))
            names << qtName;
    }
    for (const QString& folder : folders) {
        for (const QString& name : names) {
            // Only a regular file is a lock: a pipe left in its place (some of these folders are open to every
            // user) would block the open, and the connection with it, for good.
            const QByteArray path = QFile::encodeName(QDir(folder).filePath(name));
            const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            if (fd < 0)
                continue;
            struct stat st {};
            QByteArray content(kLockFileReadAtMost, '\0');
            ssize_t got = -1;
            if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
                got = ::read(fd, content.data(), static_cast<size_t>(content.size()));
            ::close(fd);
            if (got < 0)
                continue;
            content.truncate(static_cast<qsizetype>(got));
            const std::optional<qint64> pid = lockFilePid(content);
            // Qt's format names the machine: a process number of another one cannot be checked here.
            const QList<QByteArray> fields = content.split('\n');
            const bool otherMachine =
                fields.size() >= 3 && !fields.at(2).isEmpty() && fields.at(2) != QSysInfo::machineHostName().toUtf8();
            if (pid && (otherMachine || ::kill(static_cast<pid_t>(*pid), 0) == 0 || errno == EPERM)) {
                locks.holder = pid;
                return locks;
            }
            // A lock without a process number may be one that is being written just now.
            if (!pid && std::chrono::seconds(::time(nullptr) - st.st_mtime) < kLockBeingWritten)
                continue;
            // Its holder is gone: the lock is stale, and would lock the user out for good.
            if (::unlink(path.constData()) != 0 && errno != ENOENT && locks.staleLeft.isEmpty())
                locks.staleLeft = QFile::decodeName(path);
        }
    }
#else
    Q_UNUSED(device)
    Q_UNUSED(folders)
#endif
    return locks;
}

std::optional<qint64> QtCommControl::lockFilePid(const QByteArray& content) {
    qint64 pid = 0;
    bool ok = false;
    // The binary form is a native 4-byte int. Process numbers stay far below 2^24, so one of its bytes is
    // zero, which no text form has; any other byte may be a newline or a digit.
    if (content.size() == 4 && content.contains('\0')) {
        qint32 binary = 0;
        std::memcpy(&binary, content.constData(), sizeof binary);
        pid = binary;
        ok = true;
    } else {
        // "   1234\n" of older programs, or Qt's "1234\nprogram\nhost\n": the number comes first.
        pid = content.split('\n').value(0).trimmed().toLongLong(&ok);
    }
    if (!ok || pid <= 0)
        return std::nullopt;
    return pid;
}

QtCommControl::QtCommControl(PortMap map) : m_map(std::move(map)) {
    // A device that streams fast during a wait would otherwise grow it without end.
    m_port.setReadBufferSize(kReadBufferLimit);
    // QSerialPort reads in the background whenever the event loop runs. When the device goes away it keeps
    // failing there, turn after turn, with the port still open: close it at the first such error, so an
    // idle program does not spin, and later operations fail like those on a closed line.
    QObject::connect(&m_port, &QSerialPort::errorOccurred, &m_port, [this](QSerialPort::SerialPortError error) {
        if ((error == QSerialPort::ResourceError || error == QSerialPort::ReadError) && m_port.isOpen())
            markLost();
    });
}

QtCommControl::~QtCommControl() {
    if (m_port.isOpen())
        m_port.close();
}

void QtCommControl::setCommPort(qint16 port) {
    if (m_port.isOpen())
        throw CommError(CommFault::AlreadyOpen, QStringLiteral("Port already open"));
    m_commPort = port;
}

void QtCommControl::setSettings(const LineSettings& settings) {
    m_settings = settings;
    if (m_port.isOpen())
        applySettings();
}

void QtCommControl::setDTREnable(bool enable) {
    m_dtr = enable;
    // A pseudo-terminal has no DTR line; the logger needs none there.
    if (m_port.isOpen() && !m_port.setDataTerminalReady(enable))
        m_port.clearError();
}

void QtCommControl::applySettings() {
    const bool ok = m_port.setBaudRate(m_settings.baud) && m_port.setParity(qtParity(m_settings.parity)) &&
                    m_port.setDataBits(static_cast<QSerialPort::DataBits>(m_settings.dataBits)) &&
                    m_port.setStopBits(qtStopBits(m_settings.stopBits));
    if (!ok) {
        const QString why = m_port.errorString();
        m_port.close();
        throw CommError(CommFault::InvalidDevice, QStringLiteral("The line settings were refused: %1").arg(why));
    }
}

void QtCommControl::setPortOpen(bool open) {
    if (!open) {
        if (m_port.isOpen())
            m_port.close();
        m_lost = false;
        m_received.clear();
        return;
    }
    if (m_port.isOpen())
        throw CommError(CommFault::AlreadyOpen, QStringLiteral("Port already open"));
    const auto device = m_map.deviceFor(m_commPort);
    if (!device)
        throw CommError(CommFault::InvalidPort, QStringLiteral("Invalid port number %1").arg(m_commPort));
    m_lost = false;
    m_received.clear();
    // What is opened and locked; messages name what the user gave.
    QString target = *device;
#ifdef Q_OS_UNIX
    const QByteArray path = QFile::encodeName(*device);
    if (::access(path.constData(), F_OK) != 0)
        throw CommError(CommFault::InvalidPort, QStringLiteral("%1 does not exist").arg(*device));
    // QSerialPort reports a port held by another program (its lock file) and a port the user may not open
    // with the same error; the user needs different advice for each.
    if (::access(path.constData(), R_OK | W_OK) != 0 && errno == EACCES)
        throw CommError(CommFault::PermissionDenied, QStringLiteral("No permission to open %1").arg(*device));
    // Other programs lock a port under the device's own name, not under a link such as /dev/serial/by-id/...:
    // both our check and Qt's lock must see that name, or two programs read one line.
    const QString canonical = QFileInfo(*device).canonicalFilePath();
    if (!canonical.isEmpty())
        target = canonical;
    // Qt takes a lock without its program name for stale and deletes it: a terminal program of the older
    // kind would then share the line with us. A live lock in any format means the port is taken.
    const Locks locks = checkLocks(target, m_lockFolders);
    const QString shown = target == *device ? *device : QStringLiteral("%1 (%2)").arg(*device, target);
    if (locks.holder)
        throw CommError(CommFault::Busy, QStringLiteral("%1 is locked by process %2").arg(shown).arg(*locks.holder));
    if (!locks.staleLeft.isEmpty())
        throw CommError(CommFault::StaleLock, locks.staleLeft);
#endif
    m_port.setPortName(target);
    if (!m_port.open(QIODevice::ReadWrite)) {
        const QString why = QStringLiteral("%1: %2").arg(*device, m_port.errorString());
        const auto error = m_port.error();
        m_port.clearError();
        switch (error) {
        case QSerialPort::DeviceNotFoundError:
            throw CommError(CommFault::InvalidPort, why);
        case QSerialPort::PermissionError:
            throw CommError(CommFault::Busy, why);
        case QSerialPort::OpenError:
            throw CommError(CommFault::AlreadyOpen, why);
        case QSerialPort::UnsupportedOperationError:
            throw CommError(CommFault::InvalidDevice, why);
        default:
            throw CommError(CommFault::InvalidDevice, why);
        }
    }
    applySettings();
    setDTREnable(m_dtr);
}

void QtCommControl::requireOpen() const {
    if (m_lost)
        throw CommError(CommFault::LineLost, QStringLiteral("The serial device was disconnected"));
    if (!m_port.isOpen())
        throw CommError(CommFault::NotOpen, QStringLiteral("Device not open"));
}

void QtCommControl::markLost() {
    // An adapter that is pulled keeps failing reads while the port still looks open: close it for good,
    // but keep what it had received, to be read like any other input.
    if (m_port.isOpen()) {
        m_received += m_port.readAll();
        m_port.close();
    }
    m_lost = true;
}

void QtCommControl::loseLine(const QString& why) {
    markLost();
    throw CommError(CommFault::LineLost, QStringLiteral("The serial device was disconnected (%1)").arg(why));
}

int QtCommControl::pendingInSystem() {
#ifdef Q_OS_UNIX
    const int fd = static_cast<int>(m_port.handle());
    int pending = 0;
    if (::ioctl(fd, FIONREAD, &pending) != 0)
        loseLine(QString::fromLocal8Bit(strerror(errno)));
    if (pending > 0)
        return pending;
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)))
        loseLine(QStringLiteral("hang-up"));
    return 0;
#else
    return 0;
#endif
}

void QtCommControl::pullPending() {
    // QSerialPort only reads from the device when its event loop runs or a wait is called.
    if (pendingInSystem() > 0) {
        m_port.waitForReadyRead(0);
        const auto error = m_port.error();
        m_port.clearError();
        if (m_lost || error == QSerialPort::ResourceError || error == QSerialPort::ReadError)
            loseLine(QStringLiteral("read error"));
    }
}

int QtCommControl::inBufferCount() {
    if (!m_lost) {
        requireOpen();
        try {
            const int system = pendingInSystem();
            return static_cast<int>(m_port.bytesAvailable()) + system;
        } catch (const CommError&) {
            // lost just now: what it received is counted below
        }
    }
    if (m_received.isEmpty())
        requireOpen();
    return static_cast<int>(m_received.size());
}

void QtCommControl::clearInBuffer() {
    m_received.clear();
    if (!m_port.isOpen())
        return;
    m_port.clear(QSerialPort::Input);
    m_port.clearError();
}

void QtCommControl::output(const QByteArray& data) {
    requireOpen();
    if (m_port.write(data) != data.size())
        loseLine(m_port.errorString());
    // Sent now, not at the next turn of the event loop: the waits between characters must pace the line.
    m_port.flush();
    if (m_port.bytesToWrite() > 0 && !m_port.waitForBytesWritten(static_cast<int>(kWriteLimit.count())))
        loseLine(QStringLiteral("write timed out"));
    if (m_port.error() == QSerialPort::ResourceError || m_port.error() == QSerialPort::WriteError)
        loseLine(m_port.errorString());
    m_port.clearError();
}

QByteArray QtCommControl::input() {
    if (!m_lost) {
        requireOpen();
        try {
            if (m_inputLen <= 0 || m_port.bytesAvailable() < m_inputLen)
                pullPending();
            QByteArray got = m_inputLen > 0 ? m_port.read(m_inputLen) : m_port.readAll();
            // A read that empties QSerialPort's buffer turns its read notifier back on: held, it stays off,
            // and is turned on when the hold ends.
            if (m_heldNotifier && m_heldNotifier->isEnabled()) {
                m_heldNotifierWasOn = true;
                m_heldNotifier->setEnabled(false);
            }
            return got;
        } catch (const CommError&) {
            // lost just now: what it received is read below
        }
    }
    // The line is gone; what arrived before is still handed out, then reads fail.
    if (m_received.isEmpty())
        requireOpen();
    return takeInput(m_received, m_inputLen);
}

void QtCommControl::waitForNewInput(Nanos limit) {
    if (!m_port.isOpen() || limit <= Nanos::zero())
        return;
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(limit).count();
#ifdef Q_OS_UNIX
    try {
        pullPending();
    } catch (const CommError&) {
        return; // the next read reports it
    }
    pollfd p{static_cast<int>(m_port.handle()), POLLIN, 0};
    ::poll(&p, 1, static_cast<int>(ms));
#else
    m_port.waitForReadyRead(static_cast<int>(ms));
    m_port.clearError();
#endif
}

void QtCommControl::holdBackgroundReads(bool hold) {
    if (!hold) {
        if (m_heldNotifier && m_heldNotifierWasOn)
            m_heldNotifier->setEnabled(true);
        m_heldNotifier.clear();
        // What gathered is taken in at once: in the program's buffer it outlives a line that drops later.
        if (m_port.isOpen()) {
            try {
                pullPending();
            } catch (const CommError&) {
                // lost just now: the next read reports it
            }
        }
        return;
    }
    // QSerialPort reads whenever the event loop runs, through a read notifier among its children; it turns
    // that notifier off itself when its buffer is full, and on again at the next read. Without one (another
    // Qt), the line is read in the background as before: more wake-ups, nothing lost.
    const auto notifiers = m_port.findChildren<QSocketNotifier*>(Qt::FindDirectChildrenOnly);
    for (QSocketNotifier* notifier : notifiers) {
        if (notifier->type() != QSocketNotifier::Read)
            continue;
        m_heldNotifier = notifier;
        m_heldNotifierWasOn = notifier->isEnabled();
        notifier->setEnabled(false);
        return;
    }
}

std::unique_ptr<CommControl> makeSystemCommControl(PortMap map) {
    return std::make_unique<QtCommControl>(std::move(map));
}

} // namespace gf
