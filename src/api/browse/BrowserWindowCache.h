#pragma once

#include <windows.h>

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "kit/ui/Handles.h"

namespace gorq {

class ToBrowseDlgOcxWrapper;

// Keeps the browser windows of closed dialogs, since building one is slow. A dialog shares its window with
// the cache: whatever happens to the entry meanwhile, the window lives on until the dialog is done with it.
// It empties itself before the product core stops and at the end of the module's use. While it holds windows
// it keeps the module loaded, for a host that frees it without a last call.
//
// A window belongs to its thread: only that thread can close it, and the window manager tears down what is
// left of it when the thread ends, after the host has ended OLE there. So the cache keeps only windows of
// the thread that began the module's use, whose end closes them, and hands them out, counts them and drops
// them only on that thread; a dialog on any other thread closes its window itself.
class BrowserWindowCache {
public:
    using Window = std::shared_ptr<ToBrowseDlgOcxWrapper>;
    using StoreId = std::intptr_t;
    using FileTime = std::optional<std::uint64_t>;  // Nothing for a missing file.

    struct Key {
        StoreId store = 0;
        std::wstring configurationFile;
        std::wstring settingsFile;

        bool operator==(const Key&) const = default;
    };

    static BrowserWindowCache& Instance();
    static FileTime GetLastWriteTime(const std::wstring& file);

    // Null when there is no window for the key, another dialog is using it, one of the files has changed, or
    // the calling thread did not begin the module's use.
    Window Lookup(const Key& key);
    // `configurationTime` is that of the file which the window shows. False when the window is not taken,
    // which is always so on a thread other than the one that began the module's use.
    bool Park(const Window& window, const Key& key, FileTime configurationTime);

    // Both leave the windows of other threads alone.
    void ClearStore(StoreId store);
    void Clear();

private:
    struct Entry {
        Key key;
        FileTime configurationTime;
        FileTime settingsTime;
        Window window;

        bool IsInUse() const { return window.use_count() > 1; }
        bool IsStale() const;
    };
    using Entries = std::list<Entry>;

    static constexpr size_t kLimit = 10;

    BrowserWindowCache() = default;

    Entries::iterator Find(const Key& key);
    void MakeRoom(size_t entriesLeft);
    long StartsOfParkedWindows() const;
    template <class Predicate>
    void DropIf(Predicate shouldGo);

    void HoldModule(bool hold);

    Entries entries_;           // The one parked longest ago comes first.
    kit::UniqueModule module_;  // Held while there are entries.
};

}  // namespace gorq
