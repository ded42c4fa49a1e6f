#include "seriallink/LoggerCommands.h"

#include "seriallink/Dialogue.h"

namespace gf::commands {

QByteArray withoutCrLf(QByteArray reply) {
    return reply.replace("\r\n", "");
}

bool identify(SerialSession& session) {
    session.flushInput();
    session.waitHundredths(dialogue::kBeforeIdentify);
    session.sendCommand(dialogue::kIdentify, {});
    const ReadResult reply = session.readUntil(dialogue::kPrompt);
    return reply.terminated() && withoutCrLf(reply.text) == dialogue::kIdentification;
}

ReadResult requestRecording(SerialSession& session, qint16 number) {
    ReadResult closing;
    closing.end = ReadResult::End::Closing;
    session.flushInput();
    session.sendCommand(dialogue::kDownload, {});
    session.waitHundredths(dialogue::kAfterDownloadCommand);
    if (session.closing())
        return closing;
    // The logger's question for the number; what it says does not matter, but it must end at the prompt:
    // anything else is not a logger ready for a number, and what followed would not be the recording.
    const ReadResult question = session.readUntil(dialogue::kPrompt);
    if (!question.terminated())
        return question;
    session.flushInput();
    // The checked value in plain digits: "1e1" or "+7" as typed would ask for another recording.
    session.sendCommand({}, QByteArray::number(number) + dialogue::kFieldEnd);
    if (session.closing())
        return closing;
    session.waitHundredths(dialogue::kAfterFileNumber);
    return question;
}

bool eraseAll(SerialSession& session) {
    return session.sendCommand(dialogue::kReset, dialogue::kResetCode);
}

} // namespace gf::commands
