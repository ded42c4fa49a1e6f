#pragma once

#include "seams/EventPump.h"

#include <QDate>
#include <QString>
#include <functional>

namespace gf {

class Beeper;
class Prompts;

// The seams through which the windows reach the machine: real ones in the program, fakes in the tests.
struct Services {
    const Clock& clock;
    EventPump& pump;
    Prompts& prompts;
    Beeper& beeper;
    std::function<QDate()> today;
    // The folder of the last-port file.
    QString settingsFolder;
    // A folder whose last-port file is read, never written, when the first one's holds no number: the
    // program's own, when it may not be written (a file left there by an earlier version).
    QString olderSettingsFolder = {};
};

} // namespace gf
