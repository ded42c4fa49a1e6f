#pragma once

#include "connection/Connector.h"
#include "download/frmdownload.h"
#include "seriallink/LineGuard.h"
#include "seriallink/Modulo1.h"
#include "shell/Services.h"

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

    CommControl& MSComm1() { return *m_MSComm1; }
    Modulo1& module() { return m_mod; }
    LineGuard& lineGuard() { return m_guard; }
    frmdownload* downloadWindow() const { return m_download; }

    // MainView
    void setStatus(const QString& text) override;
    void setStatusColor(quint32 bgr) override;
    void setTitle(const QString& title) override;
    void showDownloadWindow() override;

signals:
    void statusChanged(const QString& text);

protected:
    // Closing the main window ends the program at once.
    void closeEvent(QCloseEvent* event) override;

private:
    void updateButtons();

    Services m_services;
    std::unique_ptr<CommControl> m_MSComm1;
    Modulo1 m_mod;
    LineGuard m_guard;
    Connector m_connector;
    QPointer<frmdownload> m_download;

    QGroupBox* m_Frame1 = nullptr;
    QPushButton* m_Command1 = nullptr;
    QLabel* m_Label1 = nullptr;
    QLabel* m_Label2 = nullptr;
    QPushButton* m_No_conn = nullptr;
    QPushButton* m_Command3 = nullptr;
    QCheckBox* m_GSM = nullptr;
};

} // namespace gf
