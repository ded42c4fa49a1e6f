/*
 * Builds the About dialog at fixed twip positions, fills in its title and version, draws an
 * engraved separator, and starts the system-information tool on request. The dialog reads nothing
 * from the system itself: registry lookups go through the Registry it is given, file checks and
 * program starts go through the ProgramLauncher, and failure messages go through Prompts, so each
 * can be replaced. startSystemInfo calls keyValue up to twice and turns any std::exception,
 * including keyValue's own throw, into one message box.
 */
#include "about/window/AboutBox.h"

#include "about/Registry.h"
#include "seams/Prompts.h"
#include "window/LayoutUnits.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <stdexcept>

// The icon lives in the library's resources, which a static library must register itself.
static void initAboutResources() {
    // Q_INIT_RESOURCE cannot be used inside a namespace, so the call sits in this global function,
    // which the constructor calls.
    Q_INIT_RESOURCE(about);
}

namespace gf {

namespace {

const QString kArialBlack = QStringLiteral("Arial Black");
constexpr int kBufferSize = 1024;
// It begins with a backslash so it can be appended directly to a folder path read from the
// registry.
const QString kToolName = QStringLiteral("\\MSINFO32.EXE");

// Builds one wrapping, top-left-aligned label in a weight-900 font, with its text colour passed
// through bgrColor.
QLabel* label(QWidget* parent, const char* name, const QString& text, qreal points, quint32 colour) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setFont(layoutFont(kArialBlack, points, 900));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(true);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, bgrColor(colour));
    l->setPalette(palette);
    return l;
}

} // namespace

AboutBox::AboutBox(Prompts& prompts, Registry& registry, ProgramLauncher& launcher, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_prompts(prompts), m_registry(registry), m_launcher(launcher) {
    setObjectName(QStringLiteral("Info"));
    // This title only holds until showTitleAndVersion, at the end of the constructor, replaces it.
    setWindowTitle(QStringLiteral("KL230"));
    setFixedSize(twipsSize(this, 5730, 3555));
    // The resources must be registered before the ":/about/..." path below can be loaded.
    initAboutResources();
    const QIcon icon(QStringLiteral(":/about/gaugefetch.png"));
    setWindowIcon(icon);

    m_okButton = new QPushButton(tr("OK"), this);
    m_okButton->setObjectName(QStringLiteral("cmdOK"));
    placeInTwips(m_okButton, 4320, 2625, 1260, 345);
    // As the default button, OK is pressed by Enter.
    m_okButton->setDefault(true);

    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("picIcon"));
    m_icon->setPixmap(icon.pixmap(32, 32));
    m_icon->setAlignment(Qt::AlignCenter);
    placeInTwips(m_icon, 240, 240, 540, 540);

    m_sysInfoButton = new QPushButton(tr("&System Info..."), this);
    m_sysInfoButton->setObjectName(QStringLiteral("cmdSysInfo"));
    placeInTwips(m_sysInfoButton, 4320, 3075, 1245, 345);

    m_makerAddress = label(this, "lblDescription",
                           QStringLiteral("GaugeFetch Instruments\n40100 Bologna (BO)\nTel. +39 051 000 0000\n"
                                          "Fax +39 051 000 0001"),
                           8.25, 0x000000);
    placeInTwips(m_makerAddress, 1050, 1125, 2565, 1050);
    m_makerWeb = label(this, "lblDisclaimer", QStringLiteral("www.gaugefetch.example\nsupport@gaugefetch.example"),
                       9.75, 0xC00000);
    placeInTwips(m_makerWeb, 240, 2865, 3870, 705);
    m_title = label(this, "lblTitle", QStringLiteral("Application Title"), 14.25, 0x000000);
    placeInTwips(m_title, 1200, 240, 3885, 480);
    m_version = label(this, "lblVersion", QStringLiteral("Version"), 9.75, 0x000000);
    placeInTwips(m_version, 1080, 780, 3885, 225);

    setTabOrder(m_okButton, m_sysInfoButton);
    connect(m_okButton, &QPushButton::clicked, this, &AboutBox::okClicked);
    connect(m_sysInfoButton, &QPushButton::clicked, this, &AboutBox::startSystemInfo);
    showTitleAndVersion();
}

