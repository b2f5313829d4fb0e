#pragma once

#include <array>
#include <span>
#include <vector>

#include "kit/ole/AutomationObject.h"
#include "kit/ole/ConnectionPoint.h"
#include "kit/ole/InPlaceObject.h"
#include "kit/ole/PropertyExchange.h"
#include "kit/ole/StockFont.h"

namespace kit {

// A complete windowed ActiveX control but for its automation interface: see AutomationControl below.
// To the layers under it, it adds events, class information, persistence, property pages and the font.
class OleControl
    : public ComExtension<InPlaceObject, IOleControl, IConnectionPointContainer, IProvideClassInfo2,
                          ISpecifyPropertyPages, IPersistStreamInit, IPersistPropertyBag> {
public:
    STDMETHODIMP GetControlInfo(CONTROLINFO* info) override;
    STDMETHODIMP OnMnemonic(MSG*) override { return S_OK; }
    STDMETHODIMP OnAmbientPropertyChange(DISPID) override { return S_OK; }
    STDMETHODIMP FreezeEvents(BOOL freeze) override;

    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints** points) override;
    STDMETHODIMP FindConnectionPoint(REFIID iid, IConnectionPoint** point) override;

    STDMETHODIMP GetClassInfo(ITypeInfo** info) override;
    STDMETHODIMP GetGUID(DWORD kind, GUID* id) override;

    STDMETHODIMP GetPages(CAUUID* pages) override;

    STDMETHODIMP GetClassID(CLSID* id) override { return GetUserClassID(id); }
    STDMETHODIMP InitNew() override;
    STDMETHODIMP IsDirty() override;
    STDMETHODIMP GetSizeMax(ULARGE_INTEGER* size) override;
    STDMETHODIMP Load(LPSTREAM stream) override;
    STDMETHODIMP Save(LPSTREAM stream, BOOL clearDirty) override;
    STDMETHODIMP Load(IPropertyBag* bag, IErrorLog* log) override;
    STDMETHODIMP Save(IPropertyBag* bag, BOOL clearDirty, BOOL saveAll) override;

protected:
    // `description` has control traits and outlives the object.
    explicit OleControl(const ComClass& description);

    // Runs for loading, for saving and, with the fallbacks, for a new control.
    virtual void DoPropExchange(PropertyExchange& /*exchange*/) {}

    // The stock property Font. The handle that OnFontChanged gets is valid until the next call returns
    // and outlives the derived class.
    ComPtr<IFontDisp> GetStockFont() { return font_.Get(); }
    void SetStockFont(IFontDisp* font) { font_.Set(font); }
    virtual void OnFontChanged(HFONT /*font*/) {}

    // False while an event would reach nobody, so that its arguments need not be made.
    bool HasListeners() const { return freezes_ == 0 && events_.HasSinks(); }

    // Calls every sink; their results are ignored. An argument is anything that makes a Variant, or a
    // ComPtr; pass Variant::Reference for a variable that the host may change.
    template <class... Arguments>
    void Fire(DISPID event, const Arguments&... arguments) {
        if (!HasListeners()) return;
        std::array<Variant, sizeof...(Arguments)> values = {detail::ToVariant(arguments)...};
        FireWith(event, values);
    }

    void* FindInterface(REFIID iid) noexcept override;
    void OnFinalRelease() override;

private:
    HRESULT ShowProperties(HWND parent) override;
    bool HasUnsavedChanges() override;

    const ControlTraits& Traits() const { return *Description().control; }
    void FireWith(DISPID event, std::span<Variant> arguments);
    void HandOverFont(HFONT font);
    HRESULT LoadFrom(PropertyExchange&& source);
    std::vector<BYTE> CurrentState();

    ConnectionPoint events_;
    ConnectionPoint propertyChanges_;
    StockFont font_;
    std::vector<BYTE> savedState_;  // In the stream form.
    int freezes_ = 0;
};

// A control with its automation interface: a dual one, or IDispatch itself.
//
//     class Gauge final : public kit::AutomationControl<IGauge> {
//     public:
//         static const kit::ComClass& Class();
//         Gauge() : Automated(Class()) {}
//         ... the methods of IGauge, each within Call or Read ...
//     private:
//         const kit::DispatchTable& Members() const override;
//         void CreateContent(HWND parent, const RECT& bounds) override;
//     };
template <class Interface = IDispatch>
using AutomationControl = Automated<ComExtension<OleControl, Interface>, Interface>;

}  // namespace kit
