/*
 * Writes the provider's settings as one XML document whose names and nesting match the states in
 * LoadUserSettings. SaveUserSettings starts the root and asks the provider for one value after
 * another, and each Write function closes the elements that it opens. They share one CXMLWriter,
 * so the order of the calls is the order of the elements.
 */
#include <string>

#include "binding/Exception.h"
#include "data/xml/CXMLWriter.h"
#include "data/xml/IUserSettingsProvider.h"
#include "data/xml/UserSettings.h"
#include "data/xml/UserSettingsNames.h"

namespace gorq {
namespace {

using namespace settings;

constexpr std::wstring_view kNamespace = L"http://www.halvorn.example/ORQ/TNBUserSettings/1_0";
constexpr std::wstring_view kRelativeFormat = L"rel";

void WriteText(CXMLWriter& writer, std::wstring_view name, std::wstring_view text,
               std::wstring_view format = {}) {
    writer.OpenElement(name);
    // The loader takes the column names, the scroll state and the expansion state only with the
    // format "ibx"; written without it, they would be ignored.
    if (!format.empty()) writer.AddAttribute(kFormat, format);
    writer.AddText(text);
    writer.CloseElement();
}

void WriteNumber(CXMLWriter& writer, std::wstring_view name, int number, std::wstring_view format = {}) {
    WriteText(writer, name, std::to_wstring(number), format);
}

void WriteFlag(CXMLWriter& writer, std::wstring_view name, bool flag) {
    WriteText(writer, name, flag ? kTrue : kFalse);
}

void WriteColumnsSection(CXMLWriter& writer, std::wstring_view name, const ListColumns& list) {
    // Without attribute columns the whole section is left out, the first column's width included,
    // and loading then makes no call for this list.
    if (list.columns.empty()) return;
    writer.OpenElement(name);
    writer.OpenElement(kColumns);
    writer.OpenElement(kZeroColumn);
    WriteNumber(writer, kWidth, list.zeroWidth);
    writer.CloseElement();
    for (const ListColumns::Column& column : list.columns) {
        writer.OpenElement(kColumn);
        WriteText(writer, kAttribute, column.name, kBrowserFormat);
        // The loader reads a width without looking at its format.
        WriteNumber(writer, kWidth, column.width, kRelativeFormat);
        writer.CloseElement();
    }
    writer.CloseElement();
    writer.CloseElement();
}

void WriteBrowseTree(CXMLWriter& writer, IUserSettingsProvider& provider) {
    writer.OpenElement(kBrowseTree);
    // The provider's String is a temporary that lives until the call ends, so the view passed on
    // stays valid while it is written.
    WriteText(writer, kScrollState, provider.GetScrollState(), kBrowserFormat);
    WriteNumber(writer, kMaxData, provider.GetMaxData());
    WriteFlag(writer, kMaxDataActive, provider.IsMaxDataActive());
    WriteFlag(writer, kShowTypeInfo, provider.IsTypeInfoShown());
    WriteFlag(writer, kShowValueInfo, provider.IsValueInfoShown());
    WriteFlag(writer, kShowMetaInfo, provider.IsMetaInfoShown());
    WriteNumber(writer, kSplitState, provider.GetSplitState());
    WriteText(writer, kExpansionState, provider.GetExpansionState(), kBrowserFormat);
    writer.CloseElement();
}

}  // namespace

hv::vek::String SaveUserSettings(IUserSettingsProvider& provider) {
    // An hv::orq::Exception from the provider or the writer gives up the whole document, so the
    // caller never gets half a text.
    try {
        CXMLWriter writer(kRoot);
        // Loading matches the root by its name alone and checks neither of these attributes.
        writer.AddAttribute(L"xmlns", kNamespace);
        writer.AddAttribute(L"Version", L"1.0");
        WriteColumnsSection(writer, kAttributeList, provider.GetAttributeListColumns());
        WriteColumnsSection(writer, kSearchList, provider.GetSearchListColumns());
        WriteBrowseTree(writer, provider);
        WriteText(writer, kFilterFileName, provider.GetFilterFileName());
        WriteFlag(writer, kFilterActive, provider.IsFilterActive());
        return writer.ToString();
    } catch (const hv::orq::Exception&) {
        return {};
    }
}

}  // namespace gorq
