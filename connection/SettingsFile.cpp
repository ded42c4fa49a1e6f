#include "connection/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <limits>

namespace gf {

SettingsFile::SettingsFile(QString folder) : m_folder(std::move(folder)) {}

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

bool SettingsFile::ensureExists() const {
    QFile file(path());
    if (!file.open(QIODevice::Append))
        return false;
    file.close();
    return true;
}

std::optional<qint16> SettingsFile::readLast() const {
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A settings file is a few bytes; a huge one is not ours, and reading it whole would stall the scan.
    const auto numbers = parse(file.read(64 * 1024));
    if (numbers.empty())
        return std::nullopt;
    return numbers.back();
}

bool SettingsFile::write(qint16 port, QString* error) const {
    QFile file(path());
    const QByteArray line = format(port);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(line) != line.size() || !file.flush()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    file.close();
    return true;
}

} // namespace gf
