#pragma once

namespace gorq::test {

// Makes a crash end the process with a stack trace of "module+offset" lines, which addr2line reads.
// This holds inside window procedures too, where the platform would swallow it.
void EndProcessOnCrash();

}  // namespace gorq::test
