#pragma once

#include "product/core/IDialogs.h"

namespace gorq {

// A host's help function with its user pointer. Without a function, asking for help does nothing.
struct HelpCallback {
    hv::orq::HelpFunction function = nullptr;
    void* user = nullptr;

    void operator()(long context) const {
        if (function) function(context, user);
    }
};

}  // namespace gorq
