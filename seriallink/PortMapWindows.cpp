#include "seriallink/PortMap.h"

namespace gf {

PortMap PortMap::system() {
    return windowsStyle();
}

// Port n is COMn: nothing to list.
QStringList PortMap::systemDevices() {
    return {};
}

// COM ports are no files to look for; opening one says whether it is there.
bool PortMap::deviceMissing(const QString&) {
    return false;
}

} // namespace gf
