/*
 * Tests the About box against fakes: a registry that keeps keys in maps and counts opens and
 * closes, a launcher that starts only listed paths, and prompts that record messages. Each test
 * builds a fresh AboutRig, whose box is constructed last, over the fakes declared before it. The
 * data-driven tests cover reading a registry value as text, finding and starting the system
 * information tool from two keys, and turning 32-bit root key numbers into handles.
 */
#include "Fakes.h"
#include "about/Registry.h"
#include "about/window/AboutBox.h"
#include "window/LayoutUnits.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <map>

using namespace gf;
using namespace gf::test;

namespace {

const QString kFirstKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kSecondKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");

struct Stored {
    quint32 type;
    QByteArray bytes;
};

// Keys of HKEY_LOCAL_MACHINE with their values; records what is asked of it.
class FakeRegistry final : public Registry {
public:
    // Maps a key path to its value names and their stored type and bytes; a key with no values can
    // still be opened.
    std::map<QString, std::map<QString, Stored>> keys;
    QList<quint32> accessAsked;
    int opened = 0, closed = 0;

    // Handles are one-based positions in m_open, so zero remains the handle of a failed open. The
    // fake answers 2 for any other root or any key it does not hold.
    long openKey(quint32 root, const QString& path, quint32 access, quintptr* handle) override {
        accessAsked << access;
        *handle = 0;
        if (root != kLocalMachine || !keys.count(path))
            return 2;
        m_open.push_back(path);
        *handle = m_open.size();
        ++opened;
        return 0;
    }
    // Mimics the size handshake: when the stored bytes exceed *size it returns 234 without
    // copying. Otherwise it copies into buffer, which must already be at least that long, and sets
    // *size to the length.
    long queryValue(quintptr handle, const QString& name, quint32* type, QByteArray& buffer, quint32* size) override {
        const auto& values = keys.at(m_open.at(handle - 1));
        const auto it = values.find(name);
        if (it == values.end())
            return 2;
        *type = it->second.type;
        if (static_cast<quint32>(it->second.bytes.size()) > *size)
            return 234; // more data
        std::copy(it->second.bytes.begin(), it->second.bytes.end(), buffer.begin());
        *size = static_cast<quint32>(it->second.bytes.size());
        return 0;
    }
    // Counts every close whatever the handle, so a test can check that a failed open is closed
    // too.
    void closeKey(quintptr) override { ++closed; }

private:
    std::vector<QString> m_open;
};

class FakeLauncher final : public ProgramLauncher {
public:
    QStringList files;   // paths that exist
    QStringList started; // programs started
    bool isFile(const QString& path) override { return files.contains(path); }
    // Starting fails for any path not listed, as it would for a missing program.
    bool start(const QString& path) override {
        if (!files.contains(path))
            return false;
        started << path;
        return true;
    }
};

// The About box on fake seams.
struct AboutRig {
    FakePrompts prompts;
    FakeRegistry registry;
    FakeLauncher launcher;
    gf::AboutBox about{prompts, registry, launcher};
};

} // namespace

class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void layoutAndLoad();
    void engravedSeparator();
    void okAndCloseBoxUnload();
    void getKeyValue_data();
    void getKeyValue();
    void startSysInfo_data();
    void startSysInfo();
    void rootKeyHandles_data();
    void rootKeyHandles();
};

void TestAbout::layoutAndLoad() {
    AboutRig rig;
    auto& [prompts, registry, launcher, about] = rig;
    QCOMPARE(about.windowTitle(), QStringLiteral("Informazioni su GaugeFetch"));
    QCOMPARE(about.findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), QStringLiteral("Versione 1.0.202"));
    QCOMPARE(about.findChild<QLabel*>(QStringLiteral("lblTitle"))->text(), QStringLiteral("GaugeFetch"));
    QCOMPARE(about.findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->text(), QStringLiteral("&System Info..."));
    QCOMPARE(about.findChild<QPushButton*>(QStringLiteral("cmdOK"))->text(), QStringLiteral("OK"));
    // The expected size is given in twips and converted at this widget's DPI. Equal minimum and
    // maximum sizes mean the box cannot be resized.
    QCOMPARE(about.size(), twipsSize(&about, 5730, 3555));
    QCOMPARE(about.minimumSize(), about.maximumSize());
    auto* title = about.findChild<QLabel*>(QStringLiteral("lblTitle"));
    QCOMPARE(title->font().pointSizeF(), 14.25);
    QCOMPARE(title->font().weight(), QFont::Black);
    auto* disclaimer = about.findChild<QLabel*>(QStringLiteral("lblDisclaimer"));
    QCOMPARE(disclaimer->palette().color(QPalette::WindowText), QColor(0, 0, 192));
    QVERIFY(!disclaimer->text().isEmpty());
    QVERIFY(!about.findChild<QLabel*>(QStringLiteral("lblDescription"))->text().isEmpty());
    const QPixmap icon = about.findChild<QLabel*>(QStringLiteral("picIcon"))->pixmap();
    QCOMPARE(icon.size(), QSize(32, 32));
}

