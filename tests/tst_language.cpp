#include "ProgramEnvironment.h"
#include "Rig.h"
#include "download/window/DownloadWindow.h"
#include "i18n/Language.h"
#include "seriallink/LineGuard.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace gf;
using namespace gf::test;

namespace {

constexpr std::chrono::milliseconds kProgramRunsAtMost = std::chrono::minutes(2);

// The program started as a user of that locale starts it: the locale is named by the environment alone,
// whether or not the machine has it generated.
struct Run {
    int code = -1;
    QString out;
    QString err;
};
Run runProgram(const QStringList& args, const QMap<QString, QString>& locale) {
    QProcess p;
    QProcessEnvironment env = environmentWithout({"GAUGEFETCH_PORTS", "LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"});
    for (auto it = locale.cbegin(); it != locale.cend(); ++it)
        env.insert(it.key(), it.value());
    p.setProcessEnvironment(env);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(QStringLiteral(GAUGEFETCH_PATH), args);
    Run run;
    if (!p.waitForFinished(static_cast<int>(kProgramRunsAtMost.count())))
        p.kill();
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    run.err = QString::fromUtf8(p.readAllStandardError());
    run.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return run;
}

using Environment = QMap<QString, QString>;

} // namespace

// The program's key texts in Italian, German and the source texts, in its windows and from the command line.
class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void windows_data();
    void windows();
    void headless_data();
    void headless();
    void commandLine_data();
    void commandLine();
};

void TestLanguage::cleanup() {
    QLocale::setDefault(QLocale::c());
    installTranslations(QLocale::c());
}

void TestLanguage::windows_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("connectButton");
    QTest::addColumn<QString>("numberLabel");
    QTest::addColumn<QString>("downloadButton");
    QTest::addColumn<QString>("invalidNumber");
    QTest::addColumn<QString>("yesButton"); // Qt's own translation
    QTest::newRow("it_IT") << "it_IT"
                           << "CONNESSIONE"
                           << "Numero file"
                           << "Scarica"
                           << "Inserire un numero di file valido" << QStringLiteral("&S\u00ec");
    QTest::newRow("de_DE") << "de_DE"
                           << "VERBINDEN"
                           << "Dateinummer"
                           << "Herunterladen"
                           << "Bitte eine gültige Dateinummer eingeben"
                           << "&Ja";
    QTest::newRow("C") << "C"
                       << "CONNESSIONE"
                       << "File Number"
                       << "Download"
                       << "Insert a valid file number"
                       << "&Yes";
    // No translation for English: the source texts.
    QTest::newRow("en_GB") << "en_GB"
                           << "CONNESSIONE"
                           << "File Number"
                           << "Download"
                           << "Insert a valid file number"
                           << "&Yes";
}

void TestLanguage::windows() {
    QFETCH(QString, locale);
    QFETCH(QString, connectButton);
    QFETCH(QString, numberLabel);
    QFETCH(QString, downloadButton);
    QFETCH(QString, invalidNumber);
    QFETCH(QString, yesButton);
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(installTranslations(), locale.startsWith(QLatin1String("it")) || locale.startsWith(QLatin1String("de")));

    Rig rig;
    QCOMPARE(rig.form->findChild<QPushButton*>(QStringLiteral("Command1"))->text(), connectButton);
    LineGuard guard;
    DownloadWindow window(rig.session(), guard, {rig.prompts, rig.beeper, [] { return QDate(2026, 12, 6); }, {}});
    window.show();
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Label1"))->text(), numberLabel);
    auto* download = window.findChild<QPushButton*>(QStringLiteral("Command1"));
    QCOMPARE(download->text(), downloadButton);
    window.findChild<QLineEdit*>(QStringLiteral("txtFile"))->setText(QStringLiteral("7,5"));
    download->click();
    QCOMPARE(rig.prompts.messages.size(), 1);
    QCOMPARE(rig.prompts.messages.first().text, invalidNumber);
    // The message boxes' and the save dialog's own words come from Qt's translations.
    QDialogButtonBox buttons(QDialogButtonBox::Yes | QDialogButtonBox::No);
    QCOMPARE(buttons.button(QDialogButtonBox::Yes)->text(), yesButton);
}

