#include "download/FileNumber.h"

#include <cmath>
#include <limits>

namespace gf {

namespace {
const QString kMissing = QStringLiteral("Insert file number");
const QString kInvalid = QStringLiteral("Insert a valid file number");
} // namespace

FileNumberCheck checkFileNumber(const QString& text, const QLocale& locale) {
    FileNumberCheck check;
    if (text.trimmed().isEmpty()) {
        check.message = kMissing;
        return check;
    }
    QLocale strict = locale;
    strict.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = strict.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value)) {
        check.message = kInvalid;
        return check;
    }
    // Halves go to the even neighbour: 0.5 gives 0, 1.5 and 2.5 give 2.
    const double rounded = std::nearbyint(value);
    if (rounded < 1 || rounded > std::numeric_limits<qint16>::max() ||
        static_cast<float>(value) != static_cast<float>(rounded)) {
        check.message = kInvalid;
        return check;
    }
    check.rounded = static_cast<qint16>(rounded);
    return check;
}

QString defaultFileName(qint16 fileNumber, const QDate& date) {
    return QStringLiteral("KL210_%1_%2_%3_file_%4.txt")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year() % 100, 2, 10, QLatin1Char('0'))
        .arg(fileNumber, 2, 10, QLatin1Char('0'));
}

} // namespace gf
