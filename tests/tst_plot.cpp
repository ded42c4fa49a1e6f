#include "Files.h"
#include "LoggerModel.h"
#include "Rig.h"
#include "download/Recording.h"
#include "download/window/DownloadWindow.h"
#include "plot/RecordingCsv.h"
#include "plot/RecordingParser.h"
#include "plot/window/PlotFile.h"
#include "plot/window/PlotWindow.h"

#include <QAccessible>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDateTimeAxis>
#include <QImage>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QtTest>
#include <cmath>

using namespace gf;
using namespace gf::test;

class TestPlot : public QObject {
    Q_OBJECT
private slots:
    void screenReaderAndEscape();
    void staysWhereItWasPlaced();
    void parser_data();
    void parser();
    void timesAreReadAsWritten();
    void readingsThatCannotBeDrawn_data();
    void readingsThatCannotBeDrawn();
    void drawsWhatCanBeDrawn_data();
    void drawsWhatCanBeDrawn();
    void pictureWithoutDisplay();
    void nothingToDraw();
    void legendHidesAColumn();
    void livePlotLeavesOutThePlaceholder();
    void followsTheCurrentRecordingOnly();
    void drawsAgainWhenTheLayoutChanges();
    void zoomIsKeptWhileItGrows();
    void drawnPointsBoundedByTheWidth_data();
    void drawnPointsBoundedByTheWidth();
    void pictureKeepsTheExtremes();
    void panelPerColumn();
    void overlayOnOneAxis();
    void zoomMovesEveryPanel();
    void savesAndExports();
};

namespace {

// Pixels of `colour` inside the plot area of a picture (the margins hold the labels and the legend).
int pixelsOf(const QImage& image, const QColor& colour) {
    int found = 0;
    for (int y = 40; y < image.height() - 60; ++y)
        for (int x = 60; x < image.width() - 20; ++x)
            found += image.pixelColor(x, y) == colour;
    return found;
}

QList<QByteArray> linesOf(const std::vector<std::string>& lines) {
    QList<QByteArray> out;
    for (const std::string& line : lines)
        out << QByteArray::fromStdString(line);
    return out;
}

// Readings 1..count, one a line, a sawtooth: `spikes` maps a line number to a reading put there instead.
QList<QByteArray> sawtooth(int from, int count, const std::map<int, int>& spikes = {}) {
    QList<QByteArray> lines;
    for (int n = from; n < from + count; ++n) {
        const auto spike = spikes.find(n);
        lines << QByteArray::number(spike != spikes.end() ? spike->second : 10 + n % 7);
    }
    return lines;
}

QChart* chartOf(PlotWindow& plot) {
    return plot.findChild<QChartView*>()->chart();
}

// The lines drawn in every panel, by name. Each is held by two series, one after the other, that share a
// point.
std::map<QString, QList<QPointF>> drawnLines(PlotWindow& plot) {
    std::map<QString, QList<QPointF>> lines;
    for (QChartView* view : plot.findChildren<QChartView*>()) {
        for (QAbstractSeries* s : view->chart()->series()) {
            auto* series = qobject_cast<QLineSeries*>(s);
            if (!series)
                continue; // the shading of the gaps
            QList<QPointF>& line = lines[s->name()];
            const QList<QPointF> points = series->points();
            line += !line.isEmpty() && !points.isEmpty() && points.first() == line.last() ? points.mid(1) : points;
        }
    }
    return lines;
}

std::pair<double, double> xRange(PlotWindow& plot) {
    QAbstractAxis* axis = chartOf(plot)->axes(Qt::Horizontal).value(0);
    if (auto* time = qobject_cast<QDateTimeAxis*>(axis))
        return {double(time->min().toMSecsSinceEpoch()), double(time->max().toMSecsSinceEpoch())};
    auto* line = qobject_cast<QValueAxis*>(axis);
    return line ? std::make_pair(line->min(), line->max()) : std::make_pair(0.0, 0.0);
}

// Drawn points of the first line with x from `from` to `to`.
int drawnBetween(PlotWindow& plot, double from, double to) {
    const auto lines = drawnLines(plot);
    int n = 0;
    for (const QPointF& p : lines.begin()->second)
        n += p.x() >= from && p.x() <= to;
    return n;
}

// Drags the rubber band across the plot from line `from` to line `to`, over its whole height.
void dragZoom(PlotWindow& plot, double from, double to) {
    QChartView* view = plot.findChild<QChartView*>();
    const QRectF area = view->chart()->plotArea();
    auto* series = view->chart()->series().first();
    const auto at = [&](double x, double y) {
        const QPointF inChart(view->chart()->mapToPosition(QPointF(x, 0), series).x(), y);
        return view->mapFromScene(view->chart()->mapToScene(inChart));
    };
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at(from, area.top() + 2));
    QTest::mouseMove(view->viewport(), at(to, area.bottom() - 2));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at(to, area.bottom() - 2));
    QCoreApplication::processEvents(); // the lines are worked out again once the zoom is done
}

} // namespace

