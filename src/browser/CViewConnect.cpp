/*
 * Joins the trees in the first pane with the lists in the second pane of a side-by-side splitter,
 * and passes requests on to the model, the configuration, the views and the transfers. OpenStore
 * leads into LoadConfiguration, which ends in BuildRoot once the file is loaded and read against
 * the open store. Several setters write the configuration first and touch the windows only while
 * the browser is connected. The flag singleTree_ holds whether one tree is shown, and ApplyLayout
 * carries it to the trees.
 */
#include "browser/CViewConnect.h"

#include <utility>

#include "browser/CUserSettingsManager.h"
#include "browser/ResourceIds.h"
#include "data/xml/UserSettings.h"
#include "kit/ui/Module.h"
#include "kit/ui/TabStops.h"
#include "product/cache/DataCache.h"
#include "product/core/IStore.h"

namespace gorq {

using hv::vek::String;

// The configuration must not be null: model_ is built from *config_, which works because config_
// is declared, and so initialised, before it.
CViewConnect::CViewConnect(std::unique_ptr<ITNBConfig> config)
    : Splitter(Direction::SideBySide),
      config_(std::move(config)),
      nodeImages_(IDB_NODE_IMAGES),
      stateImages_(IDB_STATE_IMAGES),
      model_(dataBase_, *config_),
      filters_(model_, *this),
      trees_(model_, *this),
      lists_(model_, *this),
      transfers_(model_),
      accelerators_(LoadAcceleratorsW(kit::ModuleHandle(), MAKEINTRESOURCEW(IDR_BROWSER_ACCELERATORS))) {
    // Loads the data cache now, so that a missing library shows before any store is opened.
    Quellbase::dServerfunction(0);
    config_->SetDataBase(dataBase_);
    // The trees and the lists are built with a reference to the model, so the model can learn of
    // them only now.
    model_.SetViews(trees_, lists_);
    trees_.SetImageLists(nodeImages_.Handle(), stateImages_.Handle());
    lists_.SetImageLists(nodeImages_.Handle(), stateImages_.Handle());
    SetPanes(&trees_, &lists_.Pane());
    // singleTree_ is still false here, so the layout starts with two trees.
    ApplyLayout();
}

CViewConnect::~CViewConnect() {
    // Windows that lose the focus as they go must not reach an owner who is going too.
    SetOwner(nullptr);
    // Done here and not left to the base class: OnDestroy uses transfers_, and after this body the
    // members are gone and a virtual call no longer reaches the override.
    Destroy();
}

// Window

bool CViewConnect::CreateViewWindow(HWND parent, int width, int height) {
    if (!Create({.parent = parent, .text = L"ViewConnectionLayer", .rect = {0, 0, width, height}}))
        return false;
    // Without an owner the former window stays noted; GetMainWindow checks it before each use.
    if (IAXToTreeBrowser* owner = model_.Owner().GetOwner()) mainWindow_ = owner->GetMainWindow();
    return true;
}

HWND CViewConnect::GetMainWindow() const {
    // IsWindow is false for null and for a window destroyed since; then the top-level window above
    // this one serves.
    return IsWindow(mainWindow_) ? mainWindow_ : GetAncestor(Handle(), GA_ROOT);
}

bool CViewConnect::PreTranslateMessage(MSG& message) {
    // The accelerators come first, so the tab stops see just the messages they leave over. Without
    // a window neither is asked.
    return Handle() && (TranslateAcceleratorW(Handle(), accelerators_, &message) != 0 ||
                        kit::WalkTabStops(Handle(), message));
}

// Also for lists that are not shown: they must not keep a font that is about to be deleted.
void CViewConnect::SetFont(HFONT font) {
    trees_.SetFont(font);
    lists_.SetFont(font);
    Splitter::SetFont(font);
}

bool CViewConnect::OnCreate() {
    // The drop targets are registered on the windows of the trees, so those must exist first.
    if (!trees_.Create({.parent = Handle()})) return false;
    for (const Component tree : kTrees) transfers_.RegisterDropTarget(trees_.Tree(tree));
    return lists_.CreateListPane(Handle());
}

void CViewConnect::OnDestroy() {
    // Undoes the registration made in OnCreate, so that a window created again can register anew.
    transfers_.RevokeDropTargets();
}

void CViewConnect::OnSetFocus() {
    // Before the browser is connected the trees have nothing to focus, and the splitter keeps the
    // focus.
    if (IsConnected()) trees_.Focus();
}

// Accelerators arrive here too, since PreTranslateMessage translates them for this window.
bool CViewConnect::OnCommand(UINT id, UINT /*code*/, HWND /*control*/) {
    switch (id) {
        case ID_BROWSER_COPY:
            transfers_.OnEditCopy();
            return true;
        case ID_BROWSER_PASTE:
            transfers_.OnEditPaste();
            return true;
        default:
            return false;
    }
}

void CViewConnect::ApplyLayout() {
    trees_.SetSingleTreeMode(singleTree_);
    ShowPane(Pane::Second, config_->IsAnyListShown());
    // Last, because showing or hiding the list pane changes the width that the columns are spread
    // over.
    trees_.SpreadColumns();
}

// Store and configuration

Result CViewConnect::OpenStore(hv::orq::IStore* store, const std::wstring& configFile) {
    ResetViews();
    // The configuration refers to the entities of the store that is about to be closed.
    config_->Release();
    dataBase_.Open(store);
    const Result result = LoadConfiguration(configFile, true);
    // Without a structure, a named file gives NoStructure whatever the load said. For an empty
    // name the load's own result, ConfigurationNotLoaded, stands.
    return dataBase_.GetStructure() || configFile.empty() ? result : Result::NoStructure;
}

Result CViewConnect::LoadConfiguration(const std::wstring& fileName, bool connect) {
    // Without the wish to connect, or without a structure, the file is still checked and loaded,
    // but no root is built.
    const bool read = connect && dataBase_.GetStructure();
    // A file that is refused leaves the configuration in force, as a refused store leaves the old content.
    if (!fileName.empty()) {
        if (const Result result = config_->Check(String(fileName), read); result != Result::Ok) return result;
    }
    // From here on the old content is gone, even if one of the later steps fails.
    ResetViews();
    if (fileName.empty()) return Result::ConfigurationNotLoaded;
    if (const Result result = config_->Load(String(fileName)); result != Result::Ok) return result;
    if (!read) return Result::Ok;
    if (const Result result = config_->ReadGlobalConfiguration(); result != Result::Ok) {
        // Load has already succeeded, so the configuration must be given up again, or it would
        // stay in force without its global part.
        config_->Release();
        return result;
    }
    BuildRoot();
    return Result::Ok;
}

void CViewConnect::ResetViews() {
    model_.ClearModel();
    filters_.Clear();
}

void CViewConnect::BuildRoot() {
    filters_.Connect();
    lists_.ResetLists();
    ApplyViewOptions();
    ApplyLayout();
    trees_.SetCaption(GetTitle());
    // Last, so that the filters, lists, columns and caption are ready before the first node
    // appears.
    model_.BuildRoot();
}

void CViewConnect::ApplyViewOptions() {
    trees_.ShowTypeColumn();
    trees_.ShowValueColumn();
    // Either side can force one tree: if the host allows a split but the configuration wants one
    // tree, the result is one tree.
    singleTree_ = config_->IsOneTree() || !canSplit_;
    trees_.SetTreeStyleFlag(config_->IsMultipleSelection());
    trees_.EnableDrag(config_->IsDragDropEnabled());
}

Microsoft::WRL::ComPtr<hv::orq::IStore> CViewConnect::GetSourceInterface() const {
    return dataBase_.GetSourceInterface();
}

std::wstring CViewConnect::GetMarkType() const {
    return IsConnected() ? std::wstring(config_->GetMarkType()) : std::wstring();
}

std::wstring CViewConnect::GetSelectType() const {
    return IsConnected() ? std::wstring(config_->GetSelectType()) : std::wstring();
}

Result CViewConnect::SetSelectType(const std::wstring& entityName) {
    // Taken before the model changes it, so that choosing the same entity again does not rebuild
    // the attribute trees.
    const String before(GetSelectType());
    const Result result = model_.SetSelectType(entityName);
    if (result == Result::Ok && before != String(entityName)) lists_.RebuildAttributeTrees(true);
    return result;
}

std::wstring CViewConnect::GetUserSettings() {
    if (!IsConnected()) return {};
    // The manager holds just a reference to this browser, so one made for a single call is enough.
    CUserSettingsManager settings(*this);
    return std::wstring(SaveUserSettings(settings));
}

HRESULT CViewConnect::SetUserSettings(const std::wstring& text) {
    // S_FALSE is a success code: a caller that tests with FAILED does not notice that nothing was
    // applied.
    if (!IsConnected()) return S_FALSE;
    CUserSettingsManager settings(*this);
    return LoadUserSettings(text, settings);
}

// Trees

void CViewConnect::SetTitle(const std::wstring& title) {
    dataBase_.SetName(String(title));
    trees_.SetCaption(title);
}

void CViewConnect::ShowMetaInfo(bool shown) {
    // The model is asked to toggle and not to set, so a request for the present state must do
    // nothing.
    if (shown != IsMetaInfoShown()) ToggleMetaInfo();
}

void CViewConnect::ShowTypeInfo(bool shown) {
    // Written even while not connected; the column itself follows when ApplyViewOptions runs for a
    // new root.
    config_->ShowTypeInfo(shown);
    if (IsConnected()) trees_.ShowTypeColumn();
}

void CViewConnect::ShowValueInfo(bool shown) {
    config_->ShowValueInfo(shown);
    if (IsConnected()) trees_.ShowValueColumn();
}

void CViewConnect::SetSortBehavior(bool sort) {
    // Worth the test, since the refresh below covers the whole tree and not one node.
    if (sort == GetSortBehavior()) return;
    config_->SetSorting(sort);
    if (IsConnected()) RefreshNode(NodeId::None);
}

void CViewConnect::SetCanSplit(bool canSplit) {
    canSplit_ = canSplit;
    singleTree_ = !canSplit;
    if (IsConnected()) ApplyLayout();
}

int CViewConnect::GetSplitRatio() const {
    return singleTree_ ? 0 : trees_.GetSplitRatio();
}

void CViewConnect::SetSplitRatio(int thousandths) {
    // With one tree the value is dropped without notice. A caller that wants it kept for later
    // uses KeepSplitRatio.
    if (!singleTree_) KeepSplitRatio(thousandths);
}

// Trees and lists

void CViewConnect::SetMultipleSelection(bool multiple) {
    // Unlike the drag setting, this reaches the trees and lists even while not connected.
    trees_.SetTreeStyleFlag(multiple);
    lists_.ClearSelectionsQuietly();
    // Last, since the owner may hear of a change.
    model_.SetMultipleSelection(multiple);
}

void CViewConnect::SetDragDropEnabled(bool enabled) {
    config_->SetDragDropEnabled(enabled);
    if (IsConnected()) trees_.EnableDrag(enabled);
}

// Lists

void CViewConnect::ShowAttributeList(bool shown) {
    lists_.ShowAttributeList(shown);
    ApplyListPane();
}

void CViewConnect::ShowSearchList(bool shown) {
    lists_.ShowSearchList(shown);
    ApplyListPane();
}

void CViewConnect::ShowPropertyList(bool shown) {
    lists_.ShowPropertyList(shown);
    ApplyListPane();
}

// Lays out anew only when the first list appears or the last one goes. With two lists shown,
// hiding one leaves the pane as it is.
void CViewConnect::ApplyListPane() {
    if (IsPaneShown(Pane::Second) != config_->IsAnyListShown()) ApplyLayout();
}

void CViewConnect::SetAttributeListCaption(const std::wstring& caption) {
    config_->SetAttributeListCaption(caption);
    if (IsConnected()) lists_.SetCaption(Component::AttributeList, caption);
}

void CViewConnect::SetSearchListCaption(const std::wstring& caption) {
    config_->SetSearchListCaption(caption);
    if (IsConnected()) lists_.SetCaption(Component::SearchList, caption);
}

// Stays quiet in two cases: the model could show the node, or it no longer contains it.
void CViewConnect::ShowNode(NodeId node, Component tree) {
    // A node that the owner has removed meanwhile is nothing to complain about.
    if (model_.ShowNode(node, tree) || !model_.ContainsNode(node)) return;
    const HWND parent = GetMainWindow();
    MessageBoxW(parent, kit::LoadText(IDS_INSTANCE_NOT_FOUND).c_str(), kit::WindowText(parent).c_str(),
                MB_OK);
}

}  // namespace gorq
