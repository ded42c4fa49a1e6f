#include "plot/RecordingParser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

namespace gf {

namespace {

using Separator = RecordingLayout::Separator;
using DateOrder = RecordingLayout::DateOrder;

// Fields kept of a line: the columns plotted and a few more to tell a line's shape.
constexpr int kStoredFields = RecordingParser::kMaxColumns + 2;
// Without a data line among them, the first lines are kept at most this long: the older half is then
// counted as skipped and let go, and the layout waits for lines that hold readings.
constexpr size_t kLongestSample = 1000;
// Data lines the layout is decided from at least, when the file has them.
constexpr int kSampleDataLines = 8;
// The separators tried, in the order that wins a tie: a tab-separated line splits the same on blanks,
// but its header keeps the names whole.
constexpr std::array<Separator, 4> kSeparators{Separator::Semicolon, Separator::Tab, Separator::Comma,
                                               Separator::Blanks};

struct Field {
    const char* begin = nullptr;
    const char* end = nullptr;
    bool empty() const { return begin == end; }
    int size() const { return static_cast<int>(end - begin); }
};

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool blankLine(const char* b, const char* e) {
    for (; b != e; ++b) {
        if (!isBlank(*b))
            return false;
    }
    return true;
}

char separatorChar(Separator s) {
    switch (s) {
    case Separator::Semicolon:
        return ';';
    case Separator::Tab:
        return '\t';
    case Separator::Comma:
        return ',';
    case Separator::Blanks:
        break;
    }
    return ' ';
}

// Splits a line into its fields, the first `cap` of them kept, and returns how many it holds (at most
// `cap`). Fields may be quoted, and then hold separators; blanks around a field are not part of it. On
// blanks, runs of them are one separator; otherwise an empty field between two separators counts, but a
// separator ending the line does not start another.
int split(const char* b, const char* e, Separator sep, Field* out, int cap) {
    const bool blanks = sep == Separator::Blanks;
    const char s = separatorChar(sep);
    const auto separates = [&](char c) { return blanks ? (c == ' ' || c == '\t') : c == s; };
    int n = 0;
    const char* p = b;
    while (n < cap) {
        while (p != e && isBlank(*p) && !separates(*p))
            ++p;
        if (blanks) {
            while (p != e && separates(*p))
                ++p;
        }
        if (p == e) {
            // "a;b;" ends there; "a;;b" holds an empty field.
            break;
        }
        Field f;
        if (*p == '"') {
            f.begin = ++p;
            while (p != e && *p != '"')
                ++p;
            f.end = p;
            while (p != e && !separates(*p))
                ++p; // the closing quote, and anything stuck to it
        } else {
            f.begin = p;
            while (p != e && !separates(*p))
                ++p;
            f.end = p;
            while (f.end != f.begin && isBlank(f.end[-1]))
                --f.end;
        }
        out[n++] = f;
        if (p == e)
            break;
        if (!blanks) {
            ++p; // the separator
            if (p == e || blankLine(p, e))
                break;
        }
    }
    return n;
}

// Reads 1 to `most` digits at p.
bool digits(const char*& p, const char* e, int least, int most, int* value, int* count = nullptr) {
    int v = 0, n = 0;
    while (p != e && isDigit(*p) && n < most) {
        v = v * 10 + (*p - '0');
        ++p;
        ++n;
    }
    if (count)
        *count = n;
    *value = v;
    return n >= least && (p == e || !isDigit(*p));
}

int daysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
qint64 daysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const qint64 yoe = y - era * 400;
    const qint64 doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const qint64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct DateForm {
    DateOrder order = DateOrder::None;
    char separator = 0;
    bool twoDigitYear = false;
};

// A date at p: d/m/yy, dd/mm/yyyy, dd.mm.yyyy, dd-mm-yyyy or yyyy-mm-dd (yyyy/mm/dd), as days since the
// epoch. With `want` given, only that order and separator.
std::optional<qint64> dateAt(const char*& p, const char* e, DateForm* form, const DateForm* want) {
    int a = 0, an = 0;
    if (!digits(p, e, 1, 4, &a, &an) || p == e)
        return std::nullopt;
    const char sep = *p;
    if (sep != '/' && sep != '.' && sep != '-')
        return std::nullopt;
    if (want && sep != want->separator)
        return std::nullopt;
    ++p;
    int b = 0;
    if (!digits(p, e, 1, 2, &b) || p == e || *p != sep)
        return std::nullopt;
    ++p;
    int c = 0, cn = 0;
    if (!digits(p, e, 2, 4, &c, &cn))
        return std::nullopt;
    int year = 0, month = 0, day = 0;
    DateForm got;
    got.separator = sep;
    if (an == 4 && cn <= 2) {
        got.order = DateOrder::YearMonthDay;
        year = a;
        month = b;
        day = c;
    } else if (an <= 2 && (cn == 2 || cn == 4)) {
        got.order = DateOrder::DayMonthYear;
        got.twoDigitYear = cn == 2;
        year = cn == 2 ? 2000 + c : c; // two-digit years are this century's
        month = b;
        day = a;
    } else {
        return std::nullopt;
    }
    if (want && got.order != want->order)
        return std::nullopt;
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        return std::nullopt;
    if (form)
        *form = got;
    return daysFromCivil(year, month, day);
}

// A time of day at p: h:mm or hh:mm, seconds and their fraction optional, a 'Z' after it allowed; in
// milliseconds since midnight. The time must end at e.
std::optional<qint64> timeAt(const char* p, const char* e) {
    int h = 0, m = 0, s = 0, ms = 0;
    if (!digits(p, e, 1, 2, &h) || p == e || *p != ':')
        return std::nullopt;
    ++p;
    if (!digits(p, e, 2, 2, &m))
        return std::nullopt;
    if (p != e && *p == ':') {
        ++p;
        if (!digits(p, e, 2, 2, &s))
            return std::nullopt;
        if (p != e && (*p == '.' || *p == ',')) {
            ++p;
            int scale = 100, n = 0;
            for (; p != e && isDigit(*p); ++p, ++n) {
                ms += (*p - '0') * scale;
                scale /= 10;
            }
            if (n == 0)
                return std::nullopt;
        }
    }
    if (p != e && *p == 'Z')
        ++p;
    if (p != e || h > 23 || m > 59 || s > 59)
        return std::nullopt;
    return ((h * 60 + m) * 60 + s) * qint64(1000) + ms;
}

// A field as a reading: nullopt when it is no number at all, a non-finite value for "inf", "nan" or a
// number beyond the range of a double (a reading all the same, but one that cannot be drawn).
std::optional<double> numberOf(const Field& field, bool decimalComma) {
    const int size = field.size();
    if (size == 0 || size > 64)
        return std::nullopt;
    char buffer[64];
    std::memcpy(buffer, field.begin, static_cast<size_t>(size));
    const char* begin = buffer;
    const char* end = buffer + size;
    const bool negative = *begin == '-';
    if (negative || *begin == '+')
        ++begin;
    int points = 0, commas = 0;
    for (char* c = buffer; c != end; ++c) {
        points += *c == '.';
        commas += *c == ',';
    }
    if (decimalComma && commas == 1 && points == 0) {
        *std::find(buffer, buffer + size, ',') = '.';
        commas = 0;
    }
    if (commas > 0)
        return std::nullopt;
    if (begin != end && !isDigit(*begin) && *begin != '.') {
        char word[10] = {};
        const auto length = end - begin;
        if (length > 8)
            return std::nullopt;
        for (std::ptrdiff_t i = 0; i < length; ++i)
            word[i] = static_cast<char>(begin[i] | 0x20);
        if (std::strcmp(word, "inf") == 0 || std::strcmp(word, "infinity") == 0)
            return negative ? -HUGE_VAL : HUGE_VAL;
        if (std::strcmp(word, "nan") == 0)
            return std::nan("");
        return std::nullopt;
    }
    // Digits, one point, an exponent: nothing else is a reading.
    for (const char* c = begin; c != end; ++c) {
        if (!(isDigit(*c) || *c == '.' || *c == '+' || *c == '-' || *c == 'e' || *c == 'E'))
            return std::nullopt;
    }
    if (begin == end)
        return std::nullopt;
    double value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (stop != end || (error != std::errc() && error != std::errc::result_out_of_range))
        return std::nullopt;
    // Out of range: with 64 characters at most, only a far negative exponent makes a number too small.
    if (error == std::errc::result_out_of_range) {
        const std::string_view text(begin, static_cast<size_t>(end - begin));
        value = text.find("e-") != text.npos || text.find("E-") != text.npos ? 0.0 : HUGE_VAL;
    }
    return negative ? -value : value;
}

// The date and time at the start of a line's fields, in milliseconds since the epoch, as `layout` has
// them.
std::optional<double> timestampOf(const Field* f, const RecordingLayout& layout) {
    DateForm want;
    want.order = layout.dateOrder;
    want.separator = layout.dateSeparator;
    const char* p = f[0].begin;
    const auto day = dateAt(p, f[0].end, nullptr, &want);
    if (!day)
        return std::nullopt;
    qint64 ms = *day * 86400000;
    if (layout.timeFields == 1 && layout.withTime) {
        if (p == f[0].end || (*p != 'T' && *p != ' '))
            return std::nullopt;
        ++p;
        while (p != f[0].end && *p == ' ')
            ++p;
        const auto time = timeAt(p, f[0].end);
        if (!time)
            return std::nullopt;
        ms += *time;
    } else {
        if (p != f[0].end)
            return std::nullopt;
        if (layout.timeFields == 2) {
            const auto time = timeAt(f[1].begin, f[1].end);
            if (!time)
                return std::nullopt;
            ms += *time;
        }
    }
    return static_cast<double>(ms);
}

LineShape shapeOf(const char* b, const char* e, Separator sep) {
    LineShape shape;
    Field f[kStoredFields];
    const int n = split(b, e, sep, f, kStoredFields);
    RecordingLayout& l = shape.layout;
    l.separator = sep;
    l.decimalComma = sep != Separator::Comma;
    l.fields = n;
    if (n == 0)
        return shape;
    DateForm form;
    const char* p = f[0].begin;
    if (dateAt(p, f[0].end, &form, nullptr)) {
        l.dateOrder = form.order;
        l.dateSeparator = form.separator;
        l.twoDigitYear = form.twoDigitYear;
        if (p == f[0].end) {
            l.timeFields = 1;
            if (n >= 2 && timeAt(f[1].begin, f[1].end)) {
                l.timeFields = 2;
                l.withTime = true;
            }
        } else {
            l.timeFields = 1;
            l.withTime = true;
            if (!timestampOf(f, l))
                l = RecordingLayout{sep, l.decimalComma, DateOrder::None, 0, false, false, 0, n};
        }
    }
    const int last = std::min(n, RecordingParser::kMaxColumns);
    for (int i = l.timeFields; i < last && !shape.data; ++i)
        shape.data = numberOf(f[i], l.decimalComma).has_value();
    return shape;
}

// A line under `layout` may fit with more fields than it has; anything else must be the same.
bool fits(const LineShape& shape, const RecordingLayout& layout) {
    RecordingLayout l = shape.layout;
    if (!shape.data || l.fields < layout.fields)
        return false;
    l.fields = layout.fields;
    return l == layout;
}

QString textOf(const Field& f) {
    const QString utf8 = QString::fromUtf8(f.begin, f.size());
    // Spreadsheets on Windows write their own code page: a byte that is not UTF-8 is read as Latin-1.
    return utf8.contains(QChar::ReplacementCharacter) ? QString::fromLatin1(f.begin, f.size()) : utf8;
}

// A header's name, and the unit in brackets or parentheses that ends it.
std::pair<QString, QString> nameAndUnit(const QString& text) {
    const QString t = text.trimmed();
    for (const auto& [open, close] : {std::pair{'[', ']'}, std::pair{'(', ')'}}) {
        const qsizetype at = t.lastIndexOf(QLatin1Char(open));
        if (at > 0 && t.endsWith(QLatin1Char(close)))
            return {t.left(at).trimmed(), t.mid(at + 1, t.size() - at - 2).trimmed()};
    }
    return {t, QString()};
}

QString unitOf(const QString& text) {
    const QString t = text.trimmed();
    if (t.size() >= 2 && ((t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) ||
                          (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')')))))
        return t.mid(1, t.size() - 2).trimmed();
    return t;
}

} // namespace

