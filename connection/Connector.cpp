/*
 * Finds a datalogger over a serial session, resets it, or probes one port, and reports each
 * outcome to a MainView. connect() reads the remembered port and rescans the ports. If any device
 * exists, it probes the saved port and then ports 1 to kHighestScannedPort; the first port that
 * answers and identifies is written back to the settings file. Failed probes are sorted by fault
 * into lists of devices, which become hint lines under the not-found status. reset() and
 * stepByStep() close the open line before probing the current port, and reset() always ends in
 * connect(). A settings-file problem is kept as its first reason and added to one status only,
 * once for each Connector.
 */
#include "connection/Connector.h"

#include "seams/Prompts.h"
#include "seriallink/CommError.h"
#include "seriallink/Dialogue.h"
#include "seriallink/LoggerCommands.h"
#include "seriallink/PortMap.h"
#include "seriallink/SerialSession.h"

#include <QFileInfo>

namespace gf {

namespace texts {
// Translated where they are shown: constants are built before any translation is loaded.
const char* const kNotFound = QT_TRANSLATE_NOOP("gf::Connector", "Datalogger non trovato, controllare la connessione");
const char* const kResetDone = QT_TRANSLATE_NOOP("gf::Connector", " KL460 Resettato");
const char* const kResetNotSent =
    QT_TRANSLATE_NOOP("gf::Connector", "Nessun datalogger ha risposto: reset non eseguito");
const char* const kResetFailed =
    QT_TRANSLATE_NOOP("gf::Connector", "Connessione persa durante l'invio: reset non eseguito");
const char* const kResetQuestion = QT_TRANSLATE_NOOP("gf::Connector", "Vuoi veramente resettare il datalogger?\r\n"
                                                                      "Perderai tutti i dati e tutte le impostazioni!");
const char* const kResetTitle = QT_TRANSLATE_NOOP("gf::Connector", "Attenzione");
const char* const kStepFound = QT_TRANSLATE_NOOP("gf::Connector", " Rarazurorer Found");
const char* const kStepNotFound =
    QT_TRANSLATE_NOOP("gf::Connector", "Rarazurorer not found. Try to check if it is on and the connection");
const char* const kNoSerialPort = QT_TRANSLATE_NOOP("gf::Connector", "No serial port found: plug the adapter in.");
} // namespace texts

// The settings are moved in and owned; the session, view and prompts are borrowed and must outlive
// the Connector.
Connector::Connector(SerialSession& session, SettingsFile settings, MainView& view, Prompts& prompts)
    : m_session(session), m_settings(std::move(settings)), m_view(view), m_prompts(prompts) {}

QString Connector::scanningText(qint16 port) {
    // The space goes only before a non-negative number, so the sign takes its place: port 3 gives
    // "…port # 3" and port -2 gives "…port #-2", the same sign position SettingsFile::format
    // writes.
    return tr("Scansione in corso sulla port #") + (port >= 0 ? QStringLiteral(" ") : QString()) +
           QString::number(port);
}

std::optional<QString> Connector::stepByStepErrorText(CommFault fault) {
    switch (fault) {
    case CommFault::InvalidPort:
    case CommFault::InvalidDevice:
        return tr("The device is not in the system.");
    case CommFault::AlreadyOpen:
    case CommFault::Busy:
    case CommFault::StaleLock:
    case CommFault::PermissionDenied:
        return tr("The device is already in use.");
    case CommFault::NotOpen:
    case CommFault::LineLost:
        return tr(" Impossible to find the Rarazurorer.");
    // Other has no text, so stepByStep shows nothing more for it.
    case CommFault::Other:
        break;
    }
    return std::nullopt;
}

// Gives one line for all denied devices, joined by ", ", and one line for each busy device; it is
// empty when both lists are empty.
QString Connector::accessHints(const QStringList& denied, const QString& deniedGroup, const QStringList& busy) {
    QStringList lines;
    if (!denied.isEmpty()) {
        const QString devices = denied.join(QStringLiteral(", "));
        // An empty group means the owner group was not known, so only general advice is given.
        if (deniedGroup.isEmpty())
            lines << tr("No permission to open %1: add your user to the group that owns it, then log out "
                        "and log in again.")
                         .arg(devices);
        else if (deniedGroup == QLatin1String("root")) // joining root is no advice to give
            lines << tr("No permission to open %1: ask an administrator for access to it.").arg(devices);
        else
            lines << tr("No permission to open %1: add your user to the group %2 (sudo usermod -aG %2 "
                        "$USER), then log out and log in again.")
                         .arg(devices, deniedGroup);
    }
    for (const QString& device : busy)
        lines << tr("%1 is in use by another program: close that program and try again.").arg(device);
    return lines.join(QLatin1Char('\n'));
}

// Gives one line for each device and lock-file pair, with the lock path used twice in the text.
QString Connector::staleLockHints(const QList<std::pair<QString, QString>>& deviceAndLock) {
    QStringList lines;
    for (const auto& [device, lock] : deviceAndLock)
        lines << tr("%1 is locked by a program that has ended. Its lock file %2 is left behind and you may not "
                    "remove it: remove it with sudo rm %2, then try again.")
                     .arg(device, lock);
    return lines.join(QLatin1Char('\n'));
}

QString Connector::stillSendingHints(const QStringList& devices) {
    QStringList lines;
    for (const QString& device : devices)
        lines << tr("A datalogger on %1 is still sending a recording: wait until it has finished (it may "
                    "take several minutes), then connect again.")
                     .arg(device);
    return lines.join(QLatin1Char('\n'));
}

QString Connector::cannotRememberText(const QString& path, const QString& why) {
    return tr("The port cannot be remembered: %1: %2.").arg(path, why);
}

void Connector::noteSettingsProblem(const QString& why) {
    // Only the first reason is kept; later failures in the same run are dropped.
    if (m_settingsProblem.isEmpty())
        m_settingsProblem = cannotRememberText(m_settings.path(), why);
}

QString Connector::withSettingsProblem(QString status) {
    // Once shown, the problem is never added again by this Connector, even if a later call notes a
    // new reason.
    if (m_settingsProblem.isEmpty() || m_settingsProblemShown)
        return status;
    m_settingsProblemShown = true;
    return status + QLatin1Char('\n') + m_settingsProblem;
}

bool Connector::identify() {
    // showConnected is told only after the logger identified itself.
    if (!commands::identify(m_session))
        return false;
    m_view.showConnected();
    return true;
}

bool Connector::connect() {
    QString why;
    // When the file cannot be made, the saved port is not read, so the session keeps the saved
    // port it already had. readLast giving no number with an empty reason means no port was
    // stored, which is not a problem.
    if (!m_settings.ensureExists(&why))
        noteSettingsProblem(why);
    else if (const auto saved = m_settings.readLast(&why))
        m_session.setSavedPort(*saved);
    else if (!why.isEmpty())
        noteSettingsProblem(why);
    m_view.showNotConnected();
    // An adapter plugged in after the program started gets its number here.
    m_session.rescanPorts();
    // A machine without any serial device: nothing to try, and one thing to do.
    bool anyDevice = !m_session.deviceName(m_session.savedPort()).isEmpty();
    for (qint16 port = 1; port <= kHighestScannedPort && !anyDevice; ++port)
        anyDevice = !m_session.deviceName(port).isEmpty();
    if (!anyDevice) {
        m_session.closePort();
        m_view.showStatus(withSettingsProblem(tr(texts::kNotFound) + QLatin1Char('\n') + tr(texts::kNoSerialPort)));
        return false;
    }

    bool found = false;
    QStringList denied, busy, sending, missing;
    QList<std::pair<QString, QString>> staleLocks;
    // Attempt 0 is the saved port and attempts 1 to kHighestScannedPort are those port numbers, so
    // a saved port in that range is probed twice. With saved port 4, the order is 4, 1, 2, 3, 4,
    // and so on. The device lists below are deduplicated for this reason.
    for (int attempt = 0; attempt <= kHighestScannedPort && !m_session.closing(); ++attempt) {
        const qint16 port = attempt == 0 ? m_session.savedPort() : static_cast<qint16>(attempt);
        m_session.setCurrentPort(port);
        m_view.showStatus(scanningText(port));
        const ProbeResult probe = m_session.probePort(port);
        // identify is tried only on a port that answered.
        found = probe.answered && identify();
        const QString device = m_session.deviceName(port);
        if (probe.fault == CommFault::PermissionDenied && !denied.contains(device))
            denied << device;
        if (probe.fault == CommFault::Busy && !busy.contains(device))
            busy << device;
        // A stale lock is listed only with its lock-file path, which the probe gives as faultText.
        if (probe.fault == CommFault::StaleLock && !probe.faultText.isEmpty() &&
            !staleLocks.contains({device, probe.faultText}))
            staleLocks.append({device, probe.faultText});
        if (probe.stillSending && !sending.contains(device))
            sending << device;
        if (probe.fault == CommFault::InvalidPort && PortMap::deviceMissing(device) && !missing.contains(device))
            missing << device;
        if (!found) {
            // Each failed port is closed before the next one is tried.
            m_session.closePort();
            continue;
        }
        // Failing to remember the port does not undo the connection; the loop still stops and the
        // line stays open.
        if (!m_settings.write(port, &why))
            noteSettingsProblem(why);
        break;
    }
    // Stopped during the scan (the window closed, Ctrl+C): the scan did not finish, so nothing was "not found".
    if (!found && m_session.closing()) {
        m_session.closePort();
        return false;
    }
    if (!found) {
        QString status = tr(texts::kNotFound);
        // Hints follow a fixed order: still sending, access, stale locks, missing devices. Empty
        // ones add nothing. The group checked is that of the first denied device only.
        for (const QString& hints :
             {stillSendingHints(sending),
              accessHints(denied, denied.isEmpty() ? QString() : QFileInfo(denied.first()).group(), busy),
              staleLockHints(staleLocks), PortMap::missingDevicesHint(missing)}) {
            if (!hints.isEmpty())
                status += QLatin1Char('\n') + hints;
        }
        m_view.showStatus(withSettingsProblem(status));
        m_session.closePort();
        return false;
    }
    // The port found stays on show; the settings file's trouble is said beside it.
    if (!m_settingsProblem.isEmpty() && !m_settingsProblemShown)
        m_view.showStatus(withSettingsProblem(scanningText(m_session.currentPort())));
    m_session.waitHundredths(kBeforeDownloadWindow);
    // A close that comes during the wait turns the found connection into false.
    return !m_session.closing();
}

bool Connector::reset() {
    // After a connection the line is still open; the probe must reopen it to reach the logger.
    m_session.closePort();
    // Whether the logger answered is found before asking, so the question is asked either way. The
    // answer only chooses which report follows a Yes.
    const bool answered = m_session.probePort(m_session.currentPort()).answered;
    MessageRequest question;
    question.text = tr(texts::kResetQuestion);
    question.title = tr(texts::kResetTitle);
    question.buttons = MsgButtons::YesNo;
    question.icon = MsgIcon::Critical;
    question.defaultAnswer = MsgAnswer::No;
    // With No, nothing is sent and no report is shown, but the logger is still reconnected below.
    if (m_prompts.message(question) == MsgAnswer::Yes) {
        if (!answered)
            m_view.showStatus(tr(texts::kResetNotSent));
        else if (commands::eraseAll(m_session))
            m_view.showStatus(tr(texts::kResetDone), StatusTone::ResetSent);
        else
            m_view.showStatus(tr(texts::kResetFailed));
        // Waits so the reset's report stays visible before connect() replaces it with the scanning
        // text.
        m_session.waitHundredths(kResetReportShown);
    }
    m_session.closePort();
    return connect();
}

void Connector::stepByStep() {
    // A file error matches no row of the serial error report: nothing is shown, nothing is probed.
    if (!m_settings.write(m_session.currentPort()))
        return;
    // After a connection the line is still open on this port; probing it means opening it anew.
    m_session.closePort();
    if (!m_session.probePort(m_session.currentPort()).answered) {
        m_view.showStatus(tr(texts::kStepNotFound));
        // The probe hands on no failure; closing the line is the step whose failure is reported.
        if (const auto fault = m_session.closePort()) {
            if (const auto text = stepByStepErrorText(*fault))
                m_view.showStatus(*text);
        }
        return;
    }
    m_view.showStatus(tr(texts::kStepFound), StatusTone::LoggerFound);
}

} // namespace gf
