#pragma once

#include "data/xml/IUserSettingsClient.h"
#include "data/xml/IUserSettingsProvider.h"

namespace gorq {

class CViewConnect;

// The browser as the writer and the reader of the user-settings document see it. The browser window makes
// one for each document. No operation reports failure: a setting that cannot be applied is passed over.
class CUserSettingsManager final : public IUserSettingsProvider, public IUserSettingsClient {
public:
    explicit CUserSettingsManager(CViewConnect& browser) : browser_(browser) {}

    ListColumns GetAttributeListColumns() override;
    ListColumns GetSearchListColumns() override;
    hv::vek::String GetScrollState() override;
    int GetMaxData() override;
    bool IsMaxDataActive() override;
    bool IsTypeInfoShown() override;
    bool IsValueInfoShown() override;
    bool IsMetaInfoShown() override;
    int GetSplitState() override;
    hv::vek::String GetExpansionState() override;
    hv::vek::String GetFilterFileName() override;
    bool IsFilterActive() override;

    void SetAttributeListColumns(const ListColumns& columns) override;
    void SetSearchListColumns(const ListColumns& columns) override;
    void SetScrollState(const hv::vek::String& state) override;
    void SetMaxData(int limit) override;
    void SetMaxDataActive(bool active) override;
    void ShowTypeInfo(bool show) override;
    void ShowValueInfo(bool show) override;
    void ShowMetaInfo(bool show) override;
    void SetSplitState(int thousandths) override;
    void SetExpansionState(const hv::vek::String& state) override;
    void SetFilterFileName(const hv::vek::String& fileName) override;
    void SetFilterActive(bool active) override;

private:
    CViewConnect& browser_;
};

}  // namespace gorq
