/*
 * Registers and unregisters the module, through regsvr32 or its own exports, and compares the
 * entries under HKEY_CLASSES_ROOT with a table of expected classes. The cases cover a full round
 * trip, a copy whose type library cannot be found, and keys that refuse access. They change the
 * machine's real registration, so the fixture's destructor registers the module again after each
 * test. The process needs the right to write these keys.
 */
#include <windows.h>

#include <olectl.h>
#include <sddl.h>

#include <array>
#include <filesystem>

#include <gtest/gtest.h>

#include "support/FindExport.h"
#include "support/Program.h"
#include "support/StoreTexts.h"
#include "support/TempFile.h"

namespace gorq::test {
namespace {

// What the registry should say about one class. An empty toolboxBitmap marks a property page, for
// which the tests expect no Control key.
struct Class {
    std::wstring id;
    std::wstring progId;
    std::wstring name;
    std::wstring toolboxBitmap;  // Controls have one.

    std::wstring Key() const { return L"CLSID\\" + id; }
};

// The order matters: the test with refused keys takes the ProgID at index 2.
const Class kClasses[] = {
    {L"{6E9D01DB-FDF2-11D6-90EF-00C0F04C1E46}", L"GORQ.TreeNodeBrowserCtrl.1",
     L"HV ORQ Tree Node Browser Control", L"1"},
    {L"{A0E9C272-65C7-42B2-83FF-CDE86BB882EA}", L"GORQ.PropertyListCtrl.1", L"HV ORQ Property List Control",
     L"3"},
    {L"{6E9D01DC-FDF2-11D6-90EF-00C0F04C1E46}", L"GORQ.TreeNodeBrowserPropPage.1",
     L"HV ORQ Tree Node Browser Property Page"},
    {L"{3D5609B7-5304-11D7-9133-00C0F04C1E46}", L"TreeNodeBrowser.BrowseTreePropPage.1",
     L"HV ORQ Browse Tree Property Page"},
    {L"{EF7EB9D6-E4FA-483C-BF0E-C1A5096B0CCB}", L"GORQ.PropertyListPropPage.1",
     L"HV ORQ Property List Property Page"},
};
const std::wstring kLibrary = L"{6E9D01D8-FDF2-11D6-90EF-00C0F04C1E46}";

// The buffer starts zeroed and the result is not checked, so a missing key or value reads as an
// empty text and simply fails the comparison. Without a name the key's default value is read. The
// size passed is in bytes, not characters.
std::wstring Value(const std::wstring& key, const wchar_t* name = nullptr) {
    std::array<wchar_t, 512> text = {};
    DWORD size = sizeof text;
    RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), name, RRF_RT_REG_SZ, nullptr, text.data(), &size);
    return text.data();
}

// Closes the key within the same expression, so that no open handle remains when the key is
// deleted later.
bool Exists(const std::wstring& key) {
    HKEY opened = nullptr;
    return RegOpenKeyW(HKEY_CLASSES_ROOT, key.c_str(), &opened) == ERROR_SUCCESS &&
           RegCloseKey(opened) == ERROR_SUCCESS;
}

// For one scope, nobody may do anything with a key but change its rights.
class LockedKey {
public:
    explicit LockedKey(const std::wstring& path) {
        // WRITE_DAC is the one right that Grant needs. Access is checked on opening, so the kept
        // handle can still restore the rights after the key has been locked.
        EXPECT_EQ(RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, WRITE_DAC, &key_), ERROR_SUCCESS);
        // WD has two meanings here: as a right it is WRITE_DAC, as the last field it is Everyone.
        // The P keeps inherited entries out, which could otherwise grant more.
        Grant(L"D:P(A;;WD;;;WD)");
    }
    ~LockedKey() {
        // KA is full access to the key, so the registration that follows can write and delete it
        // again.
        Grant(L"D:(A;;KA;;;WD)");
        RegCloseKey(key_);
    }
    LockedKey(const LockedKey&) = delete;
    LockedKey& operator=(const LockedKey&) = delete;

private:
    void Grant(const wchar_t* rights) const {
        PSECURITY_DESCRIPTOR descriptor = nullptr;
        ConvertStringSecurityDescriptorToSecurityDescriptorW(rights, SDDL_REVISION_1, &descriptor, nullptr);
        EXPECT_EQ(RegSetKeySecurity(key_, DACL_SECURITY_INFORMATION, descriptor), ERROR_SUCCESS);
        // The conversion allocates the descriptor with LocalAlloc, so it is released here after
        // each change of rights.
        LocalFree(descriptor);
    }

    HKEY key_ = nullptr;
};

