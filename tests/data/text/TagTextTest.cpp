/*
 * Checks how tag text is scanned, rewritten and cleared of passwords before it is saved.
 * ToXMLStream is tested on what it keeps of a text, NeedsPassword and StripPasswordText on
 * parameters in tables of input and expected result. ReadEveryLevel reads a parameter with
 * XmlTagScanner before and after stripping, which checks the saved text independently of the
 * tables. The last two tests use very long inputs, where a repeated search to the end of the text
 * would take quadratic time.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/text/StoreParameter.h"
#include "data/text/ToXMLStream.h"

namespace gorq {
namespace {

// What a plug-in that reads a parameter one level at a time, and each element's text again, can find.
struct Reading {
    std::vector<std::wstring> names;
    std::vector<std::wstring> passwords;
};

// Descends into the content of each element except a password, whose content is recorded whole.
// Names nested in a password are therefore not listed, and the lists of names can agree although
// stripping removes those inner elements.
void ReadEveryLevel(std::wstring_view text, Reading& reading) {
    XmlTagScanner scanner(text);
    while (const auto element = scanner.NextElement()) {
        const std::wstring name(element->Name());
        reading.names.push_back(name);
        if (name == L"pwd" || name == L"PWD") {
            reading.passwords.emplace_back(element->content);
        } else {
            ReadEveryLevel(element->content, reading);
        }
    }
}

Reading ReadEveryLevel(std::wstring_view text) {
    Reading reading;
    ReadEveryLevel(text, reading);
    return reading;
}

// The saved copy holds the same elements, and no password wherever a reader finds one.
void ExpectNoPasswordRead(const std::wstring& parameter, const std::wstring& saved) {
    const Reading before = ReadEveryLevel(parameter);
    const Reading after = ReadEveryLevel(saved);
    EXPECT_EQ(after.names, before.names) << parameter;
    // The expected value is a vector of as many empty strings as there were passwords: the
    // elements have to stay, only their text may go.
    EXPECT_EQ(after.passwords, std::vector<std::wstring>(before.passwords.size())) << parameter;
}

TEST(TagStream, WritesOutWhatItUnderstood) {
    // Elements come out sorted by name, upper case first, and the first of two equal names wins: b
    // keeps 1, not 4. Among equal attributes the last wins, so z is 2. Spaces and tabs around an
    // element's text are dropped, line breaks stay. A tab in an attribute value becomes a space,
    // and a value whose quote is never closed ends with the tag. Reading stops at a self-closing
    // element, so nothing after <b/> is kept.
    const struct {
        const wchar_t* text;
        bool isTagText;
        const wchar_t* written;
    } cases[] = {
        {L"", true, L""},
        {L"C:\\store.atf", false, L""},
        {L"> <a>1</a>", false, L""},
        {L"x<b>1</b> <a>2</a><B>3</B><b>4</b>", true, L"<B>3</B><a>2</a><b>1</b>"},
        {L"<a> \t\n1 2\r\t</a><b> </b>", true, L"<a>\n1 2\r</a><b></b>"},
        {L"<a><b> &amp; </b></a>", true, L"<a><b> &amp; </b></a>"},
        {L"<a>1</a><b/><c>2</c>", true, L"<a>1</a>"},
        {L"<a z=1 y = 'p\tq' x=\"r  s\" z=2 w></a>", true, L"<a w=\"\" x=\"r  s\" y=\"p q\" z=\"2\"></a>"},
        {L"<a x=\" y\" z=\"\" u='open></a>", true, L"<a u=\"open\" x=\" y\" z=\"\"></a>"},
        {L"<a  >1</a><b\nx=1>2</b>", true, L"<a >1</a><b x=\"1\">2</b>"},
        {L"<a\r\nx=1 \ny='2'\t>3</a>", true, L"<a x=\"1\" y=\"2\">3</a>"},
        {L"<a x=\"1>2\" y='>'>3</a>", true, L"<a x=\"1>2\" y=\">\">3</a>"},
        {L"<!-- <a>1</a> --><b>2</b><?pi <c>?><!DOCTYPE d><d>4</d>", true, L"<b>2</b><d>4</d>"},
        {L"<a><![CDATA[</a>]]>1</a><b>2</b\n>", true, L"<a><![CDATA[</a>]]>1</a><b>2</b>"},
        {L"<a>1<a>2</a>3</a><b>4</b>", true, L"<a>1<a>2</a>3</a><b>4</b>"},
        {L"<a>1 < 2<!--</a><b x='3>4</b>", true, L"<a>1 < 2<!--</a><b x=\"3\">4</b>"},
    };
    for (const auto& c : cases) {
        // The stream starts out filled, which shows that a refused text leaves it empty and does
        // not keep the old element.
        ToXMLStream stream(L"<old></old>");
        EXPECT_EQ(stream.Reparse(c.text), c.isTagText) << c.text;
        EXPECT_EQ(stream.ToText(), c.written);
    }
}

TEST(TagStream, AddingKeepsAndSettingReplaces) {
    ToXMLStream stream(L"<a x=1>old</a><b x=1>old</b>");
    stream.AddElement(L"a", L"new");
    // Setting replaces the whole element, so b loses its attribute x as well, while adding leaves
    // an existing a untouched.
    stream.SetElementText(L"b", L"new");
    stream.AddElement(L"c", L"new", L"y=2");
    EXPECT_EQ(stream.ToText(), L"<a x=\"1\">old</a><b>new</b><c y=\"2\">new</c>");
    EXPECT_EQ(stream.GetElementText(L"b"), L"new");
    // Names are matched with their case, and a missing element reads as empty text.
    EXPECT_EQ(stream.GetElementText(L"B"), L"");
}

TEST(StoreParameter, GuardsThePassword) {
    const wchar_t* const unchanged = nullptr;
    // Only the first top-level "pwd" in lower case decides whether a password is needed, and e
    // must be exactly 1 to say no; "2" and "true" do not count. A nonzero number in s keeps the
    // element as it is, e included. Otherwise the text and the attribute e go, together with the
    // white space before e, while "ee" and an "e=1" inside a quoted value stay. Stripping also
    // covers nested elements and any spelling such as "Pwd". Without an end tag, everything after
    // the start tag is dropped.
    const struct {
        const wchar_t* parameter;
        bool needsPassword;
        const wchar_t* saved;
    } cases[] = {
        {L"C:\\store.atf", false, unchanged},
        {L"<pwdhint>cat</pwdhint><PWD>x</PWD>", false, L"<pwdhint>cat</pwdhint><PWD></PWD>"},
        {L"<pwd s=\"1\" e=\"1\">x</pwd>", false, unchanged},
        {L"<pwd s=' 2'>x</pwd>", false, unchanged},
        {L"<pwd> x </pwd><a e=\"1\">y</a>", true, L"<pwd></pwd><a e=\"1\">y</a>"},
        {L"<pwd s=\"yes\" e=\"true\">x</pwd>", true, L"<pwd s=\"yes\"></pwd>"},
        {L"<pwd e=\"2\">x</pwd>", true, L"<pwd></pwd>"},
        {L"<pwd e=1 s=0>x</pwd>", false, L"<pwd s=0></pwd>"},
        {L"<pwd\te = '1'  u='a e=1' ee=1>x</pwd>", false, L"<pwd  u='a e=1' ee=1></pwd>"},
        {L"<pwd e=\"1\"u=\"a\">x</pwd>", false, L"<pwd u=\"a\"></pwd>"},
        {L"<pwd =a e=\"open>x</pwd>", true, L"<pwd =a></pwd>"},
        {L"<pwdhint e=\"1\">cat</pwdhint><pwd e=\"1\">x</pwd>", false,
         L"<pwdhint e=\"1\">cat</pwdhint><pwd></pwd>"},
        {L"<a><pwd>y</pwd></a><pwd>x</pwd>", true, L"<a><pwd></pwd></a><pwd></pwd>"},
        {L"<pwd e=\"1\">x</pwd><pwd>y</pwd><b><Pwd e=\"1\">z</Pwd></b>", false,
         L"<pwd></pwd><pwd></pwd><b><Pwd></Pwd></b>"},
        {L"<pwd x=\"a>b\" e='1'>x</pwd>", false, L"<pwd x=\"a>b\"></pwd>"},
        {L"<a>1</a><pwd>y<b>2</b>", false, L"<a>1</a><pwd>"},
        {L"<a>1</a><pwd e=\"1\"", false, unchanged},
        {L"<br/><pwdhint>cat</pwdhint><pwd>x</pwd>", false, L"<br/><pwdhint>cat</pwdhint><pwd></pwd>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NeedsPassword(c.parameter), c.needsPassword) << c.parameter;
        // A null in the table stands for a text that must come back exactly as it was given.
        EXPECT_EQ(StripPasswordText(c.parameter), c.saved ? c.saved : c.parameter);
    }
}

// Passwords inside passwords, end tags with white space, markup that hides tags, quoted '>' and markup that
// is never terminated: the saved copy loses exactly what the reader takes for a password.
TEST(StoreParameter, BlanksOutWhatTheReaderTakesForThePassword) {
    const wchar_t* const unchanged = nullptr;
    // Nested start tags are counted, so in the first case the inner end tag does not end the
    // password and the text after it goes too; <pwd/> does not count as an opening. A finished
    // comment, CDATA section or processing instruction hides the tags in it, an unfinished one
    // does not. An end tag may hold white space after its name but nothing else: "</pwd <y>" ends
    // nothing, so the rest of the text is cut off.
    const struct {
        const wchar_t* parameter;
        bool needsPassword;
        const wchar_t* saved;
    } cases[] = {
        {L"<pwd>a<pwd>b</pwd>SECRET</pwd><x>k</x>", true, L"<pwd></pwd><x>k</x>"},
        {L"<PWD>a<PWD>b</PWD>SECRET</PWD><x>k</x>", false, L"<PWD></PWD><x>k</x>"},
        {L"<pwd>SECRET</pwd ><server>s1</server>", true, L"<pwd></pwd ><server>s1</server>"},
        {L"<pwd>SECRET</pwd\t\r\n><x>k</x>", true, L"<pwd></pwd\t\r\n><x>k</x>"},
        {L"<!-- <pwd> --><x>k</x>", false, unchanged},
        {L"<x><![CDATA[<pwd>]]></x>", false, unchanged},
        {L"<x><![CDATA[</x>]]><pwd>SECRET</pwd></x><y>k</y>", false,
         L"<x><![CDATA[</x>]]><pwd></pwd></x><y>k</y>"},
        {L"<pwd>SECRET<!-- </pwd> -->SECRET</pwd><x>k</x>", true, L"<pwd></pwd><x>k</x>"},
        {L"<?pi <pwd>?><!DOCTYPE pwd><x>k</x><pwd>SECRET</pwd>", true,
         L"<?pi <pwd>?><!DOCTYPE pwd><x>k</x><pwd></pwd>"},
        {L"<pwd\ne=\"1\"\ns='0'>SECRET</pwd>", false, L"<pwd\ns='0'></pwd>"},
        {L"<pwd\r\n  e='1'>SECRET</pwd>", false, L"<pwd></pwd>"},
        {L"<pwd x=\"a>b\" y='>'>SECRET</pwd><x>k</x>", true, L"<pwd x=\"a>b\" y='>'></pwd><x>k</x>"},
        {L"<pwd/><x>k</x>", false, unchanged},
        {L"<pwd e=\"1\"/><pwd>SECRET</pwd>", false, L"<pwd/><pwd></pwd>"},
        {L"<pwd>a<pwd/>SECRET</pwd><x>k</x>", true, L"<pwd></pwd><x>k</x>"},
        {L"<x>k</x><!-- <pwd>SECRET</pwd>", true, L"<x>k</x><!-- <pwd></pwd>"},
        {L"<pwd>SE<CRET<!--SECRET<?SECRET<![CDATA[SECRET</pwd><x>k</x>", true, L"<pwd></pwd><x>k</x>"},
        {L"<pwd x='a>SECRET</pwd><x>k</x>", true, L"<pwd x='a></pwd><x>k</x>"},
        {L"<x>k</x><pwd>SECRET</pwd <y>k</y>", false, L"<x>k</x><pwd>"},
    };
    for (const auto& c : cases) {
        const std::wstring saved = StripPasswordText(c.parameter);
        EXPECT_EQ(NeedsPassword(c.parameter), c.needsPassword) << c.parameter;
        EXPECT_EQ(saved, c.saved ? c.saved : c.parameter);
        ExpectNoPasswordRead(c.parameter, saved);
    }
}

TEST(StoreParameter, ReadsManyUnterminatedOpeningsInOnePass) {
    // None of these openings is ever closed. Searching the rest of the text anew for each of the
    // 100,000 would mean billions of steps; the failed search has to be remembered.
    for (const wchar_t* opening : {L"<!--", L"<![CDATA[", L"<?", L"<pwd x='"}) {
        std::wstring parameter;
        for (int block = 0; block < 100'000; ++block) parameter += opening;
        // The openings must come back unchanged and must not hide the elements that follow them.
        const std::wstring kept = parameter + L"<x>k</x>";
        EXPECT_FALSE(NeedsPassword(kept + L"<pwd e='1'>SECRET</pwd>")) << opening;
        // Comparing with == keeps a failure message down to the opening; EXPECT_EQ would print
        // both texts, each with hundreds of thousands of characters.
        EXPECT_TRUE(StripPasswordText(kept + L"<pwd>SECRET</pwd>") == kept + L"<pwd></pwd>") << opening;
    }
}

TEST(StoreParameter, StripsManyUnclosedPasswordsInOnePass) {
    std::wstring parameter;
    // Each tag opens one more level and no end tag follows, so only the first start tag may remain
    // of a million characters.
    for (int block = 0; block < 200'000; ++block) parameter += L"<pwd>";
    EXPECT_EQ(StripPasswordText(parameter), L"<pwd>");
}

}  // namespace
}  // namespace gorq
