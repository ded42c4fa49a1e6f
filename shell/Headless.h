#pragma once

#include "download/ExitCode.h"
#include "seams/EventPump.h"

#include <QDate>
#include <QList>
#include <QString>
#include <cstdio>
#include <functional>
#include <optional>

namespace gf {

class CommControl;

struct HeadlessJob {
    // One recording's number; with outputDir, a list of numbers and ranges such as "1-12,15".
    QString fileNumbers;
    // The data file of a single recording.
    QString output;
    // The folder of a batch: each recording goes there under the download window's default name.
    QString outputDir;
    // A batch replaces files that exist already, instead of skipping their recordings.
    bool overwrite = false;
    QString settingsFolder;
    // Read, never written, when the last-port file in settingsFolder holds no number.
    QString olderSettingsFolder;
};

// What the headless run works with: the real machine in the program, fakes in the tests.
struct HeadlessSeams {
    const Clock& clock;
    EventPump& pump;
    CommControl& serial;
    std::function<QDate()> today;
    // The signal (SIGINT, SIGTERM, SIGHUP, SIGPIPE) that asked the run to stop, 0 if none; unset where none is caught.
    std::function<int()> stopSignal = {};
};

// Connects and downloads with the same logic as the windows, reporting on `log` in plain lines: one
// recording into `output`, or every recording of the list into `outputDir` over one connection. Needs a
// QCoreApplication, no display.
ExitCode runHeadless(const HeadlessJob& job, const HeadlessSeams& seams, FILE* log);

} // namespace gf
