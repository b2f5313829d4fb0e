#pragma once

#include <functional>
#include <string>

namespace gorq::test {

// Makes a crash end the process with a stack trace of "module+offset" lines, which addr2line reads.
// This holds inside window procedures too, where the platform would swallow it.
void EndProcessOnCrash();

// What a crash prints after its stack trace, to say what the test was doing. An empty function ends that.
void DescribeCrashesWith(std::function<std::string()> describe);

}  // namespace gorq::test
