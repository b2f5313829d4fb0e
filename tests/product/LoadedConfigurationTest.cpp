#include <gtest/gtest.h>

#include "product/cache/DataCache.h"
#include "product/core/LoadedConfiguration.h"
#include "product/definitions/StoreDefinitions.h"
#include "support/StoreTexts.h"
#include "support/TempFile.h"

namespace gorq::test {
namespace {

using hv::orq::LoadConfigurationFile;

int preparations = 0;

int FailPreparation(Quellbase::ToStructureDa& /*structure*/) {
    ++preparations;
    return 4711;
}

TEST(LoadedConfiguration, TheSchemaIsCheckedBeforeThePreparationWhoseCodeIsPassedOn) {
    const TempFile good(L"c.json", ConfigurationJson());
    const TempFile other(L"o.json", Replaced(ConfigurationJson(), "Ver_0_2", "Ver_0_1"));
    struct Case {
        const TempFile& file;
        int (*prepare)(Quellbase::ToStructureDa&);
        int code;
        int preparations;
    };
    const Case cases[] = {
        {other, FailPreparation, hv::orq::LoadedConfiguration::kWrongSchema, 0},
        {good, FailPreparation, 4711, 1},
        {good, qlm::CreateConfiguration, 0, 0},
    };
    for (const Case& test : cases) {
        preparations = 0;
        const auto loaded = LoadConfigurationFile(Quellbase::CreateStructure(),
                                                  hv::vek::String(test.file.Path()), test.prepare);
        EXPECT_EQ(loaded.code, test.code);
        EXPECT_EQ(loaded.structure != nullptr, test.code == 0);
        EXPECT_EQ(preparations, test.preparations);
    }
}

}  // namespace
}  // namespace gorq::test
