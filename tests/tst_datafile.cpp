#include "Files.h"
#include "download/DataFile.h"
#include "download/NativeName.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace gf;
using namespace gf::test;

namespace {

using Placement = DataFile::Placement;

// A folder for the data file and, outside it, a file that a link may point at.
struct Folder {
    QTemporaryDir root;
    QString data() const { return root.filePath(QStringLiteral("in/rec.txt")); }
    QString outside() const { return root.filePath(QStringLiteral("outside.txt")); }
    Folder() {
        QDir(root.path()).mkdir(QStringLiteral("in"));
        writeFile(outside(), "precious\r\n");
    }
    // What is at the data file's name before the download.
    void prepare(const QString& what) const {
        const QByteArray path = QFile::encodeName(data());
        if (what == QLatin1String("file"))
            writeFile(data(), "old\r\n");
        else if (what == QLatin1String("link"))
            QFile::link(outside(), data());
        else if (what == QLatin1String("dangling link"))
            QFile::link(root.filePath(QStringLiteral("nowhere.txt")), data());
        else if (what == QLatin1String("folder"))
            QDir().mkdir(data());
        else if (what == QLatin1String("fifo"))
            ::mkfifo(path.constData(), 0600);
    }
    QStringList entries() const {
        return QDir(root.filePath(QStringLiteral("in"))).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    }
};

bool isLink(const QString& path) {
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

} // namespace

class TestDataFile : public QObject {
    Q_OBJECT
private slots:
    void wholeRecording_data();
    void wholeRecording();
    void endedEarly_data();
    void endedEarly();
    void asideNamesAreUniqueAndExclusive();
    void nameTakenMeanwhile_data();
    void nameTakenMeanwhile();
    void discardRemovesOnlyWhatItCreated();
    void replacingKeepsPermissions_data();
    void replacingKeepsPermissions();
    void namesAreTheBytesGiven_data();
    void namesAreTheBytesGiven();
    void nativeNamesRoundTrip_data();
    void nativeNamesRoundTrip();
};

// What is at the final name, and how the file is placed: what opening and a whole recording leave there.
void TestDataFile::wholeRecording_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("placement");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QByteArray>("after"); // at the final name once finished

    const int direct = int(Placement::Direct), replace = int(Placement::ReplaceAtEnd),
              place = int(Placement::PlaceAtEnd);
    QTest::newRow("direct, nothing there") << "nothing" << direct << true << QByteArray("1\r\n2\r\n");
    QTest::newRow("direct, a file there") << "file" << direct << false << QByteArray("old\r\n");
    // Exclusive creation: neither link is followed, so nothing is written outside the folder.
    QTest::newRow("direct, a link there") << "link" << direct << false << QByteArray("precious\r\n");
    QTest::newRow("direct, a dangling link there") << "dangling link" << direct << false << QByteArray("<missing>");
    QTest::newRow("replace, nothing there") << "nothing" << replace << true << QByteArray("1\r\n2\r\n");
    QTest::newRow("replace, a file there") << "file" << replace << true << QByteArray("1\r\n2\r\n");
    // The link itself is replaced by the recording; the file it pointed at stays.
    QTest::newRow("replace, a link there") << "link" << replace << true << QByteArray("1\r\n2\r\n");
    QTest::newRow("replace, a dangling link there") << "dangling link" << replace << true << QByteArray("1\r\n2\r\n");
    QTest::newRow("replace, a folder there") << "folder" << replace << false << QByteArray("<missing>");
    QTest::newRow("replace, a fifo there") << "fifo" << replace << false << QByteArray("<missing>");
    QTest::newRow("place, nothing there") << "nothing" << place << true << QByteArray("1\r\n2\r\n");
}

void TestDataFile::wholeRecording() {
    QFETCH(QString, before);
    QFETCH(int, placement);
    QFETCH(bool, opens);
    QFETCH(QByteArray, after);
    Folder folder;
    folder.prepare(before);
    DataFile file(folder.data(), Placement(placement));
    QCOMPARE(file.open(), opens);
    if (opens) {
        file.write("1");
        file.write("2");
        QVERIFY2(file.finish(), qPrintable(file.error()));
        QCOMPARE(file.writingPath(), folder.data());
        QVERIFY(!isLink(folder.data()));
        QCOMPARE(folder.entries(), QStringList{QStringLiteral("rec.txt")}); // nothing left beside it
    } else {
        QVERIFY(!file.error().isEmpty());
    }
    if (before != QLatin1String("folder") && before != QLatin1String("fifo"))
        QCOMPARE(readFile(folder.data()), after);
    QCOMPARE(readFile(folder.outside()), QByteArray("precious\r\n"));
}

