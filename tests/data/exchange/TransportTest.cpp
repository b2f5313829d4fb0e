/*
 * Checks how data is offered to and taken from the clipboard or drag and drop through IDataObject.
 * Formats gathered in a collection render themselves into a data object, and the reader fetches
 * the persistent key back out of one. Much of it concerns ownership: who frees a memory block or
 * releases a stream when a transfer succeeds, is refused or fails.
 */
#include <gmock/gmock.h>

#include "binding/Exception.h"
#include "data/exchange/CTransportDataCollCore.h"
#include "data/exchange/CTransportDefaultFormatCore.h"
#include "data/exchange/CTransportHGlobalFormatCore.h"
#include "data/exchange/CTransportTextFormatCore.h"
#include "data/exchange/OrqFormat.h"
#include "kit/ole/ComObject.h"
#include "kit/ole/DataObject.h"
#include "product/core/INode.h"
#include "support/DataObjectBytes.h"
#include "support/TestStore.h"

namespace gorq::test {
namespace {

using namespace std::string_literals;

// The data object of another program: GetData gives what the test says, all else fails.
struct ForeignDataObject : kit::ComObject<IDataObject> {
    // The medium is copied as it stands, without another reference, so a test that hands out a
    // stream has to account for the count itself.
    STDMETHODIMP GetData(FORMATETC*, STGMEDIUM* received) override {
        *received = medium;
        return result;
    }
    STDMETHODIMP GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    STDMETHODIMP QueryGetData(FORMATETC*) override { return E_NOTIMPL; }
    STDMETHODIMP GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
    // The offered medium is remembered although the call is refused. Ownership thus stays with the
    // caller, and a test can look afterwards at what became of the handle.
    STDMETHODIMP SetData(FORMATETC*, STGMEDIUM* offered, BOOL) override {
        medium = *offered;
        return E_NOTIMPL;
    }
    STDMETHODIMP EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
    STDMETHODIMP DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP DUnadvise(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP EnumDAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }

