#pragma once

#include "connection/Connector.h"
#include "download/window/DownloadWindow.h"
#include "seams/Services.h"
#include "seriallink/LineGuard.h"
#include "seriallink/SerialSession.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace gf {

// The main window: the connect button, the status line and the one serial control.
class MainWindow final : public QWidget, public MainView {
    Q_OBJECT
public:
    MainWindow(Services services, std::unique_ptr<CommControl> comm, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Centres the window on a screen of that size (pixels), with its outer size; never clamped. Before the
    // window has been shown its frame is taken to be `expectedFrame`, the frame of a window of its kind.
    void placeOnScreen(const QSize& screen, const QMargins& expectedFrame = {});
    QSize outerSize(const QMargins& expectedFrame = {}) const;

    void connectClicked();
    void resetClicked();
    void stepByStepClicked();

    SerialSession& session() { return m_session; }
    DownloadWindow* downloadWindow() const { return m_download; }

    // MainView
    void showStatus(const QString& text, StatusTone tone) override;
    void showConnected() override;
    void showNotConnected() override;
    void showLineLost() override;

signals:
    void statusChanged(const QString& text);

protected:
    // Closing the main window ends the program at once.
    void closeEvent(QCloseEvent* event) override;

private:
    void updateButtons();
    void showDownloadWindow();

    Services m_services;
    std::unique_ptr<CommControl> m_serial;
    SerialSession m_session;
    LineGuard m_guard;
    Connector m_connector;
    QPointer<DownloadWindow> m_download;

    QGroupBox* m_frame = nullptr;
    QPushButton* m_connectButton = nullptr;
    QLabel* m_lineLabel = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_stepByStepButton = nullptr;
    QPushButton* m_resetButton = nullptr;
    QCheckBox* m_gsmVersion = nullptr;
};

} // namespace gf