// A download that ends early: a new file keeps what arrived under its own name; whatever was there (a file,
// even a dangling link) stays exactly as it was, and what arrived is beside it.
void TestDataFile::endedEarly_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("placement");
    QTest::addColumn<QByteArray>("atFinalName");
    QTest::newRow("direct, new file") << "nothing" << int(Placement::Direct) << QByteArray("1\r\n");
    QTest::newRow("replace, a good file there") << "file" << int(Placement::ReplaceAtEnd) << QByteArray("old\r\n");
    QTest::newRow("replace, nothing there") << "nothing" << int(Placement::ReplaceAtEnd) << QByteArray("1\r\n");
    QTest::newRow("place, nothing there") << "nothing" << int(Placement::PlaceAtEnd) << QByteArray("1\r\n");
    QTest::newRow("place, a dangling link there")
        << "dangling link" << int(Placement::PlaceAtEnd) << QByteArray("<missing>");
}

void TestDataFile::endedEarly() {
    QFETCH(QString, before);
    QFETCH(int, placement);
    QFETCH(QByteArray, atFinalName);
    Folder folder;
    folder.prepare(before);
    DataFile file(folder.data(), Placement(placement));
    QVERIFY(file.open());
    file.write("1");
    file.keep();
    QCOMPARE(readFile(folder.data()), atFinalName);
    QCOMPARE(readFile(file.writingPath()), QByteArray("1\r\n"));
    QCOMPARE(file.writingPath() != folder.data(), file.replacing());
    if (file.replacing()) {
        QCOMPARE(QFileInfo(file.writingPath()).dir(), QFileInfo(folder.data()).dir());
        QVERIFY2(file.writingPath().endsWith(QLatin1String(".txt")), qPrintable(file.writingPath()));
    }
}

// Two runs into one folder each write a file of their own; a link planted at some name is never used.
void TestDataFile::asideNamesAreUniqueAndExclusive() {
    Folder folder;
    DataFile first(folder.data(), Placement::PlaceAtEnd);
    DataFile second(folder.data(), Placement::PlaceAtEnd);
    QVERIFY(first.open());
    QVERIFY(second.open());
    QVERIFY(first.writingPath() != second.writingPath());
    first.write("first");
    second.write("second");
    first.keep();
    second.keep();
    QCOMPARE(readFile(first.writingPath()), QByteArray("first\r\n"));
    QCOMPARE(readFile(second.writingPath()), QByteArray("second\r\n"));
}

// The final step of a batch never replaces a file that appeared while the recording arrived, unless asked to.
void TestDataFile::nameTakenMeanwhile_data() {
    QTest::addColumn<int>("placement");
    QTest::addColumn<QString>("appears");
    QTest::addColumn<bool>("finishes");
    QTest::newRow("place: a file appears") << int(Placement::PlaceAtEnd) << "file" << false;
    QTest::newRow("place: a dangling link appears") << int(Placement::PlaceAtEnd) << "dangling link" << false;
    QTest::newRow("place: a link appears") << int(Placement::PlaceAtEnd) << "link" << false;
    QTest::newRow("replace: a file appears") << int(Placement::ReplaceAtEnd) << "file" << true;
}

void TestDataFile::nameTakenMeanwhile() {
    QFETCH(int, placement);
    QFETCH(QString, appears);
    QFETCH(bool, finishes);
    Folder folder;
    DataFile file(folder.data(), Placement(placement));
    QVERIFY(file.open());
    file.write("new");
    folder.prepare(appears);
    QCOMPARE(file.finish(), finishes);
    if (finishes) {
        QCOMPARE(readFile(folder.data()), QByteArray("new\r\n"));
    } else {
        QVERIFY(!file.error().isEmpty());
        QVERIFY(file.writingPath() != folder.data());
        QCOMPARE(readFile(file.writingPath()), QByteArray("new\r\n"));
        if (appears == QLatin1String("file"))
            QCOMPARE(readFile(folder.data()), QByteArray("old\r\n"));
        QVERIFY(isLink(folder.data()) == appears.contains(QLatin1String("link")));
    }
    QCOMPARE(readFile(folder.outside()), QByteArray("precious\r\n"));
}

void TestDataFile::discardRemovesOnlyWhatItCreated() {
    Folder folder;
    folder.prepare(QStringLiteral("file"));
    {
        // Refused: the file that was there is not this run's to remove.
        DataFile refused(folder.data(), Placement::Direct);
        QVERIFY(!refused.open());
        refused.discard();
        QCOMPARE(readFile(folder.data()), QByteArray("old\r\n"));
    }
    DataFile aside(folder.data(), Placement::ReplaceAtEnd);
    QVERIFY(aside.open());
    aside.write("x");
    aside.discard();
    QCOMPARE(folder.entries(), QStringList{QStringLiteral("rec.txt")});
    QCOMPARE(readFile(folder.data()), QByteArray("old\r\n"));

    QFile::remove(folder.data());
    DataFile direct(folder.data(), Placement::Direct);
    QVERIFY(direct.open());
    direct.discard();
    QVERIFY(folder.entries().isEmpty());
}

void TestDataFile::replacingKeepsPermissions_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("private") << 0600;
    QTest::newRow("the group reads") << 0640;
    QTest::newRow("the group writes") << 0660;
    QTest::newRow("everyone reads") << 0644;
    QTest::newRow("read-only") << 0444;
}

