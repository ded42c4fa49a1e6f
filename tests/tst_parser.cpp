/*
 * Tests RecordingParser and what is built on it: the check report, CSV export, time and
 * line-number ticks, reading a file in parts, and the LineExtremes reduction. Text goes in whole
 * through addText or one line at a time through addLine, and the parser settles a layout from the
 * first lines and yields series, each with its column, name, unit and points. A point's x is
 * milliseconds since the epoch (times read as UTC as written) or the line number where the file
 * has no dates. RecordingCheck::of, recordingCsv and readRecording all work from a parser filled
 * this way, so most tests fill one from a literal text and compare the outcome with literal
 * expectations. Helpers in the anonymous namespace build the larger inputs.
 */
#include "Files.h"
#include "LoggerModel.h"
#include "plot/DataFiles.h"
#include "plot/LineExtremes.h"
#include "plot/RecordingCheck.h"
#include "plot/RecordingCsv.h"
#include "plot/RecordingParser.h"
#include "plot/Ticks.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <map>

using namespace gf;

namespace {

// A time as the parser gives it: milliseconds since the epoch, UTC as written.
double at(const char* iso) {
    // Parsing then setting the time spec to UTC reads the written clock time as UTC, so the
    // expected values do not depend on the machine's time zone.
    QDateTime t = QDateTime::fromString(QLatin1String(iso), Qt::ISODateWithMs);
    t.setTimeSpec(Qt::UTC);
    return static_cast<double>(t.toMSecsSinceEpoch());
}

// Each simulator line gets a CR LF end, like a file written on Windows; the exact values expected
// from these lines in shapes_data depend on the count and seed passed here.
QByteArray simulatorLines(long count, unsigned seed) {
    QByteArray text;
    for (const std::string& line : kl460::LoggerModel::sampleLines(count, seed))
        text += QByteArray::fromStdString(line) + "\r\n";
    return text;
}

// Many lines of our own recordings, then lines of another shape: the layout stays the first one's.
QByteArray ownThenForeign() {
    // Expected in shapes_data: columns 3 and 4 with 60 points each, and all 50 later lines skipped
    // rather than changing the layout.
    QByteArray text = simulatorLines(60, 4);
    for (int i = 0; i < 50; ++i)
        text += "2026-05-01T10:00:00;1,5;2,5\n";
    return text;
}

// A logger's long report before its readings: more lines without a reading than the layout waits for.
QByteArray longPreamble() {
    // 1500 lines without a reading, one in ten of them empty, then a header and 20 readings from
    // 10:10 to 10:29 whose last values run 14 to 33; all 1500 lines and the header are skipped,
    // 1501 in all.
    QByteArray text;
    for (int i = 0; i < 1500; ++i)
        text += i % 10 == 0 ? "\n" : "stato del sensore: regolare\n";
    text += "Data Ora Spostamento Temperatura\n";
    for (int i = 0; i < 20; ++i)
        text += "01/03/26 10:" + QByteArray::number(10 + i) + " 12.5 " + QByteArray::number(14 + i) + "\n";
    return text;
}

// Names of the parser's series in their order, for comparing with a row's expected list.
QStringList namesOf(const RecordingParser& p) {
    QStringList names;
    for (const Series& s : p.series())
        names << s.name;
    return names;
}

QStringList unitsOf(const RecordingParser& p) {
    QStringList units;
    for (const Series& s : p.series())
        units << s.unit;
    return units;
}

} // namespace

// Each slot pair is one table-driven test; lineByLine_data reuses every shapes_data row, so the
// same inputs are also fed line by line.
class TestParser : public QObject {
    Q_OBJECT
private slots:
    void shapes_data();
    void shapes();
    void lineByLine_data() { shapes_data(); }
    void lineByLine();
    void ownRecordingsAsBefore();
    void numbersToTheLastBit_data();
    void numbersToTheLastBit();
    void check();
    void checkWritesTheUsersNumbers_data();
    void checkWritesTheUsersNumbers();
    void checkFindsFaults_data();
    void checkFindsFaults();
    void csv_data();
    void csv();
    void timeAxis_data();
    void timeAxis();
    void lineAxis_data();
    void lineAxis();
    void readInParts_data();
    void readInParts();
    void lineExtremes_data();
    void lineExtremes();
};

