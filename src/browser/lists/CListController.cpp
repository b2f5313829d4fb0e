/*
 * Joins the three list pages to the browser model, the configuration and the host. Calls for an
 * instance list are routed through GetListByType, while the property list follows propertyNode_,
 * the node whose properties it shows. As that is only an id, removals and refreshes check whether
 * the model still has the node. The menus of all three lists meet in BuildContextMenu and
 * OnMenuCommand, which pass unknown commands on to the model's owner.
 */
#include "browser/lists/CListController.h"

#include <array>

#include "browser/lists/IListHost.h"
#include "browser/lists/ResourceIds.h"
#include "browser/menu/CMenuPointsCore.h"
#include "browser/model/BrowserModel.h"
#include "data/access/CDataBaseIF.h"
#include "data/config/ITNBConfig.h"
#include "data/text/AttribSelNode.h"
#include "kit/ui/Module.h"

namespace gorq {
namespace {

constexpr std::array kInstanceLists{Component::AttributeList, Component::SearchList};

}  // namespace

// model_ and host_ are declared before view_ and so are already set when view_ receives this
// object, whose construction has not finished yet.
CListController::CListController(BrowserModel& model, IListHost& host)
    : model_(model), host_(host), view_(*this, *this) {
    ShowConfiguredPages();
}

// Whatever is not AttributeList leads to the search list, so callers must not pass PropertyList.
CQuorbelList& CListController::GetListByType(Component list) {
    return list == Component::AttributeList ? view_.AttributeList() : view_.SearchList();
}

bool CListController::CreateListPane(HWND parent) {
    return view_.Create({.parent = parent});
}

void CListController::SetImageLists(HIMAGELIST smallImages, HIMAGELIST stateImages) {
    for (const Component list : kInstanceLists) {
        GetListByType(list).SetSmallImages(smallImages);
        GetListByType(list).SetStateImages(stateImages);
    }
    view_.PropertyList().SetSmallImages(smallImages);
}

void CListController::ShowAttributeList(bool show) {
    model_.GetConfig().ShowAttributeList(show);
    ShowConfiguredPages();
}

void CListController::ShowSearchList(bool show) {
    model_.GetConfig().ShowSearchList(show);
    ShowConfiguredPages();
}

void CListController::ShowPropertyList(bool show) {
    model_.GetConfig().ShowPropertyList(show);
    ShowConfiguredPages();
}

// The configuration alone holds the switches. The setters write there first and then come here, so
// a page cannot differ from its stored switch after a change.
void CListController::ShowConfiguredPages() {
    const ITNBConfig& config = model_.GetConfig();
    view_.ShowPage(Component::AttributeList, config.IsAttributeListShown());
    view_.ShowPage(Component::SearchList, config.IsSearchListShown());
    view_.ShowPage(Component::PropertyList, config.IsPropertyListShown());
}

void CListController::ShowSearchResults() {
    view_.ActivatePage(Component::SearchList);
}

// A host may enable the point that asks for this, also while the page is hidden.
void CListController::ShowProperties(NodeId node) {
    // Both checks come before any change: a refused call leaves the front page and the shown node
    // as they were.
    if (!model_.ContainsNode(node) || !model_.GetConfig().IsPropertyListShown()) return;
    view_.ActivatePage(Component::PropertyList);
    SetPropertyNode(node);
}

void CListController::ResetLists() {
    ShowConfiguredPages();
    // Cutting the lists back to column 0 has to come before the new trees. Columns that are still
    // present keep their widths and places, so those of the old configuration would otherwise
    // carry over.
    for (const Component list : kInstanceLists) GetListByType(list).InitColumns();
    RebuildAttributeTrees(false);
}

void CListController::RebuildAttributeTrees(bool keepSelection) {
    for (const Component list : kInstanceLists) {
        // Each list gets a tree of its own, since it takes over the root and keeps its own
        // selection in it.
        GetListByType(list).SetAttributeTree(model_.GetConfig().BuildAttributeTree(), keepSelection);
    }
}

void CListController::SetCaption(Component list, const std::wstring& caption) {
    if (list == Component::SearchList) {
        view_.SearchList().UpdateCaption(host_.IsFilterActive());
    } else {
        GetListByType(list).SetHeading(0, caption);
    }
}

ListColumns CListController::GetColumns(Component list) {
    return GetListByType(list).GetColumns();
}

void CListController::SetColumns(Component list, const ListColumns& settings) {
    GetListByType(list).SetColumns(settings);
}

void CListController::ClearSelectionsQuietly() {
    for (const Component list : kInstanceLists) GetListByType(list).ClearSelectionQuietly();
}

void CListController::AddInstances(Component list, std::vector<ItemDescriptor> items) {
    GetListByType(list).AddInstances(items);
    if (list == Component::SearchList) view_.SearchList().UpdateCaption(host_.IsFilterActive());
}

void CListController::RemoveItems(Component list, std::span<const NodeId> nodes) {
    GetListByType(list).RemoveItems(nodes);
    // The test asks the model, not the list: a node that has left a list but is still in the model
    // keeps its properties on show.
    ReleaseStalePropertyNode();
}

// The lists keep no marks of their own. StateImageOf reads the mark from the model's node, so
// repainting is enough and the arguments are not needed.
void CListController::SetItemMark(NodeId /*node*/, MarkState /*state*/) {
    for (const Component list : kInstanceLists) GetListByType(list).Repaint();
}

// Goes from the node to its instance, from there to the source object and on to its IElement. An
// unknown node empties the list and resets propertyNode_. A known node whose instance is not in
// the database also empties the list, but stays in propertyNode_, so the context menu still has a
// node to act on.
void CListController::SetPropertyNode(NodeId node) {
    const BrowserNode* shown = model_.FindNode(node);
    const CDataBaseIF& dataBase = model_.GetDataBase();
    kit::ComPtr<IUnknown> source;
    if (shown && dataBase.InstanceExists(shown->instance)) source = dataBase.GetSourceObject(shown->instance);
    propertyNode_ = shown ? node : NodeId::None;
    // The pointer from Query lives until the call returns; SetElement keeps the element in a
    // ComPtr of its own.
    view_.PropertyList().SetElement(kit::Query<hv::orq::IElement>(source.Get()).Get());
}

void CListController::ReleaseStalePropertyNode() {
    if (propertyNode_ != NodeId::None && !model_.ContainsNode(propertyNode_)) SetPropertyNode(NodeId::None);
}

void CListController::RefreshLists() {
    for (const Component list : kInstanceLists) GetListByType(list).Repaint();
    view_.SearchList().UpdateCaption(host_.IsFilterActive());
    // Comes before Fill, so that the element of a node that is gone is not read once more.
    ReleaseStalePropertyNode();
    view_.PropertyList().Fill();
}

bool CListController::BuildContextMenu(CMenuPointsCore& points, NodeId node, Component list) {
    const ITNBConfig& config = model_.GetConfig();
    if (!config.IsContextMenuEnabled()) return false;
    const bool hasNode = model_.ContainsNode(node);
    const auto add = [&points](UINT text, int command) {
        return points.AddPoint(kit::LoadText(text), command);
    };

    // An instance list may have added its attributes point already. Its full menu is then:
    // attributes, separator, the two tree points, display selected, separator, properties,
    // separator, find. An empty menu does not start with a separator.
    if (!points.IsEmpty()) points.AddSeparator();
    add(IDS_DISPLAY_IN_TOP_TREE, ID_LIST_DISPLAY_IN_TOP_TREE)->SetEnabled(hasNode);
    add(IDS_DISPLAY_IN_BOTTOM_TREE, ID_LIST_DISPLAY_IN_BOTTOM_TREE)->SetEnabled(hasNode);
    if (list != Component::PropertyList) {
        add(IDS_DISPLAY_SELECTED, ID_LIST_DISPLAY_SELECTED)->SetChecked(model_.IsListMarked());
        if (config.IsPropertyListShown()) {
            points.AddSeparator();
            add(IDS_PROPERTIES, ID_LIST_PROPERTIES)->SetEnabled(hasNode);
        }
    }
    if (config.IsNotSqlOrFilesStore()) {
        points.AddSeparator();
        add(IDS_FIND, ID_LIST_FIND);
    }
    // The owner comes last and so gets the finished menu, and its answer decides whether the menu
    // is shown.
    return model_.Owner().NotifyContextMenu(node, points, list);
}

void CListController::OnMenuCommand(CMenuPointCore& point, NodeId node, Component list) {
    switch (point.GetId()) {
        case ID_LIST_DISPLAY_IN_TOP_TREE:
            // The node was chosen when the menu was built, so the model is asked again before the
            // host is told to show it.
            if (model_.ContainsNode(node)) host_.ShowNode(node, Component::UpperTree);
            break;
        case ID_LIST_DISPLAY_IN_BOTTOM_TREE:
            if (model_.ContainsNode(node)) host_.ShowNode(node, Component::LowerTree);
            break;
        case ID_LIST_DISPLAY_SELECTED:
            model_.SetListMarked(!model_.IsListMarked());
            break;
        case ID_LIST_FIND:
            host_.ShowSearchDialog();
            break;
        case ID_LIST_PROPERTIES:
            ShowProperties(node);
            break;
        default:
            model_.Owner().NotifyMenuPointSelected(node, point, list);
    }
}

void CListController::OnHelp(unsigned context) {
    model_.Owner().NotifyHelp(context);
}

bool CListController::OnContextMenu(CMenuPointsCore& points, const std::wstring& /*attribute*/) {
    return BuildContextMenu(points, propertyNode_, Component::PropertyList);
}

void CListController::OnMenuPointSelected(CMenuPointCore& point, const std::wstring& /*attribute*/) {
    // propertyNode_ is read again at the choice. If the list was given another node while the menu
    // was open, the command goes to the new one.
    OnMenuCommand(point, propertyNode_, Component::PropertyList);
}

}  // namespace gorq
