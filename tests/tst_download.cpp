#include "Files.h"
#include "Rig.h"
#include "download/FileNumber.h"
#include "download/window/CollectWindow.h"
#include "download/window/DownloadWindow.h"
#include "plot/window/PlotWindow.h"
#include "seriallink/SerialSession.h"

#include "download/Recording.h"
#include "download/window/DataBox.h"
#include <QAccessible>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>
#include <csignal>
#include <optional>
#include <sys/resource.h>

using namespace gf;
using namespace gf::test;

namespace {

// The main window connected to a logger on port 1 whose every recording is `recording`, and the download
// window that the connection opened.
struct Connected : Rig {
    DownloadWindow* window = nullptr;
    QByteArray recording;

    explicit Connected(const QByteArray& rec, Nanos charTime = 0ns) : recording(rec) {
        FakeComm::Device logger = scriptedLogger(&recording);
        comm->addDevice(1, logger);
        writeFile(settingsPath(), " 1 \r\n");
        form->show();
        clickConnect();
        window = form->downloadWindow();
        comm->sent.clear();
        // Character pacing from here on: the banner came in one piece, as through a USB adapter.
        logger.charTime = charTime;
        comm->addDevice(1, logger);
    }
    QLineEdit* txtFile() const { return window->findChild<QLineEdit*>(QStringLiteral("txtFile")); }
    QPushButton* button() const { return window->findChild<QPushButton*>(QStringLiteral("Command1")); }
    QString box() const { return window->findChild<DataBox*>(QStringLiteral("txtData"))->toPlainText(); }
    QString dataPath() const { return folder.filePath(QStringLiteral("data.txt")); }

    // Types the number, confirms `path` (the data file by default) in the save dialog and clicks.
    void download(const QString& number, const QString& path = QString()) {
        txtFile()->setText(number);
        prompts.savePaths << (path.isEmpty() ? dataPath() : path);
        clickButton(*window, "Command1");
    }
};

// Whether the box shows `row`, whole or in part.
bool rowInView(const DataBox& box, int row) {
    return box.visualRect(box.model()->index(row, 0)).intersects(box.viewport()->rect());
}

// A data box of its own, shown, and numbered lines that arrive in it with a refresh.
struct ShownBox {
    Recording recording;
    DataBox box{recording, QStringLiteral("Waiting...")};
    ShownBox() {
        box.resize(300, 200);
        box.show();
    }
    void arrive(int count) {
        QList<QByteArray> lines;
        for (int i = 0; i < count; ++i)
            lines << QByteArray::number(recording.size() + i + 1);
        recording.append(lines);
        box.showNewLines();
        QCoreApplication::processEvents();
    }
};

} // namespace

// Stands for the desktop's file manager: what it was asked to show.
class FolderCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

class TestDownload : public QObject {
    Q_OBJECT
private slots:
    void fileNumber_data();
    void fileNumber();
    void defaultName_data();
    void defaultName();
    void windowLayout();
    void rejectedNumbers_data();
    void rejectedNumbers();
    void capture_data();
    void capture();
    void dialogueAndTiming();
    void captureWakesAFewTimesASecond();
    void promptEndsTheCaptureAsItArrives_data();
    void promptEndsTheCaptureAsItArrives();
    void keyboardOnly();
    void cancelledDialogSendsNothing();
    void cancelledDialogKeepsTheLastRecording();
    void secondDownloadClearsTheBox();
    void failures_data();
    void failures();
    void numberSentAsChecked_data();
    void numberSentAsChecked();
    void noAnswerToTheDownloadCommand_data();
    void noAnswerToTheDownloadCommand();
    void replacingKeepsTheOldFileUntilComplete_data();
    void replacingKeepsTheOldFileUntilComplete();
    void writeFailureKeepsWholeLines();
    void closingTheWindowMidCaptureKeepsTheLines();
    void closingBeforeTheNumberSendsNothingMore();
    void downloadLocksOutTheScan();
    void progressLabelFollowsTheCapture();
    void lostLineShowsOnTheMainWindow_data();
    void lostLineShowsOnTheMainWindow();
    void progressText_data();
    void progressText();
    void dataBoxFollowsUnlessScrolledUp();
    void newLinesAndTheirCountAreOneRepaint();
    void dataBoxScrollBarRepaintsOnlyWhatMoved_data();
    void dataBoxScrollBarRepaintsOnlyWhatMoved();
    void dataBoxShowsWholeLines_data();
    void dataBoxShowsWholeLines();
    void endState_data();
    void endState();
    void screenReaderReadsTheWindow();
    void collectSeveral_data();
    void collectSeveral();
    void collectedRowOpensItsPlot();
    void screenReaderFollowsTheBoxAsAList();
    void screenReaderHearsTheRowTheUserIsOn_data();
    void screenReaderHearsTheRowTheUserIsOn();
};

void TestDownload::fileNumber_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("rounded");
    const QString missing = QStringLiteral("Insert file number");
    const QString invalid = QStringLiteral("Insert a valid file number");
    QTest::newRow("empty") << "C"
                           << "" << missing << 0;
    QTest::newRow("blanks only") << "C"
                                 << "   " << missing << 0;
    QTest::newRow("letters") << "C"
                             << "abc" << invalid << 0;
    QTest::newRow("zero") << "C"
                          << "0" << invalid << 0;
    QTest::newRow("negative") << "C"
                              << "-3" << invalid << 0;
    QTest::newRow("0.4 rounds to 0") << "C"
                                     << "0.4" << invalid << 0;
    QTest::newRow("2.5 rounds to 2, not whole") << "C"
                                                << "2.5" << invalid << 0;
    QTest::newRow("1.5 rounds to 2, not whole") << "C"
                                                << "1.5" << invalid << 0;
    QTest::newRow("1.0") << "C"
                         << "1.0"
                         << "" << 1;
    QTest::newRow("blanks around") << "C"
                                   << " 7 "
                                   << "" << 7;
    QTest::newRow("leading zero") << "C"
                                  << "07"
                                  << "" << 7;
    QTest::newRow("three digits") << "C"
                                  << "123"
                                  << "" << 123;
    QTest::newRow("largest") << "C"
                             << "32767"
                             << "" << 32767;
    QTest::newRow("beyond 16 bits") << "C"
                                    << "40000" << invalid << 0;
    QTest::newRow("rounds beyond 16 bits") << "C"
                                           << "32767.5" << invalid << 0;
    QTest::newRow("group separator") << "C"
                                     << "1,000" << invalid << 0;
    QTest::newRow("infinity") << "C"
                              << "inf" << invalid << 0;
    QTest::newRow("hexadecimal") << "C"
                                 << "0x10" << invalid << 0;
    QTest::newRow("tabs only") << "C"
                               << "\t\t" << invalid << 0;
    // A tab is not a blank: it is something typed.
    QTest::newRow("leading tab") << "C"
                                 << "\t7" << invalid << 0;
    QTest::newRow("trailing tab") << "C"
                                  << "7\t" << invalid << 0;
    QTest::newRow("exponent") << "C"
                              << "1e1"
                              << "" << 10;
    QTest::newRow("Italian group separator") << "it_IT"
                                             << "1.000" << invalid << 0;
    QTest::newRow("Italian half") << "it_IT"
                                  << "2,5" << invalid << 0;
    QTest::newRow("German group separator") << "de_DE"
                                            << "1.000" << invalid << 0;
    // The logger ends the number at ',': "2,0" would reach it as 2, its terminator and a stray "0,".
    for (const char* locale : {"C", "it_IT", "de_DE"}) {
        for (const char* text : {"2,0", "1,000", "7,", ",7"})
            QTest::addRow("comma: %s in %s", text, locale) << locale << text << invalid << 0;
        QTest::addRow("plain whole number in %s", locale) << locale << "12"
                                                          << "" << 12;
    }
    // Digits of other scripts pass a locale's number test but cannot go on the line as typed.
    QTest::newRow("Arabic-Indic seven") << "ar_EG" << QStringLiteral("\u0667") << invalid << 0;
    QTest::newRow("Persian seven") << "fa_IR" << QStringLiteral("\u06F7") << invalid << 0;
    QTest::newRow("fullwidth seven") << "C" << QStringLiteral("\uFF17") << invalid << 0;
}

void TestDownload::fileNumber() {
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(int, rounded);
    const FileNumberCheck check = checkFileNumber(text, QLocale(locale));
    QCOMPARE(check.message, message);
    if (check.accepted())
        QCOMPARE(check.rounded, static_cast<qint16>(rounded));
}

