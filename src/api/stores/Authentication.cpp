#include "api/stores/Authentication.h"

#include "api/stores/ToGetPassword.h"
#include "data/text/StoreParameter.h"

namespace gorq {

void VerifyAuthenticationImpl(hv::orq::IAuthentication* authentication, const hv::vek::String& parameter) {
    if (!authentication || !NeedsPassword(parameter)) return;
    ToGetPassword dialog;
    authentication->Authenticate({}, dialog.PromptPassword());
}

}  // namespace gorq
