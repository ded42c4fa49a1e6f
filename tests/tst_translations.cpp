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
    QString type;             // "unfinished", "vanished", "obsolete" or empty when finished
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
            entry = Entry{context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            entry.source =
                xml.readElementText(QXmlStreamReader::IncludeChildElements); // a <byte> stands for a control character
        } else if (xml.name() == QLatin1String("translation")) {
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            if (xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")) {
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
// shows has a finished Italian and German translation that keeps its placeholders.
class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void complete_data();
    void complete();
};

void TestTranslations::complete_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("Italian") << "gaugefetch_it.ts";
    QTest::newRow("German") << "gaugefetch_de.ts";
}

void TestTranslations::complete() {
    QFETCH(QString, file);
    QString error;
    const QList<Entry> entries = readTs(QDir(QStringLiteral(TRANSLATIONS_CHECKED)).filePath(file), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(entries.size() > 50, "lupdate found almost no texts: is it reading the sources?");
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
        for (const QString& translation : entry.translations) {
            if (placeholders(translation) != placeholders(entry.source))
                broken << where + QStringLiteral(" -> \"%1\"").arg(translation);
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not translated (./run translations, then translate):\n  ") +
                                           missing.join(QStringLiteral("\n  "))));
    QVERIFY2(broken.isEmpty(),
             qPrintable(QStringLiteral("placeholders differ:\n  ") + broken.join(QStringLiteral("\n  "))));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
