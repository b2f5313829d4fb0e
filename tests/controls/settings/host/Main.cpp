// A host's next run: later_host STORE CONFIGURATION FILE. It applies the user settings in the file, and
// replaces them by a description of what its browser then shows.

#include <windows.h>

#include <ole2.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "../BrowserView.h"
#include "support/CrashReport.h"
#include "support/TestStore.h"

namespace gorq::test {
namespace {

void Restore(const wchar_t* store, const wchar_t* configuration, const std::filesystem::path& file) {
    const HostedBrowser host;
    host.Open(OpenStoreFile(store).Get(), configuration);
    std::fstream stream(file, std::ios::binary | std::ios::in);
    PutSettings(host, FromBytes({std::istreambuf_iterator<char>(stream), {}}));
    stream.close();
    stream.open(file, std::ios::binary | std::ios::out);
    stream << ToBytes(DescribeView(host));
}

}  // namespace
}  // namespace gorq::test

int wmain(int argc, wchar_t** argv) {
    gorq::test::EndProcessOnCrash();
    if (argc != 4 || FAILED(OleInitialize(nullptr))) return EXIT_FAILURE;
    gorq::test::Restore(argv[1], argv[2], argv[3]);
    OleUninitialize();
    return EXIT_SUCCESS;
}
