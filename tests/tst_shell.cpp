/*
 * Tests the desktop shell of the download program: the fixed-size main window and its controls
 * placed in twips, tab focus, centring on a given screen, the splash shown before the main window,
 * the message and save prompts, caret blinking, and placing one window beside another. Most tests
 * build a Rig, which provides the main window as rig.form together with a clock and an event pump
 * that the test can inspect. The start-up tests pass that clock and pump to the splash, so the
 * wait costs no real time, while one test uses the steady clock and the Qt pump instead. Prompt
 * tests answer their modal boxes from a zero-time timer, which fires once the box's own event loop
 * is running.
 */
#include "Rig.h"
#include "shell/window/Splash.h"
#include "shell/window/WidgetPrompts.h"
#include "window/CaretRest.h"
#include "window/LayoutUnits.h"

#include <QAccessible>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

using namespace gf;
using namespace gf::test;

class TestShell : public QObject {
    Q_OBJECT
private slots:
    void mainWindowLayout();
    void controlsInTwips_data();
    void controlsInTwips();
    void focusReachesOnlyConnectButton();
    void centring_data();
    void centring();
    void startUpOrderOnFakeClock();
    void startUpInRealTime();
    void splashLeavesTheAccessibilityTree();
    void closingMainWindowEndsProgram();
    void questionBox_data();
    void questionBox();
    void saveDialogFilter();
    void emptyTitleStaysBlank();
    void saveDialogStartsWhereTheLastSaveWent();
    void caretRestsWhenLeftAlone();
    void windowsGoBesideEachOther_data();
    void windowsGoBesideEachOther();
};

// The window is fixed in size: its minimum and maximum sizes are equal and it has no maximize or
// minimize button. Its size in twips is converted by twipsSize for the window's own screen.
void TestShell::mainWindowLayout() {
    Rig rig;
    MainWindow& form = *rig.form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Extensometer Data Download"));
    QCOMPARE(form.minimumSize(), form.maximumSize()); // not resizable
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(form.windowFlags() & Qt::WindowMinimizeButtonHint));
    QCOMPARE(form.size(), twipsSize(&form, 6525, 4035));
    form.show();

    auto* command1 = form.findChild<QPushButton*>(QStringLiteral("Command1"));
    auto* label2 = form.findChild<QLabel*>(QStringLiteral("Label2"));
    QVERIFY(command1 && label2);
    QVERIFY(command1->isVisible());
    QCOMPARE(command1->text(), QStringLiteral("CONNESSIONE"));
    QCOMPARE(command1->font().pointSizeF(), 12.0);
    QCOMPARE(command1->font().weight(), QFont::Bold);
    QVERIFY(label2->isVisible());
    QCOMPARE(label2->text(), QStringLiteral("Collegare il datalogger. Premere 'Connessione'. Il sistema eseguirà una "
                                            "scansione per rilevare dipositivi KL215."));
    QCOMPARE(label2->palette().color(QPalette::Window), QColor(192, 255, 192));
    QVERIFY(label2->autoFillBackground());
    QCOMPARE(label2->font().pointSizeF(), 10.5);

    // These four controls exist but start hidden; their texts are still checked below.
    for (const char* hidden : {"Label1", "No_conn", "Command3", "GSM"}) {
        QWidget* w = form.findChild<QWidget*>(QLatin1String(hidden));
        QVERIFY2(w, hidden);
        QVERIFY2(!w->isVisible(), hidden);
    }
    QCOMPARE(form.findChild<QPushButton*>(QStringLiteral("Command3"))->text(), QStringLiteral("Resetta KL460"));
    QCOMPARE(form.findChild<QPushButton*>(QStringLiteral("No_conn"))->text(),
             QStringLiteral("Connessione Passo Passo"));
    QCOMPARE(form.findChild<QCheckBox*>(QStringLiteral("GSM"))->text(), QStringLiteral("Versione GSM"));
}

