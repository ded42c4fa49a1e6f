#pragma once

#include <QLocale>

namespace gf {

// Installs the program's translation and Qt's own (the file dialog, the message boxes' buttons) for the
// locale's languages, into the running application. A language without a translation keeps the source
// texts. Returns whether the program's own translation was found.
bool installTranslations(const QLocale& locale = QLocale());

} // namespace gf
