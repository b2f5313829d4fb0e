#include "kit/ole/Medium.h"

#include <ole2.h>
#include <shlwapi.h>

#include "kit/ole/ComObject.h"
#include "kit/ole/GlobalMemory.h"

namespace kit {
namespace {

// As a medium's release object, it keeps the receiver from deleting the file.
class FileKeeper : public ComObject<IUnknown> {};

HGLOBAL CopyBlock(HGLOBAL source) {
    const GlobalView view(source);
    if (!view.IsValid()) throw ComError(DV_E_STGMEDIUM);
    return MakeGlobal(view.Bytes()).release();
}

template <class Handle>
Handle Checked(Handle copy) {
    if (!copy) throw ComError(DV_E_STGMEDIUM);
    return copy;
}

template <class Interface>
Interface* Share(Interface* object) {
    Checked(object)->AddRef();
    return object;
}

// A clone has a position of its own, so that one reader does not disturb the next.
IStream* CopyStream(IStream* source) {
    IStream* clone = nullptr;
    return SUCCEEDED(Checked(source)->Clone(&clone)) ? clone : Share(source);
}

}  // namespace

Medium::~Medium() {
    ReleaseStgMedium(&medium_);
}

Medium Medium::CopyOf(const STGMEDIUM& source, CLIPFORMAT format) {
    STGMEDIUM copy{.tymed = source.tymed};
    switch (source.tymed) {
        case TYMED_HGLOBAL:
            copy.hGlobal = CopyBlock(source.hGlobal);
            break;
        case TYMED_GDI:
            copy.hBitmap = static_cast<HBITMAP>(Checked(OleDuplicateData(source.hBitmap, format, 0)));
            break;
        case TYMED_MFPICT:
            copy.hMetaFilePict = Checked(OleDuplicateData(source.hMetaFilePict, CF_METAFILEPICT, 0));
            break;
        case TYMED_ENHMF:
            copy.hEnhMetaFile = Checked(CopyEnhMetaFileW(source.hEnhMetaFile, nullptr));
            break;
        case TYMED_ISTREAM:
            copy.pstm = CopyStream(source.pstm);
            break;
        case TYMED_ISTORAGE:
            copy.pstg = Share(source.pstg);
            break;
        case TYMED_FILE: {
            auto keeper = MakeCom<FileKeeper>();
            ThrowIfFailed(SHStrDupW(Checked(source.lpszFileName), &copy.lpszFileName));
            copy.pUnkForRelease = keeper.Detach();
            break;
        }
        default:
            throw ComError(DV_E_TYMED);
    }
    return Medium(copy);
}

}  // namespace kit
