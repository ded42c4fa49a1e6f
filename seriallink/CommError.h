#pragma once

#include <QString>
#include <stdexcept>

namespace gf {

// What went wrong at the serial control. Several causes share an error number (the numbers are what the
// callers test), so the cause itself stays visible for callers that tell the user more.
enum class CommFault {
    InvalidPort,      // no device behind that port number
    AlreadyOpen,      // the line is open: it cannot be reopened or moved to another port
    InvalidDevice,    // the device exists but is no serial line
    Busy,             // another program holds the device
    PermissionDenied, // the user may not open the device
    NotOpen,          // the line is closed
    LineLost,         // the device went away while open (adapter pulled)
    BadSettings,      // a line-settings text that cannot be applied
    Other,
};

class CommError : public std::runtime_error {
public:
    CommError(CommFault fault, const QString& description);

    static int numberFor(CommFault fault);

    CommFault fault() const { return m_fault; }
    int number() const { return numberFor(m_fault); }
    QString description() const { return m_description; }

private:
    CommFault m_fault;
    QString m_description;
};

} // namespace gf
