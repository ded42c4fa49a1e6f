#pragma once

#include "Fakes.h"
#include "shell/Form2.h"

#include <QTemporaryDir>
#include <memory>

namespace gf::test {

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
    std::unique_ptr<Form2> form;

    Rig() {
        auto fake = std::make_unique<FakeComm>(clock);
        comm = fake.get();
        form = std::make_unique<Form2>(services(), std::move(fake));
    }
    Services services() {
        return Services{clock, pump, prompts, beeper, [this] { return today; }, folder.path()};
    }
    Modulo1& mod() { return form->module(); }
    QString settingsPath() const { return folder.filePath(QStringLiteral("kl230.ini")); }
};

} // namespace gf::test