// One small file per shape people bring from the field: the names and units of its columns, the readings
// of each, the lines skipped, and the first and last reading (of the first and last column).
void TestParser::shapes_data() {
    // x is milliseconds since the epoch (through at()) where the file has dates, else the line
    // number; the first point comes from the first series and the last point from the last series.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("units");
    QTest::addColumn<int>("points"); // of each column
    QTest::addColumn<int>("skipped");
    QTest::addColumn<double>("firstX");
    QTest::addColumn<double>("firstY");
    QTest::addColumn<double>("lastX");
    QTest::addColumn<double>("lastY");

    QTest::newRow("simulator") << simulatorLines(24, 1) << QList<int>{3, 4} << QStringList{"", ""}
                               << QStringList{"", ""} << 24 << 0 << at("2026-01-01T00:00:00") << 12.9995
                               << at("2026-01-01T03:50:00") << 19.1;
    // The header counts as one skipped line; the unit is taken from the brackets and dropped from
    // the name, and the UTF-8 degree sign comes through as "°C".
    QTest::newRow("European spreadsheet: header with units, ';', decimal commas, dd.mm.yyyy")
        << QByteArray("Data;Ora;Estensimetro 1 [mm];Temperatura [\xc2\xb0"
                      "C]\r\n01.03.2026;00:00;12,3000;6,5\r\n01.03.2026;00:10;12,3100;6,7\r\n"
                      "01.03.2026;00:20;12,4100;24,0\r\n")
        << QList<int>{3, 4} << QStringList{"Estensimetro 1", "Temperatura"} << QStringList{"mm", "°C"} << 3 << 1
        << at("2026-03-01T00:00:00") << 12.3 << at("2026-03-01T00:20:00") << 24.0;
    // A single header field naming date and time makes column 2 the first reading; the lone
    // Latin-1 byte before C is read as the same degree sign.
    QTest::newRow("header naming date and time as one, Latin-1 degrees")
        << QByteArray("Data e ora;Estensimetro 1 [mm];Temperatura [\xb0"
                      "C]\n01/03/2026 00:00;12,30;6,1\n01/03/2026 00:10;12,31;6,2\n")
        << QList<int>{2, 3} << QStringList{"Estensimetro 1", "Temperatura"} << QStringList{"mm", "°C"} << 2 << 1
        << at("2026-03-01T00:00:00") << 12.30 << at("2026-03-01T00:10:00") << 6.2;
    QTest::newRow("date and time in two fields, no header")
        << QByteArray("01.03.2026;00:00;12,3456\n01.03.2026;00:10;12,3460\n02.03.2026;00:00;12,3470\n") << QList<int>{3}
        << QStringList{""} << QStringList{""} << 3 << 0 << at("2026-03-01T00:00:00") << 12.3456
        << at("2026-03-02T00:00:00") << 12.347;
    // Both the stray version line and the header are skipped, giving 2; two-digit years are read
    // as 20xx.
    QTest::newRow("a stray line above the header")
        << QByteArray("V 2.14\nData Ora Spostamento Temperatura\n01/12/26 10:00 12.3 14.0\n01/12/26 10:10 12.4 "
                      "14.1\n01/12/26 10:20 12.5 14.2\n")
        << QList<int>{3, 4} << QStringList{"Spostamento", "Temperatura"} << QStringList{"", ""} << 3 << 2
        << at("2026-12-01T10:00:00") << 12.3 << at("2026-12-01T10:20:00") << 14.2;
    QTest::newRow("',' with ISO dates and a blank")
        << QByteArray("2026-03-01 00:00:00,12.3,15.0\n2026-03-01 00:10:00,12.4,15.5\n") << QList<int>{2, 3}
        << QStringList{"", ""} << QStringList{"", ""} << 2 << 0 << at("2026-03-01T00:00:00") << 12.3
        << at("2026-03-01T00:10:00") << 15.5;
    QTest::newRow("',' with dd/mm/yyyy hh:mm")
        << QByteArray("01/03/2026 00:00,12.3,15.0\n01/03/2026 00:10,12.4,15.5\n") << QList<int>{2, 3}
        << QStringList{"", ""} << QStringList{"", ""} << 2 << 0 << at("2026-03-01T00:00:00") << 12.3
        << at("2026-03-01T00:10:00") << 15.5;
    // The header and the units row under it are both skipped; RECORD counts as a reading column,
    // so the first y is its 1.0 and its unit comes from the units row.
    QTest::newRow("quoted fields, a units row under the header")
        << QByteArray("\"TIMESTAMP\",\"RECORD\",\"Disp\"\n\"TS\",\"RN\",\"mm\"\n\"2026-03-01 10:00:00\",1,12.3\n"
                      "\"2026-03-01 10:00:30\",2,12.25\n")
        << QList<int>{2, 3} << QStringList{"RECORD", "Disp"} << QStringList{"RN", "mm"} << 2 << 2
        << at("2026-03-01T10:00:00") << 1.0 << at("2026-03-01T10:00:30") << 12.25;
    // A fraction of a second written ".5" is read as 500 ms, the same as ".500".
    QTest::newRow("tabs, ISO with T and fractions of a second, units in parentheses")
        << QByteArray("Time\tLevel (m)\tTemp (C)\n2026-03-01T10:00:00.250\t1.5\t7\n2026-03-01T10:00:01.5\t1.6\t8\n")
        << QList<int>{2, 3} << QStringList{"Level", "Temp"} << QStringList{"m", "C"} << 2 << 1
        << at("2026-03-01T10:00:00.250") << 1.5 << at("2026-03-01T10:00:01.500") << 8.0;
    QTest::newRow("blanks, times with and without seconds, two- and four-digit years")
        << QByteArray("06/12/26 10:00 1.0\n06/12/26 10:10 2.0\n06/12/2026 10:20:30 3.0\n") << QList<int>{3}
        << QStringList{""} << QStringList{""} << 3 << 0 << at("2026-12-06T10:00:00") << 1.0 << at("2026-12-06T10:20:30")
        << 3.0;
    // Of seven lines only the first and last are read; the short line, the line of words, the ISO
    // date among dd/mm dates, 31/02 and the empty line make the 5 skipped.
    QTest::newRow("lines that do not fit are skipped: short, words, another date, bad date")
        << QByteArray("01/03/26 10:00 1 2\n01/03/26 10:10 3\nERR sensor 4\n2026-03-01 10:20 5 6\n"
                      "31/02/26 10:30 7 8\n\n01/03/26 10:40 9 10\n")
        << QList<int>{3, 4} << QStringList{"", ""} << QStringList{"", ""} << 2 << 5 << at("2026-03-01T10:00:00") << 1.0
        << at("2026-03-01T10:40:00") << 10.0;
    QTest::newRow("no dates: line numbers")
        << QByteArray("Livello\n12.0\n12.5\n13.0\n") << QList<int>{1} << QStringList{"Livello"} << QStringList{""} << 3
        << 1 << 2.0 << 12.0 << 4.0 << 13.0;
    QTest::newRow("a long report before the readings")
        << longPreamble() << QList<int>{3, 4} << QStringList{"Spostamento", "Temperatura"} << QStringList{"", ""} << 20
        << 1501 << at("2026-03-01T10:10:00") << 12.5 << at("2026-03-01T10:29:00") << 33.0;
    QTest::newRow("blanks with decimal commas")
        << QByteArray("01/01/26 00:00 12,50 7,20\n01/01/26 00:10 12,51 7,21\n01/01/26 00:20 12,52 7,22\n")
        << QList<int>{3, 4} << QStringList{"", ""} << QStringList{"", ""} << 3 << 0 << at("2026-01-01T00:00:00") << 12.5
        << at("2026-01-01T00:20:00") << 7.22;
    QTest::newRow("blanks with decimal commas, a header, dd/mm/yyyy hh:mm:ss")
        << QByteArray("Data Ora Spostamento Temperatura\n01/01/2026 00:00:00 12,50 7,20\n"
                      "01/01/2026 00:00:30 12,51 7,21\n01/01/2026 00:01:00 12,52 -7,22\n")
        << QList<int>{3, 4} << QStringList{"Spostamento", "Temperatura"} << QStringList{"", ""} << 3 << 1
        << at("2026-01-01T00:00:00") << 12.5 << at("2026-01-01T00:01:00") << -7.22;
    QTest::newRow("one column of decimal commas")
        << QByteArray("12,51\n12,52\n12,5\n") << QList<int>{1} << QStringList{""} << QStringList{""} << 3 << 0 << 1.0
        << 12.51 << 3.0 << 12.5;
    // "1.000" is a thousand where the file's decimal mark is the comma, and 1,000 where it is the point.
    QTest::newRow("thousands separators, decimal commas")
        << QByteArray("Data;Ora;Livello [m];Portata [l/h]\n01.03.2026;00:00;12,345;1.500,3\n"
                      "01.03.2026;00:10;12,4;1.480,25\n01.03.2026;00:20;12,401;998,7\n01.03.2026;00:30;12,5;1.000\n")
        << QList<int>{3, 4} << QStringList{"Livello", "Portata"} << QStringList{"m", "l/h"} << 4 << 1
        << at("2026-03-01T00:00:00") << 12.345 << at("2026-03-01T00:30:00") << 1000.0;
    QTest::newRow("thousands separators, decimal points")
        << QByteArray("Level\tFlow\n12.345\t1,500.3\n12.4\t1,480.25\n12.401\t998.7\n12.5\t\"1,000\"\n")
        << QList<int>{1, 2} << QStringList{"Level", "Flow"} << QStringList{"", ""} << 4 << 1 << 2.0 << 12.345 << 5.0
        << 1000.0;
    // Two lines above the data are skipped without supplying names.
    QTest::newRow("two title lines above the data")
        << QByteArray("KL460 export\nSite: Frana di Test\n01/01/26 00:00 12.50 7.2\n01/01/26 00:10 12.51 7.3\n")
        << QList<int>{3, 4} << QStringList{"", ""} << QStringList{"", ""} << 2 << 2 << at("2026-01-01T00:00:00") << 12.5
        << at("2026-01-01T00:10:00") << 7.3;
    // The two title lines and the header are skipped, 3 in all, and the header's short names
    // become the series names.
    QTest::newRow("two title lines above a header of short names")
        << QByteArray("KL460 export\nSite: Frana di Test\nData Ora E1 T1\n01/01/26 00:00 12.50 7.2\n"
                      "01/01/26 00:10 12.51 7.3\n")
        << QList<int>{3, 4} << QStringList{"E1", "T1"} << QStringList{"", ""} << 2 << 3 << at("2026-01-01T00:00:00")
        << 12.5 << at("2026-01-01T00:10:00") << 7.3;
    // Times that do not exist are skipped, not moved to midnight, even where most of the times are such.
    QTest::newRow("times that do not exist")
        << QByteArray("01/01/26 24:00:00 1.0\n02/01/26 25:00 2.0\n03/01/26 00:60 3.0\n04/01/26 10:00 4.0\n"
                      "05/01/26 24:00 5.0\n")
        << QList<int>{3} << QStringList{""} << QStringList{""} << 1 << 4 << at("2026-01-04T10:00:00") << 4.0
        << at("2026-01-04T10:00:00") << 4.0;
    // Inside a quoted field a doubled quote stands for one quote, and the bracketed unit is still
    // split off the name.
    QTest::newRow("a quoted header holding quotes and its unit")
        << QByteArray("\"Data e ora\";\"He said \"\"hi\"\" [C]\"\n01/03/2026 00:00;1,5\n01/03/2026 00:10;1,6\n")
        << QList<int>{2} << QStringList{"He said \"hi\""} << QStringList{"C"} << 2 << 1 << at("2026-03-01T00:00:00")
        << 1.5 << at("2026-03-01T00:10:00") << 1.6;
    // The first 60 lines set the layout; the 50 lines of another shape after them are skipped, not
    // taken as a new layout.
    QTest::newRow("after the first lines, another layout never moves it")
        << ownThenForeign() << QList<int>{3, 4} << QStringList{"", ""} << QStringList{"", ""} << 60 << 50
        << at("2026-01-01T00:00:00") << 16.0029 << at("2026-01-01T09:50:00") << 17.2;
}

