/*
 * Uses Qt's writable per-application configuration location as the user's settings folder.
 */
#include "connection/SettingsFile.h"

#include <QStandardPaths>

namespace gf {

QString userSettingsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

} // namespace gf
