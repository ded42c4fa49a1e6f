#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct Entry {
    QString context;
    QString source;
    QStringList translations; // one, or one per plural form
    bool numerus = false;
    QString type; // "unfinished", "vanished", "obsolete" or empty when finished
};

// The messages of a Qt Linguist file.
QList<Entry> readTs(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<Entry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            entry = Entry{context, {}, {}, false, {}};
        } else if (xml.name() == QLatin1String("source")) {
            entry.source =
                xml.readElementText(QXmlStreamReader::IncludeChildElements); // a <byte> stands for a control character
        } else if (xml.name() == QLatin1String("translation")) {
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            entry.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            if (entry.numerus) {
                while (xml.readNextStartElement())
                    entry.translations << xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else {
                entry.translations << xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
            entries << entry;
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return entries;
}

// The placeholders a text fills in (%1, %L2, %n), as a set: a translation must keep every one.
QSet<QString> placeholders(const QString& text) {
    static const QRegularExpression marker(QStringLiteral("%L?(\\d+|n)"));
    QSet<QString> found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured(1);
    return found;
}

} // namespace

// The translations refreshed from the sources (by the test that runs lupdate on copies): every text the program
// shows has a finished Italian and German translation that keeps its placeholders, and every text that counts has
// its English plural forms.
class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void complete_data();
    void complete();
};

void TestTranslations::complete_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("atLeast"); // messages lupdate must have found
    QTest::newRow("Italian") << "gaugefetch_it.ts" << 50;
    QTest::newRow("German") << "gaugefetch_de.ts" << 50;
    QTest::newRow("English plural forms") << "gaugefetch_en.ts" << 20;
}

void TestTranslations::complete() {
    QFETCH(QString, file);
    QFETCH(int, atLeast);
    QString error;
    const QList<Entry> entries = readTs(QDir(QStringLiteral(TRANSLATIONS_CHECKED)).filePath(file), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(entries.size() > atLeast, "lupdate found almost no texts: is it reading the sources?");
    QStringList missing, broken;
    for (const Entry& entry : entries) {
        if (entry.type == QLatin1String("vanished") || entry.type == QLatin1String("obsolete"))
            continue;
        const QString where = QStringLiteral("%1: \"%2\"").arg(entry.context, entry.source);
        if (entry.type == QLatin1String("unfinished") || entry.translations.isEmpty() ||
            entry.translations.contains(QString())) {
            missing << where;
            continue;
        }
        for (qsizetype form = 0; form < entry.translations.size(); ++form) {
            const QString& translation = entry.translations[form];
            QSet<QString> expected = placeholders(entry.source);
            // The first plural form is for exactly one in English, Italian and German: it may say "one line"
            // or "every line" instead of the count.
            if (entry.numerus && form == 0 && !placeholders(translation).contains(QStringLiteral("n")))
                expected.remove(QStringLiteral("n"));
            if (placeholders(translation) != expected)
                broken << where + QStringLiteral(" -> \"%1\"").arg(translation);
        }
        // English, Italian and German count in two forms: one, and every other number.
        if (entry.numerus && entry.translations.size() != 2)
            broken << where + QStringLiteral(": %1 plural forms, not 2").arg(entry.translations.size());
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not translated (./run translations, then translate):\n  ") +
                                           missing.join(QStringLiteral("\n  "))));
    QVERIFY2(broken.isEmpty(),
             qPrintable(QStringLiteral("placeholders differ:\n  ") + broken.join(QStringLiteral("\n  "))));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
