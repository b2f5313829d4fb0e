/*
 * Drives the browser control as a client would, by typed COM calls and by name through IDispatch,
 * and checks that both forms agree. Most tests run on the fixture's opened store and
 * configuration: they change something through Control() or Script(), then read it back as a
 * property, as the visible rows, or as marks and selection. The two forms report failure
 * differently, so many tests try both: a typed call returns its HRESULT, while a late one either
 * fails as a call or carries the code in its result. The last test uses a host of its own that has
 * no store and is not activated.
 */
#include <olectl.h>

#include "OpenBrowserTest.h"
#include "product/core/IEntityCatalog.h"
#include "support/Modal.h"
#include "support/Screenshot.h"

namespace gorq::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using AutomationTest = OpenBrowserTest;

// Ties a property's dispatch name to its typed accessors, so that one flag can be reached both
// ways.
template <class Interface>
struct Flag {
    const wchar_t* name;
    HRESULT (Interface::*get)(long*);
    HRESULT (Interface::*put)(long);
};

// Each flag is written in one form and read in the other, and leaves its neighbours alone.
template <class Interface>
void ExpectIndependentFlags(const kit::ComPtr<Interface>& object, const std::vector<Flag<Interface>>& flags) {
    const LateBound script(object);
    // Any nonzero number counts as true: the 5 must come back as VARIANT_TRUE below and as 1 from
    // the typed getter. All flags are set first because each round expects the others to be on.
    for (const auto& flag : flags) EXPECT_EQ((object.Get()->*flag.put)(5), S_OK);
    for (const auto& flag : flags) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(flag.name)));
        // The typed getter hands out a long, but a script must see a real VT_BOOL.
        const kit::Variant read = script.Get(flag.name);
        EXPECT_EQ(std::pair(read.vt, read.boolVal), std::pair(VARTYPE{VT_BOOL}, VARIANT_TRUE));
        // Text is passed on purpose, as the late form has to convert it to a boolean.
        script.Put(flag.name, L"False");
        // Comparing addresses picks out the flag just cleared: of seven flags, that one must read
        // 0 and the other six 1.
        for (const auto& other : flags) EXPECT_EQ(Get(object, other.get), &other == &flag ? 0 : 1);
        // Switched on again, or the next round would find two flags off.
        script.Put(flag.name, true);
        EXPECT_EQ((object.Get()->*flag.get)(nullptr), E_POINTER);
    }
}

TEST_F(AutomationTest, FlagsAgreeInBothForms) {
    ExpectIndependentFlags<Browser>(
        Control(), {{L"EnableDragDrop", &Browser::get_EnableDragDrop, &Browser::put_EnableDragDrop},
                    {L"EnableContextMenu", &Browser::get_EnableContextMenu, &Browser::put_EnableContextMenu},
                    {L"EnableMultipleSelection", &Browser::get_EnableMultipleSelection,
                     &Browser::put_EnableMultipleSelection},
                    {L"ShowAttributeList", &Browser::get_ShowAttributeList, &Browser::put_ShowAttributeList},
                    {L"ShowSearchList", &Browser::get_ShowSearchList, &Browser::put_ShowSearchList},
                    {L"ShowPropertyList", &Browser::get_ShowPropertyList, &Browser::put_ShowPropertyList},
                    {L"FilterActive", &Browser::get_FilterActive, &Browser::put_FilterActive}});
    using Tree = ITNBBrowseTree;
    // The tree is a separate object with flags of its own, so it gets a separate list.
    ExpectIndependentFlags<Tree>(host_.BrowseTree(),
                                 {{L"CanSplit", &Tree::get_CanSplit, &Tree::put_CanSplit},
                                  {L"ShowTypeInfo", &Tree::get_ShowTypeInfo, &Tree::put_ShowTypeInfo},
                                  {L"ShowValueInfo", &Tree::get_ShowValueInfo, &Tree::put_ShowValueInfo},
                                  {L"ShowMetaInfo", &Tree::get_ShowMetaInfo, &Tree::put_ShowMetaInfo},
                                  {L"MaxDataActive", &Tree::get_MaxDataActive, &Tree::put_MaxDataActive}});
}

