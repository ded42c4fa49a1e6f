/*
 * Runs the simulator as a child process for the life of a SimProcess. The constructor starts it
 * and takes the first line it prints as the device path, and the destructor stops it.
 */
#include "SimProcess.h"

#include <csignal>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace gf::test {

SimProcess::SimProcess(const QStringList& args) {
    m_process.setProgram(QStringLiteral(KL460_SIM_PATH));
    m_process.setArguments(args);
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    // A test or bench stopped from outside does not leave its simulator behind, holding a pseudo-terminal.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_process.start();
    if (!m_process.waitForStarted(5000)) {
        m_error = m_process.errorString();
        return;
    }
    // Waits up to 5 s for each read until a whole first line is there. If none comes, an empty
    // device keeps started() false and the error output is saved.
    while (!m_process.canReadLine() && m_process.waitForReadyRead(5000)) {
    }
    m_device = QString::fromLocal8Bit(m_process.readLine()).trimmed();
    if (m_device.isEmpty())
        m_error = QString::fromLocal8Bit(m_process.readAllStandardError());
}

SimProcess::~SimProcess() {
    stop();
}

void SimProcess::stop() {
    if (m_process.state() == QProcess::NotRunning)
        return;
    // Asks the process to end first, and kills it only if it has not finished within 3 s.
    m_process.terminate();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

bool SimProcess::waitForExit(int ms) {
    return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(ms);
}

bool SimProcess::pseudoTerminalsAvailable() {
    const int fd = posix_openpt(O_RDWR | O_NOCTTY);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

QString SimProcess::missingDevice() {
    return QStringLiteral("/dev/gaugefetch-test-no-such-device");
}

} // namespace gf::test
