/*
 * Checks the data object made by CreateDataObject: what it stores, what it hands out and who owns
 * the media. Each test fills data_ through SetBytes or Set and reads it back through GetBytes, Get
 * or the interface itself. Set's release flag decides whether the object takes over the caller's
 * medium or has to leave it alone. Some tests reset data_ half way, because what is left of a
 * handle, stream or file afterwards shows who owned it.
 */
#include <shlwapi.h>

#include <gmock/gmock.h>

#include "kit/ole/DataObject.h"
#include "kit/ole/GlobalMemory.h"
#include "kit/ole/Medium.h"
#include "support/DataObjectBytes.h"
#include "support/TempFile.h"

namespace kit {
namespace {

using namespace gorq::test;

class DataObjectTest : public testing::Test {
protected:
    HRESULT Set(CLIPFORMAT format, STGMEDIUM medium, BOOL release) {
        // The format asks for the very kind of storage that the medium has, so an empty medium is
        // offered as TYMED_NULL.
        FORMATETC description{format, nullptr, DVASPECT_CONTENT, -1, medium.tymed};
        return data_->SetData(&description, &medium, release);
    }

    Medium Get(CLIPFORMAT format, DWORD tymed) {
        FORMATETC description{format, nullptr, DVASPECT_CONTENT, -1, tymed};
        // Zeroed, so that a failing GetData leaves TYMED_NULL and no stray handle in the result.
        STGMEDIUM medium{};
        EXPECT_EQ(data_->GetData(&description, &medium), S_OK);
        return Medium(medium);
    }

    ComPtr<IDataObject> data_ = CreateDataObject();
};

TEST_F(DataObjectTest, KeepsOneBlockForEachFormatAndHandsOutCopies) {
    EXPECT_THAT(ListFormats(*data_.Get()), testing::IsEmpty());
    SetBytes(*data_.Get(), CF_TEXT, "first");
    SetBytes(*data_.Get(), CF_RIFF, "other");
    // Setting a format again replaces its block and keeps its place in the list, so CF_TEXT stays
    // before CF_RIFF.
    SetBytes(*data_.Get(), CF_TEXT, "second");
    EXPECT_THAT(ListFormats(*data_.Get()), testing::ElementsAre(CF_TEXT, CF_RIFF));
    // The second round shows that reading does not use up the stored block.
    for (int reader = 0; reader < 2; ++reader) EXPECT_EQ(GetBytes(*data_.Get(), CF_TEXT), "second");
}

TEST_F(DataObjectTest, SaysWhyItDoesNotHaveSomething) {
    SetBytes(*data_.Get(), CF_TEXT, "text");
    // The tymed field is a set of bits, of which one match is enough. A known format in the wrong
    // storage gives DV_E_TYMED, while another aspect or an absent format gives DV_E_FORMATETC.
    struct {
        FORMATETC format;
        HRESULT result;
    } cases[] = {
        {{CF_TEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL | TYMED_ISTREAM}, S_OK},
        {{CF_TEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_ISTREAM}, DV_E_TYMED},
        {{CF_TEXT, nullptr, DVASPECT_ICON, -1, TYMED_HGLOBAL}, DV_E_FORMATETC},
        {GlobalFormat(CF_RIFF), DV_E_FORMATETC},
    };
    for (auto& c : cases) EXPECT_EQ(data_->QueryGetData(&c.format), c.result);
}

TEST_F(DataObjectTest, FillsOnlyABlockThatIsLargeEnough) {
    SetBytes(*data_.Get(), CF_TEXT, "text");
    FORMATETC format = GlobalFormat(CF_TEXT);
    for (const SIZE_T size : {3, 5}) {
        // GPTR gives fixed memory, whose handle is also its address, and fills it with zeros. So
        // the block of 3 bytes still reads as "" after the refusal, and in the block of 5 the last
        // byte ends the 4 copied ones.
        const UniqueGlobal block(GlobalAlloc(GPTR, size));
        STGMEDIUM medium{.tymed = TYMED_HGLOBAL, .hGlobal = block.get()};
        EXPECT_EQ(data_->GetDataHere(&format, &medium), size < 4 ? STG_E_MEDIUMFULL : S_OK);
        EXPECT_STREQ(static_cast<const char*>(block.get()), size < 4 ? "" : "text");
    }
}

TEST_F(DataObjectTest, TakesABitmapOnlyInAGraphicsFormat) {
    const STGMEDIUM bitmap{.tymed = TYMED_GDI, .hBitmap = CreateBitmap(2, 2, 1, 1, nullptr)};
    EXPECT_EQ(Set(CF_TEXT, {}, TRUE), E_INVALIDARG);
    // A refused medium stays with the caller even if release is TRUE, which is why the same bitmap
    // can be offered again on the next line.
    EXPECT_EQ(Set(CF_TEXT, bitmap, TRUE), E_INVALIDARG);
    ASSERT_EQ(Set(CF_BITMAP, bitmap, TRUE), S_OK);
    EXPECT_NE(Get(CF_BITMAP, TYMED_GDI).Get().hBitmap, bitmap.hBitmap);
    // The copy handed out above is gone by now, and the stored bitmap must have outlived it.
    EXPECT_EQ(GetObjectType(bitmap.hBitmap), DWORD{OBJ_BITMAP});
    data_.Reset();
    BITMAP description;
    // GetObjectW returns 0 for a handle that no longer exists: the object owned the bitmap and
    // deleted it at its end.
    EXPECT_EQ(GetObjectW(bitmap.hBitmap, sizeof description, &description), 0);
}

TEST_F(DataObjectTest, LeavesTheCallersStreamAndFileAlone) {
    const ComPtr<IStream> stream = Adopt(SHCreateMemStream(nullptr, 0));
    const TempFile file(L"data.txt", "text");
    std::wstring path = file.Path();
    ASSERT_EQ(Set(CF_TEXT, {.tymed = TYMED_ISTREAM, .pstm = stream.Get()}, FALSE), S_OK);
    // The same format in another kind of storage is a second entry and does not replace the
    // stream.
    ASSERT_EQ(Set(CF_TEXT, {.tymed = TYMED_FILE, .lpszFileName = path.data()}, FALSE), S_OK);
    EXPECT_NE(Get(CF_TEXT, TYMED_ISTREAM).Get().pstm, nullptr);
    EXPECT_EQ(Get(CF_TEXT, TYMED_FILE).Get().lpszFileName, path);
    data_.Reset();
    // ReleaseStgMedium deletes the file of a TYMED_FILE medium that has no pUnkForRelease, so
    // neither the medium handed out nor the stored one may be released in that plain way.
    EXPECT_TRUE(file.Exists());
    // One reference is the test's own and one comes from this call, so a count of 2 means that the
    // object has given back its own.
    EXPECT_EQ(stream->AddRef(), 2u);
    stream->Release();
}

}  // namespace
}  // namespace kit
