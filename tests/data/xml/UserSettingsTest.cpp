/*
 * Checks that user settings are written to XML in a fixed form and read back with limits on what
 * is accepted. Provider supplies the values for SaveUserSettings, and Recorder notes each call
 * LoadUserSettings makes, so one string shows which settings were applied and in what order. Load
 * adds "failed" to that string, which makes a setting applied before an error visible. Helpers
 * wrap fragments in the surrounding elements, because a setting counts only in its proper place.
 */
#include <string>

#include <gmock/gmock.h>

#include "binding/Exception.h"
#include "binding/LazyLibrary.h"
#include "data/xml/IUserSettingsClient.h"
#include "data/xml/IUserSettingsProvider.h"
#include "data/xml/UserSettings.h"

namespace gorq {
namespace {

using hv::vek::String;
using testing::HasSubstr;
using testing::Not;

const std::wstring kDeclaration = L"<?xml version='1.0' encoding='UTF-16'?>";

// Returns fixed values except for the three fields, which a test can change before saving. Left
// alone, the search columns and the filter name are empty.
struct Provider : IUserSettingsProvider {
    ListColumns GetAttributeListColumns() override { return {200, {{L"name", 300}, {L"run.id", 400}}}; }
    ListColumns GetSearchListColumns() override { return searchColumns; }
    String GetScrollState() override { return L"scroll"; }
    int GetMaxData() override { return 100; }
    bool IsMaxDataActive() override { return true; }
    bool IsTypeInfoShown() override { return false; }
    bool IsValueInfoShown() override { return true; }
    bool IsMetaInfoShown() override { return false; }
    int GetSplitState() override { return 250; }
    String GetExpansionState() override { return expansion; }
    String GetFilterFileName() override { return filterFile; }
    bool IsFilterActive() override { return true; }

    ListColumns searchColumns;
    String expansion = L"open";
    String filterFile;
};

// Writes down each call as "name=value;".
struct Recorder : IUserSettingsClient {
    void SetAttributeListColumns(const ListColumns& columns) override { Note(L"attributes", columns); }
    void SetSearchListColumns(const ListColumns& columns) override { Note(L"search", columns); }
    void SetScrollState(const String& state) override { Note(L"scroll", state); }
    void SetMaxData(int limit) override { Note(L"max", limit); }
    void SetMaxDataActive(bool active) override { Note(L"maxActive", active); }
    void ShowTypeInfo(bool show) override { Note(L"type", show); }
    void ShowValueInfo(bool show) override { Note(L"value", show); }
    void ShowMetaInfo(bool show) override { Note(L"meta", show); }
    void SetSplitState(int thousandths) override { Note(L"split", thousandths); }
    void SetExpansionState(const String& state) override { Note(L"expansion", state); }
    void SetFilterFileName(const String& fileName) override { Note(L"file", fileName); }
    void SetFilterActive(bool active) override { Note(L"filter", active); }

    void Note(const wchar_t* name, std::wstring_view value) {
        calls.append(name).append(L"=").append(value) += L';';
    }
    // Flags arrive here too, since bool promotes to int: true is noted as "1" and false as "0".
    void Note(const wchar_t* name, int value) { Note(name, std::to_wstring(value)); }
    // Writes the zero column's width first and then each column, for example
    // "200,name:300,run.id:400".
    void Note(const wchar_t* name, const ListColumns& columns) {
        std::wstring text = std::to_wstring(columns.zeroWidth);
        for (const auto& column : columns.columns) {
            text.append(L",").append(column.name).append(L":") += std::to_wstring(column.width);
        }
        Note(name, text);
    }

