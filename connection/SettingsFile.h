#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <optional>
#include <vector>

namespace gf {

// The last-port file "kl230.ini": one line holding the port that last worked, e.g. " 3 " CR LF.
// Only a regular file is read or replaced; a link, a FIFO, a device or a folder at its place is left alone,
// and the operations say why.
class SettingsFile {
    Q_DECLARE_TR_FUNCTIONS(gf::SettingsFile)

public:
    static constexpr const char* kFileName = "kl230.ini";
    // A settings file is a few bytes; a bigger one is not ours, and reading it whole would stall the scan.
    static constexpr qint64 kReadLimit = 64 * 1024;

    // `olderFolder`, if given, holds a file that is read when this one holds no number, and never written.
    explicit SettingsFile(QString folder, QString olderFolder = {});

    QString path() const;

    // Blank (or '-'), digits, blank, CR LF.
    static QByteArray format(qint16 port);
    // Every whole number of the 16-bit range in the text, in order; entries that are not are skipped.
    static std::vector<qint16> parse(const QByteArray& text);

    // Creates the file empty when it is missing; leaves an existing regular file alone. False, with the
    // reason in `error`, when there is something else at its place or it cannot be created.
    bool ensureExists(QString* error = nullptr) const;
    // The last number in the file, if any, else in the older folder's. Nothing is read from anything but a
    // regular file; then `error` says why (it stays untouched when the file is merely missing or holds no
    // number).
    std::optional<qint16> readLast(QString* error = nullptr) const;
    // Replaces the file's content in one step: written beside it under a name of its own, then renamed over
    // it. False (with the reason in `error`) when something other than a regular file is there or the
    // writing fails; the old file then stays as it was.
    bool write(qint16 port, QString* error = nullptr) const;

private:
    // The last number in this folder's file alone.
    std::optional<qint16> readOwn(QString* error) const;

    QString m_folder;
    QString m_olderFolder;
};

// The folder to read an older last-port file from, for a program in `programFolder` whose file lives in
// `settingsFolder`: the program's own folder when the two differ, else none.
QString olderSettingsFolderFor(const QString& programFolder, const QString& settingsFolder);

// The folder of the last-port file: the program's own when it may be written there, else the user's
// configuration folder (an installed program in a system folder).
QString settingsFolderFor(const QString& programFolder);
// The user's configuration folder of the program: ~/.config/GaugeFetch on Linux, %APPDATA%\GaugeFetch on
// Windows (one file per platform).
QString userSettingsFolder();

} // namespace gf
