#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

#include "kit/ui/Placement.h"

namespace gorq {

class CQuorbel;

// What the tree node browser dialog remembers between calls: its placement and the settings of its control.
// An ini file keeps all of it. Without a file the registry takes part of it and gives back still less.
class BrowserSettings {
public:
    // A relative name is resolved now.
    explicit BrowserSettings(const std::wstring& file);

    // The full path; empty for the registry.
    const std::wstring& File() const { return file_; }

    // Nothing when no position is stored.
    std::optional<kit::Placement> LoadPlacement() const;
    void SavePlacement(const RECT& window) const;

    // For a new control. While its branches are opened, a wait dialog shows over `waitParent`.
    void LoadSettings(const CQuorbel& control, HWND waitParent) const;
    // For any control, once it has its final size: the file's properties text, if there is one.
    void LoadProperties(const CQuorbel& control) const;
    void SaveSettings(const CQuorbel& control) const;

private:
    std::unique_ptr<kit::SettingsSection> PlacementSection() const;
    void LoadFromFile(const CQuorbel& control, HWND waitParent) const;

    std::wstring file_;
};

// The "attributes" fields of a properties text, up to its first empty field, each followed by ";".
std::wstring AttributeFieldsOf(std::wstring_view properties);

}  // namespace gorq
