#include "support/TempFile.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace gorq::test {
namespace {

namespace fs = std::filesystem;

std::wstring CreateFolder() {
    static int count = 0;
    const std::wstring stem = L"gorq-" + std::to_wstring(GetCurrentProcessId()) + L"-";
    while (true) {
        const fs::path folder = fs::temp_directory_path() / (stem + std::to_wstring(++count));
        if (fs::create_directory(folder)) return folder.wstring() + L'\\';
    }
}

}  // namespace

TempFile::TempFile(std::wstring_view name) : folder_(CreateFolder()), path_(folder_ + std::wstring(name)) {}

TempFile::TempFile(std::wstring_view name, std::string_view bytes) : TempFile(name) {
    Write(bytes);
}

TempFile::~TempFile() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

bool TempFile::Exists() const {
    return fs::exists(path_);
}

std::string TempFile::Read() const {
    std::ifstream file(fs::path(path_), std::ios::binary);
    if (!file) throw std::runtime_error("cannot read a temporary file");
    return {std::istreambuf_iterator<char>(file), {}};
}

void TempFile::Write(std::string_view bytes) const {
    std::ofstream file(fs::path(path_), std::ios::binary);
    if (!(file << bytes).flush()) throw std::runtime_error("cannot write a temporary file");
}

}  // namespace gorq::test
