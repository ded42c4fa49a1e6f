/*
 * Builds a fixed layout, measured in twips, whose only visible controls are the connect button and
 * the status label; the step-by-step, reset and GSM controls are created hidden. Each click first
 * takes the LineGuard scope and then hands the work to Connector, which reports back through the
 * MainView methods here. A successful connect or reset shows the download window, which is created
 * once and then reused. The guard's busyChanged signal turns the buttons off while the line is in
 * use. m_session is built on the CommControl that m_serial owns, so m_serial must stay declared
 * before m_session in the header.
 */
#include "shell/window/MainWindow.h"

#include "download/window/DownloadWindow.h"
#include "seams/Prompts.h"
#include "window/EnterPresses.h"
#include "window/LayoutUnits.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace gf {

namespace {
// Translated where they are shown: constants are built before any translation is loaded.
const char* const kInitialStatus =
    QT_TRANSLATE_NOOP("gf::MainWindow", "Collegare il datalogger. Premere 'Connessione'. Il sistema eseguirà "
                                        "una scansione per rilevare dipositivi KL215.");
const char* const kConnected = QT_TRANSLATE_NOOP("gf::MainWindow", "CONNECTED");
const char* const kTitle = QT_TRANSLATE_NOOP("gf::MainWindow", "Extensometer Data Download");
const char* const kLineLost = QT_TRANSLATE_NOOP("gf::MainWindow", "CONNECTION LOST");
const char* const kLineLostStatus =
    QT_TRANSLATE_NOOP("gf::MainWindow", "The connection to the datalogger was lost. Check the cable and press "
                                        "CONNESSIONE to connect again.");
// Colours of the status line, &HBBGGRR: light green at start, magenta after a reset, green after a
// step-by-step find. Nothing restores the first.
constexpr quint32 kStatusGreen = 0xC0FFC0;
constexpr quint32 kResetSentColour = 0xFF00FF;
constexpr quint32 kLoggerFoundColour = 0x00C000;
} // namespace

MainWindow::MainWindow(Services services, std::unique_ptr<CommControl> comm, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowSystemMenuHint),
      m_services(std::move(services)), m_serial(std::move(comm)),
      m_session(*m_serial, m_services.clock, m_services.pump),
      m_connector(m_session, SettingsFile(m_services.settingsFolder, m_services.olderSettingsFolder), *this,
                  m_services.prompts) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr(kTitle));
    setFixedSize(twipsSize(this, 6525, 4035));

    m_frame = new QGroupBox(this);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    placeInTwips(m_frame, 0, 0, 6495, 3972);

    m_connectButton = new QPushButton(tr("CONNESSIONE"), m_frame);
    m_connectButton->setObjectName(QStringLiteral("Command1"));
    m_connectButton->setFont(layoutFont(QStringLiteral("Times New Roman"), 12, 700));
    placeInTwips(m_connectButton, 360, 360, 5892, 555);

    m_lineLabel = new QLabel(QStringLiteral("RS232"), m_frame);
    m_lineLabel->setObjectName(QStringLiteral("Label1"));
    placeInTwips(m_lineLabel, 960, 3000, 612, 252);
    m_lineLabel->hide();

    m_status = new QLabel(tr(kInitialStatus), m_frame);
    m_status->setObjectName(QStringLiteral("Label2"));
    m_status->setFont(layoutFont(QStringLiteral("Times New Roman"), 10.5, 700));
    m_status->setWordWrap(true);
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_status->setMargin(4);
    setBackground(m_status, kStatusGreen);
    placeInTwips(m_status, 360, 1080, 5892, 2172);

    // The step-by-step and reset operations are complete, but their buttons stay hidden as laid out: a field
    // user must not erase a logger by a stray click. They are kept for a layout that shows them.
    m_stepByStepButton = new QPushButton(tr("Connessione Passo Passo"), m_frame);
    m_stepByStepButton->setObjectName(QStringLiteral("No_conn"));
    placeInTwips(m_stepByStepButton, 4080, 3480, 2055, 375);
    m_stepByStepButton->hide();

    m_resetButton = new QPushButton(tr("Resetta KL460"), m_frame);
    m_resetButton->setObjectName(QStringLiteral("Command3"));
    placeInTwips(m_resetButton, 4200, 3480, 2175, 375);
    m_resetButton->hide();

    m_gsmVersion = new QCheckBox(tr("Versione GSM"), m_frame);
    m_gsmVersion->setObjectName(QStringLiteral("GSM"));
    placeInTwips(m_gsmVersion, 480, 600, 1692, 252);
    m_gsmVersion->hide();

    // Hidden widgets take no focus, so Tab reaches these controls only in a layout that shows
    // them.
    setTabOrder(m_connectButton, m_stepByStepButton);
    setTabOrder(m_stepByStepButton, m_resetButton);
    setTabOrder(m_resetButton, m_gsmVersion);

    connect(m_connectButton, &QPushButton::clicked, this, &MainWindow::connectClicked);
    connect(m_resetButton, &QPushButton::clicked, this, &MainWindow::resetClicked);
    connect(m_stepByStepButton, &QPushButton::clicked, this, &MainWindow::stepByStepClicked);
    connect(&m_guard, &LineGuard::busyChanged, this, &MainWindow::updateButtons);
    letEnterPressButtons(this);
}

