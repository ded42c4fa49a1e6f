#pragma once

#include <QByteArray>
#include <QString>

namespace gf {

// The text without the spaces around it. Only spaces: a tab or a line end is something typed or sent, and
// stays for whoever judges the text.
namespace detail {
inline bool isSpace(char c) {
    return c == ' ';
}
inline bool isSpace(QChar c) {
    return c == QLatin1Char(' ');
}
} // namespace detail

template <typename Text> Text withoutSurroundingSpaces(const Text& text) {
    const auto isSpace = [&](qsizetype i) { return detail::isSpace(text.at(i)); };
    qsizetype first = 0, last = text.size();
    while (first < last && isSpace(first))
        ++first;
    while (last > first && isSpace(last - 1))
        --last;
    return text.mid(first, last - first);
}

} // namespace gf
