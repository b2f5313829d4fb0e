/*
 * Presents one row of an entity through the product's instance interface. The object outlasts its
 * data: it starts without a row, Adopt supplies one and Vanish takes it away, while its address
 * stays the same. The public GetVal overloads share Read, and SetVal and AddVal share Write.
 */
#pragma once

#include <span>
#include <string>

#include "product/cache/ToInstDa.h"
#include "standins/brelto/Content.h"

namespace standins {

class Entity;

// Owned by its entity, which keeps it after it has vanished.
class Instance final : public Quellbase::ToInstDa {
public:
    explicit Instance(Entity& entity) : entity_(entity) {}
    // Others hold pointers to instances, so an instance must not be copied or moved.
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    void Adopt(Row row);
    void Vanish();
    bool Exists() const { return exists_; }

    const Entity& Owner() const { return entity_; }
    // The span points into the row and is invalid after the next write, Adopt or Vanish.
    std::span<const Cell> Cells(std::uint32_t attribute) const;
    // What one of this instance's cells refers to, or null; and how it reads.
    Instance* TargetOf(const Cell& cell) const;
    std::wstring TextOf(const Cell& cell) const;

    Quellbase::ToEntityDa* GetMyEntity() const override;
    std::int64_t GetId() const override { return row_.id; }
    String GetInstanceName() const override { return String(name_); }
    std::vector<Quellbase::InstanceAttributeDa> GetInstanceAttributes() const override {
        return row_.instanceAttributes;
    }
    std::size_t CountValues(const String& attribute) const override;
    // The size of values says how many are wanted, starting at first; asking for more than there
    // are is an error.
    cErrCodeDa GetVal(const String& attribute, std::span<String> values, std::size_t first) const override;
    cErrCodeDa GetVal(const String& attribute, std::span<std::int64_t> values,
                      std::size_t first) const override;
    cErrCodeDa GetVal(const String& attribute, std::span<double> values, std::size_t first) const override;
    cErrCodeDa GetVal(const String& attribute, std::span<ToTimeDa> values, std::size_t first) const override;
    cErrCodeDa GetVal(const String& attribute, std::span<ToInstDa*> values, std::size_t first) const override;
    cErrCodeDa SetVal(const String& attribute, const ToValueDa& value) override;
    cErrCodeDa AddVal(const String& attribute, const ToValueDa& value) override;

private:
    enum class Writing { Replace, Append };

    template <class T, class Convert>
    cErrCodeDa Read(const String& attribute, std::span<T> values, std::size_t first,
                    bool (*isReadable)(ValueTypeDa), Convert convert) const;
    cErrCodeDa Write(const String& attribute, const ToValueDa& value, Writing writing);
    std::wstring ReadName() const;

    // Must outlive the instance, since it is used for each lookup by name.
    Entity& entity_;
    // Its cells stay sorted by attribute position, with values of one attribute in their own
    // order.
    Row row_;
    // Copy of the name attribute's text; the entity must be told when a write changes it.
    std::wstring name_;
    bool exists_ = false;
};

}  // namespace standins
