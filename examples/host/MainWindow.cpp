/*
 * Builds the frame window of the example host, embeds the browser and property list controls in it
 * and wires their events. Window messages enter through Procedure, which finds the object in the
 * window's user data; control events enter through the sinks, reach OnBrowserEvent or go straight
 * to the log. A focus change in the browser is carried over to the property list, and a change of
 * selection or marking refreshes the status bar. Construct the object first, then call Open and
 * Show, and pass each message of the loop to Dispatch.
 */
#include "MainWindow.h"

#include <commctrl.h>

#include <algorithm>
#include <filesystem>

#include "Columns.h"
#include "Elements.h"
#include "standins/orq/OrqHost.h"

namespace example {
namespace {

constexpr wchar_t kClassName[] = L"GorqExampleHost";
constexpr wchar_t kTitle[] = L"gorq example host";
constexpr SIZE kInitialSize = {1400, 720};
constexpr int kPropertiesWidth = 260;
constexpr int kLogHeight = 140;
constexpr long kLowerTreeThousandths = 220;
constexpr int kMargin = 6;

// Takes the getter as a member pointer, so that selected and marked elements share one way of
// counting. When the getter fails the result is 0, the same as for an empty collection.
long Count(IORQTreeNodeBrowser& browser, HRESULT (IORQTreeNodeBrowser::*collection)(ITNBElements**)) {
    ComPtr<ITNBElements> elements;
    long count = 0;
    if (SUCCEEDED((browser.*collection)(elements.GetAddressOf()))) elements->get_Count(&count);
    return count;
}

void Place(HWND window, const RECT& place) {
    MoveWindow(window, place.left, place.top, place.right - place.left, place.bottom - place.top, TRUE);
}

}  // namespace

// Members are built in the order of their declaration: log_ comes before the callbacks that write
// to it, and browserPane_ before browser_ and browserEvents_, which are made from its control.
MainWindow::MainWindow()
    : dialogs_([this](const std::wstring& outcome) { log_.Add(L"Dialogs", outcome); }),
      propertiesPane_(__uuidof(ORQPropertyList)),
      propertiesEvents_(propertiesPane_.Control(), [this](const Event& event) { log_.Add(event); }),
      browserPane_(__uuidof(ORQTreeNodeBrowser)),
      browser_(As<IORQTreeNodeBrowser>(browserPane_.Control())),
      browserEvents_(browserPane_.Control(), [this](const Event& event) { OnBrowserEvent(event); }) {
    CreateFrame();
    dialogs_.AddTo(window_);
    status_ = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0, 0,
                              window_, nullptr, nullptr, nullptr);
    log_.Create(window_);
    browserPane_.Embed(window_);
    propertiesPane_.Embed(window_, WS_BORDER);
    // Set only when all child windows exist. Until then Procedure leaves messages to the default
    // handling, so an early WM_SIZE cannot reach LayOut; that is why LayOut is called by hand
    // next.
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    LayOut();
}

MainWindow::~MainWindow() {
    // Detaches the object first, because DestroyWindow sends messages to Procedure while it runs.
    // The members are destroyed only after this body.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
}

void MainWindow::CreateFrame() {
    WNDCLASSW frame = {};
    frame.lpfnWndProc = Procedure;
    frame.hInstance = GetModuleHandleW(nullptr);
    frame.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    frame.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    frame.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    frame.lpszClassName = kClassName;
    // The result is not looked at: if the class exists already, creating the window still works,
    // and another failure shows as a null window below.
    RegisterClassW(&frame);
    // The initial size is cut to the screen: at 1280 by 1024 the window becomes 1280 by 720.
    window_ = CreateWindowExW(0, kClassName, kTitle, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, 0,
                              std::min<int>(kInitialSize.cx, GetSystemMetrics(SM_CXSCREEN)),
                              std::min<int>(kInitialSize.cy, GetSystemMetrics(SM_CYSCREEN)), nullptr, nullptr,
                              frame.hInstance, nullptr);
    if (!window_) throw std::runtime_error("The window cannot be created.");
}

