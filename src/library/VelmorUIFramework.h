// The library's own name, given to every meta-class it makes so that its entries can be told apart.
#pragma once

inline constexpr const char* kVelmorUIFramework = "VelmorUI";
