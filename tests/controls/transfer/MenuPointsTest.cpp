// What a host makes of a tree's context menu.

#include "TransferFixture.h"
#include "kit/ole/Bstr.h"
#include "support/Modal.h"

namespace gorq::test {
namespace {

constexpr long kExport = 501;
constexpr long kLocked = 502;

class HostMenu : public TransferFixture {
protected:
    HostMenu() { host_.Control()->put_EnableContextMenu(TRUE); }

    // Gives the action and does not run it, because an open menu holds up its caller until it
    // closes. The helpers that read the menu or choose from it start the action themselves.
    std::function<void()> OpenMenu() const {
        return [this] { RightClick(host_.PointOf(L"Frost")); };
    }
};

TEST_F(HostMenu, AScriptChangesThePointsAndGetsItsTagBack) {
    // Read before the handler is set, as the measure for the changed menu.
    const ShownMenu usual = ReadMenu(OpenMenu()).value();
    host_.On(eEventShowingContextMenu, [&](const Arguments& arguments) {
        const LateBound menu(arguments[1]);
        while (menu.Get<long>(L"Count") > 2) menu.Call(L"Remove", 3);
        // The loop has left the first two points. Removing the first makes the usual second one
        // item 1, so the shown entry 0 has the id of the usual entry 1 in spite of its new text.
        menu.Call(L"Remove", 1);
        LateBound(menu.Call(L"Item", 1)).Put(L"Text", L"Renamed");
        EXPECT_EQ(menu.Call(L"Item", 2).pdispVal, nullptr);
        // A point with no text and the id 0 shows as an entry with an empty text.
        menu.Call(L"Add", L"", 0);
        const LateBound added(menu.Call(L"Add", L"Export", kExport));
        added.Put(L"Tag", L"as text");
        added.Put(L"Check", true);
        // The number 5 counts as true, as the enabled entry in the shown menu proves.
        added.Put(L"Enable", 5);
        LateBound(menu.Call(L"Add", L"Locked", kLocked)).Put(L"Enable", false);
    });
    const ShownMenu shown = ReadMenu(OpenMenu()).value();
    EXPECT_EQ(shown.Texts(), (Texts{L"Renamed", L"", L"Export", L"Locked"}));
    EXPECT_EQ(shown.entries[0].id, usual.entries[1].id);
    EXPECT_EQ(shown.Entry(L"Export"), (MenuEntry{L"Export", kExport, true, true}));
    EXPECT_FALSE(shown.Entry(L"Locked").enabled);

    Texts chosen;
    host_.On(eEventContextMenuPointSelected, [&](const Arguments& arguments) {
        const LateBound point(arguments[1]);
        // ID is a number, read here as a text, so 501 arrives as "501".
        chosen = {ElementName(arguments[0].pdispVal), point.Get<std::wstring>(L"ID"),
                  point.Get<std::wstring>(L"Tag")};
    });
    ASSERT_TRUE(ChooseFromMenu(OpenMenu(), L"Export"));
    EXPECT_EQ(chosen, (Texts{L"Frost", L"501", L"as text"}));
}

TEST_F(HostMenu, AHostChangesThePointsThroughTheVtablesAndKeepsThemTooLong) {
    kit::ComPtr<IMenuPoint> added;
    long number = 0;
    host_.On(eEventShowingContextMenu, [&](const Arguments& arguments) {
        const auto menu = kit::Query<IMenuPoints>(arguments[1].pdispVal);
        kit::ComPtr<IMenuPoint> first;
        ASSERT_EQ(menu->Item(1, first.GetAddressOf()), S_OK);
        // Removing the points disconnects the one still held, and asking for the first of none is
        // an error.
        EXPECT_EQ(menu->RemoveAll(), S_OK);
        EXPECT_EQ(first->get_ID(&number), RPC_E_DISCONNECTED);
        EXPECT_EQ(menu->Item(1, first.ReleaseAndGetAddressOf()), E_FAIL);

        ASSERT_EQ(menu->Add(kit::Bstr(L"Draft").Get(), kLocked, added.ReleaseAndGetAddressOf()), S_OK);
        // Text and id replace those given to Add. The menu is then searched for "Export" and the
        // event reports 501, so the later values count.
        EXPECT_EQ(added->put_Text(kit::Bstr(L"Export").Get()), S_OK);
        EXPECT_EQ(added->put_ID(kExport), S_OK);
        EXPECT_EQ(added->put_Tag(kit::Variant(L"as text")), S_OK);
    });
    kit::ComPtr<IMenuPoint> chosen;
    host_.On(eEventContextMenuPointSelected, [&](const Arguments& arguments) {
        // The selection hands over another object for the same point. It carries the text's tag
        // and the new id, while the object from the earlier event is dead.
        EXPECT_EQ(added->get_ID(&number), RPC_E_DISCONNECTED) << "its event is over, though the point lives";
        chosen = kit::Query<IMenuPoint>(arguments[1].pdispVal);
        EXPECT_EQ(chosen->get_ID(&number), S_OK);
        EXPECT_EQ(number, kExport);
        // Reads twice, since the first reading must not take the tag away.
        for (int reading = 0; reading < 2; ++reading) {
            kit::Variant tag;
            EXPECT_EQ(chosen->get_Tag(tag.Receive()), S_OK);
            EXPECT_EQ(kit::ValueOf<std::wstring>(tag), L"as text");
        }
    });
    ASSERT_TRUE(ChooseFromMenu(OpenMenu(), L"Export"));
    ASSERT_TRUE(chosen);
    // The chosen point in its turn ends with its event.
    EXPECT_EQ(chosen->put_Check(TRUE), RPC_E_DISCONNECTED);
}

}  // namespace
}  // namespace gorq::test