bool RecordingLayout::operator==(const RecordingLayout& o) const {
    // Two- and four-digit years may mix: the same logger's dates, written by two firmware versions.
    return separator == o.separator && decimalComma == o.decimalComma && dateOrder == o.dateOrder &&
           dateSeparator == o.dateSeparator && withTime == o.withTime && timeFields == o.timeFields &&
           fields == o.fields;
}

QString RecordingLayout::dateFormat() const {
    if (dateOrder == DateOrder::None)
        return QString();
    const QString sep = QString(QLatin1Char(dateSeparator));
    QString date =
        dateOrder == DateOrder::YearMonthDay
            ? QStringLiteral("yyyy%1mm%1dd").arg(sep)
            : QStringLiteral("dd%1mm%1%2").arg(sep, twoDigitYear ? QStringLiteral("yy") : QStringLiteral("yyyy"));
    if (withTime)
        date += timeFields == 1 && dateOrder == DateOrder::YearMonthDay ? QStringLiteral("Thh:mm[:ss]")
                                                                        : QStringLiteral(" hh:mm[:ss]");
    return date;
}

Series& RecordingParser::seriesFor(int column) {
    const auto field = static_cast<size_t>(column - 1);
    if (field >= m_seriesOf.size())
        m_seriesOf.resize(field + 1, -1);
    if (m_seriesOf[field] >= 0)
        return m_series[m_seriesOf[field]];
    // In the order their first readings came, as the plot has always given them their colours.
    const qsizetype at = m_series.size();
    Series s;
    s.column = column;
    if (field < static_cast<size_t>(m_names.size()))
        s.name = m_names[field];
    if (field < static_cast<size_t>(m_units.size()))
        s.unit = m_units[field];
    m_series.append(std::move(s));
    m_seriesOf[field] = static_cast<int>(at);
    return m_series[at];
}

