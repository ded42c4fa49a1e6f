/*
 * Unix port mapping: the system map is built by deviceFolder over /dev, device listing comes from
 * QSerialPortInfo, and a device is missing when its file is absent.
 */
#include "seriallink/PortMap.h"

#include <QFileInfo>
#include <QSerialPortInfo>

namespace gf {

PortMap PortMap::system() {
    return deviceFolder(QStringLiteral("/dev"), true);
}

QStringList PortMap::systemDevices() {
    QStringList devices;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        devices << info.systemLocation();
    return devices;
}

bool PortMap::deviceMissing(const QString& device) {
    // An empty name is never reported missing.
    return !device.isEmpty() && !QFileInfo::exists(device);
}

} // namespace gf
