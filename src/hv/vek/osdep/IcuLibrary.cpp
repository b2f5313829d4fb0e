/*
 * Loads two ICU libraries at run time and fills a table of function pointers from the common one.
 * The constructor tries the registry's folder, then the bare file names, and either throws or
 * leaves all the pointers bound. The table owns both libraries, so they stay loaded as long as it
 * exists.
 */
#include "hv/vek/osdep/IcuLibrary.h"

#include <windows.h>

#include "hv/vek/exception/Exception.h"

namespace hv::vek::osdep {
namespace {

// Both file names and the suffix of the entry points carry the ICU version and must change
// together.
constexpr const wchar_t* kDataLibrary = L"icudt72l.dll";
constexpr const wchar_t* kCommonLibrary = L"icuuc72.dll";
constexpr const char* kEntryPointSuffix = "_72";

// Empty when the registry names none.
std::wstring ReadIcuFolder() {
    const auto read = [](wchar_t* buffer, DWORD* bytes) {
        return RegGetValueW(HKEY_LOCAL_MACHINE, L"Software\\Halvorn\\Common\\VEK Shared", L"icuDir",
                            RRF_RT_REG_SZ | RRF_NOEXPAND, nullptr, buffer, bytes) == ERROR_SUCCESS;
    };
    DWORD bytes = 0;
    if (!read(nullptr, &bytes)) return {};
    // The extra unit guarantees a 0 for the find below; without one, erase would throw. If the
    // value has grown since the size was read, the second read fails and the folder counts as
    // unnamed.
    std::wstring folder(bytes / sizeof(wchar_t) + 1, L'\0');
    if (!read(folder.data(), &bytes)) return {};
    folder.erase(folder.find(L'\0'));
    return folder;
}

}  // namespace

const IcuLibrary& IcuLibrary::Get() {
    // Threads that arrive during the first call wait until the construction ends.
    static const IcuLibrary icu;
    return icu;
}

IcuLibrary::IcuLibrary() {
    const std::wstring folder = ReadIcuFolder();
    const bool loaded = (!folder.empty() && LoadLibraries(folder + L'\\')) || LoadLibraries({});
    if (!loaded) exception::ThrowWithLocation(exception::LibraryNotLoaded(), "hv/vek/osdep/icu");

    Bind(open, "ucnv_open");
    Bind(close, "ucnv_close");
    Bind(setToUCallBack, "ucnv_setToUCallBack");
    Bind(cbToUWriteUChars, "ucnv_cbToUWriteUChars");
    Bind(toUChars, "ucnv_toUChars");
    Bind(setFromUCallBack, "ucnv_setFromUCallBack");
    Bind(cbFromUWriteBytes, "ucnv_cbFromUWriteBytes");
    Bind(fromUChars, "ucnv_fromUChars");
    Bind(strCaseCompare, "u_strCaseCompare");
}

bool IcuLibrary::LoadLibraries(const std::wstring& prefix) {
    // The common library imports the data library, and finds it because that is loaded already.
    SharedLibrary data((prefix + kDataLibrary).c_str());
    if (!data.IsLoaded()) return false;
    SharedLibrary common((prefix + kCommonLibrary).c_str());
    if (!common.IsLoaded()) return false;
    // The members change once both libraries are loaded; on an earlier return the local objects
    // release what they hold.
    data_.Swap(data);
    common_.Swap(common);
    return true;
}

template <class Function>
void IcuLibrary::Bind(Function*& function, const std::string& name) {
    // "ucnv_open" is looked up as "ucnv_open_72". GetSymbol throws when it is missing, which ends
    // the construction.
    function = reinterpret_cast<Function*>(common_.GetSymbol(AnsiString(name + kEntryPointSuffix)));
}

}  // namespace hv::vek::osdep
