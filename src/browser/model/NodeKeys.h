#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "browser/model/BrowserNode.h"
#include "data/access/QueryResults.h"

namespace gorq {

class CDataBaseIF;

inline constexpr std::wstring_view kRootKey = L"root";

// Names nodes by the store's own data, so that a key still holds when the store is opened again, and finds
// them by those keys. It remembers the children that it has searched and the entities that keys named, so it
// lives for one text only.
class NodeKeys {
public:
    explicit NodeKeys(const CDataBaseIF& dataBase);

    // Empty for more nodes and attribute nodes.
    std::wstring MakeNodeKey(const BrowserNode& node) const;
    // The first child that the key names, or None.
    NodeId FindChild(const BrowserNode& parent, std::wstring_view key);
    // Once the store may have changed: the entities that it remembers could be gone.
    void ForgetEntities() { entities_.clear(); }

private:
    struct ChildIndex {
        std::map<hv::vek::String, NodeId> byName;  // Without regard to case.
        std::unordered_map<const Quellbase::ToInstDa*, NodeId> byInstance;
    };

    ChildIndex IndexChildren(const BrowserNode& parent) const;
    std::wstring MakeInstanceKey(Quellbase::ToInstDa* instance) const;
    bool IsChannel(Quellbase::ToInstDa* instance) const;
    hv::vek::String ReadText(Quellbase::ToInstDa* instance, const wchar_t* attribute) const;

    const CDataBaseIF& dataBase_;
    SourceFamily family_;
    std::unordered_map<NodeId, ChildIndex> indexes_;
    EntitiesByName entities_;
};

}  // namespace gorq