qint64 RecordingParser::points() const {
    qint64 n = 0;
    for (const Series& s : m_series)
        n += static_cast<qint64>(s.points.size());
    return n;
}

void RecordingParser::addText(const QByteArray& text) {
    const char* p = text.constData();
    const char* end = p + text.size();
    while (p < end) {
        const auto* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
        const char* lineEnd = nl ? nl : end;
        const char* stop = lineEnd;
        if (stop != p && stop[-1] == '\r')
            --stop;
        addLine(p, stop);
        p = lineEnd + 1;
    }
}

void RecordingParser::addLine(const QByteArray& line) {
    addLine(line.constData(), line.constData() + line.size());
}

void RecordingParser::addLine(const char* begin, const char* end) {
    ++m_lines;
    if (m_final) {
        take(begin, end, m_lines);
        return;
    }
    m_sample.emplace_back(begin, static_cast<qsizetype>(end - begin));
    decide();
}

void RecordingParser::resetCounts() {
    m_skipped = m_droppedSkipped;
    m_blank = m_droppedBlank;
    m_firstOdd = m_droppedFirstOdd;
    m_header = m_nonFinite = 0;
    m_notDrawn.clear();
    m_nonFiniteOf.clear();
}

qint64 RecordingParser::nonFiniteIn(int column) const {
    const auto field = static_cast<size_t>(column - 1);
    return column >= 1 && field < m_nonFiniteOf.size() ? m_nonFiniteOf[field] : 0;
}

