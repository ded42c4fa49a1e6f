/*
 * Builds the map from port numbers to device names in one of three ways: a typed list, a COM-style
 * rule, or a folder of USB-serial devices that can be joined by the system's own list and is
 * listed afresh on refresh(). Devices that were found are sorted by family and trailing number, so
 * numbering stays stable as adapters come and go. The map also describes itself for the user:
 * which devices of a typed list do not exist, and which lie beyond the highest scanned port.
 */
#include "seriallink/PortMap.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace gf {
namespace {

// Sort key: the family's index, where unknown stems come after all five known ones; the trailing
// number; then the file name as a tie-break.
struct DeviceKey {
    int family;
    long number;
    QString name;
};

DeviceKey keyOf(const QString& path) {
    static const QStringList families{QStringLiteral("ttyUSB"), QStringLiteral("ttyACM"), QStringLiteral("ttyAMA"),
                                      QStringLiteral("rfcomm"), QStringLiteral("ttyS")};
    const QString name = QFileInfo(path).fileName();
    // Non-digits, then digits at the end: "ttyUSB10" gives stem "ttyUSB" and 10. A name such as
    // "a1b2" does not match, so its whole name is the stem and its number is -1.
    static const QRegularExpression tail(QStringLiteral("^(\\D*)(\\d+)$"));
    const auto m = tail.match(name);
    const QString stem = m.hasMatch() ? m.captured(1) : name;
    const long number = m.hasMatch() ? m.captured(2).toLong() : -1;
    int family = static_cast<int>(families.indexOf(stem));
    // An unknown stem has index -1 and is moved to 5, after every known family.
    if (family < 0)
        family = static_cast<int>(families.size());
    return {family, number, name};
}

} // namespace

PortMap PortMap::fromList(const QStringList& devices) {
    PortMap map;
    map.m_devices = devices;
    return map;
}

PortMap PortMap::fromOption(const QString& commaSeparated) {
    // Empty entries survive the split: "a,,b" gives three entries, and port 2 then opens nothing.
    QStringList devices = commaSeparated.split(QLatin1Char(','));
    for (QString& d : devices)
        d = d.trimmed();
    return fromList(devices);
}

bool PortMap::hasEmptyEntry(const QString& commaSeparated) {
    // An empty string would split into one empty entry; it counts as no list at all, not as a
    // stray comma.
    if (commaSeparated.isEmpty())
        return false;
    const QStringList entries = commaSeparated.split(QLatin1Char(','));
    return std::any_of(entries.cbegin(), entries.cend(), [](const QString& e) { return e.trimmed().isEmpty(); });
}

PortMap PortMap::windowsStyle() {
    PortMap map;
    map.m_comStyle = true;
    return map;
}

QStringList PortMap::orderDevices(QStringList devices) {
    // Numbers compare as numbers, so ttyUSB2 comes before ttyUSB10, which a plain name order would
    // reverse.
    std::stable_sort(devices.begin(), devices.end(), [](const QString& a, const QString& b) {
        const DeviceKey ka = keyOf(a), kb = keyOf(b);
        if (ka.family != kb.family)
            return ka.family < kb.family;
        if (ka.number != kb.number)
            return ka.number < kb.number;
        return ka.name < kb.name;
    });
    // After sorting, so a path listed both by the system and by the folder, as an identical
    // string, keeps one port number.
    devices.removeDuplicates();
    return devices;
}

PortMap PortMap::deviceFolder(const QString& folder, bool askSystem) {
    PortMap map;
    map.m_folder = folder;
    map.m_askSystem = askSystem;
    // Filled at once, so a new map is usable before any refresh.
    map.refresh();
    return map;
}

void PortMap::refresh() {
    // A COM-style map or a fixed list has no folder and stays as it is.
    if (m_comStyle || m_folder.isEmpty())
        return;
    QStringList devices;
    if (m_askSystem)
        devices << systemDevices();
    // The system's list can hide adapters the user may not open; they still get a number so that the user
    // is told why they cannot be used.
    const QDir dir(m_folder);
    // QDir::System is needed because device nodes are not regular files; the name order is
    // replaced by orderDevices anyway.
    for (const QString& name :
         dir.entryList({QStringLiteral("ttyUSB*"), QStringLiteral("ttyACM*")}, QDir::System | QDir::Files, QDir::Name))
        devices << dir.filePath(name);
    m_devices = orderDevices(devices);
}

PortMap PortMap::resolve(const QString& option) {
    if (!option.isEmpty())
        return fromOption(option);
    const QByteArray env = qgetenv("GAUGEFETCH_PORTS");
    if (!env.isEmpty())
        return fromOption(QString::fromLocal8Bit(env));
    return system();
}

std::optional<QString> PortMap::deviceFor(qint16 port) const {
    // Ports count from 1; zero and negative numbers have no device.
    if (port < 1)
        return std::nullopt;
    if (m_comStyle)
        return QStringLiteral("COM%1").arg(port);
    // A port past the list, or one whose typed entry is empty, has no device.
    if (port > m_devices.size() || m_devices.at(port - 1).isEmpty())
        return std::nullopt;
    return m_devices.at(port - 1);
}

QString PortMap::describe() const {
    if (m_comStyle)
        return QStringLiteral("port n = COMn");
    QStringList lines;
    const QStringList missing = missingDevices();
    for (int i = 0; i < m_devices.size(); ++i)
        lines << QStringLiteral("port %1 = %2%3")
                     .arg(i + 1)
                     .arg(m_devices.at(i), missing.contains(m_devices.at(i)) ? tr(" (does not exist)") : QString());
    if (lines.isEmpty())
        return tr("no serial devices found");
    const QString warning = beyondScanWarning();
    if (!warning.isEmpty())
        lines << warning;
    return lines.join(QLatin1Char('\n'));
}

QString PortMap::beyondScanWarning() const {
    // With 32 devices, mid(30) names the devices of ports 31 and 32.
    if (m_comStyle || m_devices.size() <= kHighestScannedPort)
        return {};
    const QStringList beyond = m_devices.mid(kHighestScannedPort);
    return tr("Only ports 1 to %1 are scanned: %n listed devices beyond port %1 will never be tried (%2). Put the "
              "logger's device among the first %1.",
              "", static_cast<int>(beyond.size()))
        .arg(QString::number(kHighestScannedPort), beyond.join(QStringLiteral(", ")));
}

QStringList PortMap::missingDevices() const {
    QStringList missing;
    // The machine's own devices were found there; only a list someone typed can name what is not.
    if (m_comStyle || !m_folder.isEmpty())
        return missing;
    for (const QString& device : m_devices) {
        // A device typed twice is reported once.
        if (deviceMissing(device) && !missing.contains(device))
            missing << device;
    }
    return missing;
}

QString PortMap::missingDevicesHint(const QStringList& devices) {
    if (devices.isEmpty())
        return {};
    return tr("No such device: %1. Check the devices given with --ports or GAUGEFETCH_PORTS, and that "
              "the adapter is plugged in.")
        .arg(devices.join(QStringLiteral(", ")));
}

} // namespace gf
