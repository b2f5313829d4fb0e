#include "product/cache/DataCache.h"

#include "binding/LazyLibrary.h"

namespace Quellbase {
namespace {

using gorq::LazyEntryPoint;

constinit gorq::LazyLibrary library("brelto.dll");
constinit LazyEntryPoint<void(double)> serverFunction(library, "breltoServerfunction");
constinit LazyEntryPoint<ToStructureDa*()> createStructure(library, "breltoCreateStructure");
constinit LazyEntryPoint<bool(const String&, ValueTypeDa, ToValueDa&)> convert(library,
                                                                               "breltoConvertValType");

}  // namespace

void dServerfunction(double value) {
    serverFunction(value);
}

std::unique_ptr<ToStructureDa> CreateStructure() {
    return std::unique_ptr<ToStructureDa>(createStructure());
}

std::optional<ToValueDa> ConvertValType(const String& text, ValueTypeDa type) {
    ToValueDa value;
    if (!convert(text, type, value)) return std::nullopt;
    return value;
}

}  // namespace Quellbase
