#include <windows.h>

#include <algorithm>
#include <array>

#include <gtest/gtest.h>

#include "binding/Exception.h"
#include "product/definitions/StoreDefinitions.h"
#include "standins/Qlm/PluginControl.h"

namespace gorq::test {
namespace {

using hv::vek::String;

constexpr wchar_t kKey[] = L"Software\\Halvorn\\Common\\Qlm\\Definitions";
constexpr wchar_t kName[] = L"Test \\ Łódź";

class StoreDefinitions : public testing::Test {
protected:
    ~StoreDefinitions() override { manager_.RemoveDefinition(kName); }

    std::ptrdiff_t CountListed() const {
        const auto all = manager_.ListDefinitions();
        return std::count_if(all.begin(), all.end(), [](const auto& each) { return each.name == kName; });
    }

    PlgCfg::iSourceManager& manager_ = qlm::PluginConfig();
};

TEST_F(StoreDefinitions, AreReplacedFoundAndRemovedWhateverTheCase) {
    manager_.SaveDefinition({L"TEST \\ ŁÓDŹ", L"MODEL", L"old"});
    manager_.SaveDefinition({kName, L"ATF", L"<filename>横浜.json</filename>"});
    String type;
    String parameter;
    EXPECT_TRUE(qlm::LookupStoreDefinitionByName(L"test \\ łódź", type, parameter));
    EXPECT_EQ(type.View(), L"ATF");
    EXPECT_EQ(parameter.View(), L"<filename>横浜.json</filename>");
    EXPECT_EQ(CountListed(), 1);

    manager_.RemoveDefinition(kName);
    EXPECT_FALSE(qlm::LookupStoreDefinitionByName(kName, type, parameter));
    EXPECT_EQ(type.View(), L"ATF");
    EXPECT_THROW(manager_.SaveDefinition({L"", L"ATF", L"x"}), hv::orq::Exception);
}

TEST_F(StoreDefinitions, AreUnreadableAtRestAndSkippedWhenDamaged) {
    manager_.SaveDefinition({kName, L"AOP", L"<pwd>sesame</pwd>"});
    std::array<char, 2048> stored{};
    DWORD size = stored.size();
    ASSERT_EQ(RegGetValueW(HKEY_CURRENT_USER, kKey, kName, RRF_RT_ANY, nullptr, stored.data(), &size),
              ERROR_SUCCESS);
    std::string withoutZeros(stored.data(), size);
    std::erase(withoutZeros, '\0');
    EXPECT_EQ(withoutZeros.find("sesame"), std::string::npos);

    RegSetKeyValueW(HKEY_CURRENT_USER, kKey, kName, REG_BINARY, stored.data(), size / 2);
    EXPECT_FALSE(manager_.GetDefinition(kName));
    EXPECT_EQ(CountListed(), 0);
}

TEST_F(StoreDefinitions, EveryStoreTypeIsEditedByFileDialogOrByControl) {
    for (const String& type : manager_.ListStoreTypes()) {
        const auto configuration = manager_.GetPluginConfiguration(type).value();
        EXPECT_NE(configuration.controlName.IsEmpty(), configuration.fileFilter.IsEmpty());
    }
    EXPECT_TRUE(manager_.GetPluginConfiguration(L"aop").value().controlClass ==
                standins::kPluginControlClass);
    EXPECT_FALSE(manager_.GetPluginConfiguration(L"SQL"));
}

}  // namespace
}  // namespace gorq::test
