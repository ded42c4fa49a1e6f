/*
 * Builds every text the command line shows the user: the help and the one-line usage errors. Each
 * goes through tr(), so it follows the user's language, while the option names, file names and
 * exit codes sit inside the text unchanged. help() puts together a list of paragraphs. The System
 * argument picks the system-specific ones: how a run is stopped, how ports are numbered, the note
 * on device permissions and the examples. It then joins them. The error builders do not depend on
 * each other; each returns a ready message that begins with the program's name and mostly points
 * to --help.
 */
#include "shell/CommandLine.h"

#include <QOperatingSystemVersion>
#include <QStringList>

namespace gf {

// Any system type that Qt does not report as Windows gets the Unix help, so macOS, Android or an
// unknown type all count as Unix here.
CommandLine::System CommandLine::thisSystem() {
    return QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows ? System::Windows : System::Unix;
}

// The system is a parameter instead of being read inside, so either variant of the help can be
// built on any machine. The running one comes from thisSystem().
QString CommandLine::help(System system) {
    // This one flag picks four things: the exit-code line for a stopped run (130 only, or the four
    // signal codes), the port-numbering paragraph, whether the device-permission paragraph
    // appears, and which set of examples ends the help.
    const bool windows = system == System::Windows;
    // In pieces, so that a translator works on a paragraph at a time; the options keep their names in
    // every language.
    QStringList pieces{
        tr("usage: gaugefetch [--ports DEV1,DEV2,...]\n"
           "       gaugefetch --download N --output FILE [--ports DEV1,DEV2,...]\n"
           "       gaugefetch --download LIST --output-dir DIR [--overwrite] [--ports DEV1,DEV2,...]\n"
           "       gaugefetch --list-ports [--ports DEV1,DEV2,...]\n"
           "       gaugefetch --plot FILE [--png OUT.png [--size WIDTHxHEIGHT] | --check] [--relative]\n"
           "       gaugefetch --open\n"
           "       gaugefetch --version | --help\n"),
        tr("Downloads recordings from a KL460 extensometer datalogger on a serial port. Press CONNESSIONE: the\n"
           "program tries the port that worked last time, then ports 1 to 30, and opens the download window.\n"),
        tr("With --download the same connection and download run without any window (no display needed):\n"
           "recording N goes into FILE, progress and the outcome go to standard error (on a terminal the progress\n"
           "rewrites one line; into a pipe or a file it comes as a line a second), and the exit code says how it\n"
           "ended:\n"
           "  0  complete                          4  no datalogger found\n"
           "  2  wrong command line                5  the file cannot be written\n"
           "  3  not a valid recording number      6  interrupted: the connection was lost\n"
           "                                       7  interrupted: the datalogger went silent\n"
           "                                       8  --plot: the file holds nothing to draw\n"
           "                                       9  the recording is empty, or not on the datalogger\n") +
            (windows ? tr("  130  stopped by Ctrl+C, Ctrl+Break or closing the console window: nothing more is "
                          "asked,\n"
                          "       what arrived is kept and reported; a second Ctrl+C ends the program at once\n")
                     : tr("  129, 130, 141, 143  stopped by SIGHUP, Ctrl+C (SIGINT), SIGPIPE or SIGTERM: nothing more "
                          "is\n"
                          "            asked, what arrived is kept and reported; a second signal ends the program at "
                          "once\n")),
        tr("With --output-dir several recordings come over one connection: LIST holds numbers and ranges\n"
           "separated by commas (1-12,15), each checked like a single number. Each recording goes into DIR under\n"
           "the name the download window proposes (KL210_dd_mm_yy_file_NN.txt). A file that exists is kept and its\n"
           "recording skipped, unless --overwrite is given; a recording the datalogger does not have leaves no "
           "file.\n"
           "A table on standard error ends the run (number, lines, bytes, seconds, outcome); the exit code is the\n"
           "worst outcome (9 when a recording was empty or missing and the rest complete). A lost connection or a\n"
           "silent datalogger stops the batch there: what arrived is kept under a name that says so\n"
           "(KL210_dd_mm_yy_file_NN.incomplete.txt), so that running the batch again downloads that recording\n"
           "again, and the table names the recordings not downloaded.\n"),
        tr("Language: the windows, the progress, the outcome and the table are in the language of the system\n"
           "(Italian and German are built in; others get English). Scripts that read them set LC_ALL=C, or\n"
           "LANGUAGE=C: the program then writes its original English texts, whose words stay the same for every\n"
           "count (\"complete: 1 lines\", \"complete: 2 lines\"), whatever the system's language. The exit codes,\n"
           "the options and the data files are the same in every language.\n"),
        windows
            ? tr("Port numbers:\n"
                 "  Port n is COMn, as the Device Manager shows it under \"Ports (COM & LPT)\".\n")
            : tr("Port numbers:\n"
                 "  On Windows port n is COMn. Elsewhere port n is the n-th serial device of this machine in this "
                 "order:\n"
                 "  /dev/ttyUSB0, ttyUSB1, ..., /dev/ttyACM0, ..., /dev/ttyAMA0, ..., /dev/rfcomm0, ..., /dev/ttyS0, "
                 "...\n"
                 "  (only devices that exist), so a USB-serial adapter is port 1 without any configuration. The "
                 "devices\n"
                 "  are numbered afresh at every scan: an adapter plugged in after the start is found.\n"),
        tr("Options:\n"
           "  --ports DEV1,DEV2,...  port 1 is DEV1, port 2 is DEV2, and so on; a number without a device does not\n"
           "                         exist. Without this option the environment variable GAUGEFETCH_PORTS is read,\n"
           "                         with the same comma-separated list. Devices beyond port 30 are\n"
           "                         never scanned; the program says so when the list is longer.\n"
           "  --download N           download recording N without windows (needs --output)\n"
           "  --output FILE          the data file of --download\n"
           "  --output-dir DIR       the folder of a batch download (--download LIST)\n"
           "  --overwrite            a batch replaces files that exist instead of skipping their recordings\n"
           "  --list-ports           print which device each port number opens, and exit; a listed device that\n"
           "                         is not on this machine is marked as one that does not exist\n"
           "  --plot FILE            draw the readings of a saved data file: each column of numbers is a line\n"
           "                         against the date and time of the readings (or their line numbers)\n"
           "  --png OUT.png          with --plot, draw the picture into OUT.png instead of a window (no display\n"
           "                         needed); its name's ending says the kind: .png, .jpg, .pdf or .svg (where\n"
           "                         this build can write SVG); exit code 8 when the file holds no reading that\n"
           "                         can be drawn, 5 when FILE is not a regular file, a file cannot be read or\n"
           "                         written or the ending names no kind it writes, 2 when OUT.png is FILE itself\n"
           "  --relative             with --png, draw each column as its change since its first reading; with\n"
           "                         --check, tell each column's changes since its first reading too\n"
           "  --open                 ask for a data file in a dialog and draw it in a window\n"
           "  --size WxH             the picture's size in pixels (default 1200x700)\n"
           "  --check                with --plot, draw nothing: print a check of the recording (each column's\n"
           "                         readings, times and usual interval, its gaps, suspect readings, time going\n"
           "                         back, lines skipped); exit code 8 when nothing in it can be drawn, else 0.\n"
           "                         --png prints the same check on standard error once the picture is written\n"
           "  -V, --version          print the program's version, and exit\n"
           "  -h, --help             this text\n"),
    };
    // On Windows the examples use COM names and a drive path. The doubled backslashes in the
    // literal come out as single ones in the printed text.
    if (windows) {
        pieces << tr("Examples:\n"
                     "  gaugefetch --download 7 --output recording7.txt\n"
                     "  gaugefetch --download 1-12,15 --output-dir C:\\data\\site4 --ports COM3\n"
                     "  gaugefetch --list-ports --ports COM3,COM12\n"
                     "  gaugefetch --plot recording7.txt --png recording7.png --size 1600x900\n");
    } else {
        // The two pieces are appended in this order: the permission note and then the examples. So
        // on both systems the help ends with the examples.
        pieces << tr("Serial ports: to open them without being root, your user must belong to the group that owns "
                     "the\n"
                     "devices, on Debian \"dialout\": sudo usermod -aG dialout $USER, then log out and log in again.\n")
               << tr("Examples:\n"
                     "  gaugefetch --download 7 --output recording7.txt\n"
                     "  gaugefetch --download 1-12,15 --output-dir /data/site4 --ports /dev/ttyUSB0\n"
                     "  gaugefetch --list-ports --ports /dev/ttyUSB0,/dev/ttyACM0\n"
                     "  gaugefetch --plot recording7.txt --png recording7.png --size 1600x900\n");
    }
    // Each piece already ends in a newline, and the join adds one more, so one empty line
    // separates the paragraphs. For example, "A\n" and "B\n" become "A\n\nB\n". The final newline
    // of the last piece stays.
    return pieces.join(QLatin1Char('\n'));
}

// Only the prefix and the pointer to --help are translated here. The reason is put in exactly as
// given.
QString CommandLine::parseError(const QString& reason) {
    return tr("gaugefetch: %1 (see --help)").arg(reason);
}

// In the file case %1 appears twice. QString::arg replaces every occurrence of the lowest-numbered
// marker, so both places get the argument. For example, "rec.txt" yields "... unexpected argument
// "rec.txt"; to draw a data file: --plot rec.txt (see --help)".
QString CommandLine::unexpectedArgument(const QString& argument, bool isFile) {
    // A file given the way a file manager gives it: say how to draw it.
    return isFile
               ? tr("gaugefetch: unexpected argument \"%1\"; to draw a data file: --plot %1 (see --help)").arg(argument)
               : tr("gaugefetch: unexpected argument \"%1\" (see --help)").arg(argument);
}

// A fixed text with no arguments. It names the two ways --plot is used: a picture, or a check.
QString CommandLine::plotUsage() {
    return tr("gaugefetch: --plot FILE, with --png OUT.png and --size WxH for a picture or --check for a check of "
              "the recording (see --help)");
}

// The accepted bounds are written into the message itself. A changed limit therefore means
// changing this string and its translations too.
QString CommandLine::sizeUsage() {
    return tr("gaugefetch: --size takes WIDTHxHEIGHT in pixels, 200x150 to 10000x10000");
}

// The text names both destinations of --download in one sentence, covering the single download and
// the batch.
QString CommandLine::downloadUsage() {
    return tr("gaugefetch: --download goes with either --output FILE or --output-dir DIR (see --help)");
}

// --overwrite only makes sense for a batch, where existing files are otherwise kept. This message
// ties it to --output-dir.
QString CommandLine::overwriteUsage() {
    return tr("gaugefetch: --overwrite goes with --output-dir DIR (see --help)");
}

// The two-argument arg() fills %1 with `where` and %2 with `list` in one pass, so a list that
// happens to contain "%1" is not replaced a second time. For example, where "--ports" and list
// "COM3,,COM4" give: gaugefetch: --ports "COM3,,COM4" holds an empty device name...
QString CommandLine::emptyPortName(const QString& where, const QString& list) {
    return tr("gaugefetch: %1 \"%2\" holds an empty device name: give the devices separated by single commas "
              "(see --help)")
        .arg(where, list);
}

// A two-line message. The second line is an indented command that shows the windowless download in
// place of the windows that cannot open.
QString CommandLine::noDisplay() {
    return tr("gaugefetch: no display to open the windows on. To download without windows:\n"
              "  gaugefetch --download N --output FILE [--ports DEV]   (see --help)");
}

} // namespace gf
