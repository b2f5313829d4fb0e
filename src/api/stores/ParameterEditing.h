#pragma once

#include "hv/vek/String.h"

// The editors of data-store parameters. When one fails or is cancelled, its arguments keep their values.
namespace gorq {

// Edits with the store type's plug-in control. Without one, the path of a file that the user picks becomes
// the parameter. An empty title stands for the default one.
void EditDataStoreParameterImpl(const hv::vek::String& storeType, hv::vek::String& parameter,
                                const hv::vek::String& title = {});

// For "ATF": edits the element "filename" and keeps the others.
void EditFileParameter(const hv::vek::String& storeType, hv::vek::String& parameter);

// For "MODEL": the same, but a file that is no schema file turns the type into "ATF", loaded as a model.
void EditModelParameter(hv::vek::String& storeType, hv::vek::String& parameter);

inline constexpr wchar_t kAtfStoreType[] = L"ATF";
inline constexpr wchar_t kModelStoreType[] = L"MODEL";

}  // namespace gorq