void TestDownload::defaultName_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("name");
    QTest::newRow("3 on 6 December 2026") << 3 << QDate(2026, 12, 6) << "KL210_06_12_26_file_03.txt";
    QTest::newRow("12") << 12 << QDate(2026, 12, 6) << "KL210_06_12_26_file_12.txt";
    QTest::newRow("123") << 123 << QDate(2026, 12, 6) << "KL210_06_12_26_file_123.txt";
    QTest::newRow("year 2000") << 1 << QDate(2000, 1, 31) << "KL210_31_01_00_file_01.txt";
    QTest::newRow("year 2109") << 32767 << QDate(2109, 7, 4) << "KL210_04_07_09_file_32767.txt";
}

void TestDownload::defaultName() {
    QFETCH(int, number);
    QFETCH(QDate, date);
    QFETCH(QString, name);
    QCOMPARE(defaultFileName(static_cast<qint16>(number), date), name);
}

void TestDownload::windowLayout() {
    Connected rig("");
    DownloadWindow* w = rig.window;
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Data Download"));
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QCOMPARE(rig.box(), QStringLiteral("Waiting..."));
    QVERIFY(rig.txtFile()->text().isEmpty());
    QCOMPARE(rig.button()->text(), QStringLiteral("Download"));
    auto* label = w->findChild<QLabel*>(QStringLiteral("Label1"));
    QCOMPARE(label->text(), QStringLiteral("File Number"));
    QCOMPARE(label->palette().color(QPalette::Window), QColor(255, 255, 192));
    QVERIFY(rig.button()->isEnabled());
}

void TestDownload::rejectedNumbers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << ""
                           << "Insert file number";
    QTest::newRow("letters") << "abc"
                             << "Insert a valid file number";
    QTest::newRow("zero") << "0"
                          << "Insert a valid file number";
}

void TestDownload::rejectedNumbers() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    Connected rig("1\n>");
    // A refused number leaves what the box shows alone.
    rig.window->recording().append({"old line"});
    rig.window->findChild<DataBox*>(QStringLiteral("txtData"))->showNewLines();
    rig.txtFile()->setText(text);
    QTest::mouseClick(rig.button(), Qt::LeftButton);
    QCOMPARE(rig.prompts.messages.size(), 1);
    QCOMPARE(rig.prompts.messages[0].text, message);
    QCOMPARE(rig.prompts.messages[0].title, QString());
    QCOMPARE(rig.prompts.messages[0].buttons, MsgButtons::Ok);
    QCOMPARE(rig.prompts.messages[0].icon, MsgIcon::None);
    QVERIFY(rig.prompts.saves.isEmpty());
    QVERIFY(rig.comm->sent.isEmpty());
    QCOMPARE(rig.box(), QStringLiteral("Waiting...\nold line"));
    QVERIFY(rig.button()->isEnabled());
}

void TestDownload::capture_data() {
    QTest::addColumn<QByteArray>("recording");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("messageHas"); // empty: no message
    const QString unended = QStringLiteral("last line of the recording had no line end");
    QTest::newRow("two lines") << QByteArray("12.3\r\n4.5\r\n>") << QByteArray("12.3\r\n4.5\r\n")
                               << "Waiting...\n12.3\n4.5" << QString();
    QTest::newRow("LF LF: empty line") << QByteArray("a\n\nb\n>") << QByteArray("a\r\n\r\nb\r\n")
                                       << "Waiting...\na\n\nb" << QString();
    QTest::newRow("LF CR LF: empty line")
        << QByteArray("a\r\n\r\nb\r\n>") << QByteArray("a\r\n\r\nb\r\n") << "Waiting...\na\n\nb" << QString();
    QTest::newRow("lone CR dropped") << QByteArray("a\rb\n>") << QByteArray("ab\r\n") << "Waiting...\nab" << QString();
    // A last reading without its line end is a reading all the same: written, and the user told.
    QTest::newRow("last line without LF kept")
        << QByteArray("a\nb>") << QByteArray("a\r\nb\r\n") << "Waiting...\na\nb" << unended;
    QTest::newRow("last line CR CR without LF kept")
        << QByteArray("a\r\nb\r\r>") << QByteArray("a\r\nb\r\n") << "Waiting...\na\nb" << unended;
    QTest::newRow("only a CR before the prompt")
        << QByteArray("a\r\n\r>") << QByteArray("a\r\n") << "Waiting...\na" << QString();
    QTest::newRow("prompt mid-line ends there, after it nothing kept")
        << QByteArray("a\nbc>d\n") << QByteArray("a\r\nbc\r\n") << "Waiting...\na\nbc" << unended;
    // No such recording: the chosen file is left as it was (here: absent).
    QTest::newRow("prompt first: no file") << QByteArray(">") << QByteArray("<missing>") << "Waiting..."
                                           << "Recording 3 is empty, or not on the datalogger. No file was written.";
    QTest::newRow("blank lines only are lines") << QByteArray("\r\n>") << QByteArray("\r\n") << "Waiting...\n"
                                                << QString();
    QTest::newRow("bytes above 127 kept") << QByteArray("\xb0"
                                                        "C\n>")
                                          << QByteArray("\xb0"
                                                        "C\r\n")
                                          << QString::fromLatin1("Waiting...\n\xb0"
                                                                 "C")
                                          << QString();
    std::string many;
    for (const std::string& l : kl460::LoggerModel::sampleLines(5000, 4))
        many += l + "\r\n";
    QTest::newRow("5000 lines") << QByteArray::fromStdString(many + ">") << QByteArray::fromStdString(many) << QString()
                                << QString();
}

void TestDownload::capture() {
    QFETCH(QByteArray, recording);
    QFETCH(QByteArray, file);
    QFETCH(QString, box);
    QFETCH(QString, messageHas);
    // Paced like a 9600-baud line, one character at a time.
    Connected rig(recording, std::chrono::microseconds(1042));
    rig.download(QStringLiteral("3"));
    QCOMPARE(readFile(rig.dataPath()), file);
    if (!box.isNull())
        QCOMPARE(rig.box(), box);
    else
        QCOMPARE(rig.box().count(QLatin1Char('\n')), file.count('\n'));
    QCOMPARE(rig.beeper.beeps, 2);
    QCOMPARE(rig.prompts.messages.size(), messageHas.isEmpty() ? 0 : 1);
    if (!messageHas.isEmpty())
        QVERIFY2(rig.prompts.messages[0].text.contains(messageHas), qPrintable(rig.prompts.messages[0].text));
    QVERIFY(rig.button()->isEnabled());
}

void TestDownload::dialogueAndTiming() {
    Connected rig("1\n>");
    rig.txtFile()->setText(QStringLiteral(" 7 "));
    rig.prompts.savePaths << rig.dataPath();
    const Nanos start = rig.clock.now();
    clickButton(*rig.window, "Command1");

    QCOMPARE(rig.prompts.saves.size(), 1);
    QCOMPARE(rig.prompts.saves[0].proposedName, QStringLiteral("KL210_06_12_26_file_07.txt"));
    QCOMPARE(rig.prompts.saves[0].filter, QStringLiteral("Text File|*.txt"));
    // "D" at once, the number's digits and a comma, each data character paced.
    const auto& sent = rig.comm->sent;
    QCOMPARE(rig.comm->sentText(), QByteArray("D7,"));
    QCOMPARE(sent[0].at, start);
    QVERIFY(sent[1].at - sent[0].at > 2s);
    for (int i = 1; i + 1 < sent.size(); ++i)
        QVERIFY(sent[i + 1].at - sent[i].at > 50ms);
    QCOMPARE(readFile(rig.dataPath()), QByteArray("1\r\n"));
    // The button comes back a second after the end.
    QVERIFY(rig.clock.now() - sent.last().at > 50ms + 2s + 1s);
}

