// The level from which a thick surface's faces with offsets of their own are offered.
#pragma once

inline constexpr int kSubElementLevel = 15;
