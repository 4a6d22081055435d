// The modification level of a shell's algorithm (ModifShellId), which selects the options a shell
// offers: 0 for a shell without a configuration.
#pragma once

#include "qar/features/spec.h"

int ShellLevel(const QARISpecObject_var& shell);

// The level from which a shell offers the propagation of its other faces (those with a thickness of
// their own).
inline constexpr int kOtherFacesPropagationLevel = 120;
