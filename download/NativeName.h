#pragma once

#include <QByteArray>
#include <QString>

namespace gf {

// File names as the system has them. Elsewhere than on Windows a name is any bytes, not always valid UTF-8
// (a memory stick written by an older system); such bytes are carried in the text as lone surrogates
// U+DC80..U+DCFF and given back exactly, so that a name given on the command line is the one used.
QString fromNativeName(const QByteArray& name);
QByteArray nativeName(const QString& name);

} // namespace gf
