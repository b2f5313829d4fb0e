// A host that knows gorq.dll only by its path. It carries out its arguments in order and writes one line to
// "answers.txt" for each that has an answer.

#include <windows.h>

#include <ole2.h>

#include <fstream>
#include <string>

#include "../ScratchMachineKey.h"
#include "api/DragDropApi.h"
#include "kit/ole/ComPtr.h"
#include "product/core/IInstList.h"
#include "product/core/INode.h"

namespace {

template <class Function>
Function* EntryPoint(const wchar_t* library, const char* name) {
    return reinterpret_cast<Function*>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(library), name)));
}

std::string LoadedLibraries() {
    std::string names = "loaded:";
    for (const std::string name : {"gorq", "orq", "brelto", "Qlm", "gorqxml"}) {
        if (GetModuleHandleA(name.c_str())) names += " " + name;
    }
    return names;
}

void CopyEmptyList() {
    const auto list = kit::Adopt(EntryPoint<hv::orq::IInstList*()>(L"orq", "orqNewInstList")());
    long status = 0;
    const auto dataObject = kit::Adopt(EntryPoint<decltype(gorqGetDataObject)>(L"gorq", "gorqGetDataObject")(
        kit::Query<hv::orq::INode>(list.Get()).Get(), nullptr, &status));
    OleSetClipboard(dataObject.Get());
}

bool ClipboardHoldsKey() {
    if (FAILED(OleFlushClipboard()) || !OpenClipboard(nullptr)) return false;
    const bool found = GetClipboardData(RegisterClipboardFormatW(L"HV ORQ Address Beam Stream")) != nullptr;
    CloseClipboard();
    return found;
}

void Run(const std::wstring& argument, gorq::test::ScratchMachineKey& registry, std::ostream& answers) {
    const std::wstring command = argument.substr(0, argument.find(L'='));
    const std::wstring value = argument.substr(argument.find(L'=') + 1);
    if (command == L"binDir") registry.SetBinDir(value);
    if (command == L"icuDir") registry.SetIcuDir(value);
    if (command == L"searchPath") SetDllDirectoryW(value.c_str());
    if (command == L"load") LoadLibraryExW(value.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (command == L"free") FreeLibrary(GetModuleHandleW(L"gorq"));
    if (command == L"copy") CopyEmptyList();
    if (command == L"paste") answers << (ClipboardHoldsKey() ? "key" : "no key") << '\n';
    if (command == L"init") answers << EntryPoint<long()>(L"gorq", "gorqInit")() << '\n';
    if (command == L"cleanup") answers << EntryPoint<long()>(L"gorq", "gorqCleanup")() << '\n';
    if (command == L"list") answers << LoadedLibraries() << '\n';
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    OleInitialize(nullptr);
    gorq::test::ScratchMachineKey registry;
    std::ofstream answers("answers.txt", std::ios::binary);
    for (int i = 1; i < argc; ++i) {
        try {
            Run(argv[i], registry, answers);
        } catch (const std::exception& error) {
            answers << error.what() << '\n';
        }
    }
    OleUninitialize();
    return 0;
}
