// A count that grows whenever an interface is registered or a class's identifier is set: what is
// remembered of the interfaces an object answers holds while the count stays the same.
#pragma once

#include <cstddef>

size_t QARInterfacesGeneration();
