/*
 * Loads the data and filters and keeps them consistent with each other. The loading methods read
 * and check their input first, so a refused file leaves the current state in place. Adopt then
 * swaps in the new content but reuses the Entity objects of names seen before, so pointers to them
 * stay valid. Attempt turns refusals and JSON errors into codes for the caller.
 */
#include "standins/brelto/Structure.h"

#include <utility>

#include "kit/ui/FullPath.h"
#include "standins/brelto/AsamGen.h"
#include "standins/brelto/ContentReader.h"
#include "standins/brelto/FilterFile.h"
#include "standins/brelto/SchemaReader.h"
#include "standins/common/Files.h"

namespace standins {
namespace {

// Turns what the readers throw into a code.
template <class Work>
cErrCodeDa Attempt(Work work) {
    // Other exceptions, such as lack of memory, pass through to the caller.
    try {
        work();
        return cErrCodeDa::Ok;
    } catch (const Refusal& refusal) {
        return refusal.code;
    } catch (const JsonError&) {
        return cErrCodeDa::MalformedFile;
    }
}

std::string RequireFile(const String& file) {
    std::optional<std::string> bytes = ReadWholeFile(file.CStr());
    if (!bytes) throw Refusal{cErrCodeDa::FileNotReadable};
    // The move is needed because the text is part of an optional and would otherwise be copied.
    return std::move(*bytes);
}

}  // namespace

std::optional<String> Structure::GetSchema(const String& file) const {
    std::optional<String> schema;
    // The code is dropped: a file that cannot be read or parsed simply gives no schema.
    Attempt([&] { schema = String(JsonDocument(RequireFile(file)).Root().At("schema").Text()); });
    return schema;
}

cErrCodeDa Structure::LoadMetaData(std::string_view entities) {
    return Attempt([&] {
        Schema schema = ReadSchema(JsonDocument(entities).Root(), false);
        // A copy is kept for later calls of LoadData, as the schema itself is moved into Adopt.
        suppliedSchema_ = schema;
        // Without this, a file with unchanged bytes would be skipped although the schema is new.
        fileHash_.reset();
        // Content without rows leaves the entities defined but empty.
        Adopt({.schema = std::move(schema)});
    });
}

cErrCodeDa Structure::LoadData(const String& file) {
    return Attempt([&] {
        if (!ReadWholeFile(file.CStr(), fileBytes_)) throw Refusal{cErrCodeDa::FileNotReadable};
        const std::size_t hash = std::hash<std::string>()(fileBytes_);
        // If the hash is the same, parsing is skipped, and entities, filters and revision stay as
        // they are.
        if (hash != fileHash_) Adopt(ReadContent(JsonDocument(fileBytes_).Root(), suppliedSchema_));
        // Set only after Adopt has succeeded, so a file that was refused is parsed again on the
        // next try.
        fileHash_ = hash;
        // Refresh loads from this path; a full one does not depend on the current directory at
        // that time.
        file_ = kit::FullPath(file.CStr());
    });
}

void Structure::Adopt(Content content) {
    properties_ = std::move(content.properties);
    caseSensitive_ = content.schema.caseSensitive;
    entityIndex_ = std::move(content.schema.entityIndex);

    // Done on the old list, so that entities missing from the new content do not keep their old
    // rows.
    for (Entity* entity : entities_) entity->Empty();
    const std::vector<EntityDefinition>& definitions = content.schema.entities;
    const std::vector<Entity*> before = std::exchange(entities_, {});
    for (const EntityDefinition& definition : definitions) {
        // The map never drops an entity and its nodes do not move, so a name that returns after
        // several loads gets its old object back.
        entities_.push_back(&everSeen_.try_emplace(definition.name, *this, definition.name).first->second);
    }
    // Gives entities without rows an empty list, so the loop below can index both by the same
    // position.
    content.rows.resize(definitions.size());
    // A separate loop, because each entity is handed the complete list and may refer to entities
    // further on.
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        entities_[i]->Adopt(definitions[i], entities_, std::move(content.rows[i]));
    }

    // Filters outlast a reload if they still fit. This has to follow the adoption, since Validate
    // must see the new attributes.
    for (Entity* entity : before) {
        const Quellbase::ToFilterDa* filter = entity->GetFilter();
        if (filter &&
            (FindEntity(entity->GetName()) != entity || entity->Validate(*filter) != cErrCodeDa::Ok)) {
            entity->RemoveFilter();
        }
    }
    NoteChange();
}

// Matches remembered by the entities rest on the old values, so they go whenever the revision
// rises.
void Structure::NoteChange() {
    ++revision_;
    for (Entity* entity : entities_) entity->ForgetMatches();
}

cErrCodeDa Structure::LoadFilters(const String& file) {
    return Attempt([&] {
        const std::vector<NamedFilter> filters = ReadFilters(JsonDocument(RequireFile(file)).Root());
        // All entries are checked before one is set, so a single bad entry leaves the present
        // filters untouched.
        for (const NamedFilter& named : filters) {
            const Entity* entity = FindEntity(named.entity);
            if (!entity) throw Refusal{cErrCodeDa::UnknownEntity};
            if (entity->Validate(named.filter) != cErrCodeDa::Ok) throw Refusal{cErrCodeDa::InvalidFilter};
        }
        // Entities that the file does not mention end up without a filter.
        for (Entity* entity : entities_) entity->RemoveFilter();
        for (const NamedFilter& named : filters) FindEntity(named.entity)->SetFilter(named.filter);
    });
}

cErrCodeDa Structure::SaveFilters(const String& file) const {
    std::vector<NamedFilter> filters;
    for (const Entity* entity : entities_) {
        if (const auto* filter = entity->GetFilter())
            filters.push_back({std::wstring(entity->GetName()), *filter});
    }
    return WriteWholeFile(file.CStr(), WriteFilters(filters)) ? cErrCodeDa::Ok : cErrCodeDa::FileNotWritable;
}

// A missing key and an empty value look the same to the caller.
String Structure::GetProperty(std::string_view key) const {
    const auto found = properties_.find(key);
    return found == properties_.end() ? String() : String(found->second);
}

std::vector<String> Structure::ListInterfacesEx() const {
    const String type = GetProperty("type");
    return type.IsEmpty() ? std::vector<String>() : std::vector{type};
}

bool Structure::AreStringsEqual(const String& a, const String& b) const {
    return caseSensitive_ ? a.View() == b.View() : Folded(a) == Folded(b);
}

// Positions in the index refer to entities_, so the two must be replaced together.
Entity* Structure::FindEntity(std::wstring_view name) const {
    const std::uint32_t* position = entityIndex_.Find(name);
    return position ? entities_[*position] : nullptr;
}

// Vanished instances stay registered, so a hit counts only while the instance exists.
Quellbase::ToInstDa* Structure::FindInstance(Quellbase::InstanceKey key) const {
    const auto found = instanceOfKey_.find(key);
    return found != instanceOfKey_.end() && found->second->Exists() ? found->second : nullptr;
}

std::unique_ptr<Quellbase::ToAsamGen> Structure::CreateAsamGen() const {
    return std::make_unique<AsamGen>(*this);
}

}  // namespace standins
