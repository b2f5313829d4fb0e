#include "kit/ole/PropertyPage.h"

#include <commctrl.h>
#include <olectl.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <utility>

#include "kit/ole/TaskMemory.h"
#include "kit/ui/CountField.h"
#include "kit/ui/Module.h"

namespace kit {
namespace {

using Kind = PropertyBinding::Kind;

// The up-down control that steps a field, or null.
HWND SpinOf(HWND form, HWND field) {
    for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        std::array<wchar_t, std::size(UPDOWN_CLASSW) + 1> name = {};
        GetClassNameW(child, name.data(), static_cast<int>(name.size()));
        if (_wcsicmp(name.data(), UPDOWN_CLASSW) == 0 &&
            reinterpret_cast<HWND>(SendMessageW(child, UDM_GETBUDDY, 0, 0)) == field)
            return child;
    }
    return nullptr;
}

}  // namespace

// The frame has the OK and Cancel buttons, so no command ends the page.
bool PropertyPage::Form::OnCommand(UINT /*id*/, UINT code, HWND /*control*/) {
    if (code != BN_CLICKED && code != EN_CHANGE) return false;
    if (page_.showing_) return true;
    const ComPtr<IPropertyPageSite> site = page_.site_;
    if (page_.IsPageDirty() == S_OK && site) site->OnStatusChange(PROPPAGESTATUS_DIRTY);
    return true;
}

PropertyPage::PropertyPage(UINT templateId, UINT titleId, const std::vector<PropertyBinding>& bindings)
    : templateId_(templateId), titleId_(titleId), form_(templateId, *this) {
    for (const PropertyBinding& binding : bindings) choices_.push_back({binding, binding.value});
    form_.SetKeepAlive(Unknown());
}

STDMETHODIMP PropertyPage::SetPageSite(IPropertyPageSite* site) {
    return Guarded([&] { site_ = ComPtr<IPropertyPageSite>(site); });
}

STDMETHODIMP PropertyPage::Activate(HWND parent, LPCRECT bounds, BOOL /*modal*/) {
    if (!bounds) return E_POINTER;
    if (form_.Handle()) return E_UNEXPECTED;
    return Guarded([&] {
        if (!form_.Create(parent)) throw ComError(E_FAIL);
        form_.Move(*bounds);
        LimitCounts();
        ShowChoices();
    });
}

void PropertyPage::LimitCounts() const {
    for (const Choice& choice : choices_) {
        if (choice.binding.kind != Kind::Count) continue;
        if (HWND spin = SpinOf(form_.Handle(), form_.Item(choice.binding.control))) SetCountRange(spin);
    }
}

STDMETHODIMP PropertyPage::Deactivate() {
    if (!form_.Handle()) return E_UNEXPECTED;
    return Guarded([this] {
        TakeChoices();
        form_.Destroy();
    });
}

STDMETHODIMP PropertyPage::GetPageInfo(PROPPAGEINFO* info) {
    if (!info) return E_POINTER;
    *info = {};
    info->cb = sizeof *info;
    return Guarded([&] {
        info->size = TemplateSize();
        info->pszTitle = CopyToTaskMemory(LoadText(titleId_));
    });
}

// Dialog units depend on the template's font, so only a real dialog knows its size in pixels.
SIZE PropertyPage::TemplateSize() const {
    Dialog sample(templateId_);
    if (!sample.Create(HWND_MESSAGE)) throw ComError(E_FAIL);
    const RECT client = sample.ClientRect();
    return {client.right, client.bottom};
}

STDMETHODIMP PropertyPage::SetObjects(ULONG count, IUnknown** objects) {
    if (count > 0 && !objects) return E_POINTER;
    return Guarded([&] {
        std::vector<DispatchCaller> edited;
        for (ULONG i = 0; i < count; ++i) {
            if (objects[i]) edited.emplace_back(ObjectToEdit(objects[i]).Get());
        }
        objects_.swap(edited);
        ReadObjects();
        ShowChoices();
    });
}