// At line speed the characters gather between capture passes: the program files lines and updates the
// windows a few times a second, not at every character, and in between only looks at the line for the prompt
// now and then, with the line's background reads held meanwhile; the windows run throughout (a pass leaves
// them without events for no longer than one poll of an idle line).
void TestDownload::captureWakesAFewTimesASecond() {
    std::string text;
    for (const std::string& l : kl460::LoggerModel::sampleLines(200, 4))
        text += l + "\r\n";
    Connected rig(QByteArray::fromStdString(text + ">"), std::chrono::microseconds(1042));
    int rests = 0;
    int passes = 0;
    bool inRest = false;
    int restsNotHeld = 0;
    std::optional<Nanos> first;
    Nanos windowsRanUntil{};
    Nanos longestGap{};
    const auto windowsRun = [&](Nanos until) {
        // From the first line on: before it, the logger is still being asked.
        if (rig.window->recording().isEmpty())
            return;
        const Nanos now = rig.clock.now();
        if (!first)
            first = now;
        else
            longestGap = std::max(longestGap, now - windowsRanUntil);
        windowsRanUntil = std::max(windowsRanUntil, until);
    };
    rig.pump.onRest = [&](Nanos d) {
        if (rig.window->recording().isEmpty())
            return;
        ++rests;
        inRest = true;
        restsNotHeld += rig.comm->held ? 0 : 1;
        windowsRun(rig.clock.now() + d);
    };
    rig.pump.onProcessEvents = [&] {
        // Events that a rest runs are not a pass of their own.
        if (!std::exchange(inRest, false) && !rig.window->recording().isEmpty())
            ++passes;
        windowsRun(rig.clock.now());
    };
    rig.download(QStringLiteral("4"));
    QCOMPARE(readFile(rig.dataPath()), QByteArray::fromStdString(text));

    QVERIFY(first);
    const Nanos span = windowsRanUntil - *first;
    QVERIFY(span > 3s); // 6,600 characters at line speed
    const auto mostPasses = static_cast<int>(span / Downloader::kCapturePassEvery) + 2;
    const auto mostLooks = static_cast<int>(span / SerialSession::kEndLookEvery) + passes + 2;
    const QString seen = QStringLiteral("%1 passes, %2 rests in %3 ms")
                             .arg(passes)
                             .arg(rests)
                             .arg(std::chrono::duration_cast<std::chrono::milliseconds>(span).count());
    QVERIFY2(passes > 2 && passes <= mostPasses, qPrintable(seen));
    QVERIFY2(rests >= passes && rests <= mostLooks, qPrintable(seen));
    QCOMPARE(restsNotHeld, 0);
    QVERIFY(!rig.comm->held);
    QVERIFY(longestGap <= SerialSession::kPollSlice);
}

void TestDownload::promptEndsTheCaptureAsItArrives_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("lineGoesAfterPrompt"); // the cable pulled as soon as the prompt is in
    // Lengths that put the prompt at different points of a capture pass.
    for (const int lines : {120, 121, 123, 126})
        QTest::addRow("%d lines", lines) << lines << false;
    // The recording is whole all the same.
    for (const int lines : {120, 123})
        QTest::addRow("%d lines, the line gone after the prompt", lines) << lines << true;
}

// A recording at line speed ends within a look of its prompt's arrival, not at the next capture pass: the
// file is complete and the window says so then, while the bulk of the recording still gathers between passes.
void TestDownload::promptEndsTheCaptureAsItArrives() {
    QFETCH(int, lines);
    QFETCH(bool, lineGoesAfterPrompt);
    std::string text;
    for (const std::string& l : kl460::LoggerModel::sampleLines(lines, 6))
        text += l + "\r\n";
    const QByteArray recording = QByteArray::fromStdString(text + ">");
    constexpr Nanos kCharTime = std::chrono::microseconds(1042);
    Connected rig(recording, kCharTime);
    rig.comm->lossKeepsWhatArrived = true;
    bool lossArmed = false;
    rig.pump.onRest = [&](Nanos) {
        // Once the number is sent, the line is set to go a moment after the prompt arrives.
        if (!lineGoesAfterPrompt || lossArmed || rig.comm->sent.isEmpty() || !rig.comm->sent.last().bytes.endsWith(','))
            return;
        lossArmed = true;
        const Nanos promptAt = rig.comm->sent.last().at + FakeComm::Device().latency + kCharTime * recording.size();
        rig.comm->loseLineAfter(promptAt + 1us - rig.clock.now());
    };
    std::optional<Nanos> endedAt;
    QObject::connect(&rig.window->recording(), &Recording::ended, rig.window, [&] { endedAt = rig.clock.now(); });
    rig.download(QStringLiteral("4"));

    QCOMPARE(readFile(rig.dataPath()), QByteArray::fromStdString(text));
    QVERIFY(!rig.window->findChild<QLabel*>(QStringLiteral("lblEndState"))->text().isEmpty());
    // Nothing went wrong that the user should be told of.
    QVERIFY2(rig.prompts.messages.isEmpty(), qPrintable(rig.prompts.messages.value(0).text));
    QVERIFY(endedAt);
    // The number's comma went last; the logger's reply, character by character, ends with the prompt.
    const Nanos promptAt = rig.comm->sent.last().at + FakeComm::Device().latency + kCharTime * recording.size();
    const Nanos late = *endedAt - promptAt;
    QVERIFY2(late >= 0ns && late <= SerialSession::kEndLookEvery,
             qPrintable(QStringLiteral("%1 ms after the prompt").arg(late.count() / 1e6)));
    QCOMPARE(lossArmed, lineGoesAfterPrompt);
}

// The keyboard alone: Enter in the number box downloads, Tab goes number, Download, Plot, and Enter on a
// focused button presses it.
void TestDownload::keyboardOnly() {
    Connected rig("1\n>");
    QCOMPARE(rig.txtFile()->nextInFocusChain(), rig.button());
    auto* plot = rig.window->findChild<QPushButton*>(QStringLiteral("cmdPlot"));
    QCOMPARE(rig.button()->nextInFocusChain(), plot);

    rig.txtFile()->setText(QStringLiteral("3"));
    rig.prompts.savePaths << rig.dataPath();
    QTest::keyClick(rig.txtFile(), Qt::Key_Return);
    QCOMPARE(rig.prompts.saves.size(), 1);
    QCOMPARE(readFile(rig.dataPath()), QByteArray("1\r\n"));

    rig.prompts.savePaths << std::nullopt;
    QTest::keyClick(rig.button(), Qt::Key_Enter);
    QCOMPARE(rig.prompts.saves.size(), 2);
}

void TestDownload::cancelledDialogSendsNothing() {
    Connected rig("1\n>");
    rig.txtFile()->setText(QStringLiteral("4"));
    rig.prompts.savePaths << std::nullopt;
    clickButton(*rig.window, "Command1");
    QVERIFY(rig.comm->sent.isEmpty());
    QVERIFY(rig.button()->isEnabled());
    QCOMPARE(rig.box(), QStringLiteral("Waiting..."));
    QVERIFY(rig.prompts.messages.isEmpty());
    QCOMPARE(rig.beeper.beeps, 0);
}

// Download pressed again and the save dialog cancelled: the last recording stays in the box, the plot and the
// end state, as if the button had not been pressed.
void TestDownload::cancelledDialogKeepsTheLastRecording() {
    Connected rig("06/12/26 10:00 12.5\n06/12/26 10:10 12.7\n>");
    rig.download(QStringLiteral("1"));
    clickButton(*rig.window, "cmdPlot");
    auto* plot = rig.window->findChild<PlotWindow*>();
    if (!plot)
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmPlot"))
                plot = static_cast<PlotWindow*>(w);
    QVERIFY(plot);
    QCOMPARE(plot->parser().points(), qint64(2));
    auto* endState = rig.window->findChild<QLabel*>(QStringLiteral("lblEndState"));
    const QString ended = endState->accessibleName();
    QVERIFY(!ended.isEmpty());
    const QString box = rig.box();

    rig.txtFile()->setText(QStringLiteral("2"));
    rig.prompts.savePaths << std::nullopt;
    clickButton(*rig.window, "Command1");
    QCOMPARE(rig.box(), box);
    QCOMPARE(endState->accessibleName(), ended);
    plot->redraw();
    QCOMPARE(plot->parser().points(), qint64(2));
    QVERIFY(rig.window->findChild<QPushButton*>(QStringLiteral("cmdOpenFolder"))->isEnabled());
}

void TestDownload::secondDownloadClearsTheBox() {
    Connected rig("first\n>");
    rig.download(QStringLiteral("1"));
    QCOMPARE(rig.box(), QStringLiteral("Waiting...\nfirst"));
    rig.recording = "second\n>";
    rig.download(QStringLiteral("2"));
    QCOMPARE(rig.box(), QStringLiteral("Waiting...\nsecond"));
    QCOMPARE(readFile(rig.dataPath()), QByteArray("second\r\n"));
}

void TestDownload::failures_data() {
    QTest::addColumn<QByteArray>("recording");
    QTest::addColumn<QString>("path");        // "@data": the usual data file
    QTest::addColumn<int>("loseLineAfterMs"); // -1: never
    QTest::addColumn<bool>("anythingSent");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("messageHas");
    QTest::newRow("file cannot be created") << QByteArray("1\n>") << "/nonexistent-folder/data.txt" << -1 << false
                                            << QByteArray("<missing>") << "Nothing was requested";
    // A device is not a data file, even when the user agreed to replace it.
    QTest::newRow("a device chosen") << QByteArray("1\n2\n>") << "/dev/full" << -1 << false << QByteArray()
                                     << "not a regular file\n\nNothing was requested";
    QTest::newRow("adapter pulled mid-recording")
        << QByteArray("1\n2\n") << "@data" << 4300 << true << QByteArray("1\r\n2\r\n")
        << "connection to the datalogger was lost";
    QTest::newRow("logger goes silent") << QByteArray("1\n2\n3") << "@data" << -1 << true << QByteArray("1\r\n2\r\n")
                                        << "sent nothing for 30 seconds";
}

