#include "standins/controls/PluginSource.h"

#include "standins/Qlm/PluginControl.h"
#include "standins/controls/ResourceIds.h"

namespace standins {
namespace {

constexpr wchar_t kServer[] = L"server";
constexpr wchar_t kUser[] = L"user";

constexpr IID kEvents = {0x5b0c7e53, 0x3a1d, 0x4c68, {0x9f, 0x47, 0xd2, 0xe8, 0x6a, 0x41, 0xb9, 0x03}};

}  // namespace

const kit::ComClass& PluginSource::Class() {
    static const kit::ComClass description = {
        kPluginControlClass, kPluginControlProgId, L"Stand-in plug-in source control",
        kit::CreateInstanceOf<PluginSource>, kit::ControlTraits{kEvents}};
    return description;
}

PluginSource::PluginSource() : Automated(Class()), form_(IDD_PLUGIN_FORM) {}

const kit::DispatchTable& PluginSource::Members() const {
    static const kit::DispatchTable table = {
        kit::Method(1, L"SetData", &PluginSource::SetData),
        kit::Method(2, L"GetData", &PluginSource::GetData),
        kit::Method(3, L"GetSize", &PluginSource::GetSize),
    };
    return table;
}

void PluginSource::CreateContent(HWND parent, const RECT& /*bounds*/) {
    // Lets the container's Tab key walk through the form.
    SetWindowLongW(parent, GWL_EXSTYLE, WS_EX_CONTROLPARENT);
    form_.Create(parent);
    const RECT client = form_.ClientRect();
    formSize_ = {client.right, client.bottom};
    ShowElements();
}

void PluginSource::SetData(const std::wstring& data) {
    elements_.Reparse(data);
    ShowElements();
}

void PluginSource::ShowElements() const {
    form_.SetItemText(IDC_PLUGIN_SERVER, elements_.GetElementText(kServer));
    form_.SetItemText(IDC_PLUGIN_USER, elements_.GetElementText(kUser));
}

std::wstring PluginSource::GetData() {
    const std::wstring server = form_.ItemText(IDC_PLUGIN_SERVER);
    if (server.empty()) return {};
    elements_.SetElementText(kServer, server);
    elements_.SetElementText(kUser, form_.ItemText(IDC_PLUGIN_USER));
    elements_.AddElement(L"pwd", L"");
    return elements_.ToText();
}

long PluginSource::GetSize(kit::VariantRef width, kit::VariantRef height) const {
    width.Set(kit::Variant(formSize_.cx));
    height.Set(kit::Variant(formSize_.cy));
    return 0;
}

}  // namespace standins
