#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace gf {

struct FileNumberCheck {
    // Empty when the number is accepted.
    QString message;
    // The number rounded half to even; meaningful when accepted.
    qint16 rounded = 0;
    bool accepted() const { return message.isEmpty(); }
};

// Accepts the whole numbers 1 to 32767 written in the locale's number format ("7", " 7 ", "07", "7.0"
// with '.' as decimal separator). Whatever the locale, a text holding a comma, a control character (a tab)
// or a character beyond ASCII is refused. The logger is sent the checked value's plain digits, never the text.
FileNumberCheck checkFileNumber(const QString& text, const QLocale& locale = QLocale());

// "Insert a valid file number", in the user's language.
QString invalidFileNumberText();

// KL210_dd_mm_yy_file_NN.txt, the number with at least two digits.
QString defaultFileName(qint16 fileNumber, const QDate& date);

} // namespace gf
