#pragma once

#include "data/xml/ListColumns.h"
#include "hv/vek/String.h"

namespace gorq {

// Where SaveUserSettings takes the browser's settings from; it asks in this order.
class IUserSettingsProvider {
public:
    virtual ~IUserSettingsProvider() = default;

    virtual ListColumns GetAttributeListColumns() = 0;
    virtual ListColumns GetSearchListColumns() = 0;
    // The current item of each tree.
    virtual hv::vek::String GetScrollState() = 0;
    // How many children are loaded at a time.
    virtual int GetMaxData() = 0;
    virtual bool IsMaxDataActive() = 0;
    virtual bool IsTypeInfoShown() = 0;
    virtual bool IsValueInfoShown() = 0;
    virtual bool IsMetaInfoShown() = 0;
    // The lower tree's share in thousandths.
    virtual int GetSplitState() = 0;
    // The open branches of each tree.
    virtual hv::vek::String GetExpansionState() = 0;
    virtual hv::vek::String GetFilterFileName() = 0;
    virtual bool IsFilterActive() = 0;
};

}  // namespace gorq
