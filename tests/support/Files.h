#pragma once

#include "LoggerModel.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace gf::test {

// The whole file, or "<missing>" when it cannot be read.
inline QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A built-in recording of the simulator as the data file must hold it: its lines ended by CR LF.
inline QByteArray recordingFile(long number) {
    kl460::LoggerModel model;
    model.loadBuiltInSamples();
    QByteArray text = QByteArray::fromStdString(model.recordingText(number));
    text.chop(1); // the prompt
    return text;
}

} // namespace gf::test
