// The launcher tests of the variable fillet definition command: the command running and the fillet
// it defines.
#pragma once

#include "FilletLauncherFixture.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "qar/features/draftfillet.h"

class VarFilletLauncherTest : public FilletLauncherTest {
 protected:
  static QARPrtModifyVarFilletCommand* Definition() { return Running<QARPrtModifyVarFilletCommand>(); }
  // The fillet of the command running; null while none runs.
  static QARIEdgeFillet_var Fillet() {
    return Definition() ? QARIEdgeFillet_var(Definition()->GiveMyFeature().get()) : QARIEdgeFillet_var();
  }
};