void TestParser::shapes() {
    QFETCH(QByteArray, text);
    QFETCH(QList<int>, columns);
    QFETCH(QStringList, names);
    QFETCH(QStringList, units);
    QFETCH(int, points);
    QFETCH(int, skipped);
    QFETCH(double, firstX);
    QFETCH(double, firstY);
    QFETCH(double, lastX);
    QFETCH(double, lastY);
    RecordingParser parser;
    parser.addText(text);
    QList<int> got;
    // Every series must hold the same number of points, the row's count.
    for (const Series& s : parser.series()) {
        got << s.column;
        QCOMPARE(static_cast<int>(s.points.size()), points);
    }
    QCOMPARE(got, columns);
    QCOMPARE(namesOf(parser), names);
    QCOMPARE(unitsOf(parser), units);
    QCOMPARE(parser.skipped(), qint64(skipped));
    const QPointF first = parser.series().first().points.front();
    const QPointF last = parser.series().last().points.back();
    // QCOMPARE on doubles allows a small relative difference, so these checks are close rather
    // than exact.
    QCOMPARE(first.x(), firstX);
    QCOMPARE(first.y(), firstY);
    QCOMPARE(last.x(), lastX);
    QCOMPARE(last.y(), lastY);
}

// A recording that arrives a line at a time ends as the whole file reads; the view is told when the first
// lines changed the layout after it had points.
void TestParser::lineByLine() {
    QFETCH(QByteArray, text);
    RecordingParser whole;
    whole.addText(text);
    RecordingParser growing;
    // split() keeps a CR from CR LF line ends; it is dropped as a line reader would before
    // addLine.
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        growing.addLine(line);
    }
    // split() gives one more, empty line after the last line end
    QCOMPARE(growing.lines(), whole.lines() + (text.endsWith('\n') ? 1 : 0));
    QCOMPARE(growing.series().size(), whole.series().size());
    for (qsizetype i = 0; i < whole.series().size(); ++i) {
        QCOMPARE(growing.series()[i].name, whole.series()[i].name);
        // Names and points must match exactly, so reading line by line ends where reading the
        // whole text does.
        QCOMPARE(growing.series()[i].points, whole.series()[i].points);
    }

    // After "V 2.14" alone the parser shows one series at revision 0; the two readings of four
    // fields change the layout, which raises the revision to 1, gives two series and counts the
    // first line as skipped and as the first odd line.
    RecordingParser stray;
    stray.addLine("V 2.14");
    QCOMPARE(stray.series().size(), 1);
    QCOMPARE(stray.revision(), 0);
    stray.addLine("01/12/26 10:00 12.3 14.0");
    stray.addLine("01/12/26 10:10 12.4 14.1");
    QCOMPARE(stray.revision(), 1);
    QCOMPARE(stray.series().size(), 2);
    QCOMPARE(stray.skipped(), qint64(1));
    QCOMPARE(stray.firstOddLine(), qint64(1));
}

