#pragma once

#include <windows.h>

#include <string_view>

#include "hv/vek/String.h"

// The user-settings document: the XML text in which a host keeps the user's view of a browser.
namespace gorq {

class IUserSettingsClient;
class IUserSettingsProvider;

// Empty when the document cannot be written.
hv::vek::String SaveUserSettings(IUserSettingsProvider& provider);

// Unknown elements and values out of range are ignored. E_FAIL for a text that is not well-formed, of which
// nothing is applied.
HRESULT LoadUserSettings(std::wstring_view text, IUserSettingsClient& client);

}  // namespace gorq
