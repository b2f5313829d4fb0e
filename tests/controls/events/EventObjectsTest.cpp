/*
 * Checks the COM wrappers that event handlers receive for a context menu and for drag data. Each
 * fixture owns a core collection, lends it to a wrapper through a Loan and ends that loan by
 * resetting the optional, as the end of an event would. Calls go in through late binding or the
 * vtable and the results are read back from the core objects, which outlive the loan. Once the
 * loan or a single item is gone, its wrapper must answer RPC_E_DISCONNECTED.
 */
#include <GorqLib.h>

#include <optional>

#include <gtest/gtest.h>

#include "browser/menu/CMenuPointsCore.h"
#include "controls/events/MenuObjects.h"
#include "controls/events/TransportObjects.h"
#include "data/exchange/CTransportDataCollCore.h"
#include "data/exchange/CTransportDefaultFormatCore.h"
#include "data/exchange/CTransportTextFormatCore.h"
#include "support/LateBound.h"

namespace gorq::test {
namespace {

class MenuObjectsTest : public testing::Test {
protected:
    MenuObjectsTest() { points_.AddPoint(L"Refresh", 1); }

    CMenuPointsCore points_;
    // Optional so that a test can end the event early while the points and the wrappers still
    // exist.
    std::optional<Loan<CMenuPointsCore>> event_{std::in_place, points_};
    kit::ComPtr<IMenuPoints> menu_ = kit::Query<IMenuPoints>(WrapMenuPoints(*event_).Get());
};

TEST_F(MenuObjectsTest, AScriptChangesTheMenu) {
    const LateBound menu(menu_);
    // The identifier is passed as text and has to be converted, as a script may send either form.
    const LateBound point(menu.Call(L"Add", L"Plot", L"7"));
    point.Put(L"Text", L"Plot all");
    point.Put(L"ID", 8);
    point.Put(L"Enable", 0);
    // A number other than zero counts as checked and reads back as VARIANT_TRUE, not as 5.
    point.Put(L"Check", 5);
    EXPECT_EQ(point.Get(L"Check").boolVal, VARIANT_TRUE);
    // Positions start at 1, so this removes the fixture's "Refresh" and leaves only the new point.
    EXPECT_EQ(menu.Call(L"Remove", 1).scode, S_OK);

    ASSERT_EQ(menu.Get<int>(L"Count"), 1);
    const auto added = points_.FindPoint(8);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->GetText(), L"Plot all");
    EXPECT_TRUE(added->IsChecked());
    EXPECT_FALSE(added->IsEnabled());
    // With one point left, 0 and 2 lie just outside. A script gets an empty object here, while the
    // vtable call for a missing position returns E_FAIL.
    for (const int outside : {0, 2}) EXPECT_FALSE(menu.Call(L"Item", outside).pdispVal);
    EXPECT_FALSE(menu.Get(L"_NewEnum").punkVal);
    menu.Call(L"RemoveAll", 0);
    EXPECT_TRUE(points_.IsEmpty());
}

TEST_F(MenuObjectsTest, TheVtableFormReportsWhatIsMissingAndCopiesTheTag) {
    kit::ComPtr<IMenuPoint> point;
    kit::ComPtr<IUnknown> enumerator;
    EXPECT_EQ(menu_->Item(2, point.GetAddressOf()), E_FAIL);
    EXPECT_EQ(menu_->Item(1, nullptr), E_POINTER);
    EXPECT_EQ(menu_->get__NewEnum(enumerator.GetAddressOf()), E_NOTIMPL);
    ASSERT_EQ(menu_->Item(1, point.GetAddressOf()), S_OK);

    {
        // The variable is gone after this block, so the tag is still readable only if put_Tag
        // followed the reference and copied the value.
        kit::Variant variable(L"kept");
        ASSERT_EQ(point->put_Tag(kit::Variant::Reference(VT_VARIANT, &variable)), S_OK);
    }
    EXPECT_EQ(point->put_Tag(kit::Variant::Reference(VT_BSTR, nullptr)), E_INVALIDARG);
    // Reading twice shows that each caller gets a copy: destroying the first one must not damage
    // the stored tag.
    for (int reading = 0; reading < 2; ++reading) {
        kit::Variant tag;
        ASSERT_EQ(point->get_Tag(tag.Receive()), S_OK);
        EXPECT_EQ(kit::ValueOf<std::wstring>(tag), L"kept");
    }
}

TEST_F(MenuObjectsTest, AWrapperIsDeadAfterItsPointOrItsEvent) {
    kit::ComPtr<IMenuPoint> removed;
    kit::ComPtr<IMenuPoint> remaining;
    ASSERT_EQ(menu_->Item(1, removed.GetAddressOf()), S_OK);
    ASSERT_EQ(menu_->Add(nullptr, 0, remaining.GetAddressOf()), S_OK);
    ASSERT_EQ(menu_->Remove(1), S_OK);
    EXPECT_EQ(removed->put_ID(3), RPC_E_DISCONNECTED);
    // The remaining point has moved from position 2 to 1, yet its wrapper still works, because it
    // is tied to the point and not to the position.
    EXPECT_EQ(remaining->put_ID(3), S_OK);

    event_.reset();
    EXPECT_EQ(remaining->put_ID(4), RPC_E_DISCONNECTED);
    EXPECT_EQ(menu_->RemoveAll(), RPC_E_DISCONNECTED);
    EXPECT_EQ(CodeOf([&] { LateBound(menu_).Get(L"Count"); }), RPC_E_DISCONNECTED);
    // The rejected put_ID(4) left no trace, so the point is still found under 3.
    EXPECT_TRUE(points_.FindPoint(3));
}

class TransportObjectsTest : public testing::Test {
protected:
    template <class Interface>
    kit::ComPtr<Interface> Add(long kind, long format) {
        kit::ComPtr<ITransportData> added;
        EXPECT_EQ(collection_->Add(kind, format, added.GetAddressOf()), S_OK);
        EXPECT_EQ(Get(added, &ITransportData::get_DataType), kind);
        return kit::Query<Interface>(added.Get());
    }