// The simulator's recordings, thousands of lines of them, read as they always have: date and time as
// written, every line a reading of columns 3 and 4.
void TestParser::ownRecordingsAsBefore() {
    // 30000 lines from seed 9, each fed on its own as a logger's lines arrive.
    const std::vector<std::string> lines = kl460::LoggerModel::sampleLines(30000, 9);
    RecordingParser parser;
    for (const std::string& line : lines)
        parser.addLine(QByteArray::fromStdString(line));
    QVERIFY(parser.timeAxis());
    QCOMPARE(parser.skipped(), qint64(0));
    QCOMPARE(parser.series().size(), 2);
    for (const Series& s : parser.series())
        QCOMPARE(s.points.size(), lines.size());
    // Checks the first, middle and last lines against values worked out independently of the
    // parser.
    for (size_t i : {size_t(0), lines.size() / 2, lines.size() - 1}) {
        const QString line = QString::fromStdString(lines[i]);
        const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Qt reads a two-digit "yy" year as 19xx, so 100 years are added to reach the 20xx the
        // parser gives.
        QDateTime t = QDateTime::fromString(f[0] + QLatin1Char(' ') + f[1], QStringLiteral("dd/MM/yy HH:mm"));
        t = QDateTime(t.date().addYears(100), t.time(), Qt::UTC);
        // To the last bit: comparing points or doubles with QCOMPARE would forgive the last digits.
        const double x = double(t.toMSecsSinceEpoch());
        for (int k : {0, 1}) {
            const QPointF p = parser.series()[k].points[i];
            // Exact == on x and y, so one bit of difference fails the line shown.
            QVERIFY2(p.x() == x && p.y() == f[2 + k].toDouble(), qPrintable(line));
        }
    }
}

// A reading is the double nearest to what is written, however it is written: the same as the C library
// reads it with a decimal point and without thousands marks.
void TestParser::numbersToTheLastBit_data() {
    // Each row gives how the number is written and the plain C-locale form of the same value; rows
    // written plainly are their own plain form.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("plain");
    for (const char* plain : {"0.1", "9999.9999", "-0.0001234", "+7.25", "123456789.012345", "1234567890.1234567",
                              "0.30000000000000004", "5.", ".5", "1e-5", "-2.5E+3", "00012.500"})
        QTest::newRow(plain) << QByteArray(plain) << QByteArray(plain);
    QTest::newRow("decimal comma") << QByteArray("12,51") << QByteArray("12.51");
    // Dots here group thousands because the comma is the decimal mark: -1.234.567,891 is
    // -1234567.891.
    QTest::newRow("thousands and a decimal comma") << QByteArray("-1.234.567,891") << QByteArray("-1234567.891");
    QTest::newRow("thousands and a decimal point") << QByteArray("\"9,876,543.21\"") << QByteArray("9876543.21");
    QTest::newRow("long, with a decimal comma")
        << QByteArray("0,123456789012345678") << QByteArray("0.123456789012345678");
}

void TestParser::numbersToTheLastBit() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, plain);
    RecordingParser parser;
    // One line with one field gives a single series with a single point, whose y is the value
    // under test.
    parser.addText(text + "\n");
    QCOMPARE(parser.series().size(), 1);
    QCOMPARE(parser.series().first().points.size(), size_t(1));
    bool ok = false;
    const double expected = plain.toDouble(&ok);
    QVERIFY(ok);
    const double got = parser.series().first().points.front().y();
    // On failure both values are printed to 17 significant digits, enough to show a last-bit
    // difference.
    QVERIFY2(got == expected, qPrintable(QString::number(got, 'g', 17) + " != " + QString::number(expected, 'g', 17)));
}

