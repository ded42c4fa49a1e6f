#include "i18n/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace gf {

namespace {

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

} // namespace

bool installTranslations(const QLocale& locale) {
    if (!QCoreApplication::instance())
        return false;
    // Qt's own first: the program's texts are looked up in the translator installed last.
    QTranslator* qt = freshTranslator("gaugefetch-qt");
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    QTranslator* own = freshTranslator("gaugefetch-own");
    // Built into the program: the translations cannot go missing from an installation.
    const bool found = own->load(locale, QStringLiteral("gaugefetch"), QStringLiteral("_"), QStringLiteral(":/i18n"));
    if (found)
        QCoreApplication::installTranslator(own);
    return found;
}

} // namespace gf
