#include "api/stores/ParameterEditing.h"

#include "api/ResourceIds.h"
#include "api/files/FileNames.h"
#include "api/stores/ToSourceOpenDialog.h"
#include "binding/Exception.h"
#include "data/text/ToXMLStream.h"
#include "kit/ui/Module.h"
#include "product/definitions/StoreDefinitions.h"

namespace gorq {
namespace {

using hv::orq::ErrorCode;
using hv::vek::String;

constexpr wchar_t kFileElement[] = L"filename";

// A parameter that is no tag text is a bare path. Tag text never is one, and may hold a password.
String FileOf(const String& parameter) {
    ToXMLStream elements;
    return elements.Parse(parameter) ? String(elements.GetElementText(kFileElement)) : parameter;
}

String EditInFileDialog(const PlgCfg::PluginConfiguration& plugin, const String& storeType,
                        const String& parameter, const String& title) {
    unsigned long filterIndex = 0;
    return GetFilenameImpl(FileOf(parameter), filterIndex, storeType, title, plugin.fileFilter,
                           plugin.defaultExtension, parameter, hv::orq::eOpenDialog);
}

String EditInPlugin(const PlgCfg::PluginConfiguration& plugin, const String& parameter, const String& title) {
    ToSourceOpenDialog dialog(title.CStr(), plugin, parameter.CStr());
    if (dialog.DoModal(nullptr) != IDOK) RaiseOrqError(L"plugin ocx canceled by user", ErrorCode::Canceled);
    if (dialog.Data().empty()) {
        RaiseOrqError(L"ocx nees to return some string", ErrorCode::PluginReturnedNothing);
    }
    return String(dialog.Data());
}

ToXMLStream WithEditedFile(const String& storeType, const String& parameter) {
    String file = FileOf(parameter);
    EditDataStoreParameterImpl(storeType, file);
    ToXMLStream elements(parameter);
    elements.SetElementText(kFileElement, file);
    return elements;
}

}  // namespace

void EditDataStoreParameterImpl(const String& storeType, String& parameter, const String& title) {
    const auto plugin = qlm::PluginConfig().GetPluginConfiguration(storeType);
    if (!plugin) RaiseOrqError(L"No plugin configuration found for store type", ErrorCode::StoreNotFound);
    const String caption = title.IsEmpty() ? String(kit::LoadText(IDS_OPEN_SOURCE)) : title;
    parameter = plugin->controlName.IsEmpty() ? EditInFileDialog(*plugin, storeType, parameter, caption)
                                              : EditInPlugin(*plugin, parameter, caption);
}

void EditFileParameter(const String& storeType, String& parameter) {
    parameter = WithEditedFile(storeType, parameter).ToText();
}

void EditModelParameter(String& storeType, String& parameter) {
    constexpr std::wstring_view kSchemaEnding = L"exp";
    ToXMLStream elements = WithEditedFile(storeType, parameter);
    const String file(elements.GetElementText(kFileElement));
    if (file.Length() >= kSchemaEnding.size() &&
        file.SubString(file.Length() - kSchemaEnding.size()) != kSchemaEnding) {
        storeType = kAtfStoreType;
        elements.AddElement(L"loadmode", kModelStoreType);
    }
    parameter = elements.ToText();
}

}  // namespace gorq