TEST_F(AutomationTest, TextsAndNumbersReachTheBrowserUnlessOutOfRange) {
    const LateBound tree = Script()[L"BrowseTree"];
    // RootName is checked by its effect, the first row; the captions and the title are only read
    // back.
    tree.Put(L"RootName", L"Lab");
    tree.Put(L"Title", L"All data");
    Script()[L"AttributeList"].Put(L"Caption", L"Chosen");
    Script()[L"SearchList"].Put(L"Caption", L"Found");
    EXPECT_EQ(Rows().at(0), L"Lab");
    EXPECT_EQ(tree.Get<std::wstring>(L"Title"), L"All data");
    EXPECT_EQ(Script()[L"AttributeList"].Get<std::wstring>(L"Caption"), L"Chosen");
    EXPECT_EQ(Script()[L"SearchList"].Get<std::wstring>(L"Caption"), L"Found");

    // The order matters, because a refused value must leave the one put before it. SortBehavior
    // takes 0 and 1: a 2 put after 0 still reads 0, and a -1 put after 1 still reads 1. Likewise
    // MaxData stays 15 when 0 is put.
    const std::tuple<const wchar_t*, int, int> puts[] = {{L"SortBehavior", 0, 0}, {L"SortBehavior", 2, 0},
                                                         {L"SortBehavior", 1, 1}, {L"SortBehavior", -1, 1},
                                                         {L"MaxData", 15, 15},    {L"MaxData", 0, 15}};
    for (const auto& [name, value, expected] : puts) {
        tree.Put(name, value);
        EXPECT_EQ(tree.Get<int>(name), expected) << value;
    }
    // The splitter need not land exactly where it is told, so anything from 245 to 255 passes.
    tree.Put(L"SplitState", 250);
    EXPECT_NEAR(tree.Get<int>(L"SplitState"), 250, 5);

    // COM convention lets a null BSTR stand for an empty string, but these setters refuse it.
    EXPECT_EQ(host_.BrowseTree()->put_RootName(nullptr), E_POINTER);
    EXPECT_EQ(Control()->put_UserSettings(nullptr), E_POINTER);
    EXPECT_EQ(Control()->put_FilterFileName(nullptr), E_POINTER);
}

TEST_F(AutomationTest, OpenStoreGivesTheBrowsersCodes) {
    // Only IUnknown pointers identify a COM object, so the store is compared through this
    // interface.
    const auto store = kit::Query<IUnknown>(store_.Get());
    const kit::Bstr file(configuration_.Path());
    EXPECT_EQ(Control()->OpenStore(nullptr, file.Get()), E_POINTER);
    // The control is a valid object but no store. The code 160 is positive, so a caller that tests
    // with SUCCEEDED would take the refusal for success. The old store and its rows stay.
    EXPECT_EQ(Control()->OpenStore(Control().Get(), file.Get()), 160);
    EXPECT_THAT(Rows(), Contains(L"Idle"));
    EXPECT_EQ(Get(Control(), &Browser::get_Store).Get(), store.Get());

    // Called by name, the method does not fail as a call: its code arrives as a VT_ERROR result.
    // Unlike the refusal above, this one leaves no rows.
    const kit::Variant code = Script().Call(L"OpenStore", store.Get(), L"");
    EXPECT_EQ(std::pair(code.vt, code.scode), std::pair(VARTYPE{VT_ERROR}, SCODE{1501}));
    EXPECT_THAT(Rows(), IsEmpty());
    // A number cannot be converted to an object, so here the call itself fails.
    EXPECT_EQ(CodeOf([&] { Script().Call(L"OpenStore", 1, L""); }), DISP_E_TYPEMISMATCH);

    // No store is opened again before the rows return, so the store passed along with code 1501
    // must have been kept.
    Script().Put(L"ConfigFileName", configuration_.Path());
    EXPECT_EQ(Get(Control(), &Browser::get_ConfigFileName), file.Text());
    EXPECT_THAT(Rows(), ElementsAre(L"Engine lab"));
}