void TestPlot::parser_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("timeAxis");
    QTest::addColumn<QList<int>>("columns"); // the series, by column
    QTest::addColumn<int>("pointsEach");
    QTest::addColumn<int>("skipped");
    QTest::newRow("blanks, date and time")
        << QByteArray("01/12/26 10:00   12.3410   14.0\n01/12/26 10:10   12.3398   14.2\n") << true << QList<int>{3, 4}
        << 2 << 0;
    QTest::newRow("semicolons, signed, decimal commas")
        << QByteArray("06/12/2026;10:00:00;+1,25;-3,5\n06/12/2026;10:10:00;+1,30;-3,4\n") << true << QList<int>{3, 4}
        << 2 << 0;
    QTest::newRow("comma-separated") << QByteArray("1.5,2.5,3.5\n1.6,2.6,3.6\n1.7,2.7,3.7\n") << false
                                     << QList<int>{1, 2, 3} << 3 << 0;
    QTest::newRow("ISO dates with T") << QByteArray("2026-12-06T10:00:00 5.0\n2026-12-06T10:10:00 5.5\n") << true
                                      << QList<int>{2} << 2 << 0;
    QTest::newRow("ISO dates with a blank")
        << QByteArray("2026-12-06 10:00 5.0 7\n2026-12-06 10:10 5.5 8\n") << true << QList<int>{3, 4} << 2 << 0;
    QTest::newRow("header and blank lines")
        << QByteArray("Data Ora Spostamento Temperatura\n\n01/12/26 10:00 12.3 14.0\n\n01/12/26 10:10 12.4 14.1\n")
        << true << QList<int>{3, 4} << 2 << 3;
    QTest::newRow("a line with fewer fields")
        << QByteArray("1 2 3\n4 5\n6 7 8\n") << false << QList<int>{1, 2, 3} << 2 << 1;
    QTest::newRow("no date: line numbers") << QByteArray("12.0\n12.5\n13.0\n") << false << QList<int>{1} << 3 << 0;
    QTest::newRow("binary bytes") << QByteArray("\x01\x02\xff\xfe\x00zz\n7.5\n", 10) << false << QList<int>{1} << 1
                                  << 1;
    QTest::newRow("no numbers at all") << QByteArray("hello\nworld\n") << false << QList<int>() << 0 << 2;
    QTest::newRow("not a number: hexadecimal, infinity")
        << QByteArray("0x10 inf nan\n1 2 3\n") << false << QList<int>{1, 2, 3} << 1 << 1;
}

void TestPlot::parser() {
    QFETCH(QByteArray, text);
    QFETCH(bool, timeAxis);
    QFETCH(QList<int>, columns);
    QFETCH(int, pointsEach);
    QFETCH(int, skipped);
    RecordingParser parser;
    parser.addText(text);
    QCOMPARE(parser.timeAxis(), timeAxis);
    QList<int> got;
    for (const Series& s : parser.series()) {
        got << s.column;
        QCOMPARE(static_cast<int>(s.points.size()), pointsEach);
    }
    QCOMPARE(got, columns);
    QCOMPARE(parser.skipped(), qint64(skipped));
}

void TestPlot::timesAreReadAsWritten() {
    RecordingParser parser;
    parser.addText("06/12/26 10:00 1.0\n06/12/26 10:10 2.0\n06/12/2026 10:20:30 3.0\n");
    QCOMPARE(parser.series().size(), 1);
    const auto& points = parser.series().first().points;
    QCOMPARE(points.size(), size_t(3));
    const QDateTime first(QDate(2026, 12, 6), QTime(10, 0), Qt::UTC);
    QCOMPARE(points[0].x(), double(first.toMSecsSinceEpoch()));
    QCOMPARE(points[1].x() - points[0].x(), 600000.0);
    QCOMPARE(points[2].x() - points[0].x(), 1230000.0);
    QCOMPARE(points[2].y(), 3.0);

    // A megabyte on one line neither stalls nor multiplies the series.
    RecordingParser huge;
    QByteArray line;
    while (line.size() < 1024 * 1024)
        line += "1.5 ";
    huge.addLine(line);
    huge.addLine(QByteArray(1024 * 1024, 'x'));
    QCOMPARE(huge.series().size(), RecordingParser::kMaxColumns);
    QCOMPARE(huge.skipped(), qint64(1));
}

