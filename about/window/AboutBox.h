#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace gf {

class Prompts;
class ProgramLauncher;
class Registry;

// The About box: title, version, icon and the maker's contact lines, and a button that starts the
// platform's system-information tool.
class AboutBox final : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kApplicationTitle = "GaugeFetch";

    AboutBox(Prompts& prompts, Registry& registry, ProgramLauncher& launcher, QWidget* parent = nullptr);

    void showTitleAndVersion();
    void okClicked();
    void startSystemInfo();
    // Reads one value into keyVal; false (and keyVal empty) when the key or value cannot be read.
    // A value stored with no bytes at all cannot be trimmed and throws.
    bool keyValue(quint32 keyRoot, const QString& keyName, const QString& subKeyRef, QString& keyVal);

    static QString versionText();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Prompts& m_prompts;
    Registry& m_registry;
    ProgramLauncher& m_launcher;

    QPushButton* m_okButton = nullptr;
    QLabel* m_icon = nullptr;
    QPushButton* m_sysInfoButton = nullptr;
    QLabel* m_makerAddress = nullptr;
    QLabel* m_makerWeb = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_version = nullptr;
};

} // namespace gf
