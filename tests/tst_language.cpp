#include "Files.h"
#include "ProgramEnvironment.h"
#include "Rig.h"
#include "SimProcess.h"
#include "download/FileNumber.h"
#include "download/Outcome.h"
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
Run runProgram(const QStringList& args, const QMap<QString, QString>& locale,
               const QString& program = QStringLiteral(GAUGEFETCH_PATH)) {
    QProcess p;
    QProcessEnvironment env = environmentWithout({"GAUGEFETCH_PORTS", "LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"});
    for (auto it = locale.cbegin(); it != locale.cend(); ++it)
        env.insert(it.key(), it.value());
    p.setProcessEnvironment(env);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(program, args);
    Run run;
    if (!p.waitForFinished(static_cast<int>(kProgramRunsAtMost.count())))
        p.kill();
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    run.err = QString::fromUtf8(p.readAllStandardError());
    run.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return run;
}

using Environment = QMap<QString, QString>;

// An Italian desktop: the locale and the desktop's list of languages.
const Environment kItalianDesktop{{"LANG", "it_IT.UTF-8"}, {"LANGUAGE", "it:en"}};
Environment with(Environment environment, const QString& name, const QString& value) {
    environment.insert(name, value);
    return environment;
}

// The program copied into a folder of its own, so that its last-port file is the test's alone.
struct Copy {
    QTemporaryDir dir;
    QString exe = dir.filePath(QStringLiteral("gaugefetch"));
    Copy() { QFile::copy(QStringLiteral(GAUGEFETCH_PATH), exe); }
};

} // namespace

// The program's key texts in Italian, German and the source texts, in its windows and from the command line.
class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void choice_data();
    void choice();
    void windows_data();
    void windows();
    void headless_data();
    void headless();
    void commandLine_data();
    void commandLine();
    void outcomeTexts_data();
    void outcomeTexts();
    void downloadWords_data();
    void downloadWords();
    void checkWords_data();
    void checkWords();
};

void TestLanguage::cleanup() {
    QLocale::setDefault(QLocale::c());
    installTranslations(QLocale::c());
}

// Whose texts the program shows, from the variables as command-line programs read them.
void TestLanguage::choice_data() {
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QString>("first"); // the language tried first; "C": the source texts and nothing else
    QTest::newRow("the system's") << Environment{} << "it_IT";
    QTest::newRow("desktop list first") << with(kItalianDesktop, "LANGUAGE", "de:it") << "de_DE";
    // Scripts: C wins over any list of languages the desktop sets.
    QTest::newRow("LC_ALL=C on an Italian desktop") << with(kItalianDesktop, "LC_ALL", "C") << "C";
    QTest::newRow("LC_ALL=C.UTF-8") << with(kItalianDesktop, "LC_ALL", "C.UTF-8") << "C";
    QTest::newRow("LC_MESSAGES=POSIX") << with(kItalianDesktop, "LC_MESSAGES", "POSIX") << "C";
    QTest::newRow("LANG=C.UTF-8") << Environment{{"LANG", "C.UTF-8"}} << "C";
    QTest::newRow("LANGUAGE=C on an Italian system") << Environment{{"LANG", "it_IT.UTF-8"}, {"LANGUAGE", "C"}} << "C";
    QTest::newRow("C first in LANGUAGE") << with(kItalianDesktop, "LANGUAGE", "C:it") << "C";
    QTest::newRow("an unknown language passed over") << with(kItalianDesktop, "LANGUAGE", "xx:de") << "de_DE";
    // LC_ALL over LANG: a C LANG does not count when LC_ALL names a language.
    QTest::newRow("LC_ALL over a C LANG") << Environment{{"LANG", "C.UTF-8"}, {"LC_ALL", "it_IT.UTF-8"}} << "it_IT";
}

