/*
 * Compares the registered type library with a fixed outline of its types, then checks that live
 * objects answer to the ids it describes. MembersOf walks the functions of a type, DocumentationOf
 * fetches the names and help texts, and Outline puts both into one line per type, so a difference
 * shows up as readable text. The library is loaded through the registry, so the module must be
 * registered before these tests run.
 */
#include <GorqLib.h>

#include <gmock/gmock.h>

#include "support/HostedControl.h"
#include "support/LateBound.h"

namespace gorq::test {
namespace {

struct Documentation {
    std::wstring name;
    std::wstring help;
    std::wstring file;
};

// A template because ITypeLib and ITypeInfo each have a GetDocumentation of the same shape but
// share no interface that declares it. The id selects a member, or with -1 the library or type
// itself. The help context is not asked for.
template <class Source>
Documentation DocumentationOf(const kit::ComPtr<Source>& source, int id) {
    kit::Bstr name;
    kit::Bstr help;
    kit::Bstr file;
    kit::ThrowIfFailed(source->GetDocumentation(id, name.Receive(), help.Receive(), nullptr, file.Receive()));
    return {name.Text(), help.Text(), file.Text()};
}

// A property that can be read and written gives two of these, with the same id and name but a
// different kind.
struct Member {
    DISPID id;
    INVOKEKIND kind;
    Documentation documentation;
};

// In vtable order, without those of IDispatch.
std::vector<Member> MembersOf(const kit::ComPtr<ITypeInfo>& type) {
    std::vector<Member> members;
    FUNCDESC* function = nullptr;
    // There is no count to ask for: GetFuncDesc fails for the first index past the end, and that
    // ends the loop.
    for (UINT index = 0; SUCCEEDED(type->GetFuncDesc(index, &function)); ++index) {
        // The functions taken over from IUnknown and IDispatch are flagged as restricted in a
        // dispatch interface, so this test leaves them out.
        if (!(function->wFuncFlags & FUNCFLAG_FRESTRICTED)) {
            members.push_back({function->memid, function->invkind, DocumentationOf(type, function->memid)});
        }
        // The description belongs to the type info and must go back to it, also when the member
        // was skipped; its fields are copied before that.
        type->ReleaseFuncDesc(function);
    }
    return members;
}

// "Name(help string): 1 Method 2 Property =", where "=" is the setter of the property before it.
std::wstring Outline(const kit::ComPtr<ITypeInfo>& type) {
    const Documentation own = DocumentationOf(type, MEMBERID_NIL);
    std::wstring outline = own.name + L"(" + own.help + L"):";
    for (const Member& member : MembersOf(type)) {
        const std::wstring& name = member.documentation.name;
        const wchar_t* kind = member.kind == INVOKE_FUNC ? L"method " : L"property ";
        // Help texts follow a rule, "method OpenStore" or "property Store", and types whose names
        // end in Events have none. Checking it here keeps these texts out of the long outlines.
        EXPECT_EQ(member.documentation.help, own.name.ends_with(L"Events") ? L"" : kind + name);
        // A setter adds only "=", so it must directly follow its getter: the getter of RootName
        // gives " 8 RootName" and its setter completes " 8 RootName=".
        outline += member.kind == INVOKE_PROPERTYPUT ? L"=" : L" " + std::to_wstring(member.id) + L" " + name;
    }
    return outline;
}

TEST(TypeLibrary, HoldsExactlyThePublishedTypesAndMembers) {
    GUID id = {};
    kit::ComPtr<ITypeLib> library;
    ASSERT_EQ(IIDFromString(L"{6E9D01D8-FDF2-11D6-90EF-00C0F04C1E46}", &id), S_OK);
    // The library must be found under the neutral, German and US English locales alike. Each round
    // releases the library of the one before, and the last one is used below.
    for (const LCID locale : {0, 1031, 1033}) {
        ASSERT_EQ(LoadRegTypeLib(id, 1, 0, locale, library.ReleaseAndGetAddressOf()), S_OK) << locale;
    }
    const Documentation own = DocumentationOf(library, -1);
    EXPECT_EQ(own.name + L"|" + own.help + L"|" + own.file,
              L"GORQLib|ORQ GUI ActiveX Control module|GORQ.hlp");

    // The outlines are compared in order and in number, so a type that is added, removed or moved
    // changes the expected list. Types without functions, such as classes and enumerations, end at
    // the colon.
    std::vector<std::wstring> outlines;
    for (UINT index = 0; index < library->GetTypeInfoCount(); ++index) {
        kit::ComPtr<ITypeInfo> type;
        ASSERT_EQ(library->GetTypeInfo(index, type.GetAddressOf()), S_OK);
        outlines.push_back(Outline(type));
    }
    // NOLINTBEGIN(bugprone-suspicious-missing-comma): the long outlines take several lines.
    EXPECT_THAT(
        outlines,
        testing::ElementsAreArray<std::wstring>(
            {L"ORQTreeNodeBrowser(HV ORQ Tree Node Browser Control):",
             L"IORQTreeNodeBrowser(IORQTreeNodeBrowser Interface): -552 AboutBox 1 OpenStore 2 RefreshAll "
             L"3 Store 4 ConfigFileName= 5 BrowseTree 6 AttributeList 7 SearchList 9 SelectedElements "
             L"10 MarkedElements 11 EnableDragDrop= 12 EnableContextMenu= 13 EnableMultipleSelection= "
             L"14 ShowAttributeList= 15 ShowSearchList= 16 ShowPropertyList= 17 SelectType= 18 MarkType= "
             L"19 UserSettings= 20 FilterFileName= 21 FilterActive= 22 FilterDialog -512 Font=",
             L"ITNBBrowseTree(ITNBBrowseTree Interface): 1 CanSplit= 2 SplitState= 5 ShowTypeInfo= "
             L"6 ShowValueInfo= 7 ShowMetaInfo= 8 RootName= 9 Title= 10 SortBehavior= 11 MaxData= "
             L"12 MaxDataActive=",
             L"enumSortBehavior():", L"ITNBAttributeList(ITNBAttributeList Interface): 1 Caption=",
             L"ITNBElements(ITNBElements Interface): 1 Add 2 Item 3 Remove 4 Count -4 _NewEnum 5 RemoveAll",
             L"ITNBElement(ITNBElement Interface): 1 Instance 2 Path",
             L"IORQTreeNodeBrowserEvents(Event interface for HV ORQ Tree Node Browser Control): "
             L"1 SelectionChanged 2 MarkingChanged 3 ElementDoubleClicked 4 ElementKeyPressed 5 DragOver "
             L"6 Drag 7 Drop 8 Copy 9 Paste 10 ShowingContextMenu 11 ContextMenuPointSelected "
             L"12 FocusChanged 13 HelpClicked 14 GetMainWnd",
             L"enumTreeNodeBrowserComponent():", L"ORQPropertyList(HV ORQ Property List Control):",
             L"IORQPropertyList(ITNBPropertyList Interface): -552 AboutBox -512 Font= 1 Instance= 2 Refresh",
             L"IORQPropertyListEvents(Event interface for HV ORQ Property List Control): "
             L"10 ShowingContextMenu 11 ContextMenuPointSelected 13 HelpClicked"}));
    // NOLINTEND(bugprone-suspicious-missing-comma)
}

TEST(TypeLibrary, EveryObjectAnswersToTheNamesAndIdsOfItsDescription) {
    const auto browser = CreateControl(__uuidof(ORQTreeNodeBrowser));
    std::vector<kit::ComPtr<IUnknown>> objects = {browser, CreateControl(__uuidof(ORQPropertyList))};
    // These objects cannot be created on their own, so they are fetched by name from the browser,
    // which must stay alive meanwhile.
    for (const wchar_t* name : {L"BrowseTree", L"AttributeList", L"MarkedElements"}) {
        objects.push_back(LateBound(browser).Get<kit::ComPtr<IUnknown>>(name));
    }
    for (const auto& object : objects) {
        // Asks the object for its own description rather than loading the library, so that both
        // sides of the comparison come from what a script would see.
        kit::ComPtr<ITypeInfo> type;
        ASSERT_EQ(kit::Query<IDispatch>(object.Get())->GetTypeInfo(0, 0, type.GetAddressOf()), S_OK);
        for (const Member& member : MembersOf(type)) {
            // Looks the name up as a late-bound caller does. A getter and its setter share name
            // and id, so such a property is simply checked twice.
            EXPECT_EQ(kit::DispatchCaller(object.Get()).Find(member.documentation.name.c_str()), member.id);
        }
    }
}

}  // namespace
}  // namespace gorq::test
