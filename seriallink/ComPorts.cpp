#include "seriallink/ComPorts.h"

#include <QRegularExpression>

namespace gf {

QString comDevicePath(const QString& device) {
    static const QRegularExpression comName(QStringLiteral("^COM[0-9]+$"), QRegularExpression::CaseInsensitiveOption);
    if (comName.match(device).hasMatch())
        return QStringLiteral("\\\\.\\") + device.toUpper();
    return device;
}

CommFault comOpenFault(quint32 systemError) {
    switch (systemError) {
    case win32::kFileNotFound:
    case win32::kPathNotFound:
    case win32::kInvalidName:
    case win32::kNoSuchDevice:
    case win32::kDeviceNotConnected:
        return CommFault::InvalidPort;
    // A COM port is opened by one program at a time: the next one is refused access.
    case win32::kAccessDenied:
    case win32::kSharingViolation:
        return CommFault::Busy;
    default:
        return CommFault::InvalidDevice;
    }
}

} // namespace gf
