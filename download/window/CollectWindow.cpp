/*
 * Downloads a list of recordings into one folder and shows each as a table row. startClicked
 * checks the list, the folder and the files already there, takes the LineGuard, fills one row per
 * recording and calls runBatch, which returns when the batch is over. The callbacks
 * recordingStarts, progress and recordingEnds copy the results they are given into m_results and
 * redraw rows, and m_current names the row whose data is arriving. Stop only sets m_stopRequested,
 * which the batch reads through the lambda it is given.
 */
#include "download/window/CollectWindow.h"

#include "download/DataFile.h"
#include "download/FileNumber.h"
#include "download/Recording.h"
#include "plot/window/PlotFile.h"
#include "plot/window/PlotWindow.h"
#include "seams/Prompts.h"
#include "seriallink/LineGuard.h"
#include "seriallink/SerialSession.h"
#include "window/LayoutUnits.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace gf {

CollectWindow::CollectWindow(SerialSession& session, LineGuard& guard, Recording& recording, DownloadView& shown,
                             Seams seams, QWidget* parent)
    : QWidget(parent, Qt::Window), m_session(session), m_guard(guard), m_recording(recording), m_shown(shown),
      m_seams(std::move(seams)) {
    setObjectName(QStringLiteral("frmCollect"));
    setWindowTitle(tr("Download several recordings"));

    // The & makes Alt+R a shortcut that, through setBuddy, puts the focus in the numbers box.
    auto* numbersLabel = new QLabel(tr("&Recordings (such as 1-12,15):"), this);
    numbersLabel->setObjectName(QStringLiteral("lblRecordings"));
    m_numbers = new QLineEdit(this);
    m_numbers->setObjectName(QStringLiteral("txtRecordings"));
    m_numbers->setAccessibleName(tr("Recordings to download"));
    numbersLabel->setBuddy(m_numbers);
    m_start = new QPushButton(tr("Download into a folder..."), this);
    m_start->setObjectName(QStringLiteral("cmdCollectStart"));
    m_stop = new QPushButton(tr("Stop"), this);
    m_stop->setObjectName(QStringLiteral("cmdCollectStop"));
    m_stop->setAccessibleDescription(tr("Stops after keeping what has arrived"));

    m_table = new QTableWidget(0, ColumnCount, this);
    m_table->setObjectName(QStringLiteral("tblRecordings"));
    m_table->setAccessibleName(tr("Recordings"));
    m_table->setHorizontalHeaderLabels({tr("Recording"), tr("State"), tr("File"), tr("Check")});
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // A long check wraps in its row rather than being cut short.
    m_table->setWordWrap(true);
    QHeaderView* header = m_table->horizontalHeader();
    // Number and File fit their contents, State starts at 240 pixels and can be dragged, and the
    // last column stretches to fill the rest.
    header->setSectionResizeMode(NumberColumn, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(StateColumn, QHeaderView::Interactive);
    header->setSectionResizeMode(FileColumn, QHeaderView::ResizeToContents);
    header->setStretchLastSection(true);
    m_table->setColumnWidth(StateColumn, 240);

    m_state = new QLabel(this);
    m_state->setObjectName(QStringLiteral("lblCollectState"));
    m_state->setWordWrap(true);
    m_state->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Tab can reach the state label, so its sentence can be selected and read from the keyboard.
    m_state->setFocusPolicy(Qt::TabFocus);
    m_openFolder = new QPushButton(tr("Open folder"), this);
    m_openFolder->setObjectName(QStringLiteral("cmdCollectOpenFolder"));
    m_openFolder->setEnabled(false);

    auto* top = new QHBoxLayout;
    top->addWidget(numbersLabel);
    top->addWidget(m_numbers, 1);
    top->addWidget(m_start);
    top->addWidget(m_stop);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_state, 1);
    bottom->addWidget(m_openFolder, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_table, 1);
    layout->addLayout(bottom);
    resize(900, 380);

    connect(m_start, &QPushButton::clicked, this, &CollectWindow::startClicked);
    connect(m_numbers, &QLineEdit::returnPressed, this, [this] {
        // Return starts a batch only when the button itself would, so it never bypasses a running
        // batch or a busy line.
        if (m_start->isEnabled())
            startClicked();
    });
    connect(m_stop, &QPushButton::clicked, this, &CollectWindow::stopClicked);
    connect(m_openFolder, &QPushButton::clicked, this, &CollectWindow::openFolderClicked);
    // Enter or a double click on a row opens its plot; openPlotOf ignores rows that are not
    // complete.
    connect(m_table, &QTableWidget::activated, this, [this](const QModelIndex& index) { openPlotOf(index.row()); });
    connect(&m_guard, &LineGuard::busyChanged, this, &CollectWindow::updateButtons);
    updateButtons();
}

