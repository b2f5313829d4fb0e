#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace kit {

// The platform's open or save dialog: fill in what matters, then call Show. It never shows the read-only
// box, never changes the current directory and asks before a file is overwritten.
struct FileDialog {
    enum class Kind { Open, Save };
    enum class MustExist { Nothing, Folder, File };

    struct Choice {
        std::wstring path;
        unsigned filterIndex = 0;
    };

    Kind kind = Kind::Open;
    MustExist mustExist = MustExist::Nothing;
    std::wstring title{};             // Empty: the platform's.
    std::wstring okText{};            // Empty: the platform's.
    std::wstring filter{};            // "Texts (*.txt)|*.txt|All files|*.*|"
    unsigned filterIndex = 1;         // Counts from 1.
    std::wstring defaultExtension{};  // Without the dot.
    std::wstring folder{};
    std::wstring fileName{};  // A folder in front of it takes the place of `folder`.

    // Gives nothing when the user cancels. Without an owner the thread's active window takes that role.
    std::optional<Choice> Show(HWND owner) const;
};

}  // namespace kit
