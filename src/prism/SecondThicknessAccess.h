// The access of a thin prism's second thickness when it is driven by the first (neutral fibre);
// otherwise it is editable (QARParmAccessEditable).
#pragma once

inline constexpr int kSecondThicknessDriven = 0;