// Browser and dialogs menu get the same store object, so both work on what was read here once.
void MainWindow::Open(const std::wstring& storeFile, const std::wstring& configurationFile) {
    ComPtr<IUnknown> store;
    Check(orqOpenStore(storeFile.c_str(), store.GetAddressOf()), "Reading the store");
    const UniqueBstr configuration(SysAllocString(configurationFile.c_str()));
    Check(browser_->OpenStore(store.Get(), configuration.get()), "Loading the configuration");
    dialogs_.SetStore(store.Get(), configurationFile);
    ComPtr<ITNBBrowseTree> trees;
    Check(browser_->get_BrowseTree(trees.GetAddressOf()), "Asking for the trees");
    trees->put_SplitState(kLowerTreeThousandths);
    SpreadColumns(*browser_.Get());

    // Keeps the last part of the path only: C:\data\x.orq gives the title "x.orq - gorq example
    // host".
    const std::wstring name = std::filesystem::path(storeFile).filename();
    SetWindowTextW(window_, (name + L" - " + kTitle).c_str());
    ShowCounts();
}

void MainWindow::Show(int command) const {
    ShowWindow(window_, command);
    browserPane_.Focus();
}

void MainWindow::Dispatch(MSG& message) const {
    // The controls see a message before the usual translation, the browser first. One that a pane
    // has taken must not be dispatched as well.
    if (browserPane_.TranslateKey(message) || propertiesPane_.TranslateKey(message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

long MainWindow::CountSelected() const {
    return Count(*browser_.Get(), &IORQTreeNodeBrowser::get_SelectedElements);
}

long MainWindow::CountMarked() const {
    return Count(*browser_.Get(), &IORQTreeNodeBrowser::get_MarkedElements);
}

LRESULT CALLBACK MainWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
        case WM_SIZE:
            // A minimised window has no useful client area, so the old layout stays until it is
            // restored.
            if (wParam != SIZE_MINIMIZED) self->LayOut();
            return 0;
        case WM_SETFOCUS:
            self->browserPane_.Focus();
            return 0;
        case WM_COMMAND:
            // lParam is 0 for menu and accelerator commands; notifications from child controls
            // carry their window handle there and are ignored.
            if (lParam == 0) self->dialogs_.OnCommand(LOWORD(wParam));
            return 0;
        case WM_CLOSE:
            // Ends the message loop but leaves the window alive; the destructor destroys it.
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

void MainWindow::LayOut() const {
    // The status bar places itself on WM_SIZE whatever the parameters, so it must do this before
    // its height is measured.
    SendMessageW(status_, WM_SIZE, 0, 0);
    RECT status = {};
    GetWindowRect(status_, &status);
    RECT area = {};
    GetClientRect(window_, &area);
    area.bottom -= status.bottom - status.top;
    InflateRect(&area, -kMargin, -kMargin);

    // The log gets 140 pixels but at most half the height. With the area from 6 to 600 it starts
    // at max(460, 303) = 460, with 6 to 200 at max(60, 103) = 103. The width of the property list
    // follows the same rule.
    const LONG logTop = std::max(area.bottom - kLogHeight, (area.top + area.bottom) / 2);
    const LONG propertiesLeft = std::max(area.right - kPropertiesWidth, (area.left + area.right) / 2);
    Place(browserPane_.Window(), {area.left, area.top, propertiesLeft - kMargin, logTop - kMargin});
    Place(propertiesPane_.Window(), {propertiesLeft, area.top, area.right, logTop - kMargin});
    log_.Move({area.left, logTop, area.right, area.bottom});
}

void MainWindow::OnBrowserEvent(const Event& event) {
    switch (event.id) {
        case eEventGetMainWnd:
            *event.arguments[0].value->puintVal = HandleToUlong(window_);
            break;
        case eEventFocusChanged:
            ShowProperties(event.arguments[0].value->pdispVal);
            break;
        case eEventSelectionChanged:
        case eEventMarkingChanged:
            ShowCounts();
            break;
        default:
            break;
    }
    // Handled or not, the event is logged, and only after the switch, when an answer is already in
    // its argument.
    log_.Add(event);
}

// The control refuses null, but any object that is no instance empties it.
void MainWindow::ShowProperties(IUnknown* element) const {
    const ComPtr<IUnknown> instance = InstanceOf(element);
    // browser_ serves as the object that is no instance, so focus on anything else clears the
    // list.
    As<IORQPropertyList>(propertiesPane_.Control())->put_Instance(instance ? instance.Get() : browser_.Get());
}

void MainWindow::ShowCounts() const {
    const std::wstring counts =
        std::to_wstring(CountSelected()) + L" selected, " + std::to_wstring(CountMarked()) + L" marked";
    SetWindowTextW(status_, counts.c_str());
}

}  // namespace example