// Readings that are not finite are left out and counted; the rest of their line is drawn.
void TestPlot::readingsThatCannotBeDrawn_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<int>>("points"); // of each series, in column order
    QTest::addColumn<int>("nonFinite");
    QTest::addColumn<int>("skipped");
    QTest::newRow("inf among readings") << QByteArray("1\ninf\n3\n") << QList<int>{2} << 1 << 1;
    QTest::newRow("signed and spelt out") << QByteArray("-inf 2\n+Infinity 3\n1 4\n") << QList<int>{3, 1} << 2 << 0;
    QTest::newRow("nan") << QByteArray("1 nan\n2 3\n") << QList<int>{2, 1} << 1 << 0;
    QTest::newRow("beyond a double") << QByteArray("1e999\n-2e400\n5\n") << QList<int>{1} << 2 << 2;
    QTest::newRow("too small for a double is zero") << QByteArray("1e-999\n5\n") << QList<int>{2} << 0 << 0;
    QTest::newRow("the largest doubles are readings") << QByteArray("1e308\n-1e308\n") << QList<int>{2} << 0 << 0;
    QTest::newRow("inf in a header is a word")
        << QByteArray("Data Ora Sup Inf\n06/12/26 10:00 1 2\n") << QList<int>{1, 1} << 0 << 1;
    QTest::newRow("date, time and nothing drawable")
        << QByteArray("06/12/26 10:00 1\n06/12/26 10:10 nan\n") << QList<int>{1} << 1 << 1;
}

void TestPlot::readingsThatCannotBeDrawn() {
    QFETCH(QByteArray, text);
    QFETCH(QList<int>, points);
    QFETCH(int, nonFinite);
    QFETCH(int, skipped);
    RecordingParser parser;
    parser.addText(text);
    QList<int> got;
    for (const Series& s : parser.series()) {
        got << static_cast<int>(s.points.size());
        for (const QPointF& p : s.points)
            QVERIFY(std::isfinite(p.x()) && std::isfinite(p.y()));
    }
    QCOMPARE(got, points);
    QCOMPARE(parser.nonFinite(), qint64(nonFinite));
    QCOMPARE(parser.skipped(), qint64(skipped));
}

// Whatever the readings, the axes span a finite range that holds every point, and each series shows in
// the picture: a line, or a point when it has one reading.
void TestPlot::drawsWhatCanBeDrawn_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("points");
    QTest::newRow("the largest doubles, both signs") << QByteArray("1e308\n-1e308\n5\n") << 3;
    QTest::newRow("near the largest double") << QByteArray("1.7e308 -1.7e308\n1.79e308 -1.79e308\n") << 4;
    QTest::newRow("among infinities") << QByteArray("inf\n1e308\n-inf\n-1e308\n") << 2;
    QTest::newRow("one reading") << QByteArray("Data Ora Valore\n12.5\n") << 1;
    QTest::newRow("one reading with its time") << QByteArray("06/12/26 10:00 12.5\n") << 1;
    QTest::newRow("one reading in each of two columns") << QByteArray("12.5 -3\n") << 2;
    QTest::newRow("one huge reading") << QByteArray("1e308\n") << 1;
    QTest::newRow("flat") << QByteArray("7\n7\n7\n") << 3;
}

void TestPlot::drawsWhatCanBeDrawn() {
    QFETCH(QByteArray, text);
    QFETCH(int, points);
    QTest::failOnWarning(QRegularExpression(QStringLiteral("."))); // a range Qt refuses is a blank chart
    PlotWindow window(QStringLiteral("fixture"));
    window.addText(text);
    const QImage image = window.picture(QStringLiteral("fixture"), QSize(640, 400));
    QCOMPARE(window.pointsDrawn(), qint64(points));

    QChart* chart = window.findChild<QChartView*>()->chart();
    auto* y = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
    QVERIFY(y);
    QVERIFY(std::isfinite(y->min()) && std::isfinite(y->max()) && std::isfinite(y->max() - y->min()));
    QVERIFY(y->max() > y->min());
    for (QAbstractSeries* s : chart->series()) {
        auto* line = static_cast<QLineSeries*>(s);
        for (const QPointF& p : line->points())
            QVERIFY2(p.y() >= y->min() && p.y() <= y->max(), qPrintable(QString::number(p.y())));
        QVERIFY2(pixelsOf(image, line->color()) > 4, qPrintable(line->name()));
    }
}

void TestPlot::pictureWithoutDisplay() {
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("plot.png"));
    QByteArray text;
    for (int i = 0; i < 60; ++i)
        text += QByteArray::number(10 + i % 7) + ' ' + QByteArray::number(30 - i % 5) + '\n';
    QString error;
    QCOMPARE(savePng(text, QStringLiteral("fixture"), png, QSize(640, 400), &error), PlotOutcome::Written);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QImage image(png);
    QCOMPARE(image.size(), QSize(640, 400));

    // The lines are there, in their colours, inside the plot area, and the picture is no blank page.
    PlotWindow window(QStringLiteral("fixture"));
    window.addText(text);
    QCOMPARE(drawnLines(window).size(), size_t(2));
    for (QAbstractSeries* s : chartOf(window)->series()) {
        const QColor colour = static_cast<QLineSeries*>(s)->color();
        QVERIFY2(pixelsOf(image, colour) > 100, qPrintable(colour.name()));
    }
    int white = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            white += image.pixelColor(x, y) == Qt::white;
    QVERIFY(white < (image.width() / 4) * (image.height() / 4));
}

