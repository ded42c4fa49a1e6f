#include "plot/RecordingParser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <tuple>

namespace gf {

namespace {

using Separator = RecordingLayout::Separator;
using DateOrder = RecordingLayout::DateOrder;

// Characters of a value that is not a number shown in the check.
constexpr qsizetype kNotReadShown = 24;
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

// Left unset where declared: a line's fields are filled by split() before they are read.
struct Field {
    const char* begin;
    const char* end;
    bool quoted; // and may hold "" for a quote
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
template <bool blanks> int splitOn(const char* b, const char* e, char s, Field* out, int cap) {
    const auto separates = [s](char c) { return blanks ? (c == ' ' || c == '\t') : c == s; };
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
        f.quoted = *p == '"';
        if (f.quoted) {
            f.begin = ++p;
            for (; p != e; ++p) {
                if (*p == '"') {
                    if (p + 1 == e || p[1] != '"')
                        break;
                    ++p; // "" is a quote in the field
                }
            }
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

int split(const char* b, const char* e, Separator sep, Field* out, int cap) {
    // Apart, so the test for a separator is not made again for each character.
    return sep == Separator::Blanks ? splitOn<true>(b, e, ' ', out, cap)
                                    : splitOn<false>(b, e, separatorChar(sep), out, cap);
}

// All the fields of a line, however many.
int fieldsIn(const char* b, const char* e, Separator sep) {
    // A field takes a character at least, or a separator when empty. Kept between lines: a wide file's every
    // line comes here.
    static thread_local std::vector<Field> all;
    all.resize(std::max(all.size(), static_cast<size_t>(e - b) + 1));
    return split(b, e, sep, all.data(), static_cast<int>(e - b) + 1);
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

// What a date or a time field turned out to be: not one at all, one of the right form that names no day or
// time of day (31/02, 24:00), or one read.
enum class Read { No, Impossible, Yes };

// A date at p: d/m/yy, dd/mm/yyyy, dd.mm.yyyy, dd-mm-yyyy or yyyy-mm-dd (yyyy/mm/dd), as days since the
// epoch. With `want` given, only that order and separator. `form` is set for an impossible date too.
Read dateAt(const char*& p, const char* e, DateForm* form, const DateForm* want, qint64* days) {
    int a = 0, an = 0;
    if (!digits(p, e, 1, 4, &a, &an) || p == e)
        return Read::No;
    const char sep = *p;
    if (sep != '/' && sep != '.' && sep != '-')
        return Read::No;
    if (want && sep != want->separator)
        return Read::No;
    ++p;
    int b = 0;
    if (!digits(p, e, 1, 2, &b) || p == e || *p != sep)
        return Read::No;
    ++p;
    int c = 0, cn = 0;
    if (!digits(p, e, 2, 4, &c, &cn))
        return Read::No;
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
        return Read::No;
    }
    if (want && got.order != want->order)
        return Read::No;
    if (form)
        *form = got;
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        return Read::Impossible;
    *days = daysFromCivil(year, month, day);
    return Read::Yes;
}

// A time of day at p: h:mm or hh:mm, seconds and their fraction optional, a 'Z' after it allowed; in
// milliseconds since midnight. The time must end at e. 24:00 is no time of day: a logger writing it means
// a midnight that the reader cannot tell from its date alone.
Read timeAt(const char* p, const char* e, qint64* time) {
    int h = 0, m = 0, s = 0, ms = 0;
    if (!digits(p, e, 1, 2, &h) || p == e || *p != ':')
        return Read::No;
    ++p;
    if (!digits(p, e, 2, 2, &m))
        return Read::No;
    if (p != e && *p == ':') {
        ++p;
        if (!digits(p, e, 2, 2, &s))
            return Read::No;
        if (p != e && (*p == '.' || *p == ',')) {
            ++p;
            int scale = 100, n = 0;
            for (; p != e && isDigit(*p); ++p, ++n) {
                ms += (*p - '0') * scale;
                scale /= 10;
            }
            if (n == 0)
                return Read::No;
        }
    }
    if (p != e && *p == 'Z')
        ++p;
    if (p != e)
        return Read::No;
    if (h > 23 || m > 59 || s > 59)
        return Read::Impossible;
    *time = ((h * 60 + m) * 60 + s) * qint64(1000) + ms;
    return Read::Yes;
}

// A field read as a number, and what it shows of the file's decimal mark.
struct Number {
    enum class Is { No, Finite, NotFinite };
    Is is = Is::No;
    double value = 0;
    bool fraction = false; // it has a decimal mark
    char decimal = 0;      // '.' or ',' when that mark is beyond doubt the decimal one
    bool read() const { return is != Is::No; }
};

// Up to 15 digits are a whole number that a double holds exactly, and so is ten to the power of the
// fraction's digits: one division gives the nearest double, as from_chars would, in a fraction of the time.
constexpr int kExactDigits = 15;
constexpr double kTens[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Whether the one mark in a number may group its thousands instead: "1.500", "12,345", "-999.000".
bool mayGroup(const char* begin, const char* mark, const char* mantissaEnd) {
    const auto before = mark - begin, after = mantissaEnd - mark - 1;
    return after == 3 && before >= 1 && before <= 3 && *begin != '0';
}

bool thousandsMark(char mark, RecordingLayout::Decimal decimal) {
    return (mark == '.' && decimal == RecordingLayout::Decimal::Comma) ||
           (mark == ',' && decimal == RecordingLayout::Decimal::Point);
}

// Digits grouped by thousands between b and e: "1.500", "12.345.678"; the first group 1 to 3 digits, not
// starting with 0, each other group 3 digits.
bool grouped(const char* b, const char* e, char mark) {
    const char* group = b;
    bool first = true;
    for (const char* c = b;; ++c) {
        if (c == e || *c == mark) {
            const auto n = c - group;
            if (first ? (n < 1 || n > 3 || *group == '0') : n != 3)
                return false;
            if (c == e)
                return true;
            first = false;
            group = c + 1;
        } else if (!isDigit(*c)) {
            return false;
        }
    }
}

// A field as a reading: not one when it is no number at all; a non-finite value for "inf", "nan" or a
// number beyond the range of a double (a reading all the same, but one that cannot be drawn). A single
// mark is the decimal one unless `decimal` says it groups thousands (and it can: "1.000" in a file of
// decimal commas); a mark repeated, or before the other one, groups thousands.
Number numberOf(const Field& field, RecordingLayout::Decimal decimal) {
    Number out;
    const char* begin = field.begin;
    const char* end = field.end;
    if (begin == end || end - begin > 64)
        return out;
    const bool negative = *begin == '-';
    if (negative || *begin == '+')
        ++begin;
    if (begin == end)
        return out;
    {
        // The usual reading, "12.3456": digits and a decimal point, read in one pass.
        std::uint64_t whole = 0;
        int count = 0;
        const char* point = nullptr;
        const char* c = begin;
        for (; c != end; ++c) {
            const auto digit = static_cast<unsigned>(*c - '0');
            if (digit < 10) {
                whole = whole * 10 + digit;
                ++count;
            } else if (*c == '.' && !point) {
                point = c;
            } else {
                break;
            }
        }
        const bool group = point && mayGroup(begin, point, end);
        if (c == end && count > 0 && count <= kExactDigits && !(group && decimal == RecordingLayout::Decimal::Comma)) {
            const double value = static_cast<double>(whole) / kTens[point ? end - point - 1 : 0];
            out.value = negative ? -value : value;
            out.is = Number::Is::Finite;
            out.fraction = point != nullptr;
            out.decimal = point && !group ? '.' : 0;
            return out;
        }
    }
    if (!isDigit(*begin) && *begin != '.' && *begin != ',') {
        char word[10] = {};
        const auto length = end - begin;
        if (length > 8)
            return out;
        for (std::ptrdiff_t i = 0; i < length; ++i)
            word[i] = static_cast<char>(begin[i] | 0x20);
        if (std::strcmp(word, "inf") == 0 || std::strcmp(word, "infinity") == 0)
            out.value = negative ? -HUGE_VAL : HUGE_VAL;
        else if (std::strcmp(word, "nan") == 0)
            out.value = std::nan("");
        else
            return out;
        out.is = Number::Is::NotFinite;
        return out;
    }
    // Digits, decimal and thousands marks, an exponent: nothing else is a reading.
    int points = 0, commas = 0;
    const char *lastPoint = nullptr, *lastComma = nullptr, *exponent = nullptr;
    for (const char* c = begin; c != end; ++c) {
        if (isDigit(*c))
            continue;
        if (*c == '.') {
            ++points;
            lastPoint = c;
        } else if (*c == ',') {
            ++commas;
            lastComma = c;
        } else if ((*c == 'e' || *c == 'E') && !exponent && c != begin) {
            exponent = c;
        } else if (!((*c == '+' || *c == '-') && exponent && c == exponent + 1)) {
            return out;
        }
    }
    const char* mantissaEnd = exponent ? exponent : end;
    if ((lastPoint && lastPoint > mantissaEnd) || (lastComma && lastComma > mantissaEnd))
        return out;
    const char* mark = nullptr; // the decimal mark
    char grouping = 0;
    if (points + commas == 1) {
        mark = lastPoint ? lastPoint : lastComma;
        const bool couldGroup = !exponent && mayGroup(begin, mark, mantissaEnd);
        if (couldGroup && thousandsMark(*mark, decimal)) {
            grouping = *mark;
            mark = nullptr;
        } else if (!couldGroup) {
            out.decimal = *mark;
        }
    } else if (points + commas > 1) {
        if (exponent)
            return out;
        // The last mark is the decimal one when it is the only one of its kind; otherwise there is none.
        const char* last = std::max(lastPoint ? lastPoint : begin, lastComma ? lastComma : begin);
        if ((*last == '.' ? points : commas) == 1) {
            mark = last;
            grouping = *last == '.' ? ',' : '.';
            out.decimal = *mark;
        } else {
            grouping = *last;
            out.decimal = grouping == '.' ? ',' : '.';
        }
        if (!grouped(begin, mark ? mark : end, grouping))
            return out;
    }
    out.fraction = mark != nullptr;
    double value = 0;
    std::from_chars_result result{};
    if (!exponent) {
        // Marks other than a decimal point: without them, the same division as above.
        std::uint64_t whole = 0;
        int count = 0, fraction = 0;
        for (const char* c = begin; c != end; ++c) {
            if (isDigit(*c)) {
                whole = whole * 10 + static_cast<std::uint64_t>(*c - '0');
                ++count;
                fraction += mark && c > mark;
            }
        }
        if (count > 0 && count <= kExactDigits) {
            value = static_cast<double>(whole) / kTens[fraction];
            out.value = negative ? -value : value;
            out.is = Number::Is::Finite;
            return out;
        }
    }
    if (grouping == 0 && (!mark || *mark == '.')) {
        result = std::from_chars(begin, end, value);
    } else {
        // Rewritten without the thousands marks and with a decimal point.
        char buffer[64];
        size_t n = 0;
        for (const char* c = begin; c != end; ++c) {
            if (c == mark)
                buffer[n++] = '.';
            else if (*c != grouping)
                buffer[n++] = *c;
        }
        result = std::from_chars(buffer, buffer + n, value);
        if (result.ptr != buffer + n)
            return out;
        result.ptr = end;
    }
    if (result.ptr != end || (result.ec != std::errc() && result.ec != std::errc::result_out_of_range))
        return out;
    // Out of range: with 64 characters at most, only a far negative exponent makes a number too small.
    if (result.ec == std::errc::result_out_of_range)
        value = exponent && exponent + 1 != end && exponent[1] == '-' ? 0.0 : HUGE_VAL;
    out.value = negative ? -value : value;
    out.is = std::isfinite(out.value) ? Number::Is::Finite : Number::Is::NotFinite;
    return out;
}

// The date and time at the start of a line's fields, in milliseconds since the epoch, as `layout` has
// them. A date written as the one in `memo` is that day, as dateAt() would find.
Read timestampOf(const Field* f, const RecordingLayout& layout, double* stamp, DateMemo* memo = nullptr) {
    const char* p = f[0].begin;
    qint64 day = 0, time = 0;
    Read date = Read::Yes;
    if (memo && memo->size > 0 && f[0].size() >= memo->size &&
        std::memcmp(p, memo->text, static_cast<size_t>(memo->size)) == 0 &&
        (f[0].size() == memo->size || !isDigit(p[memo->size]))) {
        day = memo->days;
        p += memo->size;
    } else {
        DateForm want;
        want.order = layout.dateOrder;
        want.separator = layout.dateSeparator;
        date = dateAt(p, f[0].end, nullptr, &want, &day);
        if (date == Read::No)
            return Read::No;
        const auto size = p - f[0].begin;
        if (memo && date == Read::Yes && size <= static_cast<std::ptrdiff_t>(sizeof memo->text)) {
            std::memcpy(memo->text, f[0].begin, static_cast<size_t>(size));
            memo->size = static_cast<int>(size);
            memo->days = day;
        }
    }
    Read clock = Read::Yes;
    if (layout.timeFields == 1 && layout.withTime) {
        if (p == f[0].end || (*p != 'T' && *p != ' '))
            return Read::No;
        ++p;
        while (p != f[0].end && *p == ' ')
            ++p;
        clock = timeAt(p, f[0].end, &time);
    } else {
        if (p != f[0].end)
            return Read::No;
        if (layout.timeFields == 2)
            clock = timeAt(f[1].begin, f[1].end, &time);
    }
    if (clock == Read::No)
        return Read::No;
    if (date == Read::Impossible || clock == Read::Impossible)
        return Read::Impossible;
    *stamp = static_cast<double>(day * 86400000 + time);
    return Read::Yes;
}

LineShape shapeOf(const char* b, const char* e, Separator sep) {
    LineShape shape;
    Field f[kStoredFields];
    const int n = split(b, e, sep, f, kStoredFields);
    RecordingLayout& l = shape.layout;
    l.separator = sep;
    l.fields = n;
    if (n == 0)
        return shape;
    DateForm form;
    const char* p = f[0].begin;
    qint64 unused = 0;
    if (dateAt(p, f[0].end, &form, nullptr, &unused) != Read::No) {
        l.dateOrder = form.order;
        l.dateSeparator = form.separator;
        l.twoDigitYear = form.twoDigitYear;
        if (p == f[0].end) {
            l.timeFields = 1;
            if (n >= 2 && timeAt(f[1].begin, f[1].end, &unused) != Read::No) {
                l.timeFields = 2;
                l.withTime = true;
            }
        } else {
            l.timeFields = 1;
            l.withTime = true;
            double stamp = 0;
            if (timestampOf(f, l, &stamp) == Read::No)
                l = RecordingLayout{sep, RecordingLayout::Decimal::Either, DateOrder::None, 0, false, false, 0, n};
        }
    }
    const int last = std::min(n, RecordingParser::kMaxColumns);
    for (int i = l.timeFields; i < last; ++i) {
        const Number number = numberOf(f[i], RecordingLayout::Decimal::Either);
        if (!number.read())
            continue;
        shape.data = true;
        ++shape.readings;
        shape.fractions += number.fraction;
        shape.points += number.decimal == '.';
        shape.commas += number.decimal == ',';
    }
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
    QString utf8 = QString::fromUtf8(f.begin, f.size());
    // Spreadsheets on Windows write their own code page: a byte that is not UTF-8 is read as Latin-1.
    if (utf8.contains(QChar::ReplacementCharacter))
        utf8 = QString::fromLatin1(f.begin, f.size());
    if (f.quoted)
        utf8.replace(QLatin1String("\"\""), QLatin1String("\""));
    return utf8;
}

// A line above the header that tells what the file is ("Site: Frana di Test", "# exported"): its words
// are no column's name.
bool titleLine(const QByteArray& line) {
    qsizetype at = 0;
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '"'))
        ++at;
    if (at < line.size() && line[at] == '#')
        return true;
    // The first word ends with a colon, or a colon and a blank follow a word: "Site: ...", "Logger:KL460".
    qsizetype word = at;
    while (word < line.size() && line[word] != ' ' && line[word] != '\t' && line[word] != ';' && line[word] != ',')
        ++word;
    if (word > at && line[word - 1] == ':')
        return true;
    return line.contains(": ");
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

QString unitIn(const QString& text) {
    const QString t = text.trimmed();
    if (t.size() >= 2 && ((t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) ||
                          (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')')))))
        return t.mid(1, t.size() - 2).trimmed();
    return t;
}

} // namespace

bool RecordingLayout::operator==(const RecordingLayout& o) const {
    // Two- and four-digit years may mix: the same logger's dates, written by two firmware versions.
    return separator == o.separator && dateOrder == o.dateOrder && dateSeparator == o.dateSeparator &&
           withTime == o.withTime && timeFields == o.timeFields && fields == o.fields;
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
    const char* start = text.constData();
    const char* p = start;
    const char* end = p + text.size();
    const qint64 linesBefore = m_lines;
    const qint64 bytesBefore = m_textBytes;
    m_textBytes += text.size();
    bool reserved = m_final;
    while (p < end) {
        const auto* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
        const char* lineEnd = nl ? nl : end;
        const char* stop = lineEnd;
        if (stop != p && stop[-1] == '\r')
            --stop;
        addLine(p, stop);
        p = lineEnd + 1;
        if (!reserved && m_final && p < end) {
            // The rest of the text is likely to read as its first lines did: room for it at once, rather
            // than growing (and copying) each series step by step.
            reserved = true;
            // Of this text, or of the whole file when it comes in parts.
            const double lines = static_cast<double>(m_lines - linesBefore);
            const qint64 restBytes = m_expectedBytes > 0 ? m_expectedBytes - bytesBefore - (p - start) : end - p;
            const double rest =
                static_cast<double>(std::max<qint64>(restBytes, 0)) * lines / static_cast<double>(p - start);
            const double grow = 1.0 + rest / static_cast<double>(m_lines);
            for (Series& s : m_series)
                s.points.reserve(static_cast<size_t>(static_cast<double>(s.points.size()) * grow * 1.01) + 16);
        }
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
    m_notReadOf.clear();
    m_impossible = m_firstImpossible = 0;
    m_widest = 0;
    m_date = DateMemo();
}

qint64 RecordingParser::nonFiniteIn(int column) const {
    const auto field = static_cast<size_t>(column - 1);
    return column >= 1 && field < m_nonFiniteOf.size() ? m_nonFiniteOf[field] : 0;
}

const NotRead& RecordingParser::notReadIn(int column) const {
    static const NotRead none;
    const auto field = static_cast<size_t>(column - 1);
    return column >= 1 && field < m_notReadOf.size() ? m_notReadOf[field] : none;
}

QString RecordingParser::nameOf(int column) const {
    return column >= 1 && column <= m_names.size() ? m_names[column - 1] : QString();
}

QString RecordingParser::unitOf(int column) const {
    return column >= 1 && column <= m_units.size() ? m_units[column - 1] : QString();
}

void RecordingParser::decide() {
    // The shape most data lines share under one separator wins; between as many, the one reading more
    // fractions, then more readings: "12,51 7,21" split at its commas gives "12", "51 7" and "21".
    const QByteArray& added = m_sample.back();
    std::array<LineShape, kSeparators.size()> shape;
    for (size_t i = 0; i < kSeparators.size(); ++i)
        shape[i] = shapeOf(added.constData(), added.constData() + added.size(), kSeparators[i]);
    m_shapes.push_back(shape);
    const auto& shapes = m_shapes;
    struct Group {
        RecordingLayout layout;
        int count = 0;
        int fractions = 0;
        int readings = 0;
        bool operator>(const Group& o) const {
            return std::tie(count, fractions, readings) > std::tie(o.count, o.fractions, o.readings);
        }
    };
    Group bestGroup;
    for (size_t i = 0; i < kSeparators.size(); ++i) {
        std::vector<Group> groups;
        for (const auto& s : shapes) {
            if (!s[i].data)
                continue;
            auto it =
                std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.layout == s[i].layout; });
            if (it == groups.end())
                it = groups.insert(groups.end(), Group{s[i].layout});
            ++it->count;
            it->fractions += s[i].fractions;
            it->readings += s[i].readings;
        }
        for (const Group& g : groups) {
            if (g > bestGroup)
                bestGroup = g;
        }
    }
    RecordingLayout best = bestGroup.layout;
    const int bestCount = bestGroup.count;
    // The header and the units row: the lines right above the first data line, skipping blank ones, that
    // have a field for each of a data line's (or one less, for a date and time under one name).
    qint64 headerAt = 0, unitsAt = 0;
    QList<QString> names, units;
    const auto bestAt =
        static_cast<size_t>(std::find(kSeparators.begin(), kSeparators.end(), best.separator) - kSeparators.begin());
    size_t first = 0;
    while (first < shapes.size() && !fits(shapes[first][bestAt], best))
        ++first;
    // The decimal mark: the one the data lines show beyond doubt, when they show only one.
    int points = 0, commas = 0;
    for (size_t i = first; i < shapes.size(); ++i) {
        if (fits(shapes[i][bestAt], best)) {
            points += shapes[i][bestAt].points;
            commas += shapes[i][bestAt].commas;
        }
    }
    best.decimal = points > 0 && commas == 0   ? RecordingLayout::Decimal::Point
                   : commas > 0 && points == 0 ? RecordingLayout::Decimal::Comma
                                               : RecordingLayout::Decimal::Either;
    if (bestCount > 0) {
        // Above a title line, nothing is a header.
        std::vector<size_t> above;
        for (size_t i = first; i-- > 0 && above.size() < 2;) {
            const QByteArray& line = m_sample[i];
            if (blankLine(line.constData(), line.constData() + line.size()))
                continue;
            if (titleLine(line))
                break;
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
                    if (numberOf(f[k], best.decimal).read())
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
                units.append(unitIn(lower[k]));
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

    const bool changed = best != m_layout || best.decimal != m_layout.decimal || headerAt != m_headerAt ||
                         unitsAt != m_unitsAt || names != m_names || units != m_units;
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
    // Wider than the columns kept: how much wider is told, never read.
    if (l.fields > kMaxColumns)
        m_widest = std::max(m_widest, n < kStoredFields ? n : fieldsIn(begin, end, l.separator));
    double x = static_cast<double>(number);
    if (l.timeFields > 0) {
        const Read stamp = timestampOf(f, l, &x, &m_date);
        if (stamp != Read::Yes) {
            if (stamp == Read::Impossible && m_impossible++ == 0)
                m_firstImpossible = number;
            skip(number, false);
            return;
        }
    }
    struct Value {
        int column;
        double y;
    };
    std::array<Value, kMaxColumns> values, notDrawn;
    std::array<int, kMaxColumns> notRead;
    int taken = 0;
    int nonFinite = 0;
    int words = 0;
    bool allNumbers = true;
    const int last = std::min(l.fields, kMaxColumns);
    for (int i = l.timeFields; i < last; ++i) {
        const Number y = numberOf(f[i], l.decimal);
        if (y.is == Number::Is::Finite)
            values[static_cast<size_t>(taken++)] = Value{i + 1, y.value};
        else if (y.is == Number::Is::NotFinite)
            notDrawn[static_cast<size_t>(nonFinite++)] = Value{i + 1, y.value};
        else
            allNumbers = false;
        if (y.is == Number::Is::No && !f[i].empty())
            notRead[static_cast<size_t>(words++)] = i;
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
    // Words among readings: "ERR" where a sensor gave none. Counted only here, so a header or a line of
    // text is one skipped line and not a value of each column.
    for (int i = 0; i < words; ++i) {
        const auto field = static_cast<size_t>(notRead[static_cast<size_t>(i)]);
        if (m_notReadOf.size() <= field)
            m_notReadOf.resize(field + 1);
        NotRead& r = m_notReadOf[field];
        if (r.count++ == 0) {
            r.firstLine = number;
            r.firstText = textOf(f[field]).left(kNotReadShown);
        }
    }
    for (int i = 0; i < taken; ++i) {
        const Value& v = values[static_cast<size_t>(i)];
        seriesFor(v.column).points.emplace_back(x, v.y);
    }
}

} // namespace gf
