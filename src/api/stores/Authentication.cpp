#include "api/stores/Authentication.h"

#include "api/stores/ToGetPassword.h"
#include "binding/Exception.h"
#include "data/text/StoreParameter.h"

namespace gorq {

void VerifyAuthenticationImpl(hv::orq::IAuthentication* authentication, const hv::vek::String& parameter) {
    if (!authentication || !NeedsPassword(parameter)) return;
    ToGetPassword dialog;
    if (dialog.DoModal(nullptr) != IDOK) RaiseOrqError(L"Dialog canceled", hv::orq::ErrorCode::Canceled);
    authentication->Authenticate({}, dialog.Password());
}

}  // namespace gorq
