#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace gf {

enum class MsgButtons { Ok, YesNo };
enum class MsgIcon { None, Critical, Warning };
enum class MsgAnswer { Ok, Yes, No };

struct MessageRequest {
    QString text;
    QString title;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    // 1 for the first button, 2 for the second.
    int defaultButton = 1;
};

struct SaveRequest {
    QString proposedName;
    // Description and pattern pairs separated by '|', e.g. "Text File|*.txt".
    QString filter;
};

// Modal questions to the user.
class Prompts {
public:
    virtual ~Prompts() = default;
    virtual MsgAnswer message(const MessageRequest& request) = 0;
    // The confirmed full path, or nullopt when the user cancels.
    virtual std::optional<QString> saveFile(const SaveRequest& request) = 0;
};

class WidgetPrompts final : public Prompts {
public:
    MsgAnswer message(const MessageRequest& request) override;
    std::optional<QString> saveFile(const SaveRequest& request) override;

    // "Text File|*.txt" as a file dialog's name filter, "Text File (*.txt)".
    static QString nameFilters(const QString& filter);
};

class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

class SystemBeeper final : public Beeper {
public:
    void beep() override;
};

} // namespace gf
