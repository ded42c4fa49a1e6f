#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace gf {

// The last-port file "kl230.ini": one line holding the port that last worked, e.g. " 3 " CR LF.
class SettingsFile {
public:
    static constexpr const char* kFileName = "kl230.ini";

    explicit SettingsFile(QString folder);

    QString path() const;

    // Blank (or '-'), digits, blank, CR LF.
    static QByteArray format(qint16 port);
    // Every whole number of the 16-bit range in the text, in order; entries that are not are skipped.
    static std::vector<qint16> parse(const QByteArray& text);

    // Creates the file empty when it is missing; leaves an existing one alone.
    bool ensureExists() const;
    // The last number in the file, if any.
    std::optional<qint16> readLast() const;
    // Replaces the file's content; false (with the reason in `error`) when it cannot be written.
    bool write(qint16 port, QString* error = nullptr) const;

private:
    QString m_folder;
};

} // namespace gf
