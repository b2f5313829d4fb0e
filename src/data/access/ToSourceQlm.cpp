/*
 * Answers questions about an open store through the extended interface that is queried once, at
 * construction. The store context is fetched anew for each call, and without one the methods fall
 * back to null, SourceFamily::None or NotReadable.
 */
#include "data/access/ToSourceQlm.h"

#include "binding/Exception.h"
#include "data/text/ToXMLStream.h"
#include "product/core/StoreContext.h"

namespace gorq {
namespace {

using hv::vek::String;

// Servers of this version filter their instance lists themselves.
constexpr std::wstring_view kSelfFilteringAopVersion = L"3.2";

kit::ComPtr<hv::orq::IStoreEx> QueryStoreEx(IUnknown* store) {
    try {
        return kit::Query<hv::orq::IStoreEx>(store);
    } catch (...) {
        return nullptr;
    }
}

std::wstring Wrap(std::wstring_view name, std::wstring_view text) {
    ToXMLStream stream;
    stream.AddElement(name, text);
    return stream.ToText();
}

}  // namespace

// The store may lack the extended interface: storeEx_ is then null while store_ still supplies the
// name.
ToSourceQlm::ToSourceQlm(hv::orq::IStore* store) : store_(store), storeEx_(QueryStoreEx(store)) {}

hv::orq::StoreContext* ToSourceQlm::GetStoreContext() const {
    return storeEx_ ? storeEx_->GetContext() : nullptr;
}

Quellbase::ToStructureDa* ToSourceQlm::GetStructure() const {
    hv::orq::StoreContext* context = GetStoreContext();
    return context ? context->GetStructure() : nullptr;
}

String ToSourceQlm::GetName() const {
    try {
        return store_ ? store_->GetName() : String();
    } catch (const hv::orq::Exception&) {
        return {};
    }
}

SourceFamily ToSourceQlm::GetSourceFamily() const {
    const hv::orq::StoreContext* context = GetStoreContext();
    if (!context) return SourceFamily::None;
    const String type = context->GetStoreType();
    return type == L"AOP" || type == L"ATF" || type == L"MODEL" ? SourceFamily::Asam : SourceFamily::Files;
}

// An AOP store that reports "3.2" gives false; one that reports "3.1", or whose version query
// fails and yields an empty text, gives true, so its instances are still filtered here.
bool ToSourceQlm::IsSupported() const {
    const hv::orq::StoreContext* context = GetStoreContext();
    return !context || context->GetStoreType() != L"AOP" || GetAopVersion() != kSelfFilteringAopVersion;
}

// Uses storeEx_ unchecked, so call it only once GetStoreContext has returned a context, as
// IsSupported does by testing the context first.
std::wstring ToSourceQlm::GetAopVersion() const {
    try {
        std::wstring text(storeEx_->Execute(String(Wrap(L"method", Wrap(L"AopVersionGet", {})))));
        // Each pass replaces the text with the content of the named element, so the names must run
        // from the outermost element inwards.
        for (const wchar_t* element : {L"method", L"AopVersionGetresponse", L"version"}) {
            text = ToXMLStream(text).GetElementText(element);
        }
        return text;
    } catch (const hv::orq::Exception&) {
        return {};
    }
}

void ToSourceQlm::PrepareInstance(const Quellbase::ToInstDa& instance) {
    if (hv::orq::StoreContext* context = GetStoreContext()) context->PrepareInstance(instance);
}

hv::orq::LoadedConfiguration ToSourceQlm::LoadConfiguration(const String& fileName) {
    hv::orq::StoreContext* context = GetStoreContext();
    if (!context) return {static_cast<int>(Result::NotReadable)};
    return context->LoadConfiguration(fileName);
}

}  // namespace gorq
