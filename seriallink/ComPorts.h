#pragma once

#include "seriallink/CommError.h"

#include <QString>
#include <QtGlobal>

namespace gf {

// What the Windows serial control needs to know of COM ports, kept free of the platform's headers so that the
// tests on any system cover it.

// The name a COM port is opened by: "\\.\COMn". Names from COM10 up are only found that way; a name given
// already in that form, or any other device path, is kept as it is.
QString comDevicePath(const QString& device);

// The fault an opening failed with, from the system's error number: a port that is not there, one that another
// program holds, or a device that is no serial line.
CommFault comOpenFault(quint32 systemError);

// System error numbers the control tells apart (winerror.h).
namespace win32 {
inline constexpr quint32 kFileNotFound = 2;
inline constexpr quint32 kPathNotFound = 3;
inline constexpr quint32 kAccessDenied = 5;
inline constexpr quint32 kSharingViolation = 32;
inline constexpr quint32 kInvalidName = 123;
inline constexpr quint32 kNoSuchDevice = 433;
inline constexpr quint32 kDeviceNotConnected = 1167;
} // namespace win32

} // namespace gf
