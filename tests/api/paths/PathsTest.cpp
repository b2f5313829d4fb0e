#include <gtest/gtest.h>

#include "api/files/Help.h"
#include "api/files/SplitPath.h"
#include "kit/ole/TypeLibrary.h"
#include "product/definitions/StoreDefinitions.h"
#include "support/TempFile.h"

namespace gorq::test {
namespace {

TEST(SplitPath, FindsFolderNameAndExtension) {
    const struct {
        const wchar_t* path;
        PathParts parts;
    } cases[] = {
        {L"C:\\a\\b.tar.gz", {L"C:\\a\\", L"b.tar.gz", L".gz"}},
        {L"C:b.x", {L"C:", L"b.x", L".x"}},
        {L"a.d/b", {L"a.d/", L"b", L""}},
        {L"a.chm::topic", {L"a.chm:", L":topic", L""}},
        {L"\\\\server\\share\\", {L"\\\\server\\share\\", L"", L""}},
        {L"", {}},
    };
    for (const auto& [path, expected] : cases) {
        const PathParts parts = SplitPath(path);
        EXPECT_EQ(parts.folder, expected.folder);
        EXPECT_EQ(parts.fileName, expected.fileName);
        EXPECT_EQ(parts.extension, expected.extension);
    }
}

TEST(HelpTopic, AMissingFileIsTakenFromTheFolderOfTheStoreDefinitionLibrary) {
    qlm::PluginConfig();
    const std::wstring installed = SplitPath(kit::ModulePath()).folder;
    EXPECT_EQ(LocateHelpTopic(L"manual.chm::/start.htm"), installed + L"manual.chm::/start.htm");
    EXPECT_EQ(LocateHelpTopic(L"manual.chm"), L"manual.chm");

    const TempFile file(L"manual.chm", "");
    const std::wstring topic = std::wstring(file.Path()) + L"::/start.htm";
    EXPECT_EQ(LocateHelpTopic(topic), topic);
}

}  // namespace
}  // namespace gorq::test
