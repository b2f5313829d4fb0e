#pragma once

#include <atomic>

namespace kit {

// Keeps DllCanUnloadNow from answering yes for as long as it lives. Each module has its own count.
class ModuleLock {
public:
    ModuleLock() noexcept { Acquire(); }
    ~ModuleLock() { Release(); }
    ModuleLock(const ModuleLock&) = delete;
    ModuleLock& operator=(const ModuleLock&) = delete;

    // For locks without a scope, as those of IClassFactory::LockServer.
    static void Acquire() noexcept { ++count_; }
    static void Release() noexcept { --count_; }

    static bool IsHeld() noexcept { return count_ > 0; }

private:
    static inline std::atomic<long> count_ = 0;
};

}  // namespace kit
