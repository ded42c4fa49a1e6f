/*
 * Asks the user questions through Qt message boxes and file dialogs, each owned by the active
 * window and blocking until answered. The three file dialogs follow one pattern. Each takes a
 * start folder from the request or from its own key in the user's QSettings and builds its name
 * filter with nameFilters. Each returns nothing when cancelled, and on success stores the chosen
 * folder under its key so the next call starts there. The beeper only forwards to the
 * application's system beep.
 */
#include "shell/window/WidgetPrompts.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

namespace gf {

// An Ok-only box answers Ok however it is closed. In a Yes/No box anything but Yes counts as No,
// Escape included.
MsgAnswer WidgetPrompts::message(const MessageRequest& request) {
    QMessageBox box(QApplication::activeWindow());
    // The platform puts the program's name in an empty title bar; a blank keeps it visibly empty.
    box.setWindowTitle(request.title.isEmpty() ? QStringLiteral(" ") : request.title);
    box.setText(request.text);
    // A screen reader announces the box by what it says, not by a blank title.
    box.setAccessibleName(request.title.trimmed().isEmpty() ? request.text : request.title);
    box.setAccessibleDescription(request.text);
    switch (request.icon) {
    case MsgIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MsgIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    }
    if (request.buttons == MsgButtons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return MsgAnswer::Ok;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    // Only an explicit No makes No the default button; any other answer, Ok included, leaves Yes
    // as the default.
    box.setDefaultButton(request.defaultAnswer == MsgAnswer::No ? QMessageBox::No : QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
}

QString WidgetPrompts::nameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Takes label and pattern in pairs: "Text|*.txt|All|*" gives "Text (*.txt);;All (*)". A last
    // label with no pattern is dropped, and an empty filter gives an empty string.
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts[i], parts[i + 1]);
    return filters.join(QStringLiteral(";;"));
}

std::optional<QString> WidgetPrompts::saveFile(const SaveRequest& request) {
    // The dialog opens where the user saved last time: the user's own settings remember it, not the
    // last-port file beside the program.
    QSettings settings(QStringLiteral("GaugeFetch"), QStringLiteral("GaugeFetch"));
    const QString folder = settings.value(QLatin1String(kLastFolderKey)).toString();
    // A remembered folder that no longer exists is ignored, and the dialog gets the bare proposed
    // name.
    const QString proposed = folder.isEmpty() || !QFileInfo(folder).isDir()
                                 ? request.proposedName
                                 : QDir(folder).filePath(request.proposedName);
    const QString path = QFileDialog::getSaveFileName(QApplication::activeWindow(), request.title, proposed,
                                                      nameFilters(request.filter));
    if (path.isEmpty())
        return std::nullopt;
    settings.setValue(QLatin1String(kLastFolderKey), QFileInfo(path).absolutePath());
    return path;
}

std::optional<QString> WidgetPrompts::openFile(const OpenRequest& request) {
    QSettings settings(QStringLiteral("GaugeFetch"), QStringLiteral("GaugeFetch"));
    // A folder in the request wins over the remembered one. Either is passed to the dialog only
    // while it is still a directory.
    const QString folder =
        request.folder.isEmpty() ? settings.value(QLatin1String(kLastOpenedKey)).toString() : request.folder;
    const QString path =
        QFileDialog::getOpenFileName(QApplication::activeWindow(), request.title,
                                     QFileInfo(folder).isDir() ? folder : QString(), nameFilters(request.filter));
    if (path.isEmpty())
        return std::nullopt;
    // Stores the folder holding the opened file, not the file itself.
    settings.setValue(QLatin1String(kLastOpenedKey), QFileInfo(path).absolutePath());
    return path;
}

std::optional<QString> WidgetPrompts::chooseFolder(const FolderRequest& request) {
    QSettings settings(QStringLiteral("GaugeFetch"), QStringLiteral("GaugeFetch"));
    const QString folder =
        request.folder.isEmpty() ? settings.value(QLatin1String(kLastChosenFolderKey)).toString() : request.folder;
    const QString path = QFileDialog::getExistingDirectory(QApplication::activeWindow(), request.title,
                                                           QFileInfo(folder).isDir() ? folder : QString());
    if (path.isEmpty())
        return std::nullopt;
    // getExistingDirectory already returns a folder, so it is stored as it is.
    settings.setValue(QLatin1String(kLastChosenFolderKey), path);
    return path;
}

void SystemBeeper::beep() {
    QApplication::beep();
}

} // namespace gf
