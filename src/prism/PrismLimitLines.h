// The lines of a limit's type combo in the pad's and pocket's widget that take an element: up to a
// plane and up to a surface.
#pragma once

inline constexpr int kUpToPlaneLine = 3;
inline constexpr int kUpToSurfaceLine = 4;