// Ten-minute readings with two gaps (an hour and a half, three days) and a sentinel: the check gives each
// column, the gaps once for both columns, and the sentinel where it was.
void TestParser::check() {
    // Eleven readings ten minutes apart except two gaps, 00:30 to 02:00 and 02:30 to three days
    // later, with 9999.9999 at 02:10 in the first column.
    RecordingParser parser;
    parser.addText("Data Ora Spostamento Temperatura\n"
                   "01/03/26 00:00 12.30 6.0\n01/03/26 00:10 12.31 6.1\n01/03/26 00:20 12.32 6.2\n"
                   "01/03/26 00:30 12.33 6.3\n01/03/26 02:00 12.34 6.4\n01/03/26 02:10 9999.9999 6.5\n"
                   "01/03/26 02:20 12.36 6.6\n01/03/26 02:30 12.37 6.7\n04/03/26 02:30 12.38 6.8\n"
                   "04/03/26 02:40 12.39 6.9\n04/03/26 02:50 12.40 7.0\n");
    const RecordingCheck check = RecordingCheck::of(parser);
    QVERIFY(check.drawable());
    QCOMPARE(check.columns.size(), 2);
    // The usual interval is in milliseconds: 600000 is 10 min, and both gaps exceed the 50 min
    // threshold the report names.
    QCOMPARE(check.columns[0].interval, 600000.0);
    QCOMPARE(check.columns[0].gaps, qint64(2));
    QCOMPARE(check.columns[0].suspects, qint64(1));
    QCOMPARE(check.columns[1].suspects, qint64(0));
    const QStringList expected{
        "Spostamento: 11 readings from 2026-03-01 00:00 to 2026-03-04 02:50, usually every 10 min; values 12.3 to "
        "9999.9999",
        "Temperatura: 11 readings from 2026-03-01 00:00 to 2026-03-04 02:50, usually every 10 min; values 6 to 7",
        "Gaps in Spostamento, Temperatura: 2 longer than 50 min; the longest 3 d, from 2026-03-01 02:30 to "
        "2026-03-04 02:30",
        "  gap from 2026-03-01 00:30 to 2026-03-01 02:00 (1 h 30 min)",
        "  gap from 2026-03-01 02:30 to 2026-03-04 02:30 (3 d)",
        "Suspect readings in Spostamento: 1",
        "  2026-03-01 02:10: 9999.9999 (a value loggers write for no reading)",
        "Lines skipped: none of 12 (besides 1 header)",
    };
    // The full report line by line; the 12 lines counted are the header and the 11 readings.
    QCOMPARE(check.lines(), expected);
}

// Each fault on its own: what the check says of it.
void TestParser::checkFindsFaults_data() {
    // Each row names one whole line that must appear in the check's report, and whether anything
    // can be drawn.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("says");
    QTest::addColumn<bool>("drawable");
    const QByteArray even("01/03/26 00:00 1.0\n01/03/26 00:10 1.1\n01/03/26 00:20 1.2\n01/03/26 00:30 1.1\n"
                          "01/03/26 00:40 1.0\n01/03/26 00:50 1.1\n");
    QTest::newRow("a reading far outside") << even + "01/03/26 01:00 250.0\n01/03/26 01:10 1.1\n"
                                           << "  2026-03-01 01:00: 250 (far outside the column's range)" << true;
    QTest::newRow("-99.99") << even + "01/03/26 01:00 -99.99\n"
                            << "  2026-03-01 01:00: -99.99 (a value loggers write for no reading)" << true;
    QTest::newRow("not a number") << QByteArray(
                                         "01/03/26 00:00 1.0 2.0\n01/03/26 00:10 NaN 2.1\n01/03/26 00:20 1.2 2.2\n")
                                  << "  2026-03-01 00:10: nan (not a number)" << true;
    QTest::newRow("time going back") << even + "01/03/26 00:15 1.0\n"
                                     << "Time goes back in Column 3: 1 times, first from 2026-03-01 00:50 to "
                                        "2026-03-01 00:15"
                                     << true;
    QTest::newRow("lines that do not fit") << even + "ERR 12\n01/03/26 01:00\n"
                                           << "Lines skipped: 2 of 8, the first at line 7" << true;
    QTest::newRow("values that are not numbers")
        << QByteArray("01/03/26 00:00 1.0 2.0\n01/03/26 00:10 ERR 2.1\n01/03/26 00:20 1.2 2.2\n"
                      "01/03/26 00:30 ERR 2.3\n")
        << "Values that are not numbers in Column 3: 2, the first at line 2 (\"ERR\")" << true;
    // Where the header names the column, the report uses that name instead of "Column N".
    QTest::newRow("a column of nothing but words")
        << QByteArray("Data Ora Livello Stato\n01/03/26 00:00 1.0 ERR\n01/03/26 00:10 1.1 ERR\n")
        << "Values that are not numbers in Stato: 2, the first at line 2 (\"ERR\")" << true;
    QTest::newRow("times that do not exist")
        << QByteArray("01/03/26 24:00 1.0\n01/03/26 00:10 1.1\n")
        << "Lines with a date or time that does not exist: 1, the first at line 1" << true;
    QTest::newRow("blanks with decimal commas") << QByteArray("01/03/26 00:00 12,50\n01/03/26 00:10 12,51\n")
                                                << "Column 3: 2 readings from 2026-03-01 00:00 to 2026-03-01 00:10, "
                                                   "usually every 10 min; values 12.5 to 12.51"
                                                << true;
    // Builds three lines of the given number of ';'-separated integers with no date, so every
    // field is a reading column: 65 leaves 1 unread after 64, 10000 leaves 9936.
    const auto wide = [](int columns) {
        QByteArray text;
        for (int line = 1; line <= 3; ++line) {
            QByteArrayList fields;
            for (int c = 1; c <= columns; ++c)
                fields << QByteArray::number(line * c);
            text += fields.join(';') + '\n';
        }
        return text;
    };
    QTest::newRow("one column more than are read")
        << wide(65) << "Columns not read: 1 after column 64 (only the first 64 columns are read)" << true;
    QTest::newRow("thousands of columns")
        << wide(10000) << "Columns not read: 9936 after column 64 (only the first 64 columns are read)" << true;
    // Only column 2 is all NaN; column 1 still has readings, so the file stays drawable.
    QTest::newRow("a column with nothing to draw")
        << QByteArray("1 nan\n2 nan\n3 nan\n") << "Column 2: no reading that can be drawn" << true;
    // The header and the line of words are both skipped, so there is no series to draw.
    QTest::newRow("nothing at all to draw")
        << QByteArray("Data Ora\nnessuna lettura\n") << "Lines skipped: 2 of 2, the first at line 1" << false;
}

