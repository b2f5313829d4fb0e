#pragma once

#include <xercesc/util/PlatformUtils.hpp>

namespace gorq {

// Keeps the parser library started for one scope, which all its objects must not outlive.
class XercesScope {
public:
    XercesScope() { xercesc::XMLPlatformUtils::Initialize(); }
    ~XercesScope() { xercesc::XMLPlatformUtils::Terminate(); }
    XercesScope(const XercesScope&) = delete;
    XercesScope& operator=(const XercesScope&) = delete;
};

}  // namespace gorq