// As a store that is refused keeps the old content.
TEST_F(AutomationTest, AConfigurationThatCannotBeLoadedLeavesTheOneInForce) {
    const TempFile missing(L"missing.json");
    const TempFile malformed(L"malformed.json", "not a configuration");
    const TempFile incomplete(L"incomplete.json",
                              R"({"schema": "InstanceBrowserConfigurationVer_0_2", "instances": {}})");
    const kit::Bstr file(configuration_.Path());
    const std::vector<std::wstring> rows = Rows();
    // Both forms are tried with each file, and the name as well as the rows must still be those of
    // the configuration loaded before.
    for (const TempFile* refused : {&missing, &malformed, &incomplete}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(refused->Path())));
        EXPECT_EQ(Control()->put_ConfigFileName(kit::Bstr(refused->Path()).Get()), E_FAIL);
        EXPECT_EQ(CodeOf([&] { Script().Put(L"ConfigFileName", refused->Path()); }), E_FAIL);
        EXPECT_EQ(Get(Control(), &Browser::get_ConfigFileName), file.Text());
        EXPECT_EQ(Rows(), rows);
    }
    // Equal rows would not reveal a tree that was rebuilt and lost its marks, so a mark is set
    // before one more failure.
    Mark(L"Idle");
    EXPECT_EQ(Control()->put_ConfigFileName(kit::Bstr(missing.Path()).Get()), E_FAIL);
    EXPECT_THAT(host_.Marked(), ElementsAre(L"Idle"));
}

TEST_F(AutomationTest, ArgumentsThatReferToNothingAreRefused) {
    // The null sits one reference deep here and two deep in the loop's second argument, which
    // points to this variant. The control must follow the whole chain before it reads a value.
    kit::Variant nullText = kit::Variant::Reference(VT_BSTR, nullptr);
    for (const kit::Variant& argument : {nullText, kit::Variant::Reference(VT_VARIANT, &nullText)}) {
        // One flag stands among the texts to show that the refusal does not depend on the
        // property's type.
        for (const wchar_t* property :
             {L"UserSettings", L"ConfigFileName", L"FilterFileName", L"EnableDragDrop"}) {
            EXPECT_EQ(CodeOf([&] { Script().Put(property, argument); }), E_INVALIDARG) << property;
        }
        EXPECT_EQ(CodeOf([&] { Script().Call(L"OpenStore", argument, L""); }), E_INVALIDARG);
    }
    EXPECT_THAT(Rows(), Contains(L"Idle"));
}

TEST_F(AutomationTest, RefreshAllReadsTheStoreAgain) {
    // The file changes behind the control's back, so the new name can appear only if the store is
    // read again.
    store_.File().Write(Replaced(SmallStoreJson(), "Endurance", "Long haul"));
    EXPECT_EQ(Script().Call(L"RefreshAll").scode, S_OK);
    EXPECT_THAT(Rows(), Contains(L"Long haul"));
}

TEST_F(AutomationTest, TypesAreEntityObjects) {
    const auto project = store_.Get()->GetEntityCatalog()->GetEntity(L"Project");
    for (const wchar_t* type : {L"SelectType", L"MarkType"}) {
        // Fetches the property anew on each call; a null object reads as "none".
        const auto name = [&] {
            const auto entity = kit::Query<hv::orq::IEntity>(Script().Get(type).punkVal);
            return entity ? std::wstring(entity->GetName()) : L"none";
        };
        EXPECT_EQ(name(), L"Run");
        Script().Put(type, static_cast<IUnknown*>(project.Get()));
        EXPECT_EQ(name(), L"Project");
        Script().Put(type, static_cast<IUnknown*>(store_.Get()));
        EXPECT_EQ(name(), L"Project") << "an object that is no entity changes nothing";
        // Null is a value of its own and clears the type, whereas the wrong object above is
        // ignored.
        Script().Put(type, static_cast<IUnknown*>(nullptr));
        EXPECT_EQ(name(), L"none");
    }
}

