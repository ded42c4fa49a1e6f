#include "seriallink/CommError.h"

namespace gf {

CommError::CommError(CommFault fault, const QString& description)
    : std::runtime_error(description.toStdString()), m_fault(fault), m_description(description) {}

int CommError::numberFor(CommFault fault) {
    switch (fault) {
    case CommFault::InvalidPort:
        return 8002;
    case CommFault::AlreadyOpen:
        return 8005;
    case CommFault::InvalidDevice:
        return 8006;
    case CommFault::Busy:
    case CommFault::PermissionDenied:
        return 8010;
    case CommFault::NotOpen:
    case CommFault::LineLost:
        return 8012;
    case CommFault::BadSettings:
        return 380;
    case CommFault::Other:
        break;
    }
    return 8020;
}

} // namespace gf
