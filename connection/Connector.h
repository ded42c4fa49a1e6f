#pragma once

#include "connection/SettingsFile.h"
#include "seriallink/PortMap.h"

#include <QString>
#include <optional>

namespace gf {

class Modulo1;
class Prompts;

// What the connection operations show: the main window, or the console in headless use.
class MainView {
public:
    virtual ~MainView() = default;
    virtual void setStatus(const QString& text) = 0;
    virtual void setStatusColor(quint32 bgr) = 0;
    virtual void setTitle(const QString& title) = 0;
    virtual void showDownloadWindow() = 0;
};

// Finding the logger, resetting it, and probing the current port alone.
class Connector {
public:
    static constexpr quint32 kResetColor = 0xFF00FF;
    static constexpr quint32 kFoundColor = 0x00C000;
    static constexpr const char* kIdentification = "KL215";

    Connector(Modulo1& mod, SettingsFile settings, MainView& view, Prompts& prompts);

    // Scans the saved port, then ports 1 to 30; true when a logger was found and identified.
    bool connect();
    void reset();
    void stepByStep();

    // "Scansione in corso sulla port #" and the number with its sign position.
    static QString scanningText(qint16 port);
    // The identification reply with its CR LF pairs removed.
    static QByteArray withoutCrLf(QByteArray reply);
    // The status text for a serial error number of the step-by-step connection, if it has one.
    static std::optional<QString> stepByStepErrorText(int number);
    // What to tell a user whose scan found no logger but met ports it could not open.
    static QString accessHints(const QStringList& denied, const QString& deniedGroup, const QStringList& busy);

private:
    bool identify();

    Modulo1& m_mod;
    SettingsFile m_settings;
    MainView& m_view;
    Prompts& m_prompts;
};

} // namespace gf