TEST_F(AutomationTest, CollectionsListAndRemoveButDoNotAdd) {
    Mark(L"Idle");
    Mark(L"Frost");
    EXPECT_THAT(host_.Marked(), ElementsAre(L"Idle", L"Frost"));
    // Marks add up, but the selection follows the element marked last.
    EXPECT_THAT(host_.Selected(), ElementsAre(L"Frost"));

    const auto marked = Get(Control(), &Browser::get_MarkedElements);
    kit::ComPtr<ITNBElement> element;
    // Items count from 1, so with two marks 0 and 3 lie just outside. LONG_MIN would overflow if 1
    // were subtracted before the range check.
    for (const long outside : {0L, 3L, LONG_MIN}) {
        EXPECT_EQ(marked->Item(outside, element.GetAddressOf()), E_FAIL);
        EXPECT_EQ(marked->Remove(outside), E_FAIL);
        // The late form answers with a null object where the typed one returns E_FAIL.
        EXPECT_FALSE(LateBound(marked).Call(L"Item", outside).pdispVal);
    }
    EXPECT_EQ(marked->Add(nullptr, element.GetAddressOf()), E_NOTIMPL);
    EXPECT_EQ(marked->RemoveAll(), E_NOTIMPL);
    EXPECT_EQ(LateBound(marked).Call(L"RemoveAll", 0).scode, E_NOTIMPL);

    // Fetched before the removal, to show below that an element outlives its place in the
    // collection.
    const LateBound first(LateBound(marked).Call(L"Item", 1));
    host_.Events().Clear();
    EXPECT_EQ(marked->Remove(1), S_OK);
    EXPECT_EQ(Script()[L"SelectedElements"].Call(L"Remove", 1).scode, S_OK);
    // Two removals but one event: taking an element out of the selection this way fires nothing.
    EXPECT_THAT(host_.Events().Ids(), ElementsAre(eEventMarkingChanged));
    EXPECT_THAT(host_.Marked(), ElementsAre(L"Frost"));
    EXPECT_THAT(host_.Selected(), IsEmpty());

    const auto idle = kit::Query<IUnknown>(store_.Object(L"Run", 7).Get());
    EXPECT_EQ(kit::Query<IUnknown>(first.Get(L"InstanceHandle").punkVal).Get(), idle.Get());
    EXPECT_EQ(first.Get<std::wstring>(L"Path"), L"Path property not yet implemented");
}

TEST_F(AutomationTest, TheFontIsCopiedAndItsChangesReachTheTree) {
    // Asks the tree window for the font it really draws with, so a property that merely remembers
    // its value would not pass.
    const auto shown = [&] {
        LOGFONTW font = {};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(host_.TreeWindow(), WM_GETFONT, 0, 0)), sizeof font,
                   &font);
        return std::pair(font.lfItalic != 0, font.lfUnderline != 0);
    };
    const auto first = Get(Control(), &Browser::get_Font);
    LateBound(first).Put(L"Italic", true);
    EXPECT_EQ(shown(), std::pair(true, false));
    const HGDIOBJ firstHandle = reinterpret_cast<HFONT>(SendMessageW(host_.TreeWindow(), WM_GETFONT, 0, 0));

    // Assigning the font makes the control take a copy. The later change to first therefore misses
    // the tree, which stays italic, while the underline put on the newly fetched font arrives.
    Script().Put(L"Font", static_cast<IDispatch*>(first.Get()));
    // GetObjectType gives 0 for a handle that is no longer valid, so the replaced GDI font has
    // been deleted.
    EXPECT_EQ(GetObjectType(firstHandle), 0U);
    LateBound(first).Put(L"Italic", false);
    Script()[L"Font"].Put(L"Underline", true);
    EXPECT_EQ(shown(), std::pair(true, true));
}

TEST_F(AutomationTest, ShowsItsAboutBox) {
    // The dialog holds up the call until it is closed, so the second function works on it
    // meanwhile and ends it with Return.
    EXPECT_TRUE(DriveDialog([&] { Script().Call(L"AboutBox"); },
                            [](HWND dialog) {
                                EXPECT_EQ(kit::WindowText(dialog), L"About HV ORQ Tree Node Browser Control");
                                SaveScreenshot(dialog, L"browser-about");
                                PressKey(VK_RETURN);
                            }));
}

TEST(AutomationWithoutStore, IsEmptyAndRefusesTheFilterDialog) {
    const HostedBrowser host(HostedControl::Start::Inactive);
    const LateBound script(host.Control());
    for (const wchar_t* name : {L"Store", L"SelectType", L"MarkType"}) EXPECT_FALSE(script.Get(name).punkVal);
    EXPECT_THAT(host.Selected(), IsEmpty());
    EXPECT_EQ(host.Control()->FilterDialog(), E_FAIL);
    // By name the method accepts a superfluous argument as well as none, and gives the same code
    // for both.
    EXPECT_EQ(script.Call(L"FilterDialog", L"unused").scode, E_FAIL);
    EXPECT_EQ(script.Call(L"FilterDialog").scode, E_FAIL) << "as a caller that follows the type library does";
}

}  // namespace
}  // namespace gorq::test
