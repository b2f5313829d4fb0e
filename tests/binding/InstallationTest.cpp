// gorq.dll in a host whose program lies in another folder.

#include <windows.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "support/Program.h"
#include "support/TempFile.h"

namespace gorq::test {
namespace {

using testing::ElementsAre;

class Installation : public testing::Test {
protected:
    // The host's answers to the commands of host/Main.cpp, given once it has loaded gorq.dll.
    std::vector<std::string> Run(std::vector<std::wstring> commands) const {
        const std::wstring host = answers_.Folder() + L"host.exe";
        std::filesystem::copy_file(bin_ + L"\\distant_host.exe", host);
        commands.insert(commands.begin(), L"load=" + bin_ + L"\\gorq.dll");
        EXPECT_EQ(RunProgram(host, commands, answers_.Folder()), 0u);

        std::vector<std::string> lines;
        std::istringstream text(answers_.Read());
        for (std::string answer; std::getline(text, answer);) lines.push_back(answer);
        return lines;
    }

    const std::wstring bin_ = ProgramFolder();
    const std::wstring binDir_ = L"binDir=" + bin_;
    const std::wstring icuDir_ = L"icuDir=" + bin_;
    const TempFile answers_{L"answers.txt"};
};

TEST_F(Installation, LibrariesAreLoadedFromTheFirstStartToTheLastStop) {
    const char* const alone = "loaded: gorq";
    const char* const started = "loaded: gorq orq brelto Qlm";
    EXPECT_THAT(Run({binDir_, icuDir_, L"list", L"cleanup", L"init", L"init", L"cleanup", L"list", L"cleanup",
                     L"list", L"init", L"list", L"cleanup", L"free", L"list"}),
                ElementsAre(alone, "0", "0", "1", "1", started, "0", alone, "0", started, "0", "loaded:"));
}

TEST_F(Installation, AFailedStartSaysWhyAndDoesNotCount) {
    EXPECT_THAT(
        Run({L"init", icuDir_, L"init", binDir_, L"init", L"cleanup"}),
        ElementsAre("Failed to load library", testing::StartsWith("orq.dll cannot be loaded"), "0", "0"));
}

TEST_F(Installation, FoldersWithoutTheLibrariesGiveWayToTheSearchPath) {
    EXPECT_THAT(Run({L"binDir=C:\\nowhere", L"icuDir=C:\\" + std::wstring(5000, L'x'), L"searchPath=" + bin_,
                     L"init", L"cleanup"}),
                ElementsAre("0", "0"));
}

TEST_F(Installation, TheClipboardOutlastsTheHostsUseOfTheModule) {
    EXPECT_THAT(Run({binDir_, icuDir_, L"init", L"copy", L"cleanup", L"free", L"paste"}),
                ElementsAre("0", "0", "key"));
}

}  // namespace
}  // namespace gorq::test