void TestLanguage::choice() {
    QFETCH(Environment, environment);
    QFETCH(QString, first);
    const LanguageChoice choice =
        chooseLanguages([&](const char* name) { return environment.value(QLatin1String(name)); }, QLocale("it_IT"));
    if (first == QLatin1String("C")) {
        QVERIFY(choice.sourceTexts);
        QVERIFY(choice.languages.isEmpty());
        return;
    }
    QVERIFY(!choice.sourceTexts);
    QVERIFY(!choice.languages.isEmpty());
    QCOMPARE(choice.languages.first().name(), first);
    // Whatever language comes first, English texts get their plural forms.
    QCOMPARE(choice.languages.last().language(), QLocale::English);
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
    // English has the plural forms alone; the C locale nothing at all.
    QCOMPARE(installTranslations(QLocale(locale)), locale != QLatin1String("C"));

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
    // Scripts on an Italian desktop: the desktop's list of languages does not count under C.
    QTest::newRow("LC_ALL=C on an Italian desktop")
        << with(kItalianDesktop, "LC_ALL", "C") << "Insert a valid file number" << italianNotFound;
    QTest::newRow("LANGUAGE=C on an Italian desktop")
        << with(kItalianDesktop, "LANGUAGE", "C") << "Insert a valid file number" << italianNotFound;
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
    QTest::addColumn<QString>("notAFileHas"); // a folder given to --plot: read before any window exists
    QTest::newRow("LANG=it_IT.UTF-8") << Environment{{"LANG", "it_IT.UTF-8"}}
                                      << "Scarica le registrazioni da un datalogger"
                                      << "--download va con --output FILE oppure con --output-dir DIR (vedere --help)"
                                      << "Opzione sconosciuta 'bogus'. (vedere --help)"
                                      << "è una cartella, non un file di dati";
    QTest::newRow("LC_ALL=de_DE.UTF-8") << Environment{{"LC_ALL", "de_DE.UTF-8"}} << "Lädt Aufzeichnungen"
                                        << "--download gehört entweder zu --output FILE oder zu --output-dir DIR "
                                           "(siehe --help)"
                                        << "Unbekannte Option 'bogus'. (siehe --help)"
                                        << "ist ein Ordner, keine Datendatei";
    QTest::newRow("LC_ALL=C") << Environment{{"LC_ALL", "C"}} << "Downloads recordings from a KL460"
                              << "--download goes with either --output FILE or --output-dir DIR (see --help)"
                              << "Unknown option 'bogus'. (see --help)"
                              << "is a folder, not a data file";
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

    QFETCH(QString, notAFileHas);
    QTemporaryDir folder;
    for (const QStringList& how : {QStringList{"--check"}, QStringList{"--png", folder.filePath("out.png")}}) {
        const Run notAFile = runProgram(QStringList{"--plot", folder.path()} + how, environment);
        QCOMPARE(notAFile.code, 5);
        QVERIFY2(notAFile.err.contains(notAFileHas), qPrintable(notAFile.err));
    }
}

// The texts that count, in-process: the form for one and the form for more, in each language and as the source
// texts that scripts read.
void TestLanguage::outcomeTexts_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("message");  // a part of the explanation
    QTest::addColumn<QString>("endState"); // a part of the download window's line
    QTest::addColumn<QString>("words");    // the batch table's
    QTest::newRow("it, 1") << "it_IT" << 1 << "L'unica riga ricevuta finora è in"
                           << "1 riga in"
                           << "interrotta: connessione persa";
    QTest::newRow("it, 2") << "it_IT" << 2 << "Le 2 righe ricevute finora sono in"
                           << "2 righe in"
                           << "interrotta: connessione persa";
    QTest::newRow("de, 1") << "de_DE" << 1 << "Die bisher empfangene Zeile ist in"
                           << "1 Zeile in"
                           << "abgebrochen: Verbindung verloren";
    QTest::newRow("de, 2") << "de_DE" << 2 << "Die bisher empfangenen 2 Zeilen sind in"
                           << "2 Zeilen in"
                           << "abgebrochen: Verbindung verloren";
    // The source texts: the same words for every count.
    QTest::newRow("C, 1") << "C" << 1 << "The 1 lines received so far are in"
                          << "1 lines in"
                          << "interrupted: the connection was lost";
    QTest::newRow("C, 2") << "C" << 2 << "The 2 lines received so far are in"
                          << "2 lines in"
                          << "interrupted: the connection was lost";
    QTest::newRow("en, 1") << "en_GB" << 1 << "The one line received so far is in"
                           << "1 line in"
                           << "interrupted: the connection was lost";
}

