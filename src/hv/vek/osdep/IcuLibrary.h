#pragma once

// ICU's C interface alone, over the platform's own 16-bit character type.
#define UCHAR_TYPE wchar_t
#define U_SHOW_CPLUSPLUS_API 0

#include <string>

#include <unicode/stringoptions.h>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include "hv/vek/osdep/SharedLibrary.h"

namespace hv::vek::osdep {

// ICU, bound at run time: from the folder that the registry names, or else from the search path.
class IcuLibrary {
public:
    // The module's binding, made on first use. Throws LibraryNotLoaded or WinError; the next call tries
    // again.
    static const IcuLibrary& Get();

    decltype(&ucnv_open) open;
    decltype(&ucnv_close) close;
    decltype(&ucnv_setToUCallBack) setToUCallBack;
    decltype(&ucnv_cbToUWriteUChars) cbToUWriteUChars;
    decltype(&ucnv_toUChars) toUChars;
    decltype(&ucnv_setFromUCallBack) setFromUCallBack;
    decltype(&ucnv_cbFromUWriteBytes) cbFromUWriteBytes;
    decltype(&ucnv_fromUChars) fromUChars;
    decltype(&u_strCaseCompare) strCaseCompare;

private:
    IcuLibrary();

    // `prefix` is empty or a folder with its closing backslash. Keeps both libraries or neither.
    bool LoadLibraries(const std::wstring& prefix);
    template <class Function>
    void Bind(Function*& function, const std::string& name);

    SharedLibrary data_;
    SharedLibrary common_;
};

}  // namespace hv::vek::osdep
