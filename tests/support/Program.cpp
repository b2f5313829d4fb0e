#include "support/Program.h"

#include <iterator>
#include <stdexcept>

#include "support/MessagePump.h"

namespace gorq::test {

std::filesystem::path ProgramFolder() {
    wchar_t program[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, program, static_cast<DWORD>(std::size(program)));
    return std::filesystem::path(program).parent_path();
}

std::filesystem::path SystemFolder() {
    wchar_t folder[MAX_PATH] = {};
    GetSystemDirectoryW(folder, static_cast<UINT>(std::size(folder)));
    return folder;
}

DWORD RunProgram(const std::filesystem::path& program, const std::vector<std::wstring>& arguments,
                 const std::wstring& folder) {
    std::wstring line = L'"' + program.native() + L'"';
    for (const std::wstring& argument : arguments) line += L" \"" + argument + L'"';

    STARTUPINFOW startup = {.cb = sizeof startup};
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                        &startup, &process)) {
        throw std::runtime_error("cannot start " + program.string());
    }
    const bool ended = PumpUntil([&] { return WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0; });
    if (!ended) TerminateProcess(process.hProcess, EXIT_FAILURE);
    DWORD exitCode = EXIT_FAILURE;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (!ended) throw std::runtime_error(program.string() + " did not end");
    return exitCode;
}

}  // namespace gorq::test