// Each rectangle is in twips relative to its parent; Frame1 sits at the window's corner and holds
// all the other controls.
void TestShell::controlsInTwips_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::newRow("Frame1") << "Frame1" << QRect(0, 0, 6495, 3972);
    QTest::newRow("Command1") << "Command1" << QRect(360, 360, 5892, 555);
    QTest::newRow("Label1") << "Label1" << QRect(960, 3000, 612, 252);
    QTest::newRow("Label2") << "Label2" << QRect(360, 1080, 5892, 2172);
    QTest::newRow("No_conn") << "No_conn" << QRect(4080, 3480, 2055, 375);
    QTest::newRow("Command3") << "Command3" << QRect(4200, 3480, 2175, 375);
    QTest::newRow("GSM") << "GSM" << QRect(480, 600, 1692, 252);
}

void TestShell::controlsInTwips() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    Rig rig;
    QWidget* w = rig.form->findChild<QWidget*>(name);
    QVERIFY(w);
    // Only the horizontal logical DPI is used, for vertical values too. A twip is 1/1440 inch, so
    // at 96 dpi 15 twips make one pixel, and the 360-twip offset of Command1 comes to 24 pixels.
    const qreal dpi = w->logicalDpiX();
    QCOMPARE(w->geometry(), QRect(twipsToPixels(twips.x(), dpi), twipsToPixels(twips.y(), dpi),
                                  twipsToPixels(twips.width(), dpi), twipsToPixels(twips.height(), dpi)));
    // Every control except Frame1 must be a direct child of Frame1, because the rectangles are
    // relative to it.
    if (name != QLatin1String("Frame1"))
        QCOMPARE(w->parentWidget()->objectName(), QStringLiteral("Frame1"));
}

// The connect button must be the only control that takes keyboard focus, so each of six Tab
// presses leaves focus on it.
void TestShell::focusReachesOnlyConnectButton() {
    Rig rig;
    rig.form->show();
    QApplication::setActiveWindow(rig.form.get());
    QVERIFY(QTest::qWaitForWindowActive(rig.form.get()));
    auto* command1 = rig.form->findChild<QPushButton*>(QStringLiteral("Command1"));
    command1->setFocus();
    for (int i = 0; i < 6; ++i) {
        // Keys go to the focused widget, or to the window when nothing has focus, so each press
        // lands somewhere.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : rig.form.get(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), command1);
    }
}

void TestShell::centring_data() {
    QTest::addColumn<QSize>("screen");
    QTest::newRow("large screen") << QSize(1920, 1080);
    QTest::newRow("odd sizes") << QSize(1023, 767);
    // On a screen smaller than the window the centred corner comes out negative, and it is applied
    // as it is.
    QTest::newRow("screen smaller than the window") << QSize(200, 100);
}

void TestShell::centring() {
    QFETCH(QSize, screen);
    // Each screen is tried once with no frame and once with a frame of 4 pixels at the sides and
    // bottom and 29 on top; a new Rig is built each time, so one placement cannot affect the next.
    for (const QMargins& frame : {QMargins(), QMargins(4, 29, 4, 4)}) {
        Rig rig;
        // Not shown yet: the frame is the one a window of its kind gets (the splash's), not none at all.
        rig.form->placeOnScreen(screen, frame);
        const QSize outer = rig.form->size().grownBy(frame);
        // The outer size, frame included, is centred and rounded half away from zero: on a
        // 1023-wide screen a 440-wide outer window gives (1023 - 440) / 2 = 291.5, which becomes
        // 292.
        const QPoint expected(static_cast<int>(std::lround((screen.width() - outer.width()) / 2.0f)),
                              static_cast<int>(std::lround((screen.height() - outer.height()) / 2.0f)));
        // Negative on a small screen, and applied as it is.
        QCOMPARE(rig.form->pos(), expected);
    }
}

