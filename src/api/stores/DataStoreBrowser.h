#pragma once

#include "api/HelpCallback.h"
#include "hv/vek/String.h"

namespace gorq {

// Without a store type, lets the user pick a store; with one, edits its parameter.
void ShowDataStoreBrowserImpl(hv::vek::String& name, hv::vek::String& storeType, hv::vek::String& parameter,
                              HelpCallback help);

// The same without help, except that it leaves a parameter without a type alone.
void ShowDataStoreBrowserDialog(hv::vek::String& name, hv::vek::String& storeType,
                                hv::vek::String& parameter);

}  // namespace gorq
