#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "browser/lists/AttributeColumns.h"
#include "browser/lists/ToListCtrl.h"
#include "browser/model/Component.h"
#include "browser/model/Descriptors.h"

namespace gorq {

class AttribSelNode;
class BrowserModel;
class CListController;

// The base of the two lists of instance nodes: label and mark in column 0, chosen attributes in the others.
// A row holds only the id of its node, whose label, mark and values are read when they are needed.
class CQuorbelList : public ToListCtrl {
public:
    ~CQuorbelList() override;

    bool Create(HWND parent, UINT id);

    void AddInstances(std::span<const ItemDescriptor> items);
    void RemoveItems(std::span<const NodeId> nodes);
    // Labels, marks or values have changed.
    using ToListCtrl::Repaint;

    // Leaves column 0 alone in the list, with the configured caption and its first width.
    void InitColumns();
    // The columns follow the new tree's selection, or what was selected in the old one.
    void SetAttributeTree(std::unique_ptr<AttribSelNode> root, bool keepSelection);
    ListColumns GetColumns();
    void SetColumns(const ListColumns& settings);

protected:
    CQuorbelList(CListController& controller, Component listType);

    BrowserModel& Model() const;
    // As the configuration gives it.
    virtual std::wstring GetCaption() const = 0;

    std::vector<std::wstring> CellTexts(int column, std::span<const RowKey> rows) const override;
    std::vector<SortCell> SortCells(int column, std::span<const RowKey> rows) const override;
    int StateImageOf(RowKey row) const override;
    void OnRowFocused(RowKey row, int keyState) override;
    void OnContextMenu(std::optional<RowKey> row, POINT position) override;
    bool IsSingleSelection() const override;

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSize(int width, int height) override;

private:
    NodeId NodeAt(int row) const;
    std::vector<std::wstring> Labels(std::span<const RowKey> rows) const;
    // Null for a row whose node has gone.
    std::vector<Quellbase::ToInstDa*> InstancesOf(std::span<const RowKey> rows) const;
    void ApplyPendingWidths();
    bool OnButtonDown(POINT point, bool secondPress);
    void OnKeyDown(WPARAM key);
    void ToggleMark(int row);
    void ChooseAttributes();

    CListController& controller_;
    Component listType_;
    // Replaced, never refilled, so that the attribute dialog can keep the tree that it was opened on.
    std::shared_ptr<AttribSelTree> tree_;
    // The last width that the window had; 0 before it had any.
    int width_ = 0;
    // The row whose mark the last press of the left button changed.
    std::optional<RowKey> toggledRow_;
    // Settings whose widths wait for the list to have one.
    std::optional<ListColumns> pendingWidths_;
};

}  // namespace gorq
