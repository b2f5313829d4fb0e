#pragma once

#include <xercesc/util/PlatformUtils.hpp>

namespace gorq {

// Starting costs far more than reading a document, so the parser stays started until this library is
// unloaded.
inline void StartXerces() {
    static const struct Lifetime {
        Lifetime() { xercesc::XMLPlatformUtils::Initialize(); }
        ~Lifetime() { xercesc::XMLPlatformUtils::Terminate(); }
    } lifetime;
}

}  // namespace gorq
