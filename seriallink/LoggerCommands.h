#pragma once

#include "seriallink/SerialSession.h"

#include <QByteArray>

namespace gf::commands {

// The logger's commands over an open session, each with the waits it needs and how its answer is judged.
// The wake-up and the banner belong to the session's probe, which opens the line.

// "V": whether the logger names the model this program serves.
bool identify(SerialSession& session);

// "D", then the recording's number once the logger has asked for it. The question must end at the prompt:
// anything else is returned as it ended, and nothing more is sent. Once this returns a terminated result,
// the recording follows on the line.
ReadResult requestRecording(SerialSession& session, qint16 number);

// "z" and the code that erases the logger's recordings and settings; false when not all of it went out.
bool eraseAll(SerialSession& session);

// The identification answer without its CR LF pairs.
QByteArray withoutCrLf(QByteArray reply);

} // namespace gf::commands
