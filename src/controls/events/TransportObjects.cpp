#include "controls/events/TransportObjects.h"

#include <GorqLib.h>

#include "controls/events/EventObject.h"
#include "data/exchange/CTransportDataCollCore.h"
#include "data/exchange/CTransportDefaultFormatCore.h"
#include "data/exchange/CTransportHGlobalFormatCore.h"
#include "data/exchange/CTransportTextFormatCore.h"

namespace gorq {
namespace {

// Only the low 16 bits count: a host with signed 16-bit integers passes registered formats as negative.
CLIPFORMAT ToClipboardFormat(long format) {
    return static_cast<CLIPFORMAT>(format);
}

// ITransportData for a format of any kind. `Interface` extends it by the kind's own property.
template <class Interface, class Core>
class CTransportDataIntEx : public EventObject<Interface, Core> {
public:
    CTransportDataIntEx(const std::shared_ptr<CTransportDataCore>& format, const std::weak_ptr<void>& event)
        : EventObject<Interface, Core>(std::static_pointer_cast<Core>(format), event) {}

    STDMETHODIMP get_FormatIdentifier(long* format) override {
        return this->Read(format, [this] { return this->Target()->GetFormat(); });
    }
    // A format that is refused leaves the old one in place, and is no error.
    STDMETHODIMP put_FormatIdentifier(long format) override {
        return this->Call([&] { this->Target()->SetFormat(ToClipboardFormat(format)); });
    }
    STDMETHODIMP get_DataType(long* kind) override {
        return this->Read(kind, [this] { return this->Target()->GetKind(); });
    }

protected:
    static kit::DispatchTable MembersWith(const kit::DispatchMember& own) {
        using Self = CTransportDataIntEx;
        return {
            kit::DualProperty(1, L"FormatIdentifier", &Self::get_FormatIdentifier,
                              &Self::put_FormatIdentifier),
            kit::DualProperty(2, L"DataType", &Self::get_DataType),
            own,
        };
    }

private:
    void* FindInterface(REFIID iid) noexcept override {
        if (iid == __uuidof(ITransportData)) return static_cast<ITransportData*>(this);
        return EventObject<Interface, Core>::FindInterface(iid);
    }
};

class CTransportDefaultIntEx final
    : public CTransportDataIntEx<ITransportDefaultFormat, CTransportDefaultFormatCore> {
public:
    using CTransportDataIntEx::CTransportDataIntEx;

    STDMETHODIMP get_InstList(IUnknown** instances) override {
        return Read(instances, [this] { return Target()->GetInstList(); });
    }

private:
    const kit::DispatchTable& Members() const override {
        static const kit::DispatchTable table =
            MembersWith(kit::DualProperty(3, L"InstList", &CTransportDefaultIntEx::get_InstList));
        return table;
    }
};

class CTransportTextIntEx final : public CTransportDataIntEx<ITransportTextFormat, CTransportTextFormatCore> {
public:
    using CTransportDataIntEx::CTransportDataIntEx;

    STDMETHODIMP get_Text(BSTR* text) override {
        return Read(text, [this] { return Target()->GetText(); });
    }
    STDMETHODIMP put_Text(BSTR text) override {
        return Call([&] { Target()->SetText(kit::TextOf(text)); });
    }

private:
    const kit::DispatchTable& Members() const override {
        using Self = CTransportTextIntEx;
        static const kit::DispatchTable table =
            MembersWith(kit::DualProperty(4, L"Text", &Self::get_Text, &Self::put_Text));
        return table;
    }
};

class CTransportHGlobalIntEx final
    : public CTransportDataIntEx<ITransportHGlobalFormat, CTransportHGlobalFormatCore> {
public:
    using CTransportDataIntEx::CTransportDataIntEx;

    STDMETHODIMP get_HGlobal(INT64* block) override {
        if (!block) return E_INVALIDARG;
        return Read(block, [this] { return reinterpret_cast<INT_PTR>(Target()->GetHGlobal()); });
    }
    STDMETHODIMP put_HGlobal(INT64 block) override {
        return Call([&] { Target()->SetHGlobal(reinterpret_cast<HGLOBAL>(block)); });
    }

private:
    const kit::DispatchTable& Members() const override {
        using Self = CTransportHGlobalIntEx;
        static const kit::DispatchTable table =
            MembersWith(kit::DualProperty(5, L"HGlobal", &Self::get_HGlobal, &Self::put_HGlobal));
        return table;
    }
};

class CTransportDataCollIntEx final
    : public EventCollection<ITransportDataCollection, CTransportDataCollCore, ITransportData> {
public:
    using EventCollection::EventCollection;

    STDMETHODIMP Add(long kind, long format, ITransportData** added) override {
        return HandOut(added, [&] { return AddFormat(kind, format); });
    }

private:
    kit::ComPtr<ITransportData> Wrap(const std::shared_ptr<CTransportDataCore>& format) const {
        if (!format) return nullptr;
        switch (format->GetKind()) {
            case TransportKind::Default:
                return kit::MakeCom<CTransportDefaultIntEx>(format, Event());
            case TransportKind::Text:
                return kit::MakeCom<CTransportTextIntEx>(format, Event());
            case TransportKind::HGlobal:
                return kit::MakeCom<CTransportHGlobalIntEx>(format, Event());
        }
        return nullptr;
    }

    kit::ComPtr<ITransportData> AddFormat(long kind, long format) {
        return Wrap(Target()->AddFormat(static_cast<TransportKind>(kind), ToClipboardFormat(format)));
    }

    kit::ComPtr<ITransportData> ItemAt(long index) override { return Wrap(Target()->GetItem(index)); }

    const kit::DispatchTable& Members() const override {
        static const kit::DispatchTable table = CollectionMembers(&CTransportDataCollIntEx::AddFormat);
        return table;
    }
};

}  // namespace

kit::ComPtr<IDispatch> WrapTransportData(const Loan<CTransportDataCollCore>& formats) {
    return kit::MakeCom<CTransportDataCollIntEx>(formats);
}

}  // namespace gorq