void TestDownload::failures() {
    QFETCH(QByteArray, recording);
    QFETCH(QString, path);
    QFETCH(int, loseLineAfterMs);
    QFETCH(bool, anythingSent);
    QFETCH(QByteArray, file);
    QFETCH(QString, messageHas);
    Connected rig(recording);
    if (path == QLatin1String("@data"))
        path = rig.dataPath();
    if (loseLineAfterMs >= 0)
        rig.comm->loseLineAfter(std::chrono::milliseconds(loseLineAfterMs));
    const Nanos start = rig.clock.now();
    rig.download(QStringLiteral("5"), path);
    QCOMPARE(!rig.comm->sent.isEmpty(), anythingSent);
    if (path != QLatin1String("/dev/full"))
        QCOMPARE(readFile(path), file);
    QCOMPARE(rig.prompts.messages.size(), 1);
    QVERIFY2(rig.prompts.messages[0].text.contains(messageHas), qPrintable(rig.prompts.messages[0].text));
    QVERIFY(rig.prompts.messages[0].text.contains(QDir::toNativeSeparators(path)));
    QCOMPARE(rig.beeper.beeps, 0);
    QVERIFY(rig.button()->isEnabled());
    // Bounded: nothing waits much longer than the silence limit.
    QVERIFY(rig.clock.now() - start < 4s + Downloader::kCaptureSilenceLimit + 2s);
}

// The logger gets the checked value's plain digits, and the proposed name uses the same value: "1e1" sent as
// typed would reach the logger as recording 1, into a file named 10.
void TestDownload::numberSentAsChecked_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QString>("proposed");
    QTest::newRow("exponent") << "1e1" << QByteArray("D10,") << "KL210_06_12_26_file_10.txt";
    QTest::newRow("plus sign") << "+7" << QByteArray("D7,") << "KL210_06_12_26_file_07.txt";
    QTest::newRow("decimal zero") << "7.0" << QByteArray("D7,") << "KL210_06_12_26_file_07.txt";
    QTest::newRow("leading zeros, blanks") << " 007 " << QByteArray("D7,") << "KL210_06_12_26_file_07.txt";
    QTest::newRow("largest") << "32767" << QByteArray("D32767,") << "KL210_06_12_26_file_32767.txt";
}

void TestDownload::numberSentAsChecked() {
    QFETCH(QString, typed);
    QFETCH(QByteArray, sent);
    QFETCH(QString, proposed);
    Connected rig("1\n>");
    rig.download(typed);
    QCOMPARE(rig.prompts.saves.size(), 1);
    QCOMPARE(rig.prompts.saves[0].proposedName, proposed);
    QCOMPARE(rig.comm->sentText(), sent);
    QCOMPARE(readFile(rig.dataPath()), QByteArray("1\r\n"));
}

// An answer to "D" that does not end at the prompt: nothing more goes to the logger, no file the run created
// is kept, a file that was there stays as it was, and the user is told.
void TestDownload::noAnswerToTheDownloadCommand_data() {
    QTest::addColumn<QByteArray>("answer"); // to "D"
    QTest::addColumn<bool>("loseLine");
    QTest::addColumn<bool>("fileBefore");
    QTest::addColumn<QString>("messageHas");
    const QString silent = QStringLiteral("did not answer the download command");
    QTest::newRow("silent") << QByteArray() << false << false << silent;
    QTest::newRow("silent, a file there") << QByteArray() << false << true << silent;
    QTest::newRow("an answer that never ends") << QByteArray(100 * 1024, 'x') << false << false << silent;
    QTest::newRow("line lost while waiting")
        << QByteArray() << true << true << "lost before it answered the download command";
}

void TestDownload::noAnswerToTheDownloadCommand() {
    QFETCH(QByteArray, answer);
    QFETCH(bool, loseLine);
    QFETCH(bool, fileBefore);
    QFETCH(QString, messageHas);
    Connected rig("1\n2\n>");
    FakeComm::Device logger = answering(scriptedLogger(&rig.recording), 'D', answer);
    logger.charTime = std::chrono::microseconds(100);
    rig.comm->addDevice(1, logger);
    if (fileBefore)
        writeFile(rig.dataPath(), "old\r\n");
    if (loseLine)
        rig.comm->loseLineAfter(3s);
    const Nanos start = rig.clock.now();
    rig.download(QStringLiteral("5"));
    QCOMPARE(rig.comm->sentText(), QByteArray("D"));
    QCOMPARE(readFile(rig.dataPath()), fileBefore ? QByteArray("old\r\n") : QByteArray("<missing>"));
    QCOMPARE(QDir(rig.folder.path()).entryList({QStringLiteral("data*")}, QDir::Files).size(), fileBefore ? 1 : 0);
    QCOMPARE(rig.prompts.messages.size(), 1);
    const QString text = rig.prompts.messages[0].text;
    QVERIFY2(text.contains(messageHas), qPrintable(text));
    if (fileBefore)
        QVERIFY2(text.contains(QDir::toNativeSeparators(rig.dataPath()) + QStringLiteral(" was left as it was")),
                 qPrintable(text));
    QCOMPARE(rig.beeper.beeps, 0);
    QVERIFY(rig.button()->isEnabled());
    QVERIFY(rig.clock.now() - start < SerialSession::kReplyTimeLimit + 10s);
}

// A file the user agreed to replace is replaced only by a whole recording: a download that ends early leaves
// it as it was, and what arrived is beside it under the name the message gives. A link there is replaced
// itself, never written through.
void TestDownload::replacingKeepsTheOldFileUntilComplete_data() {
    QTest::addColumn<bool>("link");
    QTest::addColumn<bool>("loseLine");
    QTest::newRow("a file, complete") << false << false;
    QTest::newRow("a file, line lost") << false << true;
    QTest::newRow("a link, complete") << true << false;
    QTest::newRow("a link, line lost") << true << true;
}

void TestDownload::replacingKeepsTheOldFileUntilComplete() {
    QFETCH(bool, link);
    QFETCH(bool, loseLine);
    Connected rig("1\n2\n3\n4\n5\n6\n7\n8\n9\n>", std::chrono::milliseconds(200));
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("outside.txt"));
    writeFile(outside, "precious\r\n");
    if (link)
        QVERIFY(QFile::link(outside, rig.dataPath()));
    else
        writeFile(rig.dataPath(), "old\r\n");
    if (loseLine)
        rig.comm->loseLineAfter(5500ms);
    rig.download(QStringLiteral("5"));
    QCOMPARE(readFile(outside), QByteArray("precious\r\n"));
    const QStringList files = QDir(rig.folder.path()).entryList({QStringLiteral("data*")}, QDir::Files | QDir::System);
    if (!loseLine) {
        QCOMPARE(files, QStringList{QStringLiteral("data.txt")});
        QVERIFY(!QFileInfo(rig.dataPath()).isSymLink());
        QCOMPARE(readFile(rig.dataPath()), QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n"));
        QVERIFY(rig.prompts.messages.isEmpty());
        return;
    }
    QCOMPARE(readFile(rig.dataPath()), link ? QByteArray("precious\r\n") : QByteArray("old\r\n"));
    QCOMPARE(QFileInfo(rig.dataPath()).isSymLink(), link);
    QVERIFY2(files.size() == 2, qPrintable(rig.prompts.messages.value(0).text));
    const QString kept = rig.folder.filePath(files[0] == QLatin1String("data.txt") ? files[1] : files[0]);
    const QByteArray fragment = readFile(kept);
    QVERIFY2(fragment.startsWith("1\r\n") && !fragment.contains("9"), fragment.constData());
    QCOMPARE(rig.prompts.messages.size(), 1);
    const QString text = rig.prompts.messages[0].text;
    QVERIFY2(text.contains(QStringLiteral("was left as it was")), qPrintable(text));
    QVERIFY2(text.contains(QDir::toNativeSeparators(kept)), qPrintable(text));
}

