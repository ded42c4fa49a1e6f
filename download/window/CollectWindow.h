#pragma once

#include "download/Batch.h"
#include "download/Downloader.h"

#include <QDate>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace gf {

class Beeper;
class LineGuard;
class Prompts;
class Recording;
class SerialSession;

// Several recordings in one go: the operator types numbers and ranges, chooses a folder, and follows a table
// of what each recording came to, with the check of its readings, before leaving the site.
class CollectWindow final : public QWidget, public DownloadView, public BatchObserver {
    Q_OBJECT
public:
    // The table's columns.
    enum Column { NumberColumn, StateColumn, FileColumn, CheckColumn, ColumnCount };

    struct Seams {
        Prompts& prompts;
        Beeper& beeper;
        std::function<QDate()> today;
        // Shows a folder in the desktop's file manager.
        std::function<void(const QString&)> openFolder;
        // Tells the main window that the line to the logger is gone.
        std::function<void()> lineLost = {};
        // The recording that the shared views now show is going into this file.
        std::function<void(const QString&)> recordingShown = {};
    };

    // The lines go into `recording`, which the download window's data box and plot show; `shown` is told
    // the progress of each recording as the download window is told that of its own.
    CollectWindow(SerialSession& session, LineGuard& guard, Recording& recording, DownloadView& shown, Seams seams,
                  QWidget* parent = nullptr);

    bool running() const { return m_running; }
    void startClicked();
    // Stops once what has arrived is kept.
    void stopClicked();
    void openFolderClicked();

    void startRecording() override;
    void progress(const CaptureProgress& progress) override;
    void recordingStarts(const QList<BatchResult>& results, qsizetype index) override;
    void recordingEnds(const QList<BatchResult>& results, qsizetype index) override;
    void recordingRunsOut(const QList<BatchResult>& results, qsizetype index) override;

    // What a row's state column says.
    static QString stateText(const BatchResult& result, qint64 linesSoFar = 0);
    // "3 min 20 s".
    static QString durationText(Nanos d);
    // The sentence a finished batch ends with.
    static QString endSentence(const QList<BatchResult>& results, const QString& folder, bool stopped);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void updateButtons();
    void showRow(qsizetype index);
    void showTimeLeft(qint64 bytesOfCurrent);
    void openPlotOf(int row);

    SerialSession& m_session;
    LineGuard& m_guard;
    Recording& m_recording;
    DownloadView& m_shown;
    Seams m_seams;
    bool m_running = false;
    bool m_stopRequested = false;
    QList<BatchResult> m_results;
    qsizetype m_current = -1;
    QString m_folder;

    QLineEdit* m_numbers = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_stop = nullptr;
    QTableWidget* m_table = nullptr;
    QLabel* m_state = nullptr;
    QPushButton* m_openFolder = nullptr;
};

} // namespace gf
