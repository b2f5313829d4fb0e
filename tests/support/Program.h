#pragma once

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

namespace gorq::test {

// Where the running program lies, and with it all that the build makes.
std::filesystem::path ProgramFolder();
// Where the platform's own programs lie.
std::filesystem::path SystemFolder();

// Runs a program in a working folder and gives its exit code. Messages are handled meanwhile, so the program
// can read what this one has put on the clipboard. Throws when it does not start, or does not end in time.
DWORD RunProgram(const std::filesystem::path& program, const std::vector<std::wstring>& arguments,
                 const std::wstring& folder);

}  // namespace gorq::test