// A file that can grow by only so much (a disk filling up): the file keeps the complete lines that fitted
// and no fragment, and the message says how many and why, in the system's words.
void TestDownload::writeFailureKeepsWholeLines() {
    QByteArray recording;
    for (int i = 1; i <= 200; ++i)
        recording += QByteArray("line ") + QByteArray::number(i).rightJustified(4, '0') + '\n'; // 11 bytes in the file
    recording += '>';
    Connected rig(recording);
    struct FileSizeLimit {
        rlimit saved{};
        explicit FileSizeLimit(rlim_t bytes) {
            ::signal(SIGXFSZ, SIG_IGN);
            ::getrlimit(RLIMIT_FSIZE, &saved);
            rlimit limited = saved;
            limited.rlim_cur = bytes;
            ::setrlimit(RLIMIT_FSIZE, &limited);
        }
        ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved); }
    };
    {
        FileSizeLimit limit(1000); // 90 lines and 10 bytes of the 91st
        rig.download(QStringLiteral("5"));
    }
    const QByteArray file = readFile(rig.dataPath());
    QCOMPARE(file.size(), 990);
    QCOMPARE(file.count("\r\n"), 90);
    QVERIFY(file.endsWith("line 0090\r\n"));
    QCOMPARE(rig.prompts.messages.size(), 1);
    const QString text = rig.prompts.messages[0].text;
    QVERIFY2(text.contains(QStringLiteral("File too large")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("the first 90 complete lines of the 200 received")), qPrintable(text));
    QCOMPARE(rig.beeper.beeps, 0);
}

void TestDownload::closingBeforeTheNumberSendsNothingMore() {
    Connected rig("1\n2\n>");
    rig.pump.onProcessEvents = [&] {
        if (rig.comm->sentText().contains('D') && rig.window->isVisible())
            rig.window->close();
    };
    rig.download(QStringLiteral("5"));
    QVERIFY(rig.pump.quitting());
    QCOMPARE(rig.comm->sentText(), QByteArray("D"));
    QVERIFY(!rig.comm->portOpen());
    QCOMPARE(readFile(rig.dataPath()), QByteArray("<missing>"));
    QVERIFY(rig.prompts.messages.isEmpty());
}

void TestDownload::closingTheWindowMidCaptureKeepsTheLines() {
    Connected rig("1\n2\n3\n4\n5\n6\n7\n8\n9\n>", std::chrono::milliseconds(300));
    int passes = 0;
    rig.pump.onProcessEvents = [&] {
        if (readFile(rig.dataPath()).count('\n') >= 2 && passes++ == 0)
            rig.window->close();
    };
    rig.download(QStringLiteral("1"));
    QVERIFY(rig.pump.quitting());
    QVERIFY(!rig.comm->portOpen());
    const QByteArray kept = readFile(rig.dataPath());
    QVERIFY(kept.startsWith("1\r\n2\r\n"));
    QVERIFY(!kept.contains("9"));
    QCOMPARE(rig.beeper.beeps, 0);
    QVERIFY(rig.prompts.messages.isEmpty());
}

void TestDownload::downloadLocksOutTheScan() {
    Connected rig("1\n2\n>", std::chrono::milliseconds(5));
    auto* connect = rig.form->findChild<QPushButton*>(QStringLiteral("Command1"));
    bool connectEnabled = false, downloadEnabled = false;
    const auto selectedBefore = rig.comm->selected.size();
    rig.pump.onProcessEvents = [&] {
        connectEnabled = connectEnabled || connect->isEnabled();
        downloadEnabled = downloadEnabled || rig.button()->isEnabled();
        rig.form->connectClicked(); // refused: the line is in use
    };
    rig.download(QStringLiteral("1"));
    QVERIFY(!connectEnabled);
    QVERIFY(!downloadEnabled);
    QCOMPARE(rig.comm->selected.size(), selectedBefore);
    QCOMPARE(readFile(rig.dataPath()), QByteArray("1\r\n2\r\n"));
    QVERIFY(connect->isEnabled());
    QVERIFY(rig.button()->isEnabled());
}

void TestDownload::progressLabelFollowsTheCapture() {
    Connected rig("12.5\n12.6\n12.7\n12.8\n12.9\n>", std::chrono::milliseconds(100));
    auto* label = rig.window->findChild<QLabel*>(QStringLiteral("lblProgress"));
    QStringList seen;
    rig.pump.onProcessEvents = [&] {
        if (!label->text().isEmpty() && (seen.isEmpty() || seen.last() != label->text()))
            seen << label->text();
    };
    rig.download(QStringLiteral("1"));
    // It moved while the lines came in, and it ends on the totals.
    QVERIFY2(seen.size() >= 2, qPrintable(seen.join(QLatin1Char('|'))));
    QVERIFY(!seen.first().startsWith(QStringLiteral("5 lines")));
    // The bytes are the file's: the lines with their CR LF, without the logger's prompt.
    QCOMPARE(readFile(rig.dataPath()).size(), 30);
    QVERIFY2(label->text().startsWith(QStringLiteral("5 lines, 30 bytes\n")), qPrintable(label->text()));
    QVERIFY(label->isVisible());
    const QRect button = rig.button()->geometry();
    QVERIFY(label->geometry().top() >= button.bottom()); // below the button, clear of the layout's controls
}

void TestDownload::dataBoxScrollBarRepaintsOnlyWhatMoved_data() {
    QTest::addColumn<int>("held");     // lines in the box already
    QTest::addColumn<int>("arriving"); // lines of the next refresh
    QTest::addColumn<bool>("following");
    QTest::addColumn<bool>("repaints");
    QTest::newRow("a long recording, followed") << 30000 << 10 << true << false;
    QTest::newRow("a long recording, scrolled to the top") << 30000 << 10 << false << false;
    QTest::newRow("a short recording, followed") << 30 << 10 << true << true;
    QTest::newRow("a short recording, scrolled to the top") << 30 << 10 << false << true;
    QTest::newRow("a few hundred lines, followed") << 300 << 10 << true << false;
}

