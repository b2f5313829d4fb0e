#pragma once

#include "binding/Export.h"

// A host of the exported API brackets its use with these two; the controls do so on their own. Calls nest.
extern "C" {

// The first call starts the product core and gives its answer; any other gives the number of earlier starts
// that are still open. Throws when the product core cannot be loaded; the call then does not count.
GORQ_API long gorqInit();

// Gives the number of starts that remain open. The last call stops the product core and unloads the product's
// libraries, so their objects must be gone by then. Without an open start it does nothing.
GORQ_API long gorqCleanup();
}
