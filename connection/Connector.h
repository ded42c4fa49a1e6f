#pragma once

#include "connection/SettingsFile.h"
#include "seriallink/CommError.h"
#include "seriallink/Dialogue.h"
#include "seriallink/PortMap.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace gf {

class SerialSession;
class Prompts;

// How a status report should stand out; the window picks the colours.
enum class StatusTone {
    Plain,       // the status line keeps whatever look it has
    ResetSent,   // the logger has been sent the reset
    LoggerFound, // the step-by-step probe found the logger
};

// What the connection operations report: to the main window, or to the console in headless use.
class MainView {
public:
    virtual ~MainView() = default;
    virtual void showStatus(const QString& text, StatusTone tone = StatusTone::Plain) = 0;
    // A logger answered and identified itself on the current port.
    virtual void showConnected() = 0;
    // A scan begins: whatever was connected before is not, until the scan finds a logger.
    virtual void showNotConnected() {}
    // The line to the logger failed while in use.
    virtual void showLineLost() {}
};

// Finding the logger, resetting it, and probing the current port alone.
class Connector {
    Q_DECLARE_TR_FUNCTIONS(gf::Connector)

public:
    // The reset's report stays on screen this long before the new scan replaces it.
    static constexpr Hundredths kResetReportShown{50}; // half a second
    // Between a found logger and the download window.
    static constexpr Hundredths kBeforeDownloadWindow{10}; // a tenth of a second

    Connector(SerialSession& session, SettingsFile settings, MainView& view, Prompts& prompts);

    // Scans the saved port, then ports 1 to kHighestScannedPort; true when a logger was found and identified
    // (the line stays open on its port).
    bool connect();
    // Asks, erases the logger on the current port, then connects again; the result is the connection's.
    bool reset();
    void stepByStep();

    // "Scansione in corso sulla port #" and the number with its sign position.
    static QString scanningText(qint16 port);
    // The status text for a serial failure of the step-by-step connection, if it has one.
    static std::optional<QString> stepByStepErrorText(CommFault fault);
    // What to tell a user whose scan found no logger but met ports it could not open.
    static QString accessHints(const QStringList& denied, const QString& deniedGroup, const QStringList& busy);
    // What to tell a user whose scan met ports locked by programs that have ended: each device and the lock
    // file left behind.
    static QString staleLockHints(const QList<std::pair<QString, QString>>& deviceAndLock);
    // What to tell a user whose scan met a logger still sending a recording on each of these devices.
    static QString stillSendingHints(const QStringList& devices);
    // Why the port that works cannot be kept for the next run.
    static QString cannotRememberText(const QString& path, const QString& why);

private:
    bool identify();
    // Keeps the first reason the settings file cannot be used, to be shown once in the run.
    void noteSettingsProblem(const QString& why);
    // `status` with the settings file's problem added, the first time only.
    QString withSettingsProblem(QString status);

    SerialSession& m_session;
    SettingsFile m_settings;
    MainView& m_view;
    Prompts& m_prompts;
    QString m_settingsProblem;
    bool m_settingsProblemShown = false;
};

} // namespace gf
