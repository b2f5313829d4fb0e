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
// it keeps the module loaded, for a host that frees it without a last call. For the user-interface thread
// only.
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

    // Null when there is no window for the key, another dialog is using it, or one of the files has changed.
    Window Lookup(const Key& key);
    // `configurationTime` is that of the file which the window shows. False when the window is not taken.
    bool Park(const Window& window, const Key& key, FileTime configurationTime);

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
