#pragma once

#include <cstdlib>
#include <string>

namespace gorq::test {

// The value of an environment variable, if it is set. Throws for one that is no number.
inline int NumberFromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : fallback;
}

}  // namespace gorq::test
