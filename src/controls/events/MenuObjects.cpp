#include "controls/events/MenuObjects.h"

#include <GorqLib.h>

#include "browser/menu/CMenuPointsCore.h"
#include "controls/events/EventObject.h"

namespace gorq {
namespace {

class CMenuPointIntEx final : public EventObject<IMenuPoint, CMenuPointCore> {
public:
    using EventObject::EventObject;

    STDMETHODIMP get_Text(BSTR* text) override {
        return Read(text, [this] { return Target()->GetText(); });
    }
    STDMETHODIMP put_Text(BSTR text) override {
        return Call([&] { Target()->SetText(kit::TextOf(text)); });
    }
    STDMETHODIMP get_ID(long* id) override {
        return Read(id, [this] { return Target()->GetId(); });
    }
    STDMETHODIMP put_ID(long id) override {
        return Call([&] { Target()->SetId(id); });
    }
    STDMETHODIMP get_Tag(VARIANT* tag) override {
        return Read(tag, [this] { return GetTag(); });
    }
    STDMETHODIMP put_Tag(VARIANT tag) override {
        return Call([&] { SetTag(kit::Variant(tag)); });
    }
    STDMETHODIMP get_Enable(long* enabled) override {
        return Read(enabled, [this] { return Target()->IsEnabled(); });
    }
    STDMETHODIMP put_Enable(long enabled) override {
        return Call([&] { Target()->SetEnabled(enabled != 0); });
    }
    STDMETHODIMP get_Check(long* checked) override {
        return Read(checked, [this] { return Target()->IsChecked(); });
    }
    STDMETHODIMP put_Check(long checked) override {
        return Call([&] { Target()->SetChecked(checked != 0); });
    }

private:
    kit::Variant GetTag() const { return Target()->GetValue(); }

    void SetTag(const kit::Variant& tag) const { Target()->SetValue(tag); }

    const kit::DispatchTable& Members() const override {
        using Self = CMenuPointIntEx;
        static const kit::DispatchTable table = {
            kit::DualProperty(1, L"Text", &Self::get_Text, &Self::put_Text),
            kit::DualProperty(2, L"ID", &Self::get_ID, &Self::put_ID),
            kit::Property(3, L"Tag", &Self::GetTag, &Self::SetTag),
            kit::DualFlag(4, L"Enable", &Self::get_Enable, &Self::put_Enable),
            kit::DualFlag(5, L"Check", &Self::get_Check, &Self::put_Check),
        };
        return table;
    }
};

class CMenuPointsIntEx final : public EventCollection<IMenuPoints, CMenuPointsCore, IMenuPoint> {
public:
    using EventCollection::EventCollection;

    STDMETHODIMP Add(BSTR text, long id, IMenuPoint** point) override {
        return HandOut(point, [&] { return AddPoint(kit::TextOf(text), id); });
    }

private:
    kit::ComPtr<IMenuPoint> Wrap(const std::shared_ptr<CMenuPointCore>& point) const {
        return point ? kit::MakeCom<CMenuPointIntEx>(point, Event()) : nullptr;
    }

    kit::ComPtr<IMenuPoint> AddPoint(const std::wstring& text, long id) {
        return Wrap(Target()->AddPoint(text, id));
    }

    kit::ComPtr<IMenuPoint> ItemAt(long index) override { return Wrap(Target()->GetItem(index)); }

    const kit::DispatchTable& Members() const override {
        static const kit::DispatchTable table = CollectionMembers(&CMenuPointsIntEx::AddPoint);
        return table;
    }
};

}  // namespace

kit::ComPtr<IDispatch> WrapMenuPoints(const Loan<CMenuPointsCore>& points) {
    return kit::MakeCom<CMenuPointsIntEx>(points);
}

kit::ComPtr<IDispatch> WrapMenuPoint(const Loan<CMenuPointCore>& point) {
    return kit::MakeCom<CMenuPointIntEx>(point);
}

}  // namespace gorq
