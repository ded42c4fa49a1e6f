#include "plot/RecordingCsv.h"

#include "plot/RecordingCheck.h"
#include "plot/Ticks.h"

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>
#include <charconv>
#include <limits>

namespace gf {

namespace {

// The heading's words are the plot's axis names, under the context they are translated in.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(gf::PlotWindow)
};

// A field as RFC 4180 has it: quoted when it holds the separator, a quote or a line end.
QByteArray field(const QString& text, char separator) {
    QByteArray bytes = text.toUtf8();
    if (!bytes.contains(separator) && !bytes.contains('"') && !bytes.contains('\n') && !bytes.contains('\r'))
        return bytes;
    bytes.replace("\"", "\"\"");
    return '"' + bytes + '"';
}

void appendNumber(QByteArray& out, double y, bool decimalComma) {
    char buffer[32];
    // The shortest text that reads back as the same double.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, y);
    if (error != std::errc())
        return;
    if (decimalComma)
        std::replace(buffer, end, '.', ',');
    out.append(buffer, end - buffer);
}

void appendX(QByteArray& out, double x, bool timeAxis, const QString& dateFormat) {
    if (!timeAxis) {
        out += QByteArray::number(static_cast<qint64>(x));
        return;
    }
    const auto ms = static_cast<qint64>(x);
    const QDateTime t = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
    out += t.toString(ms % 1000 == 0 ? dateFormat : dateFormat + QStringLiteral(".zzz")).toLatin1();
}

} // namespace

QByteArray recordingCsv(const RecordingParser& parser, const QLocale& locale) {
    const bool decimalComma = locale.decimalPoint() == QLatin1String(",");
    const char separator = decimalComma ? ';' : ',';
    // The date as the locale writes it in numbers reads as a date in its spreadsheets; ISO 8601 elsewhere.
    const QString dateFormat = decimalComma ? numericDateFormat(locale, true) + QStringLiteral(" HH:mm:ss")
                                            : QStringLiteral("yyyy-MM-ddTHH:mm:ss");
    const QList<Series>& series = parser.series();
    // A spreadsheet's file has its heading in the user's words; the plain one keeps the words scripts read.
    QByteArray out = !decimalComma       ? QByteArray(parser.timeAxis() ? "time" : "line")
                     : parser.timeAxis() ? field(Texts::tr("Time"), separator)
                                         : field(Texts::tr("Line"), separator);
    for (const Series& s : series) {
        RecordingCheck::Column c;
        c.column = s.column;
        c.name = s.name;
        c.unit = s.unit;
        out += separator + field(c.title(), separator);
    }
    out += "\r\n";
    // The columns come from the same lines: a row takes each column's next reading when it is at the
    // row's x, the earliest of those next. A column without a reading on a line leaves its field empty.
    std::vector<size_t> next(static_cast<size_t>(series.size()), 0);
    for (;;) {
        double x = std::numeric_limits<double>::infinity();
        bool any = false;
        for (qsizetype i = 0; i < series.size(); ++i) {
            const auto& points = series[i].points;
            if (next[static_cast<size_t>(i)] < points.size()) {
                x = std::min(x, points[next[static_cast<size_t>(i)]].x());
                any = true;
            }
        }
        if (!any)
            break;
        appendX(out, x, parser.timeAxis(), dateFormat);
        for (qsizetype i = 0; i < series.size(); ++i) {
            out += separator;
            const auto& points = series[i].points;
            size_t& at = next[static_cast<size_t>(i)];
            if (at < points.size() && points[at].x() == x)
                appendNumber(out, points[at++].y(), decimalComma);
        }
        out += "\r\n";
    }
    return out;
}

} // namespace gf