void TestAbout::engravedSeparator() {
    AboutRig rig;
    auto& [prompts, registry, launcher, about] = rig;
    about.show();
    // Samples one column of the rendered box at two heights: white at 2460 twips and grey at 2520,
    // the two lines of the engraved rule.
    const QImage image = about.grab().toImage();
    const qreal dpi = about.logicalDpiX();
    const int x = twipsToPixels(2000, dpi);
    QCOMPARE(QColor(image.pixel(x, twipsToPixels(2460, about.logicalDpiY()))), QColor(Qt::white));
    QCOMPARE(QColor(image.pixel(x, twipsToPixels(2520, about.logicalDpiY()))), QColor(128, 128, 128));
}

void TestAbout::okAndCloseBoxUnload() {
    AboutRig rig;
    auto& [prompts, registry, launcher, about] = rig;
    about.show();
    // Both a real click on OK and an outside close must hide the box, which is shown again between
    // them.
    QTest::mouseClick(about.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    QVERIFY(!about.isVisible());
    about.show();
    about.close();
    QVERIFY(!about.isVisible());
}

void TestAbout::getKeyValue_data() {
    QTest::addColumn<bool>("keyThere");
    QTest::addColumn<bool>("valueThere");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("value"); // the caller passes "before"
    // The value column is what got holds after the call. The test puts "before" in it first, so a
    // row expecting "before" checks that the call left it alone.
    QTest::newRow("text with its terminating zero")
        << true << true << 1 << QByteArray("C:\\Tools\\about.exe\0", 18) << true << "C:\\Tools\\about.exe";
    QTest::newRow("text without it") << true << true << 1 << QByteArray("C:\\Tools") << true << "C:\\Tools";
    // A missing key and a missing value both report failure and leave the text empty.
    QTest::newRow("missing key") << false << false << 1 << QByteArray() << false << "";
    QTest::newRow("missing value") << true << false << 1 << QByteArray() << false << "";
    // Type 4 with four bytes must come out as the number in decimal text.
    QTest::newRow("number") << true << true << 4 << QByteArray("\x78\x56\x34\x12", 4) << true << "305419896";
    // An unhandled type still reports success but leaves the text untouched.
    QTest::newRow("other type leaves the value") << true << true << 3 << QByteArray("\x01\x02", 2) << true << "before";
}

void TestAbout::getKeyValue() {
    QFETCH(bool, keyThere);
    QFETCH(bool, valueThere);
    QFETCH(int, type);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, result);
    QFETCH(QString, value);
    AboutRig rig;
    auto& [prompts, registry, launcher, about] = rig;
    if (keyThere) {
        // operator[] creates the key empty, so the key opens but PATH is missing.
        registry.keys[kFirstKey];
        if (valueThere)
            registry.keys[kFirstKey][QStringLiteral("PATH")] = {static_cast<quint32>(type), bytes};
    }
    QString got = QStringLiteral("before");
    QCOMPARE(about.keyValue(Registry::kLocalMachine, kFirstKey, QStringLiteral("PATH"), got), result);
    QCOMPARE(got, value);
    QCOMPARE(registry.accessAsked, QList<quint32>{0x20019}); // read access: no write rights needed
    QCOMPARE(registry.closed, 1);                            // closed also when the open failed
}

