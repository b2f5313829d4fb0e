#pragma once

#include "data/xml/ListColumns.h"
#include "hv/vek/String.h"

namespace gorq {

// Where LoadUserSettings puts the settings that it finds valid; IUserSettingsProvider says what they mean.
// They come in the document's order, except that the expansion state and then the scroll state come last.
class IUserSettingsClient {
public:
    virtual ~IUserSettingsClient() = default;

    virtual void SetAttributeListColumns(const ListColumns& columns) = 0;
    virtual void SetSearchListColumns(const ListColumns& columns) = 0;
    virtual void SetScrollState(const hv::vek::String& state) = 0;
    virtual void SetMaxData(int limit) = 0;
    virtual void SetMaxDataActive(bool active) = 0;
    virtual void ShowTypeInfo(bool show) = 0;
    virtual void ShowValueInfo(bool show) = 0;
    virtual void ShowMetaInfo(bool show) = 0;
    virtual void SetSplitState(int thousandths) = 0;
    virtual void SetExpansionState(const hv::vek::String& state) = 0;
    virtual void SetFilterFileName(const hv::vek::String& fileName) = 0;
    virtual void SetFilterActive(bool active) = 0;
};

}  // namespace gorq
