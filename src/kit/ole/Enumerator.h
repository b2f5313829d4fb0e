#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "kit/ole/ComObject.h"

namespace kit {

// A COM enumerator over a snapshot. `Item` owns one entry; its HandOut() gives the `Element` that the
// caller of Next receives, with references of its own.
template <class Interface, class Element, class Item>
class Enumerator final : public ComObject<Interface> {
public:
    explicit Enumerator(std::vector<Item> items, size_t position = 0)
        : items_(std::move(items)), position_(position) {}

    STDMETHODIMP Next(ULONG count, Element* elements, ULONG* fetched) override {
        if (!elements || (!fetched && count != 1)) return E_POINTER;
        ULONG given = 0;
        while (given < count && position_ < items_.size()) elements[given++] = items_[position_++].HandOut();
        if (fetched) *fetched = given;
        return given == count ? S_OK : S_FALSE;
    }

    STDMETHODIMP Skip(ULONG count) override {
        const size_t skipped = std::min<size_t>(count, items_.size() - position_);
        position_ += skipped;
        return skipped == count ? S_OK : S_FALSE;
    }

    STDMETHODIMP Reset() override {
        position_ = 0;
        return S_OK;
    }

    STDMETHODIMP Clone(Interface** clone) override {
        if (!clone) return E_POINTER;
        *clone = nullptr;
        return ComBoundary([&] { *clone = MakeCom<Enumerator>(items_, position_).Detach(); });
    }

private:
    std::vector<Item> items_;
    size_t position_;
};

}  // namespace kit
