/*
 * Holds the lines of the recording being downloaded and signals each change: start empties it,
 * append adds lines, finish marks the end.
 */
#include "download/Recording.h"

namespace gf {

Recording::Recording(QObject* parent) : QObject(parent) {}

void Recording::start(qint16 number) {
    m_lines.clear();
    m_lines.shrink_to_fit(); // a long recording's room goes back with it
    m_characters = 0;
    m_number = number;
    m_finished = false;
    emit started();
}

void Recording::append(const QList<QByteArray>& lines) {
    if (lines.isEmpty())
        return;
    // Taken before inserting, so linesAppended names exactly the new range.
    const qsizetype first = size();
    m_lines.insert(m_lines.end(), lines.cbegin(), lines.cend());
    for (const QByteArray& line : lines)
        m_characters += line.size();
    emit linesAppended(first, lines.size());
}

void Recording::finish() {
    m_finished = true;
    emit ended();
}

} // namespace gf
