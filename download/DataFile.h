#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>

namespace gf {

// The data file of one download, written so that no file the user keeps is lost and nothing is written
// through a link. Files are always created exclusively: a link, even a dangling one, is never followed.
// Each line goes straight to the system, so a failure is seen at the line that caused it, and the file is
// cut back to its last complete line.
class DataFile {
    Q_DECLARE_TR_FUNCTIONS(gf::DataFile)

public:
    enum class Placement {
        // Straight under the final name, which must be free: the lines received are there whatever happens.
        Direct,
        // Beside the final name under a name of its own; it replaces whatever is at the final name once the
        // recording is whole, so an existing file is never replaced by a fragment.
        ReplaceAtEnd,
        // Beside, like ReplaceAtEnd, but at the end it takes the final name only while nothing is there.
        PlaceAtEnd,
    };

    // Where the lines of a download that did not arrive whole stay, when the final name was free.
    enum class Fragment {
        // Under the final name: the file chosen holds the lines received so far.
        TakesFinalName,
        // Under the name incompletePath() gives, so that no fragment passes for a recording and a run that
        // fetches what is missing downloads it again.
        NamedIncomplete,
    };

    DataFile(QString path, Placement placement, Fragment fragment = Fragment::TakesFinalName);
    ~DataFile();
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    // "name.incomplete.txt" beside "name.txt".
    static QString incompletePath(const QString& path);
    // Whether anything is at `path`: a file, a folder, a special file or a link, dangling or not.
    static bool occupied(const QString& path);

    // Creates the file the lines go to; false, with the reason in error(), when it cannot.
    bool open();
    void write(const QByteArray& line);
    // The recording is whole: puts it under its final name. False, with the reason in error(), when it
    // cannot; the lines stay in writingPath().
    bool finish();
    // Nothing worth keeping arrived: removes the file this run created.
    void discard();
    // Ended early: closes. A file that was at the final name stays as it was and the lines stay beside it;
    // otherwise they take the final name (or the incomplete one, as the fragment rule says), while it is free.
    void keep();

    QString path() const { return m_path; }
    // Where the lines are: the final name, or the name beside it until finish().
    QString writingPath() const { return m_writing; }
    bool aside() const { return m_placement != Placement::Direct; }
    // Something was at the final name when the file was opened: it is replaced only by finish().
    bool replacing() const { return m_replacing; }
    bool failed() const { return !m_error.isEmpty(); }
    QString error() const { return m_error; }
    qint64 lines() const { return m_lines; }
    // Bytes in the file: its whole lines with their line ends.
    qint64 size() const { return m_size; }

private:
    // Creates `path` exclusively and makes it the file the lines go to.
    bool create(const QString& path);
    bool openAside();
    // Gives the file being written the permissions, owner and group of the one at `path`, as far as allowed.
    void takeIdentityOf(const QString& path);

    QString m_path;
    Placement m_placement;
    Fragment m_fragment;
    QFile m_file;
    // Where the lines go: the final name, or the name beside it.
    QString m_writing;
    QString m_error;
    qint64 m_size = 0;
    qint64 m_lines = 0;
    bool m_created = false;
    bool m_replacing = false;
};

} // namespace gf
