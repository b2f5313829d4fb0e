// A host's library that keeps the core started until the process ends, and makes the number of starts that
// remain then the exit code.
#include <windows.h>

#include "binding/Startup.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE /*module*/, DWORD reason, void* /*processEnding*/) {
    if (reason == DLL_PROCESS_ATTACH) gorqInit();
    if (reason == DLL_PROCESS_DETACH) TerminateProcess(GetCurrentProcess(), gorqCleanup());
    return TRUE;
}