void TestParser::checkFindsFaults() {
    QFETCH(QByteArray, text);
    QFETCH(QString, says);
    QFETCH(bool, drawable);
    RecordingParser parser;
    parser.addText(text);
    const RecordingCheck check = RecordingCheck::of(parser);
    // contains() needs one whole report line to equal the row's text; on failure the full report
    // is printed.
    QVERIFY2(check.lines().contains(says), qPrintable(check.lines().join(QLatin1Char('\n'))));
    QCOMPARE(check.drawable(), drawable);
}

// The readings exported for a spreadsheet: named columns, ISO times, a field left empty where a line had
// no reading of that column, names quoted where they hold a comma.
void TestParser::csv_data() {
    // Each row gives the input, the locale name to export under and the exact CSV expected, CR LF
    // line ends included.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("csv");
    // Under the C locale: ',' between fields, ISO times with milliseconds only where the time had
    // them, names keeping their bracketed units, and an empty field for the nan reading.
    QTest::newRow("European spreadsheet, a reading missing")
        << QByteArray("Data;Ora;Estensimetro 1 [mm];Temperatura [\xc2\xb0"
                      "C]\n01.03.2026;00:00;12,30;6,5\n01.03.2026;00:10;nan;6,7\n01.03.2026;00:20:30.5;12,41;24\n")
        << "C"
        << QByteArray("time,Estensimetro 1 [mm],Temperatura [\xc2\xb0"
                      "C]\r\n2026-03-01T00:00:00,12.3,6.5\r\n2026-03-01T00:10:00,,6.7\r\n"
                      "2026-03-01T00:20:30.500,12.41,24\r\n");
    // No dates, so the first field is the line number; a name holding ',' is quoted and -2e-7 is
    // written "-2e-07".
    QTest::newRow("line numbers, a comma in the name")
        << QByteArray("\"Livello, pozzo\"\n1.5\n-2e-7\n") << "en_US"
        << QByteArray("line,\"Livello, pozzo\"\r\n2,1.5\r\n3,-2e-07\r\n");
    // As an Italian or German spreadsheet opens a CSV file: ';' between fields, decimal commas, the date in
    // the locale's order; a name holding ';' quoted.
    QTest::newRow("Italian") << QByteArray("Data;Ora;Livello [m]\n01.03.2026;00:00;12,30\n01.03.2026;00:10;-0,5\n")
                             << "it_IT"
                             << QByteArray("Time;Livello [m]\r\n01/03/2026 00:00:00;12,3\r\n"
                                           "01/03/2026 00:10:00;-0,5\r\n");
    QTest::newRow("German, a name with ';'") << QByteArray("\"Pegel; Brunnen\"\n1.5\n2.25\n") << "de_DE"
                                             << QByteArray("Line;\"Pegel; Brunnen\"\r\n2;1,5\r\n3;2,25\r\n");
    // No header, so the column is named by its number; the ISO input dates are written in the
    // German order.
    QTest::newRow("German times") << QByteArray("2026-03-01 10:00 7.5\n2026-03-01 10:10 8\n") << "de_DE"
                                  << QByteArray(
                                         "Time;Column 3\r\n01.03.2026 10:00:00;7,5\r\n01.03.2026 10:10:00;8\r\n");
}

void TestParser::csv() {
    QFETCH(QByteArray, text);
    QFETCH(QString, locale);
    QFETCH(QByteArray, csv);
    RecordingParser parser;
    parser.addText(text);
    QCOMPARE(recordingCsv(parser, QLocale(locale)), csv);
}