void CollectWindow::updateButtons() {
    // Stop is disabled once pressed, so a second request cannot be made while the batch winds
    // down.
    m_start->setEnabled(!m_running && !m_guard.busy());
    m_stop->setEnabled(m_running && !m_stopRequested);
}

void CollectWindow::startClicked() {
    if (m_running)
        return;
    QString error;
    const std::optional<QList<qint16>> list = parseRecordingList(m_numbers->text(), &error);
    // On a rejected list the parser's error is shown and nothing else is asked.
    if (!list) {
        m_seams.prompts.message({error, windowTitle(), MsgButtons::Ok, MsgIcon::None, MsgAnswer::Ok});
        return;
    }
    const std::optional<QString> folder = m_seams.prompts.chooseFolder({tr("Folder for the recordings"), QString()});
    if (!folder)
        return;
    // A folder that cannot be made or written into ends here, before the logger is asked anything.
    if (!DataFile::makeFolder(*folder)) {
        m_seams.prompts.message({tr("Cannot write into the folder %1: nothing was requested from the datalogger.")
                                     .arg(QDir::toNativeSeparators(*folder)),
                                 windowTitle(), MsgButtons::Ok, MsgIcon::Warning, MsgAnswer::Ok});
        return;
    }
    // The date is fixed once, so the existing-file check below and the row paths use the same
    // default names.
    BatchJob job{*list, *folder, m_seams.today(), false};
    int there = 0;
    // Counts recordings whose default file is already occupied: for 1, 2 and 3 with the files of 2
    // and 3 present, there is 2 and the question says 2 of them.
    for (const qint16 number : job.recordings)
        there += DataFile::occupied(QDir(job.folder).filePath(defaultFileName(number, job.date))) ? 1 : 0;
    // One question for all of them, before anything is asked of the logger.
    if (there > 0) {
        const MsgAnswer answer = m_seams.prompts.message(
            {tr("%n of these recordings are already in %1. Replace them?\n\nNo keeps those files and skips their "
                "recordings.",
                "", there)
                 .arg(QDir::toNativeSeparators(job.folder)),
             windowTitle(), MsgButtons::YesNo, MsgIcon::None, MsgAnswer::No});
        // Only Yes overwrites; No, the default answer, keeps overwrite false, which per the
        // question skips those recordings.
        job.overwrite = answer == MsgAnswer::Yes;
    }
    // One exchange at a time: a scan or a download started meanwhile has the line.
    const LineGuard::Scope scope = m_guard.acquire();
    // A held guard ends the click without a word; the scope, living to the end of this method,
    // keeps the line through the whole batch.
    if (!scope)
        return;

    m_folder = job.folder;
    m_results.clear();
    // Zeroing the rows first drops the last batch's items, so every row gets fresh empty items.
    m_table->setRowCount(0);
    m_table->setRowCount(static_cast<int>(job.recordings.size()));
    for (qsizetype i = 0; i < job.recordings.size(); ++i) {
        // Row i and m_results[i] describe the same recording, in the order of the list.
        BatchResult waiting;
        waiting.number = job.recordings[i];
        waiting.path = QDir(job.folder).filePath(defaultFileName(waiting.number, job.date));
        m_results << waiting;
        // Every column needs an item because showRow and progress call setText on them without
        // checking for null.
        for (int c = 0; c < ColumnCount; ++c)
            m_table->setItem(static_cast<int>(i), c, new QTableWidgetItem);
        showRow(i);
    }
    m_table->resizeRowsToContents();
    m_openFolder->setEnabled(false);
    m_state->clear();
    m_running = true;
    m_stopRequested = false;
    // -1 means no row is receiving data; progress and showTimeLeft then leave the rows and the
    // state alone.
    m_current = -1;
    updateButtons();

    // The lambda lets the batch see m_stopRequested, set by stopClicked or by closing the window.
    const BatchRun run = runBatch(job, m_session, m_recording, *this, *this, [this] { return m_stopRequested; });
    m_running = false;
    m_current = -1;
    // The program is ending (a window was closed): the line closes now that nothing more is read from it.
    if (m_session.closing()) {
        m_session.closePort();
        return;
    }
    // The returned results replace those copied during the callbacks, and every row is redrawn
    // from them.
    m_results = run.results;
    for (qsizetype i = 0; i < m_results.size(); ++i)
        showRow(i);
    // Any result ending with exit Interrupted counts as a lost line, and the lineLost seam is told
    // once, however many there are.
    const bool lineLost = std::any_of(run.results.cbegin(), run.results.cend(),
                                      [](const BatchResult& r) { return r.exit == ExitCode::Interrupted; });
    if (lineLost && m_seams.lineLost)
        m_seams.lineLost();
    const QString end = endSentence(run.results, m_folder, run.stopped);
    m_state->setText(end);
    m_state->setAccessibleName(end);
    m_openFolder->setEnabled(true);
    m_seams.beeper.beep();
    m_seams.beeper.beep();
    updateButtons();
}