// The splash must appear while the main window is still hidden, stand at the corner the main
// window later takes, and last for the splash time without handing input to the pump.
void TestShell::startUpOrderOnFakeClock() {
    Rig rig;
    Splash splash;
    const QSize screen(1280, 800);
    const Nanos start = rig.clock.now();
    // What the windows looked like when the splash appeared: the main window centred already but hidden,
    // the splash on its corner.
    struct ShowWatcher : QObject {
        MainWindow* form = nullptr;
        bool seen = false, formVisible = true;
        QPoint formCorner, splashCorner;
        QSize formOuter;
        Splash* splash = nullptr;
        bool eventFilter(QObject* o, QEvent* e) override {
            // Only the splash's first Show is recorded, so showing it again later does not
            // overwrite what was seen then.
            if (o == splash && e->type() == QEvent::Show && !seen) {
                seen = true;
                formVisible = form->isVisible();
            }
            // Where both stood as the main window came up.
            if (o == form && e->type() == QEvent::Show) {
                formCorner = form->pos();
                formOuter = form->outerSize();
                splashCorner = splash->pos();
            }
            // Returning false lets every event go on to its target; the watcher only looks.
            return false;
        }
    } watcher;
    watcher.form = rig.form.get();
    watcher.splash = &splash;
    splash.installEventFilter(&watcher);
    rig.form->installEventFilter(&watcher);
    bool inputDuringSplash = false;
    // Any call that processes events during the splash sets this flag. The splash may only pause
    // the pump, as the pauses and processed counts show below.
    rig.pump.onProcessEvents = [&] { inputDuringSplash = true; };

    splash.start(*rig.form, screen, rig.clock, rig.pump);

    QVERIFY(watcher.seen);
    QVERIFY(!watcher.formVisible);
    QCOMPARE(watcher.splashCorner, watcher.formCorner);
    QVERIFY(!inputDuringSplash);
    const QSize outer = watcher.formOuter;
    QCOMPARE(watcher.formCorner, QPoint(static_cast<int>(std::lround((1280 - outer.width()) / 2.0f)),
                                        static_cast<int>(std::lround((800 - outer.height()) / 2.0f))));
    // The clock moved past the splash time, but by less than 10 ms, so the wait ended soon after
    // the splash time ran out.
    QVERIFY(rig.clock.now() - start > Splash::kSplashTime);
    QVERIFY(rig.clock.now() - start < Splash::kSplashTime + 10ms);
    QVERIFY(rig.pump.pauses > 0);
    QCOMPARE(rig.pump.processed, 0);
    QVERIFY(rig.form->isVisible());
    QVERIFY(!splash.isVisible());
    QVERIFY(!splash.isEnabled());
    // The title is a single blank rather than an empty string; emptyTitleStaysBlank shows that a
    // window system replaces an empty title with the program's name.
    QCOMPARE(splash.windowTitle(), QStringLiteral(" "));
}

void TestShell::startUpInRealTime() {
    SteadyClock clock;
    QtEventPump pump;
    Rig rig;
    Splash splash;
    QElapsedTimer timer;
    timer.start();
    splash.start(*rig.form, QSize(1280, 800), clock, pump);
    const qint64 elapsed = timer.nsecsElapsed();
    // 1'800'000'000 ns is 1.8 seconds of wall time; the measured nanoseconds are printed if the
    // check fails.
    QVERIFY2(elapsed > 1'800'000'000, qPrintable(QString::number(elapsed)));
    QVERIFY(rig.form->isVisible());
    QVERIFY(!splash.isVisible());
}

// What a screen reader finds among the program's windows once it has started: the main window, and no
// hidden splash left behind.
void TestShell::splashLeavesTheAccessibilityTree() {
    Rig rig;
    Splash splash;
    // Collects the objects behind the application's accessible children, which are the top-level
    // windows a screen reader walks.
    const auto topLevels = [] {
        QList<QObject*> objects;
        QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
        for (int i = 0; application && i < application->childCount(); ++i) {
            if (QAccessibleInterface* child = application->child(i))
                objects << child->object();
        }
        return objects;
    };
    splash.start(*rig.form, QSize(1280, 800), rig.clock, rig.pump);
    const QList<QObject*> seen = topLevels();
    QVERIFY(seen.contains(rig.form.get()));
    QVERIFY(!seen.contains(&splash));
    // The splash also has no native window left once start has returned.
    QVERIFY(!splash.windowHandle());
}

void TestShell::closingMainWindowEndsProgram() {
    Rig rig;
    rig.form->show();
    QVERIFY(!rig.pump.quitting());
    rig.form->close();
    // Closing the main window must set the pump quitting; it is not quitting while the window is
    // open.
    QVERIFY(rig.pump.quitting());
}

void TestShell::questionBox_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<MsgAnswer>("defaultAnswer");
    QTest::addColumn<MsgAnswer>("answer");
    // Enter gives whichever answer is the default, and Escape gives No even when Yes is the
    // default.
    QTest::newRow("Enter at once, No the default")
        << static_cast<int>(Qt::Key_Return) << MsgAnswer::No << MsgAnswer::No;
    QTest::newRow("Enter at once, Yes the default")
        << static_cast<int>(Qt::Key_Return) << MsgAnswer::Yes << MsgAnswer::Yes;
    QTest::newRow("Escape") << static_cast<int>(Qt::Key_Escape) << MsgAnswer::Yes << MsgAnswer::No;
}

