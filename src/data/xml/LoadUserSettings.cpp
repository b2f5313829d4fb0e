/*
 * Turns the settings text into calls on the client. NumberState, FlagState, FormattedState and
 * ColumnsReader make states whose actions check an element's text and pass over what does not fit.
 * LoadUserSettings joins them into one tree for ParseXmlText, which runs the actions only after
 * the whole text was read, in the order in which the elements ended. Columns and the two tree
 * texts are first gathered in objects that the actions hold by reference, and reach the client
 * when an enclosing element ends.
 */
#include <algorithm>
#include <climits>
#include <cwchar>
#include <optional>
#include <utility>

#include "data/xml/IUserSettingsClient.h"
#include "data/xml/UserSettings.h"
#include "data/xml/UserSettingsNames.h"
#include "data/xml/XmlReader.h"

namespace gorq {
namespace {

using namespace settings;
using hv::vek::String;

struct Range {
    int least;
    int most;
};

// Both ends belong to a range: a limit of 14 is ignored, 15 is taken.
constexpr Range kMaxDataRange{15, INT_MAX};
constexpr Range kSplitRange{0, 1000};
constexpr Range kWidthRange{1, INT_MAX};
constexpr int kDefaultWidth = 15;

// A text that does not begin with a number counts as 0; no text at all is no value.
SAXState NumberState(std::wstring_view name, Range range, std::function<void(int)> apply) {
    return {name, [range, apply = std::move(apply)](const XmlElement& element) {
                // wcstol stops at the first character that is no digit and clamps what overflows:
                // "40x" gives 40, and "abc" gives 0, which the split range takes but the width
                // range refuses.
                const int number = std::wcstol(element.text.c_str(), nullptr, 10);
                if (!element.text.empty() && number >= range.least && number <= range.most) apply(number);
            }};
}

SAXState FlagState(std::wstring_view name, IUserSettingsClient& client,
                   void (IUserSettingsClient::*set)(bool)) {
    return {name, [&client, set](const XmlElement& element) {
                // Compared exactly: "True" or "1" leaves the client's flag as it was.
                if (element.text == kTrue || element.text == kFalse) (client.*set)(element.text == kTrue);
            }};
}

// Takes a text only when it is in the browser's own format.
SAXState FormattedState(std::wstring_view name, std::optional<String>& text) {
    return {name, [&text](const XmlElement& element) {
                const bool known = std::ranges::any_of(element.attributes, [](const XmlAttribute& attribute) {
                    return attribute.name == kFormat && attribute.value == kBrowserFormat;
                });
                // An empty text in this format still counts as a value. If the element occurs more
                // than once, the last one wins.
                if (known) text.emplace(element.text);
            }};
}

// Collects the columns of one list.
class ColumnsReader {
public:
    // The states point to this object and to the client, so both must stay in place until the
    // parse is over.
    SAXState State(std::wstring_view listName, IUserSettingsClient& client,
                   void (IUserSettingsClient::*set)(const ListColumns&)) {
        // Both kinds of column share these fields. They end before the column around them, so
        // name_ and width_ are filled when the column's own action takes them.
        const std::vector<SAXState> fields{
            FormattedState(kAttribute, name_),
            NumberState(kWidth, kWidthRange, [this](int width) { width_ = width; })};
        // A first column saved with kUnknownWidth has the text "-1", which kWidthRange refuses, so
        // its width becomes 15 here.
        const SAXState zeroColumn{kZeroColumn, [this](const XmlElement&) { list_.zeroWidth = Take().width; },
                                  fields};
        const SAXState column{kColumn, [this](const XmlElement&) { AddColumn(Take()); }, fields};
        const SAXState columns{kColumns,
                               [this, &client, set](const XmlElement&) { (client.*set)(list_); },
                               {zeroColumn, column}};
        return {listName, nullptr, {columns}};
    }

private:
    // The column that has just ended; the next one starts afresh.
    ListColumns::Column Take() {
        // The reset keeps a column without a valid width from inheriting that of the column before
        // it; it gets 15 instead.
        return {std::exchange(name_, std::nullopt).value_or(String()), std::exchange(width_, kDefaultWidth)};
    }

    void AddColumn(ListColumns::Column column) {
        // The name is empty when the attribute path is missing or not in the browser's format;
        // such a column is dropped, but Take has already cleared its width.
        if (!column.name.IsEmpty()) list_.columns.push_back(std::move(column));
    }

    ListColumns list_;
    std::optional<String> name_;
    int width_ = kDefaultWidth;
};

}  // namespace

HRESULT LoadUserSettings(std::wstring_view text, IUserSettingsClient& client) {
    using Client = IUserSettingsClient;
    ColumnsReader attributeList;
    ColumnsReader searchList;
    std::optional<String> expansionState;
    std::optional<String> scrollState;

    const SAXState browseTree{
        kBrowseTree,
        nullptr,
        {
            FormattedState(kScrollState, scrollState),
            NumberState(kMaxData, kMaxDataRange, [&](int limit) { client.SetMaxData(limit); }),
            FlagState(kMaxDataActive, client, &Client::SetMaxDataActive),
            FlagState(kShowTypeInfo, client, &Client::ShowTypeInfo),
            FlagState(kShowValueInfo, client, &Client::ShowValueInfo),
            FlagState(kShowMetaInfo, client, &Client::ShowMetaInfo),
            NumberState(kSplitState, kSplitRange, [&](int share) { client.SetSplitState(share); }),
            FormattedState(kExpansionState, expansionState),
        }};
    const auto setFilterFileName = [&](const XmlElement& element) {
        // An empty element leaves the client's file name as it was.
        if (!element.text.empty()) client.SetFilterFileName(String(element.text));
    };
    // Only now are the limit and the filter in force that decide which nodes there are.
    const auto restoreTrees = [&](const XmlElement&) {
        // SaveUserSettings writes the scroll state first, but the branches are restored before the
        // current item, whatever the order in the text. A state that was not read causes no call.
        if (expansionState) client.SetExpansionState(*expansionState);
        if (scrollState) client.SetScrollState(*scrollState);
    };
    // The root ends last, so restoreTrees runs after all other actions.
    return ParseXmlText(text,
                        {kRoot,
                         restoreTrees,
                         {
                             attributeList.State(kAttributeList, client, &Client::SetAttributeListColumns),
                             searchList.State(kSearchList, client, &Client::SetSearchListColumns),
                             browseTree,
                             {kFilterFileName, setFilterFileName},
                             FlagState(kFilterActive, client, &Client::SetFilterActive),
                         }});
}

}  // namespace gorq
