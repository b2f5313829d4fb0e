#pragma once

// The count behind gorqInit and gorqCleanup, for whoever keeps objects of the product's libraries for later.
namespace gorq {

using CleanupHandler = void (*)(long startsLeft);

long OpenStarts();

// Every gorqCleanup calls the handler before it closes its start, with the number of starts that will then be
// left. The handler may close further ones. There is one handler.
void BeforeCleanup(CleanupHandler handler);

}  // namespace gorq
