// The behaviour words the definition commands give their selection agents and themselves. The
// host reads only some of their bits (see qar/engine.h); the words are written once here so that
// every command passes the same ones.
#pragma once

#include "qar/engine.h"

// The selection agents of the definition and creation commands: the sketch-based kinds' and the
// profile's, the patterns' items and directions, the surface features' picks.
inline constexpr QARAgentBehavior kSelectionAgentBehavior = 0x800810;
// The pick agents of the dress-up, face and volume commands, which the cursor does not prevalue:
// the fillets', chamfer's and drafts' elements, the faces and surfaces of the thickening and surface
// features, the bodies of the solid combine and of an operation deleted in its set.
inline constexpr QARAgentBehavior kPickAgentBehavior = 0x800804;
// The dialog agents a command's panel notifications and buttons value.
inline constexpr QARAgentBehavior kDialogAgentBehavior = 0x20;
// A definition command run as the agent of another command's state.
inline constexpr QARAgentBehavior kEmbeddedCommandBehavior = 0x4000;
