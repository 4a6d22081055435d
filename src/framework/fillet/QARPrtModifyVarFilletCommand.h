// QARPrtModifyVarFilletCommand: the definition command of the edge fillet the system uses by
// default. A creation command hosts it with the creation flag 1 (the fillet exists before its
// first state), an edit command with 0. It takes the edges picked in the view or preselected,
// toggles each one in the fillet (an edge already held leaves it), refuses the edges that cannot
// be filleted, writes the panel's options into the fillet after each change, journals the edges
// added and withdrawn, and ends with OK or Cancel of its classic panel.
#pragma once

#include <vector>

#include "framework/fillet/QARPrtModifyEdgeFilletCommand.h"

class QARDialogState;
class QARPathElement;
class QARPathElementAgent;
class QARPrtCreateVarFilletPanel;

class QARPrtModifyVarFilletCommand : public QARPrtModifyEdgeFilletCommand {
  QAR_DECLARE_CLASS(QARPrtModifyVarFilletCommand)
 public:
  // context: "PART", "SHAPE", "Volume", "Functional", or one of them followed by "CHORDAL".
  QARPrtModifyVarFilletCommand(int createFlag, const QARString* context);
  // Made by its class name with the request of the launcher or edit command.
  explicit QARPrtModifyVarFilletCommand(const QARPrtFilletDefinitionRequest* request);
  ~QARPrtModifyVarFilletCommand() override;
  QARPrtModifyVarFilletCommand(const QARPrtModifyVarFilletCommand&) = delete;
  QARPrtModifyVarFilletCommand& operator=(const QARPrtModifyVarFilletCommand&) = delete;

  // "QARPrtModifyVarFilletCommand", then the edge fillet base's chain.
  const char* GetResourceFilename(int index) const override;
  void BuildGraph() override;
  // The fillet; in the functional context the functional fillet that holds it, when one does.
  QARISpecObject_var GiveMyFeature() override;
  QARDlgDialog* GiveMyPanel() override;
  void SetFillet(QARISpecObject_var fillet) override;
  // Takes the dimensions shown for the edges being picked away, then the base's cancel.
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;

  // An edge fillet has no faces of its own to remove or replace.
  int RemoveFace(const QARListValQARISpecObject_var*) override { return 0; }
  void ReplaceFace(const QARISpecObject_var&) override {}
  // The features an intersection fillet works against leave its list of selected features.
  void RemoveIntersectedFeatures(const QARListValQARISpecObject_var& features) override;
  // The variation points given leave the fillet; the next point picked replaces the point given;
  // CloseSelectorPoint forgets it.
  void RemovePoints(const QARListValQARISpecObject_var& points) override;
  void ReplacePoint(const QARISpecObject_var& point) override;
  void CloseSelectorPoint() override;
  // No variation point is shown by a handle yet: nothing to highlight.
  void ManagePointHighlight(const QARListValQARISpecObject_var&) override {}
  // Blends are made from edges only in this command: a vertex pick makes none.
  void CreateBlendFromVertex() override {}
  void DoNotCreateBlendFromVertex() override {}
  // The fillet is written as this release writes it: nothing to bring up to date.
  void UpgradeOldFillet(int) override {}

  // The element the next point selection replaces (null: the selection adds a point).
  const QARISpecObject_var& GetPointToReplace() const { return pointToReplace_; }

 private:
  void MakeAgents();
  void AcceptNotifications();
  // The edges-to-fillet state, named after the fillet's kind of radius.
  void BuildEdgeState();
  // The classic panel shows what the fillet holds: its edges, its points and its radius.
  void FillPanelFromFillet();

  // ---- The state graph's conditions and actions ------------------------------------------------
  // True when the fillet fillets edges rather than the intersection edges of features.
  bool CondByPass(void* data);
  bool ActReadCSO(void* data);
  bool ActEdgen(void* data);
  bool ActClearFilletElements(void* data);
  // Entering the edges state refreshes the panel's edges field.
  bool ActInEdgeState(void* data);

  // ---- The application of a selection to the fillet ---------------------------------------------
  // Toggles each path of selectedPaths_ in the fillet, writes the panel's options into it,
  // journals what joined and left it and refreshes the panel; errors are shown, not returned.
  bool ActCreateVarFillet(void* data);
  // The feature the fillet takes for the cell that path designates (null: nothing to add); raises
  // the refusal of an edge or face that cannot be filleted.
  QARISpecObject_var FeatureToAdd(QARPathElement* path);
  // The panel's propagation and variation law (journaled) and, in the shape context, its ends
  // relimitation and trim mode written into the fillet.
  void WritePanelOptions();
  // One entry per object: method on the fillet's automation object, with the object's reference
  // and, when withValue, the panel's current value.
  // The objects given leave the fillet with what lies on them, one journal entry each.
  void WithdrawFilletElts(const QARListValQARISpecObject_var& objects);
  // The journal method of a withdrawal: that of the fillet's radius kind.
  const char* WithdrawMethod() const;
  // One entry of method on the fillet with an integer argument.
  void JournalInteger(const char* method, int value);
  // The automation interface the journal names the fillet by: that of its radius kind.
  const char* ReceiverClass() const;
  void JournalObjects(const char* method, const QARListValQARISpecObject_var& objects, bool withValue);
  void RefreshEdgesField();
  void ReleaseSelectedPaths();
  // The part of the editor's active path, or null.
  static QARISpecObject_var ActivePart();

  QARPrtCreateVarFilletPanel* VarPanel() const;

  QARPathElementAgent* edgeSelectionAgent_ = nullptr;  // "Edge": edges or faces to fillet
  std::vector<QARPathElement*> selectedPaths_;         // one reference each; emptied by each run
  QARISpecObject_var pointToReplace_;
  QARDialogState* edgeState_ = nullptr;
};
