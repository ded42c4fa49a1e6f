#include "i18n/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>
#include <optional>

namespace gf {

namespace {

// "C", "POSIX", "C.UTF-8": the locale that asks for the program's own texts.
bool namesSourceTexts(const QString& name) {
    static const QRegularExpression plain(QStringLiteral("^(C|POSIX)([.@].*)?$"));
    return plain.match(name.trimmed()).hasMatch();
}

// Replaces, for a second call with another locale, what an earlier call installed.
QTranslator* freshTranslator(const char* name) {
    QCoreApplication* app = QCoreApplication::instance();
    if (auto* old = app->findChild<QTranslator*>(QLatin1String(name), Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    auto* translator = new QTranslator(app);
    translator->setObjectName(QLatin1String(name));
    return translator;
}

bool install(const LanguageChoice& choice) {
    if (!QCoreApplication::instance())
        return false;
    // Qt's own first: the program's texts are looked up in the translator installed last.
    QTranslator* qt = freshTranslator("gaugefetch-qt");
    QTranslator* own = freshTranslator("gaugefetch-own");
    if (choice.sourceTexts) {
        delete qt;
        delete own;
        return false;
    }
    // Built into the program: the translations cannot go missing from an installation.
    const auto ownFor = [own](const QLocale& locale) {
        return own->load(locale, QStringLiteral("gaugefetch"), QStringLiteral("_"), QStringLiteral(":/i18n"));
    };
    const auto qtFor = [qt](const QLocale& locale) {
        return qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    };
    bool found = false;
    for (const QLocale& locale : choice.languages) {
        if (ownFor(locale)) {
            found = true;
            // Qt's words in the same language as the program's.
            qtFor(locale);
            break;
        }
    }
    if (qt->isEmpty()) {
        for (const QLocale& locale : choice.languages) {
            if (qtFor(locale))
                break;
        }
    }
    if (!qt->isEmpty())
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    if (found)
        QCoreApplication::installTranslator(own);
    else
        delete own;
    return found;
}

} // namespace

LanguageChoice chooseLanguages(const std::function<QString(const char*)>& variable, const QLocale& system) {
    LanguageChoice choice;
    QString messages;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = variable(name);
        if (!messages.isEmpty())
            break;
    }
    if (namesSourceTexts(messages)) {
        choice.sourceTexts = true;
        return choice;
    }
    const QString listed = variable("LANGUAGE");
    if (listed.isEmpty()) {
        choice.languages << system;
    } else {
        for (const QString& entry : listed.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
            if (namesSourceTexts(entry))
                break;
            const QLocale locale(entry);
            // A name Qt does not know comes back as the C locale: passed over, as gettext passes it over.
            if (locale.language() != QLocale::C)
                choice.languages << locale;
        }
        if (choice.languages.isEmpty()) {
            choice.sourceTexts = true;
            return choice;
        }
    }
    // Whatever language is shown, English texts are written with their plural forms.
    choice.languages << QLocale(QLocale::English);
    return choice;
}

bool installTranslations() {
    return install(chooseLanguages([](const char* name) { return qEnvironmentVariable(name); }, QLocale()));
}

bool installTranslations(const QLocale& locale) {
    LanguageChoice choice;
    choice.sourceTexts = locale.language() == QLocale::C;
    choice.languages << locale;
    return install(choice);
}

QString inUserLanguages(int& argc, char** argv, const std::function<QString()>& text) {
    std::optional<QCoreApplication> app;
    if (!QCoreApplication::instance())
        app.emplace(argc, argv);
    installTranslations();
    return text();
}

} // namespace gf
