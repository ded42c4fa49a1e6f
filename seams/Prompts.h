#pragma once

#include <QString>
#include <optional>

namespace gf {

enum class MsgButtons { Ok, YesNo };
enum class MsgIcon { None, Critical, Warning };
enum class MsgAnswer { Ok, Yes, No };

struct MessageRequest {
    QString text;
    QString title;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    // The answer that Enter gives.
    MsgAnswer defaultAnswer = MsgAnswer::Ok;
};

struct SaveRequest {
    // A bare name opens in the folder the user saved in last; a whole path, in its own folder.
    QString proposedName;
    // Description and pattern pairs separated by '|', e.g. "Text File|*.txt".
    QString filter;
    // The dialog's title; empty for the platform's own.
    QString title;
};

struct OpenRequest {
    QString title;
    // Where the dialog opens; empty for the folder the user opened a file in last.
    QString folder;
    QString filter; // as a SaveRequest's
};

struct FolderRequest {
    QString title;
    // Where the dialog opens; empty for the folder the user chose last.
    QString folder;
};

// Modal questions to the user.
class Prompts {
public:
    virtual ~Prompts() = default;
    virtual MsgAnswer message(const MessageRequest& request) = 0;
    // The confirmed full path, or nullopt when the user cancels.
    virtual std::optional<QString> saveFile(const SaveRequest& request) = 0;
    // The chosen existing file, or nullopt when the user cancels.
    virtual std::optional<QString> openFile(const OpenRequest& request) = 0;
    // The chosen folder, or nullopt when the user cancels.
    virtual std::optional<QString> chooseFolder(const FolderRequest& request) = 0;
};

class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

} // namespace gf