void TestAbout::startSysInfo_data() {
    QTest::addColumn<QByteArray>("first");  // "-": no such value
    QTest::addColumn<QByteArray>("second"); // "-": no such value
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("started"); // empty: nothing started, the message shows
    // The first key's PATH names the program itself, which starts only because the launcher knows
    // the file.
    QTest::newRow("first key names the tool") << QByteArray("C:\\Tools\\msinfo32.exe\0", 22) << QByteArray("-")
                                              << QStringList{"C:\\Tools\\msinfo32.exe"} << "C:\\Tools\\msinfo32.exe";
    QTest::newRow("first key names no program")
        << QByteArray("C:\\Gone\\msinfo32.exe") << QByteArray("-") << QStringList{} << "";
    // The second key gives a folder, and the tool is looked for in it as MSINFO32.EXE. The stored
    // terminating zero must be dropped before the name is joined on.
    QTest::newRow("second key folder with the tool")
        << QByteArray("-") << QByteArray("C:\\Shared\0", 10) << QStringList{"C:\\Shared\\MSINFO32.EXE"}
        << "C:\\Shared\\MSINFO32.EXE";
    QTest::newRow("second key folder without the tool")
        << QByteArray("-") << QByteArray("C:\\Shared") << QStringList{"C:\\Shared"} << "";
    QTest::newRow("neither key") << QByteArray("-") << QByteArray("-") << QStringList{} << "";
    // An empty first value with no second key starts nothing.
    QTest::newRow("empty value") << QByteArray("") << QByteArray("-") << QStringList{} << "";
}

void TestAbout::startSysInfo() {
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QStringList, files);
    QFETCH(QString, started);
    AboutRig rig;
    auto& [prompts, registry, launcher, about] = rig;
    launcher.files = files;
    // Only rows without "-" store a value, always as string type.
    if (first != "-")
        registry.keys[kFirstKey][QStringLiteral("PATH")] = {Registry::kTypeString, first};
    if (second != "-")
        registry.keys[kSecondKey][QStringLiteral("MSINFO")] = {Registry::kTypeString, second};
    about.show();
    // The click goes through the real button, so a handler left unwired fails the row.
    QTest::mouseClick(about.findChild<QPushButton*>(QStringLiteral("cmdSysInfo")), Qt::LeftButton);
    if (started.isEmpty()) {
        QVERIFY(launcher.started.isEmpty());
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages[0].text, QStringLiteral("Information not available at the moment."));
        QCOMPARE(prompts.messages[0].title, QStringLiteral("GaugeFetch"));
        QCOMPARE(prompts.messages[0].buttons, MsgButtons::Ok);
        QCOMPARE(prompts.messages[0].icon, MsgIcon::None);
        QVERIFY(about.isVisible()); // the About box stays open
    } else {
        QCOMPARE(launcher.started, QStringList{started});
        QVERIFY(prompts.messages.isEmpty());
    }
    // Every openKey call, successful or not, must be matched by a close, also when the search
    // stops early.
    QCOMPARE(registry.closed, registry.accessAsked.size()); // every key handle is closed
}

// The root keys are 32-bit numbers that a 64-bit program passes sign-extended; zero-extended, the system
// finds no such key.
void TestAbout::rootKeyHandles_data() {
    QTest::addColumn<quint32>("root");
    QTest::addColumn<quint64>("handle64");
    QTest::newRow("HKEY_LOCAL_MACHINE") << Registry::kLocalMachine << Q_UINT64_C(0xFFFFFFFF80000002);
    QTest::newRow("HKEY_CURRENT_USER") << quint32(0x80000001) << Q_UINT64_C(0xFFFFFFFF80000001);
    QTest::newRow("HKEY_CLASSES_ROOT") << quint32(0x80000000) << Q_UINT64_C(0xFFFFFFFF80000000);
    // A number below 0x80000000 has no sign bit to extend, so its 64-bit handle is the same
    // number.
    QTest::newRow("an opened key's number") << quint32(0x1234) << Q_UINT64_C(0x1234);
}

void TestAbout::rootKeyHandles() {
    QFETCH(quint32, root);
    QFETCH(quint64, handle64);
    // On a 32-bit build the handle is the root number itself; only 64-bit builds expect the
    // extended form.
    const quintptr expected = sizeof(quintptr) == 8 ? static_cast<quintptr>(handle64) : static_cast<quintptr>(root);
    QCOMPARE(Registry::rootHandle(root), expected);
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
