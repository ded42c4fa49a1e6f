/*
 * Exercises the settings file that holds one signed 16-bit number as text: first its static format
 * and parse helpers, then a file object built on a folder that writes, reads back and creates its
 * file. Each _data slot adds rows whose columns the like-named test fetches by name, and Qt Test
 * runs that test once per row. Later tests put links, FIFOs, folders and a second, older folder at
 * the file's place, and check which of them are read or written and what reason a failing call
 * reports. Each test works in its own temporary folders, which are removed when the test returns.
 */
#include "Files.h"
#include "connection/SettingsFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace gf;
using namespace gf::test;

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void format_data();
    void format();
    void parse_data();
    void parse();
    void fileRoundTrip();
    void missingFileIsCreatedEmpty();
    void unwritableFolder();
    void onlyARegularFileIsUsed_data();
    void onlyARegularFileIsUsed();
    void olderFileIsReadNeverWritten_data();
    void olderFileIsReadNeverWritten();
    void olderFolderOnlyWhenApart();
};

// The rows give a leading blank before a non-negative number but none before a minus sign, and
// always end with a blank and CR LF; the last two rows cover both ends of the qint16 range.
void TestSettings::format_data() {
    QTest::addColumn<int>("port");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("3") << 3 << QByteArray("\x20\x33\x20\x0d\x0a");
    QTest::newRow("12") << 12 << QByteArray(" 12 \r\n");
    QTest::newRow("0") << 0 << QByteArray(" 0 \r\n");
    QTest::newRow("negative") << -1 << QByteArray("-1 \r\n");
    QTest::newRow("most negative") << -32768 << QByteArray("-32768 \r\n");
    QTest::newRow("largest") << 32767 << QByteArray(" 32767 \r\n");
}

void TestSettings::format() {
    QFETCH(int, port);
    QFETCH(QByteArray, bytes);
    // The int column is narrowed to qint16 here, and every row lies within -32768..32767, so the
    // cast keeps the value.
    QCOMPARE(SettingsFile::format(static_cast<qint16>(port)), bytes);
}

// parse returns every number it finds, in order, rather than only the last, so the two-line row
// expects both 3 and 5. A token that is a word, a fraction or outside 16 bits is dropped whole:
// "COM3 4" gives only 4, not 3 and 4.
void TestSettings::parse_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<int>>("numbers");
    QTest::newRow("as written") << QByteArray(" 7 \r\n") << QList<int>{7};
    QTest::newRow("two lines: the last wins") << QByteArray(" 3 \r\n 5 \r\n") << QList<int>{3, 5};
    QTest::newRow("empty") << QByteArray() << QList<int>{};
    QTest::newRow("commas and blanks") << QByteArray("  4,9 ,  11\n") << QList<int>{4, 9, 11};
    QTest::newRow("negative") << QByteArray("-1 \r\n") << QList<int>{-1};
    QTest::newRow("no line end") << QByteArray("6") << QList<int>{6};
    QTest::newRow("word skipped") << QByteArray("COM3 4") << QList<int>{4};
    QTest::newRow("beyond 16 bits skipped") << QByteArray("40000 2 -40000") << QList<int>{2};
    QTest::newRow("fraction skipped") << QByteArray("2.5 8") << QList<int>{8};
    // The explicit length 6 keeps the zero byte and what follows it; without the length the array
    // would end at the zero byte and the 5 would never be reached.
    QTest::newRow("binary garbage") << QByteArray("\x01\xff\x00 5", 6) << QList<int>{5};
}

void TestSettings::parse() {
    QFETCH(QByteArray, text);
    QFETCH(QList<int>, numbers);
    QList<int> got;
    // Each qint16 is widened to int so the result can be compared with the row's list of ints.
    for (const qint16 n : SettingsFile::parse(text))
        got << n;
    QCOMPARE(got, numbers);
}

void TestSettings::fileRoundTrip() {
    QTemporaryDir dir;
    SettingsFile settings(dir.path());
    // path() may use native separators, so it is converted before it is compared with the path
    // QDir builds, which puts the file directly in the given folder.
    QCOMPARE(QDir::fromNativeSeparators(settings.path()), dir.filePath(QStringLiteral("kl230.ini")));
    QVERIFY(settings.write(12));
    QFile file(settings.path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray(" 12 \r\n"));
    file.close();
    QCOMPARE(settings.readLast(), std::optional<qint16>(12));
    QVERIFY(settings.write(4)); // replaces, never appends
    QCOMPARE(settings.readLast(), std::optional<qint16>(4));
    // A second write replaces the content instead of appending, so the file holds " 4 \r\n", which
    // is 5 bytes.
    QCOMPARE(QFileInfo(settings.path()).size(), 5);
}

