#pragma once

#include "api/HelpCallback.h"
#include "hv/vek/String.h"

namespace gorq {

// Runs the tree node browser dialog. The caller owns the reference on the list of chosen instances.
hv::orq::IInstList* RunTreeNodeBrowser(hv::orq::IStore* store, const hv::vek::String& title,
                                       const hv::vek::String& configurationFile,
                                       const hv::vek::String& userSettingsFile, HWND parent,
                                       HelpCallback help);

}  // namespace gorq
