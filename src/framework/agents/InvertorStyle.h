// The style the commands give their invertor handles (a direction's or a side's arrow that a click
// turns over).
#pragma once

inline constexpr int kInvertorStyle = 8;
