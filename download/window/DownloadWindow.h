#pragma once

#include "download/Downloader.h"

#include <QDate>
#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace gf {

class Beeper;
class DataBox;
class LineGuard;
class SerialSession;
class PlotWindow;
class Prompts;

// The download window: the operator types a recording's number, picks a file, and watches it arrive.
class DownloadWindow final : public QWidget, public DownloadView {
    Q_OBJECT
public:
    struct Seams {
        Prompts& prompts;
        Beeper& beeper;
        std::function<QDate()> today;
        // Unloads the main window, which ends the program.
        std::function<void()> unloadMain;
    };

    DownloadWindow(SerialSession& session, LineGuard& guard, Seams seams, QWidget* parent = nullptr);
    ~DownloadWindow() override;

    void downloadClicked();
    // Opens the plot of what the box holds, which then grows with the download.
    void plotClicked();

    void appendLines(const QList<QByteArray>& lines) override;
    void progress(const CaptureProgress& progress) override;

    static QString progressText(const CaptureProgress& progress);
    // Past this silence the progress line says how long nothing has come.
    static constexpr Nanos kSilenceShownAfter = 3s;

protected:
    // Form_Unload: closing this window closes the port and ends the program.
    void closeEvent(QCloseEvent* event) override;

private:
    void updateButton();

    SerialSession& m_session;
    LineGuard& m_guard;
    Seams m_seams;
    bool m_downloading = false;

    QLabel* m_numberLabel = nullptr;
    QLineEdit* m_number = nullptr;
    QPushButton* m_downloadButton = nullptr;
    DataBox* m_data = nullptr;
    QLabel* m_progress = nullptr;
    QPushButton* m_plotButton = nullptr;
    QPointer<PlotWindow> m_plot;
};

} // namespace gf
