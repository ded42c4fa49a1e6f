#include "shell/window/WidgetPrompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace gf {

MsgAnswer WidgetPrompts::message(const MessageRequest& request) {
    QMessageBox box(QApplication::activeWindow());
    // The platform puts the program's name in an empty title bar; a blank keeps it visibly empty.
    box.setWindowTitle(request.title.isEmpty() ? QStringLiteral(" ") : request.title);
    box.setText(request.text);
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
    box.setDefaultButton(request.defaultAnswer == MsgAnswer::No ? QMessageBox::No : QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
}

QString WidgetPrompts::nameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts[i], parts[i + 1]);
    return filters.join(QStringLiteral(";;"));
}

std::optional<QString> WidgetPrompts::saveFile(const SaveRequest& request) {
    const QString path = QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), request.proposedName,
                                                      nameFilters(request.filter));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

void SystemBeeper::beep() {
    QApplication::beep();
}

} // namespace gf