// A file replaced by a download is no more open than it was, while the recording arrives too; its owner and
// group stay where the program may set them.
void TestDataFile::replacingKeepsPermissions() {
    QFETCH(int, mode);
    Folder folder;
    folder.prepare(QStringLiteral("file"));
    const QByteArray path = QFile::encodeName(folder.data());
    QCOMPARE(::chmod(path.constData(), static_cast<mode_t>(mode)), 0);
    const bool root = ::geteuid() == 0;
    if (root)
        QCOMPARE(::chown(path.constData(), 65534, 65534), 0);
    ::umask(022);

    DataFile file(folder.data(), Placement::ReplaceAtEnd);
    QVERIFY(file.open());
    file.write("12.3");
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(file.writingPath()).constData(), &st), 0);
    QCOMPARE(static_cast<int>(st.st_mode & 0777), mode);
    QVERIFY(file.finish());
    QCOMPARE(readFile(folder.data()), QByteArray("12.3\r\n"));
    QCOMPARE(::stat(path.constData(), &st), 0);
    QCOMPARE(static_cast<int>(st.st_mode & 0777), mode);
    if (root) {
        QCOMPARE(st.st_uid, uid_t(65534));
        QCOMPARE(st.st_gid, gid_t(65534));
    }
}

// File names are bytes: one that is not valid UTF-8 is created, replaced and kept under exactly those bytes.
void TestDataFile::namesAreTheBytesGiven_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("existing");
    QTest::newRow("Latin-1 byte") << QByteArray("out\xe9.txt") << false;
    QTest::newRow("Latin-1 byte, replaced") << QByteArray("caf\xe9.txt") << true;
    QTest::newRow("truncated sequence") << QByteArray("x\xc3.txt") << false;
    QTest::newRow("valid UTF-8") << QByteArray("caf\xc3\xa9.txt") << false;
}

void TestDataFile::namesAreTheBytesGiven() {
    QFETCH(QByteArray, name);
    QFETCH(bool, existing);
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.path()) + '/' + name;
    if (existing) {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        QVERIFY(fd >= 0);
        ::close(fd);
    }
    const QString given = fromNativeName(path);
    QCOMPARE(nativeName(given), path);
    DataFile file(given, existing ? Placement::ReplaceAtEnd : Placement::Direct);
    QVERIFY2(file.open(), qPrintable(file.error()));
    file.write("1");
    QVERIFY(file.finish());
    // The one file in the folder, under the bytes given (Qt's own listing cannot show such names).
    QList<QByteArray> names;
    if (DIR* listing = ::opendir(QFile::encodeName(dir.path()).constData())) {
        while (const dirent* entry = ::readdir(listing))
            if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
                names << QByteArray(entry->d_name);
        ::closedir(listing);
    }
    QCOMPARE(names, QList<QByteArray>{name});
    const int fd = ::open(path.constData(), O_RDONLY);
    QVERIFY(fd >= 0);
    char buffer[8] = {};
    QCOMPARE(::read(fd, buffer, sizeof buffer), ssize_t(3));
    ::close(fd);
    QCOMPARE(QByteArray(buffer, 3), QByteArray("1\r\n"));
    ::unlink(path.constData());
}

// Bytes that are not UTF-8 are carried through the program's text and given back as they were.
void TestDataFile::nativeNamesRoundTrip_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text"); // empty: not checked
    QTest::newRow("ASCII") << QByteArray("rec.txt") << QStringLiteral("rec.txt");
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9") << QStringLiteral("caf\u00e9");
    QTest::newRow("four bytes") << QByteArray("\xf0\x9f\x98\x80") << QString::fromUtf8("\xf0\x9f\x98\x80");
    // A byte that is not part of valid UTF-8 stands as U+DC00 plus the byte.
    const auto carried = [](std::initializer_list<int> bytes) {
        QString text;
        for (const int b : bytes)
            text += QChar(static_cast<char16_t>(0xDC00 + b));
        return text;
    };
    QTest::newRow("Latin-1") << QByteArray("caf\xe9") << QStringLiteral("caf") + carried({0xe9});
    QTest::newRow("overlong slash") << QByteArray("a\xc0\xaf"
                                                  "b")
                                    << QStringLiteral("a") + carried({0xc0, 0xaf}) + QStringLiteral("b");
    QTest::newRow("an encoded surrogate") << QByteArray("\xed\xa0\x80") << carried({0xed, 0xa0, 0x80});
    QTest::newRow("cut at the end") << QByteArray("ab\xe2\x82") << QStringLiteral("ab") + carried({0xe2, 0x82});
}

void TestDataFile::nativeNamesRoundTrip() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(fromNativeName(bytes), text);
    QCOMPARE(nativeName(fromNativeName(bytes)), bytes);
}

QTEST_GUILESS_MAIN(TestDataFile)
#include "tst_datafile.moc"
