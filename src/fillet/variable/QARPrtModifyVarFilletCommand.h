// QARPrtModifyVarFilletCommand: the definition command of the edge fillet the system uses by
// default. A creation command hosts it with the creation flag 1 (the fillet exists before its
// first state), an edit command with 0. It takes the edges picked in the view or preselected,
// toggles each one in the fillet (an edge already held leaves it), refuses the edges that cannot
// be filleted, writes the panel's options into the fillet after each change, journals the edges
// added and withdrawn, and ends with OK or Cancel of its classic panel.
#pragma once

#include <optional>
#include <vector>

#include "fillet/base/QARPrtModifyEdgeFilletCommand.h"
#include "framework/agents/ModelCallbackSet.h"
#include "qar/brep.h"
#include "qar/features/dimensions.h"
#include "qar/settings.h"

class QARCell;
class QARDialogState;
class QARFeatureImportAgent;
class QARICallTrac2;
class QARPathElement;
class QARPathElementAgent;
class QARPrtCreateVarFilletPanel;
class QARPrtDressUpIntersectPanelVid;
class QARPrtDressUpIntersectPanelVidWidget;
class QARPrtEdgeFilletPanelVid;
class QARPrtEdgeFilletPanelVidWidget;
class QARIPrtEdgeRibbon;
class QARPrtFilletInputError;
class QARPrtIntersectPanel;
class QARPrtModifyVarFilletEditValuesCom;
class QARPrtVarFilletPoint;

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
  // Taking over from the values command, the agents armed again, the fillet's propagation and
  // dimensions shown again, then the edge fillet base's activation; the widget's indicators shown.
  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  // The widget's indicators hidden, then the panel command's deactivation.
  QARStatusChangeRC Desactivate(QARCommand* cmd, QARNotification* notification) override;

  // An edge fillet has no faces of its own to remove or replace.
  int RemoveFace(const QARListValQARISpecObject_var*) override { return 0; }
  void ReplaceFace(const QARISpecObject_var&) override {}
  // The variation points given leave the fillet, each journaled; the next point picked replaces the point given;
  // CloseSelectorPoint forgets it.
  void RemovePoints(const QARListValQARISpecObject_var& points) override;
  // The edges the fillet really follows shown in red, its edges to keep in magenta, the highlighted
  // set refilled, OK and the preview offered when the propagation reaches an edge (and a variable
  // radius has a point), the panels' propagation lines and display refreshed. A modeler's error is
  // dropped.
  void PropagateFillet();
  // The same, answering the error of the kept edges' propagation (now the caller's to show or
  // flush), or null.
  QARError* ShowPropagation();
  // The edge to keep the last pick added, when there is one, taken back after the kept edges'
  // propagation failed, and the error shown.
  void TakeBackKeepEdge(const QARISpecObject_var& added, QARError* error);
  // The objects given leave the fillet with what lies on them, one journal entry each, whether the
  // command, the classic panel's menu or the widget removes them; the propagation is shown again.
  void RemoveFilletElts(const QARListValQARISpecObject_var& objects) override;
  // The object the next pick replaces, the propagation shown again.
  void ReplaceFilletElt(const QARISpecObject_var& object) override;
  // The edges to keep given leave the fillet, each journaled.
  void RemoveKeepElts(const QARListValQARISpecObject_var& edges) override;
  void ReplacePoint(const QARISpecObject_var& point) override;
  void CloseSelectorPoint() override;
  // The next vertex picked makes a blend, or no longer.
  void CreateBlendFromVertex() override { inBlendSelection_ = 1; }
  void DoNotCreateBlendFromVertex() override { inBlendSelection_ = 0; }

  // The element the next point selection replaces (null: the selection adds a point).
  const QARISpecObject_var& GetPointToReplace() const { return pointToReplace_; }

  // ---- OK, the upgrade of older fillets, dimensions and variation point handles ----------------
  // Withdraws the objects the propagation does not fillet, records the constant radius, runs the
  // edge fillet base's OK, then asks again about the sharp edges when the fillet calls for it and
  // updates it. A failure of that update refuses OK, shown in the error panel.
  bool OkAction(void* data) override;
  // The fillet's OK-update setting written back before the base's OK update.
  bool UpdateOKAction(void* data) override;
  // The sharp-edge removal is refused on fillets of level 12 or less in the part ("PrtFilletInp46")
  // and shape ("PrtFilletInp47") contexts: the option goes off on the fillet and the panel.
  void UpgradeOldFillet(int contextType) override;
  // Kind 1 the radius dimensions of the variation points, kind 2 the setback dimensions of the
  // blends: show 1 shows them, 0 hides them, any other value changes nothing.
  void ManageConstraintView(int kind, int show);
  // Makes or refreshes the dimension of a radius parameter of the fillet.
  void UpdateParmDimensions(const QARIQvoParm_var& parameter);
  // Takes the highlighted radius dimension and the dimensions of the parameters edited together
  // out of the highlighted set, and forgets the parameters edited together.
  void ResetDimensionHighlight();
  // Highlights the dimension of parameter, or, while parameters are edited together, each of theirs.
  void DimensionHighlight(const QARIQvoParm_var& parameter);
  // Pre-highlights the handles of the points given and clears the others'; shows the handles.
  void ManagePointHighlight(const QARListValQARISpecObject_var& points) override;
  // Shows (on not 0) or hides the handles of the points on edges and vertices.
  void HighlightVarPoint(int on);
  void SetCurrentHighlightedSetbacks(const QARListValQARBaseUnknown_var& setbacks);
  // The handle of a variation point, placed at position, in the command's list of handles; each
  // change of the point's value runs UpdateRadiusParm while the handle is the command's.
  QARPrtVarFilletPoint* CreateVarFilletPoint(const QARMathPoint& position, const QARIQvoParm_var& parameter,
                                             const QARISpecObject_var& point);
  // The entry action of the field states: the handles of the points on edges and vertices shown
  // (not for several values) and of the limiting points, all of them answering no click.
  bool EnterAction(void* data);
  // After points left the fillet: the panel's points and value, the dimension highlighted and OK.
  bool ActRemovePoint(void* data);
  // The last point gone from a fillet stored without points: its kind and the older edge mode
  // settled by the compatibility, its dimensions and the panels' parts shown again.
  void SettleKindWithoutPoints();

  const QARRawCollPV& GetPointHandles() const { return pointHandles_; }
  QARPathElement* GetHighlightedDimension() const { return highlightedDimension_; }
  int GetHighlightedDimensionCount() const { return static_cast<int>(highlightedDimensions_.size()); }

 private:
  void MakeAgents();
  void AcceptNotifications();
  // At a later activation: the agents armed again, the propagation shown again, the highlighted
  // dimensions put back and the dimensions made when no unresolved input is shown.
  void ResumeOnFillet();
  // The classic panel's values button offered while the fillet has points (with prt_edit_variable_fillet).
  void RefreshPointDependentControls();
  // The temporary setback parameter goes from the access mode from to to; any other mode stays.
  void SwitchTempSetbackAccess(int from, int to);
  // ---- A part that changed under the fillet ----------------------------------------------------
  // When the fillet's last update found objects without a ribbon, each is duplicated on the part as
  // it now is and the user asked ("ChangeShape") whether the duplicates replace them; otherwise the
  // duplicates go. An object asked about is not asked about again in this run of the command.
  void OfferChangeShape();
  // The objects of the fillet its last update found without a ribbon and not asked about yet.
  QARListValQARISpecObject_var ElementsWithoutRibbon();
  QARISpecObject_var DuplicateLostElement(const QARISpecObject_var& element);
  struct LostPointRecord;
  // Whether point is a point on one of the lost elements: record then takes its rank among them
  // and its place (0, 0, 0 when it gives none).
  static bool LiesOnLost(const QARISpecObject_var& point, const QARListValQARISpecObject_var& lostElements,
                         LostPointRecord& record);
  // The variation points and the limiting points on the lost elements leave the fillet, recorded.
  std::vector<LostPointRecord> TakeLostVariationPoints(const QARListValQARISpecObject_var& lostElements);
  std::vector<LostPointRecord> TakeLostLimitingPoints(const QARListValQARISpecObject_var& lostElements);
  // A new point on element, an edge of the fillet, nearest to at; null when none can be made.
  QARISpecObject_var PointOnNewElementNear(const QARISpecObject_var& element, const QARMathPoint& at);
  // The recorded point made again on element: a variation point with its value, a limiting point
  // with its kind.
  void ImposeAgainOn(const QARISpecObject_var& element, const LostPointRecord& record);
  void LimitAgainOn(const QARISpecObject_var& element, const LostPointRecord& record);
  QARListValQARISpecObject_var changeShapeAsked_;
  bool graphJustBuilt_ = false;  // the graph just built showed the fillet: the first activation need not
  // The edges-to-fillet state, named after the fillet's kind of radius.
  void BuildEdgeState();
  void BuildAgainstFeatureEntries();
  // The states' self-transitions on the toolbar's intersect-edge setting, and their action: the
  // propagation the new setting imposes in the fillet and the panels (the combo closed while the
  // toolbar takes intersection edges), the edges picked before withdrawn with the warning
  // "FilletPropagation", then the propagation applied.
  void BuildToolbarSettingTransitions();
  bool OnIntersectEdgeSettingsChange(void* data);
  // The propagation the toolbar's intersect-edge setting implies, shown in both panels (not given
  // to the fillet) when the command starts; the combo is closed to a shape design under the setting.
  void UpdatePanelWithToolbar();
  // The panels' answer to a propagation the toolbar chose for them: their tangency event.
  void AnswerToolbarTangency();
  // The feature states answer the options of every field and lead to the parting field; the
  // features state is reached from the blend and parting fields, and, in a feature fillet, by the
  // edges field of the keep-edge, point and parting fields (whose objects are the features).
  void BuildFeatureStateLinks();
  // The side arrows of the limiting elements: "_AxisRev", a click on an arrow in any state but the
  // intersected features', turns the side the fillet keeps there (journaled) and propagates.
  void MakeSideArrowAgent();
  // The filter of "SpineAgent": from the level of ModifFillet1 that takes any curve every spine is
  // taken; below it only a curve whose result is one body of at most two edges.
  bool _IsValidSelection(QARDialogAgent* agent, void* data);
  void BuildSideArrowTransitions();
  bool ActChangeDirection(void* data);
  // The parting field and the intersected features hold some agents that they do not answer (the
  // propagation, the radius dimensions, the trim type and a blend asked for in the parting field;
  // the circle check and the side arrows in the intersected features): the command takes their
  // notification and forgets it at once, so that the value fires nothing in the next state.
  void BuildUnansweredAgents();
  bool ForgetAgentValue(void* data);
  // The states of the edges to keep, the variation points and the limiting elements, and the
  // transitions between the field states and the options every field state answers.
  void BuildFieldStates();
  // The spine state, entered by the spine field or the fillet type, and the options every state
  // answers: propagation, variation law, trim of the ribbons, tracks, G1 ribbons, sharp edges.
  void BuildOptionTransitions();
  // The options state answers in place: propagation, variation law, tracks, G1 ribbons, the trim
  // of the ribbons (held by the edges state of its own) and the sharp edges (on which the
  // keep-edge state leaves for the edges state).
  void AddOptionTransitions(QARDialogState* state);
  // The classic panel shows what the fillet holds: its edges, its points and its radius.
  void FillPanelFromFillet();
  // Both panels show the fillet's own options as they open, without a notification, so that opening
  // writes nothing: the relative setback, the internal sharp edges where their check is offered,
  // the tracks and the G1 ribbon (the last two as the fillet's settings of those names hold them).
  void ShowFilletOptions();

  // ---- How picked edges join the fillet --------------------------------------------------------------
  // intersection: picked edges become intersection edges the fillet follows (propagation 8); c1:
  // they are featurized as C1 intersections; subElement: as C1 intersections of sub-elements.
  struct CreationModes {
    bool intersection = false;
    bool c1 = false;
    bool subElement = false;
  };
  CreationModes ComputeCreationModes(int propagation);
  // The fillet's objects a pick is compared with: those of the intersection-edge kinds the modes
  // take (all of them, without a mode, unless a tangency or minimal fillet leaves its intersection
  // edges out).
  QARListValQARISpecObject_var FilteredObjects(const CreationModes& modes, int propagation);
  // The feature a new pick becomes by the modes (null: nothing to add); a face is ignored in the
  // intersection mode.
  QARISpecObject_var PickedFeatureToAdd(QARPathElement* path, const CreationModes& modes);
  // The feature of a picked face that is sharp, which makes the fillet a constant radius.
  QARISpecObject_var SharpFaceToAdd(QARPathElement* path);
  // The picked paths not yet in objects that are to join the fillet, each checked first: raises
  // the key of the first the fillet cannot take; a path the shell question turned down is left out.
  std::vector<QARPathElement*> PicksToAdd(const QARListValQARISpecObject_var& objects, const CreationModes& modes);
  // The propagation the toolbar's intersect-edge mode gives the fillet whose propagation is current.
  int ToolbarSettingPropagation(int mode, int current);
  // The fillet's intersection edges replaced by their initial edges, the points along them
  // withdrawn, and the toolbar's intersect-edge selection turned off: the minimal propagation
  // follows the edges themselves.
  void ConvertToMinimalPropagation();
  // The classic panel's radius frame and value field follow the radius that the propagation about to
  // be written leaves in force: the fillet's own for one constant radius, the shown value for several.
  void ShowRadiusForPropagation(int radiusKind, int propagation, bool written);
  // The result edge of intersection edges given back gives a fillet without input yet its context.
  void TakeContextOfResultEdge(const QARIREdge_var& resultEdge);
  // The points that lie along edges and along no other edge of the fillet withdrawn, journaled, with
  // their handles: they go before the edges do.
  void RemovePointsAlong(const QARListValQARISpecObject_var& edges);
  // The panels brought in line once objects were withdrawn: the classic point selection reset, the
  // panels updated (prt_ui_modification) and the values button (prt_edit_variable_fillet).
  void RefreshPanelsAfterWithdrawal();
  // The dimensions highlighted before the highlighted set was refilled are highlighted again.
  void RestoreDimensionHighlight();
  bool LiesOnlyAlong(const QARISpecObject_var& point, const QARListValQARISpecObject_var& edges);
  // Every object withdrawn, with a word to the user and the propagation that fits shown, when an
  // intersection edge of the fillet was taken under another selection mode of sub-elements.
  void WithdrawObjectsOfAnotherSelectionMode();
  // A fillet of several values takes the sharp edges of a picked face, each once and not those it
  // holds, in place of the face.
  void ConvertFacesIntoEdges(std::vector<QARPathElement*>& paths);
  // The same for the fillet's own objects when it has or is asked for several values (requested
  // kind 2): each face among objects leaves the list and the fillet, its sharp edges not held yet
  // join both, journaled.
  void ConvertFacesIntoEdges(QARListValQARISpecObject_var& objects, int requested);
  // The sharp edges of face (a face object) that objects does not hold, featurized as the
  // creation modes take edges.
  QARListValQARISpecObject_var SharpEdgesToAdd(const QARISpecObject_var& face,
                                               const QARListValQARISpecObject_var& objects);

  // ---- Inputs of an edited fillet that no longer resolve -------------------------------------------
  struct LostInputs {
    QARListValQARISpecObject_var objects;  // elements to fillet, in the order found
    QARListValQARISpecObject_var kept;     // edges to keep
    int faces = 0;                         // elements to fillet that are faces
    int edges = 0;                         // elements to fillet that are edges
    int points = 0;                        // limiting vertices and variation points
    int limiting = 0;                      // limiting faces
    int supports = 0;                      // limiting points whose edge is gone
  };
  // The inputs of the edited fillet that no longer resolve, or that its last update found sick,
  // leave the fillet and the panels, shown as unresolved; the intersection edges a tangency
  // propagation would take are asked about. The error that tells the user what was lost, or null.
  QARPrtFilletInputError* WithdrawLostInputs();
  // The limiting faces, vertices and points on edges that no longer resolve, the last first.
  void CheckLostLimitingElements(LostInputs& lost);
  // The elements to fillet that no longer resolve (lookUp: without a list of sick features, every
  // one is looked up; else only the faces) and the intersection edges the fillet cannot follow.
  void CheckLostObjects(LostInputs& lost, bool lookUp);
  // Each later intersection edge giving the same result as intersection, not yet lost, is lost.
  void CheckSameIntersections(const QARListValQARISpecObject_var& objects, int from, LostInputs& lost);
  void CheckLostKeepEdges(LostInputs& lost, bool lookUp);
  // A sick feature is lost as the edge to keep, the element to fillet or the limiting face it is.
  void ClassifySickFeature(const QARISpecObject_var& feature, LostInputs& lost);
  // The variation points that are vertices no longer resolving, or sick, leave the fillet.
  void WithdrawLostVariationPoints(LostInputs& lost, const QARListValQARBaseUnknown_var& sick);
  // Asks about the intersection edges a tangency propagation would take: Yes gives the fillet the
  // tangency propagation, journaled; otherwise they leave the fillet, journaled, as the question says.
  // Whether intersection edges were asked about.
  bool ConfirmIntersectionEdges();
  // "PrtFilletInp20", "PrtFilletInp16", "PrtFilletInp19" or "PrtFilletInp8" by the radius kind and
  // what was lost, "PrtFilletInp40" for limiting points or blends only; null when nothing was.
  QARPrtFilletInputError* LostInputsReport(const LostInputs& lost, bool blendBroken);

  // ---- The state graph's conditions and actions ------------------------------------------------
  // True when the fillet fillets edges rather than the intersection edges of features.
  bool CondByPass(void* data);
  // True while the panels show a radius (not a chordal length) without conic parameter: the only
  // fillet edges to keep are offered to. Guards every transition into the keep-edge state.
  bool IsModeCompatibleEdgeToKeepCondition(void* data);
  // The condition of a click in agent's field: for the keep-edge field, only while the mode fits.
  QARDialogCondition* FieldClickCondition(QARDialogAgent* agent);
  // A click in the keep-edge field that the mode does not allow stays in its state, let go.
  void BuildKeepEdgeRefusals();
  bool ActLetKeepEdgeClickGo(void* data);
  void ToggleSelectedPaths() override { ActCreateVarFillet(nullptr); }
  // The selection's vertices bring their sharp edges (creation by vertex only); the run that
  // applies the selection journals those edges once as added and gives them their radii, and a
  // run that fails before takes them out again.
  bool TakeVerticesOfSelection() override;
  // The edges brought that the fillet still holds leave it, with the input they gave it.
  void WithdrawEdgesOfSelectedVertices(const QARListValQARISpecObject_var& brought, bool inputTaken);
  // The objects a run's picks withdrew leave the fillet with their points and blends, journaled.
  void WithdrawPickedObjects(const QARListValQARISpecObject_var& objects,
                             const QARListValQARISpecObject_var& withdrawn);
  bool ActEdgen(void* data);
  bool ActClearFilletElements(void* data);
  // The states' entry and exit actions (data: the state's widget field): the field takes the
  // focus and gives it up; entering the edges state refreshes the panel's edges field and counts
  // as being there, leaving it counts the exits; leaving the keep-edge state refreshes the panel's
  // edges-to-keep field; the blend state holds the blend selection while it is current.
  void SetStateActions();
  bool ActInState(void* data);
  bool ActOutState(void* data);
  bool ActInEdgeState(void* data);
  bool ActOutEdgeState(void* data);
  bool ActOutKeepEdgeState(void* data);
  bool ActOutFeatureState(void* data);
  int edgeStateExits_ = 0;  // times the edges state was left
  int inEdgeState_ = 0;     // 1 while the edges state is current
  // The panel's fields clicked: edges to fillet, edges to keep, variation points, limiting elements.
  bool ActEdge(void* data);
  bool ActSelectKeepEdge(void* data);
  // The mode flag of every limiting point handle, from the last to the first.
  void SetLimitingHandlesMode(int mode);
  bool ActPoint(void* data);
  bool ActSelectParting(void* data);
  // A limiting element picked by one of the limiting agents, and a limiting point's handle used.
  bool SelectLimitingWith(QARPathElementAgent* agent);
  bool ActSelectLimitingBidim(void* data);
  bool ActSelectLimitingRsur(void* data);
  bool ActSelectLimitingPoint(void* data);
  bool ActSelectLimitingZeroDim(void* data);
  bool ActRemoveLimitingPoint(void* data);
  // The propagation and the variation law chosen in the panel, written and journaled.
  bool ActPropagation(void* data);
  bool ActVariation(void* data);

  // ---- Options ------------------------------------------------------------------------------
  // The spine field clicked: the current spine is journaled, also when nothing changes.
  bool ActSelectSpine(void* data);
  // A curve picked becomes the spine of a circle fillet; journaled.
  bool ActCreateSpine(void* data);
  // The spine field emptied: the fillet loses its spine, its circle stays; journaled so that a
  // replay takes the spine away too.
  bool ActClearSpineSelection(void* data);
  void JournalSpine();
  // The circle cleared: the fillet's spine goes with it, its field emptied; journaled, so that a
  // replay takes it away too.
  void TakeSpineAway();
  bool spineJournaled_ = false;  // the fillet's spine as the journal last gave it is not none
  // The circle check changed the fillet's type: the spine state follows.
  bool ActSelectFilletType(void* data);
  // The trim of the ribbons chosen, then the propagation shown again.
  bool ActTrimType(void* data);
  // The circle check changed the fillet's type: refused while edges are kept ("PrtInp1"),
  // journaled otherwise; a circle cleared takes the spine away.
  void CheckFilletType(QARCommand* sender, QARNotification* notification, void* data);
  // Whether the fillet has edges to keep, which no other fillet type takes.
  bool KeepsEdges() const;
  // The sharp-edge removal checked or cleared: the panel's lines follow.
  bool ActActivateInternalSharpEdge(void* data);
  // The panel's sharp-edge removal written into the fillet and journaled.
  void WriteSharpEdgeRemoval(QARCommand* sender, QARNotification* notification, void* data);
  // The tracks and G1 checks, written into the fillet's settings when it has them.
  bool ActTracksActivation(void* data);
  bool ActG1Activation(void* data);
  void WriteHeldSetting(const char* key, bool on);
  void JournalBoolean(const char* method, bool value);

  // ---- Ends relimitation and support trim ------------------------------------------------------
  // In a shape design or a functional body, the ends combo and (shape design only) the trim check
  // of whichever panel is shown reach the command.
  void MakeRelimitationAgents();
  // The states that hold the ends and trim choices; every one but the intersected-features state
  // writes them at once.
  void BuildRelimitationTransitions();

  // ---- Edges to keep ------------------------------------------------------------------------
  // The picked edge joins the edges to keep, or leaves them when it is held; journaled.
  bool ActKeepEdge(void* data);
  bool ActClearKeepEdges(void* data);
  // Raises the refusal of an edge to keep the fillet's body cannot take.
  void CheckKeepEdge(QARPathElement* path);
  // The panels' propagation line and options offered by what the fillet now holds.
  void RefreshByCompatibility();
  // The conic parameter changed: the fillet may be previewed again, and the propagation lines
  // and the panels' parts follow the compatibility of the fillet.
  void UpdateConicParm();
  // The literals the panels hung on the fillet leave it.
  bool ActDeletePanelLitterals(void* data);
  // The lost elements (second list) leave the fillet for the new ones (first list; entry j replaces
  // entry j), the variation points and limiting points on them made again on their replacements.
  void ChangeSpecifications(QARListValQARISpecObject_var& newElements, QARListValQARISpecObject_var& lostElements);
  // The propagation lines the panels offer for the fillet's context.
  void RefreshPropagationLines();
  // The fillet's objects propagated by the panel's propagation, its edges to keep left out; filled
  // receives the edges the propagation adds. None when the modeler failed, filled then left empty.
  std::optional<QARListPtrQARCell> PropagatedObjects(const QARListValQARISpecObject_var& keep,
                                                     QARListPtrQARCell& filled);
  // The fillet type offered while edges are kept; the sharp-edge removal offered only without them.
  void OfferOptionsForKeepEdges(bool keeping);
  // The highlighted set holds the fillet's limiting elements, the blend paths, the points' highlights
  // and the parting element.
  void RefillHighlightedSet();
  void SetOKAndPreviewSensitivity(bool ready);
  // Both panels refreshed from the fillet; the widget's OK and preview offered, for a fillet of
  // features, as far as the widget holds what it needs, and its main value editor focused until
  // the edges state is first left.
  void UpdateDialogVidPanel();
  void SetDialogVidPropagComboSensitivity(bool sensitive);
  // The edges to keep drawn in magenta as far as tangency takes them; none drawn without them, nor
  // when their propagation fails, whose error it answers (else null).
  QARError* DrawKeepEdges(const QARListValQARISpecObject_var& keep);

  // ---- Variation points ---------------------------------------------------------------------
  // A picked vertex or point of an edge of the fillet becomes a variation point with the panel's
  // value, or leaves the fillet when a point is there already; journaled.
  bool ActPointn(void* data);
  bool ActClearSelectPoints(void* data);
  // Where path designates on the fillet's edges: the fillet's edge and the length along it.
  // Raises the refusal of a pick off the fillet's edges.
  struct PointPlace {
    QARISpecObject_var edge;
    double along = 0.0;
    QARMathPoint position;
    QARISpecObject_var ribbon;  // the fillet's object that holds the edge; null for an edge propagation reaches
    QARISpecObject_var vertex;  // the vertex feature a vertex picked in vertex mode makes the point of
    bool refused = false;       // the pick designates an object of the fillet that no longer holds
    // A picked vertex: the cell of edge it bounds, and where on that cell it lies (0 its start, 1
    // its end, -1 neither).
    const QAREdge* cell = nullptr;
    double extremity = -1.0;
  };
  PointPlace LocatePointPlace(QARPathElement* path);
  // A vertex or a point of an edge picked becomes a variation point, or leaves the fillet when a
  // point is there already; journaled. False when the pick was refused at once.
  bool ProcessSelection(QARPathElement* picked);
  // A point on an edge the propagation reaches brought that edge into the fillet: the fillet is
  // propagated and listed again; with "FILLET_REMOVE_VAR_CREATED_EDGES" set the edge is kept in
  // the fillet's "TemporaryList", to leave when the fillet turns constant.
  void FollowBroughtEdge(const PointPlace& place);
  // Where a picked edge of the fillet's ribbons lies: its ribbon edge (or, for an edge the
  // propagation reaches, the edge itself); refused for an object of the fillet that no longer holds.
  void PlaceOnPickedEdge(const QARIBRepAccess_var& access, PointPlace& place);
  // The vertex's edge that carries the point: one of the fillet's, else the last one its
  // propagation reaches, else none.
  QARIBRepAccess_var EdgeAtVertex(QARVertex* vertex, const QARIBRepAccess_var& access);
  // The point on place's edge; a vertex feature for a vertex in vertex mode with corner blends on.
  // Raises "PrtFilletInp9" or, for an edge an older modeler made of several cells, "PrtFilletInp13".
  QARISpecObject_var CreatePickedPoint(const PointPlace& place);
  // A vertex picked at an end of its cell on a ribbon edge of several cells: the point on the ribbon
  // edge at the ratio of the whole chain that the cell's end gives. Null for any other pick.
  // Raises "PrtFilletInp9" when that point cannot be made.
  QARISpecObject_var CreatePointAtGlobalRatio(const PointPlace& place);
  // The fillet's ribbon, in its ribbon list, whose edges hold one of edge's cells. E_FAIL, ribbon
  // null, for a null edge, an edge without cells or one that no ribbon holds.
  HRESULT GetRibbonAssociatedToEdge(const QARIREdge_var& edge, QARHandle<QARIPrtEdgeRibbon>& ribbon);
  // A picked object of the fillet that no longer holds: the limiting agents armed again and
  // "PrtFilletInp43" shown.
  void RefuseLostObject();
  // Whether points are picked on vertices: the single sub-element selection mode, reversed with
  // the newer vertex behaviour while intersection edges are picked one by one.
  bool VertexMode();
  // 1 when one of edge's cells lies on the fillet's propagation, else 0.
  int GetPSOEdge(const QARIREdge_var& edge);
  // The base's list types, but C1 intersection edges taken one by one in a shape or volume design
  // offer the locked tangency and minimal lines (8).
  int GetPropagModeType() override;
  // A pick on a fillet of constant radius makes it variable (the stored kind 1); what was stored
  // before and whether the pick switched it.
  struct KindBeforePick {
    int stored = 0;
    bool switched = false;
  };
  KindBeforePick MakeVariableForPick();
  // A refused pick that leaves the fillet without points gives it back the kind it had.
  void RestoreKindAfterRefusal(const KindBeforePick& before);
  // ---- Points on closed edges ------------------------------------------------------------------
  // Whether edge (a fillet's edge feature) closes on itself; never in the functional context. The
  // first closed edge of a run is told to the user ("PrtFilletInp57").
  unsigned char IsAClosedEdge(const QARIMfBRepFeature_var& edge);
  // The point a pick of a closed edge makes: a shape-design point at the ratio of the edge's length
  // from the edge's extremum where the pick met the edge; the edge's plain points then become
  // such points too.
  HRESULT ActSelectClosedEdge(const QARIREdge_var& edge, QARISpecObject_var& point);
  // A point of edge at the ratio of its length from its extremum up to onCurve, hidden with the
  // command's features; E_FAIL, no point, when it cannot be made.
  HRESULT CreateWNBPointOnEdge(const QARIMfBRepFeature_var& edge, const QARMathPoint& onCurve,
                               QARISpecObject_var& result);
  // The extremum of edge along (1, 2, 3), or along (-2, 1, 0) when the whole edge is extremal
  // that way or second is not 0.
  HRESULT CreateExtremum(QARISpecObject_var& result, const QARIMfBRepFeature_var& edge, int second);
  // The plain points of the ribbon of edge replaced by ratio points, journaled; the ribbon look-up's
  // failure when edge has no ribbon.
  HRESULT DeleteUnnecessaryPOEC(const QARIREdge_var& edge);
  // A point made for the fillet placed in a geometrical set: the fillet's own set, else the part's
  // first, else a new one.
  HRESULT AgregateFeature(const QARISpecObject_var& feature);
  // A pick on a closed edge of the fillet: its ratio point imposed and placed in a geometrical set.
  // Raises "PrtFilletInp9" when no point can be made there.
  void ImposeOnClosedEdge(const QARIREdge_var& edge);
  // The point given becomes a variation point with the panel's value, its handle at position (a
  // highlighted path instead for an element that is no point); journaled.
  void ImposePointFeature(const QARISpecObject_var& point, const QARMathPoint& position,
                          QARPathElement* highlighted = nullptr);
  bool closedEdgeTold_ = false;  // the first closed edge of the run was told to the user
  // A dimension picked in the view: a blend's setback goes to the setback editor, a point's radius
  // to the value editor, its dimension highlighted.
  bool ActDim(void* data);
  void ShowPickedDimension(QARBaseUnknown* held, bool& setbackPicked);
  // The "Dimension" agent, answered in every state but the parting field's.
  void MakeDimensionAgent();
  void BuildDimensionTransitions();
  QARPathElementAgent* dimensionAgent_ = nullptr;  // "Dimension"
  // The variation point of the fillet at that place, or null.
  QARISpecObject_var PointAt(const PointPlace& place);
  // Where a point on an edge or a vertex feature lies; false when it cannot be told.
  static bool PointPosition(const QARISpecObject_var& point, QARMathPoint& at);
  // The cell a pick designates, with its access.
  static QARIBRepAccess_var PickedAccess(QARPathElement* path);
  // Where the pointer met the picked cell, when the pick says so; else the cell's own point.
  static QARMathPoint PickedPosition(QARPathElement* path, const QARCell& cell);
  // The value a new point takes: the panel's, the fillet's radius while the panel shows none.
  double NewPointValue();
  // The value editor's parameter takes value, the one the new points of a vertex's edges take; the
  // change is journaled as a typed value is.
  void StoreInValueEditor(double value);
  void JournalPoint(const char* method, const QARISpecObject_var& point, const double* value);
  void JournalKeepEdge(const char* method, const QARISpecObject_var& edge);
  // The journal entry of a propagation, which keeps every propagation for the replay.
  void JournalPropagation(int propagation);

  // ---- The application of a selection to the fillet ---------------------------------------------
  // Toggles each path of selectedPaths_ in the fillet, writes the panel's options into it,
  // journals what joined and left it and refreshes the panel; errors are shown, not returned.
  bool ActCreateVarFillet(void* data);
  // The panel's propagation, in the shape context its ends relimitation and trim mode, and its
  // variation law written into the fillet and journaled, at every run.
  void WritePanelOptions();
  // The law given written into a variable radius, journaled.
  void WriteVariationLaw(int law);
  // One entry per object: method on the fillet's automation object, with the object's reference
  // and, when withValue, the panel's current value.
  // The journal method of a withdrawal: that of the fillet's radius kind.
  const char* WithdrawMethod() const;
  // The automation interface the journal names the fillet by: that of its radius kind.
  const char* ReceiverClass() const;
  void JournalObjects(const char* method, const QARListValQARISpecObject_var& objects, bool withValue);
  void RefreshEdgesField();
  // The part of the editor's active path, or null.
  static QARISpecObject_var ActivePart();

  QARPrtCreateVarFilletPanel* VarPanel() const;

  // ---- OK, dimensions and point handles ----------------------------------------------------------
  // The objects the fillet's propagation does not fillet, which OK withdraws.
  QARListValQARISpecObject_var ObjectsOffPropagation();
  // The sharp-edge question of OK and the update after it; false when that update failed.
  bool ConfirmSharpEdges();
  // The dimension provider of the fillet's container, null without one.
  QARIDimProvider_var DimensionProvider();
  // The dimensions of the fillet's radius parameters from the second on leave the fillet; while
  // unresolved inputs are shown they would stand for points that no longer resolve.
  void RemoveLaterRadiusDimensions();
  // Shows (show 1) or hides (show 0) the dimension of parameter.
  void ShowDimension(const QARIDimProvider_var& provider, const QARIQvoParm_var& parameter, int show);
  // The dimension of parameter put in the highlighted set; one reference for the caller, or null.
  QARPathElement* HighlightDimensionOf(const QARIDimProvider_var& provider, const QARIQvoParm_var& parameter);
  void SetPointHandlesMode(int mode);
  // The handle of point, or null.
  QARPrtVarFilletPoint* PointHandleOf(const QARISpecObject_var& point);
  // Every point handle hidden and destroyed.
  void DestroyPointHandles();
  void MakePointHandleAgent();
  // One handle per variation point of the fillet, in the fillet's order, at the point's place;
  // the points' radius parameters, in the same order.
  std::vector<QARIQvoParm_var> MakePointHandles();
  // An edit opened on a fillet of points shows the radius of the last one found in the value
  // editors and highlights the dimensions of all the points' radii.
  void EditFromLastPoint(const std::vector<QARIQvoParm_var>& found);
  // The radii of all the fillet's points become the ones edited together, their dimensions
  // highlighted; shown is the one the value editors show.
  void HighlightEveryPointRadius(const QARIQvoParm_var& shown);
  // One handle per point the fillet holds that is not in before, at the point's place, its
  // dimension made; shown when it stands on an edge, unless the fillet has several values. The
  // new points' radius parameters, in the fillet's order.
  std::vector<QARIQvoParm_var> MakeHandlesOfNewPoints(const QARListValQARISpecObject_var& before);
  // The handle of a point the fillet took: placed, answering clicks, shown when it stands on an
  // edge (a fillet of several values keeps it hidden); the point's dimension highlighted.
  // A highlighted path (a picked point feature or plane) is put in the highlighted set instead, the
  // handle keeping it and staying hidden.
  void ShowNewPoint(const QARISpecObject_var& point, const QARMathPoint& position,
                    QARPathElement* highlighted = nullptr);
  // ---- Point features and planes imposed ------------------------------------------------------
  void MakeImposedElementAgents();
  void DestroyImposedElementAgents();
  // Filter of the vertex and point-feature agents: no sketch from the fourth level of the fillet on.
  bool _IsValidSelectionPoint(QARDialogAgent* agent, void* data);
  // Filter of the plane agent: a surface whose result is one planar face; a failed test refuses it.
  bool IsValidSelectionPlane(QARDialogAgent* agent, void* data);
  // The point-feature or plane agent that holds a pick, or null.
  QARPathElementAgent* ImposedElementPicker() const;
  // The picked point feature or plane becomes a variation point with the panel's value, or leaves
  // the fillet when it is one already; journaled.
  bool ImposeElement(QARPathElementAgent* picker);
  bool IsImposed(const QARISpecObject_var& element);
  QARPathElementAgent* featurePointAgent_ = nullptr;  // "Feature": point features to impose
  QARPathElementAgent* planeAgent_ = nullptr;         // "Surface": planes to impose
  ModelCallbackSet conicCallback_{1};                 // on the fillet's conic parameter

  QARRawCollPV pointHandles_;                                // one QARPrtVarFilletPoint per variation point
  QARPathElement* highlightedDimension_ = nullptr;           // one reference
  QARListValQARISpecObject_var edgesOfSelectedVertices_;     // brought at start, not yet journaled
  bool inputOfSelectedVertices_ = false;                     // they gave the fillet its input shape
  std::vector<QARPathElement*> highlightedDimensions_;       // one reference each
  std::optional<std::vector<QARIQvoParm_var>> radiusParms_;  // the parameters edited together
  QARListValQARBaseUnknown_var highlightedSetbacks_;
  QARDialogAgent* pointManipAgent_ = nullptr;  // "_PointManip": a point handle clicked

  QARPathElementAgent* edgeSelectionAgent_ = nullptr;      // "Edge": edges or faces to fillet
  QARPathElementAgent* keepEdgeSelectionAgent_ = nullptr;  // "KeepEdge"
  QARPathElementAgent* vertexAgent_ = nullptr;             // "Vertex": points to impose
  QARDialogAgent* propagationModeAgent_ = nullptr;         // "_PropagationMode"
  QARDialogAgent* variationModeAgent_ = nullptr;           // "_VariationMode"
  QARDialogAgent* edgeAgent_ = nullptr;                    // "_Edge": the edges field clicked
  QARDialogAgent* pointAgent_ = nullptr;                   // "_Point": the points field clicked
  QARDialogAgent* keepEdgeAgent_ = nullptr;                // "_KeepEdge": the keep field clicked
  QARDialogAgent* spineDialogAgent_ = nullptr;             // "_Spine": the spine field clicked
  QARDialogAgent* filletTypeAgent_ = nullptr;              // "_FilletType": the circle check
  QARFeatureImportAgent* spineAgent_ = nullptr;            // "SpineAgent": a curve picked
  QARDialogAgent* clearSpineAgent_ = nullptr;              // "ClearSelectSpineAgent"
  QARDialogAgent* internalSharpEdgeAgent_ = nullptr;       // "InternalSharpEdgeAgent"
  QARDialogAgent* tracksActivationAgent_ = nullptr;        // "TracksActivation"
  QARDialogAgent* g1ActivationAgent_ = nullptr;            // "G1Activation"
  QARISpecObject_var pointToReplace_;
  QARDialogState* edgeState_ = nullptr;
  QARDialogState* keepEdgeState_ = nullptr;  // "KeepEdgeState"
  QARDialogState* pointState_ = nullptr;     // "SelVertexPoint"
  QARDialogState* limitingState_ = nullptr;  // "PartingState"
  QARDialogState* spineState_ = nullptr;     // "SpineState"

  // ---- Feature selection --------------------------------------------------------------------
  // The state of the features whose intersection edges are filleted, its entries from the field
  // states and from the start, and its ways back.
  void BuildFeatureStates();
  // True when the fillet fillets the intersection edges of features.
  bool CondFeatureMode(void* data);
  // The propagation line chosen designates features: written and journaled, the limiting
  // elements and blends of the former edges withdrawn; false for a propagation along edges.
  bool ActSelectedFeatures(void* data);
  QARDialogAgent* selectedFeaturesPanelAgent_ = nullptr;  // "_SelectedFeaturesPanel"
  QARDialogState* selectedFeaturesState_ = nullptr;       // "SelectedFeaturesState"

  // ---- Features picked, intersected features and the intersect panel ---------------------------
  // Their agents and the classic intersect panel, made and destroyed with the command.
  void MakeFeatureAgents();
  void DestroyFeatureAgents();
  // The picks and the intersect panel's answers in the features state.
  void BuildFeaturePicks();
  // The state of the features the selected ones are intersected against, its entry from the
  // features state, and its ways back.
  void BuildAgainstFeatureState();
  // The intersected-features field clicked.
  bool ActSelectedAgainstFeatures(void* data);
  // The feature clicked in the intersect panel toggles among the selected features.
  bool ActSelectFeature(void* data);
  // The intersected-features field emptied: every intersected feature leaves the fillet.
  bool ActClearSelectAgainstFeatureAgent(void* data);
  // OK of the intersect panel keeps its choices; Cancel withdraws the selected features it lists.
  bool ActOKIntersect(void* data);
  bool ActCancelIntersect(void* data);
  // The selected features the shown intersect panel lists leave the fillet; the panel is hidden.
  void RemoveSelectedFeatures();
  // The intersect panel that exists, shown with the candidate features (each once) or hidden and
  // emptied; the features it lists.
  void ShowDialogVidIntersectPanel(const QARListValQARISpecObject_var& candidates);
  void HideDialogVidIntersectPanel();
  QARListValQARISpecObject_var IntersectPanelFeatures();
  void JournalObjectToFillet(const QARISpecObject_var& object, bool added) override;
  const char* JournalReceiver() const override { return ReceiverClass(); }
  void RefreshFeatureFields() override;

  QARPrtIntersectPanel* intersectPanel_ = nullptr;        // owned; null with the widget panel
  QARDialogAgent* panelSelectionAgent_ = nullptr;         // "PanelSelection"
  QARDialogAgent* intersectOKAgent_ = nullptr;            // "OKAgent"
  QARDialogAgent* intersectCancelAgent_ = nullptr;        // "CancelAgent"
  QARDialogAgent* clearSelectedFeaturesAgent_ = nullptr;  // "ClearSelectSelectedFeatures"
  QARDialogState* againstFeaturesState_ = nullptr;        // "SelectedAgainstFeaturesState"

  // ---- The values command -------------------------------------------------------------------
  // The values button answered in every field state (with prt_edit_variable_fillet).
  void BuildEditValuesTransitions();
  // Starts the values command on the fillet, on the widget's current value parameter when there is one.
  bool ActEditValuesPanelLaunch(void* data);
  void StartEditValuesCommand(const QARIQvoParm_var& currentParameter);
  // The values command is let go; with endItsRun, one still running over this command is ended
  // first, as a cancel.
  void ReleaseEditValuesCommand(bool endItsRun);
  // A values command that is open is ended and started again on what the fillet now holds.
  void RenewEditValuesCommand();
  // Back from the values command: the dimensions of the points picked in its table stay highlighted
  // and the last one's value is the panel's current value.
  void TakeOverFromEditValuesCommand();
  // Whether parameter is the value of one of the fillet's variation points.
  bool IsPointValueParameter(const QARIQvoParm_var& parameter);
  QARDialogAgent* editValuesPanelAgent_ = nullptr;                   // "_EditValuesPanel"
  QARPrtModifyVarFilletEditValuesCom* editValuesCommand_ = nullptr;  // one reference, until the next activation
  // ---- The widget panel ------------------------------------------------------------------------
  // With the widget display the command shows the edge fillet widget panel and the widget intersect
  // panel instead of the classic panels; the widget's events are turned into the notifications
  // the classic panel sends, so that one state graph serves both.
 public:
  QARVidFraDialog* GiveMyVidPanel() override;
  void ClickInVariableBtnVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickInConstantBtnVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickInnValuesBtnVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickInChordalOrRadiusBtnVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickInEdgeEditorVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickInVariationPointEditorVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickInComboVariationModeVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickInComboPropagationVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickInSelectedFeatureEditorVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickInPartingElementEditorVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickInRemovePartingElementIndicatorVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickInSpineEditorVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickInSpineCircleCheckVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickInConicParameterCheckVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickInTrimRibbonCheckVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickInInternalEdgeCheckVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickInBlendEditorVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickInTracksActivationVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickInG1RibbonBtnVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickInRelativeSetbackCheckVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickOkInIntersectPanelVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickCancelInIntersectPanelVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickInIntersectSelectorPanelVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  // The removal and replacement events of the widget's lists.
  void RemoveObjectToFilletVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ReplaceObjectToFilletVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void RemoveSelectedFeatureVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ReplaceSelectedFeatureVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void RemoveVariationPointVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ReplaceVariationPointVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void RemoveKeepEdgeFromMSVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ReplaceKeepEdgeFromMSVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void RemoveBlendCornerVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  // The context-menu notifications of the widget's lists, from any sender.
  void EditBlendCornerValuesPanelVID(QARCommand* sender, QARNotification* notification, void* data);
  void RemoveAllBlendCornerPanelVID(QARCommand* sender, QARNotification* notification, void* data);
  void CreateBlendFromCtxMenuVID(QARCommand* sender, QARNotification* notification, void* data);
  void RemoveAllVariationPointsPanelVID(QARCommand* sender, QARNotification* notification, void* data);

 private:
  // Builds the panel that exists and, for the widget panel, subscribes the command to its events.
  void InitializePanelDisplay();
  void AddEventHandlers();
  void AddPanelVidNotification();
  // Each reader asks the classic panel when there is one, then the widget, whose answer wins.
  int GetDialogVidCurrentPropagation();
  double GetDialogVidCurrentValue();
  QARIQvoParm_var GetDialogVidCurrentValueParm();
  int GetDialogVidCurrentVariationMode();
  // 1 for a radius, 0 for a chordal length; type is left as it was when no panel answers.
  void GetDialogVidChordalRadiusType(int& type);
  int GetDialogVidConicMode();
  // Whether the sharp-edge removal check is offered.
  bool GetDialogVidSharpEdgeRemovalSensitivity();
  bool GetDialogVidIntersectPanelVisibility();
  // The feature clicked in the intersect panel, and the features it lists (a new list the caller
  // owns; features is left as it was without an intersect panel).
  void GetDialogVidSelectedFeature(QARISpecObject_var& feature);
  void GetDialogVidStoredSpecs(QARListValQARISpecObject_var** features);
  // The tracks, G1 and sharp-edge removal checks of the panel shown.
  bool GetDialogVidTracks();
  bool GetDialogVidSharpEdgeRemoval();
  bool GetDialogVidG1Ribbon();
  // Each setter forwards to whichever panel exists.
  void SetDialogVidButtonVariationType(int type);
  // The blends' context menus and the widget's current setback follow the fillet's blends.
  void UpdateDialogVidBlendCtxMenu();
  void SetDialogVidComboCurrentPropagation(int& propagation);
  void UpdateDialogVidComboCurrentPropagation(int& listType);
  // A null spine empties the spine field.
  void SetDialogVidSpine(const QARISpecObject_var& spine);
  // A null element empties the parting field.
  void SetDialogVidPartingField(const QARISpecObject_var& element);
  void SetDialogVidObjectToFilletList(const QARString& listType);
  void SetDialogVidPointList(const QARString& listType);
  // The support element of either panel; the widget's type icons and the panel's title icon follow it.
  void SetDialogVidReferenceElementList(const QARISpecObject_var& element);
  void ShowInputOfPick(const QARISpecObject_var& input) override { SetDialogVidReferenceElementList(input); }
  // Sensitivities, visibilities and check states as the classic panel counts them (8 sensitive,
  // 2 shown, 0x40000 checked); the widget gets them as on or off.
  void SetDialogVidFilletTypeSensitivity(unsigned sensitivity);
  void SetDialogVidSharpEdgeRemovalSensitivity(unsigned sensitivity);
  void SetDialogVidSharpEdgeRemovalState(unsigned state, int notify);
  void SetDialogVidSelectedFeaturesFrameVisibility(unsigned visibility);
  // The radius editor of either panel shows parameter.
  void ModifyDialogVidParm(QARIQvoParm_var parameter);
  // 1 sensitive, 0 insensitive; the widget's OK flag takes any value.
  void SetOKDialogVidSensitivity(unsigned char value);
  // Sends a notification of class N from the command to itself, as the classic panel would.
  template <class N, class... A>
  void Notify(A&&... args);

  QARPrtEdgeFilletPanelVid* vidPanel_ = nullptr;                             // owned; null with the classic panel
  QARPrtEdgeFilletPanelVidWidget* edgeVidWidget_ = nullptr;                  // its widget, not owned
  QARPrtDressUpIntersectPanelVid* intersectPanelVid_ = nullptr;              // owned; null with the classic panel
  QARPrtDressUpIntersectPanelVidWidget* intersectPanelVidWidget_ = nullptr;  // its widget, not owned
  // ---- Parting element ----------------------------------------------------------------------
  // Its agents, made and destroyed with the command, and its field state.
  void MakePartingAgents();
  void DestroyPartingAgents();
  void BuildPartingFieldState();
  // The parting-element field clicked: the next face or surface picked becomes the element.
  bool ActPartingField(void* data);
  // A face or surface feature picked sets the parting element, replaces it, or clears it when it is
  // the element already; a face the fillet cannot take is refused ("PrtFilletInp7"). Journaled.
  bool ActPartingElementSel(void* data);
  // The parting field emptied: the fillet has no parting element; journaled.
  bool ActClearPartingField(void* data);
  // The element a picked face makes: its feature, or null when it is the parting element already.
  QARISpecObject_var FaceAsPartingElement(QARPathElement* picked, const QARISpecObject_var& current);
  // Writes the parting element into the fillet, shows and highlights it, journals it.
  void ChangePartingElement(const QARISpecObject_var& element, QARPathElement* picked);
  // The panels' display for what the fillet now holds.
  void UpdatePanelDisplayByCompatibility();
  // One entry of method on the fillet with the reference of element (Nothing when null).
  void JournalReference(const char* method, const QARISpecObject_var& element);

  QARDialogAgent* partingElementAgent_ = nullptr;                  // "_PartingElement"
  QARDialogAgent* clearPartingElementAgent_ = nullptr;             // "ClearSelectPartingElt"
  QARFeatureImportAgent* partingElementSelectionAgent_ = nullptr;  // "PartingElementSelAgent"
  QARHandle<QARPathElement> partingHighlight_;                     // the path that shows the parting element
  QARDialogState* partingFieldState_ = nullptr;                    // "PartingFieldState"

  // ---- Blends -------------------------------------------------------------------------------
  // Their agents, made and destroyed with the command, and the blend state.
  void MakeBlendAgents();
  void DestroyBlendAgents();
  void BuildBlendState();
  bool ActInBlendState(void* data);
  bool ActOutBlendState(void* data);
  // A picked vertex: its edges join the fillet with the panel's options, the new edges take the
  // panel's value at their vertices when the older edge mode asks for it, and a blend is made
  // there (with creation by vertex outside the blend field, only the edges). False when refused.
  bool CreateBlend(void* data);
  // The blend setback value entered: the blends are made again from the panel's setback.
  bool ActBlend(void* data);
  // The relative-setback check changed: written into the fillet, every blend vertex recomputed.
  bool ActChangeBlendActivation(void* data);
  // The blend field clicked.
  bool ActSelectBlend(void* data);
  // The points a vertex added: the last one's radius shown in the panel's editor, all their
  // dimensions highlighted as parameters edited together.
  void ShowNewPoints(std::vector<QARIQvoParm_var> made);
  // The radius dimensions of the points and the setback dimensions of the blends shown.
  void ShowAllDimensions();

  QARDialogAgent* blendPanelAgent_ = nullptr;       // "_BlendAgent": the blend field clicked
  QARDialogAgent* blendEditAgent_ = nullptr;        // "_Blend": a blend asked for
  QARDialogAgent* blendModeChangeAgent_ = nullptr;  // "BlendModeChange": the relative-setback check
  QARDialogState* blendState_ = nullptr;            // "BlendState"
  // The edges a vertex adds take the panel's value at their vertices.
  int oldVariableEdges_ = force_old_var_edges != 0 ? 1 : 0;

  // ---- Radius kind, radius or chordal length, radius values ---------------------------------------
 public:
  // 0 constant, 1 variable, 2 several values (a constant radius when several values are not
  // allowed). The fillet takes the kind whether a macro is recorded or not; the journal records a
  // switch between the constant and the variable automation kinds.
  void SwitchFilletType(int type);
  // The first radius parameter and those of the points renamed after the radius (chordal 0) or the
  // chordal length (chordal 1); their values stay.
  void MigrateParm(int& chordal);
  void MigrateParm(const QARIQvoParm_var& parameter, int& chordal);

 private:
  void MakeRadiusKindAgents();
  void DestroyRadiusKindAgents();
  // The radius kind, radius-or-chordal and conic choices answered in the states that offer them;
  // "_Rad" held by every state.
  void BuildKeepEdgeKindTransitions();
  void BuildRadiusKindTransitions();
  bool OnFilletVariationChange(void* data);
  bool OnFilletTypeChange(void* data);
  bool OnConicChange(void* data);
  // ActPoint's part: the fillet takes the command's kind when they differ, its points imposed
  // anew at the vertices of its edges from its radius; false when no switch was due.
  bool SwitchToCommandFilletType();
  // The switch begun in entry, from the automation kind of receiver to the variable (or constant)
  // kind, inserted with the fillet under its new kind.
  void JournalKindSwitch(QARICallTrac2* entry, const char* receiver, bool variable);
  // The kind written into the fillet, as its radius kind and its fillet type.
  void StoreFilletType(int type);
  // The edges that imposed points brought ("TemporaryList") withdrawn from the fillet, the list
  // emptied; answers them.
  QARListValQARISpecObject_var WithdrawTemporaryEdges();
  // The panels' display for the fillet's compatibility mode.
  void ShowCompatibilityMode();
  // The current radius parameter followed: each change of its value runs UpdateRadiusParm.
  void FollowRadiusParm(const QARIQvoParm_var& parameter);
  // A radius value changed: the setbacks that follow the radius computed again, the value
  // recorded, the parameters edited together given it, the preview offered. A change of the value
  // of point, other than the one the value editor shows (its dimension dragged, say), is that
  // point's alone: it is not spread.
  void UpdateRadiusParm(QARIQvoParm* point = nullptr);
  void RecomputeRelativeSetbacks();
  // Every blend vertex of the fillet computes its setbacks again; an error is shown and the next goes on.
  void RecomputeBlendVertices();
  void CopyToParametersEditedTogether();

  QARDialogAgent* changeFilletTypeAgent_ = nullptr;  // "ChangeFilletTypeAgent": radius or chordal length
  QARDialogAgent* changeVariationAgent_ = nullptr;   // "ChangeFilletVariationAgent": the radius kind
  QARDialogAgent* conicAgent_ = nullptr;             // "ConicAgent": the conic check
  int filletType_ = 0;                               // 0 constant, 1 variable, 2 several values
  const unsigned char multiValueAllowed_ = 1;
  ModelCallbackSet valueCallback_{1};  // on the radius parameter the panels edit (_ValueCallbackId)

  // ---- Radius values of edges that left the fillet ---------------------------------------------
  // For each edge given (edges of the fillet about to leave it, in order), the radius values of its
  // variation points saved so that the edge added in its place takes them back: one block per edge
  // (its count may be 0); the values of the vertices among its points are saved apart, for the
  // next points picked.
  void StoreOldRadiusValues(const QARListValQARISpecObject_var& edges);
  // The radius values the edges added by a selection take: the oldest saved block given back to
  // each edge it fits, else, in the older edge mode, the panel's value on the whole edge; the new
  // points journaled, their handles made, the last one's value shown. False when the fillet could
  // not take the panel's value on some edge (the user is told after the rest of the selection).
  // With shownLater the new points' parameters go there, for the caller to show once it made the
  // dimensions.
  bool GiveRadiiToAddedEdges(const QARListValQARISpecObject_var& added, bool givesBackOldValues = true,
                             std::vector<QARIQvoParm_var>* shownLater = nullptr);
  // A point picked while vertex values are saved takes the oldest of them (with its formula) in
  // place of the panel's value, and that record is used up; false, nothing done, when none is saved.
  bool ImposeOldPointValue(const QARISpecObject_var& point, double& value);
  // The panel's value on the whole of edge, just added, its new points journaled; false when the
  // fillet refused it.
  bool ImposeValueOnAddedEdge(const QARISpecObject_var& edge, double value);
  // The points of edge among points saved, in order; their number.
  int StoreOldRadiusValuesOf(const QARISpecObject_var& edge, const QARListValQARISpecObject_var& points);
  void StoreOldPoint(const QARISpecObject_var& spec, double value, double ratio, const QARIQvoParm_var& parameter);
  // A new parameter taking over the formula that drives parameter, or null when none drives it.
  QARIQvoParm_var TakeOverFormula(const QARIQvoParm_var& parameter);
  // The oldest saved block given back to edge, just added; false when no block fits.
  bool GiveBackOldRadiusValues(const QARISpecObject_var& edge);
  // Point i of the oldest block imposed on edge; false when the fillet refused it ("PrtFilletInp9"):
  // the value then goes to the whole edge.
  bool GiveBackOldPoint(size_t i, const QARISpecObject_var& edge);
  // The formula, or else the value, saved for a point given to the new parameter.
  static void GiveBackValue(const QARIQvoParm_var& saved, double value, const QARIQvoParm_var& parameter);
  // Each point the fillet holds that is not in before, journaled with its value.
  void JournalNewPoints(const QARListValQARISpecObject_var& before);

  QARListValQARISpecObject_var oldRibbonSpecs_;  // the point to impose again, or null: a new point on the edge
  std::vector<double> oldRibbonValues_;          // the radius at the point
  std::vector<double> oldEdgeValues_;            // where the point lay along its edge, as a ratio of its length
  std::vector<QARIQvoParm_var> oldEdgeSpecs_;    // the parameter that took over the point's formula, or null
  std::vector<int> oldEdgeIndexes_;              // the number of points saved for each edge, oldest first
  std::vector<QARIQvoParm_var> oldPointSpecs_;   // the radius parameters of the vertices saved, oldest first
  std::vector<double> oldPointValues_;           // their values
};