// The box's scroll bar is repainted only where its slider moved, and not at all while the slider stays on the
// same pixels, as it does through most of a long recording; what is on screen is still exactly what a full
// repaint of the bar draws.
void TestDownload::dataBoxScrollBarRepaintsOnlyWhatMoved() {
    QFETCH(int, held);
    QFETCH(int, arriving);
    QFETCH(bool, following);
    QFETCH(bool, repaints);
    ShownBox shown;
    DataBox& box = shown.box;
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QScrollBar* bar = box.verticalScrollBar();
    shown.recording.start(9);
    shown.arrive(held);
    if (!following)
        box.scrollToTop();
    QTest::qWait(50);

    struct PaintedRegion final : QObject {
        QRegion region;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint)
                region += static_cast<QPaintEvent*>(event)->region();
            return false;
        }
    } painted;
    bar->installEventFilter(&painted);
    shown.arrive(arriving);
    QTest::qWait(50);
    bar->removeEventFilter(&painted);

    QCOMPARE(!painted.region.isEmpty(), repaints);
    qint64 area = 0;
    for (const QRect& r : painted.region)
        area += qint64(r.width()) * r.height();
    QVERIFY2(area < qint64(bar->width()) * bar->height() / 2,
             qPrintable(QStringLiteral("%1 of %2x%3").arg(area).arg(bar->width()).arg(bar->height())));
    QCOMPARE(box.following(), following);

    const QPoint at = bar->mapTo(&box, QPoint(0, 0));
    const QImage onScreen =
        box.screen()->grabWindow(box.winId(), at.x(), at.y(), bar->width(), bar->height()).toImage();
    QCOMPARE(onScreen.convertToFormat(QImage::Format_RGB32),
             bar->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// However long a line, the box can be scrolled to its end; lines that fit need no scrolling across.
void TestDownload::dataBoxShowsWholeLines_data() {
    QTest::addColumn<QList<QByteArray>>("batches"); // lines arriving, a refresh after each batch
    QTest::addColumn<bool>("scrollsAcross");
    const QByteArray reading("02/01/26 00:40   13.9874   15.0");
    const QByteArray longLine = QByteArray(120, '7');
    QTest::newRow("readings that fit") << QList<QByteArray>{reading, reading} << false;
    QTest::newRow("a long line first") << QList<QByteArray>{longLine, reading} << true;
    QTest::newRow("a long line after many that fit") << QList<QByteArray>{reading, reading, reading, longLine} << true;
    QTest::newRow("a long line of spaces and digits")
        << QList<QByteArray>{reading, QByteArray("1 ") + QByteArray(100, ' ') + "9"} << true;
}

void TestDownload::dataBoxShowsWholeLines() {
    QFETCH(QList<QByteArray>, batches);
    QFETCH(bool, scrollsAcross);
    Recording recording;
    DataBox box(recording, QStringLiteral("Waiting..."));
    box.resize(300, 200);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    recording.start(1);
    for (const QByteArray& line : batches) {
        recording.append({line});
        box.showNewLines();
        QCoreApplication::processEvents();
    }
    QTRY_COMPARE(box.horizontalScrollBar()->maximum() > 0, scrollsAcross);
    // Scrolled to the right end, the end of the longest line is in view.
    box.horizontalScrollBar()->setValue(box.horizontalScrollBar()->maximum());
    const int widest = box.fontMetrics().horizontalAdvance(QString::fromLatin1(
        *std::max_element(batches.cbegin(), batches.cend(),
                          [](const QByteArray& a, const QByteArray& b) { return a.size() < b.size(); })));
    QVERIFY2(box.columnWidth(0) >= widest, qPrintable(QStringLiteral("%1 < %2").arg(box.columnWidth(0)).arg(widest)));
    // A new recording starts narrow again.
    recording.start(2);
    recording.append({QByteArray("1")});
    box.showNewLines();
    QCoreApplication::processEvents();
    QTRY_COMPARE(box.horizontalScrollBar()->maximum(), 0);
}

// The box shows the newest line whatever the number of lines, stays where the user scrolled to, and follows
// again once they are back at the end.
void TestDownload::dataBoxFollowsUnlessScrolledUp() {
    ShownBox shown;
    Recording& recording = shown.recording;
    DataBox& box = shown.box;
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const auto rowVisible = [&](int row) { return rowInView(box, row); };
    const auto arrive = [&](int count) { shown.arrive(count); };
    recording.start(9);
    for (int i = 0; i < 30; ++i)
        arrive(1000);
    QCOMPARE(box.model()->rowCount(), 30001);
    QVERIFY(rowVisible(30000));
    QVERIFY(box.following());

    // Scrolled up: new lines do not take the user away from what they read.
    box.scrollToTop();
    QVERIFY(!box.following());
    arrive(500);
    QVERIFY(rowVisible(0));
    QVERIFY(!rowVisible(30500));

    // Back at the end: it follows again.
    box.scrollToBottom();
    QVERIFY(box.following());
    arrive(500);
    QVERIFY(rowVisible(31000));
    QCOMPARE(box.model()->index(31000, 0).data().toString(), QStringLiteral("31000"));

    // A new recording starts empty, following.
    recording.start(10);
    QCOMPARE(box.model()->rowCount(), 1);
    QCOMPARE(box.toPlainText(), QStringLiteral("Waiting..."));
}

// A progress report shows the lines that came with it and their count in one repaint of the window: a
// second one, for the rows once laid out, would wake the program again and, under X, wait for the server.
// Lines no report follows are still shown, by the box itself.
void TestDownload::newLinesAndTheirCountAreOneRepaint() {
    Connected rig("12.5\n>");
    DownloadWindow& window = *rig.window;
    auto* box = window.findChild<DataBox*>(QStringLiteral("txtData"));
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    box->setFocus(); // no blinking caret among the repaints counted
    const auto lastRowShown = [&] { return rowInView(*box, box->model()->rowCount() - 1); };
    struct RepaintCounter : QObject {
        int repaints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            repaints += event->type() == QEvent::UpdateRequest;
            return false;
        }
    } counter;
    window.recording().start(3);
    QList<QByteArray> lines;
    for (int round = 1; round <= 3; ++round) {
        lines.clear();
        for (int i = 0; i < 40; ++i)
            lines << QByteArrayLiteral("01/01/26 00:00   14.0052   14.0");
        window.recording().append(lines);
        QCoreApplication::processEvents();
        counter.repaints = 0;
        window.installEventFilter(&counter);
        CaptureProgress progress;
        progress.lines = 40 * round;
        window.progress(progress);
        // Everything the report set off, timers of no delay included, and no more.
        QTest::qWait(50);
        window.removeEventFilter(&counter);
        QCOMPARE(counter.repaints, 1);
        QCOMPARE(box->model()->rowCount(), 40 * round + 1);
        QVERIFY(lastRowShown());
    }

    window.recording().append({QByteArrayLiteral("unreported")});
    QTRY_COMPARE_WITH_TIMEOUT(box->model()->rowCount(), 122, 5000);
    QVERIFY(lastRowShown());
}

// When a download ends, the window says how, with the lines kept and where, in words a screen reader reads; the
// Open folder button shows the folder of the file that holds them.
void TestDownload::endState_data() {
    QTest::addColumn<QByteArray>("recording");
    QTest::addColumn<int>("loseLineAfterMs"); // -1: never
    QTest::addColumn<QString>("says");        // "@": the data file's path
    QTest::addColumn<bool>("folderOpens");
    QTest::newRow("complete") << QByteArray("1\n2\n3\n>") << -1 << "Complete: 3 lines in @" << true;
    QTest::newRow("empty") << QByteArray(">") << -1 << "Recording 5 is empty, or not on the datalogger" << false;
    QTest::newRow("interrupted") << QByteArray("1\n2\n") << 4300 << "Interrupted: the connection was lost. 2 lines in @"
                                 << true;
}

void TestDownload::endState() {
    QFETCH(QByteArray, recording);
    QFETCH(int, loseLineAfterMs);
    QFETCH(QString, says);
    QFETCH(bool, folderOpens);
    Connected rig(recording);
    if (loseLineAfterMs >= 0)
        rig.comm->loseLineAfter(std::chrono::milliseconds(loseLineAfterMs));
    rig.download(QStringLiteral("5"));
    auto* label = rig.window->findChild<QLabel*>(QStringLiteral("lblEndState"));
    QVERIFY(label);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
    QVERIFY(accessible);
    says.replace(QLatin1Char('@'), QDir::toNativeSeparators(rig.dataPath()));
    QCOMPARE(accessible->text(QAccessible::Name), says);

    FolderCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    auto* button = rig.window->findChild<QPushButton*>(QStringLiteral("cmdOpenFolder"));
    QCOMPARE(button->isEnabled(), folderOpens);
    button->click();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(catcher.opened.size(), folderOpens ? 1 : 0);
    if (folderOpens)
        QCOMPARE(catcher.opened[0], QUrl::fromLocalFile(rig.folder.path()));
}

// The line lost during a download: the main window no longer says it is connected, and its status line says
// what happened and what to do instead of the scan's last text.
void TestDownload::lostLineShowsOnTheMainWindow_data() {
    QTest::addColumn<QByteArray>("recording");
    QTest::addColumn<int>("loseLineAfterMs");
    QTest::addColumn<bool>("lost");
    QTest::newRow("during the capture") << QByteArray("1\n2\n") << 4300 << true;
    QTest::newRow("before the answer") << QByteArray("1\n2\n>") << 500 << true;
    QTest::newRow("not lost") << QByteArray("1\n2\n>") << -1 << false;
}

void TestDownload::lostLineShowsOnTheMainWindow() {
    QFETCH(QByteArray, recording);
    QFETCH(int, loseLineAfterMs);
    QFETCH(bool, lost);
    Connected rig(recording);
    QCOMPARE(rig.form->windowTitle(), QStringLiteral("CONNECTED"));
    const QString scanned = rig.form->findChild<QLabel*>(QStringLiteral("Label2"))->text();
    if (loseLineAfterMs >= 0)
        rig.comm->loseLineAfter(std::chrono::milliseconds(loseLineAfterMs));
    rig.download(QStringLiteral("5"));
    const QString status = rig.form->findChild<QLabel*>(QStringLiteral("Label2"))->text();
    QCOMPARE(rig.form->windowTitle(), lost ? QStringLiteral("CONNECTION LOST") : QStringLiteral("CONNECTED"));
    QCOMPARE(status, lost ? QStringLiteral("The connection to the datalogger was lost. Check the cable and press "
                                           "CONNESSIONE to connect again.")
                          : scanned);
}

void TestDownload::progressText_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("elapsedMs");
    QTest::addColumn<int>("silentMs");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    const QString english = QStringLiteral("en_US");
    QTest::newRow("flowing") << 120 << 4200 << 4500 << 20 << english << "120 lines, 4,200 bytes\n4 s";
    QTest::newRow("just under the silence shown") << 3 << 90 << 9000 << 3000 << english << "3 lines, 90 bytes\n9 s";
    QTest::newRow("silent") << 3 << 90 << 12000 << 8100 << english << "3 lines, 90 bytes\n12 s, nothing for 8 s";
    // Counts are written as the user's system writes numbers, as the end state writes them.
    QTest::newRow("Italian digits") << 30000 << 990001 << 61000 << 0 << "it_IT"
                                    << "30.000 lines, 990.001 bytes\n61 s";
}

void TestDownload::progressText() {
    QFETCH(int, lines);
    QFETCH(int, bytes);
    QFETCH(int, elapsedMs);
    QFETCH(int, silentMs);
    QFETCH(QString, locale);
    QFETCH(QString, text);
    CaptureProgress p;
    p.lines = lines;
    p.bytes = bytes;
    p.elapsed = std::chrono::milliseconds(elapsedMs);
    p.sinceLastChar = std::chrono::milliseconds(silentMs);
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const QString shown = DownloadWindow::progressText(p);
    QLocale::setDefault(before);
    QCOMPARE(shown, text);
}

