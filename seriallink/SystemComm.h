#pragma once

#include "seriallink/CommControl.h"
#include "seriallink/PortMap.h"

#include <memory>

namespace gf {

// The serial control on this system's real devices: QSerialPort on Linux, the Win32 calls on Windows.
std::unique_ptr<CommControl> makeSystemCommControl(PortMap map);

} // namespace gf
