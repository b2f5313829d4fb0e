/*
 * Runs the same checks on two stores for settings, the registry behind Profile and an INI file
 * behind IniSection. ExpectValuesSurvive writes and reads through their common base and needs a
 * section that is still empty. The remaining tests look at the bytes of the INI file: its
 * encoding, and what a line break in a value does to it.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "kit/ui/IniSection.h"
#include "kit/ui/Profile.h"
#include "support/TempFile.h"

namespace gorq::test {
namespace {

void ExpectValuesSurvive(kit::SettingsSection& section) {
    EXPECT_FALSE(section.ReadInt(L"Number"));
    EXPECT_FALSE(section.ReadText(L"Text"));
    section.WriteInt(L"Number", -4711);
    EXPECT_EQ(section.ReadInt(L"Number"), -4711);

    // The Windows functions for INI files drop blanks around a value and a pair of quotes, so
    // these texts come back whole only if the section guards them. The last two test long values.
    const std::wstring texts[] = {L"a=b;c",
                                  L"\u6e29\u5ea6 \u03a9",
                                  L"  padded ",
                                  L"\"quoted\"",
                                  L"'a'",
                                  std::wstring(254, L'x'),
                                  std::wstring(5000, L'y')};
    for (const std::wstring& text : texts) {
        section.WriteText(L"Text", text);
        EXPECT_EQ(section.ReadText(L"Text"), text);
    }
}

TEST(Profile, KeepsValues) {
    constexpr wchar_t kRoot[] = L"Software\\kit settings test";
    // Values left by a run that was broken off would fail the first checks for absent ones.
    RegDeleteTreeW(HKEY_CURRENT_USER, kRoot);
    kit::Profile section(kRoot, L"Section");
    ExpectValuesSurvive(section);
    // Text holds 5000 letters by now, and a value that is text is not read as a number.
    EXPECT_FALSE(section.ReadInt(L"Text"));
    RegDeleteTreeW(HKEY_CURRENT_USER, kRoot);
}

TEST(IniSection, KeepsValuesInAFileThatItCreatesOrFindsEmpty) {
    const TempFile missing(L"new.ini");
    const TempFile empty(L"empty.ini", "");
    for (const TempFile* file : {&missing, &empty}) {
        kit::IniSection section(file->Path(), L"Section");
        ExpectValuesSurvive(section);
        // This is the mark of UTF-16. Windows writes an INI file without it in the ANSI code page,
        // where the Greek and Chinese letters would be lost.
        EXPECT_TRUE(file->Read().starts_with("\xFF\xFE"));
    }
}

TEST(IniSection, ReadsAndExtendsAnAnsiFile) {
    // The bytes F6 and DF are two letters of code page 1252. The literal is split before the "e",
    // which would otherwise be read as a further hex digit.
    const TempFile file(L"old.ini",
                        "[Section]\r\nText=Gr\xF6\xDF"
                        "e\r\n");
    kit::IniSection section(file.Path(), L"Section");
    section.WriteInt(L"Number", 7);
    EXPECT_EQ(section.ReadText(L"Text"), L"Gr\u00f6\u00dfe");
    // Found as single bytes, so the file stayed ANSI. UTF-16 would have a zero after each of these
    // letters.
    EXPECT_NE(file.Read().find("Number=7"), std::string::npos);
}

TEST(IniSection, ALineBreakInAValueMakesNoFurtherKey) {
    const TempFile file(L"lines.ini");
    kit::IniSection(file.Path(), L"Section").WriteText(L"Text", L"a\r\nNumber=1");
    // Reading a copy under another name goes by the bytes that reached the file. A raw line break
    // would make Number=1 a line, and so a key, of its own.
    const TempFile copy(L"copy.ini", file.Read());
    EXPECT_FALSE(kit::IniSection(copy.Path(), L"Section").ReadInt(L"Number"));
}

}  // namespace
}  // namespace gorq::test
