#include "support/TestBrowser.h"

#include <algorithm>
#include <stdexcept>

#include "data/config/CTNBConfig.h"
#include "support/BrowserAgreement.h"

namespace gorq::test {

TestBrowser::TestBrowser(const ConfigurationOptions& options, std::string_view storeJson)
    : TestBrowser(ConfigurationJson(options), storeJson) {}

TestBrowser::TestBrowser(const std::string& configurationJson, std::string_view storeJson)
    : store_(storeJson),
      configuration_(L"configuration.json", configurationJson),
      browser_(std::make_unique<CTNBConfig>()) {
    browser_.SetOwner(&owner_);
    Open();
}

void TestBrowser::Open() {
    const Result result = browser_.OpenStore(store_.Get(), configuration_.Path());
    if (result != Result::Ok)
        throw std::runtime_error("OpenStore gave " + std::to_string(static_cast<int>(result)));
}

TestWindow& TestBrowser::Show(int width, int height) {
    frame_ = std::make_unique<TestWindow>(width, height);
    if (!browser_.CreateViewWindow(frame_->Handle(), width, height))
        throw std::runtime_error("no browser window");
    frame_->Fill(browser_.Handle());
    return *frame_;
}

NodeId TestBrowser::Reach(std::wstring_view path, Component tree) {
    CInstTree& view = browser_.Trees().Tree(tree);
    kit::ItemKey item = ToItem(Model().GetRoot()->id);
    for (std::wstring_view rest = path; !rest.empty();) {
        const std::wstring_view label = rest.substr(0, rest.find(L'/'));
        rest.remove_prefix(std::min(label.size() + 1, rest.size()));
        if (!view.Items().IsExpanded(item)) view.Toggle(item);
        const auto children = view.Items().ChildrenOf(item);
        const auto child = std::find_if(children.begin(), children.end(), [&](const kit::TreeItem* each) {
            return view.CellText(each->key, 0) == label;
        });
        if (child == children.end())
            throw std::runtime_error("no item " + std::string(path.begin(), path.end()));
        item = (*child)->key;
    }
    return ToNode(item);
}

NodeId TestBrowser::Expand(std::wstring_view path, Component tree) {
    const NodeId node = Reach(path, tree);
    CInstTree& view = browser_.Trees().Tree(tree);
    if (!view.Items().IsExpanded(ToItem(node))) view.Toggle(ToItem(node));
    return node;
}

std::vector<NodeId> TestBrowser::Search(const wchar_t* entity) {
    const CDataBaseIF& dataBase = browser_.GetDataBase();
    Model().AddSearchHits(
        entity, dataBase.GetInstances(dataBase.GetEntityByName(entity), 1, CDataBaseIF::kAll).entries);
    return ListNodes(Component::SearchList);
}

TestBrowser::Texts TestBrowser::Rows(Component tree) {
    const kit::TreeItems& items = browser_.Trees().Tree(tree).Items();
    Texts rows;
    for (int row = 1; row < items.RowCount(); ++row) {
        const kit::TreeItem& item = *items.AtRow(row);
        const ItemState record = *browser_.Trees().FindItemState(ToNode(item.key));
        std::wstring text = std::wstring(static_cast<std::size_t>(item.level - 1), L' ') +
                            std::wstring(browser_.Trees().TextOf(ToNode(item.key), CInstTree::kLabelColumn));
        if (record.markState == MarkState::Marked) text += L" [x]";
        if (record.markState == MarkState::Partly) text += L" [/]";
        if (items.IsSelected(item)) text += L" *";
        rows.push_back(std::move(text));
    }
    return rows;
}

std::vector<NodeId> TestBrowser::ListNodes(Component list) {
    return RowNodes(browser_, list);
}

TestBrowser::Texts TestBrowser::ListLabels(Component list) {
    return Labels(ListNodes(list));
}

TestBrowser::Texts TestBrowser::Marked() {
    return Labels(MarkedNodes(Model()));
}

TestBrowser::Texts TestBrowser::Selected() {
    return Labels(SelectedNodes(Model()));
}

TestBrowser::Texts TestBrowser::Labels(const std::vector<NodeId>& nodes) {
    Texts labels;
    for (const NodeId id : nodes) {
        const BrowserNode* node = Model().FindNode(id);
        labels.push_back(node ? node->name : L"(gone)");
    }
    return labels;
}

}  // namespace gorq::test
