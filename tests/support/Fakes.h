#pragma once

#include "LoggerModel.h"
#include "seams/EventPump.h"
#include "seams/Prompts.h"
#include "seriallink/CommControl.h"

#include <QList>
#include <deque>
#include <functional>
#include <map>
#include <memory>

namespace gf::test {

// Time that moves only when the code under test waits.
class FakeClock final : public Clock {
public:
    Nanos now() const override { return m_now; }
    void advance(Nanos d) { m_now += d; }

private:
    Nanos m_now = 1000s;
};

class FakePump final : public EventPump {
public:
    explicit FakePump(FakeClock& clock) : m_clock(clock) {}

    void processEvents() override {
        ++processed;
        if (onProcessEvents)
            onProcessEvents();
    }
    void pause(Nanos d) override {
        ++pauses;
        if (onPause)
            onPause(d);
        m_clock.advance(std::max(d, Nanos(1)));
    }
    // The windows run while the time passes: a click or a close can come at its start.
    void rest(Nanos d) override {
        ++rests;
        if (onRest)
            onRest(d);
        if (onProcessEvents)
            onProcessEvents();
        m_clock.advance(std::max(d, Nanos(1)));
    }
    bool quitting() const override { return m_quitting; }
    void quit() override { m_quitting = true; }

    int processed = 0;
    int pauses = 0;
    int rests = 0;
    // Stands for a click or a close that the user makes while events are processed.
    std::function<void()> onProcessEvents;
    // See each pause and each rest as it starts.
    std::function<void(Nanos)> onPause;
    std::function<void(Nanos)> onRest;

private:
    FakeClock& m_clock;
    bool m_quitting = false;
};

// A scripted serial control. Each port number may have a device behind it that answers what it
// receives; replies arrive after a latency, and any operation can be made to fail.
class FakeComm final : public CommControl {
public:
    enum class Op { CommPort, Settings, Open, Close, Output, Input, Count };

    struct Device {
        // Answers one received character; the reply arrives `latency` later, `charTime` per character.
        std::function<QByteArray(char)> respond;
        Nanos latency = 2ms;
        Nanos charTime = 0ns;
        // With a size, replies come in pieces of that many characters, `pieceGap` apart (charTime unused).
        qsizetype piece = 0;
        Nanos pieceGap = 0ns;
        std::optional<CommFault> openFault;
        // What the failure to open says, as the serial control would.
        QString openFaultText = QStringLiteral("scripted open failure");
        // Sent unasked from the opening on, paced like a reply: a logger still sending a recording.
        QByteArray unasked;
    };
    struct Sent {
        Nanos at;
        qint16 port;
        QByteArray bytes;
    };

    explicit FakeComm(FakeClock& clock) : m_clock(clock) {}

    // A logger played by the shared model; the model stays owned here.
    kl460::LoggerModel& addLogger(qint16 port, kl460::LoggerModel::Options options = {});
    void addDevice(qint16 port, Device device) { m_devices[port] = std::move(device); }
    // The device on a port, to change its pace or replies from now on.
    Device& device(qint16 port) { return m_devices.at(port); }
    // Characters that arrive `after` from now, whatever was sent.
    void deliver(const QByteArray& bytes, Nanos after = 0ns);
    // The next call of `op` fails with that fault (after `skip` successful calls).
    void failOn(Op op, CommFault fault, int skip = 0) { m_failures[op] = {fault, skip}; }
    // From `after` on, the line is gone: reads fail and the port closes.
    void loseLineAfter(Nanos after) { m_lostAt = m_clock.now() + after; }
    // A lost line hands out what arrived before it went, then reads fail: as the system's controls do.
    bool lossKeepsWhatArrived = false;

