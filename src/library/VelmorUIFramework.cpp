// Anchors the library's framework name in the shared object.
#include "library/VelmorUIFramework.h"

extern "C" const char* VelmorUIFrameworkName() { return kVelmorUIFramework; }
