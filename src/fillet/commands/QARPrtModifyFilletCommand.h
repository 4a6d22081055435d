// QARPrtModifyFilletCommand: the older definition command of the constant-radius edge fillet,
// built instead of the variable one when the host's force_old_cst_fillet_cmd switch is set. A
// creation command hosts it with the creation flag 1, an edit command with 0. Its objects to fillet
// are edges and faces picked in the view or preselected; each pick toggles the object in the fillet
// and is journaled. Its panel's fields lead to the states that pick the edges to keep, the spine,
// the limiting elements, the parting element, the blends and the features of the intersection
// modes; the command ends with OK or Cancel of its classic panel.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "fillet/base/QARPrtModifyEdgeFilletCommand.h"
#include "framework/agents/ModelCallbackSet.h"

class QARDialogState;
class QARFeatureImportAgent;
class QARPathElement;
class QARPathElementAgent;
class QARPrtCreateVarFilletPanel;
class QARPrtFilletInputError;
class QARPrtIntersectPanel;
class QARSpecialFeatureAgent;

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
  // A re-activation (after a sub-command, or after the input check of an edited fillet reported
  // what it lost) shows the fillet's edges again and, with nothing unresolved shown, its radius
  // dimensions; the temporary setback parameter is set editable while the command is active.
  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Desactivate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  // Cleans the objects the propagation no longer takes, writes the radius the fillet reports as
  // its own, then the edge base decides.
  bool OkAction(void* data) override;

  // An edge fillet has no faces of its own to remove or replace.
  int RemoveFace(const QARListValQARISpecObject_var*) override { return 0; }
  void ReplaceFace(const QARISpecObject_var&) override {}
  // A constant radius has no variation points.
  void RemovePoints(const QARListValQARISpecObject_var&) override {}
  void ReplacePoint(const QARISpecObject_var&) override {}
  void CloseSelectorPoint() override {}
  void ManagePointHighlight(const QARListValQARISpecObject_var&) override {}
  void CreateBlendFromVertex() override { inBlendSelection_ = 1; }
  void DoNotCreateBlendFromVertex() override { inBlendSelection_ = 0; }
  // The fillet is written as this release writes it: nothing to bring up to date.
  void UpgradeOldFillet(int) override {}
  // The objects given leave the fillet with their blends, each journaled; the panel's options are
  // written back, the radius dimensions made again and the propagation shown again.
  void RemoveFilletElts(const QARListValQARISpecObject_var& objects) override;
  // The edges to keep given leave the fillet, each journaled.
  void RemoveKeepElts(const QARListValQARISpecObject_var& edges) override;

 private:
  void MakeAgents();
  void AcceptNotifications();
  // The eight states with their agents, then the transitions between them.
  using States = std::map<std::string, QARDialogState*>;
  States BuildStates();
  void BuildTransitions(const States& states);
  // The graph's rows name the states by their names.
  using Rows = TransitionRows<QARPrtModifyFilletCommand, const char*>;
  // The transitions of the edges' field states, the limiting elements' and the features' states; the ends'
  // relimitation agents are null outside the shape-design and functional contexts.
  Rows FieldTransitions(QARDialogAgent* boundary, QARDialogAgent* trimMode);
  Rows LimitingTransitions();
  Rows FeatureTransitions(QARDialogAgent* boundary, QARDialogAgent* trimMode);
  // The options of the panel a state answers in place.
  void AddOptionsInPlace(Rows& rows, const char* state, QARDialogAgent* boundary, QARDialogAgent* trimMode);
  // The inputs of an edited fillet it can no longer find, or that its last update found sick, leave
  // it, shown as unresolved, and the user is told how many ("PrtFilletInp8", or "PrtFilletInp19"
  // with edges to keep; "PrtFilletInp40" when only limiting points or blends were lost).
  void CheckInputs();
  // A radius or conic parameter changed by other means than the panel makes the preview stale.
  void SubscribeParameters();
  void UpdateRadiusParm();
  void UpdateConicParm();
  struct LostInputs {
    QARListValQARISpecObject_var objects;
    QARListValQARISpecObject_var kept;
    int edges = 0;
    int faces = 0;
    int limiting = 0;
    int points = 0;
    int refused = 0;  // objects of a feature fillet off its body or not straight
  };
  // The error that tells the user what the check lost ("PrtFilletInp8", "PrtFilletInp19" with edges
  // to keep, then "PrtFilletInp40" for limiting points or blends, then "PrtFilletInp53" for refused
  // objects); null when nothing was lost. Lost edges to keep leave the fillet.
  QARPrtFilletInputError* InputReport(const LostInputs& lost, bool blendBroken);
  // The limiting faces and points whose elements are gone leave the fillet, the last first.
  void CheckLimitingElements(LostInputs& lost);
  // A sick feature is lost as the edge to keep, the limiting face or the object it is.
  void ClassifySickFeature(const QARISpecObject_var& feature, LostInputs& lost);
  // The question about the intersection edges of an intersection fillet that tangency would
  // fillet as their edges; true when it was asked. Unless the user takes tangency, those edges
  // join lost, counted in lostEdges.
  bool ConfirmIntersectionEdges(QARListValQARISpecObject_var& lost, int& lostEdges);

  // The edges of a fillet of a feature propagation (4 or 7) that are not on its body or not
  // straight leave it, journaled; their number.
  int WithdrawObjectsOffBodyOrNotLinear();

  // ---- Conditions -------------------------------------------------------------------------------
  // True when the fillet's objects are edges and faces, not the features of an intersection mode.
  bool CondByPass(void* data);
  bool CondNotByPass(void* data) { return !CondByPass(data); }

  // ---- Objects to fillet --------------------------------------------------------------------------
  void ToggleSelectedPaths() override { ActCreateFillet(nullptr); }
  // A pick in the view: the picked object toggles in the fillet.
  bool ActObject(void* data);
  // Back to the objects field: the limiting handles stop answering clicks.
  bool ActSelectObject(void* data);
  bool ActClearFilletElements(void* data);
  // Toggles each path of selectedPaths_ in the fillet and journals what joined and left it;
  // errors are shown, not returned.
  bool ActCreateFillet(void* data);
  void Journal(const char* method, const QARListValQARISpecObject_var& objects);
  // What a run makes of the picked edges: the edges themselves; with the blend corners offered, the
  // intersection edges the fillet builds (in the intersection propagation or under the toolbar's
  // intersection-edge selection), or the C1 intersection edges made on them (under the toolbar's C1
  // selection, or under tangency in the part and functional contexts).
  enum class PickedEdges { Themselves, IntersectionEdges, C1IntersectionEdges };
  PickedEdges PickedEdgesFor(int propagation) const;
  // The fillet's objects a pick can find again and withdraw: the intersection edges that what the
  // run makes of picked edges would not be are left out.
  QARListValQARISpecObject_var ObjectsToToggle(PickedEdges made, int propagation) const;
  // The object a new pick adds, refused with its input error; null for a pick that adds nothing.
  QARISpecObject_var ObjectOfPick(QARPathElement* path, PickedEdges made);
  // The intersection edge the fillet builds from a picked edge, the fillet and its panel put in
  // the intersection propagation; null for a pick that is no edge.
  QARISpecObject_var IntersectionEdgeOfPick(QARPathElement* path);
  // The C1 intersection edge made on a picked edge, standing for the meeting itself and hanging on
  // no element; a face picked is featurized as itself.
  QARISpecObject_var C1IntersectionEdgeOfPick(QARPathElement* path);
  // The new intersection edges oriented in their order. The first that cannot be is left out, the
  // error shown, and the rest join as they are; a shape-design or volume fillet that held nothing
  // before (firstObjects) is left without its input body then.
  void OrientNewIntersectionEdges(QARListValQARISpecObject_var& added, bool firstObjects);
  // The objects taken out of the fillet with their blends, one journal entry each.
  void WithdrawObjects(const QARListValQARISpecObject_var& objects);
  // The classic panel's propagation and, in the shape context, its ends relimitation and trim
  // mode written into the fillet and journaled, at every run.
  void WritePanelOptions();
  void WritePanelPropagation();
  void RefreshObjectsField();

  // ---- Propagation ------------------------------------------------------------------------------
  // The edges the fillet goes along drawn in red, its edges to keep in magenta, its limiting
  // elements and setback dimensions highlighted, the blends' labels shown again. An error of the
  // propagation goes on to the caller.
  void PropagateFillet();
  // The same, for the callers outside an action's error block: the user is told of the error.
  void PropagateFilletShowingError();
  // The propagation chosen in the panel is written into the fillet and journaled; in the part and
  // functional contexts entering or leaving the intersection mode withdraws what it no longer takes.
  bool ActPropagation(void* data);
  void LeaveIntersection(const char* warning);
  // Minimal propagation chosen: the fillet takes the first edges of its chains again, leaving the
  // intersection mode (old) with its warning when nothing was replaced.
  void TakeInitialEdges(int old);
  // Journals the propagation: 0 for minimal, 1 for any other.
  void SetPropagation(int propagation);
  // The toolbar's intersect-edge mode changed: the propagation follows it, the objects leave.
  bool OnIntersectEdgeSettingsChange(void* data);
  // The propagation combo as the toolbar's intersect-edge mode wants it.
  void UpdatePanelWithToolbar();
  // A self-transition of state on the toolbar's filter agent, where there is one.
  void AddAcceptOnNotify(QARDialogState* state);

  // ---- Fields and options -------------------------------------------------------------------------
  bool ActSelectKeepEdge(void* data);
  // The picked edge joins the edges to keep, or leaves them when it is kept already; journaled.
  // When the fillet cannot be propagated then, the edge it took leaves and the user is told.
  bool ActKeepEdge(void* data);
  // Edges to keep made by an action that failed: out of the fillet and of the model.
  void DeleteKeepEdges(const QARListValQARISpecObject_var& edges);
  bool ActClearKeepEdges(void* data);
  void JournalKeepEdge(const char* method, const QARListValQARISpecObject_var& edges);
  bool ActSelectSpine(void* data);
  // The picked curve becomes the fillet's spine.
  bool ActCreateSpine(void* data);
  bool ActSelectParting(void* data);
  bool ActSelectPartingBidim(void* data);
  bool ActSelectPartingPoint(void* data);
  bool ActSelectPartingRsur(void* data);
  bool ActSelectPartingZeroDim(void* data);
  bool SelectPartingWith(QARPathElementAgent* agent);
  bool ActRemovePointParting(void* data);
  bool ActPartingField(void* data);
  // The picked face or surface becomes the parting element; picked again it clears it.
  bool ActPartingElementSel(void* data);
  bool ActClearPartingField(void* data);
  // One entry of method on the fillet with the element's reference.
  void JournalElement(const char* method, const QARISpecObject_var& element);
  bool ActSelectTrimType(void* data);
  bool ActChangeDirection(void* data);
  // The setback of a blend shown in the setback editor, its dimension highlighted alone, when its
  // dimension is picked; any other dimension changes nothing.
  bool ActDim(void* data);
  // ---- Blends ------------------------------------------------------------------------------------
  bool ActSelectBlend(void* data);
  // The setback value entered: the blends of the fillet's corners made again at that value; a
  // fillet holding faces takes none ("PrtFilletInp24"), nor more than four without the blend-corner
  // interface ("PrtFilletInp23").
  bool ActBlend(void* data);
  // A vertex picked for a blend: its edges join the fillet, journaled, and the blend is made.
  bool CreateBlend(void* data);
  // Takes the blends off when the fillet holds a face, saying why; true when it did.
  bool RefuseBlendsOnFaces();
  bool ClearSelectionPartingList(void* data);
  bool UpdateLimitingVisu(void* data);
  void SetLimitingActivity(int activity);

  // ---- Features of the intersection modes ---------------------------------------------------------
  // The selected-features field: the intersect panel lists the candidates.
  bool ActSelectedFeatures(void* data);
  bool ActSelectedAgainstFeatures(void* data);
  bool ActOKIntersect(void* data);
  // Cancel of the intersect panel withdraws the selected features it lists.
  bool ActCancelIntersect(void* data);
  void HideIntersectPanel();
  // The feature clicked in the intersect panel toggles among the selected ones.
  bool ActSelectFeature(void* data);
  // The intersected-features field emptied: every intersected feature leaves the fillet.
  bool ActClearSelectAgainstFeatureAgent(void* data);
  // The intersect panel, when shown, lists the fillet's selected features and selects them.
  void ShowSelectedFeaturesInIntersectPanel();
  void RefreshFeatureFields() override;

  QARPrtCreateVarFilletPanel* VarPanel() const;

  QARDialogAgent* propagationModeAgent_ = nullptr;                 // "_PropagationMode"
  QARDialogAgent* objectAgent_ = nullptr;                          // "_Object": the objects field clicked
  QARDialogAgent* keepEdgeAgent_ = nullptr;                        // "_KeepEdge": the keep field clicked
  QARPathElementAgent* objectSelectionAgent_ = nullptr;            // "Object": edges and faces to fillet
  QARPathElementAgent* keepEdgeSelectionAgent_ = nullptr;          // "KeepEdge"
  QARPathElementAgent* spineAgent_ = nullptr;                      // "SpineAgent"
  QARDialogAgent* spineDialogAgent_ = nullptr;                     // "_Spine"
  QARDialogAgent* filletTypeAgent_ = nullptr;                      // "_FilletType"
  QARDialogAgent* blendPanelAgent_ = nullptr;                      // "_BlendAgent": the blend field clicked
  QARDialogAgent* blendEditAgent_ = nullptr;                       // "_Blend": a setback value entered
  QARPathElementAgent* dimensionAgent_ = nullptr;                  // "Dimension"
  QARPrtIntersectPanel* intersectPanel_ = nullptr;                 // owned
  QARDialogAgent* selectedFeaturesAgent_ = nullptr;                // "SelectedFeatures": a member only
  QARDialogAgent* selectedFeaturesPanelAgent_ = nullptr;           // "SelectedFeaturesPanel"
  QARDialogAgent* intersectOKAgent_ = nullptr;                     // "OKAgent"
  QARDialogAgent* intersectCancelAgent_ = nullptr;                 // "CancelAgent"
  QARDialogAgent* panelSelectionAgent_ = nullptr;                  // "PanelSelection"
  QARDialogAgent* clearSelectedFeaturesAgent_ = nullptr;           // "ClearSelectSelectedFeatures"
  QARDialogAgent* partingElementAgent_ = nullptr;                  // "_PartingElement"
  QARDialogAgent* clearPartingElementAgent_ = nullptr;             // "ClearSelectParting"
  QARFeatureImportAgent* partingElementSelectionAgent_ = nullptr;  // "PartingElementSelAgent"
  QARPathElement* partingHighlight_ = nullptr;                     // one reference, in the highlighted set
  int createMode_ = 0;
  // Set by a graph whose input check reported nothing, cleared by the first activation: any other
  // activation is a re-activation.
  int graphBuilt_ = 0;
  // The fillet's radius (slot 0) and conic (slot 1) parameters call back while the fillet is held.
  ModelCallbackSet parameterCallbacks_{2};
};
