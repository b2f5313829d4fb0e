#include "browser/CUserSettingsManager.h"

#include "browser/CViewConnect.h"

namespace gorq {

using hv::vek::String;

ListColumns CUserSettingsManager::GetAttributeListColumns() {
    return browser_.Lists().GetColumns(Component::AttributeList);
}

ListColumns CUserSettingsManager::GetSearchListColumns() {
    return browser_.Lists().GetColumns(Component::SearchList);
}

String CUserSettingsManager::GetScrollState() {
    return String(browser_.GetViewState().SaveSelectionPaths());
}

int CUserSettingsManager::GetMaxData() {
    return browser_.GetMaxData();
}

bool CUserSettingsManager::IsMaxDataActive() {
    return browser_.IsMaxDataActive();
}

bool CUserSettingsManager::IsTypeInfoShown() {
    return browser_.IsTypeInfoShown();
}

bool CUserSettingsManager::IsValueInfoShown() {
    return browser_.IsValueInfoShown();
}

bool CUserSettingsManager::IsMetaInfoShown() {
    return browser_.IsMetaInfoShown();
}

// With one tree the share that two trees would have, so that settings saved then do not hide the lower tree
// of a browser that has two.
int CUserSettingsManager::GetSplitState() {
    return browser_.GetKeptSplitRatio();
}

String CUserSettingsManager::GetExpansionState() {
    return String(browser_.GetViewState().SaveTreeState());
}

String CUserSettingsManager::GetFilterFileName() {
    return String(browser_.Filters().GetFilterFileName());
}

bool CUserSettingsManager::IsFilterActive() {
    return browser_.Filters().IsFilterActive();
}

void CUserSettingsManager::SetAttributeListColumns(const ListColumns& columns) {
    browser_.Lists().SetColumns(Component::AttributeList, columns);
}

void CUserSettingsManager::SetSearchListColumns(const ListColumns& columns) {
    browser_.Lists().SetColumns(Component::SearchList, columns);
}

void CUserSettingsManager::SetScrollState(const String& state) {
    browser_.GetViewState().RestoreSelectionPaths(state);
}

void CUserSettingsManager::SetMaxData(int limit) {
    browser_.SetMaxData(limit);
}

void CUserSettingsManager::SetMaxDataActive(bool active) {
    browser_.SetMaxDataActive(active);
}

void CUserSettingsManager::ShowTypeInfo(bool show) {
    browser_.ShowTypeInfo(show);
}

void CUserSettingsManager::ShowValueInfo(bool show) {
    browser_.ShowValueInfo(show);
}

void CUserSettingsManager::ShowMetaInfo(bool show) {
    browser_.ShowMetaInfo(show);
}

void CUserSettingsManager::SetSplitState(int thousandths) {
    browser_.KeepSplitRatio(thousandths);
}

void CUserSettingsManager::SetExpansionState(const String& state) {
    browser_.GetViewState().RestoreTreeState(state);
}

void CUserSettingsManager::SetFilterFileName(const String& fileName) {
    browser_.Filters().LoadFilterFile(std::wstring(fileName));
}

void CUserSettingsManager::SetFilterActive(bool active) {
    browser_.Filters().SetFilterActive(active);
}

}  // namespace gorq