void TestShell::questionBox() {
    QFETCH(int, key);
    QFETCH(MsgAnswer, defaultAnswer);
    QFETCH(MsgAnswer, answer);
    WidgetPrompts prompts;
    QString seenTitle;
    bool critical = false;
    // The zero-time timer fires inside the message box's modal loop, so the active modal widget is
    // the box under test. The key press that closes it is what lets message return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        seenTitle = box->windowTitle();
        critical = box->icon() == QMessageBox::Critical;
        QTest::keyClick(box, static_cast<Qt::Key>(key));
    });
    const MsgAnswer got =
        prompts.message({QStringLiteral("Vuoi veramente resettare il datalogger?"), QStringLiteral("Attenzione"),
                         MsgButtons::YesNo, MsgIcon::Critical, defaultAnswer});
    QCOMPARE(got, answer);
    QCOMPARE(seenTitle, QStringLiteral("Attenzione"));
    QVERIFY(critical);
}

void TestShell::saveDialogFilter() {
    // Each pair of a description and a pattern, separated by pipes, becomes "description
    // (pattern)", and pairs are joined with ";;", which is Qt's separator between name filters.
    QCOMPARE(WidgetPrompts::nameFilters(QStringLiteral("Text File|*.txt")), QStringLiteral("Text File (*.txt)"));
    QCOMPARE(WidgetPrompts::nameFilters(QStringLiteral("Text File|*.txt|All|*.*")),
             QStringLiteral("Text File (*.txt);;All (*.*)"));
}

// A window system shows the program's name in place of an empty title; the file-number messages have none.
void TestShell::emptyTitleStaysBlank() {
    WidgetPrompts prompts;
    QString windowTitle, platformTitle, spoken;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        windowTitle = box->windowTitle();
        spoken = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name);
        platformTitle = box->windowHandle() ? box->windowHandle()->title() : QString();
        QTest::keyClick(box, Qt::Key_Return);
    });
    prompts.message({QStringLiteral("Insert file number"), QString(), MsgButtons::Ok, MsgIcon::None, MsgAnswer::Ok});
    // The widget title and the native window's title must both be non-empty and consist only of
    // blanks.
    for (const QString& title : {windowTitle, platformTitle}) {
        QVERIFY2(!title.isEmpty(), "an empty title is replaced by the program's name");
        QVERIFY2(title.trimmed().isEmpty(), qPrintable(title));
    }
    // A screen reader names the box by what it says, not by the blank.
    QCOMPARE(spoken, QStringLiteral("Insert file number"));
}