QString AboutBox::versionText() {
    // With version numbers 2, 1 and 7, this gives "Versione 2.1.7".
    return tr("Versione ") + QStringLiteral("%1.%2.%3")
                                 .arg(GAUGEFETCH_VERSION_MAJOR)
                                 .arg(GAUGEFETCH_VERSION_MINOR)
                                 .arg(GAUGEFETCH_VERSION_REVISION);
}

void AboutBox::showTitleAndVersion() {
    const QString title = QString::fromLatin1(kApplicationTitle);
    setWindowTitle(tr("Informazioni su ") + title);
    m_version->setText(versionText());
    m_title->setText(title);
}

void AboutBox::okClicked() {
    close();
}

void AboutBox::paintEvent(QPaintEvent* event) {
    // The base class paints first, so the two lines are drawn on top of it; converting with the
    // logical DPI keeps them in the same place as the twip-placed widgets.
    QDialog::paintEvent(event);
    // The engraved separator above the contact lines: a white line over a grey one.
    QPainter painter(this);
    const qreal dx = logicalDpiX(), dy = logicalDpiY();
    QPen white(bgrColor(0xFFFFFF));
    white.setWidth(2);
    painter.setPen(white);
    painter.drawLine(twipsToPixels(105, dx), twipsToPixels(2460, dy), twipsToPixels(5654, dx), twipsToPixels(2460, dy));
    painter.setPen(QPen(bgrColor(0x808080), 1));
    painter.drawLine(twipsToPixels(0, dx), twipsToPixels(2520, dy), twipsToPixels(5564, dx), twipsToPixels(2520, dy));
}

bool AboutBox::keyValue(quint32 keyRoot, const QString& keyName, const QString& subKeyRef, QString& keyVal) {
    quintptr handle = 0;
    // The destructor closes the handle on every way out of the function, including the throw
    // below; a handle left at zero is skipped by WindowsRegistry::closeKey.
    struct Closer {
        Registry& registry;
        quintptr& handle;
        ~Closer() { registry.closeKey(handle); }
    } closer{m_registry, handle};

    if (m_registry.openKey(keyRoot, keyName, Registry::kReadAccess, &handle) != 0) {
        keyVal.clear();
        return false;
    }
    // The buffer is filled with zeros, and size starts at its capacity of 1024 bytes.
    QByteArray buffer(kBufferSize, '\0');
    quint32 size = kBufferSize;
    quint32 type = 0;
    if (m_registry.queryValue(handle, subKeyRef, &type, buffer, &size) != 0) {
        keyVal.clear();
        return false;
    }
    // A size larger than the buffer would make the trim below read past its end.
    if (size == 0 || size > static_cast<quint32>(buffer.size()))
        throw std::runtime_error("registry value has no data to read");
    // One trailing NUL is dropped: a string stored as the 9 bytes "C:\Tools" plus NUL keeps 8.
    const QByteArray stored = buffer.left(buffer.at(size - 1) == '\0' ? size - 1 : size);
    if (type == Registry::kTypeString) {
        keyVal = QString::fromLocal8Bit(stored);
    } else if (type == Registry::kTypeDword && stored.size() >= 4) {
        quint32 value = 0;
        // The first byte becomes the least significant, so the bytes 2C 01 00 01 give 0x0100012C,
        // which is 16777516.
        for (int i = 3; i >= 0; --i)
            value = (value << 8) | static_cast<quint8>(stored.at(i));
        keyVal = QString::number(value);
    }
    return true;
}

void AboutBox::startSystemInfo() {
    try {
        QString path;
        // The value under this key is used as the full path of the program.
        if (!keyValue(Registry::kLocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                      QStringLiteral("PATH"), path)) {
            // The fallback key names a folder, so the tool's file name is appended, and the file
            // must exist before it is started.
            if (!keyValue(Registry::kLocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                          QStringLiteral("MSINFO"), path))
                throw std::runtime_error("no system-information tool registered");
            if (!m_launcher.isFile(path + kToolName))
                throw std::runtime_error("system-information tool missing");
            path += kToolName;
        }
        if (!m_launcher.start(path))
            throw std::runtime_error("system-information tool did not start");
    } catch (const std::exception&) {
        // Every failure, whether a missing key, a missing file, a failed start or keyValue's
        // throw, ends in this same message with only an OK button.
        m_prompts.message({tr("Information not available at the moment."), QString::fromLatin1(kApplicationTitle),
                           MsgButtons::Ok, MsgIcon::None, MsgAnswer::Ok});
    }
}

} // namespace gf
