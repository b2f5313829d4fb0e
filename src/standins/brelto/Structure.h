#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "product/cache/ToStructureDa.h"
#include "standins/brelto/Content.h"
#include "standins/brelto/Entity.h"

namespace standins {

// The data cache: one file, held in memory as a whole.
class Structure final : public Quellbase::ToStructureDa {
public:
    Structure() = default;
    Structure(const Structure&) = delete;
    Structure& operator=(const Structure&) = delete;

    Entity* FindEntity(std::wstring_view name) const;
    Instance& Resolve(Link link) const { return *entities_[link.entity]->AllInstances()[link.row]; }
    // Makes a new instance known to FindInstance.
    void Register(Instance& instance) { instanceOfKey_.emplace(Quellbase::KeyOf(&instance), &instance); }

    // To be called when any value has changed; it changes the revision.
    void NoteChange();
    std::uint64_t Revision() const { return revision_; }

    std::optional<String> GetSchema(const String& file) const override;
    cErrCodeDa LoadMetaData(std::string_view entities) override;
    cErrCodeDa LoadData(const String& file) override;
    cErrCodeDa Refresh() override { return LoadData(String(file_)); }
    cErrCodeDa LoadFilters(const String& file) override;
    cErrCodeDa SaveFilters(const String& file) const override;
    String GetProperty(std::string_view key) const override;
    std::vector<String> ListInterfacesEx() const override;
    const String& GetNoValueText() const override { return noValueText_; }
    bool GetCaseSensitivity() const override { return caseSensitive_; }
    bool AreStringsEqual(const String& a, const String& b) const override;
    std::vector<Quellbase::ToEntityDa*> ListEntities() const override {
        return {entities_.begin(), entities_.end()};
    }
    Quellbase::ToEntityDa* GetEntityByName(const String& name) const override { return FindEntity(name); }
    Quellbase::ToInstDa* FindInstance(Quellbase::InstanceKey key) const override;
    std::unique_ptr<Quellbase::ToAsamGen> CreateAsamGen() const override;

private:
    void Adopt(Content content);

    const String noValueText_ = L";;;;;";
    std::optional<Schema> suppliedSchema_;
    std::wstring file_;
    // Time stamps and sizes miss a change within one tick of the clock; the bytes do not.
    std::optional<std::size_t> fileHash_;
    // The bytes last read, whose memory serves the next reading.
    std::string fileBytes_;
    std::uint64_t revision_ = 0;

    Properties properties_;
    bool caseSensitive_ = false;
    std::map<std::wstring, Entity> everSeen_;
    std::vector<Entity*> entities_;
    NameIndex<std::uint32_t> entityIndex_;
    std::unordered_map<Quellbase::InstanceKey, Instance*> instanceOfKey_;
};

}  // namespace standins