void TestLanguage::headless_data() {
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QString>("invalidNumber");
    QTest::addColumn<QString>("notFound");
    const QString italianNotFound = QStringLiteral("Datalogger non trovato, controllare la connessione");
    QTest::newRow("LANG=it_IT.UTF-8") << Environment{{"LANG", "it_IT.UTF-8"}} << "Inserire un numero di file valido"
                                      << italianNotFound;
    QTest::newRow("LC_ALL=de_DE.UTF-8") << Environment{{"LC_ALL", "de_DE.UTF-8"}}
                                        << "Bitte eine gültige Dateinummer eingeben"
                                        << "Datenlogger nicht gefunden, Verbindung prüfen";
    QTest::newRow("LC_ALL=C") << Environment{{"LC_ALL", "C"}} << "Insert a valid file number" << italianNotFound;
    // The languages asked for first, as desktops set them: German before Italian.
    QTest::newRow("LANGUAGE=de:it") << Environment{{"LANG", "it_IT.UTF-8"}, {"LANGUAGE", "de:it"}}
                                    << "Bitte eine gültige Dateinummer eingeben"
                                    << "Datenlogger nicht gefunden, Verbindung prüfen";
    QTest::newRow("LC_MESSAGES over LANG") << Environment{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "it_IT.UTF-8"}}
                                           << "Inserire un numero di file valido" << italianNotFound;
}

void TestLanguage::headless() {
    QFETCH(Environment, environment);
    QFETCH(QString, invalidNumber);
    QFETCH(QString, notFound);
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("r.txt"));
    Run run = runProgram({"--download", "7,5", "--output", output}, environment);
    QCOMPARE(run.code, 3);
    QVERIFY2(run.err.contains(invalidNumber), qPrintable(run.err));
    run = runProgram({"--download", "1", "--output", output, "--ports", dir.filePath(QStringLiteral("none"))},
                     environment);
    QCOMPARE(run.code, 4);
    QVERIFY2(run.err.contains(notFound), qPrintable(run.err));
    // The data file's name and content never change with the language: nothing was written here.
    QVERIFY(!QFile::exists(output));
}

// The help and the usage errors are the user's language too; the options they name are not.
void TestLanguage::commandLine_data() {
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QString>("helpHas");
    QTest::addColumn<QString>("usageHas");
    QTest::addColumn<QString>("unknownHas");
    QTest::newRow("LANG=it_IT.UTF-8") << Environment{{"LANG", "it_IT.UTF-8"}}
                                      << "Scarica le registrazioni da un datalogger"
                                      << "--download va con --output FILE oppure con --output-dir DIR (vedere --help)"
                                      << "Opzione sconosciuta 'bogus'. (vedere --help)";
    QTest::newRow("LC_ALL=de_DE.UTF-8") << Environment{{"LC_ALL", "de_DE.UTF-8"}} << "Lädt Aufzeichnungen"
                                        << "--download gehört entweder zu --output FILE oder zu --output-dir DIR "
                                           "(siehe --help)"
                                        << "Unbekannte Option 'bogus'. (siehe --help)";
    QTest::newRow("LC_ALL=C") << Environment{{"LC_ALL", "C"}} << "Downloads recordings from a KL460"
                              << "--download goes with either --output FILE or --output-dir DIR (see --help)"
                              << "Unknown option 'bogus'. (see --help)";
}

void TestLanguage::commandLine() {
    QFETCH(Environment, environment);
    QFETCH(QString, helpHas);
    QFETCH(QString, usageHas);
    QFETCH(QString, unknownHas);
    const Run help = runProgram({"--help"}, environment);
    QCOMPARE(help.code, 0);
    QVERIFY2(help.out.contains(helpHas), qPrintable(help.out));
    // Every option of the source text, in every language.
    static const QRegularExpression option(QStringLiteral("(?:^|[\\s\\[(|])(--[a-z-]+)"));
    const auto optionsIn = [](const QString& text) {
        QSet<QString> found;
        for (auto it = option.globalMatch(text); it.hasNext();)
            found << it.next().captured(1);
        return found;
    };
    const Run source = runProgram({"--help"}, {{"LC_ALL", "C"}});
    QCOMPARE(optionsIn(help.out), optionsIn(source.out));
    // And every exit code of its table.
    static const QRegularExpression exitCode(QStringLiteral("^ {2,}(\\d+(?:, \\d+)*)  "),
                                             QRegularExpression::MultilineOption);
    const auto codesIn = [](const QString& text) {
        QSet<QString> found;
        for (auto it = exitCode.globalMatch(text); it.hasNext();)
            for (const QString& code : it.next().captured(1).split(QStringLiteral(", ")))
                found << code;
        return found;
    };
    QCOMPARE(codesIn(help.out), codesIn(source.out));
    QVERIFY(codesIn(source.out).contains(QStringLiteral("9")) && codesIn(source.out).contains(QStringLiteral("141")));
    QVERIFY(optionsIn(source.out).contains(QStringLiteral("--output-dir")));

    const Run usage = runProgram({"--download", "3"}, environment);
    QCOMPARE(usage.code, 2);
    QVERIFY2(usage.err.contains(usageHas), qPrintable(usage.err));
    // Qt's own reason for an unknown option comes in the same language as the rest of the line.
    const Run unknown = runProgram({"--bogus"}, environment);
    QCOMPARE(unknown.code, 2);
    QVERIFY2(unknown.err.contains(unknownHas), qPrintable(unknown.err));
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
