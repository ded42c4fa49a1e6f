#include "download/window/DownloadWindow.h"

#include "download/FileNumber.h"
#include "download/window/CollectWindow.h"
#include "download/window/DataBox.h"
#include "plot/window/PlotWindow.h"
#include "seams/Prompts.h"
#include "seriallink/Dialogue.h"
#include "seriallink/LineGuard.h"
#include "seriallink/SerialSession.h"
#include "window/EnterPresses.h"
#include "window/LayoutUnits.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <optional>

namespace gf {

namespace {
// Translated when the window is made: a constant is built before any translation is loaded.
const char* const kWaiting = QT_TRANSLATE_NOOP("gf::DownloadWindow", "Waiting...");
} // namespace

DownloadWindow::DownloadWindow(SerialSession& session, LineGuard& guard, Seams seams, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_session(session), m_guard(guard), m_seams(std::move(seams)) {
    setObjectName(QStringLiteral("frmdownload"));
    setWindowTitle(tr("Data Download"));
    setFixedSize(twipsSize(this, 6540, 3240));

    m_numberLabel = new QLabel(tr("File Number"), this);
    m_numberLabel->setObjectName(QStringLiteral("Label1"));
    placeInTwips(m_numberLabel, 360, 240, 1335, 255);
    setBackground(m_numberLabel, 0xC0FFFF);
    QPalette palette = m_numberLabel->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Text));
    m_numberLabel->setPalette(palette);

    m_number = new QLineEdit(this);
    m_number->setObjectName(QStringLiteral("txtFile"));
    m_numberLabel->setBuddy(m_number); // what a screen reader names the box by
    placeInTwips(m_number, 1920, 240, 615, 285);

    m_downloadButton = new QPushButton(tr("Download"), this);
    m_downloadButton->setObjectName(QStringLiteral("Command1"));
    placeInTwips(m_downloadButton, 360, 1080, 2175, 375);

    // In the free room between the number and the Download button.
    m_plotButton = new QPushButton(tr("Plot"), this);
    m_plotButton->setObjectName(QStringLiteral("cmdPlot"));
    placeInTwips(m_plotButton, 360, 630, 2175, 375);

    m_data = new DataBox(m_recording, tr(kWaiting), this);
    m_data->setObjectName(QStringLiteral("txtData"));
    m_data->setAccessibleName(tr("Data"));
    placeInTwips(m_data, 3000, 240, 3375, 1815);

    // Progress of the running download, in the free part of the left column.
    m_progress = new QLabel(this);
    m_progress->setObjectName(QStringLiteral("lblProgress"));
    m_progress->setWordWrap(true);
    m_progress->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeInTwips(m_progress, 360, 1560, 2520, 600);
    m_progress->setAccessibleName(tr("Progress"));
    // Painting its own background, the label changes without the window repainting behind it.
    m_progress->setAutoFillBackground(true);

    // How the last download ended, and where its file is, along the bottom of the window.
    m_endState = new QLabel(this);
    m_endState->setObjectName(QStringLiteral("lblEndState"));
    m_endState->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_endState->setFocusPolicy(Qt::TabFocus);
    m_endState->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    placeInTwips(m_endState, 360, 2670, 4380, 375);
    m_openFolder = new QPushButton(tr("Open folder"), this);
    m_openFolder->setObjectName(QStringLiteral("cmdOpenFolder"));
    m_openFolder->setEnabled(false);
    placeInTwips(m_openFolder, 4860, 2670, 1515, 375);
    // Below the progress: a whole site's recordings into a folder, in a window of its own.
    m_collectButton = new QPushButton(tr("Download several..."), this);
    m_collectButton->setObjectName(QStringLiteral("cmdCollect"));
    placeInTwips(m_collectButton, 360, 2190, 2175, 375);

    // The keyboard goes the way the work does: the number, Download, then Plot.
    setTabOrder(m_number, m_downloadButton);
    setTabOrder(m_downloadButton, m_plotButton);
    setTabOrder(m_plotButton, m_data);
    setTabOrder(m_data, m_collectButton);
    setTabOrder(m_collectButton, m_endState);
    setTabOrder(m_endState, m_openFolder);
    m_number->setFocus();

    connect(m_downloadButton, &QPushButton::clicked, this, &DownloadWindow::downloadClicked);
    // Enter in the number box starts the download, as the Download button would (when it may).
    connect(m_number, &QLineEdit::returnPressed, this, [this] {
        if (m_downloadButton->isEnabled())
            downloadClicked();
    });
    letEnterPressButtons(this);
    connect(m_plotButton, &QPushButton::clicked, this, &DownloadWindow::plotClicked);
    connect(m_openFolder, &QPushButton::clicked, this, &DownloadWindow::openFolderClicked);
    connect(m_collectButton, &QPushButton::clicked, this, &DownloadWindow::collectClicked);
    connect(&m_guard, &LineGuard::busyChanged, this, &DownloadWindow::updateButton);
    updateButton();
}

DownloadWindow::~DownloadWindow() {
    delete m_plot;
}

void DownloadWindow::updateButton() {
    m_downloadButton->setEnabled(!m_downloading && !m_guard.busy());
}

