/*
 * Makes text keys for nodes and finds a parent's child by such a key. What an instance's key looks
 * like depends on the family of the data source. Lookups go through an index per parent, which is
 * built at the first search and then kept, so children added later are not found through the same
 * object.
 */
#include "browser/model/NodeKeys.h"

#include <array>
#include <cstdint>
#include <cwchar>

#include "data/access/CDataBaseIF.h"

namespace gorq {
namespace {

using hv::vek::String;

constexpr const wchar_t* kIdAttribute = L"id";
constexpr const wchar_t* kNameAttribute = L"name";
constexpr const wchar_t* kChannelEntity = L"trokanal";
constexpr const wchar_t* kChannelNumberAttribute = L"channelnumber";

// Eight hexadecimal digits of the address: all there is to tell instances apart, and never read back.
std::wstring FormatReference(const Quellbase::ToInstDa* instance) {
    // Nine characters: eight digits and the terminating null. An address of 0x1A2B3C gives
    // 001A2B3C.
    std::array<wchar_t, sizeof("00000000")> digits{};
    std::swprintf(digits.data(), digits.size(), L"%08X",
                  static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(instance)));
    return digits.data();
}

}  // namespace

NodeKeys::NodeKeys(const CDataBaseIF& dataBase) : dataBase_(dataBase), family_(dataBase.GetSourceFamily()) {}

// An instance that no longer exists gets an empty key, as does a node that is neither root, group
// nor instance. FindChild finds nothing for an empty key.
std::wstring NodeKeys::MakeNodeKey(const BrowserNode& node) const {
    if (node.kind == NodeKind::Root) return std::wstring(kRootKey);
    if (node.IsGroup()) return node.name;
    return node.IsInstance() && dataBase_.InstanceExists(node.instance) ? MakeInstanceKey(node.instance)
                                                                        : std::wstring();
}

NodeId NodeKeys::FindChild(const BrowserNode& parent, std::wstring_view key) {
    if (key.empty() || parent.children.empty()) return NodeId::None;
    const auto [entry, isNew] = indexes_.try_emplace(parent.id);
    ChildIndex& index = entry->second;
    if (isNew) index = IndexChildren(parent);

    // Names are tried first, so a match here spares the database search and wins over an instance
    // with the same key.
    if (!index.byName.empty()) {
        if (const auto named = index.byName.find(String(key)); named != index.byName.end())
            return named->second;
    }
    const auto found = index.byInstance.find(dataBase_.FindByKey(key, family_, entities_));
    return found == index.byInstance.end() ? NodeId::None : found->second;
}

NodeKeys::ChildIndex NodeKeys::IndexChildren(const BrowserNode& parent) const {
    ChildIndex index;
    std::vector<const BrowserNode*> channels;
    for (const BrowserNode* child : parent.children) {
        // Outside the Files family the instance itself is the index entry, so no key text has to
        // be read for each child; FindChild has the database turn the key into an instance
        // instead.
        if (child->IsInstance() && family_ != SourceFamily::Files) {
            index.byInstance.emplace(child->instance, child->id);
        } else if (const std::wstring key = MakeNodeKey(*child); !key.empty()) {
            index.byName.emplace(String(key), child->id);
            // Channels are collected and named only after the loop, because emplace keeps the
            // first entry. With channel 1 named "2" and a channel numbered 2, the key "2" finds
            // the latter.
            if (child->IsInstance() && IsChannel(child->instance)) channels.push_back(child);
        }
    }
    // A channel answers to its name too, unless that is the number of another.
    for (const BrowserNode* channel : channels)
        index.byName.emplace(ReadText(channel->instance, kNameAttribute), channel->id);
    return index;
}

// An Asam key joins entity name and id, such as "Test 42". A Files key is the number of a channel
// or the name of anything else, and without a family the address serves.
std::wstring NodeKeys::MakeInstanceKey(Quellbase::ToInstDa* instance) const {
    switch (family_) {
        case SourceFamily::Asam:
            return std::wstring(dataBase_.GetEntityNameOfInstance(instance) + L" " +
                                ReadText(instance, kIdAttribute));
        case SourceFamily::Files:
            return std::wstring(
                ReadText(instance, IsChannel(instance) ? kChannelNumberAttribute : kNameAttribute));
        case SourceFamily::None:
            break;
    }
    return FormatReference(instance);
}

// Kinds derived from the channel entity count as channels too.
bool NodeKeys::IsChannel(Quellbase::ToInstDa* instance) const {
    return dataBase_.IsKindOf(dataBase_.GetEntityOfInstance(instance),
                              dataBase_.GetEntityByName(kChannelEntity));
}

// A failed read gives an empty text. In the Files family the key is then empty, and IndexChildren
// leaves the child out.
String NodeKeys::ReadText(Quellbase::ToInstDa* instance, const wchar_t* attribute) const {
    const String name(attribute);
    const auto texts = dataBase_.GetAttributeTexts(instance, {&name, 1}, true);
    return texts ? texts->front() : String();
}

}  // namespace gorq
