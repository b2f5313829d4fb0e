#pragma once

#include "hv/vek/String.h"

namespace gorq {

void LoadDataStoreParameterImpl(const hv::vek::String& name, hv::vek::String& storeType,
                                hv::vek::String& parameter);

// The password is left out, unless the parameter says that it stays.
void SaveDataStoreParameterImpl(const hv::vek::String& name, const hv::vek::String& storeType,
                                const hv::vek::String& parameter);

}  // namespace gorq