    CTransportDataCollCore formats_;
    std::optional<Loan<CTransportDataCollCore>> event_{std::in_place, formats_};
    kit::ComPtr<ITransportDataCollection> collection_ =
        kit::Query<ITransportDataCollection>(WrapTransportData(*event_).Get());
};

TEST_F(TransportObjectsTest, EachKindHasItsOwnInterfaceAndTheDefaultKeepsItsFormat) {
    const auto standard = Add<ITransportDefaultFormat>(0, 0);
    const long privateFormat = RegisterClipboardFormatW(L"HV ORQ Address Beam Stream");
    // The put reports success, but the default kind keeps its own registered format, as the next
    // check shows.
    EXPECT_EQ(standard->put_FormatIdentifier(CF_TEXT), S_OK);
    EXPECT_EQ(Get(standard, &ITransportData::get_FormatIdentifier), privateFormat);
    EXPECT_EQ(Get(standard, &ITransportDefaultFormat::get_InstList).Get(),
              static_cast<CTransportDefaultFormatCore&>(*formats_.GetItem(1)).GetInstList().Get());
    EXPECT_TRUE(kit::Query<ITransportData>(standard.Get()));
    EXPECT_FALSE(kit::Query<ITransportTextFormat>(standard.Get()));

    kit::ComPtr<ITransportData> refused;
    // The kinds run from 0 to 2, so these lie just outside on either side. A refused call must add
    // nothing, which the count at the end confirms.
    for (const long kind : {-1, 3})
        EXPECT_EQ(collection_->Add(kind, CF_TEXT, refused.GetAddressOf()), E_FAIL);
    EXPECT_EQ(collection_->Add(1, privateFormat, refused.GetAddressOf()), E_FAIL);
    EXPECT_EQ(formats_.GetCount(), 1);
}

TEST_F(TransportObjectsTest, AScriptAddsATextThatIsDeadAfterTheEvent) {
    const LateBound collection(collection_);
    collection.Call(L"Add", 1, CF_UNICODETEXT);
    const LateBound text(collection.Call(L"Item", 1));
    text.Put(L"Text", L"Idle");
    text.Put(L"FormatIdentifier", CF_TEXT);
    EXPECT_EQ(text.Get<int>(L"DataType"), 1);

    event_.reset();
    EXPECT_EQ(CodeOf([&] { text.Put(L"Text", L"late"); }), RPC_E_DISCONNECTED);
    // The core item still holds what was put before the event ended; the late text never reached
    // it.
    const auto& core = static_cast<CTransportTextFormatCore&>(*formats_.GetItem(1));
    EXPECT_EQ(core.GetText(), L"Idle");
    EXPECT_EQ(core.GetFormat(), CF_TEXT);
}

TEST_F(TransportObjectsTest, TheMemoryHandleIsPointerWideAndSurvivesBeingPutTwice) {
    const auto memory = Add<ITransportHGlobalFormat>(2, CF_RIFF);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 24);
    // A handle is as wide as a pointer, so it travels as a 64-bit number; a narrower one could cut
    // it off.
    const auto number = reinterpret_cast<long long>(block);
    ASSERT_EQ(memory->put_HGlobal(number), S_OK);
    // Putting the same handle again must not free the block as if it were an old value being
    // replaced. GlobalSize still finds its 24 bytes below.
    LateBound(memory).Put(L"HGlobal", number);

    const kit::Variant read = LateBound(memory).Get(L"HGlobal");
    EXPECT_EQ(read.vt, VT_I8);
    EXPECT_EQ(read.llVal, number);
    EXPECT_EQ(GlobalSize(block), 24U);
    EXPECT_EQ(memory->get_HGlobal(nullptr), E_INVALIDARG);

    LateBound(memory).Put(L"HGlobal", 0);
    EXPECT_EQ(Get(memory, &ITransportHGlobalFormat::get_HGlobal), 0);
    collection_->Remove(1);
    EXPECT_EQ(memory->put_HGlobal(0), RPC_E_DISCONNECTED);
}

}  // namespace
}  // namespace gorq::test
