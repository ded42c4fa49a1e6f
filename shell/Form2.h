#pragma once

#include "connection/Connector.h"
#include "download/frmdownload.h"
#include "seams/Services.h"
#include "seriallink/LineGuard.h"
#include "seriallink/Modulo1.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace gf {

// The main window: the connect button, the status line and the one serial control.
class Form2 final : public QWidget, public MainView {
    Q_OBJECT
public:
    Form2(Services services, std::unique_ptr<CommControl> comm, QWidget* parent = nullptr);
    ~Form2() override;

    // Centres the window on a screen of that size (pixels), with its outer size; never clamped. Before the
    // window has been shown its frame is taken to be `expectedFrame`, the frame of a window of its kind.
    void Form_Load(const QSize& screen, const QMargins& expectedFrame = {});
    QSize outerSize(const QMargins& expectedFrame = {}) const;

    void Command1_Click();
    void Command3_Click();
    void No_conn_Click();

    Modulo1& module() { return m_mod; }
    frmdownload* downloadWindow() const { return m_download; }

    // MainView
    void showStatus(const QString& text, StatusTone tone) override;
    void showConnected() override;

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
    Modulo1 m_mod;
    LineGuard m_guard;
    Connector m_connector;
    QPointer<frmdownload> m_download;

    QGroupBox* m_frame = nullptr;
    QPushButton* m_connectButton = nullptr;
    QLabel* m_lineLabel = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_stepByStepButton = nullptr;
    QPushButton* m_resetButton = nullptr;
    QCheckBox* m_gsmVersion = nullptr;
};

} // namespace gf
