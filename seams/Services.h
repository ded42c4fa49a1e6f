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
};

} // namespace gf