void CollectWindow::stopClicked() {
    if (!m_running)
        return;
    m_stopRequested = true;
    // This text stays, since showTimeLeft writes nothing once a stop is requested.
    m_state->setText(tr("Stopping: what has arrived is kept..."));
    updateButtons();
}

void CollectWindow::openFolderClicked() {
    if (!m_folder.isEmpty() && m_seams.openFolder)
        m_seams.openFolder(m_folder);
}

void CollectWindow::startRecording() {
    m_shown.startRecording();
}

void CollectWindow::progress(const CaptureProgress& p) {
    // The shared view gets every progress, even when no row is current.
    m_shown.progress(p);
    if (m_current < 0)
        return;
    // Row text uses the live count p.lines, as a Downloading state shows lines so far.
    m_table->item(static_cast<int>(m_current), StateColumn)->setText(stateText(m_results[m_current], p.lines));
    showTimeLeft(p.bytes);
}

void CollectWindow::recordingStarts(const QList<BatchResult>& results, qsizetype index) {
    m_results = results;
    m_current = index;
    // The recordingShown seam, when set, gets the path of the recording now arriving.
    if (m_seams.recordingShown)
        m_seams.recordingShown(results[index].path);
    showRow(index);
    m_table->scrollToItem(m_table->item(static_cast<int>(index), NumberColumn));
    // Zero bytes of the new recording so far gives the first estimate for it.
    showTimeLeft(0);
}

void CollectWindow::recordingEnds(const QList<BatchResult>& results, qsizetype index) {
    m_results = results;
    // Only the current row's ending clears m_current; an ending of another row leaves it.
    if (m_current == index)
        m_current = -1;
    showRow(index);
}

void CollectWindow::recordingRunsOut(const QList<BatchResult>& results, qsizetype index) {
    m_state->setText(tr("Stopping: the datalogger cannot be interrupted and is finishing recording %1; what it "
                        "still sends is not kept. The line is free again once it ends.")
                         .arg(results[index].number));
}

void CollectWindow::showRow(qsizetype index) {
    const BatchResult& r = m_results[index];
    const int row = static_cast<int>(index);
    m_table->item(row, NumberColumn)->setText(QString::number(r.number));
    m_table->item(row, NumberColumn)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QTableWidgetItem* state = m_table->item(row, StateColumn);
    state->setText(stateText(r));
    // What a single download would have said of an ending that needs more than a few words.
    state->setToolTip(r.message);
    QTableWidgetItem* check = m_table->item(row, CheckColumn);
    // The row is resized only when the check text changes, as a long check wraps onto more lines.
    if (check->text() != r.check) {
        check->setText(r.check);
        m_table->resizeRowToContents(row);
    }
    check->setToolTip(r.check.isEmpty() ? QString() : tr("%1 (Enter or a double click opens the plot)").arg(r.check));
    QTableWidgetItem* file = m_table->item(row, FileColumn);
    file->setText(QFileInfo(r.path).fileName());
    file->setToolTip(QDir::toNativeSeparators(r.path));
}

