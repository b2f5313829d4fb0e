/*
 * Turns the raw list pointer that orqNewInstList returns into a ComPtr, by way of kit::Adopt.
 */
#include "product/core/ProductCore.h"

#include "binding/ProductCoreLibrary.h"
#include "kit/ole/ComPtr.h"

namespace hv::orq {
namespace {

constinit gorq::LazyEntryPoint<IInstList*()> newInstList(gorq::productCoreLibrary, "orqNewInstList");

}  // namespace

Microsoft::WRL::ComPtr<IInstList> orqCreateInstList() {
    return kit::Adopt(newInstList());
}

}  // namespace hv::orq