void TestPlot::nothingToDraw() {
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("plot.png"));
    QString error;
    QCOMPARE(savePng("Data Ora\nnothing here\n", QStringLiteral("x"), png, QSize(400, 300), &error),
             PlotOutcome::NothingToDraw);
    QVERIFY2(error.startsWith(QLatin1String("no readings to plot")), qPrintable(error));
    QVERIFY(!QFile::exists(png));

    // Readings that are all infinite are no more drawable than words, and the message says what they were.
    QCOMPARE(savePng("inf\n1e999\n-1e999\nnan\n", QStringLiteral("x"), png, QSize(400, 300), &error),
             PlotOutcome::NothingToDraw);
    QVERIFY2(error.contains(QLatin1String("4 readings infinite")), qPrintable(error));
    QVERIFY(QDir(dir.path()).isEmpty());
}

void TestPlot::legendHidesAColumn() {
    PlotWindow window(QStringLiteral("toggle"));
    window.addText("1 2\n3 4\n");
    QChart* chart = window.findChild<QChartView*>()->chart();
    auto* first = static_cast<QLineSeries*>(chart->series().first());
    QLegendMarker* marker = chart->legend()->markers(first).first();
    emit marker->clicked();
    QCOMPARE(first->opacity(), 0.0);
    QCOMPARE(chart->legend()->markers(first).size(), 1); // still in the legend, to bring it back
    emit marker->clicked();
    QCOMPARE(first->opacity(), 1.0);
    QCOMPARE(window.pointsDrawn(), qint64(4));
}

// The download window's plot draws the lines received, not the box's placeholder before them.
void TestPlot::livePlotLeavesOutThePlaceholder() {
    Rig rig;
    QByteArray recording("06/12/26 10:00 12.5\r\n06/12/26 10:10 12.7\r\n>");
    rig.comm->addDevice(1, scriptedLogger(&recording));
    writeFile(rig.settingsPath(), " 1 \r\n");
    rig.form->show();
    rig.clickConnect();
    DownloadWindow* download = rig.form->downloadWindow();
    QVERIFY(download);
    const auto openPlot = [download]() -> PlotWindow* {
        download->findChild<QPushButton*>(QStringLiteral("cmdPlot"))->click();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmPlot") && w->isVisible())
                return static_cast<PlotWindow*>(w);
        return nullptr;
    };
    PlotWindow* plot = openPlot();
    QVERIFY(plot);
    QCOMPARE(plot->parser().lines(), qint64(0));
    QCOMPARE(plot->parser().skipped(), qint64(0));

    download->findChild<QLineEdit*>(QStringLiteral("txtFile"))->setText(QStringLiteral("3"));
    rig.prompts.savePaths << rig.folder.filePath(QStringLiteral("data.txt"));
    clickButton(*download, "Command1");
    plot->redraw();
    QCOMPARE(plot->parser().lines(), qint64(2));
    QCOMPARE(plot->parser().skipped(), qint64(0));
    QCOMPARE(plot->pointsDrawn(), qint64(2));

    // Opened after the download, it holds the same lines and nothing more.
    delete plot;
    plot = openPlot();
    QVERIFY(plot);
    QCOMPARE(plot->parser().lines(), qint64(2));
    QCOMPARE(plot->parser().skipped(), qint64(0));
}

// The plot shows what the recording held when it was opened, parses each new line once, and a new
// recording replaces the last one, axes included.
void TestPlot::followsTheCurrentRecordingOnly() {
    Recording recording;
    recording.start(1);
    recording.append({"06/12/26 10:00 12.5", "06/12/26 10:10 12.7", "06/12/26 10:20 12.6"});
    PlotWindow plot(QStringLiteral("live"));
    plot.follow(recording);
    QCOMPARE(plot.parser().lines(), qint64(3));
    QCOMPARE(plot.pointsDrawn(), qint64(3));

    recording.append({"06/12/26 10:30 12.9", "06/12/26 10:40 13.1"});
    QCOMPARE(plot.parser().lines(), qint64(5));
    QTRY_COMPARE(plot.pointsDrawn(), qint64(5)); // at the next redraw

    recording.start(2);
    QCOMPARE(plot.parser().lines(), qint64(0));
    QCOMPARE(plot.pointsDrawn(), qint64(0));
    recording.append({"1.5 -2", "1.75 -3"});
    plot.redraw();
    QCOMPARE(plot.parser().lines(), qint64(2));
    QCOMPARE(plot.pointsDrawn(), qint64(4));
    QChart* chart = chartOf(plot);
    QCOMPARE(drawnLines(plot).size(), size_t(2));
    QCOMPARE(chart->axes(Qt::Horizontal).size(), 1);
    QVERIFY(qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).first())); // line numbers now, not times
    for (QAbstractSeries* s : chart->series())
        for (const QPointF& p : static_cast<QLineSeries*>(s)->points())
            QVERIFY2(p.x() == 1 || p.x() == 2, qPrintable(QString::number(p.x())));
    const auto [from, to] = xRange(plot);
    QVERIFY(from >= 1 - 1e-9 && to <= 2 + 1e-9);
    QVERIFY2(plot.summary().contains(QLatin1String("of 2 lines")), qPrintable(plot.summary()));
}

