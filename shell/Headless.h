#pragma once

#include "seams/EventPump.h"

#include <QDate>
#include <QList>
#include <QString>
#include <cstdio>
#include <functional>
#include <optional>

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
    // Stopped by a signal: the codes shells give a program that such a signal ended.
    StoppedByInterrupt = 130,   // SIGINT (Ctrl+C)
    StoppedByTermination = 143, // SIGTERM
};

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
};

// What the headless run works with: the real machine in the program, fakes in the tests.
struct HeadlessSeams {
    const Clock& clock;
    EventPump& pump;
    CommControl& serial;
    std::function<QDate()> today;
    // The signal (SIGINT, SIGTERM) that asked the run to stop, 0 if none; unset where none is caught.
    std::function<int()> stopSignal = {};
};

// Connects and downloads with the same logic as the windows, reporting on `log` in plain lines: one
// recording into `output`, or every recording of the list into `outputDir` over one connection. Needs a
// QCoreApplication, no display.
HeadlessExit runHeadless(const HeadlessJob& job, const HeadlessSeams& seams, FILE* log);

struct RecordingRequest {
    qint16 number = 0;
    // What goes to the logger.
    QByteArray text;
};
// "1-12,15": numbers and ranges separated by commas, in the order given, each number checked like a
// single one; repeated numbers are taken once. nullopt, with the reason in `error`, when a part is wrong.
std::optional<QList<RecordingRequest>> parseRecordingList(const QString& text, QString* error);
// Whether the text asks for more than one recording (a list or a range).
bool isRecordingList(const QString& text);

// The folder of the last-port file: the program's own when it may be written there, else the user's
// configuration folder (an installed program in a system folder).
QString settingsFolderFor(const QString& programFolder);

} // namespace gf