class RegistrationTest : public testing::Test {
protected:
    // Runs after a failed test too, so a case may stop at any point with the classes missing.
    ~RegistrationTest() override { EXPECT_EQ(Regsvr32({}), 0U); }

    DWORD Regsvr32(std::vector<std::wstring> arguments) const {
        // The silent switch keeps regsvr32 from showing a message box, which would wait for an
        // answer. The caller's switches come before the module's path.
        arguments.insert(arguments.end(), {L"/s", module_});
        return RunProgram(SystemFolder() / L"regsvr32.exe", arguments, ProgramFolder());
    }

    const std::wstring module_ = ProgramFolder() / L"gorq.dll";
};

TEST_F(RegistrationTest, UnregisteringLeavesNothingAndRegisteringBringsItAllBack) {
    // Asserted rather than expected, because the checks for absent keys mean nothing if
    // unregistering failed.
    ASSERT_EQ(Regsvr32({L"/u"}), 0U);
    EXPECT_FALSE(Exists(L"TypeLib\\" + kLibrary));
    EXPECT_FALSE(Exists(L"Interface\\{6E9D01D9-FDF2-11D6-90EF-00C0F04C1E46}"));
    EXPECT_FALSE(Exists(L"Interface\\{6E9D01DA-FDF2-11D6-90EF-00C0F04C1E46}"));
    for (const Class& each : kClasses) EXPECT_FALSE(Exists(each.Key()) || Exists(each.progId));
    EXPECT_EQ(Regsvr32({L"/u"}), 0U) << "what is not registered counts as removed";

    ASSERT_EQ(Regsvr32({}), 0U);
    for (const Class& each : kClasses) {
        EXPECT_EQ(Value(each.Key()), each.name);
        EXPECT_EQ(Value(each.progId + L"\\CLSID"), each.id);
        EXPECT_EQ(Value(each.Key() + L"\\InprocServer32"), module_);
        EXPECT_EQ(Value(each.Key() + L"\\InprocServer32", L"ThreadingModel"), L"Apartment");
        // Checked in both directions: controls must have the key and property pages must not.
        EXPECT_EQ(Exists(each.Key() + L"\\Control"), !each.toolboxBitmap.empty());
        if (each.toolboxBitmap.empty()) continue;
        EXPECT_EQ(Value(each.Key() + L"\\MiscStatus\\1"), L"131473");
        // Path and resource number are joined by a comma and a space, so the entry of the first
        // class ends in "gorq.dll, 1".
        EXPECT_EQ(Value(each.Key() + L"\\ToolboxBitmap32"), module_ + L", " + each.toolboxBitmap);
        EXPECT_EQ(Value(each.Key() + L"\\TypeLib"), kLibrary);
    }
}

TEST_F(RegistrationTest, ACopyWithoutItsTypeLibraryRegistersNoClass) {
    // The length is given because the text contains zeros, at which a bare literal would end:
    // seven letters in UTF-16 make 14 bytes.
    const std::string resourceType("T\0Y\0P\0E\0L\0I\0B\0", 14);
    const TempFile copy(L"damaged.dll");
    std::filesystem::copy_file(module_, copy.Path());
    // Only the first letter changes, so the file keeps its length and offsets and still loads, but
    // a search for the TYPELIB resource type no longer finds one.
    copy.Write(Replaced(copy.Read(), resourceType, std::string(resourceType).replace(0, 1, "X")));

    HMODULE damaged = LoadLibraryW(copy.Path());
    EXPECT_EQ(FindExport<HRESULT()>(damaged, "DllRegisterServer")(), SELFREG_E_TYPELIB);
    FreeLibrary(damaged);
    // The failed attempt must not have pointed any class at the copy, which is about to be
    // deleted.
    for (const Class& each : kClasses) EXPECT_EQ(Value(each.Key() + L"\\InprocServer32"), module_);
}

TEST_F(RegistrationTest, AKeyThatIsRefusedGivesTheCodeOfItsStep) {
    const std::pair<std::wstring, HRESULT> cases[] = {
        {L"TypeLib\\" + kLibrary + L"\\1.0\\409\\win64", SELFREG_E_TYPELIB},
        {kClasses[2].progId, SELFREG_E_CLASS}};
    HMODULE module = LoadLibraryW(module_.c_str());
    for (const auto& [key, code] : cases) {
        // Lives for one round, so each key is unlocked before the next one is refused and just one
        // step is blocked at a time.
        const LockedKey refused(key);
        EXPECT_EQ(FindExport<HRESULT()>(module, "DllRegisterServer")(), code);
        // Removal must report the same step's code as registration did.
        EXPECT_EQ(FindExport<HRESULT()>(module, "DllUnregisterServer")(), code);
    }
    FreeLibrary(module);
}

}  // namespace
}  // namespace gorq::test
