#include "ScriptedBrowser.h"

#include "kit/ole/OleControl.h"

namespace gorq::test {

class ScriptedBrowser::Control final : public kit::AutomationControl<> {
public:
    static const kit::ComClass& Class() {
        constexpr CLSID kClass = {
            0xdaa4dfc5, 0x10bc, 0x11d2, {0x9a, 0xe6, 0x00, 0x80, 0x48, 0xd9, 0x90, 0x10}};
        static const kit::ComClass description = {kClass, L"", L"", kit::CreateInstanceOf<Control>,
                                                  kit::ControlTraits{.events = kClass}};
        return description;
    }

    Control() : Automated(Class()) {
        if (!current_->creatable) throw kit::ComError(E_FAIL);
        ++current_->created;
        ++current_->alive;
        if (current_->onCreate) current_->onCreate();
    }
    ~Control() override { --current_->alive; }

    using OleControl::Fire;

    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD kind, DISPPARAMS* parameters, VARIANT* result,
                        EXCEPINFO*, UINT*) override {
        return Guarded([&] {
            current_->calledLast_ = this;
            if (current_->onCall) current_->onCall(id);
            if (kind == DISPATCH_PROPERTYGET) {
                *result = kit::Variant(current_->answers[id]).Detach();
                return;
            }
            Handle(id, *parameters);
            if (result) *result = kit::Variant(current_->refused.contains(id) ? 1 : 0).Detach();
        });
    }

private:
    static void Handle(DISPID id, const DISPPARAMS& parameters) {
        std::wstring call;
        for (UINT position = parameters.cArgs; position-- > 0;) {
            const VARIANT& argument = parameters.rgvarg[position];
            if (argument.vt == (VT_BYREF | VT_VARIANT)) {
                *argument.pvarVal = Answer(id, parameters.rgvarg[parameters.cArgs - 1]).Detach();
                return;
            }
            call += kit::ValueOf<std::wstring>(argument) + (position > 0 ? L"," : L"");
        }
        current_->calls += std::to_wstring(id) + L'(' + call + L") ";
    }

    static kit::Variant Answer(DISPID id, const VARIANT& first) {
        const auto item = [&] { return current_->selected.at(kit::ValueOf<long>(first) - 101); };
        switch (id) {
            case 18:
                return kit::Variant(std::to_wstring(current_->selected.size()));  // To be converted.
            case 19:
                return kit::Variant(100 + kit::ValueOf<long>(first));
            case 28:
                return kit::Variant(item().text);
            case 30:
                return kit::Variant(current_->markedCount);
            case 31:
                return kit::Variant(200 + kit::ValueOf<long>(first));
            case 35:
                return kit::Variant(item().id);
            default:
                return current_->answers[id];
        }
    }

    const kit::DispatchTable& Members() const override { throw kit::ComError(E_NOTIMPL); }
    void CreateContent(HWND /*parent*/, const RECT& /*bounds*/) override {}
};

ScriptedBrowser::ScriptedBrowser() : replaced_(Control::Class()) {
    current_ = this;
}

ScriptedBrowser::~ScriptedBrowser() {
    current_ = nullptr;
}

void ScriptedBrowser::Fire(DISPID event, const kit::Variant& argument) const {
    calledLast_->Fire(event, argument);
}

}  // namespace gorq::test
