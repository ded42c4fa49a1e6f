#include "download/FileNumber.h"

#include "seams/Spaces.h"

#include <QCoreApplication>
#include <cmath>
#include <limits>

namespace gf {

namespace {
// Translated where they are used: constants are built before any translation is loaded.
const char* const kMissing = QT_TRANSLATE_NOOP("gf::FileNumber", "Insert file number");
const char* const kInvalid = QT_TRANSLATE_NOOP("gf::FileNumber", "Insert a valid file number");

QString translated(const char* source) {
    return QCoreApplication::translate("gf::FileNumber", source);
}

// Plain ASCII only, without control characters: a tab is not a blank here, and digits of other scripts are
// not what an operator means. A comma is refused whatever the locale: the logger ends a number at one, so
// "7,5" cannot have meant seven and a half to anyone who has used it.
bool plainText(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() > 0x7E || c.unicode() < 0x20 || c == QLatin1Char(','))
            return false;
    }
    return true;
}
} // namespace

FileNumberCheck checkFileNumber(const QString& text, const QLocale& locale) {
    FileNumberCheck check;
    const QString number = withoutSurroundingSpaces(text);
    if (number.isEmpty()) {
        check.message = translated(kMissing);
        return check;
    }
    if (!plainText(text)) {
        check.message = translated(kInvalid);
        return check;
    }
    QLocale strict = locale;
    strict.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = strict.toDouble(number, &ok);
    if (!ok || !std::isfinite(value)) {
        check.message = translated(kInvalid);
        return check;
    }
    // Halves go to the even neighbour: 0.5 gives 0, 1.5 and 2.5 give 2.
    const double rounded = std::nearbyint(value);
    if (rounded < 1 || rounded > std::numeric_limits<qint16>::max() ||
        static_cast<float>(value) != static_cast<float>(rounded)) {
        check.message = translated(kInvalid);
        return check;
    }
    check.rounded = static_cast<qint16>(rounded);
    return check;
}

QString invalidFileNumberText() {
    return translated(kInvalid);
}

QString defaultFileName(qint16 fileNumber, const QDate& date) {
    return QStringLiteral("KL210_%1_%2_%3_file_%4.txt")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year() % 100, 2, 10, QLatin1Char('0'))
        .arg(fileNumber, 2, 10, QLatin1Char('0'));
}

} // namespace gf