// The first lines of a recording may change how its lines are read; what is drawn is then the series
// worked out again, with nothing left of the first reading.
void TestPlot::drawsAgainWhenTheLayoutChanges() {
    Recording recording;
    recording.start(1);
    PlotWindow plot(QStringLiteral("live"));
    plot.follow(recording);
    for (const char* line : {"10,5", "11,5 7", "12,5 8", "13,5 9", "14,5 10", "15,5 11"}) {
        recording.append({QByteArray(line)});
        plot.redraw();
    }
    QVERIFY(plot.parser().revision() > 0); // the fixture does change the layout
    const auto drawn = drawnLines(plot);
    QCOMPARE(drawn.size(), size_t(plot.parser().series().size()));
    for (const Series& s : plot.parser().series())
        QCOMPARE(drawn.at(QStringLiteral("Column %1").arg(s.column)),
                 QList<QPointF>(s.points.cbegin(), s.points.cend()));
}

// A zoom made while the recording grows stays, showing every reading it spans; "Reset zoom" and a right
// click both go back to the whole recording, new lines included.
void TestPlot::zoomIsKeptWhileItGrows() {
    Recording recording;
    recording.start(9);
    recording.append(sawtooth(1, 20000));
    PlotWindow plot(QStringLiteral("live"));
    plot.resize(900, 600);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    plot.follow(recording);
    QCoreApplication::processEvents();
    QVERIFY(drawnBetween(plot, 5000, 5200) < 100); // the whole recording: far fewer points than lines

    dragZoom(plot, 5000, 5200);
    const auto zoomed = xRange(plot);
    QVERIFY2(zoomed.first > 4900 && zoomed.second < 5300,
             qPrintable(QStringLiteral("%1 to %2").arg(zoomed.first).arg(zoomed.second)));
    const auto spanned = [&] { return int(std::floor(zoomed.second) - std::ceil(zoomed.first)) + 1; };
    QCOMPARE(drawnBetween(plot, zoomed.first, zoomed.second), spanned());

    recording.append(sawtooth(20001, 5000));
    plot.redraw();
    QCOMPARE(xRange(plot), zoomed);
    QCOMPARE(drawnBetween(plot, zoomed.first, zoomed.second), spanned());

    plot.findChild<QPushButton*>(QStringLiteral("cmdResetZoom"))->click();
    QVERIFY(xRange(plot).first <= 1 && xRange(plot).second >= 25000);
    recording.append(sawtooth(25001, 1000));
    plot.redraw();
    QVERIFY(xRange(plot).second >= 26000); // following the recording again

    dragZoom(plot, 100, 300);
    QVERIFY(xRange(plot).second < 400);
    QChartView* view = plot.findChild<QChartView*>();
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, view->chart()->plotArea().center().toPoint());
    QVERIFY(xRange(plot).first <= 1 && xRange(plot).second >= 26000);
}

void TestPlot::drawnPointsBoundedByTheWidth_data() {
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<int>("passes"); // times the readings go across the x axis
    QTest::newRow("line numbers") << sawtooth(1, 100000) << 1;
    // Ten-minute readings through a year that starts over: times run back twice.
    QTest::newRow("times, wrapping") << linesOf(kl460::LoggerModel::sampleLines(100000, 9)) << 3;
}

