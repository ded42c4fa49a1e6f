#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

namespace gf {

// The scan tries the saved port, then ports 1 to this one.
constexpr qint16 kHighestScannedPort = 30;

// Which device a port number opens. On Windows port n is COMn. Elsewhere port n is the n-th serial device
// of the machine, USB adapters first, so that a plugged-in adapter is port 1 with no configuration.
// An explicit list (--ports or GAUGEFETCH_PORTS) replaces either.
class PortMap {
    // The list's "port n = device" lines stay as scripts read them; what is said about them is translated.
    Q_DECLARE_TR_FUNCTIONS(gf::PortMap)

public:
    // Port 1 is devices[0], port 2 devices[1], ...
    static PortMap fromList(const QStringList& devices);
    // "DEV1,DEV2,..."; empty entries are kept so that port numbers stay where the user put them.
    static PortMap fromOption(const QString& commaSeparated);
    // Whether a non-empty "DEV1,DEV2,..." has an entry that names nothing (a stray comma, blanks alone).
    static bool hasEmptyEntry(const QString& commaSeparated);
    static PortMap windowsStyle();
    // The USB-serial devices found in `folder`, listed afresh at every refresh(); with `askSystem`, also every
    // port the system reports.
    static PortMap deviceFolder(const QString& folder, bool askSystem = false);
    // The platform's default: COMn on Windows, the machine's serial devices in orderDevices() order elsewhere.
    static PortMap system();
    // The option if given, else the environment variable GAUGEFETCH_PORTS if set, else system().
    static PortMap resolve(const QString& option);

    // Stable order: ttyUSB, ttyACM, ttyAMA, rfcomm, ttyS, then the rest; numerically within each family.
    static QStringList orderDevices(QStringList devices);

    // Numbers the devices anew, so that an adapter plugged in (or back in, under another name) since the
    // last time is found. A fixed list stays as it is.
    void refresh();

    std::optional<QString> deviceFor(qint16 port) const;
    QString describe() const;
    // Listed devices that the scan never reaches, with a sentence for the user; empty when there are none.
    QString beyondScanWarning() const;
    // Devices of the list that are not on this machine: a name mistyped, an adapter not plugged in.
    QStringList missingDevices() const;
    // What to tell the user when a scan found no logger and these devices were missing; empty if none.
    static QString missingDevicesHint(const QStringList& devices);
    // Whether the device is not on this machine at all (a dangling link included).
    static bool deviceMissing(const QString& device);

private:
    // The serial devices the system itself lists (this platform's own file).
    static QStringList systemDevices();

    bool m_comStyle = false;
    QString m_folder; // empty for a fixed list
    bool m_askSystem = false;
    QStringList m_devices;
};

} // namespace gf
