/*
 * Implements a scripted serial control whose time comes only from the shared FakeClock, so nothing
 * happens on its own. Bytes sent with output are recorded and handed one character at a time to
 * the port's device. reply schedules each answer into m_pending, which is kept in arrival order,
 * and collect moves the entries that are due into m_buffer when the code under test reads or
 * counts. waitForNewInput moves the clock to the next arrival, the line loss or the limit,
 * whichever comes first. Scripted failures fire through maybeFail before an operation, and a lost
 * line closes the port at the next checked call.
 */
#include "Fakes.h"

#include <utility>

namespace gf::test {

FakeComm::Device modelLogger(std::shared_ptr<kl460::LoggerModel> model, std::function<QByteArray()> recording) {
    FakeComm::Device device;
    // Each character goes through the model. When a recording function is given it replaces any
    // reply marked as a recording; otherwise the model's own text is sent.
    device.respond = [model, recording](char c) {
        const kl460::LoggerModel::Reply reply = model->feed(c);
        return reply.recording && recording ? recording() : QByteArray::fromStdString(reply.text);
    };
    return device;
}

kl460::LoggerModel& FakeComm::addLogger(qint16 port, kl460::LoggerModel::Options options) {
    auto model = std::make_shared<kl460::LoggerModel>(std::move(options));
    // Holding the model here as well keeps the returned reference valid even if the port's device
    // is later replaced.
    m_models[port] = model;
    m_devices[port] = modelLogger(model);
    return *model;
}

void FakeComm::deliver(const QByteArray& bytes, Nanos after) {
    Arrival arrival{m_clock.now() + after, bytes};
    // Appending is the usual case. Otherwise the arrival goes after every entry due at or before
    // it, so equal times keep their delivery order and collect can stop at the first entry still
    // in the future.
    if (m_pending.empty() || m_pending.back().at <= arrival.at) {
        m_pending.push_back(arrival);
        return;
    }
    auto it = m_pending.begin();
    while (it != m_pending.end() && it->at <= arrival.at)
        ++it;
    m_pending.insert(it, arrival);
}

void FakeComm::maybeFail(Op op) {
    const auto it = m_failures.find(op);
    if (it == m_failures.end())
        return;
    // With skip 2, two calls pass and the third throws; the entry is then erased, so a scripted
    // failure fires once.
    if (it->second.skip > 0) {
        --it->second.skip;
        return;
    }
    const CommFault fault = it->second.fault;
    m_failures.erase(it);
    throw CommError(fault, QStringLiteral("scripted failure"));
}

void FakeComm::requireOpen() {
    // The loss is noticed only when a checked call runs at or after its time. With
    // lossKeepsWhatArrived, the buffer and the pending arrivals due by the loss are set aside for
    // input to hand out.
    if (m_lostAt && m_clock.now() >= *m_lostAt) {
        if (lossKeepsWhatArrived) {
            m_keptFromLostLine = std::exchange(m_buffer, {});
            for (; !m_pending.empty() && m_pending.front().at <= *m_lostAt; m_pending.pop_front())
                m_keptFromLostLine += m_pending.front().bytes;
        }
        m_open = false;
        m_lostAt.reset();
        throw CommError(CommFault::LineLost, QStringLiteral("line lost"));
    }
    if (!m_open)
        throw CommError(CommFault::NotOpen, QStringLiteral("Device not open"));
}

void FakeComm::collect() {
    while (!m_pending.empty() && m_pending.front().at <= m_clock.now()) {
        m_buffer += m_pending.front().bytes;
        m_pending.pop_front();
    }
}

void FakeComm::setCommPort(qint16 port) {
    maybeFail(Op::CommPort);
    selected.append(port);
    // The port is recorded before the check, so a refused change still shows in selected.
    if (m_open)
        throw CommError(CommFault::AlreadyOpen, QStringLiteral("Port already open"));
    m_port = port;
}

void FakeComm::setSettings(const LineSettings& line) {
    maybeFail(Op::Settings);
    settings = line;
}

int FakeComm::inBufferCount() {
    maybeFail(Op::Count);
    requireOpen();
    collect();
    return static_cast<int>(m_buffer.size());
}

void FakeComm::clearInBuffer() {
    // Clearing a closed port does nothing rather than throw.
    if (!m_open)
        return;
    collect();
    m_buffer.clear();
}

void FakeComm::setPortOpen(bool open) {
    maybeFail(open ? Op::Open : Op::Close);
    if (!open) {
        m_open = false;
        // Closing discards everything in flight, including bytes kept from a lost line, so a
        // reopen starts empty.
        m_pending.clear();
        m_buffer.clear();
        m_keptFromLostLine.clear();
        return;
    }
    if (m_open)
        throw CommError(CommFault::AlreadyOpen, QStringLiteral("Port already open"));
    const auto it = m_devices.find(m_port);
    if (it == m_devices.end())
        throw CommError(CommFault::InvalidPort, QStringLiteral("Invalid port number"));
    if (it->second.openFault)
        throw CommError(*it->second.openFault, it->second.openFaultText);
    m_open = true;
    opened.append(m_port);
    // A device's unasked text starts arriving from the moment of opening, paced like any reply.
    reply(it->second, it->second.unasked);
}

void FakeComm::reply(const Device& device, const QByteArray& text) {
    if (text.isEmpty())
        return;
    if (device.piece > 0) {
        // With piece 4 and a 10-character reply, pieces of 4, 4 and 2 characters arrive at
        // latency, latency plus one gap and latency plus two gaps.
        for (qsizetype i = 0; i * device.piece < text.size(); ++i)
            deliver(text.mid(i * device.piece, device.piece), device.latency + device.pieceGap * i);
        return;
    }
    if (device.charTime == Nanos::zero()) {
        deliver(text, device.latency);
        return;
    }
    // The first character arrives one charTime after the latency: with 2 ms latency and 1 ms per
    // character, "ab" lands at 3 ms and 4 ms.
    for (qsizetype i = 0; i < text.size(); ++i)
        deliver(text.mid(i, 1), device.latency + device.charTime * (i + 1));
}

void FakeComm::output(const QByteArray& data) {
    maybeFail(Op::Output);
    requireOpen();
    sent.append({m_clock.now(), m_port, data});
    // operator[] gives a port with no device an empty one, whose missing respond means nothing is
    // answered.
    Device& device = m_devices[m_port];
    if (!device.respond)
        return;
    for (const char c : data)
        reply(device, device.respond(c));
}

QByteArray FakeComm::input() {
    maybeFail(Op::Input);
    // Once the line is gone, input hands out the kept bytes instead of throwing until they are
    // used up; only then does the error reach the caller.
    try {
        requireOpen();
    } catch (const CommError&) {
        if (m_keptFromLostLine.isEmpty())
            throw;
        return takeInput(m_keptFromLostLine, inputLen);
    }
    collect();
    return takeInput(m_buffer, inputLen);
}

void FakeComm::waitForNewInput(Nanos limit) {
    const Nanos now = m_clock.now();
    Nanos until = now + limit;
    // Stops early at a pending arrival or at the loss when either comes before the limit. One that
    // is already due leaves the clock where it is.
    if (!m_pending.empty() && m_pending.front().at < until)
        until = std::max(now, m_pending.front().at);
    if (m_lostAt && *m_lostAt < until)
        until = std::max(now, *m_lostAt);
    m_clock.advance(until - now);
}

QByteArray FakeComm::sentText() const {
    QByteArray all;
    for (const Sent& s : sent)
        all += s.bytes;
    return all;
}

} // namespace gf::test
