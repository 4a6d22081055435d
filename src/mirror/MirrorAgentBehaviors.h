// The behaviour words the mirror commands give their pick agents alike: the mirroring element's
// agent of both definition commands, and the objects' agent of the creation command and of the
// mirror of objects (the older mirror's object agent and the creation command's plane agent have
// words of their own).
#pragma once

#include "qar/engine.h"

inline constexpr QARAgentBehavior kMirroringElementBehavior = 0x800850;
inline constexpr QARAgentBehavior kObjectsToMirrorBehavior = 0x840804;