// The save dialog opens in the folder the user saved into last time, remembered in the user's settings.
void TestShell::saveDialogStartsWhereTheLastSaveWent() {
    // Test mode moves the standard locations to test folders. Clearing the settings removes any
    // remembered folder, so the first dialog cannot already start in chosen.
    QStandardPaths::setTestModeEnabled(true);
    QSettings(QStringLiteral("GaugeFetch"), QStringLiteral("GaugeFetch")).clear();
    QTemporaryDir chosen;
    WidgetPrompts prompts;
    QStringList seen;
    const auto answer = [&](const QString& file) {
        // file is copied into the lambda because the timer fires after answer has returned and its
        // parameter no longer exists; seen is captured by reference.
        QTimer::singleShot(0, [&, file] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            seen << dialog->directory().absolutePath();
            dialog->selectFile(file);
            // accept is invoked by name as a slot, which ends the dialog's modal loop with the
            // selected file.
            QMetaObject::invokeMethod(dialog, "accept");
        });
    };
    answer(chosen.filePath(QStringLiteral("first.txt")));
    QCOMPARE(
        prompts.saveFile({QStringLiteral("KL210_06_12_26_file_01.txt"), QStringLiteral("Text File|*.txt"), QString()}),
        std::optional<QString>(chosen.filePath(QStringLiteral("first.txt"))));
    answer(chosen.filePath(QStringLiteral("second.txt")));
    prompts.saveFile({QStringLiteral("KL210_06_12_26_file_02.txt"), QStringLiteral("Text File|*.txt"), QString()});
    QCOMPARE(seen.size(), 2);
    QVERIFY(seen[0] != chosen.path());
    // absolutePath puts both sides in the same form, so the second dialog must open exactly in the
    // folder the first save went to.
    QCOMPARE(seen[1], QDir(chosen.path()).absolutePath());
}

// With a 50 ms delay, the rest sets the flash time to 0 once the keyboard is left alone, restores
// it on a key press, and puts the original back when it goes out of scope.
void TestShell::caretRestsWhenLeftAlone() {
    QStyleHints* hints = QGuiApplication::styleHints();
    const int blinking = hints->cursorFlashTime();
    QVERIFY(blinking > 0);
    QLineEdit edit;
    edit.show();
    {
        CaretRest rest(std::chrono::milliseconds(50));
        // QTRY_COMPARE processes events while it polls, so the 50 ms timer gets a chance to fire.
        QTRY_COMPARE(hints->cursorFlashTime(), 0);
        // Typing brings the blinking back, and leaving the keyboard stops it again.
        QTest::keyClick(&edit, Qt::Key_5);
        QCOMPARE(hints->cursorFlashTime(), blinking);
        QTRY_COMPARE(hints->cursorFlashTime(), 0);
    }
    QCOMPARE(hints->cursorFlashTime(), blinking); // as it was, once no longer watched
}

void TestShell::windowsGoBesideEachOther_data() {
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("expected");
    // A 440 x 170 window next to a 436 x 290 one, on a 1280 x 800 screen.
    const QSize small(440, 170);
    // The gap is 8 pixels: the anchor's right edge is 100 + 436 = 536, plus 8 gives x = 544, and
    // 544 + 440 = 984 still fits in 1280.
    QTest::newRow("room on the right") << QRect(100, 255, 436, 290) << small << QPoint(544, 255);
    // There is no room on the right (1236 + 8 + 440 > 1280), so the window goes left: 800 - 8 -
    // 440 = 352.
    QTest::newRow("only on the left") << QRect(800, 255, 436, 290) << small << QPoint(352, 255);
    // Neither side has room, so the window goes below at 255 + 290 + 8 = 553, with the same left
    // edge as the anchor.
    QTest::newRow("centred: neither side, so below") << QRect(422, 255, 436, 290) << small << QPoint(422, 553);
    // Below would pass the bottom (790 + 8 + 170 > 800), so the window goes above: 600 - 8 - 170 =
    // 422.
    QTest::newRow("centred low: above") << QRect(422, 600, 436, 190) << small << QPoint(422, 422);
    // The anchor covers the whole screen, so the window is kept on the screen at 1280 - 440 = 840
    // and y = 0.
    QTest::newRow("no room anywhere: on the screen") << QRect(-20, -20, 1320, 840) << small << QPoint(840, 0);
    // The plot beside the download window: too tall to start level with it, so it moves up, still beside it.
    QTest::newRow("tall: beside, moved up") << QRect(840, 279, 436, 184) << QSize(820, 600) << QPoint(12, 200);
}

void TestShell::windowsGoBesideEachOther() {
    QFETCH(QRect, anchor);
    QFETCH(QSize, size);
    QFETCH(QPoint, expected);
    const QRect screen(0, 0, 1280, 800);
    const QPoint at = placeBeside(anchor, size, screen);
    QCOMPARE(at, expected);
    // Whatever side is chosen, the whole placed window must lie on the screen.
    QVERIFY(screen.contains(QRect(at, size)));
}

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
