/*
 * Builds the exception carrying both a fault cause and its description.
 */
#include "seriallink/CommError.h"

namespace gf {

CommError::CommError(CommFault fault, const QString& description)
    : std::runtime_error(description.toStdString()), m_fault(fault), m_description(description) {}

} // namespace gf