void TestLanguage::outcomeTexts() {
    QFETCH(QString, locale);
    QFETCH(int, lines);
    QFETCH(QString, message);
    QFETCH(QString, endState);
    QFETCH(QString, words);
    QLocale::setDefault(QLocale(locale));
    installTranslations(QLocale(locale));
    DownloadOutcome lost;
    lost.status = DownloadStatus::LineLost;
    lost.progress.lines = lines;
    lost.linesInFile = lines;
    lost.keptPath = QStringLiteral("/data/r7.txt");
    const OutcomeReport report = reportOf(lost, 7, lost.keptPath);
    QVERIFY2(report.message.contains(message), qPrintable(report.message));
    QVERIFY2(report.endState.contains(endState), qPrintable(report.endState));
    QCOMPARE(report.words, words);
    // What scripts are told by the exit code does not depend on the language.
    QCOMPARE(report.exit, ExitCode::Interrupted);
}

// The program on the simulator as a user of each language runs it, and as a script runs it on an Italian desktop:
// the progress, the outcome line and the batch table in the user's language, with the count's own form; the
// source texts under C; the same exit codes and data files in all.
void TestLanguage::downloadWords_data() {
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QString>("numbers");
    QTest::addColumn<bool>("folder"); // --output-dir, else --output
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("says");
    const Environment italian{{"LC_ALL", "it_IT.UTF-8"}};
    const Environment german{{"LC_ALL", "de_DE.UTF-8"}};
    const Environment script = with(kItalianDesktop, "LC_ALL", "C");
    QTest::newRow("it, 1 line") << italian << "1" << false << 0
                                << QStringList{"CONNESSO\n", "completa: 1 riga, 6 byte in "};
    QTest::newRow("it, 2 lines") << italian << "2" << false << 0 << QStringList{"completa: 2 righe, 12 byte in "};
    QTest::newRow("de, 1 line") << german << "1" << false << 0
                                << QStringList{"VERBUNDEN\n", "vollständig: 1 Zeile, 6 Bytes in "};
    QTest::newRow("de, 2 lines") << german << "2" << false << 0 << QStringList{"vollständig: 2 Zeilen, 12 Bytes in "};
    QTest::newRow("C, 1 line") << script << "1" << false << 0
                               << QStringList{"CONNECTED\n", "complete: 1 lines, 6 bytes in "};
    QTest::newRow("C, 2 lines") << script << "2" << false << 0 << QStringList{"complete: 2 lines, 12 bytes in "};
    // Recording 3 is not on the logger: exit code 9 in every language.
    QTest::newRow("it, batch of 3") << italian << "1-3" << true << 9
                                    << QStringList{"scarico di 3 registrazioni in", "  completa\n",
                                                   "  vuota o non presente nel datalogger\n"};
    QTest::newRow("it, batch of 1") << italian << "2" << true << 0
                                    << QStringList{"scarico di 1 registrazione in", "  completa\n"};
    QTest::newRow("de, batch of 3") << german << "1-3" << true << 9
                                    << QStringList{"3 Aufzeichnungen werden nach", "  vollständig\n",
                                                   "  leer oder nicht auf dem Datenlogger\n"};
    QTest::newRow("C, batch of 3") << script << "1-3" << true << 9
                                   << QStringList{"downloading 3 recordings into", "  complete\n",
                                                  "  empty, or not on the logger\n"};
}

void TestLanguage::downloadWords() {
    QFETCH(Environment, environment);
    QFETCH(QString, numbers);
    QFETCH(bool, folder);
    QFETCH(int, code);
    QFETCH(QStringList, says);
    QTemporaryDir recordings;
    const QMap<int, QByteArray> lines{{1, "1.10\n"}, {2, "2.10\n2.20\n"}};
    for (auto it = lines.cbegin(); it != lines.cend(); ++it)
        QVERIFY(writeFile(recordings.filePath(QStringLiteral("%1.txt").arg(it.key())), it.value()));
    SimProcess sim({"--recordings", recordings.path()});
    GF_REQUIRE_SIM(sim);
    Copy program;
    const QString output = program.dir.filePath(folder ? QStringLiteral("site") : QStringLiteral("r.txt"));
    const Run run =
        runProgram({"--ports", sim.device(), "--download", numbers, folder ? "--output-dir" : "--output", output},
                   environment, program.exe);
    QCOMPARE(run.code, code);
    for (const QString& part : says)
        QVERIFY2(run.err.contains(part), qPrintable(QStringLiteral("no \"%1\" in:\n%2").arg(part, run.err)));
    // The data files are the same in every language.
    for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
        const QString file =
            folder ? QDir(output).filePath(defaultFileName(static_cast<qint16>(it.key()), QDate::currentDate()))
                   : output;
        if (QFile::exists(file) && (folder || numbers.toInt() == it.key()))
            QCOMPARE(readFile(file), QByteArray(it.value()).replace("\n", "\r\n"));
    }
}

