// The sketch picked for a creation command after its check.
#include "framework/sketchbased/CheckedSketchPick.h"

#include "framework/sketchbased/QARPrtModifySketchBasedFeatureCmd.h"
#include "qar/agents.h"
#include "qar/errors.h"
#include "qar/mmui.h"
#include "qar/selection.h"

void ForgetPick(const QARMMUIStateCommand& command, QARFeatureImportAgent* agent) {
  if (QARHSO* hso = command.GetHSO(); hso && agent->GetValue()) hso->RemoveElement(agent->GetValue());
  agent->InitializeAcquisition();
}

bool TakeCheckedSketch(QARError* error, QARPrtModifySketchBasedFeatureCmd* definition,
                       const QARMMUIStateCommand& command, QARFeatureImportAgent* agent) {
  if (!error) return true;
  if (!definition) {
    error->Flush();
    return true;
  }
  definition->ManageSketchError(error);
  // The user may keep a sketch the feature refuses, to mend it in the definition command.
  if (definition->KeepSketch()) return true;
  ForgetPick(command, agent);
  return false;
}
