#include "standins/orq/PersistentKey.h"

#include <nlohmann/json.hpp>

#include "binding/Exception.h"
#include "product/cache/ToEntityDa.h"
#include "standins/common/Json.h"
#include "standins/common/Utf8.h"

namespace standins {
namespace {

using hv::orq::ErrorCode;

[[noreturn]] void RaiseNamesNothing() {
    RaiseOrqError(L"The persistent key names no instance", ErrorCode::InvalidArgument);
}

ComPtr<Store> StoreAt(const std::wstring& path) {
    if (ComPtr<Store> open = Store::FindByPath(path)) return open;
    try {
        return Store::Open(path.c_str());
    } catch (const kit::ComError&) {
        RaiseOrqError(path + L" cannot be opened", ErrorCode::StoreNotFound);
    }
}

void ResolveGroup(const JsonValue& group, std::vector<ComPtr<Element>>& elements) {
    const ComPtr<Store> store = StoreAt(group.At("store").Text());
    const auto* entity = store->GetStructure()->GetEntityByName(String(group.At("entity").Text()));
    for (const JsonValue& id : group.At("ids").Items()) {
        const Quellbase::ToInstDa* instance = entity ? entity->GetInstanceById(id.Integer()) : nullptr;
        if (!instance) RaiseNamesNothing();
        elements.push_back(store->ElementOf(*instance));
    }
}

}  // namespace

String MakePersistentKey(const std::vector<const Element*>& elements) {
    auto groups = nlohmann::ordered_json::array();
    const Quellbase::ToEntityDa* current = nullptr;
    for (const Element* element : elements) {
        if (&element->Entity() != current) {
            current = &element->Entity();
            groups.push_back(
                {{"store", ToUtf8(element->Owner().Path())}, {"entity", ToUtf8(current->GetName())}});
        }
        groups.back()["ids"].push_back(element->Instance().GetId());
    }
    return String(FromUtf8(groups.dump()));
}

std::vector<ComPtr<Element>> ResolvePersistentKey(const String& key) {
    std::vector<ComPtr<Element>> elements;
    try {
        const JsonDocument document(ToUtf8(key));
        for (const JsonValue& group : document.Root().Items()) ResolveGroup(group, elements);
    } catch (const JsonError&) {
        RaiseNamesNothing();
    }
    if (elements.empty()) RaiseNamesNothing();
    return elements;
}

}  // namespace standins
