// The controls of the variable fillet command's radius kind, its setback editor and its fields in
// either panel generation.
#pragma once

#include "testkit/QARPanelControl.h"

// A control of each panel generation.
using Control = QARPanelControl;
inline constexpr Control kVariable{"pVarButton", "VariableFilletBtn"};
inline constexpr Control kConstant{"pConstButton", "ConstantFilletBtn"};
inline constexpr Control kSeveral{"pPiecesButton", "nValuesFilletBtn"};
inline constexpr Control kConic{"Conic", "ConicParmCheck"};
inline constexpr Control kSetbackEditor{"BlendFrame/", "CurrentSetBackParm"};

// A field of each panel generation and the state a click in it enters.
struct Field : Control {
  const char* state;
};
inline constexpr Field kEdgesField{{"ObjectFrameMulti", "EdgeFilletSelector"}, "VarFillet"};
inline constexpr Field kKeepEdgesField{{"RelimitObjectFrameMulti", "KeepEdgeSelector"}, "KeepEdgeState"};
inline constexpr Field kPointsField{{"PointFrame", "VariablePointSelector"}, "SelVertexPoint"};
inline constexpr Field kLimitingField{{"PartingObjectFrame", "LimitingEltSelector"}, "PartingState"};
inline constexpr Field kBlendField{{"BlendObjectFrame", "BlendCornerSelector"}, "BlendState"};
