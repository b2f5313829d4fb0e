#pragma once

#include "hv/vek/String.h"
#include "product/core/IDialogs.h"

namespace gorq {

// The file dialog that remembers folder and filter for each store type and kind of dialog.
hv::vek::String GetFilenameImpl(const hv::vek::String& defaultFile, unsigned long& filterIndex,
                                const hv::vek::String& storeType, const hv::vek::String& title,
                                const hv::vek::String& filter, const hv::vek::String& defaultExtension,
                                const hv::vek::String& currentValue, hv::orq::tDialogType dialogType);

}  // namespace gorq
