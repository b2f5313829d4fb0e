#pragma once

#include <optional>
#include <vector>

#include "kit/ole/ComObject.h"
#include "kit/ole/DispatchCaller.h"
#include "kit/ui/Dialog.h"

namespace kit {

// A control of the page that stands for an automation property of the edited objects.
struct PropertyBinding {
    enum class Kind {
        Flag,       // A check box for a Boolean property.
        OneOrZero,  // A check box for a number that is 1 while it is ticked and 0 while not.
        Count,      // An edit field for a count (ParseCount), which the up-down control beside it steps.
    };

    int control;
    const wchar_t* property;
    int value;  // The objects' value as last read or applied; at first, what is shown without one.
    Kind kind = Kind::Flag;
};

// A property page made from a child dialog template. It shows the values of its first object, and applies
// to every object those that the user has changed; it applies nothing while a count field holds no count.
class PropertyPage : public ComObject<IPropertyPage> {
public:
    STDMETHODIMP SetPageSite(IPropertyPageSite* site) override;
    STDMETHODIMP Activate(HWND parent, LPCRECT bounds, BOOL modal) override;
    STDMETHODIMP Deactivate() override;
    STDMETHODIMP GetPageInfo(PROPPAGEINFO* info) override;
    STDMETHODIMP SetObjects(ULONG count, IUnknown** objects) override;
    STDMETHODIMP Show(UINT command) override;
    STDMETHODIMP Move(LPCRECT bounds) override;
    STDMETHODIMP IsPageDirty() override;
    STDMETHODIMP Apply() override;
    STDMETHODIMP Help(LPCOLESTR) override { return E_NOTIMPL; }
    STDMETHODIMP TranslateAccelerator(MSG* message) override;

protected:
    PropertyPage(UINT templateId, UINT titleId, const std::vector<PropertyBinding>& bindings);

    // What the page edits in place of an object that it is given.
    virtual ComPtr<IUnknown> ObjectToEdit(IUnknown* given) { return given; }

    void OnFinalRelease() override { form_.Destroy(); }

private:
    class Form final : public Dialog {
    public:
        Form(UINT templateId, PropertyPage& page) : Dialog(templateId), page_(page) {}

    private:
        bool OnInitDialog() override { return false; }
        bool OnCommand(UINT id, UINT code, HWND control) override;

        PropertyPage& page_;
    };

    // The user's choice is kept here, as it may be applied when the page has no window any more.
    struct Choice {
        PropertyBinding binding;
        std::optional<int> chosen;  // Nothing while a count field holds no count.

        bool IsChanged() const { return chosen != binding.value; }
    };

    void LimitCounts() const;
    void ReadObjects();
    void ShowChoices();
    void TakeChoices();
    bool LeavesPage(const MSG& message) const;
    SIZE TemplateSize() const;

    UINT templateId_;
    UINT titleId_;
    std::vector<Choice> choices_;
    bool showing_ = false;
    std::vector<DispatchCaller> objects_;
    ComPtr<IPropertyPageSite> site_;
    Form form_;
};

}  // namespace kit
