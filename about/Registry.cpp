/*
 * Runs other programs through Qt and checks whether a path names a regular file.
 */
#include "about/Registry.h"

#include <QFileInfo>
#include <QProcess>

namespace gf {

bool ProcessLauncher::isFile(const QString& path) {
    return QFileInfo(path).isFile();
}

bool ProcessLauncher::start(const QString& path) {
    // The path itself is the program to run, with no arguments.
    return QProcess::startDetached(path, {});
}

} // namespace gf
