#include "standins/orq/Node.h"

#include <string>

#include "binding/Exception.h"

namespace standins {

using hv::vek::String;

String JoinValues(const std::vector<String>& texts) {
    std::wstring joined;
    for (const String& text : texts) {
        if (&text != &texts.front()) joined += L", ";
        joined += text.View();
    }
    return String(joined);
}

void RaiseUnknownName(const String& name) {
    RaiseOrqError(name + L" is unknown", hv::orq::ErrorCode::InvalidArgument);
}

}  // namespace standins
