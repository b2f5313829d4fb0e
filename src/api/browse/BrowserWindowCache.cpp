#include "api/browse/BrowserWindowCache.h"

#include <algorithm>

#include "api/browse/ToBrowseDlgOcxWrapper.h"
#include "binding/StartCount.h"
#include "controls/CGORQApp.h"
#include "kit/ole/ModuleUse.h"
#include "kit/ui/FileStatus.h"

namespace gorq {
namespace {

// A host may stop the core from a static destructor, when the controls' libraries have ended already.
bool IsProcessEnding() {
    auto* entry =
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlDllShutdownInProgress"));
    return entry && reinterpret_cast<BOOLEAN(NTAPI*)()>(entry)();
}

}  // namespace

// Never destroyed: by the time of the static destructors the controls could no longer be closed.
BrowserWindowCache& BrowserWindowCache::Instance() {
    static BrowserWindowCache* const cache = [] {
        CGORQApp::Instance().AtExit([] { Instance().Clear(); });
        // Parked windows must neither outlive the product core nor be all that keeps it started.
        BeforeCleanup([](long startsLeft) {
            if (startsLeft <= Instance().StartsOfParkedWindows() && !IsProcessEnding()) Instance().Clear();
        });
        return new BrowserWindowCache;
    }();
    return *cache;
}

BrowserWindowCache::FileTime BrowserWindowCache::GetLastWriteTime(const std::wstring& file) {
    const std::optional<kit::FileStatus> status = kit::GetFileStatus(file);
    return status ? FileTime(status->lastWriteTime) : std::nullopt;
}

// A configuration that has vanished has not changed: the window is the best there is.
bool BrowserWindowCache::Entry::IsStale() const {
    const FileTime configurationNow = GetLastWriteTime(key.configurationFile);
    return !window->Handle() || GetLastWriteTime(key.settingsFile) != settingsTime ||
           (configurationNow && configurationNow != configurationTime);
}

BrowserWindowCache::Entries::iterator BrowserWindowCache::Find(const Key& key) {
    return std::ranges::find(entries_, key, &Entry::key);
}

// Closing a control may call back into the cache, so the windows go only once the entries are in order again.
template <class Predicate>
void BrowserWindowCache::DropIf(Predicate shouldGo) {
    if (!kit::ModuleUse::IsOnItsThread()) return;
    Entries dropped;
    for (auto next = entries_.begin(); next != entries_.end();) {
        const auto entry = next++;
        if (shouldGo(*entry)) dropped.splice(dropped.end(), entries_, entry);
    }
    dropped.clear();
    // The caller holds the module too, so this reference is never the last.
    HoldModule(!entries_.empty());
}

void BrowserWindowCache::HoldModule(bool hold) {
    if (hold && !module_) {
        HMODULE held = nullptr;
        GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&Instance),
                           &held);
        module_.reset(held);
    } else if (!hold) {
        module_.reset();
    }
}

BrowserWindowCache::Window BrowserWindowCache::Lookup(const Key& key) {
    if (!kit::ModuleUse::IsOnItsThread()) return nullptr;
    DropIf([&](const Entry& entry) { return entry.key == key && !entry.IsInUse() && entry.IsStale(); });
    const auto entry = Find(key);
    return entry == entries_.end() || entry->IsInUse() ? nullptr : entry->window;
}

bool BrowserWindowCache::Park(const Window& window, const Key& key, FileTime configurationTime) {
    const FileTime settingsTime = GetLastWriteTime(key.settingsFile);
    if (!settingsTime || !kit::ModuleUse::IsOnItsThread()) return false;

    auto entry = Find(key);
    if (entry == entries_.end())
        entry = entries_.insert(entry, {key, configurationTime, settingsTime, window});
    entry->settingsTime = settingsTime;
    entries_.splice(entries_.end(), entries_, entry);
    const bool taken = entry->window == window;

    MakeRoom(kLimit);
    HoldModule(true);
    return taken;
}

void BrowserWindowCache::MakeRoom(size_t entriesLeft) {
    DropIf([&](const Entry&) { return entries_.size() > entriesLeft; });
}

long BrowserWindowCache::StartsOfParkedWindows() const {
    if (!kit::ModuleUse::IsOnItsThread()) return 0;
    long starts = 0;
    for (const Entry& entry : entries_) {
        if (!entry.IsInUse()) starts += entry.window->CoreStarts();
    }
    return starts;
}

void BrowserWindowCache::ClearStore(StoreId store) {
    DropIf([&](const Entry& entry) { return entry.key.store == store; });
}

void BrowserWindowCache::Clear() {
    DropIf([](const Entry&) { return true; });
}

}  // namespace gorq
