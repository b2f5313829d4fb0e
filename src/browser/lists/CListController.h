#pragma once

#include <memory>
#include <string>

#include "browser/lists/AttributeColumns.h"
#include "browser/lists/IInfoWndContainer.h"
#include "browser/lists/ListView.h"
#include "browser/model/IListViews.h"

namespace gorq {

class BrowserModel;
class IListHost;

// The list side of the browser: the pane with the attribute list, the search results and the property list,
// their context menus and their commands. The browser window owns it. Everything works without windows.
class CListController final : public IListViews, private IInfoWndContainer {
public:
    CListController(BrowserModel& model, IListHost& host);

    BrowserModel& Model() const { return model_; }

    // The pane

    ListView& Pane() { return view_; }
    // Creates the pane's window as a child, without a size.
    bool CreateListPane(HWND parent);
    // The image lists and the font stay the caller's.
    void SetImageLists(HIMAGELIST smallImages, HIMAGELIST stateImages);
    void SetFont(HFONT font) { view_.SetFont(font); }

    // These store the switch in the configuration and show or hide the page.
    void ShowAttributeList(bool show);
    void ShowSearchList(bool show);
    void ShowPropertyList(bool show);
    // These bring a page to the front, if it is shown.
    void ShowSearchResults();
    void ShowProperties(NodeId node);

    // The instance lists; `list` is AttributeList or SearchList

    // For a newly read configuration: its pages, captions and columns.
    void ResetLists();
    // Offers the attributes of the configuration's select entity.
    void RebuildAttributeTrees(bool keepSelection);
    // The search list reads its caption from the configuration, which must hold it already.
    void SetCaption(Component list, const std::wstring& caption);
    ListColumns GetColumns(Component list);
    void SetColumns(Component list, const ListColumns& settings);
    // Leaves nothing selected in the instance lists, without telling anybody.
    void ClearSelectionsQuietly();

    // IListViews

    void AddInstances(Component list, std::vector<ItemDescriptor> items) override;
    void RemoveItems(Component list, std::span<const NodeId> nodes) override;
    void SetItemMark(NodeId node, MarkState state) override;
    void SetPropertyNode(NodeId node) override;
    void RefreshLists() override;

    // For the lists

    // Adds the browser's points and lets the owner change them. False keeps the menu from being shown.
    bool BuildContextMenu(CMenuPointsCore& points, NodeId node, Component list);
    void OnMenuCommand(CMenuPointCore& point, NodeId node, Component list);
    void OnHelp(unsigned context) override;

private:
    bool OnContextMenu(CMenuPointsCore& points, const std::wstring& attribute) override;
    void OnMenuPointSelected(CMenuPointCore& point, const std::wstring& attribute) override;

    CQuorbelList& GetListByType(Component list);
    void ShowConfiguredPages();
    void ReleaseStalePropertyNode();

    BrowserModel& model_;
    IListHost& host_;
    ListView view_;
    NodeId propertyNode_ = NodeId::None;
};

}  // namespace gorq