void CollectWindow::showTimeLeft(qint64 bytesOfCurrent) {
    if (m_current < 0 || m_stopRequested)
        return;
    // Counts from one: m_current 2 of 5 results, recording 7, reads "Recording 7, 3 of 5."
    const QString which =
        tr("Recording %1, %2 of %3.").arg(m_results[m_current].number).arg(m_current + 1).arg(m_results.size());
    // No estimate yet gives the waiting text; a plain estimate reads "About"; an at-least estimate
    // shows its time only when above zero, otherwise says it is not known.
    const std::optional<TimeLeft> t = batchTimeLeft(m_results, bytesOfCurrent);
    if (!t)
        m_state->setText(tr("%1 The time left is estimated once a recording has arrived.").arg(which));
    else if (!t->atLeast)
        m_state->setText(tr("%1 About %2 left.").arg(which, durationText(t->left)));
    else if (t->left > Nanos::zero())
        m_state->setText(
            tr("%1 It is longer than those before it: at least %2 left.").arg(which, durationText(t->left)));
    else
        m_state->setText(tr("%1 It is longer than those before it: the time left is not known.").arg(which));
}

void CollectWindow::openPlotOf(int row) {
    // Out-of-range rows and recordings not Complete are ignored without a word.
    if (row < 0 || row >= m_results.size() || m_results[row].state != BatchState::Complete)
        return;
    QString error;
    // On null, openPlotWindow has left its reason in error, which is shown.
    PlotWindow* plot = openPlotWindow(m_results[row].path, &m_seams.prompts, &error);
    if (!plot) {
        m_seams.prompts.message({error, windowTitle(), MsgButtons::Ok, MsgIcon::Warning, MsgAnswer::Ok});
        return;
    }
    plot->setObjectName(QStringLiteral("plotOfRecording%1").arg(m_results[row].number));
    moveBeside(plot, this);
    plot->show();
}

QString CollectWindow::stateText(const BatchResult& r, qint64 linesSoFar) {
    // linesSoFar counts only for Downloading; Complete and Interrupted use the result's own lines,
    // and an Interrupted row with none kept says only "interrupted".
    switch (r.state) {
    case BatchState::Waiting:
        return tr("waiting");
    case BatchState::Downloading:
        return tr("downloading: %Ln lines", "", static_cast<int>(linesSoFar));
    case BatchState::Complete:
        return tr("complete: %Ln lines", "", static_cast<int>(r.lines));
    case BatchState::Empty:
        return tr("empty, or not on the datalogger");
    case BatchState::Skipped:
        return tr("skipped: the file exists");
    case BatchState::Interrupted:
        return r.lines > 0 ? tr("interrupted: %Ln lines kept", "", static_cast<int>(r.lines)) : tr("interrupted");
    case BatchState::NotDownloaded:
        return tr("not downloaded");
    }
    return {};
}

QString CollectWindow::durationText(Nanos d) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(d).count();
    // Truncated to whole seconds: 59 s reads "59 s", 125 s "2 min 5 s", and 3725 s "1 h 2 min",
    // the seconds dropped.
    if (seconds < 60)
        return tr("%1 s").arg(seconds);
    if (seconds < 3600)
        return tr("%1 min %2 s").arg(seconds / 60).arg(seconds % 60);
    return tr("%1 h %2 min").arg(seconds / 3600).arg(seconds / 60 % 60);
}

QString CollectWindow::endSentence(const QList<BatchResult>& results, const QString& folder, bool stopped) {
    const auto count = [&](BatchState state) {
        return static_cast<int>(std::count_if(results.cbegin(), results.cend(),
                                              [state](const BatchResult& r) { return r.state == state; }));
    };
    QStringList parts;
    const auto add = [&](BatchState state, const char* text) {
        if (const int n = count(state); n > 0)
            parts << tr(text, "", n);
    };
    // QT_TR_N_NOOP only marks these texts for translation; add translates them with the count,
    // leaving out states with none.
    add(BatchState::Complete, QT_TR_N_NOOP("%n complete"));
    add(BatchState::Empty, QT_TR_N_NOOP("%n empty or not on the datalogger"));
    add(BatchState::Skipped, QT_TR_N_NOOP("%n skipped (the file was there)"));
    add(BatchState::Interrupted, QT_TR_N_NOOP("%n interrupted"));
    add(BatchState::NotDownloaded, QT_TR_N_NOOP("%n not downloaded"));
    // For 3 complete and 1 skipped, not stopped: "Finished: 3 complete, 1 skipped (the file was
    // there), in" and the folder.
    return (stopped ? tr("Stopped: %1, in %2.") : tr("Finished: %1, in %2."))
        .arg(parts.join(QStringLiteral(", ")), QDir::toNativeSeparators(folder));
}

void CollectWindow::closeEvent(QCloseEvent* event) {
    // Closing while recordings arrive stops the batch as Stop does: what has arrived is kept.
    if (m_running)
        stopClicked();
    event->accept();
}

} // namespace gf
