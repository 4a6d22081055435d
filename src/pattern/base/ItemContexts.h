// The contexts in which a pattern edit starts from the item it was given: the shape (1), the
// host's own (3) and the volume (4) contexts, where its panels open on the objects field.
#pragma once

constexpr bool StartsFromItem(int context) { return context == 1 || context == 3 || context == 4; }