// 100,000 lines arriving in passes: every reading is kept, what is drawn stays within a few points per pixel
// column, and the highest and lowest readings are among them.
void TestPlot::drawnPointsBoundedByTheWidth() {
    QFETCH(QList<QByteArray>, lines);
    QFETCH(int, passes);
    Recording recording;
    recording.start(9);
    PlotWindow plot(QStringLiteral("live"));
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    plot.resize(1000, 600); // wider than it opens on the test's small screen
    plot.follow(recording);
    for (qsizetype i = 0; i < lines.size(); i += 700) {
        recording.append(lines.mid(i, 700));
        plot.redraw();
    }
    const qint64 columns = plot.parser().series().size();
    QCOMPARE(plot.parser().points(), qint64(lines.size()) * columns);
    const int width = int(std::ceil(chartOf(plot)->size().width()));
    QVERIFY2(width >= 900, qPrintable(QString::number(width)));
    const auto drawnNow = drawnLines(plot);
    for (const Series& s : plot.parser().series()) {
        const QList<QPointF>& drawn = drawnNow.at(QStringLiteral("Column %1").arg(s.column));
        QVERIFY2(drawn.size() <= passes * (2 * width + 2), qPrintable(QString::number(drawn.size())));
        const auto byY = [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); };
        const auto [low, high] = std::minmax_element(s.points.cbegin(), s.points.cend(), byY);
        const auto [lowDrawn, highDrawn] = std::minmax_element(drawn.cbegin(), drawn.cend(), byY);
        QCOMPARE(lowDrawn->y(), low->y());
        QCOMPARE(highDrawn->y(), high->y());
    }
}

// Drawn from 100,000 lines into a picture 600 pixels wide, a single high and a single low reading still
// reach where they belong.
void TestPlot::pictureKeepsTheExtremes() {
    const std::map<int, int> spikes{{33333, 60}, {66667, -40}};
    QByteArray text;
    for (const QByteArray& line : sawtooth(1, 100000, spikes))
        text += line + '\n';
    PlotWindow plot(QStringLiteral("spikes"));
    plot.addText(text);
    const QImage image = plot.picture(QStringLiteral("spikes"), QSize(600, 400));
    QChart* chart = chartOf(plot);
    auto* series = static_cast<QLineSeries*>(chart->series().first());
    QVERIFY(plot.pointsDrawn() < 2000);
    for (const auto& [line, reading] : spikes) {
        const QPoint tip = plot.findChild<QChartView*>()->mapFromScene(
            chart->mapToScene(chart->mapToPosition(QPointF(line, reading), series)));
        int found = 0;
        for (int y = tip.y() - 2; y <= tip.y() + 2; ++y)
            for (int x = tip.x() - 2; x <= tip.x() + 2; ++x)
                found += image.valid(x, y) && image.pixelColor(x, y) == series->color();
        QVERIFY2(found > 0, qPrintable(QStringLiteral("line %1 at %2,%3").arg(line).arg(tip.x()).arg(tip.y())));
    }
}

namespace {

// A spreadsheet's export: ten-minute readings of an extensometer (12.30 to 12.41 mm) and a temperature
// (6 to 24 °C), with no readings for three days in the middle.
QByteArray spreadsheetWithAGap() {
    QByteArray text("Data;Ora;Estensimetro 1 [mm];Temperatura [\xc2\xb0"
                    "C]\r\n");
    const QDateTime start(QDate(2026, 3, 1), QTime(0, 0), Qt::UTC);
    for (int i = 0; i < 1000; ++i) {
        const QDateTime t = start.addSecs(i * 600 + (i >= 500 ? 3 * 86400 : 0));
        const double mm = 12.30 + 0.11 * i / 999.0;
        const double celsius = 15 + 9 * std::sin(i / 144.0 * 6.2831853);
        text += t.toString(QStringLiteral("dd.MM.yyyy;HH:mm;")).toLatin1() +
                QByteArray::number(mm, 'f', 4).replace('.', ',') + ';' +
                QByteArray::number(celsius, 'f', 1).replace('.', ',') + "\r\n";
    }
    return text;
}

QList<QChartView*> panelsOf(PlotWindow& plot) {
    return plot.findChildren<QChartView*>();
}

QValueAxis* yOf(QChartView* view) {
    return qobject_cast<QValueAxis*>(view->chart()->axes(Qt::Vertical).value(0));
}

} // namespace