// A file that ensureExists creates is empty and reads as no value; called again on a file that
// already exists, it leaves the saved 7 in place.
void TestSettings::missingFileIsCreatedEmpty() {
    QTemporaryDir dir;
    SettingsFile settings(dir.path());
    QVERIFY(settings.ensureExists());
    QVERIFY(QFileInfo::exists(settings.path()));
    QCOMPARE(QFileInfo(settings.path()).size(), 0);
    QCOMPARE(settings.readLast(), std::nullopt);
    QVERIFY(settings.write(7));
    QVERIFY(settings.ensureExists()); // an existing file is left alone
    QCOMPARE(settings.readLast(), std::optional<qint16>(7));
}

// When the folder cannot exist, write returns false and fills its error string, ensureExists fails
// too, and readLast gives no value instead of a number.
void TestSettings::unwritableFolder() {
    SettingsFile settings(QStringLiteral("/nonexistent-folder/for/sure"));
    QString error;
    QVERIFY(!settings.write(3, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!settings.ensureExists());
    QCOMPARE(settings.readLast(), std::nullopt);
}

// The fixture is what is placed where the file belongs before the three calls run.
void TestSettings::onlyARegularFileIsUsed_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("saved");   // what readLast finds; -1: nothing
    QTest::addColumn<QString>("why"); // the reason given; empty: it can be used
    QTest::newRow("regular") << "regular" << 5 << "";
    QTest::newRow("absent") << "absent" << -1 << "";
    QTest::newRow("symlink to a file") << "symlink" << -1 << "it is a symbolic link";
    QTest::newRow("dangling symlink") << "dangling" << -1 << "it is a symbolic link";
    QTest::newRow("FIFO") << "fifo" << -1 << "it is a FIFO";
    QTest::newRow("folder") << "folder" << -1 << "it is a folder";
    QTest::newRow("unwritable folder") << "unwritable" << -1 << "Permission denied";
}

