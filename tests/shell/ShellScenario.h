// What the shell scenarios share: the thickening scene (the box part in an open editor, a recording
// journal, the user) with the shell of the main body.
#pragma once

#include "../thickening/ThickeningScenario.h"
#include "qar/features/shell.h"
#include "shell/QARPrtModifyShellCom.h"

inline constexpr ThickeningKind kShellKind{"QARPrtModifyShellCom", "Shell"};

class ShellScenarioTest : public ThickeningSceneTest {
 protected:
  ShellScenarioTest() : ThickeningSceneTest(kShellKind) {}

  QARPrtModifyShellCom* StartShell() { return dynamic_cast<QARPrtModifyShellCom*>(StartKind()); }
  QARIShell_var Shell() const { return QARIShell_var(KindFeature()); }
};
