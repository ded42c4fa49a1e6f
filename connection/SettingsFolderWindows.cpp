#include "connection/SettingsFile.h"

#include <QStandardPaths>

namespace gf {

// The roaming application data (%APPDATA%), where Windows programs keep what follows their user; Qt's
// configuration location there is the machine's local one.
QString userSettingsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace gf