void DownloadWindow::downloadClicked() {
    std::optional<LineGuard::Scope> scope;
    const auto chooseFile = [&](qint16 number) -> std::optional<QString> {
        const auto path = m_seams.prompts.saveFile(
            {defaultFileName(number, m_seams.today()), tr("Text File") + QStringLiteral("|*.txt"), QString()});
        if (!path)
            return std::nullopt;
        // One exchange at a time: a scan started meanwhile has the line.
        scope.emplace(m_guard.acquire());
        if (!*scope)
            return std::nullopt;
        // A new recording: the box and the plot let go of the last one, which stays in view until now.
        m_dataFile = *path;
        if (m_plot)
            m_plot->setDataFile(m_dataFile);
        m_recording.start(number);
        m_progress->clear();
        m_endState->clear();
        m_endState->setAccessibleName({});
        m_endState->setToolTip({});
        m_openFolder->setEnabled(false);
        m_downloading = true;
        updateButton();
        return path;
    };
    const DownloadOutcome outcome = Downloader(m_session, m_recording, *this).fetch(m_number->text(), chooseFile);
    if (m_downloading)
        m_recording.finish();
    showEndState(outcome);
    switch (outcome.status) {
    case DownloadStatus::InvalidNumber:
        m_seams.prompts.message({outcome.message, QString(), MsgButtons::Ok, MsgIcon::None, MsgAnswer::Ok});
        return;
    case DownloadStatus::Cancelled:
        return;
    case DownloadStatus::Abandoned:
        // The window was closed mid-download; the line closes now that nothing more is read from it.
        m_session.closePort();
        return;
    case DownloadStatus::Complete:
    case DownloadStatus::Empty:
        m_data->showNewLines();
        m_seams.beeper.beep();
        m_seams.beeper.beep();
        // Something the user should know: an empty answer, a last line without its end.
        if (!outcome.message.isEmpty())
            m_seams.prompts.message({outcome.message, windowTitle(), MsgButtons::Ok, MsgIcon::None, MsgAnswer::Ok});
        break;
    default:
        m_data->showNewLines();
        if ((outcome.status == DownloadStatus::LineLost || outcome.status == DownloadStatus::NoAnswerLineLost) &&
            m_seams.lineLost)
            m_seams.lineLost();
        m_seams.prompts.message({outcome.message, windowTitle(), MsgButtons::Ok, MsgIcon::Warning, MsgAnswer::Ok});
        break;
    }
    if (outcome.status != DownloadStatus::FileNotWritable)
        m_session.waitHundredths(kAfterDownload);
    m_downloading = false;
    updateButton();
}

void DownloadWindow::plotClicked() {
    if (!m_plot) {
        m_plot = new PlotWindow(tr("Data Download - Plot"), &m_seams.prompts);
        m_plot->setAttribute(Qt::WA_DeleteOnClose);
        m_plot->setDataFile(m_dataFile);
        m_plot->follow(m_recording);
        moveBeside(m_plot, this);
    }
    m_plot->show();
    m_plot->raise();
    m_plot->activateWindow();
}

void DownloadWindow::showEndState(const DownloadOutcome& outcome) {
    const QString text = reportOf(outcome, m_recording.number(), {}).endState;
    if (text.isEmpty())
        return;
    // A long path is shortened in its middle on screen, so the file's name stays in view; the whole text is
    // what a screen reader reads and what the tooltip shows.
    m_endState->setText(m_endState->fontMetrics().elidedText(text, Qt::ElideMiddle, m_endState->width()));
    m_endState->setAccessibleName(text);
    m_endState->setToolTip(text);
    m_lastFolder = outcome.keptPath.isEmpty() ? QString() : QFileInfo(outcome.keptPath).absolutePath();
    m_openFolder->setEnabled(!m_lastFolder.isEmpty());
}

void DownloadWindow::openFolderClicked() {
    if (!m_lastFolder.isEmpty())
        openFolder(m_lastFolder);
}

void DownloadWindow::openFolder(const QString& folder) {
    if (m_seams.openFolder) {
        m_seams.openFolder(folder);
        return;
    }
    // The desktop's file manager, through the desktop's own way of opening a folder.
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void DownloadWindow::collectClicked() {
    if (!m_collect) {
        CollectWindow::Seams seams{m_seams.prompts, m_seams.beeper, m_seams.today,
                                   [this](const QString& folder) { openFolder(folder); }, m_seams.lineLost};
        // The box and the plot follow the batch: a picture saved from the plot is named after its recording.
        seams.recordingShown = [this](const QString& path) {
            m_dataFile = path;
            if (m_plot)
                m_plot->setDataFile(path);
        };
        m_collect = new CollectWindow(m_session, m_guard, m_recording, *this, std::move(seams), this);
        moveBeside(m_collect, this);
    }
    m_collect->show();
    m_collect->raise();
    m_collect->activateWindow();
}

QString DownloadWindow::progressText(const CaptureProgress& p) {
    using std::chrono::duration_cast;
    using std::chrono::seconds;
    QString text = tr("%Ln lines, %1\n%2 s", "", static_cast<int>(p.lines))
                       .arg(tr("%Ln bytes", "", static_cast<int>(p.bytes)),
                            QString::number(duration_cast<seconds>(p.elapsed).count()));
    if (p.sinceLastChar > kSilenceShownAfter)
        text += tr(", nothing for %1 s").arg(duration_cast<seconds>(p.sinceLastChar).count());
    return text;
}

void DownloadWindow::progress(const CaptureProgress& p) {
    m_progress->setText(progressText(p));
    // The lines and their count change together: one repaint for both, not one each.
    m_data->showNewLines();
}

void DownloadWindow::closeEvent(QCloseEvent* event) {
    // During a download the running click closes the port itself, once it has kept what already arrived.
    if (!m_downloading && !(m_collect && m_collect->running()))
        m_session.closePort();
    if (m_plot)
        m_plot->close();
    if (m_collect)
        m_collect->close();
    event->accept();
    if (m_seams.unloadMain)
        m_seams.unloadMain();
}

} // namespace gf
