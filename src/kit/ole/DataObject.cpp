#include "kit/ole/DataObject.h"

#include <shlobj.h>

#include <algorithm>
#include <vector>

#include "kit/ole/ComObject.h"
#include "kit/ole/GlobalMemory.h"
#include "kit/ole/Medium.h"

namespace kit {
namespace {

constexpr LONG kAllPieces = -1;

bool IsGdiFormat(CLIPFORMAT format) {
    return format == CF_BITMAP || format == CF_METAFILEPICT || format == CF_PALETTE;
}

// A counted reference would not do: the code that drops the last one would return into an unloaded module.
void PinModule() {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                       reinterpret_cast<const wchar_t*>(&PinModule), &module);
}

class DataObject : public ComObject<IDataObject> {
public:
    STDMETHODIMP GetData(FORMATETC* format, STGMEDIUM* medium) override {
        if (!format || !medium) return E_INVALIDARG;
        *medium = {};
        return Guarded([&] { *medium = Medium::CopyOf(Find(*format), format->cfFormat).Detach(); });
    }

    STDMETHODIMP GetDataHere(FORMATETC* format, STGMEDIUM* medium) override {
        if (!format || !medium) return E_INVALIDARG;
        return Guarded([&] {
            const STGMEDIUM& cached = Find(*format);
            if (cached.tymed != TYMED_HGLOBAL || medium->tymed != TYMED_HGLOBAL) return DV_E_TYMED;
            const GlobalView source(cached.hGlobal);
            const GlobalView target(medium->hGlobal);
            if (target.Bytes().size() < source.Bytes().size()) return STG_E_MEDIUMFULL;
            std::ranges::copy(source.Bytes(), target.Bytes().begin());
            return S_OK;
        });
    }

    STDMETHODIMP QueryGetData(FORMATETC* format) override {
        const Entry* entry = nullptr;
        return format ? Search(*format, entry) : E_INVALIDARG;
    }

    STDMETHODIMP GetCanonicalFormatEtc(FORMATETC*, FORMATETC* canonical) override {
        if (canonical) canonical->ptd = nullptr;
        return DATA_S_SAMEFORMATETC;
    }

    STDMETHODIMP SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) override {
        if (!format || !medium || medium->tymed == TYMED_NULL) return E_INVALIDARG;
        if (medium->tymed == TYMED_GDI && !IsGdiFormat(format->cfFormat)) return E_INVALIDARG;
        return Guarded([&] {
            // Nothing may fail once the medium is taken over.
            entries_.reserve(entries_.size() + 1);
            Medium owned = release ? Medium(*medium) : Medium::CopyOf(*medium, format->cfFormat);
            Slot({format->cfFormat, nullptr, format->dwAspect, format->lindex, medium->tymed}).Swap(owned);
        });
    }

    STDMETHODIMP EnumFormatEtc(DWORD direction, IEnumFORMATETC** enumerator) override {
        if (!enumerator) return E_INVALIDARG;
        *enumerator = nullptr;
        if (direction != DATADIR_GET) return E_NOTIMPL;
        return Guarded([&] {
            // With one spare element, since the platform refuses a null array even when it is empty.
            std::vector<FORMATETC> formats(entries_.size() + 1);
            std::ranges::transform(entries_, formats.begin(), &Entry::format);
            return SHCreateStdEnumFmtEtc(static_cast<UINT>(entries_.size()), formats.data(), enumerator);
        });
    }

    STDMETHODIMP DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD* connection) override {
        if (connection) *connection = 0;
        return OLE_E_ADVISENOTSUPPORTED;
    }
    STDMETHODIMP DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    STDMETHODIMP EnumDAdvise(IEnumSTATDATA** enumerator) override {
        if (enumerator) *enumerator = nullptr;
        return OLE_E_ADVISENOTSUPPORTED;
    }

private:
    struct Entry {
        FORMATETC format;
        Medium medium;
    };

    HRESULT Search(const FORMATETC& wanted, const Entry*& found) const noexcept {
        HRESULT result = DV_E_FORMATETC;
        for (const Entry& entry : entries_) {
            const FORMATETC& held = entry.format;
            if (held.cfFormat != wanted.cfFormat || held.dwAspect != wanted.dwAspect) continue;
            if (held.lindex != kAllPieces && held.lindex != wanted.lindex) continue;
            if (held.tymed & wanted.tymed) {
                found = &entry;
                return S_OK;
            }
            result = DV_E_TYMED;
        }
        return result;
    }

    const STGMEDIUM& Find(const FORMATETC& wanted) const {
        const Entry* entry = nullptr;
        ThrowIfFailed(Search(wanted, entry));
        return entry->medium.Get();
    }

    // The medium held under exactly this description; a new, empty one when there is none.
    Medium& Slot(const FORMATETC& format) {
        for (Entry& entry : entries_) {
            const FORMATETC& held = entry.format;
            if (held.cfFormat == format.cfFormat && held.dwAspect == format.dwAspect &&
                held.lindex == format.lindex && held.tymed == format.tymed) {
                return entry.medium;
            }
        }
        return entries_.emplace_back(Entry{format, {}}).medium;
    }

    std::vector<Entry> entries_;
};

}  // namespace

ComPtr<IDataObject> CreateDataObject() {
    PinModule();
    return Adopt<IDataObject>(new DataObject);
}

}  // namespace kit
