// The records that the data access answers its queries with.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/Result.h"
#include "data/access/ValueType.h"
#include "hv/vek/String.h"

namespace Quellbase {
class ToEntityDa;
class ToInstDa;
class ToStructureDa;
}  // namespace Quellbase

namespace gorq {

struct InstanceEntry {
    Quellbase::ToInstDa* instance = nullptr;
    hv::vek::String name;
    hv::vek::String entityName;  // Of the instance's own entity.
};

// One block of a list of instances.
struct InstanceBlock {
    Result result = Result::NoInstances;  // Ok exactly when there are entries.
    std::vector<InstanceEntry> entries;
    // How many positions of the list the block covers, also when a filter has dropped some or all of them.
    // The next block begins at start + read; more may follow when this is the count that was asked for.
    int read = 0;
};

// The entities that names in keys have found, for a series of keys of one store.
using EntitiesByName = std::map<std::wstring, Quellbase::ToEntityDa*, std::less<>>;

struct AttributeEntry {
    hv::vek::String name;
    ValueType type = ValueType::None;
};

struct ReferenceEntry {
    hv::vek::String name;
    Quellbase::ToEntityDa* target = nullptr;  // The first target entity, if there is one.
};

enum class Aggregation { Unknown = -1, Scalar = 0, Sequence = 1, Matrix = 2 };

enum class SourceFamily { None = 0, Asam = 1, Files = 2 };

}  // namespace gorq
