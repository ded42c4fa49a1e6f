#include "plot/RecordingParser.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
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

std::optional<double> numberOf(QByteArray field, bool commaIsDecimal) {
    if (field.isEmpty() || field.size() > 64)
        return std::nullopt;
    if (commaIsDecimal && field.count(',') == 1 && !field.contains('.'))
        field.replace(',', '.');
    // Digits, one point, a sign in front, an exponent: nothing else is a reading.
    for (const char c : field) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E'))
            return std::nullopt;
    }
    bool ok = false;
    const double value = field.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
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
    for (int i = firstValue; i < last; ++i) {
        if (const auto y = numberOf(fields[static_cast<size_t>(i)], !commaSeparates))
            values.push_back({i + 1, *y});
    }
    const int fieldCount = static_cast<int>(fields.size());
    if (values.empty() || (m_decided && (fieldCount < m_fieldCount || stamp.has_value() != m_timeAxis))) {
        ++m_skipped;
        return;
    }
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