// Time ticks inside the range shown, at round calendar steps, labelled as the user's system writes dates; the
// axis's title carries what the labels leave out.
void TestParser::timeAxis_data() {
    // Each row gives a range in epoch milliseconds, the most ticks wanted and a locale; context is
    // the part of the date the labels leave out.
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<int>("most");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("context");
    // Within one day the date goes to the context once and the labels show times only.
    QTest::newRow("within an hour") << at("2026-03-01T10:03:00") << at("2026-03-01T10:47:00") << 6 << "C"
                                    << QStringList{"10:10", "10:20", "10:30", "10:40"} << "01/03/2026";
    QTest::newRow("a few hours, Italian") << at("2026-01-01T05:40:00") << at("2026-01-01T09:10:00") << 5 << "it_IT"
                                          << QStringList{"06:00", "07:00", "08:00", "09:00"} << "01/01/2026";
    QTest::newRow("a few hours, German") << at("2026-01-01T05:40:00") << at("2026-01-01T09:10:00") << 5 << "de_DE"
                                         << QStringList{"06:00", "07:00", "08:00", "09:00"} << "01.01.2026";
    QTest::newRow("a few hours, American") << at("2026-01-01T05:40:00") << at("2026-01-01T09:10:00") << 5 << "en_US"
                                           << QStringList{"06:00", "07:00", "08:00", "09:00"} << "01/01/2026";
    // Across midnight each label carries its day, so an event's time can be read.
    QTest::newRow("a day, with its hours")
        << at("2026-01-01T07:00:00") << at("2026-01-02T07:00:00") << 5 << "it_IT"
        << QStringList{"01/01\n12:00", "01/01\n18:00", "02/01\n00:00", "02/01\n06:00"} << "2026";
    QTest::newRow("a day, German") << at("2026-01-01T07:00:00") << at("2026-01-02T07:00:00") << 5 << "de_DE"
                                   << QStringList{"01.01.\n12:00", "01.01.\n18:00", "02.01.\n00:00", "02.01.\n06:00"}
                                   << "2026";
    QTest::newRow("three days") << at("2026-03-01T00:00:00") << at("2026-03-03T23:50:00") << 4 << "C"
                                << QStringList{"01/03", "02/03", "03/03"} << "2026";
    QTest::newRow("seven months") << at("2026-01-01T00:00:00") << at("2026-08-13T07:50:00") << 10 << "C"
                                  << QStringList{"Jan 2026", "Feb 2026", "Mar 2026", "Apr 2026",
                                                 "May 2026", "Jun 2026", "Jul 2026", "Aug 2026"}
                                  << "";
    QTest::newRow("across new year") << at("2025-12-20T06:00:00") << at("2026-01-09T18:00:00") << 4 << "C"
                                     << QStringList{"22/12/2025", "29/12/2025", "05/01/2026"} << "";
    QTest::newRow("years") << at("2001-05-01T00:00:00") << at("2026-03-01T00:00:00") << 6 << "C"
                           << QStringList{"2005", "2010", "2015", "2020", "2025"} << "";
    QTest::newRow("seconds") << at("2026-03-01T10:00:01") << at("2026-03-01T10:00:09") << 5 << "C"
                             << QStringList{"10:00:02", "10:00:04", "10:00:06", "10:00:08"} << "01/03/2026";
    // A range whose end is before its start gives no ticks and an empty context.
    QTest::newRow("an empty range") << at("2026-03-01T10:00:00") << at("2026-03-01T09:00:00") << 5 << "C"
                                    << QStringList() << "";
}

void TestParser::timeAxis() {
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(int, most);
    QFETCH(QString, locale);
    QFETCH(QStringList, labels);
    QFETCH(QString, context);
    const TimeTicks ticks = timeTicks(from, to, most, QLocale(locale));
    QCOMPARE(ticks.labels, labels);
    QCOMPARE(ticks.context, context);
    QCOMPARE(ticks.at.size(), size_t(labels.size()));
    // Every tick must lie inside the shown range, ends included.
    for (const double t : ticks.at)
        QVERIFY(t >= from && t <= to);
}

// Line numbers are whole, at steps of 1, 2 or 5 times a power of ten, inside the range.
void TestParser::lineAxis_data() {
    // Line ticks are whole numbers; 2.4 to 5.6 gives 3, 4, 5 at step 1, and 1 to 30000 with at
    // most 4 gives step 10000.
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<int>("most");
    QTest::addColumn<QList<double>>("ticks");
    QTest::newRow("a few lines zoomed") << 2.4 << 5.6 << 8 << QList<double>{3, 4, 5};
    QTest::newRow("hundreds") << 0.0 << 520.0 << 6 << QList<double>{0, 100, 200, 300, 400, 500};
    QTest::newRow("thirty thousand") << 1.0 << 30000.0 << 4 << QList<double>{10000, 20000, 30000};
}

void TestParser::lineAxis() {
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(int, most);
    QFETCH(QList<double>, ticks);
    const std::vector<double> made = lineTicks(from, to, most);
    QCOMPARE(QList<double>(made.cbegin(), made.cend()), ticks);
}

// The check's readings and counts as the user's system writes numbers: decimal commas and grouped thousands
// in Italian and German, plain under the C locale that scripts set.
void TestParser::checkWritesTheUsersNumbers_data() {
    // Each row is a locale and the first report line expected under it: in Italian and German the
    // count 1200 is grouped as "1.200", while line numbers are not grouped.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("says");
    QTest::newRow("C")
        << "C"
        << "Column 1: 1200 readings from line 1 to line 1200, usually every 1 lines; values 12.5 to 1012.25";
    QTest::newRow("Italian")
        << "it_IT"
        << "Column 1: 1.200 readings from line 1 to line 1200, usually every 1 lines; values 12,5 to 1012,25";
    QTest::newRow("German")
        << "de_DE"
        << "Column 1: 1.200 readings from line 1 to line 1200, usually every 1 lines; values 12,5 to 1012,25";
}

void TestParser::checkWritesTheUsersNumbers() {
    QFETCH(QString, locale);
    QFETCH(QString, says);
    QByteArray text;
    // 1200 values rising evenly from 12.5, the last being about 12.5 + 999.75 = 1012.25.
    for (int i = 0; i < 1200; ++i)
        text += QByteArray::number(12.5 + i * (999.75 / 1199)) + '\n';
    RecordingParser parser;
    parser.addText(text);
    // The default locale is set only around the report and then put back, so later tests see the
    // default they started with.
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const QStringList lines = RecordingCheck::of(parser).lines();
    QLocale::setDefault(before);
    QCOMPARE(lines.value(0), says);
}

// A data file read a part at a time reads as its whole text: lines cut by the parts' ends are joined again,
// and a last line without its line end counts.
void TestParser::readInParts_data() {
    QTest::addColumn<QByteArray>("text");
    // Long enough to take several parts, with lines of uneven lengths so that parts end inside lines.
    const QByteArray many = simulatorLines(120000, 3);
    QTest::newRow("many lines, CR LF") << many;
    QByteArray unended = many;
    // Dropping the final CR LF leaves the last line without a line end; it must still be read as a
    // line.
    unended.chop(2);
    QTest::newRow("last line unended") << unended;
    // A header, then a single line of 3 << 20 = 3145728 bytes of 'x', then 100 readings.
    QByteArray longLine = "Data;Ora;Livello [m]\n" + QByteArray(3 << 20, 'x') + "\n";
    for (int i = 0; i < 100; ++i)
        longLine += QByteArray("01.02.2026;10:") + QByteArray::number(10 + i % 50) + ";1,5\n";
    QTest::newRow("a line longer than a part") << longLine;
    // An empty file must read without error and match the empty text read whole.
    QTest::newRow("empty") << QByteArray();
}

