#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <vector>

namespace gf {

// The recording being downloaded: its lines as received (line ends and carriage returns already taken out),
// appended by the downloader and read by every view of it: the data box, the live plot. A new download
// starts a new recording; nothing a view shows is ever converted back into it.
class Recording final : public QObject {
    Q_OBJECT
public:
    explicit Recording(QObject* parent = nullptr);

    // A new recording begins: the lines of the last one are gone.
    void start(qint16 number);
    void append(const QList<QByteArray>& lines);
    // No more lines will come: the download ended, whole or not.
    void finish();
    bool finished() const { return m_finished; }

    qint16 number() const { return m_number; }
    qsizetype size() const { return static_cast<qsizetype>(m_lines.size()); }
    bool isEmpty() const { return m_lines.empty(); }
    const QByteArray& line(qsizetype index) const { return m_lines[static_cast<size_t>(index)]; }
    // Characters in the lines, without their line ends.
    qint64 characters() const { return m_characters; }

signals:
    void started();
    // Lines first .. first + count - 1 have arrived.
    void linesAppended(qsizetype first, qsizetype count);
    void ended();

private:
    std::vector<QByteArray> m_lines;
    qint64 m_characters = 0;
    qint16 m_number = 0;
    bool m_finished = false;
};

} // namespace gf