// m_download is a QPointer, so it is null if the window has already been deleted and this delete
// then does nothing. The window uses m_session and m_guard, and those members are destroyed only
// after this body, so the window goes first.
MainWindow::~MainWindow() {
    delete m_download;
}

// Example: a 435x269 window that has not been shown yet, with expectedFrame {8,31,8,8}, gives
// 451x308. Once it has been shown, the real frame is used and expectedFrame is ignored.
QSize MainWindow::outerSize(const QMargins& expectedFrame) const {
    // Until the window is first shown its frame is unknown and the frame geometry is the client's.
    const QRect frame = frameGeometry();
    if (frame.size() != size())
        return frame.size();
    return size().grownBy(expectedFrame);
}

void MainWindow::placeOnScreen(const QSize& screen, const QMargins& expectedFrame) {
    move(centredCorner(screen, outerSize(expectedFrame)));
}

// Runs on every busyChanged, and also sets the hidden buttons, so they are right when a layout
// shows them.
void MainWindow::updateButtons() {
    const bool idle = !m_guard.busy();
    m_connectButton->setEnabled(idle);
    m_resetButton->setEnabled(idle);
    m_stepByStepButton->setEnabled(idle);
}

void MainWindow::connectClicked() {
    // acquire yields an empty scope while another operation holds the line, so a click at that
    // moment does nothing. The scope is released when this block ends.
    if (auto scope = m_guard.acquire()) {
        if (m_connector.connect())
            showDownloadWindow();
    }
}

void MainWindow::resetClicked() {
    if (auto scope = m_guard.acquire()) {
        if (m_connector.reset())
            showDownloadWindow();
    }
}

// Unlike connect and reset, this never opens the download window, even when a logger is found.
void MainWindow::stepByStepClicked() {
    if (auto scope = m_guard.acquire())
        m_connector.stepByStep();
}

// Plain leaves the background as it is, so the colour from an earlier reset or find stays.
// statusChanged is emitted for every tone.
void MainWindow::showStatus(const QString& text, StatusTone tone) {
    m_status->setText(text);
    switch (tone) {
    case StatusTone::Plain:
        break;
    case StatusTone::ResetSent:
        setBackground(m_status, kResetSentColour);
        break;
    case StatusTone::LoggerFound:
        setBackground(m_status, kLoggerFoundColour);
        break;
    }
    emit statusChanged(text);
}

void MainWindow::showConnected() {
    setWindowTitle(tr(kConnected));
}

void MainWindow::showNotConnected() {
    setWindowTitle(tr(kTitle));
}

// The download window calls this when the line drops. The Plain tone keeps whatever colour the
// status line already has.
void MainWindow::showLineLost() {
    setWindowTitle(tr(kLineLost));
    showStatus(tr(kLineLostStatus), StatusTone::Plain);
}

// If the window has been deleted, the QPointer is null and a new window is built on the same
// session and guard. The window's close callback closes this window, which ends the program.
void MainWindow::showDownloadWindow() {
    if (!m_download) {
        DownloadWindow::Seams seams{m_services.prompts, m_services.beeper, m_services.today, [this] { close(); },
                                    [this] { showLineLost(); }};
        m_download = new DownloadWindow(m_session, m_guard, std::move(seams));
        moveBeside(m_download, this);
    }
    m_download->show();
    m_download->raise();
    m_download->activateWindow();
}

// The download window is only hidden here; it is deleted in the destructor. Quitting the pump ends
// the event loop.
void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (m_download)
        m_download->hide();
    m_services.pump.quit();
}

} // namespace gf