void RecordingParser::decide() {
    // The shape most data lines share under one separator wins.
    const QByteArray& added = m_sample.back();
    std::array<LineShape, kSeparators.size()> shape;
    for (size_t i = 0; i < kSeparators.size(); ++i)
        shape[i] = shapeOf(added.constData(), added.constData() + added.size(), kSeparators[i]);
    m_shapes.push_back(shape);
    const auto& shapes = m_shapes;
    RecordingLayout best;
    int bestCount = 0;
    for (size_t i = 0; i < kSeparators.size(); ++i) {
        std::vector<std::pair<RecordingLayout, int>> groups;
        for (const auto& s : shapes) {
            if (!s[i].data)
                continue;
            auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == s[i].layout; });
            if (it == groups.end())
                groups.emplace_back(s[i].layout, 1);
            else
                ++it->second;
        }
        for (const auto& [layout, count] : groups) {
            if (count > bestCount) {
                best = layout;
                bestCount = count;
            }
        }
    }
    // The header and the units row: the lines right above the first data line, skipping blank ones, that
    // have a field for each of a data line's (or one less, for a date and time under one name).
    qint64 headerAt = 0, unitsAt = 0;
    QList<QString> names, units;
    const auto bestAt =
        static_cast<size_t>(std::find(kSeparators.begin(), kSeparators.end(), best.separator) - kSeparators.begin());
    size_t first = 0;
    while (first < shapes.size() && !fits(shapes[first][bestAt], best))
        ++first;
    if (bestCount > 0) {
        std::vector<size_t> above;
        for (size_t i = first; i-- > 0 && above.size() < 2;) {
            if (!blankLine(m_sample[i].constData(), m_sample[i].constData() + m_sample[i].size()))
                above.push_back(i);
        }
        const auto fieldsOf = [&](size_t i, QList<QString>* out) {
            const QByteArray& line = m_sample[i];
            Field f[kStoredFields];
            const int n = split(line.constData(), line.constData() + line.size(), best.separator, f, kStoredFields);
            const int shift = best.fields - n;
            if (shift != 0 && !(shift == 1 && best.timeFields == 2))
                return false;
            bool word = false;
            out->clear();
            for (int k = 0; k < shift; ++k)
                out->append(QString());
            for (int k = 0; k < n; ++k) {
                out->append(textOf(f[k]));
                if (k + shift >= best.timeFields && !f[k].empty()) {
                    if (numberOf(f[k], best.decimalComma))
                        return false;
                    word = true;
                }
            }
            return word;
        };
        const auto unitLike = [&](const QList<QString>& fields) {
            for (qsizetype k = best.timeFields; k < fields.size(); ++k) {
                const QString t = fields[k].trimmed();
                const bool bracketed = t.startsWith(QLatin1Char('[')) || t.startsWith(QLatin1Char('('));
                if (!bracketed && t.size() > 6)
                    return false;
            }
            return true;
        };
        QList<QString> upper, lower;
        if (above.size() == 2 && fieldsOf(above[1], &upper) && fieldsOf(above[0], &lower) && unitLike(lower)) {
            headerAt = m_dropped + static_cast<qint64>(above[1]) + 1;
            unitsAt = m_dropped + static_cast<qint64>(above[0]) + 1;
            for (qsizetype k = 0; k < upper.size(); ++k) {
                names.append(nameAndUnit(upper[k]).first);
                units.append(unitOf(lower[k]));
            }
        } else if (!above.empty() && fieldsOf(above[0], &lower)) {
            headerAt = m_dropped + static_cast<qint64>(above[0]) + 1;
            for (const QString& text : lower) {
                const auto [name, unit] = nameAndUnit(text);
                names.append(name);
                units.append(unit);
            }
        }
    }

    const bool changed =
        best != m_layout || headerAt != m_headerAt || unitsAt != m_unitsAt || names != m_names || units != m_units;
    if (changed) {
        m_layout = best;
        m_headerAt = headerAt;
        m_unitsAt = unitsAt;
        m_names = names;
        m_units = units;
        if (!m_series.isEmpty())
            ++m_revision;
        m_series.clear();
        m_seriesOf.clear();
        resetCounts();
        for (size_t i = 0; i < m_sample.size(); ++i)
            take(m_sample[i].constData(), m_sample[i].constData() + m_sample[i].size(),
                 m_dropped + static_cast<qint64>(i) + 1);
    } else {
        const QByteArray& line = m_sample.back();
        take(line.constData(), line.constData() + line.size(), m_lines);
    }
    if ((m_sample.size() >= static_cast<size_t>(kSampleLines) && bestCount >= kSampleDataLines) ||
        (m_sample.size() >= kLongestSample && bestCount > 0)) {
        m_final = true;
        m_sample = {};
        m_shapes = {};
    } else if (m_sample.size() >= kLongestSample) {
        // Not one reading yet: every line so far was skipped, and stays counted.
        const size_t drop = m_sample.size() / 2;
        for (size_t i = 0; i < drop; ++i) {
            ++m_droppedSkipped;
            if (blankLine(m_sample[i].constData(), m_sample[i].constData() + m_sample[i].size()))
                ++m_droppedBlank;
            else if (m_droppedFirstOdd == 0)
                m_droppedFirstOdd = m_dropped + static_cast<qint64>(i) + 1;
        }
        m_sample.erase(m_sample.begin(), m_sample.begin() + static_cast<std::ptrdiff_t>(drop));
        m_shapes.erase(m_shapes.begin(), m_shapes.begin() + static_cast<std::ptrdiff_t>(drop));
        m_dropped += static_cast<qint64>(drop);
    }
}

