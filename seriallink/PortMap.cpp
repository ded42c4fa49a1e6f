#include "seriallink/PortMap.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSerialPortInfo>
#include <algorithm>

namespace gf {
namespace {

struct DeviceKey {
    int family;
    long number;
    QString name;
};

DeviceKey keyOf(const QString& path) {
    static const QStringList families{"ttyUSB", "ttyACM", "ttyAMA", "rfcomm", "ttyS"};
    const QString name = QFileInfo(path).fileName();
    static const QRegularExpression tail(QStringLiteral("^(\\D*)(\\d+)$"));
    const auto m = tail.match(name);
    const QString stem = m.hasMatch() ? m.captured(1) : name;
    const long number = m.hasMatch() ? m.captured(2).toLong() : -1;
    int family = static_cast<int>(families.indexOf(stem));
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
    QStringList devices = commaSeparated.split(QLatin1Char(','));
    for (QString& d : devices)
        d = d.trimmed();
    return fromList(devices);
}

PortMap PortMap::windowsStyle() {
    PortMap map;
    map.m_comStyle = true;
    return map;
}

QStringList PortMap::orderDevices(QStringList devices) {
    std::stable_sort(devices.begin(), devices.end(), [](const QString& a, const QString& b) {
        const DeviceKey ka = keyOf(a), kb = keyOf(b);
        if (ka.family != kb.family)
            return ka.family < kb.family;
        if (ka.number != kb.number)
            return ka.number < kb.number;
        return ka.name < kb.name;
    });
    devices.removeDuplicates();
    return devices;
}

PortMap PortMap::system() {
#ifdef Q_OS_WIN
    return windowsStyle();
#else
    QStringList devices;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        devices << info.systemLocation();
    // The port list can hide adapters the user may not open; they still get a number so that the user
    // is told why they cannot be used.
    const QDir dev(QStringLiteral("/dev"));
    for (const QString& name : dev.entryList({"ttyUSB*", "ttyACM*"}, QDir::System | QDir::Files))
        devices << dev.filePath(name);
    return fromList(orderDevices(devices));
#endif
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
    if (port < 1)
        return std::nullopt;
    if (m_comStyle)
        return QStringLiteral("COM%1").arg(port);
    if (port > m_devices.size() || m_devices.at(port - 1).isEmpty())
        return std::nullopt;
    return m_devices.at(port - 1);
}

QString PortMap::describe() const {
    if (m_comStyle)
        return QStringLiteral("port n = COMn");
    QStringList lines;
    for (int i = 0; i < m_devices.size(); ++i)
        lines << QStringLiteral("port %1 = %2").arg(i + 1).arg(m_devices.at(i));
    return lines.isEmpty() ? QStringLiteral("no serial devices found") : lines.join(QLatin1Char('\n'));
}

} // namespace gf
