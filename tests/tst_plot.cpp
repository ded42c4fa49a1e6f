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
#include <QCheckBox>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <qcustomplot.h>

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
    void pictureHoldsThePanelsThatFit_data();
    void pictureHoldsThePanelsThatFit();
    void legendHidesAColumn();
    void livePlotLeavesOutThePlaceholder();
    void followsTheCurrentRecordingOnly();
    void checkedWholeWhenTheDownloadEnds();
    void drawsAgainWhenTheLayoutChanges();
    void zoomIsKeptWhileItGrows();
    void everyReadingKeptAsItArrives_data();
    void everyReadingKeptAsItArrives();
    void pictureKeepsTheExtremes();
    void panelPerColumn();
    void overlayOnOneAxis();
    void suspectsLeftOutOfTheLine();
    void changeSinceTheFirstReading();
    void changeSinceAPickedTime();
    void zoomMovesEveryPanel();
    void savesAndExports();
    void opensADataFile();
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

QCustomPlot* plotOf(PlotWindow& plot) {
    return plot.findChild<QCustomPlot*>();
}

QList<QCPAxisRect*> panelsOf(PlotWindow& plot) {
    return plotOf(plot)->axisRects();
}

QCPAxis* xOf(QCPAxisRect* panel) {
    return panel->axis(QCPAxis::atBottom);
}

QCPAxis* yOf(QCPAxisRect* panel) {
    return panel->axis(QCPAxis::atLeft);
}

// The columns' lines, without the marks of their suspect readings.
QList<QCPGraph*> linesOf(PlotWindow& plot) {
    QList<QCPGraph*> lines;
    QCustomPlot* area = plotOf(plot);
    for (int i = 0; i < area->graphCount(); ++i)
        if (area->graph(i)->lineStyle() != QCPGraph::lsNone)
            lines << area->graph(i);
    return lines;
}

// The readings handed to the plot, by column name, as drawn (divided by the panel's power of ten).
std::map<QString, QList<QPointF>> drawnLines(PlotWindow& plot) {
    std::map<QString, QList<QPointF>> lines;
    for (QCPGraph* graph : linesOf(plot)) {
        QList<QPointF>& line = lines[graph->name()];
        for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
            line << QPointF(it->key, it->value);
    }
    return lines;
}

std::pair<double, double> xRange(PlotWindow& plot) {
    const QCPRange range = xOf(panelsOf(plot).first())->range();
    return {range.lower, range.upper};
}

// Drags the zoom rectangle across the first panel from x `from` to x `to`, over its whole height.
void dragZoom(PlotWindow& plot, double from, double to, int panel = 0) {
    QCustomPlot* area = plotOf(plot);
    area->replot(); // laid out as shown
    QCPAxisRect* rect = panelsOf(plot).at(panel);
    const auto at = [&](double x, int y) { return QPoint(qRound(xOf(rect)->coordToPixel(x)), y); };
    QTest::mousePress(area, Qt::LeftButton, {}, at(from, rect->top() + 2));
    QTest::mouseMove(area, at(to, rect->bottom() - 2));
    QTest::mouseRelease(area, Qt::LeftButton, {}, at(to, rect->bottom() - 2));
    QCoreApplication::processEvents();
}

void rightClick(PlotWindow& plot, int panel) {
    QCustomPlot* area = plotOf(plot);
    area->replot();
    QTest::mouseClick(area, Qt::RightButton, {}, panelsOf(plot).at(panel)->rect().center());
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
    QTest::newRow("tiny readings") << QByteArray("1e-310\n2e-310\n3e-310\n") << 3;
    QTest::newRow("tiny and flat") << QByteArray("5e-300\n5e-300\n") << 2;
}