    STGMEDIUM medium{};
    HRESULT result = S_OK;
};

// Matches a callable that throws an Exception with this exact code and a text that contains the
// message.
auto Raises(long code, const wchar_t* message) {
    using hv::orq::Exception;
    const auto text = [](const Exception& error) { return std::wstring(error.GetText()); };
    return testing::Throws<Exception>(testing::AllOf(testing::Property(&Exception::GetCode, code),
                                                     testing::ResultOf(text, testing::HasSubstr(message))));
}

bool IsAllocated(HGLOBAL fixedBlock) {
    // GlobalSize gives 0 for a handle that is no longer valid, so the block asked about must have
    // been allocated with a size above 0.
    return GlobalSize(fixedBlock) != 0;
}

template <class Format>
Format& Add(CTransportDataCollCore& formats, TransportKind kind, CLIPFORMAT format) {
    // Use this only for formats that are accepted, because AddFormat answers a refused one with
    // nullptr. A kind that does not match Format throws std::bad_cast.
    return dynamic_cast<Format&>(*formats.AddFormat(kind, format));
}

TEST(CCollCore, CountsFromOneAndLetsRemovedItemsExpire) {
    CCollCore<int> items;
    const std::weak_ptr<int> first = items.Add(std::make_shared<int>(1));
    const std::weak_ptr<int> second = items.Add(std::make_shared<int>(2));
    // A null item is not stored: after one of the two real items is removed, the count is 1.
    items.Add(nullptr);
    // Positions run from 1 to the count, here 2, so 0 and 3 lie just outside; reading there gives
    // null and removing does nothing.
    for (const long outside : {-1, 0, 3}) {
        EXPECT_EQ(items.GetItem(outside), nullptr);
        items.RemoveAt(outside);
    }
    items.RemoveAt(1);
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(items.GetCount(), 1);
    // Later items move up, so the second one is now at position 1.
    EXPECT_EQ(items.GetItem(1), second.lock());
    items.RemoveAll();
    EXPECT_TRUE(second.expired());
}

TEST(Transport, EveryFormatThatHasDataReachesTheDataObject) {
    const TestStore store;
    kit::ComPtr<hv::orq::IInstList> instances;
    kit::ComPtr<IDataObject> data;
    {
        // The collection ends with this block, before the data is read, so the data object must
        // not depend on the formats that filled it.
        CTransportDataCollCore formats;
        // The default kind ignores the CF_TEXT passed here and appears under the registered
        // private format.
        instances = Add<CTransportDefaultFormatCore>(formats, TransportKind::Default, CF_TEXT).GetInstList();
        instances->Append(store.Object(L"Run", 7).Get());
        Add<CTransportTextFormatCore>(formats, TransportKind::Text, CF_TEXT).SetText(L"\u00e4\u6e2c");
        Add<CTransportTextFormatCore>(formats, TransportKind::Text, CF_SYLK).SetText(L"w");
        // A text format without a text is still offered, as an empty string, but the CF_WAVE
        // format without a block is left out.
        formats.AddFormat(TransportKind::Text, CF_UNICODETEXT);
        formats.AddFormat(TransportKind::HGlobal, CF_WAVE);
        Add<CTransportHGlobalFormatCore>(formats, TransportKind::HGlobal, CF_RIFF)
            .SetHGlobal(GlobalAlloc(GHND, 3));
        data = formats.CreateDataObject();
    }
    const CLIPFORMAT own = RegisterClipboardFormatW(L"HV ORQ Address Beam Stream");
    EXPECT_THAT(ListFormats(*data.Get()),
                testing::ElementsAre(own, CF_TEXT, CF_SYLK, CF_UNICODETEXT, CF_RIFF));
    const hv::vek::String key = kit::Query<hv::orq::INode>(instances.Get())->GetPersistentKey();
    // The key is stored as UTF-16 with its terminator, which makes two bytes for each unit and two
    // more.
    EXPECT_EQ(GetBytes(*data.Get(), own),
              std::string(reinterpret_cast<const char*>(key.CStr()), 2 * key.Length() + 2));
    // CF_TEXT is narrowed to one byte per character, with "?" for one that has no equivalent. Text
    // under CF_SYLK stays UTF-16.
    EXPECT_EQ(GetBytes(*data.Get(), CF_TEXT), "\xe4?\0"s);
    EXPECT_EQ(GetBytes(*data.Get(), CF_SYLK), "w\0\0\0"s);
    EXPECT_EQ(GetBytes(*data.Get(), CF_UNICODETEXT), "\0\0"s);
    EXPECT_EQ(GetBytes(*data.Get(), CF_RIFF), "\0\0\0"s);
}

TEST(Transport, RefusesUnknownKindsAndAnotherUseOfThePrivateFormat) {
    CTransportDataCollCore formats;
    EXPECT_EQ(formats.AddFormat(TransportKind{3}, CF_TEXT), nullptr);
    // The private format belongs to the default kind alone, and a refused format leaves no entry
    // behind.
    EXPECT_EQ(formats.AddFormat(TransportKind::Text, GetORQClipboardFormat()), nullptr);
    EXPECT_EQ(formats.AddFormat(TransportKind::HGlobal, GetORQClipboardFormat()), nullptr);
    EXPECT_TRUE(formats.IsEmpty());
}

TEST(Transport, ABlockIsFreedOnlyWhenNobodyHoldsIt) {
    const HGLOBAL block = GlobalAlloc(GMEM_FIXED, 8);
    CTransportHGlobalFormatCore format;
    format.SetHGlobal(block);
    // Setting the block it already holds must not free it, or the format would keep a dead handle.
    format.SetHGlobal(block);
    const auto refusing = kit::MakeCom<ForeignDataObject>();
    // The data object refused the block, so it still belongs to the format until
    // SetHGlobal(nullptr) gives it up.
    EXPECT_EQ(format.Render(*refusing.Get()), E_NOTIMPL);
    EXPECT_TRUE(IsAllocated(block));
    format.SetHGlobal(nullptr);
    EXPECT_FALSE(IsAllocated(block));

    // The default format reports E_FAIL, not the code of the data object, and leaves no allocated
    // block behind.
    EXPECT_EQ(CTransportDefaultFormatCore().Render(*refusing.Get()), E_FAIL);
    EXPECT_FALSE(IsAllocated(refusing->medium.hGlobal));
}

TEST(OrqFormat, TheKeyIsReadWithinItsBlock) {
    // The key ends at its terminator or at the end of the block, whichever comes first. A last odd
    // byte is half a unit and is dropped, so "a\0b" gives "a".
    const std::pair<std::string, std::wstring> cases[] = {
        {"a\0b\0\0\0c\0"s, L"ab"}, {"a\0b\0"s, L"ab"}, {"a\0b"s, L"a"}, {"a"s, L""}};
    for (const auto& c : cases) {
        const kit::ComPtr<IDataObject> data = kit::CreateDataObject();
        SetBytes(*data.Get(), GetORQClipboardFormat(), c.first);
        EXPECT_EQ(GetPersistentKeyFromDataObject(data.Get()).View(), c.second);
    }
}

TEST(OrqFormat, AForeignDataObjectCannotMisleadTheReader) {
    const auto foreign = kit::MakeCom<ForeignDataObject>();
    const auto read = [&] { GetPersistentKeyFromDataObject(foreign.Get()); };
    const auto failedTransfer = Raises(-1010, L"IDataObject::GetData did not succeed.");
    EXPECT_FALSE(DataObjectHasORQFormat(foreign.Get()));

    // A success code with a null handle still counts as a failed transfer.
    foreign->medium.tymed = TYMED_HGLOBAL;
    EXPECT_THAT(read, failedTransfer);
    foreign->medium.tymed = TYMED_ISTREAM;
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &foreign->medium.pstm), S_OK);
    // The extra reference keeps the stream alive past the read. The count goes from 1 to 2, the
    // reader must release one although it cannot use a stream, and the Release below then reaches
    // 0.
    foreign->medium.pstm->AddRef();
    EXPECT_THAT(read, failedTransfer);
    EXPECT_EQ(foreign->medium.pstm->Release(), 0u);

    foreign->result = E_FAIL;
    EXPECT_THAT(read, failedTransfer);
    // Only this code means that the format is absent, which is reported differently from a
    // transfer that failed.
    foreign->result = DV_E_FORMATETC;
    EXPECT_THAT(read, Raises(-1005, L"fromDataObject does not contain an InstList"));
}

}  // namespace
}  // namespace gorq::test
