// The controls of the variable fillet command's radius kind in either panel generation.
#pragma once

// A control of each panel generation.
struct Control {
  const char* classic;
  const char* widget;
};
inline constexpr Control kVariable{"pVarButton", "VariableFilletBtn"};
inline constexpr Control kConstant{"pConstButton", "ConstantFilletBtn"};
inline constexpr Control kSeveral{"pPiecesButton", "nValuesFilletBtn"};
