/*
 * Builds the main window: a fixed-size form whose controls are placed in twips. It owns the serial
 * control and the objects built on it: m_mod on the serial control, and m_connector on m_mod, the
 * settings file, this form and the prompts. Each button click first tries to acquire m_guard and
 * runs its connector action only while that scope is held. The guard's busyChanged signal greys
 * out all three buttons meanwhile. The form is handed to the connector as a target for status
 * text, colour, title and the download window. That window is created on first request and shares
 * m_mod and the guard. Closing the form hides it and quits the event pump.
 */
#include "shell/Form2.h"

#include "download/frmdownload.h"
#include "shell/Prompts.h"
#include "shell/Twips.h"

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
const QString kInitialStatus = QStringLiteral("Collegare il datalogger. Premere 'Connessione'. Il sistema eseguirà "
                                              "una scansione per rilevare dipositivi KL215.");
constexpr quint32 kStatusGreen = 0xC0FFC0;
} // namespace

// The initializers depend on each other: m_mod uses *m_MSComm1, and m_connector uses m_mod.
// Members are initialised in their declaration order, not the order written here, so these members
// must stay declared in that order.
Form2::Form2(Services services, std::unique_ptr<CommControl> comm, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowSystemMenuHint),
      m_services(std::move(services)), m_MSComm1(std::move(comm)), m_mod(*m_MSComm1, m_services.clock, m_services.pump),
      m_connector(m_mod, SettingsFile(m_services.settingsFolder), *this, m_services.prompts) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Extensometer Data Download"));
    // With a fixed size the window cannot be resized, so the child positions in twips below always
    // fit inside it.
    setFixedSize(twipsSize(this, 6525, 4035));

    m_Frame1 = new QGroupBox(this);
    m_Frame1->setObjectName(QStringLiteral("Frame1"));
    placeInTwips(m_Frame1, 0, 0, 6495, 3972);

    m_Command1 = new QPushButton(QStringLiteral("CONNESSIONE"), m_Frame1);
    m_Command1->setObjectName(QStringLiteral("Command1"));
    m_Command1->setFont(layoutFont(QStringLiteral("Times New Roman"), 12, 700));
    placeInTwips(m_Command1, 360, 360, 5892, 555);

    m_Label1 = new QLabel(QStringLiteral("RS232"), m_Frame1);
    m_Label1->setObjectName(QStringLiteral("Label1"));
    placeInTwips(m_Label1, 960, 3000, 612, 252);
    m_Label1->hide();

    m_Label2 = new QLabel(kInitialStatus, m_Frame1);
    m_Label2->setObjectName(QStringLiteral("Label2"));
    m_Label2->setFont(layoutFont(QStringLiteral("Times New Roman"), 10.5, 700));
    m_Label2->setWordWrap(true);
    m_Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_Label2->setMargin(4);
    setBackground(m_Label2, kStatusGreen);
    placeInTwips(m_Label2, 360, 1080, 5892, 2172);

    m_No_conn = new QPushButton(QStringLiteral("Connessione Passo Passo"), m_Frame1);
    m_No_conn->setObjectName(QStringLiteral("No_conn"));
    placeInTwips(m_No_conn, 4080, 3480, 2055, 375);
    m_No_conn->hide();

    m_Command3 = new QPushButton(QStringLiteral("Resetta KL460"), m_Frame1);
    m_Command3->setObjectName(QStringLiteral("Command3"));
    placeInTwips(m_Command3, 4200, 3480, 2175, 375);
    m_Command3->hide();

    m_GSM = new QCheckBox(QStringLiteral("Versione GSM"), m_Frame1);
    m_GSM->setObjectName(QStringLiteral("GSM"));
    placeInTwips(m_GSM, 480, 600, 1692, 252);
    m_GSM->hide();

    setTabOrder(m_Command1, m_No_conn);
    setTabOrder(m_No_conn, m_Command3);
    setTabOrder(m_Command3, m_GSM);

    connect(m_Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(m_Command3, &QPushButton::clicked, this, &Form2::Command3_Click);
    connect(m_No_conn, &QPushButton::clicked, this, &Form2::No_conn_Click);
    connect(&m_guard, &LineGuard::busyChanged, this, &Form2::updateButtons);
}

// The download window is built on m_mod and m_guard, which are members of this form. The
// destructor body runs before members are destroyed, so deleting it here means it never outlives
// them.
Form2::~Form2() {
    delete m_download;
}

// grownBy adds the left and right margins to the width and the top and bottom ones to the height.
// For example, a 435x269 client with margins 8,31,8,8 gives 451x308.
QSize Form2::outerSize(const QMargins& expectedFrame) const {
    // Until the window is first shown its frame is unknown and the frame geometry is the client's.
    const QRect frame = frameGeometry();
    if (frame.size() != size())
        return frame.size();
    return size().grownBy(expectedFrame);
}

void Form2::Form_Load(const QSize& screen, const QMargins& expectedFrame) {
    move(centredCorner(screen, outerSize(expectedFrame)));
}

// The three buttons are enabled together, only while no one holds the guard. This includes the
// download window, which shares the guard.
void Form2::updateButtons() {
    const bool idle = !m_guard.busy();
    m_Command1->setEnabled(idle);
    m_Command3->setEnabled(idle);
    m_No_conn->setEnabled(idle);
}

// The scope lives until the end of the if statement, so the guard stays busy for the whole
// connect(). A click that arrives meanwhile finds acquire() failing and is dropped.
void Form2::Command1_Click() {
    if (auto scope = m_guard.acquire())
        m_connector.connect();
}

void Form2::Command3_Click() {
    if (auto scope = m_guard.acquire())
        m_connector.reset();
}

void Form2::No_conn_Click() {
    if (auto scope = m_guard.acquire())
        m_connector.stepByStep();
}

// Besides showing the text, this emits statusChanged, so others can follow the same status.
void Form2::setStatus(const QString& text) {
    m_Label2->setText(text);
    emit statusChanged(text);
}

void Form2::setStatusColor(quint32 bgr) {
    setBackground(m_Label2, bgr);
}

void Form2::setTitle(const QString& title) {
    setWindowTitle(title);
}

// The download window is created only once. Later calls just show it, raise it and activate it,
// and keep wherever it was last placed. Its close callback closes this form, which leads to
// closeEvent below.
void Form2::showDownloadWindow() {
    if (!m_download) {
        frmdownload::Seams seams{m_services.prompts, m_services.beeper, m_services.today, [this] { close(); }};
        m_download = new frmdownload(m_mod, m_guard, std::move(seams));
        // Beside the main window when the screen has room, so that neither hides the other.
        const QScreen* screen = this->screen();
        const QRect frame = frameGeometry();
        // The window first goes 8 pixels right of this frame. If it would cross the screen's right
        // edge, it moves to the left side instead, but no further left than the screen's edge. For
        // example, frame 540..1000, width 500 and screen 0..1279: 1508 > 1279, so x = max(0, 32) =
        // 32. With no screen the right-hand place is kept.
        QPoint at(frame.right() + 8, frame.top());
        if (screen && at.x() + m_download->width() > screen->availableGeometry().right())
            at.setX(std::max(screen->availableGeometry().left(), frame.left() - m_download->width() - 8));
        m_download->move(at);
    }
    m_download->show();
    m_download->raise();
    m_download->activateWindow();
}

// The download window is only hidden here; the destructor deletes it. Quitting the pump ends the
// event loop that drives the program.
void Form2::closeEvent(QCloseEvent* event) {
    event->accept();
    if (m_download)
        m_download->hide();
    m_services.pump.quit();
}

} // namespace gf
