#include "plot/RecordingParser.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace gf {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The fields of a line: split on blanks, tabs and ';'; a line that holds none of these between its
// fields is split on ','. `commaSeparates` says which case it was.
std::vector<QByteArray> fieldsOf(const QByteArray& line, bool* commaSeparates) {
    std::vector<QByteArray> fields;
    const auto split = [&](auto isSeparator) {
        fields.clear();
        qsizetype start = -1;
        for (qsizetype i = 0; i <= line.size(); ++i) {
            const bool sep = i == line.size() || isSeparator(line.at(i));
            if (sep && start >= 0) {
                fields.push_back(line.mid(start, i - start));
                start = -1;
                if (static_cast<int>(fields.size()) > RecordingParser::kMaxColumns + 2)
                    return;
            } else if (!sep && start < 0) {
                start = i;
            }
        }
    };
    split([](char c) { return isBlank(c) || c == ';'; });
    *commaSeparates = false;
    // "2026-12-06 10:00" or "06/12/26 10:00" are two fields that belong together: no comma split then.
    if (fields.size() == 1 && line.contains(',')) {
        *commaSeparates = true;
        split([](char c) { return isBlank(c) || c == ',' || c == ';'; });
    }
    return fields;
}

// A field as a reading: nullopt when it is no number at all, a non-finite value for "inf", "nan" or a
// number beyond the range of a double (a reading all the same, but one that cannot be drawn).
std::optional<double> numberOf(QByteArray field, bool commaIsDecimal) {
    if (field.isEmpty() || field.size() > 64)
        return std::nullopt;
    if (commaIsDecimal && field.count(',') == 1 && !field.contains('.'))
        field.replace(',', '.');
    const QByteArray word = field.toLower();
    const QByteArray unsignedWord = word.startsWith('+') || word.startsWith('-') ? word.mid(1) : word;
    if (unsignedWord == "inf" || unsignedWord == "infinity")
        return word.startsWith('-') ? -HUGE_VAL : HUGE_VAL;
    if (unsignedWord == "nan")
        return std::nan("");
    // Digits, one point, a sign in front, an exponent: nothing else is a reading.
    for (const char c : field) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E'))
            return std::nullopt;
    }
    const bool negative = field.startsWith('-');
    const char* begin = field.constData() + (negative || field.startsWith('+') ? 1 : 0);
    const char* end = field.constData() + field.size();
    if (begin == end || *begin == '+' || *begin == '-')
        return std::nullopt;
    double value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (stop != end || (error != std::errc() && error != std::errc::result_out_of_range))
        return std::nullopt;
    // Out of range: with 64 characters at most, only a far negative exponent makes a number too small.
    if (error == std::errc::result_out_of_range)
        value = field.contains("e-") || field.contains("E-") ? 0.0 : HUGE_VAL;
    return negative ? -value : value;
}

std::optional<QDate> dateOf(const QByteArray& field) {
    const QString text = QString::fromLatin1(field);
    if (field.size() == 10 && field.at(4) == '-') {
        const QDate iso = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
        return iso.isValid() ? std::optional<QDate>(iso) : std::nullopt;
    }
    const qsizetype slash = field.lastIndexOf('/');
    if (slash < 0)
        return std::nullopt;
    const bool shortYear = field.size() - slash - 1 == 2;
    static const char* const shortFormats[] = {"dd/MM/yy", "d/M/yy"};
    static const char* const longFormats[] = {"dd/MM/yyyy", "d/M/yyyy"};
    for (const char* format : shortYear ? shortFormats : longFormats) {
        const QDate date = QDate::fromString(text, QLatin1String(format));
        if (date.isValid())
            return shortYear ? date.addYears(100) : date; // two-digit years are this century's
    }
    return std::nullopt;
}

std::optional<QTime> timeOf(const QByteArray& field) {
    const QString text = QString::fromLatin1(field);
    for (const char* format : {"HH:mm:ss", "H:mm:ss", "HH:mm", "H:mm", "HH:mm:ss.zzz"}) {
        const QTime time = QTime::fromString(text, QLatin1String(format));
        if (time.isValid())
            return time;
    }
    return std::nullopt;
}

// The date and time at the start of the fields, and how many fields they took.
std::optional<std::pair<double, int>> timestampOf(const std::vector<QByteArray>& fields) {
    if (fields.empty())
        return std::nullopt;
    const QByteArray& first = fields[0];
    // ISO with 'T': one field.
    if (const qsizetype t = first.indexOf('T'); t == 10) {
        const auto date = dateOf(first.left(10));
        const auto time = timeOf(first.mid(11));
        if (date && time)
            return std::make_pair(static_cast<double>(QDateTime(*date, *time, Qt::UTC).toMSecsSinceEpoch()), 1);
        return std::nullopt;
    }
    const auto date = dateOf(first);
    if (!date || fields.size() < 2)
        return std::nullopt;
    const auto time = timeOf(fields[1]);
    if (!time)
        return std::nullopt;
    return std::make_pair(static_cast<double>(QDateTime(*date, *time, Qt::UTC).toMSecsSinceEpoch()), 2);
}

} // namespace

Series& RecordingParser::seriesFor(int column) {
    for (Series& s : m_series) {
        if (s.column == column)
            return s;
    }
    m_series.append(Series{column, {}});
    return m_series.last();
}

qint64 RecordingParser::points() const {
    qint64 n = 0;
    for (const Series& s : m_series)
        n += static_cast<qint64>(s.points.size());
    return n;
}

void RecordingParser::addText(const QByteArray& text) {
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        QByteArray line = text.mid(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        addLine(line);
        start = end + 1;
    }
}

void RecordingParser::addLine(const QByteArray& line) {
    ++m_lines;
    bool commaSeparates = false;
    const std::vector<QByteArray> fields = fieldsOf(line, &commaSeparates);
    const auto stamp = timestampOf(fields);
    const int firstValue = stamp ? stamp->second : 0;

    struct Value {
        int column;
        double y;
    };
    std::vector<Value> values;
    const int last = std::min(static_cast<int>(fields.size()), kMaxColumns);
    qint64 nonFinite = 0;
    bool allNumbers = true;
    for (int i = firstValue; i < last; ++i) {
        const auto y = numberOf(fields[static_cast<size_t>(i)], !commaSeparates);
        allNumbers = allNumbers && y.has_value();
        if (y && std::isfinite(*y))
            values.push_back({i + 1, *y});
        else if (y)
            ++nonFinite;
    }
    const int fieldCount = static_cast<int>(fields.size());
    const bool misshapen = m_decided && (fieldCount < m_fieldCount || stamp.has_value() != m_timeAxis);
    if (values.empty() || misshapen) {
        ++m_skipped;
        // "inf" or "nan" in a header is a word; a line of nothing but such readings is data that cannot be drawn.
        if (!misshapen && allNumbers)
            m_nonFinite += nonFinite;
        return;
    }
    m_nonFinite += nonFinite;
    if (!m_decided) {
        m_decided = true;
        m_timeAxis = stamp.has_value();
        m_fieldCount = fieldCount;
    }
    const double x = m_timeAxis ? stamp->first : static_cast<double>(m_lines);
    for (const Value& v : values)
        seriesFor(v.column).points.emplace_back(x, v.y);
}

} // namespace gf