    void setCommPort(qint16 port) override;
    qint16 commPort() const override { return m_port; }
    void setSettings(const LineSettings& settings) override;
    void setInputLen(int length) override { inputLen = length; }
    void setDTREnable(bool enable) override { dtr = enable; }
    int inBufferCount() override;
    void clearInBuffer() override;
    void setPortOpen(bool open) override;
    bool portOpen() const override { return m_open; }
    void output(const QByteArray& data) override;
    QByteArray input() override;
    void waitForNewInput(Nanos limit) override;
    void holdBackgroundReads(bool hold) override {
        releases += held && !hold ? 1 : 0;
        held = hold;
    }
    void refreshPorts() override { ++refreshes; }
    QString deviceName(qint16 port) const override {
        return m_devices.count(port) ? QStringLiteral("/dev/fake%1").arg(port) : QString();
    }

    QByteArray sentText() const;
    QByteArray buffered() const { return m_buffer; }

    QList<Sent> sent;
    QList<qint16> opened;
    QList<qint16> selected;               // every port number written, in order
    std::optional<LineSettings> settings; // none until set
    int inputLen = 0;
    bool dtr = false;
    int refreshes = 0;
    bool held = false; // background reads held
    int releases = 0;

private:
    void maybeFail(Op op);
    void reply(const Device& device, const QByteArray& text);
    void requireOpen();
    void collect();

    struct Arrival {
        Nanos at;
        QByteArray bytes;
    };
    struct Failure {
        CommFault fault;
        int skip;
    };

    FakeClock& m_clock;
    std::map<qint16, Device> m_devices;
    std::map<qint16, std::shared_ptr<kl460::LoggerModel>> m_models;
    std::map<Op, Failure> m_failures;
    std::deque<Arrival> m_pending;
    QByteArray m_buffer;
    qint16 m_port = 1;
    bool m_open = false;
    std::optional<Nanos> m_lostAt;
    // What a lost line had received, still to be read (lossKeepsWhatArrived).
    QByteArray m_keptFromLostLine;
};

// A logger played by the shared model, as the simulator plays it. Where a test needs bytes the model never
// sends, `recording` stands for every recording asked for: read at that moment and sent as it is (cut short,
// or without its prompt).
FakeComm::Device modelLogger(std::shared_ptr<kl460::LoggerModel> model, std::function<QByteArray()> recording = {});

// A logger that sends what `recording` holds at that moment for any recording asked for.
inline FakeComm::Device scriptedLogger(const QByteArray* recording) {
    return modelLogger(std::make_shared<kl460::LoggerModel>(), [recording] { return *recording; });
}

// The device with `answer` in place of its own reply to `c`: a reply no logger model gives.
inline FakeComm::Device answering(FakeComm::Device device, char c, const QByteArray& answer) {
    device.respond = [usual = device.respond, c, answer](char got) { return got == c ? answer : usual(got); };
    return device;
}

class FakePrompts final : public Prompts {
public:
    MsgAnswer message(const MessageRequest& request) override {
        messages.append(request);
        if (onMessage)
            onMessage(request);
        return answers.empty() ? MsgAnswer::Ok : answers.takeFirst();
    }
    std::optional<QString> saveFile(const SaveRequest& request) override {
        saves.append(request);
        return savePaths.empty() ? std::nullopt : savePaths.takeFirst();
    }
    std::optional<QString> openFile(const OpenRequest& request) override {
        opens.append(request);
        return openPaths.empty() ? std::nullopt : openPaths.takeFirst();
    }
    std::optional<QString> chooseFolder(const FolderRequest& request) override {
        folderRequests.append(request);
        return folders.empty() ? std::nullopt : folders.takeFirst();
    }

    QList<MessageRequest> messages;
    QList<MsgAnswer> answers;
    QList<SaveRequest> saves;
    QList<std::optional<QString>> savePaths;
    QList<OpenRequest> opens;
    QList<std::optional<QString>> openPaths;
    QList<FolderRequest> folderRequests;
    QList<std::optional<QString>> folders;
    std::function<void(const MessageRequest&)> onMessage;
};

class FakeBeeper final : public Beeper {
public:
    void beep() override { ++beeps; }
    int beeps = 0;
};

} // namespace gf::test
