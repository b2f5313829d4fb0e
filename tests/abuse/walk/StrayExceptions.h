#pragma once

#include <string>

namespace gorq::test {

// Window procedures and COM methods stop every exception, so a fault may leave no other trace. Gives the type
// of the first unforeseen exception that was caught anywhere in this program since the last call, or the
// empty text.
std::string TakeStrayException();

}  // namespace gorq::test
