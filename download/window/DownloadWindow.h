#pragma once

#include "download/Downloader.h"
#include "download/Recording.h"
#include "seriallink/Dialogue.h"

#include <QDate>
#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace gf {

class Beeper;
class CollectWindow;
class DataBox;
class LineGuard;
class SerialSession;
class PlotWindow;
class Prompts;

// The download window: the operator types a recording's number, picks a file, and watches it arrive.
class DownloadWindow final : public QWidget, public DownloadView {
    Q_OBJECT
public:
    // The Download button stays disabled this long after a download has ended.
    static constexpr Hundredths kAfterDownload = 1s;

    struct Seams {
        Prompts& prompts;
        Beeper& beeper;
        std::function<QDate()> today;
        // Unloads the main window, which ends the program.
        std::function<void()> unloadMain;
        // Tells the main window that the line to the logger is gone.
        std::function<void()> lineLost = {};
        // Shows a folder in the desktop's file manager; unset, the desktop's own way of opening one.
        std::function<void(const QString&)> openFolder = {};
    };

    DownloadWindow(SerialSession& session, LineGuard& guard, Seams seams, QWidget* parent = nullptr);
    ~DownloadWindow() override;

    void downloadClicked();
    // Opens the plot of what the box holds, which then grows with the download.
    void plotClicked();

    void progress(const CaptureProgress& progress) override;
    // Shows the folder of the last download's file.
    void openFolderClicked();
    // Opens the window that downloads several recordings into a folder.
    void collectClicked();
    CollectWindow* collectWindow() const { return m_collect; }

    // The recording this window's views read.
    Recording& recording() { return m_recording; }

    static QString progressText(const CaptureProgress& progress);
    // Past this silence the progress line says how long nothing has come.
    static constexpr Nanos kSilenceShownAfter = 3s;

protected:
    // Closing this window closes the port and ends the program.
    void closeEvent(QCloseEvent* event) override;

private:
    void updateButton();
    void showEndState(const DownloadOutcome& outcome);
    void openFolder(const QString& folder);

    SerialSession& m_session;
    LineGuard& m_guard;
    Seams m_seams;
    bool m_downloading = false;
    Recording m_recording;
    // The folder of the file the last download left, for the Open folder button.
    QString m_lastFolder;
    QString m_dataFile; // of the recording shown

    QLabel* m_numberLabel = nullptr;
    QLineEdit* m_number = nullptr;
    QPushButton* m_downloadButton = nullptr;
    DataBox* m_data = nullptr;
    QLabel* m_progress = nullptr;
    QPushButton* m_plotButton = nullptr;
    QLabel* m_endState = nullptr;
    QPushButton* m_openFolder = nullptr;
    QPushButton* m_collectButton = nullptr;
    CollectWindow* m_collect = nullptr;
    QPointer<PlotWindow> m_plot;
};

} // namespace gf
