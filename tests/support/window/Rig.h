#pragma once

#include "Fakes.h"
#include "shell/window/MainWindow.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace gf::test {

inline void clickButton(QWidget& window, const char* name) {
    auto* button = window.findChild<QPushButton*>(QLatin1String(name));
    QVERIFY2(button, name);
    if (button->isVisible())
        QTest::mouseClick(button, Qt::LeftButton);
    else
        button->click();
}

// The main window on fake seams: a fake clock, pump, prompts, beeper and serial control, and a
// temporary folder for the last-port file.
struct Rig {
    FakeClock clock;
    FakePump pump{clock};
    FakePrompts prompts;
    FakeBeeper beeper;
    QTemporaryDir folder;
    QDate today{2026, 12, 6};
    FakeComm* comm = nullptr;
    std::unique_ptr<MainWindow> form;

    Rig() {
        auto fake = std::make_unique<FakeComm>(clock);
        comm = fake.get();
        form = std::make_unique<MainWindow>(services(), std::move(fake));
    }
    Services services() {
        return Services{clock, pump, prompts, beeper, [this] { return today; }, folder.path()};
    }
    SerialSession& session() { return form->session(); }

    // The user's clicks, on the real buttons: a button unwired from its handler fails the test. The reset
    // and step-by-step buttons are hidden in the layout, so they are clicked programmatically.
    void clickConnect() { clickButton(*form, "Command1"); }
    void clickReset() { clickButton(*form, "Command3"); }
    void clickStepByStep() { clickButton(*form, "No_conn"); }
    QString settingsPath() const { return folder.filePath(QStringLiteral("kl230.ini")); }
};

} // namespace gf::test
