#pragma once

#include <optional>

#include "kit/ole/AutomationObject.h"

namespace gorq {

// What the automation collections share: Item, Remove, Count, _NewEnum and RemoveAll, in both forms.
// `Base` is an automation object whose dual interface has these members, and `Element` their item type.
template <class Base, class Element>
class AutomationCollection : public Base {
public:
    using Base::Base;

    STDMETHODIMP Item(long index, Element** item) override {
        return HandOut(item, [&] { return ItemAt(index); });
    }
    STDMETHODIMP Remove(long index) override {
        return this->Call([&] { return RemoveAt(index); });
    }
    STDMETHODIMP get_Count(long* count) override {
        return this->Read(count, [this] { return GetCount(); });
    }
    // NOLINTNEXTLINE(bugprone-reserved-identifier): automation fixes the name.
    STDMETHODIMP get__NewEnum(IUnknown** enumerator) override { return Unsupported(enumerator); }
    STDMETHODIMP RemoveAll() override {
        return this->Call([this] { return Clear(); });
    }

protected:
    // Indexes count from 1. Null for one out of range.
    virtual kit::ComPtr<Element> ItemAt(long index) = 0;
    virtual HRESULT RemoveAt(long index) = 0;
    virtual long GetCount() = 0;
    virtual HRESULT Clear() = 0;

    // Late-bound, a missing item is a null object and a code is a value: neither fails the call.
    template <class Add>
    static kit::DispatchTable CollectionMembers(Add add) {
        using Self = AutomationCollection;
        return {
            kit::Method(1, L"Add", add),
            kit::Method(2, L"Item", &Self::ItemAt),
            kit::Method(3, L"Remove",
                        [](Self& self, long index) { return kit::Scode{self.RemoveAt(index)}; }),
            kit::Property(4, L"Count", &Self::GetCount),
            kit::Property(DISPID_NEWENUM, L"_NewEnum", [](Self&) { return kit::ComPtr<IUnknown>(); }),
            kit::Method(5, L"RemoveAll",
                        [](Self& self, std::optional<long> /*unused*/) { return kit::Scode{self.Clear()}; }),
        };
    }

    // The dual form of a member that gives an item: E_FAIL when there is none.
    template <class Find>
    HRESULT HandOut(Element** item, Find find) {
        const HRESULT result = this->Read(item, find);
        return SUCCEEDED(result) && !*item ? E_FAIL : result;
    }

    template <class Object>
    HRESULT Unsupported(Object** object) {
        return this->Read(object, []() -> kit::ComPtr<Object> { throw kit::ComError(E_NOTIMPL); });
    }
};

}  // namespace gorq