// The check of a saved recording counts in the same forms: one gap, two gaps, every line, every other line.
void TestLanguage::checkWords_data() {
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QByteArray>("recording");
    QTest::addColumn<QStringList>("says");
    // Readings every 10 minutes, with a pause of three hours before each of the readings given.
    const auto gapped = [](std::initializer_list<int> pausedBefore) {
        QByteArray text("Data Ora Spostamento\r\n");
        QDateTime t(QDate(2026, 12, 1), QTime(10, 0));
        for (int i = 0; i < 30; ++i) {
            if (std::find(pausedBefore.begin(), pausedBefore.end(), i) != pausedBefore.end())
                t = t.addSecs(3 * 3600);
            text += t.toString(QStringLiteral("dd/MM/yy HH:mm")).toLatin1() + ' ' + QByteArray::number(1 + i / 100.0) +
                    "\r\n";
            t = t.addSecs(600);
        }
        return text;
    };
    const QByteArray oneGap = gapped({10});
    const QByteArray twoGaps = gapped({10, 20});
    const QByteArray everyLine("Spostamento\r\n1.10\r\n\r\n1.20\r\n1.30\r\n");
    const QByteArray everyOther("Spostamento\r\n1.10\r\n\r\n1.20\r\n\r\n1.30\r\n");
    const Environment italian{{"LC_ALL", "it_IT.UTF-8"}};
    const Environment german{{"LC_ALL", "de_DE.UTF-8"}};
    const Environment script = with(kItalianDesktop, "LC_ALL", "C");
    const Environment english{{"LC_ALL", "en_US.UTF-8"}};
    QTest::newRow("it, 1 gap") << italian << oneGap
                               << QStringList{"Interruzioni in Spostamento: 1 più lunga di 50 min: "};
    QTest::newRow("it, 2 gaps") << italian << twoGaps
                                << QStringList{"Interruzioni in Spostamento: 2 più lunghe di 50 min; la più lunga "};
    QTest::newRow("it, every line") << italian << everyLine
                                    << QStringList{"3 letture dalla riga 2 alla riga 5, di solito ogni riga;",
                                                   "(oltre a 1 riga di intestazione e 1 vuota)"};
    QTest::newRow("it, every other line")
        << italian << everyOther
        << QStringList{", di solito ogni 2 righe;", "(oltre a 1 riga di intestazione e 2 vuote)"};
    QTest::newRow("de, 1 gap") << german << oneGap << QStringList{"Lücken in Spostamento: 1 länger als 50 min: "};
    QTest::newRow("de, 2 gaps") << german << twoGaps
                                << QStringList{"Lücken in Spostamento: 2 länger als 50 min; die längste "};
    QTest::newRow("de, every line") << german << everyLine
                                    << QStringList{", üblicherweise jede Zeile;",
                                                   "(außer 1 Kopfzeile und 1 Leerzeile)"};
    QTest::newRow("de, every other line")
        << german << everyOther
        << QStringList{", üblicherweise alle 2 Zeilen;", "(außer 1 Kopfzeile und 2 Leerzeilen)"};
    // The source texts, whatever the count.
    QTest::newRow("C, 1 gap") << script << oneGap
                              << QStringList{"Gaps in Spostamento: 1 longer than 50 min; the longest "};
    QTest::newRow("C, every line") << script << everyLine
                                   << QStringList{", usually every 1 lines;", "(besides 1 header and 1 blank)"};
    QTest::newRow("C, every other line") << script << everyOther
                                         << QStringList{", usually every 2 lines;", "(besides 1 header and 2 blank)"};
    QTest::newRow("en, 1 gap") << english << oneGap << QStringList{"Gaps in Spostamento: 1 longer than 50 min: "};
    QTest::newRow("en, every line") << english << everyLine << QStringList{", usually every line;"};
}

void TestLanguage::checkWords() {
    QFETCH(Environment, environment);
    QFETCH(QByteArray, recording);
    QFETCH(QStringList, says);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("r.txt"));
    QVERIFY(writeFile(file, recording));
    const Run run = runProgram({"--plot", file, "--check"}, environment);
    QCOMPARE(run.code, 0);
    for (const QString& part : says)
        QVERIFY2(run.out.contains(part), qPrintable(QStringLiteral("no \"%1\" in:\n%2").arg(part, run.out)));
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