    std::wstring calls;
};

// The client's calls, and "failed" when the text is refused.
std::wstring Load(std::wstring_view text) {
    Recorder client;
    const HRESULT result = LoadUserSettings(text, client);
    return client.calls + (result == S_OK ? L"" : result == E_FAIL ? L"failed" : L"unknown result");
}

// The document type has to stand between the declaration and the root element, so it is a
// parameter of its own.
std::wstring Document(const std::wstring& content, const std::wstring& doctype = {}) {
    return kDeclaration + doctype + L"<TNBUserSettings>" + content + L"</TNBUserSettings>";
}

std::wstring InTree(const std::wstring& content) {
    return Document(L"<BrowseTree>" + content + L"</BrowseTree>");
}

std::wstring InColumns(const std::wstring& content) {
    return Document(L"<SearchList><Columns>" + content + L"</Columns></SearchList>");
}

TEST(UserSettings, HasItsStoredForm) {
    Provider provider;
    const std::wstring text(SaveUserSettings(provider));
    EXPECT_THAT(text, testing::StartsWith(kDeclaration + L"<TNBUserSettings "));
    EXPECT_THAT(text, HasSubstr(L" Version='1.0'"));
    EXPECT_THAT(text, HasSubstr(L"/ORQ/TNBUserSettings/1_0'"));
    // The search starts behind the declaration, which has a ">" of its own, and so finds the end
    // of the root's start tag. The search columns are empty and leave no SearchList element,
    // whereas an empty filter name still gives <FilterFileName/>.
    EXPECT_EQ(
        text.substr(text.find(L'>', kDeclaration.size()) + 1),
        L"<AttributeList><Columns><ZeroColumn><Width>200</Width></ZeroColumn>"
        L"<Column><Attribute format='ibx'>name</Attribute><Width format='rel'>300</Width></Column>"
        L"<Column><Attribute format='ibx'>run.id</Attribute><Width format='rel'>400</Width></Column>"
        L"</Columns></AttributeList>"
        L"<BrowseTree><ScrollState format='ibx'>scroll</ScrollState><MaxData>100</MaxData>"
        L"<MaxDataActive>true</MaxDataActive><ShowTypeInfo>false</ShowTypeInfo>"
        L"<ShowValueInfo>true</ShowValueInfo><ShowMetaInfo>false</ShowMetaInfo><SplitState>250</SplitState>"
        L"<ExpansionState format='ibx'>open</ExpansionState></BrowseTree>"
        L"<FilterFileName/><FilterActive>true</FilterActive></TNBUserSettings>");
}

TEST(UserSettings, ComeBackWithTheTreesLastAlsoAfterAnUnload) {
    Provider provider;
    provider.searchColumns = {10, {{L"x", 20}}};
    provider.filterFile = L"C:\\R&D\\f.tsf";
    const String text = SaveUserSettings(provider);
    // The saved text must not depend on the XML library staying loaded, and loading the settings
    // afterwards has to bring the library back.
    UnloadDelayLoadedDlls();
    EXPECT_EQ(GetModuleHandleW(L"gorqxml.dll"), nullptr);
    // The order differs from that of the text: expansion and scroll state are held back until all
    // other settings are applied, and scroll comes after expansion although it is stored first.
    EXPECT_EQ(Load(text),
              L"attributes=200,name:300,run.id:400;search=10,x:20;max=100;maxActive=1;type=0;value=1;meta=0;"
              L"split=250;file=C:\\R&D\\f.tsf;filter=1;expansion=open;scroll=scroll;");
}

TEST(UserSettings, KeepAnyTextThatXmlCanHold) {
    // An XML parser turns a plain "\r\n" or "\r" into "\n", so carriage returns survive only as
    // character references. "]]>" and "&amp;" must likewise come back as typed.
    const std::wstring kept = L" <a b=\"c\" d='e'>]]>&amp;\t\r\n\r\u6e2c\U00010400 ";
    // A 0 unit ends the text. Each unit that XML cannot hold, here a control character, two lone
    // surrogates and U+FFFF, becomes one U+FFFD, while the valid surrogate pair in the first case
    // is kept.
    const std::wstring cases[][2] = {
        {kept, kept},
        {std::wstring(L"open\0", 5), L"open"},
        {L"a\x01z\xD800z\xDC00\xFFFF", L"a\xFFFDz\xFFFDz\xFFFD\xFFFD"},
    };
    for (const auto& c : cases) {
        Provider provider;
        provider.expansion = c[0];
        const std::wstring text(SaveUserSettings(provider));
        EXPECT_THAT(text, Not(HasSubstr(L"\"")));
        EXPECT_THAT(Load(text), HasSubstr(L"expansion=" + c[1] + L";"));
    }
}

TEST(UserSettings, AreEmptyWhenTheyCannotBeWritten) {
    struct Failing : Provider {
        // The exception is raised in the middle of saving. It must not reach the caller, and no
        // partial text may be returned.
        int GetMaxData() override { hv::orq::RaiseOrqError(L"", hv::orq::ErrorCode::InvalidStore); }
    } provider;
    EXPECT_TRUE(SaveUserSettings(provider).IsEmpty());
}

TEST(UserSettings, OnlyValidValuesAreApplied) {
    // MaxData starts at 15 and SplitState runs from 0 to 1000; other values are ignored. Numbers
    // are read up to the first foreign character, so " +15x" is 15 and "none" is 0, which
    // SplitState accepts. 4294967297 is 2^32 + 1 and must not wrap round to 1. Flags need exactly
    // "true" or "false", and a state needs format 'ibx'. Text split by a comment or a child is
    // joined without the child's own: 3, 0 gives 30. Column widths are raised to 15, and a missing
    // zero column reads as -1.
    const std::wstring cases[][2] = {
        {InTree(L"<MaxData>14</MaxData><MaxData> +15x</MaxData><MaxData>1<!---->6</MaxData>"),
         L"max=15;max=16;"},
        {InTree(L"<SplitState>-1</SplitState><SplitState>1001</SplitState><SplitState/>"), L""},
        {InTree(L"<SplitState>4294967297</SplitState>"), L""},
        {InTree(L"<SplitState>1000</SplitState><SplitState>none</SplitState>"), L"split=1000;split=0;"},
        {InTree(L"<ShowTypeInfo>True</ShowTypeInfo><ShowTypeInfo> true</ShowTypeInfo>"), L""},
        {InTree(L"<ScrollState format='IBX'>s</ScrollState><ExpansionState format='ibx'>e</ExpansionState>"),
         L"expansion=e;"},
        {InTree(L"<x>1<MaxData>20</MaxData></x><MaxData>3<y>9</y>0</MaxData>"), L"max=30;"},
        {Document(L"<MaxData>20</MaxData><FilterFileName></FilterFileName>"), L""},
        {InColumns(L""), L"search=-1;"},
        {InColumns(L"<Column><Attribute>a</Attribute><Width>50</Width></Column>"
                   L"<Column><Attribute format='ibx'>b</Attribute><Width>0</Width></Column>"
                   L"<Column><Width>60</Width></Column><ZeroColumn/>"),
         L"search=15,b:15;"},
        {kDeclaration + L"<tnbusersettings><FilterActive>true</FilterActive></tnbusersettings>", L""},
        {Document(L"<FilterActive>true</FilterActive><open>"), L"failed"},
        {L"", L"failed"},
    };
    for (const auto& c : cases) EXPECT_EQ(Load(c[0]), c[1]) << c[0];
}

TEST(UserSettings, ReadNothingOutsideTheTextAndExpandLittle) {
    const std::wstring outside = L"'outside.xml'";
    // Writes to the working directory, the place a relative name in the document type could lead
    // to. The file is removed once the last external case has run.
    const auto writeOutside = [](const char* content) {
        FILE* file = std::fopen("outside.xml", "w");
        std::fputs(content, file);
        std::fclose(file);
    };
    // The filter name refers to entity e, so whatever a document type manages to define for e
    // shows up in the recorded call.
    const auto load = [](const std::wstring& doctype) {
        return Load(Document(L"<FilterFileName>&e;</FilterFileName>", L"<!DOCTYPE d " + doctype + L">"));
    };
    writeOutside("secret");
    EXPECT_EQ(load(L"[<!ENTITY e SYSTEM " + outside + L">]"), L"failed");
    // The file now holds a declaration instead of plain text, because the next two cases would
    // read it as part of the document type.
    writeOutside("<!ENTITY e 'secret'>");
    // Whether loading succeeds is left open here; only the file's content must not appear.
    EXPECT_THAT(load(L"SYSTEM " + outside), Not(HasSubstr(L"secret")));
    EXPECT_THAT(load(L"[<!ENTITY % p SYSTEM " + outside + L">%p;]"), Not(HasSubstr(L"secret")));
    std::remove("outside.xml");

    // A short internal entity is still expanded, so the refusals below are due to size or nesting
    // and not to entities as such.
    EXPECT_EQ(load(L"[<!ENTITY e 'short'>]"), L"file=short;");
    EXPECT_EQ(load(L"[<!ENTITY e '" + std::wstring(1000, L'x') + L"'>]"), L"failed");
    // An entity that refers to others is refused even though this one would expand to just two
    // characters.
    EXPECT_EQ(load(L"[<!ENTITY a 'x'><!ENTITY e '&a;&a;'>]"), L"failed");
    // "&#37;" is a percent sign, so b expands to two references to the parameter entity a. Nesting
    // is refused here as well, although the expansion is empty.
    EXPECT_EQ(load(L"[<!ENTITY % a ''><!ENTITY % b '&#37;a;&#37;a;'>%b;<!ENTITY e 'x'>]"), L"failed");
    // A default value is copied into every element of its name.
    EXPECT_EQ(load(L"[<!ENTITY e 'x'><!ATTLIST a b CDATA '" + std::wstring(100000, L'x') + L"'>]"),
              L"failed");
}

TEST(UserSettings, ADamagedTextAppliesNothing) {
    Provider provider;
    const std::wstring text(SaveUserSettings(provider));
    // Runs through each proper prefix, from the empty text to the one that lacks only the last
    // character. Many of them contain complete settings, none of which may be applied.
    for (std::size_t length = 0; length < text.size(); ++length) {
        EXPECT_EQ(Load(text.substr(0, length)), L"failed") << length;
    }
    std::wstring mismatched = text;
    // The mismatched tags follow a complete attribute list, so even settings read before the error
    // must be held back.
    EXPECT_EQ(Load(mismatched.insert(mismatched.find(L"<BrowseTree>"), L"<x></y>")), L"failed");
}

TEST(UserSettings, AreReadWithOrWithoutTheDeclarationAndBlanksBeforeIt) {
    const std::wstring content =
        L"<TNBUserSettings><BrowseTree><MaxData>20</MaxData></BrowseTree></TNBUserSettings>";
    // The text is already wide characters, so an encoding named in the declaration must have no
    // effect. XML itself allows nothing before the declaration; blanks there are accepted all the
    // same.
    const std::wstring_view beginnings[] = {
        kDeclaration,
        L"<?xml version='1.0'?>",
        L" \r\n\t<?xml version='1.0'?>",
        L"",
        L"\n ",
        L"<?xml version='1.0' encoding='UTF-8'?>",
        L"\n<?xml version='1.0' encoding='ISO-8859-1'?>",
    };
    for (const std::wstring_view beginning : beginnings) {
        EXPECT_EQ(Load(std::wstring(beginning) + content), L"max=20;") << std::wstring(beginning);
    }
    EXPECT_EQ(Load(L"x" + kDeclaration + content), L"failed");
    // A root without content is valid and applies nothing, whereas blanks alone have no root and
    // fail.
    EXPECT_EQ(Load(L"<TNBUserSettings/>"), L"");
    EXPECT_EQ(Load(L" \n"), L"failed");
}

TEST(UserSettings, DeepNestingDoesNotExhaustTheStack) {
    const auto repeat = [](std::wstring_view piece) {
        std::wstring text;
        for (int i = 0; i < 20000; ++i) text += piece;
        return text;
    };
    // Handling 20,000 levels with one nested call per level could use up the stack. The setting
    // after them shows that the reader finds its way back to the right level.
    EXPECT_EQ(Load(Document(repeat(L"<x>") + repeat(L"</x>") + L"<FilterActive>true</FilterActive>")),
              L"filter=1;");
    EXPECT_EQ(Load(Document(L"", L"<!DOCTYPE d [<!ELEMENT d " + repeat(L"(") + L">]>")), L"failed");
    // Ten names per piece make a flat list of 200,000 names, which is long without being deep.
    const std::wstring sequence = repeat(L"a,a,a,a,a,a,a,a,a,a,");
    EXPECT_EQ(Load(Document(L"", L"<!DOCTYPE d [<!ELEMENT d (" + sequence + L"a)>]>")), L"failed");
    // These are short enough for their DTD to be read.
    EXPECT_EQ(Load(Document(L"", L"<!DOCTYPE d [<!ELEMENT d (" + sequence.substr(0, 8000) + L"a)>]>")), L"");
    // As long as the case before, but nested and never closed: it has to fail as a syntax error
    // without exhausting the stack.
    EXPECT_EQ(Load(Document(L"", L"<!DOCTYPE d [<!ELEMENT d " + std::wstring(8000, L'(') + L">]>")),
              L"failed");
}

}  // namespace
}  // namespace gorq
