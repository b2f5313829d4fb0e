#pragma once

#include "hv/vek/String.h"
#include "product/core/IAuthentication.h"

namespace gorq {

// Asks the user for the password, if the parameter needs one, and hands it to `authentication`.
void VerifyAuthenticationImpl(hv::orq::IAuthentication* authentication, const hv::vek::String& parameter);

}  // namespace gorq