// Each column in its own panel, one above the other: its axis fitted to its own readings and named with
// the column's name and unit, its own colour, the same time range; and the three days without readings
// left blank in the picture, not bridged by a line.
void TestPlot::panelPerColumn() {
    PlotWindow plot(QStringLiteral("spreadsheet"));
    plot.addText(spreadsheetWithAGap());
    const QSize size(900, 600);
    const QImage image = plot.picture(QStringLiteral("spreadsheet"), size);
    const QList<QChartView*> panels = panelsOf(plot);
    QCOMPARE(panels.size(), 2);
    QCOMPARE(yOf(panels[0])->titleText(), QStringLiteral("Estensimetro 1 [mm]"));
    QCOMPARE(yOf(panels[1])->titleText(), QStringLiteral("Temperatura [°C]"));
    QVERIFY2(yOf(panels[0])->min() >= 12.2 && yOf(panels[0])->max() <= 12.5,
             qPrintable(QStringLiteral("%1 to %2").arg(yOf(panels[0])->min()).arg(yOf(panels[0])->max())));
    QVERIFY(yOf(panels[1])->min() <= 6 && yOf(panels[1])->max() >= 24);
    const auto* x0 = qobject_cast<QDateTimeAxis*>(panels[0]->chart()->axes(Qt::Horizontal).value(0));
    const auto* x1 = qobject_cast<QDateTimeAxis*>(panels[1]->chart()->axes(Qt::Horizontal).value(0));
    QVERIFY(x0 && x1);
    QCOMPARE(x0->min(), x1->min());
    QCOMPARE(x0->max(), x1->max());
    QVERIFY(!x0->labelsVisible() && x1->labelsVisible()); // the times once, under the last panel

    const QDateTime start(QDate(2026, 3, 1), QTime(0, 0), Qt::UTC);
    const double beforeGap = double(start.addSecs(499 * 600).toMSecsSinceEpoch());
    const double afterGap = double(start.addSecs(500 * 600 + 3 * 86400).toMSecsSinceEpoch());
    QList<QColor> colours;
    for (int i = 0; i < 2; ++i) {
        QChart* chart = panels[i]->chart();
        auto* line = qobject_cast<QLineSeries*>(chart->series().first());
        QVERIFY(line);
        colours << line->color();
        const int top = size.height() * i / 2;
        const QRectF area = chart->plotArea();
        // Pixels of the column's colour in a pixel column of its panel.
        const auto inked = [&](double x) {
            const QPointF inChart = chart->mapToPosition(QPointF(x, 0), line);
            const int px = panels[i]->mapFromScene(chart->mapToScene(inChart)).x();
            int n = 0;
            for (int y = qCeil(area.top()); y < qFloor(area.bottom()); ++y)
                n += image.pixelColor(px, top + y) == line->color();
            return n;
        };
        QVERIFY2(inked((beforeGap + afterGap) / 2) == 0, qPrintable(line->name()));
        QVERIFY2(inked(beforeGap - 40 * 600000.0) > 0, qPrintable(line->name()));
        QVERIFY2(inked(afterGap + 40 * 600000.0) > 0, qPrintable(line->name()));
    }
    QVERIFY(colours[0] != colours[1]);
}

// "One axis for all" puts every column on one axis, with a legend; hiding a column there fits the axis
// to the ones still shown. Unchecked, the panels come back.
void TestPlot::overlayOnOneAxis() {
    PlotWindow plot(QStringLiteral("spreadsheet"));
    plot.addText(spreadsheetWithAGap());
    plot.picture(QStringLiteral("spreadsheet"), QSize(900, 600));
    auto* overlay = plot.findChild<QCheckBox*>(QStringLiteral("chkOverlay"));
    QVERIFY(overlay);
    overlay->click();
    QVERIFY(plot.overlay());
    QCOMPARE(panelsOf(plot).size(), 1);
    QChart* chart = panelsOf(plot).first()->chart();
    QCOMPARE(drawnLines(plot).size(), size_t(2));
    QVERIFY(chart->legend()->isVisible());
    QVERIFY(yOf(panelsOf(plot).first())->min() <= 6 && yOf(panelsOf(plot).first())->max() >= 24);
    QLineSeries* temperature = nullptr;
    for (QAbstractSeries* s : chart->series())
        if (s->name() == QStringLiteral("Temperatura [°C]") && !temperature)
            temperature = static_cast<QLineSeries*>(s);
    QVERIFY(temperature);
    emit chart->legend()->markers(temperature).first()->clicked();
    QVERIFY2(yOf(panelsOf(plot).first())->max() < 13, qPrintable(QString::number(yOf(panelsOf(plot).first())->max())));

    overlay->click();
    QVERIFY(!plot.overlay());
    QCOMPARE(panelsOf(plot).size(), 2);
}

// A zoom dragged in one panel shows the same time range in every panel; a right click in another returns
// them all to the whole recording.
void TestPlot::zoomMovesEveryPanel() {
    QByteArray text;
    for (int i = 1; i <= 5000; ++i)
        text += QByteArray::number(10 + i % 7) + ' ' + QByteArray::number(100 - i % 5) + '\n';
    PlotWindow plot(QStringLiteral("zoom"));
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    plot.addText(text);
    QCoreApplication::processEvents();
    const QList<QChartView*> panels = panelsOf(plot);
    QCOMPARE(panels.size(), 2);
    const auto rangeOf = [](QChartView* view) {
        auto* x = qobject_cast<QValueAxis*>(view->chart()->axes(Qt::Horizontal).value(0));
        return std::make_pair(x->min(), x->max());
    };
    dragZoom(plot, 1000, 1500);
    const auto zoomed = rangeOf(panels[0]);
    QVERIFY2(zoomed.first > 900 && zoomed.second < 1600,
             qPrintable(QStringLiteral("%1 to %2").arg(zoomed.first).arg(zoomed.second)));
    QCOMPARE(rangeOf(panels[1]), zoomed);
    QCOMPARE(drawnLines(plot).at(QStringLiteral("Column 2")).size() > 0, true);

    QTest::mouseClick(panels[1]->viewport(), Qt::RightButton, {}, panels[1]->chart()->plotArea().center().toPoint());
    QVERIFY(rangeOf(panels[0]).first <= 1 && rangeOf(panels[0]).second >= 5000);
    QCOMPARE(rangeOf(panels[1]), rangeOf(panels[0]));
}

