// Counts that grow whenever the object model learns something that may change an answer it
// remembers: what is remembered holds while its count stays the same.
#pragma once

#include <cstddef>

// Asked on every look-up from inside the platform library alone: called directly, not through the
// library's table of exported functions.
// An interface registered or a class's identifier set: the interfaces an object answers itself.
[[gnu::visibility("hidden")]] size_t QARInterfacesGeneration();
// An extension entered in the class dictionary: the extension found for a late type.
[[gnu::visibility("hidden")]] size_t QARExtensionsEntered();
