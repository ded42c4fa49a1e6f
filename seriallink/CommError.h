#pragma once

#include <QString>
#include <stdexcept>

namespace gf {

// What went wrong at the serial control. Callers choose what to tell the user by the cause.
enum class CommFault {
    InvalidPort,      // no device behind that port number
    AlreadyOpen,      // the line is open: it cannot be reopened or moved to another port
    InvalidDevice,    // the device exists but is no serial line, or refuses the line settings
    Busy,             // another program holds the device
    StaleLock,        // a program that has ended left its lock, which may not be removed: the description names it
    PermissionDenied, // the user may not open the device
    NotOpen,          // the line is closed
    LineLost,         // the device went away while open (adapter pulled)
    Other,
};

class CommError : public std::runtime_error {
public:
    CommError(CommFault fault, const QString& description);

    CommFault fault() const { return m_fault; }
    QString description() const { return m_description; }

private:
    CommFault m_fault;
    QString m_description;
};

} // namespace gf
