#pragma once

#include <GorqLib.h>

#include <string>

#include "ControlPane.h"
#include "DialogsMenu.h"
#include "EventLog.h"
#include "EventSink.h"

namespace example {

// The browser and, beside it, a Property List control that follows its focus; below them the list of their
// events, and a status bar that counts what is selected and marked.
class MainWindow {
public:
    MainWindow();
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    void Open(const std::wstring& storeFile, const std::wstring& configurationFile);
    void Show(int command) const;
    void Dispatch(MSG& message) const;

    HWND Window() const { return window_; }
    long CountSelected() const;
    long CountMarked() const;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void CreateFrame();
    void LayOut() const;
    void OnBrowserEvent(const Event& event);
    void ShowProperties(IUnknown* element) const;
    void ShowCounts() const;

    HWND window_ = nullptr;
    HWND status_ = nullptr;
    EventLog log_;
    DialogsMenu dialogs_;
    ControlPane propertiesPane_;
    EventSink propertiesEvents_;
    ControlPane browserPane_;
    ComPtr<IORQTreeNodeBrowser> browser_;
    EventSink browserEvents_;
};

}  // namespace example
