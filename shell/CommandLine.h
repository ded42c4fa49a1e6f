#pragma once

#include <QCoreApplication>
#include <QString>

namespace gf {

// What the command line says of itself, in the user's language: the help and the usage errors. The
// options, the file names and the exit codes stay as they are in every language.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(gf::CommandLine)

public:
    // The systems whose help differs: how a run is stopped, how ports are named in the examples, whether the
    // user needs to be let at the devices.
    enum class System { Unix, Windows };
    static System thisSystem();
    static QString help(System system);
    // QCommandLineParser's own reason, which Qt's translations cover.
    static QString parseError(const QString& reason);
    // `isFile`: the argument names an existing file, as a file manager passes one.
    static QString unexpectedArgument(const QString& argument, bool isFile);
    static QString plotUsage();
    static QString sizeUsage();
    static QString downloadUsage();
    static QString overwriteUsage();
    // `where` (the option or the environment variable) gave `list`, which holds an empty device name.
    static QString emptyPortName(const QString& where, const QString& list);
    static QString noDisplay();
};

} // namespace gf