void RecordingParser::skip(qint64 number, bool blank) {
    ++m_skipped;
    if (blank) {
        ++m_blank;
    } else if (number == m_headerAt || number == m_unitsAt) {
        ++m_header;
    } else if (m_firstOdd == 0) {
        m_firstOdd = number;
    }
}

void RecordingParser::take(const char* begin, const char* end, qint64 number) {
    if (blankLine(begin, end)) {
        skip(number, true);
        return;
    }
    const RecordingLayout& l = m_layout;
    Field f[kStoredFields];
    const int n = l.fields > 0 ? split(begin, end, l.separator, f, kStoredFields) : 0;
    if (n == 0 || n < l.fields) {
        skip(number, false);
        return;
    }
    double x = static_cast<double>(number);
    if (l.timeFields > 0) {
        const auto stamp = timestampOf(f, l);
        if (!stamp) {
            skip(number, false);
            return;
        }
        x = *stamp;
    }
    struct Value {
        int column;
        double y;
    };
    std::array<Value, kMaxColumns> values, notDrawn;
    int taken = 0;
    int nonFinite = 0;
    bool allNumbers = true;
    const int last = std::min(l.fields, kMaxColumns);
    for (int i = l.timeFields; i < last; ++i) {
        const auto y = numberOf(f[i], l.decimalComma);
        allNumbers = allNumbers && y.has_value();
        if (y && std::isfinite(*y))
            values[static_cast<size_t>(taken++)] = Value{i + 1, *y};
        else if (y)
            notDrawn[static_cast<size_t>(nonFinite++)] = Value{i + 1, *y};
    }
    const auto countNotDrawn = [&] {
        m_nonFinite += nonFinite;
        for (int i = 0; i < nonFinite; ++i) {
            const Value& v = notDrawn[static_cast<size_t>(i)];
            if (m_notDrawn.size() < kNotDrawnKept)
                m_notDrawn.push_back(NotDrawn{v.column, x, number, v.y});
            if (m_nonFiniteOf.size() < static_cast<size_t>(v.column))
                m_nonFiniteOf.resize(static_cast<size_t>(v.column), 0);
            ++m_nonFiniteOf[static_cast<size_t>(v.column - 1)];
        }
    };
    if (taken == 0) {
        // "inf" or "nan" in a header is a word; a line of nothing but such readings is data that cannot be drawn.
        if (allNumbers)
            countNotDrawn();
        skip(number, false);
        return;
    }
    countNotDrawn();
    for (int i = 0; i < taken; ++i) {
        const Value& v = values[static_cast<size_t>(i)];
        seriesFor(v.column).points.emplace_back(x, v.y);
    }
}

} // namespace gf
