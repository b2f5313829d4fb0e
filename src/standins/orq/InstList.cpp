#include "standins/orq/InstList.h"

#include "binding/Exception.h"
#include "standins/orq/PersistentKey.h"

namespace standins {

using hv::orq::ErrorCode;

void* InstList::FindInterface(REFIID iid) noexcept {
    return iid == __uuidof(IContainer) ? static_cast<IContainer*>(this) : ComObject::FindInterface(iid);
}

ComPtr<IUnknown> InstList::GetItem(std::size_t index) const {
    if (index >= elements_.size()) RaiseOrqError(L"The index is out of range", ErrorCode::InvalidArgument);
    return elements_[index]->Unknown();
}

void InstList::Append(IUnknown* object) {
    ComPtr<Element> element = kit::Query<Element>(object);
    if (!element) RaiseOrqError(L"The object is not an instance", ErrorCode::InvalidArgument);
    elements_.push_back(std::move(element));
}

String InstList::GetPersistentKey() const {
    std::vector<const Element*> elements;
    elements.reserve(elements_.size());
    for (const ComPtr<Element>& element : elements_) elements.push_back(element.Get());
    return MakePersistentKey(elements);
}

}  // namespace standins
