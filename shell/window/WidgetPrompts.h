#pragma once

#include "seams/Prompts.h"

namespace gf {

// The questions asked with message boxes and the file dialog.
class WidgetPrompts final : public Prompts {
public:
    MsgAnswer message(const MessageRequest& request) override;
    std::optional<QString> saveFile(const SaveRequest& request) override;
    std::optional<QString> openFile(const OpenRequest& request) override;
    std::optional<QString> chooseFolder(const FolderRequest& request) override;

    // "Text File|*.txt" as a file dialog's name filter, "Text File (*.txt)".
    static QString nameFilters(const QString& filter);
    // Where the user's settings keep the folder of the last file saved.
    static constexpr const char* kLastFolderKey = "saveDialog/lastFolder";
    // And of the last data file opened.
    static constexpr const char* kLastOpenedKey = "openDialog/lastFolder";
    // And of the last folder several recordings were downloaded into.
    static constexpr const char* kLastChosenFolderKey = "folderDialog/lastFolder";
};

class SystemBeeper final : public Beeper {
public:
    void beep() override;
};

} // namespace gf
