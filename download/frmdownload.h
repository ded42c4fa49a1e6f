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
class Modulo1;
class PlotWindow;
class Prompts;

// The download window: the operator types a recording's number, picks a file, and watches it arrive.
class frmdownload final : public QWidget, public DownloadView {
    Q_OBJECT
public:
    struct Seams {
        Prompts& prompts;
        Beeper& beeper;
        std::function<QDate()> today;
        // Unloads the main window, which ends the program.
        std::function<void()> unloadMain;
    };

    frmdownload(Modulo1& mod, LineGuard& guard, Seams seams, QWidget* parent = nullptr);
    ~frmdownload() override;

    void Command1_Click();
    // Opens the plot of what the box holds, which then grows with the download.
    void cmdPlot_Click();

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

    Modulo1& m_mod;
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