// Each operation on each kind of thing at the file's place: only a regular file (or none) is read, created or
// replaced; a link is never followed, a FIFO never waited on, and a failed write leaves nothing behind.
void TestSettings::onlyARegularFileIsUsed() {
    QFETCH(QString, fixture);
    QFETCH(int, saved);
    QFETCH(QString, why);
    // Root ignores owner permission bits, so the unwritable folder could still be written and that
    // row is skipped.
    if (fixture == QLatin1String("unwritable") && ::geteuid() == 0)
        QSKIP("permissions do not hold for root");
    // The link target sits in a second temporary folder, so anything written through a followed
    // link would land outside the settings folder and show there.
    QTemporaryDir dir, outside;
    const QString folder = dir.filePath(QStringLiteral("app"));
    // A subfolder holds the file so that the unwritable row can remove write permission from it
    // alone.
    QVERIFY(QDir().mkdir(folder));
    SettingsFile settings(folder);
    const QString path = settings.path();
    const QString target = outside.filePath(QStringLiteral("target"));
    if (fixture == QLatin1String("regular"))
        QVERIFY(writeFile(path, " 5 \r\n"));
    if (fixture == QLatin1String("symlink")) {
        QVERIFY(writeFile(target, " 5 \r\n"));
        QVERIFY(QFile::link(target, path));
    }
    if (fixture == QLatin1String("dangling"))
        QVERIFY(QFile::link(target, path));
    if (fixture == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    if (fixture == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    if (fixture == QLatin1String("unwritable"))
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    // This listing is compared at the end to show that a failing call created nothing, not even a
    // temporary file beside the target.
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);

    FifoGuard guard(path);
    QString readWhy, ensureWhy, writeWhy;
    // The calls run in this order, so in the regular row write replaces the 5 that readLast found
    // with 9.
    const auto got = settings.readLast(&readWhy);
    const bool ensured = settings.ensureExists(&ensureWhy);
    const bool written = settings.write(9, &writeWhy);
    QVERIFY2(!guard.fired(), "an operation waited on the FIFO");

    // A saved value of -1 stands for no value, so that row expects nullopt.
    QCOMPARE(got, saved < 0 ? std::nullopt : std::optional<qint16>(static_cast<qint16>(saved)));
    QCOMPARE(ensured, why.isEmpty());
    QCOMPARE(written, why.isEmpty());
    if (why.isEmpty()) {
        QVERIFY(readWhy.isEmpty() && ensureWhy.isEmpty() && writeWhy.isEmpty());
        QCOMPARE(readFile(path), QByteArray(" 9 \r\n"));
        // Only the settings file is left in the folder; the write left no other file beside it.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kl230.ini")});
        return;
    }
    QCOMPARE(ensureWhy, why);
    QCOMPARE(writeWhy, why);
    // The unwritable folder can still be read, so readLast's reason is not compared in that row.
    if (fixture != QLatin1String("unwritable"))
        QCOMPARE(readWhy, why);
    // Nothing was written anywhere: the link and its target are as they were, and nothing is left beside.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), before);
    if (fixture == QLatin1String("symlink") || fixture == QLatin1String("dangling")) {
        QVERIFY(QFileInfo(path).isSymLink());
        // readFile returns "<missing>" for an absent file, so the dangling row shows that the
        // write did not create the target through the link.
        QCOMPARE(readFile(target), fixture == QLatin1String("symlink") ? QByteArray(" 5 \r\n") : "<missing>");
    }
    // Write permission is given back so that the temporary folder can be deleted when it goes out
    // of scope.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// An installed program keeps its file in the user's configuration folder; one left beside the program by an
// earlier version (or an administrator) is still read when that holds no number, and never written.
void TestSettings::olderFileIsReadNeverWritten_data() {
    QTest::addColumn<QByteArray>("own"); // "<none>": no file
    QTest::addColumn<QByteArray>("older");
    QTest::addColumn<int>("read"); // 0: nothing
    QTest::newRow("own file empty") << QByteArray() << QByteArray(" 7 \r\n") << 7;
    QTest::newRow("own file missing") << QByteArray("<none>") << QByteArray(" 7 \r\n") << 7;
    QTest::newRow("own file without a number") << QByteArray("COM9\r\n") << QByteArray(" 7 \r\n") << 7;
    QTest::newRow("own number wins") << QByteArray(" 4 \r\n") << QByteArray(" 7 \r\n") << 4;
    QTest::newRow("neither holds one") << QByteArray() << QByteArray() << 0;
}

// The settings object takes the configuration folder and the program folder. It reads the file in
// the program folder only when its own file yields no number, and it always writes to the
// configuration folder.
void TestSettings::olderFileIsReadNeverWritten() {
    QFETCH(QByteArray, own);
    QFETCH(QByteArray, older);
    QFETCH(int, read);
    QTemporaryDir config, program;
    if (own != "<none>")
        QVERIFY(writeFile(config.filePath(QStringLiteral("kl230.ini")), own));
    const QString olderPath = program.filePath(QStringLiteral("kl230.ini"));
    QVERIFY(writeFile(olderPath, older));
    const SettingsFile settings(config.path(), program.path());
    // value_or(0) turns no value into 0, which matches the rows' 0 for nothing; no row expects a
    // real 0.
    QCOMPARE(settings.readLast().value_or(0), qint16(read));
    QVERIFY(settings.ensureExists());
    QVERIFY(settings.write(5));
    QCOMPARE(settings.readLast().value_or(0), qint16(5));
    // The older file keeps its bytes and stays the only file in the program folder, so neither
    // ensureExists nor write touched it.
    QCOMPARE(readFile(olderPath), older);
    QCOMPARE(QDir(program.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TestSettings::olderFolderOnlyWhenApart() {
    QTemporaryDir program;
    // An empty result means there is no older folder: a program folder that is the configuration
    // folder itself, even written with a trailing slash, is not used.
    QCOMPARE(olderSettingsFolderFor(program.path(), program.path()), QString());
    QCOMPARE(olderSettingsFolderFor(program.path(), program.path() + QStringLiteral("/")), QString());
    QCOMPARE(olderSettingsFolderFor(QStringLiteral("/usr/bin"), QStringLiteral("/root/.config/GaugeFetch")),
             QStringLiteral("/usr/bin"));
}

// QTEST_MAIN creates the application object and runs every slot, and the moc include supplies the
// meta-object code for the Q_OBJECT class declared in this file.
QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
