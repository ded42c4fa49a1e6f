#pragma once

#include "LoggerModel.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <thread>
#include <unistd.h>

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

// Keeps a test from hanging on a FIFO: once `limit` has passed, opens the FIFO's other end again and again
// until the guard is gone, so an open or a read of it returns; fired() tells that it had to.
class FifoGuard {
public:
    explicit FifoGuard(const QString& fifo, std::chrono::milliseconds limit = std::chrono::seconds(5))
        : m_path(QFile::encodeName(fifo)), m_thread([this, limit] { run(limit); }) {}
    ~FifoGuard() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    bool fired() const { return m_fired; }

private:
    void run(std::chrono::milliseconds limit) {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_wake.wait_for(lock, limit, [this] { return m_done; }))
            return;
        m_fired = true;
        while (!m_done) {
            const int fd = ::open(m_path.constData(), O_RDWR | O_NONBLOCK);
            m_wake.wait_for(lock, std::chrono::milliseconds(20), [this] { return m_done; });
            if (fd >= 0)
                ::close(fd);
        }
    }
    QByteArray m_path;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::atomic<bool> m_fired{false};
    std::thread m_thread;
};

} // namespace gf::test
