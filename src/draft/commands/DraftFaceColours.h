// The temporary colours the draft commands give the faces they show: the faces to draft and the
// neutral faces, and paler, the faces a propagation reaches from either.
#pragma once

#include "fillet/services/PropagatedFaceColours.h"

inline constexpr FaceColour kFaceToDraftColour{200, 100, 100};
inline constexpr FaceColour kReachedFaceToDraftColour{200, 140, 140};
inline constexpr FaceColour kNeutralFaceColour{120, 120, 255};
inline constexpr FaceColour kReachedNeutralFaceColour{160, 160, 255};