void TestPlot::drawsWhatCanBeDrawn() {
    QFETCH(QByteArray, text);
    QFETCH(int, points);
    QTest::failOnWarning(QRegularExpression(QStringLiteral("."))); // a range Qt refuses is a blank chart
    PlotWindow window(QStringLiteral("fixture"));
    window.addText(text);
    const QImage image = window.picture(QStringLiteral("fixture"), QSize(640, 400));
    QCOMPARE(window.pointsDrawn(), qint64(points));

    for (QCPGraph* line : linesOf(window)) {
        const QCPRange y = line->valueAxis()->range();
        QVERIFY(std::isfinite(y.lower) && std::isfinite(y.upper) && std::isfinite(y.size()));
        QVERIFY(y.upper > y.lower);
        for (auto p = line->data()->constBegin(); p != line->data()->constEnd(); ++p)
            QVERIFY2(y.contains(p->value), qPrintable(QString::number(p->value)));
        QVERIFY2(pixelsOf(image, line->pen().color()) > 4, qPrintable(line->name()));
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
    for (QCPGraph* line : linesOf(window)) {
        const QColor colour = line->pen().color();
        QVERIFY2(pixelsOf(image, colour) > 100, qPrintable(colour.name()));
    }
    int white = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            white += image.pixelColor(x, y) == Qt::white;
    QVERIFY(white < (image.width() / 4) * (image.height() / 4));
}

void TestPlot::pictureHoldsThePanelsThatFit_data() {
    QTest::addColumn<int>("columns");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("drawn");
    QTest::newRow("5 columns, 1200x700") << 5 << QSize(1200, 700) << 5;
    QTest::newRow("5 columns, 640x400") << 5 << QSize(640, 400) << 5;
    QTest::newRow("12 columns, 1200x700") << 12 << QSize(1200, 700) << 10;
    QTest::newRow("12 columns, 640x400") << 12 << QSize(640, 400) << 5;
}

// A picture holds as many panels as it has room for, each tall enough to read its axis, all sharing their
// left and right edges; the columns it leaves out are said.
void TestPlot::pictureHoldsThePanelsThatFit() {
    QFETCH(int, columns);
    QFETCH(QSize, size);
    QFETCH(int, drawn);
    QByteArray text("Data;Ora");
    for (int c = 1; c <= columns; ++c)
        text += ";Estensimetro " + QByteArray::number(c) + " [mm]";
    text += '\n';
    for (int i = 0; i < 300; ++i) {
        text += QDateTime(QDate(2026, 3, 1), QTime(0, 0), Qt::UTC)
                    .addSecs(i * 600)
                    .toString(QStringLiteral("dd.MM.yyyy;HH:mm"))
                    .toLatin1();
        for (int c = 1; c <= columns; ++c)
            text += ';' + QByteArray::number(c * 10 + i % 7) + ",5";
        text += '\n';
    }
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("plot.png"));
    QString message;
    QCOMPARE(savePng(text, QStringLiteral("wide"), png, size, &message), PlotOutcome::Written);
    QCOMPARE(QImage(png).size(), size);
    if (drawn < columns)
        QVERIFY2(message.contains(QStringLiteral("holds %1 of the %2 columns").arg(drawn).arg(columns)),
                 qPrintable(message));
    else
        QVERIFY2(message.isEmpty(), qPrintable(message));

    // The same panels, laid out at that size.
    PlotWindow plot(QStringLiteral("wide"));
    plot.setPanelLimit(drawn);
    plot.addText(text);
    plot.picture(QStringLiteral("wide"), size);
    const QList<QCPAxisRect*> panels = panelsOf(plot);
    QCOMPARE(panels.size(), drawn);
    for (QCPAxisRect* panel : panels) {
        QCOMPARE(panel->left(), panels.first()->left());
        QCOMPARE(panel->right(), panels.first()->right());
        QVERIFY2(panel->height() >= 30, qPrintable(QString::number(panel->height())));
        QVERIFY(qAbs(panel->height() - panels.first()->height()) <= 2); // equally high, the bottom one too
        QVERIFY(yOf(panel)->label().startsWith(QLatin1String("Estens")));
    }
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

// On one axis, a click on a column's entry in the legend hides its line and keeps the entry, greyed, to bring
// it back with another click.
void TestPlot::legendHidesAColumn() {
    PlotWindow window(QStringLiteral("toggle"));
    window.resize(640, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.addText("1 2\n3 4\n");
    window.setOverlay(true);
    QCustomPlot* area = plotOf(window);
    area->replot();
    QVERIFY(area->legend && area->legend->visible());
    QCPGraph* first = linesOf(window).at(0);
    QCPAbstractLegendItem* entry = area->legend->itemWithPlottable(first);
    QVERIFY(entry);
    QTest::mouseClick(area, Qt::LeftButton, {}, entry->rect().center());
    QVERIFY(!first->visible());
    QVERIFY(linesOf(window).at(1)->visible());
    QCOMPARE(area->legend->itemWithPlottable(first), entry); // still in the legend, to bring it back
    area->replot();
    QTest::mouseClick(area, Qt::LeftButton, {}, entry->rect().center());
    QVERIFY(first->visible());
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
    QCOMPARE(drawnLines(plot).size(), size_t(2));
    QCOMPARE(panelsOf(plot).size(), 2);
    QCOMPARE(xOf(panelsOf(plot).last())->label(), QStringLiteral("Line")); // line numbers now, not times
    for (const auto& [name, line] : drawnLines(plot))
        for (const QPointF& p : line)
            QVERIFY2(p.x() == 1 || p.x() == 2, qPrintable(QString::number(p.x())));
    const auto [from, to] = xRange(plot);
    QVERIFY(from >= 0.9 && from <= 1 && to >= 2 && to <= 2.1);
    QVERIFY2(plot.summary().contains(QLatin1String("of 2 lines")), qPrintable(plot.summary()));
}

// A long recording is checked again only as it grows by a share, but the end of the download is checked
// whole: the last lines' readings and a gap among them are in the check.
void TestPlot::checkedWholeWhenTheDownloadEnds() {
    Recording recording;
    recording.start(9);
    PlotWindow plot(QStringLiteral("live"));
    plot.follow(recording);
    const QDateTime start(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    constexpr int kLines = 30000;
    constexpr int kGapAt = 29990; // a day without readings among the last lines
    QList<QByteArray> lines;
    for (int i = 0; i < kLines; ++i) {
        const QDateTime t = start.addSecs(qint64(i) * 600 + (i >= kGapAt ? 86400 : 0));
        lines << t.toString(QStringLiteral("dd/MM/yy HH:mm ")).toLatin1() + QByteArray::number(12 + i % 7);
    }
    for (qsizetype i = 0; i < lines.size(); i += 1000) {
        recording.append(lines.mid(i, 1000));
        plot.redraw();
    }
    const auto mentions = [&](const QString& text) { return plot.checkLines().join(QLatin1Char('\n')).contains(text); };
    QVERIFY(!mentions(QStringLiteral("30000 readings"))); // behind, until the end
    recording.finish();
    QVERIFY2(mentions(QStringLiteral("30000 readings")), qPrintable(plot.checkLines().join(QLatin1Char('\n'))));
    const QString gapFrom = start.addSecs(qint64(kGapAt - 1) * 600).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    QVERIFY2(mentions(gapFrom), qPrintable(plot.checkLines().join(QLatin1Char('\n'))));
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

    dragZoom(plot, 5000, 5200);
    const auto zoomed = xRange(plot);
    QVERIFY2(zoomed.first > 4900 && zoomed.second < 5300,
             qPrintable(QStringLiteral("%1 to %2").arg(zoomed.first).arg(zoomed.second)));

    recording.append(sawtooth(20001, 5000));
    plot.redraw();
    QCOMPARE(xRange(plot), zoomed);
    QCOMPARE(plot.pointsDrawn(), qint64(25000)); // every reading, however many are in view

    plot.findChild<QPushButton*>(QStringLiteral("cmdResetZoom"))->click();
    QVERIFY(xRange(plot).first <= 1 && xRange(plot).second >= 25000);
    recording.append(sawtooth(25001, 1000));
    plot.redraw();
    QVERIFY(xRange(plot).second >= 26000); // following the recording again

    dragZoom(plot, 100, 300);
    QVERIFY(xRange(plot).second < 400);
    rightClick(plot, 0);
    QVERIFY(xRange(plot).first <= 1 && xRange(plot).second >= 26000);
}

void TestPlot::everyReadingKeptAsItArrives_data() {
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::newRow("line numbers") << sawtooth(1, 100000);
    // Ten-minute readings through a year that starts over: times run back twice.
    QTest::newRow("times, wrapping") << linesOf(kl460::LoggerModel::sampleLines(100000, 9));
    // A clock set back every 250 lines: several runs in order in each pass.
    QList<QByteArray> setBack = linesOf(kl460::LoggerModel::sampleLines(99750, 9));
    for (qsizetype block = 0; block + 750 <= setBack.size(); block += 750) {
        // Each block of three chunks backwards, each chunk still in order.
        std::reverse(setBack.begin() + block, setBack.begin() + block + 750);
        for (qsizetype chunk = block; chunk < block + 750; chunk += 250)
            std::reverse(setBack.begin() + chunk, setBack.begin() + chunk + 250);
    }
    QTest::newRow("times, set back often") << setBack;
}

// 100,000 lines arriving in passes: every reading reaches the plot, in the order of its time, and the
// highest and lowest readings are among them.
void TestPlot::everyReadingKeptAsItArrives() {
    QFETCH(QList<QByteArray>, lines);
    Recording recording;
    recording.start(9);
    PlotWindow plot(QStringLiteral("live"));
    plot.follow(recording);
    for (qsizetype i = 0; i < lines.size(); i += 700) {
        recording.append(lines.mid(i, 700));
        plot.redraw();
    }
    const qint64 columns = plot.parser().series().size();
    QCOMPARE(plot.parser().points(), qint64(lines.size()) * columns);
    QCOMPARE(plot.pointsDrawn(), plot.parser().points());
    const auto drawnNow = drawnLines(plot);
    for (const Series& s : plot.parser().series()) {
        const QList<QPointF>& drawn = drawnNow.at(QStringLiteral("Column %1").arg(s.column));
        QVERIFY(std::is_sorted(drawn.cbegin(), drawn.cend(),
                               [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); }));
        std::vector<double> times;
        for (const QPointF& p : s.points)
            times.push_back(p.x());
        std::sort(times.begin(), times.end());
        for (size_t i = 0; i < times.size(); ++i)
            QCOMPARE(drawn[static_cast<qsizetype>(i)].x(), times[i]);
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
    // Beyond the other readings (10 to 16) but not so far as to be suspect.
    const std::map<int, int> spikes{{33333, 30}, {66667, -5}};
    QByteArray text;
    for (const QByteArray& line : sawtooth(1, 100000, spikes))
        text += line + '\n';
    PlotWindow plot(QStringLiteral("spikes"));
    plot.addText(text);
    const QImage image = plot.picture(QStringLiteral("spikes"), QSize(600, 400));
    QCPGraph* series = linesOf(plot).at(0);
    for (const auto& [line, reading] : spikes) {
        const QPoint tip(qRound(series->keyAxis()->coordToPixel(line)),
                         qRound(series->valueAxis()->coordToPixel(reading)));
        int found = 0;
        for (int y = tip.y() - 2; y <= tip.y() + 2; ++y)
            for (int x = tip.x() - 2; x <= tip.x() + 2; ++x)
                found += image.valid(x, y) && image.pixelColor(x, y) == series->pen().color();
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

} // namespace

// Each column in its own panel, one above the other: its axis fitted to its own readings and named with
// the column's name and unit, its own colour, the same time range; and the three days without readings
// left blank in the picture, not bridged by a line.
void TestPlot::panelPerColumn() {
    PlotWindow plot(QStringLiteral("spreadsheet"));
    plot.addText(spreadsheetWithAGap());
    const QSize size(900, 600);
    const QImage image = plot.picture(QStringLiteral("spreadsheet"), size);
    const QList<QCPAxisRect*> panels = panelsOf(plot);
    QCOMPARE(panels.size(), 2);
    QCOMPARE(yOf(panels[0])->label(), QStringLiteral("Estensimetro 1 [mm]"));
    QCOMPARE(yOf(panels[1])->label(), QStringLiteral("Temperatura [°C]"));
    const QCPRange y0 = yOf(panels[0])->range();
    QVERIFY2(y0.lower >= 12.2 && y0.upper <= 12.5, qPrintable(QStringLiteral("%1 to %2").arg(y0.lower).arg(y0.upper)));
    QVERIFY(yOf(panels[1])->range().lower <= 6 && yOf(panels[1])->range().upper >= 24);
    QCOMPARE(xOf(panels[0])->range(), xOf(panels[1])->range());
    QVERIFY(!xOf(panels[0])->tickLabels() && xOf(panels[1])->tickLabels()); // the times once, under the last panel
    // One time is one x in every panel: their plot areas share both edges.
    QCOMPARE(panels[0]->left(), panels[1]->left());
    QCOMPARE(panels[0]->right(), panels[1]->right());

    const QDateTime start(QDate(2026, 3, 1), QTime(0, 0), Qt::UTC);
    const double beforeGap = double(start.addSecs(499 * 600).toMSecsSinceEpoch());
    const double afterGap = double(start.addSecs(500 * 600 + 3 * 86400).toMSecsSinceEpoch());
    QList<QColor> colours;
    for (int i = 0; i < 2; ++i) {
        QCPGraph* line = linesOf(plot).at(i);
        QCOMPARE(line->keyAxis()->axisRect(), panels[i]);
        const QColor colour = line->pen().color();
        colours << colour;
        const QRect area = panels[i]->rect();
        // Pixels of the column's colour in a pixel column of its panel.
        const auto inked = [&](double x) {
            const int px = qRound(line->keyAxis()->coordToPixel(x));
            int n = 0;
            for (int y = area.top(); y < area.bottom(); ++y)
                n += image.pixelColor(px, y) == colour;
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
    QCustomPlot* area = plotOf(plot);
    QCOMPARE(drawnLines(plot).size(), size_t(2));
    QVERIFY(area->legend && area->legend->visible());
    const QCPRange both = yOf(panelsOf(plot).first())->range();
    QVERIFY(both.lower <= 6 && both.upper >= 24);
    QCPGraph* temperature = nullptr;
    for (QCPGraph* line : linesOf(plot))
        if (line->name() == QStringLiteral("Temperatura [°C]"))
            temperature = line;
    QVERIFY(temperature);
    plot.resize(900, 600);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    area->replot();
    QTest::mouseClick(area, Qt::LeftButton, {}, area->legend->itemWithPlottable(temperature)->rect().center());
    QVERIFY2(yOf(panelsOf(plot).first())->range().upper < 13,
             qPrintable(QString::number(yOf(panelsOf(plot).first())->range().upper)));

    overlay->click();
    QVERIFY(!plot.overlay());
    QCOMPARE(panelsOf(plot).size(), 2);
}

// A reading a logger writes for no reading (9999.9999) or one far outside its column's range is no part of
// the line: a gap there, and the axis fitted to the rest; the switch marks them and the axis takes them in.
void TestPlot::suspectsLeftOutOfTheLine() {
    QByteArray text;
    for (int i = 1; i <= 200; ++i) {
        const QByteArray first = i == 105 ? QByteArray("9999.9999") : QByteArray::number(12 + (i % 10) / 100.0);
        text += first + ' ' + QByteArray::number(20 + i % 3) + '\n';
    }
    text += "12.03 5000\n"; // far outside the second column's range
    PlotWindow plot(QStringLiteral("suspects"));
    plot.addText(text);
    QCustomPlot* area = plotOf(plot);
    const auto valueAt = [](QCPGraph* graph, double key) {
        auto it = graph->data()->findBegin(key, false);
        return it != graph->data()->constEnd() && it->key == key ? it->value : -1.0;
    };
    QCPGraph* first = area->graph(0);
    QVERIFY(std::isnan(valueAt(first, 105)));
    QCOMPARE(valueAt(first, 104), 12.04);
    QVERIFY(yOf(panelsOf(plot)[0])->range().upper < 13);
    QCPGraph* second = nullptr;
    QList<QCPGraph*> marks;
    for (int i = 0; i < area->graphCount(); ++i) {
        if (area->graph(i)->lineStyle() == QCPGraph::lsNone)
            marks << area->graph(i);
        else if (area->graph(i) != first)
            second = area->graph(i);
    }
    QVERIFY(second);
    QVERIFY(std::isnan(valueAt(second, 201)));
    QCOMPARE(marks.size(), 2);
    QCOMPARE(marks[0]->dataCount() + marks[1]->dataCount(), 2);
    for (QCPGraph* m : marks)
        QVERIFY(!m->visible());

    plot.findChild<QCheckBox*>(QStringLiteral("chkSuspects"))->click();
    QVERIFY(plot.suspectsShown());
    for (QCPGraph* m : marks)
        QVERIFY(m->visible());
    QVERIFY(yOf(panelsOf(plot)[0])->range().contains(9999.9999));
    QVERIFY(yOf(panelsOf(plot)[1])->range().contains(5000));
}

// The switch draws each column as its change since its first reading that is no suspect, in its own unit;
// off again, the readings themselves.
void TestPlot::changeSinceTheFirstReading() {
    PlotWindow plot(QStringLiteral("relative"));
    plot.addText("Spostamento [mm];Livello [m]\n9999,9999;100\n10;100\n10,5;101\n11;99\n");
    const auto values = [&](int graph) {
        QList<double> out;
        QCPGraph* g = plotOf(plot)->graph(graph);
        for (auto it = g->data()->constBegin(); it != g->data()->constEnd(); ++it)
            if (!std::isnan(it->value))
                out << it->value;
        return out;
    };
    plot.findChild<QCheckBox*>(QStringLiteral("chkRelative"))->click();
    QVERIFY(plot.relative());
    QCOMPARE(values(0), (QList<double>{0, 0.5, 1}));
    QCOMPARE(values(2), (QList<double>{0, 0, 1, -1})); // the second column's line, after the first's marks
    QCOMPARE(yOf(panelsOf(plot)[0])->label(), QStringLiteral("Δ Spostamento [mm]"));
    QVERIFY(yOf(panelsOf(plot)[0])->range().contains(0) && yOf(panelsOf(plot)[0])->range().contains(1));
    plot.findChild<QCheckBox*>(QStringLiteral("chkRelative"))->click();
    QCOMPARE(values(0), (QList<double>{10, 10.5, 11}));
    QCOMPARE(yOf(panelsOf(plot)[0])->label(), QStringLiteral("Spostamento [mm]"));
}

// A double-click on a panel measures the changes from each column's reading at that time (the next one
// that is no suspect), says so on the switch, and leaves the zoom alone; the switch turned off and on again
// starts from the first reading.
void TestPlot::changeSinceAPickedTime() {
    PlotWindow plot(QStringLiteral("picked"));
    plot.resize(800, 600);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    // Line 2 holds a value loggers write for no reading.
    plot.addText("Spostamento [mm];Livello [m]\n9999,9999;100\n10;100\n10,5;101\n11;99\n12;98\n");
    QCoreApplication::processEvents();
    auto* relative = plot.findChild<QCheckBox*>(QStringLiteral("chkRelative"));
    const auto values = [&](const QString& column) {
        QList<double> out;
        const auto lines = drawnLines(plot);
        for (const QPointF& p : lines.at(column))
            if (!std::isnan(p.y()))
                out << p.y();
        return out;
    };
    const auto doubleClickAt = [&](double x) {
        QCustomPlot* area = plotOf(plot);
        area->replot();
        QCPAxisRect* rect = panelsOf(plot).at(0);
        const QPoint at(qRound(xOf(rect)->coordToPixel(x)), rect->center().y());
        QTest::mouseDClick(area, Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    };
    const auto before = xRange(plot);

    doubleClickAt(4);
    QVERIFY(plot.relative());
    QVERIFY(relative->isChecked());
    QCOMPARE(relative->text(), QStringLiteral("Change since line 4"));
    QCOMPARE(values(QStringLiteral("Spostamento [mm]")), (QList<double>{-0.5, 0, 0.5, 1.5}));
    QCOMPARE(values(QStringLiteral("Livello [m]")), (QList<double>{-1, -1, 0, -2, -3}));
    QCOMPARE(xRange(plot), before);
    QVERIFY2(plot.checkLines().join('\n').contains(QStringLiteral("changes -0.5 to +1.5 since line 4")),
             qPrintable(plot.checkLines().join('\n')));

    doubleClickAt(2); // the value for no reading: its column starts from the next reading
    QCOMPARE(relative->text(), QStringLiteral("Change since line 3"));
    QCOMPARE(values(QStringLiteral("Spostamento [mm]")), (QList<double>{0, 0.5, 1, 2}));
    QCOMPARE(values(QStringLiteral("Livello [m]")), (QList<double>{0, 0, 1, -1, -2}));

    relative->click();
    QCOMPARE(relative->text(), QStringLiteral("Change since the first reading"));
    QCOMPARE(values(QStringLiteral("Spostamento [mm]")), (QList<double>{10, 10.5, 11, 12}));
    doubleClickAt(5);
    relative->click();
    relative->click();
    QCOMPARE(relative->text(), QStringLiteral("Change since the first reading"));
    QCOMPARE(values(QStringLiteral("Livello [m]")), (QList<double>{0, 0, 1, -1, -2}));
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
    const QList<QCPAxisRect*> panels = panelsOf(plot);
    QCOMPARE(panels.size(), 2);
    const auto rangeOf = [](QCPAxisRect* panel) {
        return std::make_pair(xOf(panel)->range().lower, xOf(panel)->range().upper);
    };
    dragZoom(plot, 1000, 1500);
    const auto zoomed = rangeOf(panels[0]);
    QVERIFY2(zoomed.first > 900 && zoomed.second < 1600,
             qPrintable(QStringLiteral("%1 to %2").arg(zoomed.first).arg(zoomed.second)));
    QCOMPARE(rangeOf(panels[1]), zoomed);
    QCOMPARE(drawnLines(plot).at(QStringLiteral("Column 2")).size() > 0, true);

    rightClick(plot, 1);
    QVERIFY(rangeOf(panels[0]).first <= 1 && rangeOf(panels[0]).second >= 5000);
    QCOMPARE(rangeOf(panels[1]), rangeOf(panels[0]));
}

// From the window's buttons: the picture as PNG, JPEG, PDF or SVG, the readings as CSV, each written whole
// in place of an old file and never through a link, proposed beside the data file under its name; the data
// file itself and a kind of picture the program cannot write are refused with a message. Ctrl+S saves. The
// check of the recording is under the plot.
void TestPlot::savesAndExports() {
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("spreadsheet.csv"));
    writeFile(data, spreadsheetWithAGap());
    FakePrompts prompts;
    PlotWindow plot(QStringLiteral("spreadsheet.csv"), &prompts);
    plot.setDataFile(data);
    plot.addText(spreadsheetWithAGap());
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    const QRect room = plot.screen()->availableGeometry();
    QVERIFY2(room.contains(plot.frameGeometry()),
             qPrintable(QStringLiteral("%1x%2").arg(plot.width()).arg(plot.height())));
    const auto save = [&](const QString& path) {
        prompts.savePaths << path;
        QTest::mouseClick(plot.findChild<QPushButton*>(QStringLiteral("cmdSavePicture")), Qt::LeftButton);
    };

    const QString png = dir.filePath(QStringLiteral("plot.png"));
    writeFile(png, "an old picture");
    save(png);
    QCOMPARE(prompts.saves.last().proposedName, dir.filePath(QStringLiteral("spreadsheet.png")));
    QVERIFY(prompts.messages.isEmpty());
    const QImage image(png);
    QVERIFY(!image.isNull());
    QVERIFY(image.width() > 300 && image.height() > 200);
    save(dir.filePath(QStringLiteral("plot.jpg")));
    QCOMPARE(QImageReader(dir.filePath(QStringLiteral("plot.jpg"))).format(), QByteArray("jpeg"));
    save(dir.filePath(QStringLiteral("plot.pdf")));
    QVERIFY(readFile(dir.filePath(QStringLiteral("plot.pdf"))).startsWith("%PDF"));
    save(dir.filePath(QStringLiteral("noname")));
    QVERIFY(!QImage(dir.filePath(QStringLiteral("noname.png"))).isNull());
#ifdef GAUGEFETCH_SVG
    const QString svg = dir.filePath(QStringLiteral("plot.svg"));
    save(svg);
    QVERIFY(readFile(svg).contains("<svg"));
    QVERIFY(readFile(svg).contains("Estensimetro 1 [mm]"));
#endif
    QVERIFY(prompts.messages.isEmpty());

    // Refused, each with a message, and nothing written.
    const QByteArray shown = readFile(data);
    save(dir.filePath(QStringLiteral("plot.gif")));
    QCOMPARE(prompts.messages.size(), 1);
    QVERIFY2(prompts.messages.last().text.contains(QLatin1String("cannot write .gif pictures")),
             qPrintable(prompts.messages.last().text));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("plot.gif"))));
    save(data);
    QCOMPARE(prompts.messages.size(), 2);
    QVERIFY2(prompts.messages.last().text.contains(QLatin1String("is the data file shown")),
             qPrintable(prompts.messages.last().text));
    QCOMPARE(readFile(data), shown);

    const QString csv = dir.filePath(QStringLiteral("readings.csv"));
    prompts.savePaths << csv;
    QTest::mouseClick(plot.findChild<QPushButton*>(QStringLiteral("cmdExportCsv")), Qt::LeftButton);
    // Not under the CSV data file's own name.
    QCOMPARE(prompts.saves.last().proposedName, dir.filePath(QStringLiteral("spreadsheet_export.csv")));
    QCOMPARE(readFile(csv), recordingCsv(plot.parser()));
    prompts.savePaths << data;
    QTest::mouseClick(plot.findChild<QPushButton*>(QStringLiteral("cmdExportCsv")), Qt::LeftButton);
    QCOMPARE(prompts.messages.size(), 3);
    QCOMPARE(readFile(data), shown);
    // Cancelled: nothing asked or written.
    QTest::mouseClick(plot.findChild<QPushButton*>(QStringLiteral("cmdSavePicture")), Qt::LeftButton);
    QCOMPARE(prompts.messages.size(), 3);

    QString error;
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

// "Open..." asks for a data file and draws it in a window of its own; a file that cannot be read is said in
// a message, and a cancelled dialog opens nothing.
void TestPlot::opensADataFile() {
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("site4.txt"));
    writeFile(data, "01/01/26 00:00   12.3000   19.9\r\n01/01/26 00:10   12.3100   19.8\r\n");
    FakePrompts prompts;
    PlotWindow plot(QStringLiteral("Data Download - Plot"), &prompts);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    const auto plotWindows = [] {
        QList<PlotWindow*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<PlotWindow*>(w); p && p->isVisible())
                found << p;
        return found;
    };
    auto* open = plot.findChild<QPushButton*>(QStringLiteral("cmdOpen"));
    QVERIFY(open && open->isVisible());
    prompts.openPaths << data;
    QTest::mouseClick(open, Qt::LeftButton);
    QCOMPARE(plotWindows().size(), 2);
    PlotWindow* opened = plotWindows().first() == &plot ? plotWindows().last() : plotWindows().first();
    QCOMPARE(opened->windowTitle(), QStringLiteral("site4.txt"));
    QCOMPARE(opened->parser().points(), qint64(4));
    opened->close();

    prompts.openPaths << dir.filePath(QStringLiteral("missing.txt"));
    QTest::mouseClick(open, Qt::LeftButton);
    QCOMPARE(prompts.messages.size(), 1);
    QVERIFY2(prompts.messages.last().text.contains(QLatin1String("missing.txt")),
             qPrintable(prompts.messages.last().text));
    QTest::mouseClick(open, Qt::LeftButton); // cancelled
    QTRY_COMPARE(plotWindows().size(), 1);
    QCOMPARE(prompts.messages.size(), 1);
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
