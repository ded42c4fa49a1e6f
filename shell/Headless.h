#pragma once

#include "seams/EventPump.h"

#include <QString>
#include <cstdio>

namespace gf {

class CommControl;

// Exit codes of a download without windows.
enum class HeadlessExit : int {
    Complete = 0,
    Failure = 1,
    Usage = 2,
    InvalidNumber = 3,
    NoLogger = 4,
    FileNotWritable = 5,
    Interrupted = 6,
    TimedOut = 7,
};

struct HeadlessJob {
    QString fileNumber;
    QString output;
    QString settingsFolder;
};

// What the headless run works with: the real machine in the program, fakes in the tests.
struct HeadlessSeams {
    const Clock& clock;
    EventPump& pump;
    CommControl& serial;
};

// Connects and downloads one recording with the same logic as the windows, reporting on `log` in plain
// lines. Needs a QCoreApplication, no display.
HeadlessExit runHeadless(const HeadlessJob& job, const HeadlessSeams& seams, FILE* log);

// The folder of the last-port file: the program's own when it may be written there, else the user's
// configuration folder (an installed program in a system folder).
QString settingsFolderFor(const QString& programFolder);

} // namespace gf
