// Another program that pastes. It writes the names of the instances on the clipboard, and then its text, as
// lines of "pasted.txt".

#include <windows.h>

#include <ole2.h>

#include <fstream>

#include "../CarriedInstances.h"
#include "binding/Startup.h"
#include "support/DataObjectBytes.h"

int wmain() {
    if (FAILED(OleInitialize(nullptr))) return EXIT_FAILURE;
    gorqInit();
    if (kit::ComPtr<IDataObject> data; SUCCEEDED(OleGetClipboard(data.GetAddressOf()))) {
        std::wofstream pasted("pasted.txt", std::ios::binary);
        for (const std::wstring& name : gorq::test::CarriedInstances(data.Get())) pasted << name << L'\n';
        if (const auto text = gorq::test::GetBytes(*data.Get(), CF_TEXT)) pasted << text->c_str() << L'\n';
    }
    gorqCleanup();
    OleUninitialize();
    return EXIT_SUCCESS;
}
