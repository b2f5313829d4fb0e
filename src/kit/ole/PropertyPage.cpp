#include "kit/ole/PropertyPage.h"

#include <olectl.h>

#include <algorithm>
#include <utility>

#include "kit/ole/TaskMemory.h"
#include "kit/ui/Module.h"

namespace kit {

// The frame has the OK and Cancel buttons, so no command ends the page.
bool PropertyPage::Form::OnCommand(UINT /*id*/, UINT code, HWND /*control*/) {
    if (code != BN_CLICKED) return false;
    const ComPtr<IPropertyPageSite> site = page_.site_;
    if (page_.IsPageDirty() == S_OK && site) site->OnStatusChange(PROPPAGESTATUS_DIRTY);
    return true;
}

PropertyPage::PropertyPage(UINT templateId, UINT titleId, const std::vector<CheckBinding>& bindings)
    : templateId_(templateId), titleId_(titleId), form_(templateId, *this) {
    for (const CheckBinding& binding : bindings) checks_.push_back({binding, binding.checked});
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
        ShowChoices();
    });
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
    for (Check& check : checks_) {
        if (const auto id = first.Find(check.binding.property)) {
            check.binding.checked = ValueOf<bool>(first.Get(*id));
        }
        check.chosen = check.binding.checked;
    }
}

void PropertyPage::ShowChoices() const {
    if (!form_.Handle()) return;
    for (const Check& check : checks_) form_.SetChecked(check.binding.control, check.chosen);
}

void PropertyPage::TakeChoices() {
    if (!form_.Handle()) return;
    for (Check& check : checks_) check.chosen = form_.IsChecked(check.binding.control);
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
    const bool dirty =
        std::any_of(checks_.begin(), checks_.end(), [](const Check& check) { return check.IsChanged(); });
    return dirty ? S_OK : S_FALSE;
}

STDMETHODIMP PropertyPage::Apply() {
    return Guarded([this] {
        TakeChoices();
        const std::vector<DispatchCaller> objects = objects_;  // A setter may lead to SetObjects.
        for (Check& check : checks_) {
            if (!check.IsChanged()) continue;
            const bool chosen = check.chosen;
            for (const DispatchCaller& object : objects) {
                if (const auto id = object.Find(check.binding.property)) object.Put(*id, chosen);
            }
            check.binding.checked = chosen;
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