void TestParser::readInParts() {
    QFETCH(QByteArray, text);
    // The temporary directory and the file in it are removed when the test ends.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("recording.txt"));
    QVERIFY(test::writeFile(path, text));
    RecordingParser read;
    QString error;
    QVERIFY2(readRecording(path, read, &error), qPrintable(error));
    RecordingParser whole;
    whole.addText(text);
    // Line counts, skipped counts, names and points must all match reading the text whole.
    QCOMPARE(read.lines(), whole.lines());
    QCOMPARE(read.skipped(), whole.skipped());
    QCOMPARE(read.series().size(), whole.series().size());
    for (qsizetype i = 0; i < whole.series().size(); ++i) {
        QCOMPARE(read.series()[i].name, whole.series()[i].name);
        QVERIFY(read.series()[i].points == whole.series()[i].points);
    }
}

// Per slice of x, what is kept holds the slice's lowest and highest reading, its first and last, and a gap
// where it had one; kept points are in x order and few.
void TestParser::lineExtremes_data() {
    // Each row gives points, where a NaN y marks a gap, and the number of slices of x to reduce
    // them into.
    QTest::addColumn<QList<QPointF>>("points"); // y NaN: a gap
    QTest::addColumn<int>("slices");
    const double gap = std::numeric_limits<double>::quiet_NaN();
    QList<QPointF> wave;
    for (int i = 0; i < 10000; ++i)
        wave << QPointF(i, std::sin(i / 37.0) * 100 + (i == 4321 ? 900 : 0) - (i == 77 ? 500 : 0));
    QTest::newRow("a wave with a spike and a dip") << wave << 50;
    QList<QPointF> shuffled = wave;
    // Reversing then rotating by 3333 feeds the same points out of x order, so the reduction
    // cannot rely on input order.
    std::reverse(shuffled.begin(), shuffled.end());
    std::rotate(shuffled.begin(), shuffled.begin() + 3333, shuffled.end());
    QTest::newRow("the same, out of order") << shuffled << 50;
    QList<QPointF> gaps = wave;
    gaps[500].setY(gap);
    gaps[501].setY(gap);
    gaps[9999].setY(gap);
    QTest::newRow("gaps, one at the end") << gaps << 50;
    QTest::newRow("one reading") << QList<QPointF>{{5, 1}} << 10;
    // All points share x = 5, so the range has zero width.
    QTest::newRow("one time") << QList<QPointF>{{5, 1}, {5, 3}, {5, -2}} << 10;
    QTest::newRow("more slices than readings") << QList<QPointF>{{0, 1}, {1, gap}, {2, 3}} << 1000;
}

void TestParser::lineExtremes() {
    QFETCH(QList<QPointF>, points);
    QFETCH(int, slices);
    // The range is the smallest and largest x among the points, whatever their order.
    double from = points.front().x(), to = from;
    for (const QPointF& p : points) {
        from = std::min(from, p.x());
        to = std::max(to, p.x());
    }
    LineExtremes extremes(from, to, slices);
    for (const QPointF& p : points)
        extremes.add(p.x(), p.y());
    const std::vector<QPointF> kept = extremes.points();
    QVERIFY(std::is_sorted(kept.begin(), kept.end(), [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); }));
    // At most five points are kept per slice, whatever the number of readings.
    QVERIFY(kept.size() <= static_cast<size_t>(slices) * 5);
    // Mirrors the slicing the test expects; with a zero-width range every point falls in slice 0
    // through a width of 1.
    const double width = to > from ? (to - from) / slices : 1;
    // Clamping puts x equal to the end in the last slice: from 0 to 9999 in 50 slices, x = 9999
    // gives 50, clamped to 49.
    const auto sliceOf = [&](double x) { return std::clamp(static_cast<int>((x - from) / width), 0, slices - 1); };
    struct Span {
        // Starting low at +infinity and high at -infinity lets the first reading set both.
        double low = std::numeric_limits<double>::infinity(), high = -low, first = high, last = low;
        double firstX = std::numeric_limits<double>::infinity(), lastX = -firstX;
        bool gap = false;
    };
    const auto spans = [&](const auto& all) {
        std::map<int, Span> bySlice;
        for (const QPointF& p : all) {
            Span& s = bySlice[sliceOf(p.x())];
            if (std::isnan(p.y())) {
                s.gap = true;
                continue;
            }
            s.low = std::min(s.low, p.y());
            s.high = std::max(s.high, p.y());
            // The first reading is the one with the smallest x; the last takes >= so that, of
            // equal x values, the one met later wins.
            if (p.x() < s.firstX) {
                s.firstX = p.x();
                s.first = p.y();
            }
            if (p.x() >= s.lastX) {
                s.lastX = p.x();
                s.last = p.y();
            }
        }
        return bySlice;
    };
    // The same per-slice summary from the input and from the kept points must agree: same slices,
    // same gaps, same lowest and highest values, same first and last x.
    const std::map<int, Span> want = spans(points);
    const std::map<int, Span> got = spans(kept);
    QCOMPARE(got.size(), want.size());
    for (const auto& [slice, w] : want) {
        const Span& g = got.at(slice);
        QCOMPARE(g.gap, w.gap);
        QCOMPARE(g.low, w.low);
        QCOMPARE(g.high, w.high);
        QCOMPARE(g.firstX, w.firstX);
        QCOMPARE(g.lastX, w.lastX);
    }
}

QTEST_GUILESS_MAIN(TestParser)
#include "tst_parser.moc"
