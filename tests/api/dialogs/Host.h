#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "api/DialogsApi.h"
#include "binding/Exception.h"
#include "kit/ole/ComPtr.h"
#include "kit/ui/Geometry.h"
#include "support/Input.h"
#include "support/Modal.h"
#include "support/Screenshot.h"
#include "support/TestWindow.h"

inline bool operator==(const RECT& first, const RECT& second) {
    return EqualRect(&first, &second);
}

inline void PrintTo(const RECT& rect, std::ostream* out) {
    *out << rect.left << ',' << rect.top << ',' << rect.right << ',' << rect.bottom;
}

namespace gorq::test {

using hv::vek::String;

inline constexpr int kHelpButton = 3;

// A program that uses the dialogs through gorq.dll's exports, for a user who has no settings yet.
class Host : public testing::Test {
protected:
    Host();
    ~Host() override;

    TestWindow window;
    // Its help function adds to `helpContexts`, then calls `onHelp`.
    kit::ComPtr<hv::orq::IDialogs> dialogs;
    std::vector<long> helpContexts;
    std::function<void()> onHelp;
    long status = 0;
};

// What `call` raises, as "code message"; empty when it raises nothing.
std::wstring FailureOf(const std::function<void()>& call);

// With its case, which comparing Strings would ignore.
inline std::wstring Text(const String& text) {
    return std::wstring(text);
}

void ClickItem(HWND dialog, int id);
void Accept(HWND dialog);
void Cancel(HWND dialog);
RECT RectOf(HWND window);
// Gives a window that size, as far as it agrees, and lets it paint.
void ResizeTo(HWND window, int width, int height);

// Types a name into a file dialog and accepts it.
DialogDriver Choose(const std::wstring& file);
std::wstring ShownFileName(HWND fileDialog);
// Ends in a backslash.
std::wstring ShownFolder(HWND fileDialog);

}  // namespace gorq::test
