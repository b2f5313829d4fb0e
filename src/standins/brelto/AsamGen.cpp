/*
 * Translates entity and attribute names between the store and ASAM, using the instances of the
 * structure's name_map and attribute_map entities. Each conversion goes through Current, which
 * calls Read to rebuild the dictionaries whenever the structure's revision has moved on. A name
 * without a mapping comes back unchanged.
 */
#include "standins/brelto/AsamGen.h"

#include "standins/brelto/Entity.h"
#include "standins/brelto/Structure.h"

namespace standins {

using Quellbase::NameConversionDa;

const String* AsamGen::Dictionary::Find(const String& name, NameConversionDa conversion) const {
    return (conversion == NameConversionDa::StoreToAsam ? toAsam : toStore).Find(name);
}

String AsamGen::ConvertAsamEntName(const String& name, NameConversionDa conversion) const {
    const String* converted = Current().entities.Find(name, conversion);
    return converted ? *converted : name;
}

String AsamGen::ConvertAsamAttName(const Quellbase::ToEntityDa& entity, const String& name,
                                   NameConversionDa conversion) const {
    const auto& attributes = Current().attributes;
    // The entity's own mapping wins; otherwise the nearest base entity that maps the name decides.
    // An inherited attribute thus needs a mapping only at its base.
    for (const Quellbase::ToEntityDa* at = &entity; at; at = at->GetBaseEntity()) {
        const auto dictionary = attributes.find(at);
        if (dictionary == attributes.end()) continue;
        if (const String* converted = dictionary->second.Find(name, conversion)) return *converted;
    }
    return name;
}

const AsamGen::Dictionaries& AsamGen::Current() const {
    if (!dictionaries_ || dictionaries_->revision != structure_.Revision()) dictionaries_ = Read();
    return *dictionaries_;
}

AsamGen::Dictionaries AsamGen::Read() const {
    const bool caseSensitive = structure_.GetCaseSensitivity();
    const auto entriesOf = [this](std::wstring_view map) {
        const Entity* entity = structure_.FindEntity(map);
        // A structure without the map entity gives an empty span, so nothing is translated.
        return entity ? entity->AllInstances() : std::span<Instance* const>();
    };
    const auto add = [](Dictionary& dictionary, const Instance& entry) {
        const std::optional<String> asamName = entry.GetValue<String>(L"asam_name");
        if (!asamName) return;
        // The instance name is the store's side of the pair. An entry without asam_name was
        // skipped above.
        dictionary.toAsam.Add(entry.GetInstanceName(), *asamName);
        dictionary.toStore.Add(*asamName, entry.GetInstanceName());
    };

    Dictionaries read{structure_.Revision(), Dictionary(caseSensitive)};
    for (const Instance* entry : entriesOf(L"name_map")) add(read.entities, *entry);
    for (const Instance* entry : entriesOf(L"attribute_map")) {
        // An entry whose entity is missing or unknown is passed over.
        const Entity* entity = structure_.FindEntity(entry->GetValue<String>(L"entity").value_or(String()));
        // The first entry for an entity creates its dictionary; later ones add to it.
        if (entity) add(read.attributes.try_emplace(entity, caseSensitive).first->second, *entry);
    }
    return read;
}

}  // namespace standins
