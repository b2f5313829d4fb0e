/*
 * Checks that a CWaitDialog disables its owner while it exists and enables it again afterwards,
 * also when its constructor throws because no thread can be started. To force that failure, a
 * scoped object finds the slot through which the threads library calls _beginthreadex and points
 * it at a function that fails.
 */
#include <windows.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include <gtest/gtest.h>

#include "api/browse/CWaitDialog.h"
#include "support/TestWindow.h"

namespace gorq {
namespace {

// Makes every new thread of the library's fail to start, for one scope, by replacing the entry point through
// which the threads library starts them.
class ThreadsThatCannotStart {
public:
    // The slot is null when the module is not loaded or does not import the function by that name.
    // Nothing is replaced then, and IsInPlace tells the test.
    ThreadsThatCannotStart() : slot_(FindImport("libwinpthread-1.dll", "msvcrt.dll", "_beginthreadex")) {
        if (slot_) original_ = Swap(reinterpret_cast<ULONG_PTR>(&FailToStart));
    }
    ~ThreadsThatCannotStart() {
        if (slot_) Swap(original_);
    }
    // A copy would put the original entry back while the other object still counts on the
    // replacement.
    ThreadsThatCannotStart(const ThreadsThatCannotStart&) = delete;
    ThreadsThatCannotStart& operator=(const ThreadsThatCannotStart&) = delete;

    bool IsInPlace() const { return slot_ != nullptr; }

private:
    static uintptr_t __cdecl FailToStart(void*, unsigned, unsigned(__stdcall*)(void*), void*, unsigned,
                                         unsigned*) {
        // This is how _beginthreadex reports failure: 0 as the handle and the reason in errno.
        errno = EAGAIN;
        return 0;
    }

    static ULONG_PTR* FindImport(const char* module, const char* from, const char* name) {
        auto* base = reinterpret_cast<BYTE*>(GetModuleHandleA(module));
        if (!base) return nullptr;
        const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(
            base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
        const IMAGE_DATA_DIRECTORY& imports =
            headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        for (auto* entry = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
             entry->Name; ++entry) {
            if (_stricmp(reinterpret_cast<const char*>(base + entry->Name), from) != 0) continue;
            auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + entry->OriginalFirstThunk);
            auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + entry->FirstThunk);
            // The two arrays run in parallel. The loader has overwritten `slots` with addresses,
            // so the names can be read only from `names`.
            for (; names->u1.AddressOfData; ++names, ++slots) {
                // An import by ordinal has no name to follow.
                if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
                const auto* byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
                if (std::strcmp(reinterpret_cast<const char*>(byName->Name), name) == 0)
                    return &slots->u1.Function;
            }
        }
        return nullptr;
    }

    ULONG_PTR Swap(ULONG_PTR entry) {
        DWORD protection = 0;
        // The loader may have left the import table read-only, so its page is made writable for
        // this one write.
        VirtualProtect(slot_, sizeof *slot_, PAGE_READWRITE, &protection);
        const ULONG_PTR previous = std::exchange(*slot_, entry);
        // The call fails without a place for the old protection, hence the second use of the
        // variable.
        VirtualProtect(slot_, sizeof *slot_, protection, &protection);
        return previous;
    }

    ULONG_PTR* slot_;
    ULONG_PTR original_ = 0;
};

TEST(WaitDialog, GivesItsOwnerBackOnEveryWayOut) {
    const test::TestWindow owner;
    {
        const CWaitDialog wait(owner.Handle(), L"Wait", L"");
        EXPECT_FALSE(IsWindowEnabled(owner.Handle()));
    }
    EXPECT_TRUE(IsWindowEnabled(owner.Handle()));
    {
        const ThreadsThatCannotStart failing;
        // Without the replacement the next line would show a real dialog and prove nothing.
        ASSERT_TRUE(failing.IsInPlace());
        EXPECT_THROW(CWaitDialog(owner.Handle(), L"Wait", L""), std::system_error);
    }
    EXPECT_TRUE(IsWindowEnabled(owner.Handle())) << "when its thread cannot start";
}

}  // namespace
}  // namespace gorq