void PropertyPage::ReadObjects() {
    const DispatchCaller first = objects_.empty() ? DispatchCaller() : objects_.front();
    for (Choice& choice : choices_) {
        if (const auto id = first.Find(choice.binding.property)) {
            const Variant value = first.Get(*id);
            choice.binding.value =
                choice.binding.kind == Kind::Flag ? ValueOf<bool>(value) : ValueOf<int>(value);
        }
        choice.chosen = choice.binding.value;
    }
}

// The fields tell of each change, which must not be taken for the user's.
void PropertyPage::ShowChoices() {
    if (!form_.Handle()) return;
    showing_ = true;
    for (const Choice& choice : choices_) {
        const int control = choice.binding.control;
        if (choice.binding.kind == Kind::Count) {
            form_.SetItemText(control, choice.chosen ? std::to_wstring(*choice.chosen) : std::wstring());
        } else {
            form_.SetChecked(control, choice.chosen.value_or(0) != 0);
        }
    }
    showing_ = false;
}

void PropertyPage::TakeChoices() {
    if (!form_.Handle()) return;
    for (Choice& choice : choices_) {
        const int control = choice.binding.control;
        choice.chosen = choice.binding.kind == Kind::Count ? ParseCount(form_.ItemText(control))
                                                           : std::optional(form_.IsChecked(control) ? 1 : 0);
    }
}

STDMETHODIMP PropertyPage::Show(UINT command) {
    if (!form_.Handle()) return E_UNEXPECTED;
    return Guarded([&] { form_.Show(command != SW_HIDE); });
}

STDMETHODIMP PropertyPage::Move(LPCRECT bounds) {
    if (!bounds) return E_POINTER;
    if (!form_.Handle()) return E_UNEXPECTED;
    return Guarded([&] { form_.Move(*bounds); });
}

STDMETHODIMP PropertyPage::IsPageDirty() {
    TakeChoices();
    const bool dirty = std::any_of(choices_.begin(), choices_.end(),
                                   [](const Choice& choice) { return choice.IsChanged(); });
    return dirty ? S_OK : S_FALSE;
}

STDMETHODIMP PropertyPage::Apply() {
    return Guarded([this] {
        TakeChoices();
        if (std::any_of(choices_.begin(), choices_.end(),
                        [](const Choice& choice) { return !choice.chosen; }))
            throw ComError(E_INVALIDARG);
        const std::vector<DispatchCaller> objects = objects_;  // A setter may lead to SetObjects.
        for (Choice& choice : choices_) {
            if (!choice.IsChanged()) continue;
            const int chosen = *choice.chosen;
            for (const DispatchCaller& object : objects) {
                const auto id = object.Find(choice.binding.property);
                if (!id) continue;
                if (choice.binding.kind == Kind::Flag) {
                    object.Put(*id, chosen != 0);
                } else {
                    object.Put(*id, chosen);
                }
            }
            choice.binding.value = chosen;
        }
    });
}

// True for a Tab that goes past the page's last control, or back past its first.
bool PropertyPage::LeavesPage(const MSG& message) const {
    if (message.message != WM_KEYDOWN || message.wParam != VK_TAB) return false;
    const bool backwards = GetKeyState(VK_SHIFT) < 0;
    HWND first = GetNextDlgTabItem(form_.Handle(), nullptr, FALSE);
    if (!first) return true;
    return GetFocus() == (backwards ? first : GetNextDlgTabItem(form_.Handle(), first, TRUE));
}

STDMETHODIMP PropertyPage::TranslateAccelerator(MSG* message) {
    if (!message) return E_POINTER;
    if (!form_.Handle() || message->message < WM_KEYFIRST || message->message > WM_KEYLAST) return S_FALSE;
    return Guarded([&] {
        const bool endsFrame = message->wParam == VK_RETURN || message->wParam == VK_ESCAPE;
        if (!endsFrame && !LeavesPage(*message) && IsDialogMessageW(form_.Handle(), message)) return S_OK;
        const ComPtr<IPropertyPageSite> site = site_;
        return site && site->TranslateAccelerator(message) == S_OK ? S_OK : S_FALSE;
    });
}

}  // namespace kit