// From the window: the picture as PNG, PDF or SVG, the readings as CSV, each written whole in place of an old
// file and never through a link; Ctrl+S saves. The check of the recording is under the plot.
void TestPlot::savesAndExports() {
    QTemporaryDir dir;
    PlotWindow plot(QStringLiteral("spreadsheet.csv"));
    plot.addText(spreadsheetWithAGap());
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    const QRect room = plot.screen()->availableGeometry();
    QVERIFY2(room.contains(plot.frameGeometry()),
             qPrintable(QStringLiteral("%1x%2").arg(plot.width()).arg(plot.height())));

    QString error;
    const QString png = dir.filePath(QStringLiteral("plot.png"));
    writeFile(png, "an old picture");
    QVERIFY2(plot.savePicture(png, &error), qPrintable(error));
    const QImage image(png);
    QVERIFY(!image.isNull());
    QVERIFY(image.width() > 300 && image.height() > 200);
    const QString pdf = dir.filePath(QStringLiteral("plot.pdf"));
    QVERIFY2(plot.savePicture(pdf, &error), qPrintable(error));
    QVERIFY(readFile(pdf).startsWith("%PDF"));
#ifdef GAUGEFETCH_SVG
    const QString svg = dir.filePath(QStringLiteral("plot.svg"));
    QVERIFY2(plot.savePicture(svg, &error), qPrintable(error));
    QVERIFY(readFile(svg).contains("<svg"));
    QVERIFY(readFile(svg).contains("Estensimetro 1 [mm]"));
#endif
    const QString csv = dir.filePath(QStringLiteral("readings.csv"));
    QVERIFY2(plot.exportCsv(csv, &error), qPrintable(error));
    QCOMPARE(readFile(csv), recordingCsv(plot.parser()));
    QVERIFY(readFile(csv).startsWith("time,Estensimetro 1 [mm],Temperatura [\xc2\xb0"
                                     "C]\r\n2026-03-01T00:00:00,12.3,15\r\n"));

    const QString link = dir.filePath(QStringLiteral("link.png"));
    QFile::link(csv, link);
    QVERIFY(!plot.savePicture(link, &error));
    QVERIFY2(error.contains(QLatin1String("only a regular file is replaced")), qPrintable(error));
    QCOMPARE(readFile(csv), recordingCsv(plot.parser()));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".part")), QStringList());

    bool ctrlS = false;
    for (const QAction* action : plot.actions())
        ctrlS = ctrlS || action->shortcut() == QKeySequence(QKeySequence::Save);
    QVERIFY(ctrlS);
    const QString check = plot.findChild<QPlainTextEdit*>(QStringLiteral("txtCheck"))->toPlainText();
    QVERIFY2(check.contains(QStringLiteral("Gaps in Estensimetro 1 [mm], Temperatura [°C]: 1 longer than 50 min")),
             qPrintable(check));
    QCOMPARE(check.split(QLatin1Char('\n')), plot.checkLines());
}

// A screen reader hears the plot's title and what it holds; Escape closes it, as it would a dialog.
void TestPlot::screenReaderAndEscape() {
    PlotWindow plot(QStringLiteral("Data Download - Plot"));
    plot.addText("01/01/26 00:00   12.3000   19.9\r\n01/01/26 00:10   12.3100   19.8\r\n");
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&plot);
    QVERIFY(spoken);
    QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral("Data Download - Plot"));
    const QString description = spoken->text(QAccessible::Description);
    QVERIFY2(description.contains(QStringLiteral("4 readings in 2 columns")), qPrintable(description));
    QVERIFY2(description.contains(QStringLiteral(": 2 readings")), qPrintable(description));
    plot.activateWindow();
    QTest::keyClick(&plot, Qt::Key_Escape);
    QTRY_VERIFY(!plot.isVisible());
}

// Opened beside the download window, the plot stays there when it fits, instead of covering that window.
void TestPlot::staysWhereItWasPlaced() {
    PlotWindow plot(QStringLiteral("Data Download - Plot"));
    plot.resize(300, 200);
    plot.move(40, 50);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    QCOMPARE(plot.pos(), QPoint(40, 50));
}

QTEST_MAIN(TestPlot)
#include "tst_plot.moc"
