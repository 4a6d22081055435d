// QARPrtModifyFilletCommand: the older definition command of the constant-radius edge fillet,
// built instead of the variable one when the host's force_old_cst_fillet_cmd switch is set. A
// creation command hosts it with the creation flag 1, an edit command with 0. Its objects to fillet
// are edges and faces picked in the view or preselected; each pick toggles the object in the fillet
// and is journaled; the command ends with OK or Cancel of its classic panel.
#pragma once

#include <vector>

#include "framework/fillet/QARPrtModifyEdgeFilletCommand.h"

class QARPathElement;
class QARPathElementAgent;

class QARPrtModifyFilletCommand : public QARPrtModifyEdgeFilletCommand {
  QAR_DECLARE_CLASS(QARPrtModifyFilletCommand)
 public:
  // context: "PART", "SHAPE", "Volume", "Functional", or one of them followed by "CHORDAL".
  QARPrtModifyFilletCommand(int createFlag, const QARString* context);
  // Made by its class name with the request of the launcher or edit command.
  explicit QARPrtModifyFilletCommand(const QARPrtFilletDefinitionRequest* request);
  ~QARPrtModifyFilletCommand() override;
  QARPrtModifyFilletCommand(const QARPrtModifyFilletCommand&) = delete;
  QARPrtModifyFilletCommand& operator=(const QARPrtModifyFilletCommand&) = delete;

  // "QARPrtModifyFilletCommand", then the edge fillet base's chain.
  const char* GetResourceFilename(int index) const override;
  void BuildGraph() override;
  // The fillet; in the functional context the functional fillet that holds it, when one does.
  QARISpecObject_var GiveMyFeature() override;
  QARDlgDialog* GiveMyPanel() override;
  void SetFillet(QARISpecObject_var fillet) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;

  // An edge fillet has no faces of its own to remove or replace.
  int RemoveFace(const QARListValQARISpecObject_var*) override { return 0; }
  void ReplaceFace(const QARISpecObject_var&) override {}
  // The features given leave the fillet as any of its objects does.
  void RemoveIntersectedFeatures(const QARListValQARISpecObject_var& features) override;
  // A constant radius has no variation points.
  void RemovePoints(const QARListValQARISpecObject_var&) override {}
  void ReplacePoint(const QARISpecObject_var&) override {}
  void CloseSelectorPoint() override {}
  void ManagePointHighlight(const QARListValQARISpecObject_var&) override {}
  void CreateBlendFromVertex() override { inBlendSelection_ = 1; }
  void DoNotCreateBlendFromVertex() override { inBlendSelection_ = 0; }
  // The fillet is written as this release writes it: nothing to bring up to date.
  void UpgradeOldFillet(int) override {}
  // The objects given leave the fillet, each journaled.
  void RemoveFilletElts(const QARListValQARISpecObject_var& objects) override;

 private:
  // True when the fillet's objects are edges and faces, not the features of an intersection mode.
  bool CondByPass(void* data);
  bool ActReadCSO(void* data);
  // A pick in the view: the picked object toggles in the fillet.
  bool ActObject(void* data);
  bool ActClearFilletElements(void* data);
  // The propagation chosen in the panel is written into the fillet and journaled; leaving the
  // intersection mode for tangency withdraws the objects it had taken.
  bool ActPropagation(void* data);
  // One entry of method on the fillet with an integer argument.
  void JournalInteger(const char* method, int value);
  // Toggles each path of selectedPaths_ in the fillet and journals what joined and left it;
  // errors are shown, not returned.
  bool ActCreateFillet(void* data);
  // The feature the fillet takes for a picked path; raises the refusal of an element that
  // cannot be filleted.
  QARISpecObject_var FeatureToAdd(QARPathElement* path);
  void Journal(const char* method, const QARListValQARISpecObject_var& objects);
  void RefreshObjectsField();
  void ReleaseSelectedPaths();

  QARPathElementAgent* objectSelectionAgent_ = nullptr;  // "Object": edges and faces to fillet
  QARDialogAgent* propagationModeAgent_ = nullptr;       // "_PropagationMode"
  std::vector<QARPathElement*> selectedPaths_;           // one reference each; emptied by each run
  int createMode_ = 0;
};
