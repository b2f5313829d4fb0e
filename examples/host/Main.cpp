// A small host for the controls of gorq.dll, which must be registered.

#include <windows.h>

#include <commctrl.h>
#include <ole2.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "MainWindow.h"
#include "Tour.h"

namespace example {
namespace {

struct Options {
    std::optional<std::wstring> pictureFile;
    std::vector<std::wstring> files;
};

// The words "--screenshot a.png s.json c.xml" give the picture file a.png and two files. A lone
// "--screenshot" stays among the files, and Run then rejects the count.
Options ReadCommandLine() {
    Options options = {std::nullopt, {__wargv + 1, __wargv + __argc}};
    std::vector<std::wstring>& words = options.files;
    if (words.size() >= 2 && words[0] == L"--screenshot") {
        options.pictureFile = words[1];
        words.erase(words.begin(), words.begin() + 2);
    }
    return options;
}

void Run(const Options& options, int showCommand) {
    if (options.files.size() != 2) {
        throw std::runtime_error("Usage: gorq_example [--screenshot FILE] STORE CONFIGURATION");
    }
    // Lives within this function, so it is gone before OLE is shut down, also after an exception.
    MainWindow window;
    window.Open(options.files[0], options.files[1]);
    window.Show(showCommand);
    if (options.pictureFile) {
        // The tour replaces the message loop below.
        TakeTour(window, *options.pictureFile);
        return;
    }
    // The loop ends on WM_QUIT, for which GetMessageW returns 0, and on an error, for which it
    // returns -1.
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) window.Dispatch(message);
}

}  // namespace
}  // namespace example

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int nShowCmd) {
    if (FAILED(OleInitialize(nullptr))) return EXIT_FAILURE;
    InitCommonControls();
    const example::Options options = example::ReadCommandLine();
    int status = EXIT_SUCCESS;
    try {
        example::Run(options, nShowCmd);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        // A run for a picture shows no message box, which would wait for someone to close it.
        if (!options.pictureFile) MessageBoxA(nullptr, error.what(), "gorq example host", MB_ICONERROR);
        status = EXIT_FAILURE;
    }
    OleUninitialize();
    return status;
}
