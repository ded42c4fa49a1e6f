#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace gf {

// Which device a port number opens. On Windows port n is COMn. Elsewhere port n is the n-th serial device
// of the machine, USB adapters first, so that a plugged-in adapter is port 1 with no configuration.
// An explicit list (--ports or GAUGEFETCH_PORTS) replaces either.
class PortMap {
public:
    // Port 1 is devices[0], port 2 devices[1], ...
    static PortMap fromList(const QStringList& devices);
    // "DEV1,DEV2,..."; empty entries are kept so that port numbers stay where the user put them.
    static PortMap fromOption(const QString& commaSeparated);
    static PortMap windowsStyle();
    // The platform's default: COMn on Windows, the machine's serial devices in orderDevices() order elsewhere.
    static PortMap system();
    // The option if given, else the environment variable GAUGEFETCH_PORTS if set, else system().
    static PortMap resolve(const QString& option);

    // Stable order: ttyUSB, ttyACM, ttyAMA, rfcomm, ttyS, then the rest; numerically within each family.
    static QStringList orderDevices(QStringList devices);

    std::optional<QString> deviceFor(qint16 port) const;
    QString describe() const;

private:
    bool m_comStyle = false;
    QStringList m_devices;
};

} // namespace gf