// What a screen reader hears: every control's text, the received lines included.
void TestDownload::screenReaderReadsTheWindow() {
    Connected rig("12.3\r\n4.5\r\n>");
    rig.download(QStringLiteral("3"));
    QCOMPARE(rig.beeper.beeps, 2);

    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(rig.window->findChild<DataBox*>("txtData"));
    QVERIFY(box);
    QStringList heard;
    for (int i = 0; i < box->childCount(); ++i) {
        QAccessibleInterface* child = box->child(i);
        if (child && (child->role() == QAccessible::Cell || child->role() == QAccessible::ListItem))
            heard << child->text(QAccessible::Name);
    }
    QCOMPARE(heard, (QStringList{"Waiting...", "12.3", "4.5"}));

    QAccessibleInterface* number = QAccessible::queryAccessibleInterface(rig.txtFile());
    QCOMPARE(number->text(QAccessible::Name), QStringLiteral("File Number"));
    QCOMPARE(number->text(QAccessible::Value), QStringLiteral("3"));
    QCOMPARE(QAccessible::queryAccessibleInterface(rig.button())->text(QAccessible::Name), QStringLiteral("Download"));
}

namespace {

// Readings every ten minutes from midnight; -1 leaves three hours without one.
std::vector<std::string> readings(const QList<double>& values) {
    std::vector<std::string> lines;
    int minutes = 0;
    for (const double v : values) {
        if (v != -1)
            lines.push_back(QStringLiteral("01/12/26 %1:%2 %3")
                                .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                                .arg(minutes % 60, 2, 10, QLatin1Char('0'))
                                .arg(v, 0, 'f', 4)
                                .toStdString());
        minutes += v == -1 ? 180 : 10;
    }
    return lines;
}

QByteArray asFile(const std::vector<std::string>& lines) {
    QByteArray text;
    for (const std::string& line : lines)
        text += QByteArray::fromStdString(line) + "\r\n";
    return text;
}

// The download window connected to a logger that holds recording 1 (sound, 6 lines) and 2 (a gap, 7 lines),
// and the window for several recordings opened from it.
struct Collecting : Connected {
    CollectWindow* collect = nullptr;
    QTemporaryDir out;

    Collecting() : Connected("") {
        kl460::LoggerModel& logger = comm->addLogger(1);
        logger.setRecording(1, readings({1, 2, 3, 4, 5, 6}));
        logger.setRecording(2, readings({1, 2, 3, -1, 4, 5, 6, 7}));
        clickButton(*window, "cmdCollect");
        collect = window->collectWindow();
    }
    QTableWidget* table() const { return collect->findChild<QTableWidget*>(QStringLiteral("tblRecordings")); }
    QString cell(int row, int column) const { return table()->item(row, column)->text(); }
    QStringList column(int column) const {
        QStringList texts;
        for (int row = 0; row < table()->rowCount(); ++row)
            texts << cell(row, column);
        return texts;
    }
    QString fileOf(int number) const { return out.filePath(defaultFileName(static_cast<qint16>(number), today)); }
    // Types the list, chooses the folder in the fake dialog and presses the one button.
    void start(const QString& list) {
        collect->findChild<QLineEdit*>(QStringLiteral("txtRecordings"))->setText(list);
        prompts.folders << out.path();
        clickButton(*collect, "cmdCollectStart");
    }
};

} // namespace

void TestDownload::collectSeveral_data() {
    QTest::addColumn<QString>("fault"); // "", "file of 2 kept", "file of 2 replaced", "stop in 2"
    QTest::addColumn<QStringList>("states");
    QTest::addColumn<QStringList>("checks");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QStringList>("during"); // the states once the second recording is asked for
    const QString sound = QStringLiteral("no gaps, no suspect readings");
    const QString gap = QStringLiteral("1 gaps, longest 3 h 10 min");
    QTest::newRow("complete and not on the logger")
        << "" << QStringList{"complete: 6 lines", "complete: 7 lines", "empty, or not on the datalogger"}
        << QStringList{sound, gap, ""} << "Finished: 2 complete, 1 empty or not on the datalogger, in @."
        << QStringList{"complete: 6 lines", "downloading: 0 lines", "waiting", "Recording 2, 2 of 3. About 4 s left."};
    QTest::newRow("a file there is kept")
        << "file of 2 kept"
        << QStringList{"complete: 6 lines", "skipped: the file exists", "empty, or not on the datalogger"}
        << QStringList{sound, "", ""}
        << "Finished: 1 complete, 1 empty or not on the datalogger, 1 skipped (the file was there), in @."
        << QStringList{"complete: 6 lines", "skipped: the file exists", "downloading: 0 lines",
                       "Recording 3, 3 of 3. About 0 s left."};
    QTest::newRow("a file there is replaced")
        << "file of 2 replaced"
        << QStringList{"complete: 6 lines", "complete: 7 lines", "empty, or not on the datalogger"}
        << QStringList{sound, gap, ""} << "Finished: 2 complete, 1 empty or not on the datalogger, in @."
        << QStringList{"complete: 6 lines", "downloading: 0 lines", "waiting", "Recording 2, 2 of 3. About 4 s left."};
    QTest::newRow("stopped in the middle")
        << "stop in 2" << QStringList{"complete: 6 lines", "interrupted: 1 lines kept", "not downloaded"}
        << QStringList{sound, "", ""} << "Stopped: 1 complete, 1 interrupted, 1 not downloaded, in @."
        << QStringList{"complete: 6 lines", "downloading: 0 lines", "waiting", "Recording 2, 2 of 3. About 4 s left."};
}

// Several recordings from the window: a table that says what each came to and how its readings look.
void TestDownload::collectSeveral() {
    QFETCH(QString, fault);
    QFETCH(QStringList, states);
    QFETCH(QStringList, checks);
    QFETCH(QString, end);
    QFETCH(QStringList, during);
    Collecting rig;
    QVERIFY(rig.collect && rig.collect->isVisible());
    if (fault.startsWith(QLatin1String("file of 2"))) {
        QVERIFY(writeFile(rig.fileOf(2), "an earlier download\r\n"));
        rig.prompts.answers << (fault.endsWith(QLatin1String("replaced")) ? MsgAnswer::Yes : MsgAnswer::No);
    }
    QStringList seenWhileRunning;
    rig.pump.onProcessEvents = [&] {
        if (!rig.comm->sentText().endsWith("D2,") && !rig.comm->sentText().endsWith("D3,"))
            return;
        // One exchange at a time: neither the single download nor a second batch can start meanwhile.
        if (seenWhileRunning.isEmpty())
            seenWhileRunning << rig.cell(0, CollectWindow::StateColumn) << rig.cell(1, CollectWindow::StateColumn)
                             << rig.cell(2, CollectWindow::StateColumn)
                             << rig.collect->findChild<QLabel*>(QStringLiteral("lblCollectState"))->text();
        QVERIFY(!rig.button()->isEnabled());
        QVERIFY(!rig.collect->findChild<QPushButton*>(QStringLiteral("cmdCollectStart"))->isEnabled());
        if (fault == QLatin1String("stop in 2") && rig.window->recording().size() == 1 &&
            rig.collect->findChild<QPushButton*>(QStringLiteral("cmdCollectStop"))->isEnabled()) {
            // The data box follows the recording being downloaded.
            QCOMPARE(rig.box(), QStringLiteral("Waiting...\n01/12/26 00:00 1.0000"));
            clickButton(*rig.collect, "cmdCollectStop");
        }
    };
    if (fault == QLatin1String("stop in 2")) {
        // Recording 2 comes a line at a time, seconds apart, so that a stop finds it half-way.
        rig.comm->device(1).piece = 25;
        rig.comm->device(1).pieceGap = 3s;
    }
    rig.start(QStringLiteral("1-3"));

    QCOMPARE(rig.prompts.folderRequests.size(), 1);
    // One question for all the files that are there, and only when one is.
    QCOMPARE(rig.prompts.messages.size(), fault.startsWith(QLatin1String("file of 2")) ? 1 : 0);
    QCOMPARE(seenWhileRunning, during);
    QCOMPARE(rig.column(CollectWindow::NumberColumn), (QStringList{"1", "2", "3"}));
    QCOMPARE(rig.column(CollectWindow::StateColumn), states);
    QCOMPARE(rig.column(CollectWindow::CheckColumn), checks);
    QCOMPARE(rig.cell(0, CollectWindow::FileColumn), QFileInfo(rig.fileOf(1)).fileName());
    QCOMPARE(rig.table()->item(0, CollectWindow::FileColumn)->toolTip(), QDir::toNativeSeparators(rig.fileOf(1)));
    end.replace(QLatin1Char('@'), QDir::toNativeSeparators(rig.out.path()));
    auto* state = rig.collect->findChild<QLabel*>(QStringLiteral("lblCollectState"));
    QCOMPARE(state->text(), end);
    QCOMPARE(QAccessible::queryAccessibleInterface(state)->text(QAccessible::Name), end);
    QCOMPARE(readFile(rig.fileOf(1)), asFile(readings({1, 2, 3, 4, 5, 6})));
    QCOMPARE(readFile(rig.fileOf(2)).startsWith("an earlier"), fault == QLatin1String("file of 2 kept"));
    QVERIFY(!QFile::exists(rig.fileOf(3)));
    if (fault == QLatin1String("stop in 2")) {
        // What arrived of recording 2 is kept under a name that says it is not whole; 3 was not asked for.
        QCOMPARE(readFile(DataFile::incompletePath(rig.fileOf(2))), QByteArray("01/12/26 00:00 1.0000\r\n"));
        QVERIFY(!rig.comm->sentText().contains("D3,"));
    }
    // The line stays open for the next download, and the buttons come back.
    QVERIFY(rig.comm->portOpen());
    QCOMPARE(rig.form->windowTitle(), QStringLiteral("CONNECTED"));
    QVERIFY(rig.button()->isEnabled());
    QVERIFY(rig.collect->findChild<QPushButton*>(QStringLiteral("cmdCollectStart"))->isEnabled());
    QVERIFY(!rig.collect->findChild<QPushButton*>(QStringLiteral("cmdCollectStop"))->isEnabled());
    QCOMPARE(rig.beeper.beeps, 2);

    FolderCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    clickButton(*rig.collect, "cmdCollectOpenFolder");
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(rig.out.path())});

    // The next download finds the logger listening: nothing of a stopped recording mixes into it.
    rig.pump.onProcessEvents = nullptr;
    rig.download(QStringLiteral("1"));
    QCOMPARE(readFile(rig.dataPath()), asFile(readings({1, 2, 3, 4, 5, 6})));
}

