#include <string>

#include <gtest/gtest.h>

#include "data/text/StoreParameter.h"
#include "data/text/ToXMLStream.h"

namespace gorq {
namespace {

TEST(TagStream, WritesOutWhatItUnderstood) {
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
        {L"<a  >1</a><b\nx=1>2</b>", true, L"<a >1</a><b>2</b>"},
    };
    for (const auto& c : cases) {
        ToXMLStream stream(L"<old></old>");
        EXPECT_EQ(stream.Reparse(c.text), c.isTagText) << c.text;
        EXPECT_EQ(stream.ToText(), c.written);
    }
}

TEST(TagStream, AddingKeepsAndSettingReplaces) {
    ToXMLStream stream(L"<a x=1>old</a><b x=1>old</b>");
    stream.AddElement(L"a", L"new");
    stream.SetElementText(L"b", L"new");
    stream.AddElement(L"c", L"new", L"y=2");
    EXPECT_EQ(stream.ToText(), L"<a x=\"1\">old</a><b>new</b><c y=\"2\">new</c>");
    EXPECT_EQ(stream.GetElementText(L"b"), L"new");
    EXPECT_EQ(stream.GetElementText(L"B"), L"");
}

TEST(StoreParameter, GuardsThePassword) {
    const wchar_t* const unchanged = nullptr;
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
        {L"<pwd x=\"a>b\" e='1'>x</pwd>", true, L"<pwd x=\"a>b\"></pwd>"},
        {L"<a>1</a><pwd>y<b>2</b>", false, L"<a>1</a><pwd>"},
        {L"<a>1</a><pwd e=\"1\"", false, unchanged},
        {L"<br/><pwdhint>cat</pwdhint><pwd>x</pwd>", false, L"<br/><pwdhint>cat</pwdhint><pwd></pwd>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NeedsPassword(c.parameter), c.needsPassword) << c.parameter;
        EXPECT_EQ(StripPasswordText(c.parameter), c.saved ? c.saved : c.parameter);
    }
}

TEST(StoreParameter, StripsManyUnclosedPasswordsInOnePass) {
    std::wstring parameter;
    for (int block = 0; block < 200'000; ++block) parameter += L"<pwd>";
    EXPECT_EQ(StripPasswordText(parameter), L"<pwd>");
}

}  // namespace
}  // namespace gorq
