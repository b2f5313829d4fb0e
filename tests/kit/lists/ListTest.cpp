/*
 * Drives kit::List on a real list view inside a test window and then looks at the pictures that
 * the lists use. The fixture hands over both image lists before the window exists, creates a
 * sorted list and adds two columns. Tests add rows and read them back through List, or through
 * probes that ask the control itself. The last test draws each picture into a memory bitmap and
 * compares the pixels.
 */
#include <set>

#include <gtest/gtest.h>

#include "browser/ResourceIds.h"
#include "kit/ui/Geometry.h"
#include "kit/ui/ImageList.h"
#include "kit/ui/List.h"
#include "support/ListProbe.h"
#include "support/TestWindow.h"

namespace gorq::test {
namespace {

class ListTest : public testing::Test {
protected:
    ListTest() {
        list_.SetSmallImages(nodeImages_.Handle());
        list_.SetStateImages(stateImages_.Handle());
        list_.Create(window_.Handle(), {}, 1, LVS_SORTASCENDING);
        window_.Fill(list_.Handle());
        list_.AddColumn({L"Name", 100});
        list_.AddColumn({L"Value", 80});
    }

    kit::List::Hit HitAt(POINT screen) const {
        // The probes give points on the screen, while HitTest expects them relative to the list.
        return list_.HitTest(kit::MapPoint(nullptr, list_.Handle(), screen));
    }

    // Members are destroyed from last to first, so the list goes before its parent window and
    // before the image lists that it draws from.
    kit::ImageList nodeImages_{IDB_NODE_IMAGES};
    kit::ImageList stateImages_{IDB_STATE_IMAGES};
    TestWindow window_;
    kit::List list_;
};

TEST_F(ListTest, RowsKeepTheirPartsWhereverTheListSortsThem) {
    const std::wstring longText(1000, L'x');
    list_.AddRow({.text = L"b"});
    // "a" sorts before "b", so the new row is 0 and not 1. Later calls must use the returned row,
    // or the long text would land beside "b".
    const int row = list_.AddRow({.text = L"a", .image = 5, .stateImage = 11, .data = 42});
    list_.SetCellText(row, 1, longText);

    EXPECT_EQ(row, 0);
    EXPECT_EQ(list_.CellText(0, 1), longText);
    EXPECT_EQ(list_.RowData(0), 42);
    EXPECT_EQ(list_.StateImage(0), 11);
    // A row added without an image must say so. Image 0 would be drawn as the first picture.
    EXPECT_EQ(ListImages(list_.Handle()), (std::vector{5, I_IMAGENONE}));
}

TEST_F(ListTest, HitTestTellsStateImageCellsAndEmptySpaceApart) {
    list_.AddRow({.text = L"a", .image = 5, .stateImage = 2});
    // Column 1, 80 wide, is now on the left, so column 0 begins at 80. Hit tests still give the
    // column's own number and not its place on the screen.
    list_.SetColumnOrder(std::vector{1, 0});

    EXPECT_EQ(list_.CellRect(0, 0).left, 80);
    EXPECT_EQ(list_.HitTest(kit::Center(list_.CellRect(0, 1))).column, 1);
    EXPECT_TRUE(HitAt(ListStateImagePoint(list_.Handle(), 0)).OnStateImage());
    EXPECT_FALSE(HitAt(ListCellPoint(list_.Handle(), 0, 0)).OnStateImage());
    EXPECT_FALSE(HitAt(ListCellPoint(list_.Handle(), 0, 1)).OnStateImage());
    EXPECT_EQ(list_.HitTest({10, 300}).row, kit::List::kNone);
}

// The pixels of a picture on a background that no picture uses.
std::vector<COLORREF> PixelsOf(const kit::ImageList& images, int index) {
    constexpr int kSize = kit::ImageList::kImageSize;
    const kit::ClientDc screen(nullptr);
    const kit::UniqueMemoryDc dc(CreateCompatibleDC(screen.Get()));
    // Made for the screen, because a fresh memory DC holds a monochrome bitmap, and one compatible
    // with it would lose the colours.
    const kit::UniqueBitmap bitmap(CreateCompatibleBitmap(screen.Get(), kSize, kSize));
    // Declared last, so that the bitmap is out of the DC before either of them is deleted.
    const kit::SelectedObject selected(dc.get(), bitmap.get());
    // A new bitmap has undefined contents. With black beneath, each pixel that stays black was
    // left untouched by the picture.
    PatBlt(dc.get(), 0, 0, kSize, kSize, BLACKNESS);
    ImageList_Draw(images.Handle(), index, dc.get(), 0, 0, ILD_TRANSPARENT);
    std::vector<COLORREF> pixels;
    pixels.reserve(size_t{kSize} * kSize);
    for (int i = 0; i < kSize * kSize; ++i) pixels.push_back(GetPixel(dc.get(), i % kSize, i / kSize));
    return pixels;
}

TEST_F(ListTest, EveryPictureInUseIsDistinctAndTransparentAround) {
    // State image 0 is put in without the corner check, so a later picture that looks like it
    // fails too.
    std::set<std::vector<COLORREF>> pictures = {PixelsOf(stateImages_, 0)};
    const auto expectNew = [&](const kit::ImageList& images, int index) {
        const std::vector<COLORREF> pixels = PixelsOf(images, index);
        // The first pixel is the top left corner, which has to show the background.
        EXPECT_EQ(pixels.front(), RGB(0, 0, 0)) << index;
        EXPECT_TRUE(pictures.insert(pixels).second) << index;
    };
    for (int index = 0; index < 32; ++index) expectNew(nodeImages_, index);
    for (const int index : {1, 2, 3, 5, 6, 9, 10}) expectNew(stateImages_, index);
}

}  // namespace
}  // namespace gorq::test