// Enter on a complete recording's row opens its plot; on any other row nothing opens.
void TestDownload::collectedRowOpensItsPlot() {
    Collecting rig;
    rig.start(QStringLiteral("2,3"));
    QCOMPARE(rig.column(CollectWindow::CheckColumn), (QStringList{"1 gaps, longest 3 h 10 min", ""}));
    const auto plots = [] {
        QList<PlotWindow*> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* plot = qobject_cast<PlotWindow*>(w); plot && plot->isVisible())
                shown << plot;
        return shown;
    };
    const qsizetype before = plots().size();
    QTableWidget* table = rig.table();
    table->setFocus();
    table->setCurrentCell(1, CollectWindow::CheckColumn);
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(plots().size(), before);
    table->setCurrentCell(0, CollectWindow::CheckColumn);
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(plots().size(), before + 1);
    PlotWindow* plot = rig.collect->window()->findChild<PlotWindow*>(QStringLiteral("plotOfRecording2"));
    if (!plot)
        for (PlotWindow* p : plots())
            if (p->objectName() == QLatin1String("plotOfRecording2"))
                plot = p;
    QVERIFY(plot);
    QCOMPARE(plot->parser().lines(), 7);
    plot->close();

    // What a screen reader hears: every control by its name, the rows by their texts.
    for (const char* name : {"txtRecordings", "cmdCollectStart", "cmdCollectStop", "tblRecordings", "lblCollectState",
                             "cmdCollectOpenFolder"}) {
        auto* control = rig.collect->findChild<QWidget*>(QLatin1String(name));
        QVERIFY2(control, name);
        QVERIFY2(!QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).isEmpty(), name);
    }
    QAccessibleInterface* accessibleTable = QAccessible::queryAccessibleInterface(table);
    QAccessibleInterface* checkCell = accessibleTable->tableInterface()->cellAt(0, CollectWindow::CheckColumn);
    QVERIFY(checkCell);
    QCOMPARE(checkCell->text(QAccessible::Name), QStringLiteral("1 gaps, longest 3 h 10 min"));
}

// A screen reader following a download hears the box as a list that says its count and last line; an item it
// holds stays the same item while lines arrive (nothing is made anew at each refresh), and goes with the
// recording.
void TestDownload::screenReaderFollowsTheBoxAsAList() {
    ShownBox shown;
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&shown.box);
    QVERIFY(box);
    QCOMPARE(box->role(), QAccessible::List);
    QVERIFY(!box->tableInterface());
    QCOMPARE(box->text(QAccessible::Description), QStringLiteral("Waiting..."));
    shown.recording.start(1);
    shown.arrive(3);
    QAccessibleInterface* first = box->child(1);
    QVERIFY(first);
    QCOMPARE(first->text(QAccessible::Name), QStringLiteral("1"));
    const QAccessible::Id held = QAccessible::uniqueId(first);
    for (int i = 0; i < 5; ++i)
        shown.arrive(30);

    QCOMPARE(box->childCount(), 1 + 153);
    QCOMPARE(QAccessible::accessibleInterface(held), first);
    QCOMPARE(box->indexOfChild(first), 1);
    QCOMPARE(box->child(153)->text(QAccessible::Name), QStringLiteral("153"));
    QCOMPARE(box->child(154), nullptr);
    QCOMPARE(box->text(QAccessible::Description), QStringLiteral("153 lines, the last: 153"));

    shown.recording.start(2);
    QCOMPARE(QAccessible::accessibleInterface(held), nullptr);
    QCOMPARE(box->childCount(), 1);
}

namespace {

// What a screen reader was told of the data box: each event's kind and the name of the item it is about.
QList<std::pair<QAccessible::Event, QString>> heardOfTheBox;

void listenToTheBox(QAccessibleEvent* event) {
    if (!qobject_cast<DataBox*>(event->object()))
        return;
    const QAccessibleInterface* about = event->accessibleInterface();
    heardOfTheBox.append({event->type(), about ? about->text(QAccessible::Name) : QString()});
}

} // namespace

void TestDownload::screenReaderHearsTheRowTheUserIsOn_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("event"); // -1: nothing is told
    QTest::addColumn<bool>("focused");
    QTest::newRow("moved to a line") << "current" << 2 << int(QAccessible::Focus) << true;
    QTest::newRow("the first row") << "current" << 0 << int(QAccessible::Focus) << true;
    // The focus is elsewhere: a reader following it must not be taken to the box.
    QTest::newRow("moved to a line, the focus elsewhere") << "current" << 2 << -1 << false;
    QTest::newRow("a line selected") << "select" << 5 << int(QAccessible::SelectionAdd) << true;
    QTest::newRow("a line let go") << "deselect" << 3 << int(QAccessible::SelectionRemove) << true;
}

// The box is a list to a screen reader, whose items are its rows: moving to a line, or selecting one, is told
// of that line's item, not of the item a table's cell numbering would give.
void TestDownload::screenReaderHearsTheRowTheUserIsOn() {
    QFETCH(QString, change);
    QFETCH(int, row);
    QFETCH(int, event);
    QFETCH(bool, focused);
    ShownBox shown;
    shown.recording.start(1);
    shown.arrive(30);
    if (focused) {
        QApplication::setActiveWindow(&shown.box);
        shown.box.setFocus();
        QTRY_VERIFY(shown.box.hasFocus());
    } else {
        shown.box.clearFocus();
    }
    // Only while a screen reader listens are these told at all: tests/with-screen-reader-bus.sh runs this
    // test where one could. The bridge comes up once the application runs its events.
    if (qEnvironmentVariableIsSet("GAUGEFETCH_SCREEN_READER_BUS"))
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 5000);
    else if (!QAccessible::isActive())
        QSKIP("no accessibility bus: run by the screen-reader test");
    const QModelIndex index = shown.box.model()->index(row, 0);
    QItemSelectionModel* selection = shown.box.selectionModel();
    if (change == QLatin1String("deselect"))
        selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Taking the focus made the first row current: the move starts from another one.
    if (change == QLatin1String("current"))
        selection->setCurrentIndex(shown.box.model()->index(row + 1, 0), QItemSelectionModel::NoUpdate);
    heardOfTheBox.clear();
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(listenToTheBox);
    if (change == QLatin1String("current"))
        selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    else if (change == QLatin1String("select"))
        selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    else
        selection->select(index, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    QAccessible::installUpdateHandler(before);

    if (event < 0) {
        QCOMPARE(heardOfTheBox.size(), 0);
        return;
    }
    QCOMPARE(heardOfTheBox.size(), 1);
    QCOMPARE(int(heardOfTheBox[0].first), event);
    QCOMPARE(heardOfTheBox[0].second, shown.box.rowText(row));
}

QTEST_MAIN(TestDownload)
#include "tst_download.moc"
