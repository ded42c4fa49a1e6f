#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <functional>

namespace gf {

// The languages a user asks for, read the way command-line programs read them: LC_ALL, else LC_MESSAGES, else
// LANG names the locale of the texts, and C or POSIX there means the program's own texts, untouched, whatever
// else is set (scripts rely on it); otherwise LANGUAGE, when set, lists the languages in order, and a C in that
// list means the program's own texts from there on; otherwise the system's languages.
struct LanguageChoice {
    // The source texts and nothing else: not even the English plural forms.
    bool sourceTexts = false;
    // In order of preference; the first with a translation of the program's texts is used.
    QList<QLocale> languages;
};

// `variable` gives an environment variable's value, empty when it is not set; `system` is the system's locale.
LanguageChoice chooseLanguages(const std::function<QString(const char*)>& variable, const QLocale& system);

// Installs the program's translation and Qt's own (the file dialog, the message boxes' buttons) for the user's
// languages (chooseLanguages on this process's environment and QLocale()) into the running application.
// Returns whether a translation of the program's texts was installed; the English one holds only the plural
// forms of the texts that count ("1 line", "2 lines").
bool installTranslations();
// The same for `locale` alone; the C locale removes every translation installed before.
bool installTranslations(const QLocale& locale);

// `text` in the user's languages also where the program has no application object yet (translations need
// one): one is made for the text alone then, for a program that ends with a message.
QString inUserLanguages(int& argc, char** argv, const std::function<QString()>& text);

} // namespace gf
