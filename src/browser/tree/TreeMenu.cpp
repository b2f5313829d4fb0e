#include "browser/tree/TreeMenu.h"

#include "browser/menu/CMenuPointsCore.h"
#include "browser/menu/ContextMenu.h"
#include "browser/model/BrowserModel.h"
#include "browser/tree/CTreeController.h"
#include "browser/tree/CTreeOptionDialog.h"
#include "browser/tree/ResourceIds.h"
#include "data/access/CDataBaseIF.h"
#include "data/config/ITNBConfig.h"
#include "kit/ui/Module.h"

namespace gorq {
namespace {

// Hosts see these numbers as the ids of the menu points.
enum Command : int {
    kMetaInfo = 10001,
    kSettings = 32772,
    kFilter = 32775,
    kTypeInfo = 32777,
    kValueInfo = 32778,
    kActivateFilter = 32807,
    kUpdateBranch = 32808,
    kRefresh = 32809,
    kProperties = 40002,
};

}  // namespace

void TreeMenu::Run(POINT position) {
    const OwnerGate& owner = controller_.Model().Owner();
    ShowContextMenu(
        tree_, position,
        {.prepare =
             [&](CMenuPointsCore& points) {
                 BuildContextMenu(points);
                 return owner.NotifyContextMenu(node_, points, tree_.GetComponent());
             },
         .track = [&](bool tracking) { tree_.SetDropHighlight(tracking ? ToItem(node_) : kit::kNoItem); },
         .run =
             [&](CMenuPointCore& chosen) {
                 if (!Execute(chosen.GetId()))
                     owner.NotifyMenuPointSelected(node_, chosen, tree_.GetComponent());
             }});
}

void TreeMenu::BuildContextMenu(CMenuPointsCore& points) const {
    const auto add = [&](UINT text, Command command, bool enabled = true, bool checked = false) {
        const std::shared_ptr<CMenuPointCore> point = points.AddPoint(kit::LoadText(text), command);
        point->SetEnabled(enabled);
        point->SetChecked(checked);
    };
    const ITNBConfig& config = controller_.Model().GetConfig();
    const InfoColumn type = config.GetTypeInfo();
    const InfoColumn value = config.GetValueInfo();
    if (config.IsMetaMenuShown()) add(IDS_TREE_MENU_META_INFO, kMetaInfo, true, config.IsMetaInfoShown());
    if (type.menu) add(IDS_TREE_MENU_TYPE_INFO, kTypeInfo, true, type.shown);
    if (value.menu) add(IDS_TREE_MENU_VALUE_INFO, kValueInfo, true, value.shown);
    if (config.IsMetaMenuShown() || type.menu || value.menu) points.AddSeparator();

    const bool open = controller_.Model().GetDataBase().GetStructure() != nullptr;
    add(IDS_TREE_MENU_FILTER, kFilter, open);
    add(IDS_TREE_MENU_ACTIVATE_FILTER, kActivateFilter, open, open && controller_.Host().IsFilterActive());
    points.AddSeparator();

    add(IDS_TREE_MENU_SETTINGS, kSettings);
    add(IDS_TREE_MENU_UPDATE_BRANCH, kUpdateBranch, node_ != NodeId::None);
    add(IDS_TREE_MENU_REFRESH, kRefresh);
    points.AddSeparator();
    add(IDS_PROPERTIES, kProperties, IsPropertiesEnabled());
}

bool TreeMenu::IsPropertiesEnabled() const {
    const BrowserModel& model = controller_.Model();
    const BrowserNode* node = model.FindNode(node_);
    return node && node->IsInstance() && model.GetConfig().IsPropertyListShown();
}

bool TreeMenu::Execute(int command) {
    BrowserModel& model = controller_.Model();
    ITNBConfig& config = model.GetConfig();
    ITreeHost& host = controller_.Host();
    switch (command) {
        case kMetaInfo:
            model.ToggleMetaInfo();
            return true;
        case kTypeInfo:
            config.ShowTypeInfo(!config.GetTypeInfo().shown);
            controller_.ShowTypeColumn();
            return true;
        case kValueInfo:
            config.ShowValueInfo(!config.GetValueInfo().shown);
            controller_.ShowValueColumn();
            return true;
        case kSettings:
            ShowSettings();
            return true;
        case kFilter:
            host.ShowFilterDialog();
            return true;
        case kActivateFilter:
            host.SetFilterActive(!host.IsFilterActive());
            return true;
        case kUpdateBranch:
            if (model.ContainsNode(node_)) model.RefreshNode(node_);
            return true;
        case kRefresh:
            model.RefreshNode(NodeId::None);
            return true;
        case kProperties:
            if (model.ContainsNode(node_)) host.ShowProperties(node_);
            return true;
        default:
            return false;
    }
}

void TreeMenu::ShowSettings() {
    ITNBConfig& config = controller_.Model().GetConfig();
    CTreeOptionDialog dialog(config.GetMaxData(), controller_.Model().Owner());
    if (dialog.DoModal(tree_.Handle()) != IDOK) return;
    config.SetMaxDataActive(dialog.GetMaxData().active);
    config.SetMaxData(dialog.GetMaxData().limit);
}

}  // namespace gorq
