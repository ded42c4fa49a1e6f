/*
 * Runs the single-recording download window: the click checks the number, asks for a file, takes
 * the LineGuard and runs a Downloader to its end, while this window, as its DownloadView, shows
 * the lines and a progress line. Closing the window closes the port unless a download runs; then
 * the click closes it when the run comes back abandoned.
 */
#include "download/frmdownload.h"

#include "download/DataBox.h"
#include "download/FileNumber.h"
#include "seriallink/LineGuard.h"
#include "seriallink/Modulo1.h"
#include "shell/Prompts.h"
#include "shell/Twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace gf {

namespace {
const QString kWaiting = QStringLiteral("Waiting...");
}

frmdownload::frmdownload(Modulo1& mod, LineGuard& guard, Seams seams, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_mod(mod), m_guard(guard), m_seams(std::move(seams)) {
    setObjectName(QStringLiteral("frmdownload"));
    setWindowTitle(QStringLiteral("Data Download"));
    setFixedSize(twipsSize(this, 6540, 2250));

    m_Label1 = new QLabel(QStringLiteral("File Number"), this);
    m_Label1->setObjectName(QStringLiteral("Label1"));
    placeInTwips(m_Label1, 360, 240, 1335, 255);
    setBackground(m_Label1, 0xC0FFFF);
    QPalette palette = m_Label1->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Text));
    m_Label1->setPalette(palette);

    m_txtFile = new QLineEdit(this);
    m_txtFile->setObjectName(QStringLiteral("txtFile"));
    placeInTwips(m_txtFile, 1920, 240, 615, 285);

    m_Command1 = new QPushButton(QStringLiteral("Download"), this);
    m_Command1->setObjectName(QStringLiteral("Command1"));
    placeInTwips(m_Command1, 360, 1080, 2175, 375);

    m_txtData = new DataBox(this);
    m_txtData->setObjectName(QStringLiteral("txtData"));
    m_txtData->setPlainText(kWaiting);
    placeInTwips(m_txtData, 3000, 240, 3375, 1815);

    // Progress of the running download, in the free part of the left column.
    m_lblProgress = new QLabel(this);
    m_lblProgress->setObjectName(QStringLiteral("lblProgress"));
    m_lblProgress->setWordWrap(true);
    m_lblProgress->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeInTwips(m_lblProgress, 360, 1560, 2520, 600);

    setTabOrder(m_txtFile, m_Command1);
    setTabOrder(m_Command1, m_txtData);
    m_txtFile->setFocus();

    connect(m_Command1, &QPushButton::clicked, this, &frmdownload::Command1_Click);
    connect(&m_guard, &LineGuard::busyChanged, this, &frmdownload::updateButton);
    updateButton();
}

void frmdownload::updateButton() {
    // Disabled both during this window's own download and while any holder of the LineGuard has
    // the line.
    m_Command1->setEnabled(!m_downloading && !m_guard.busy());
}

void frmdownload::Command1_Click() {
    const FileNumberCheck check = checkFileNumber(m_txtFile->text());
    // A rejected number shows the check's own message and nothing else happens.
    if (!check.accepted()) {
        m_seams.prompts.message({check.message, QString(), MsgButtons::Ok, MsgIcon::None, 1});
        return;
    }
    m_txtData->setPlainText(kWaiting);
    m_lblProgress->clear();
    const auto path =
        m_seams.prompts.saveFile({defaultFileName(check.rounded, m_seams.today()), QStringLiteral("Text File|*.txt")});
    if (!path)
        return;
    auto scope = m_guard.acquire();
    // When the guard is already held nothing is downloaded; the scope keeps the line for the rest
    // of this method.
    if (!scope)
        return;
    m_downloading = true;
    updateButton();

    // The number goes to the downloader as typed, as Latin-1 bytes, not the rounded one.
    const QByteArray typed = m_txtFile->text().toLatin1();
    // Run returns only once the download has ended; meanwhile this window receives appendLines and
    // progress as the DownloadView.
    const DownloadOutcome outcome = Downloader(m_mod, *this).run(*path, typed);
    if (outcome.status == DownloadStatus::Abandoned) {
        // The window was closed mid-download; the line closes now that nothing more is read from it.
        m_mod.ClosePort();
        return;
    }
    if (outcome.status == DownloadStatus::Complete) {
        m_seams.beeper.beep();
        m_seams.beeper.beep();
    } else {
        m_seams.prompts.message(
            {Downloader::describe(outcome, *path), windowTitle(), MsgButtons::Ok, MsgIcon::Warning, 1});
    }
    // The pause through WaitHundredths is skipped only after FileNotWritable, when nothing was
    // requested from the datalogger.
    if (outcome.status != DownloadStatus::FileNotWritable)
        m_mod.WaitHundredths(100);
    m_downloading = false;
    updateButton();
}

void frmdownload::appendLines(const QList<QByteArray>& lines) {
    QStringList text;
    text.reserve(lines.size());
    for (const QByteArray& line : lines)
        text << QString::fromLatin1(line);
    m_txtData->appendLines(text);
}

QString frmdownload::progressText(const CaptureProgress& p) {
    using std::chrono::duration_cast;
    using std::chrono::seconds;
    // Example: 120 lines, 3840 bytes after 12.7 s read "120 lines, 3840 bytes" and "12 s" on a
    // second line, since duration_cast truncates.
    QString text = QStringLiteral("%1 lines, %2 bytes\n%3 s")
                       .arg(p.lines)
                       .arg(p.bytes)
                       .arg(duration_cast<seconds>(p.elapsed).count());
    // Silence shows only when strictly longer than kSilenceShownAfter: at 4.2 s it adds ", nothing
    // for 4 s", at exactly 3 s nothing.
    if (p.sinceLastChar > kSilenceShownAfter)
        text += QStringLiteral(", nothing for %1 s").arg(duration_cast<seconds>(p.sinceLastChar).count());
    return text;
}

void frmdownload::progress(const CaptureProgress& p) {
    m_lblProgress->setText(progressText(p));
}

void frmdownload::closeEvent(QCloseEvent* event) {
    // During a download the running click closes the port itself, once it has kept what already arrived.
    if (!m_downloading)
        m_mod.ClosePort();
    event->accept();
    // An empty unloadMain is skipped, so the window can close without ending the program.
    if (m_seams.unloadMain)
        m_seams.unloadMain();
}

} // namespace gf
