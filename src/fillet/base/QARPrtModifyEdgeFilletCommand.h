// QARPrtModifyEdgeFilletCommand: the base of the edge fillet definition commands (constant and
// variable radius). It adds the agents that clear selections, pick the vertex of a blend and edit
// limiting elements from the context menu; asks about implicit cliff edges when the command starts
// and about sharp-edge removal or the extraction of the geometry at OK; gives the options of the
// fillet's model that the panels show (the compatibility mode); withdraws objects to fillet and
// edges to keep with the limiting points on them; and shows the limiting elements' arrows. The
// classic edge fillet panel turns the user's list edits, closed list panels, blend actions and
// options into its calls; each command reports its own errors in the error panel.
#pragma once

#include <functional>
#include <vector>

#include "fillet/base/QARPrtModifyBaseFilletCommand.h"
#include "qar/brep.h"
#include "qar/features/part.h"
#include "qar/path.h"

class QARPrtEdgeFilletPanelVidWidget;
class QARSpecialFeatureAgent;
class QARPrtSetbackPointManipulator;
class QARPrtUserFilterToolbarListener;

class QARPrtModifyEdgeFilletCommand : public QARPrtModifyBaseFilletCommand {
  QAR_DECLARE_CLASS(QARPrtModifyEdgeFilletCommand)
 public:
  QARPrtModifyEdgeFilletCommand(const QARString& name, int createFlag, const QARString* context);
  ~QARPrtModifyEdgeFilletCommand() override;
  QARPrtModifyEdgeFilletCommand(const QARPrtModifyEdgeFilletCommand&) = delete;
  QARPrtModifyEdgeFilletCommand& operator=(const QARPrtModifyEdgeFilletCommand&) = delete;

  // "QARPrtModifyEdgeFilletCommand", then the fillet base's chain.
  const char* GetResourceFilename(int index) const override;
  // Asks whether implicit cliff edges stay activated on a recent fillet that has them.
  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  // Validates the fillet, then asks what its update status calls for: extracting the geometry of
  // a failed update, or removing the sharp edges an implicit cliff edge made.
  bool OkAction(void* data) override;
  // The fillet is updated at OK without the temporary setback parameter its setback editor held
  // as its child.
  bool UpdateOKAction(void* data) override;
  // A preview needs an object to fillet and a positive radius.
  bool PREVIEWAllowed() override;

  // The options of the fillet's model the panels show and enable (bits of GetModelCurrentMode),
  // with 0x800 (and 0x8 when neither chordal nor variable) once the fillet's model flag is set.
  int CheckCompatibilityMode();
  int GetModelCurrentMode();
  // The variation type the panel shows: 0 constant, 1 variable, 2 several values.
  void GetDialogVidRadioButtonVariationType(int& type);
  void UpdateDialogVidPanelDisplay(int& mode);

  // Which propagation lines the panels offer (the list types of the propagation combo): 5 when
  // the part's fillet touches functional features, by the intersect-edge filter in shape and
  // volume designs, 1 in a rules-based part, else 0.
  virtual int GetPropagModeType();
  // 5 when the body, or a body one of its boolean operations works with, holds a functional solid.
  int IsAFunctionalSolidInBody(const QARIBasicTool_var& body);

  // Both edge fillet commands' condition on a picked vertex: it makes a blend while the blend
  // field is active, or with creation by vertex.
  bool IsVertexSelectionOK(void* data);
  // The agent that hears the toolbar listener's intersect-edge setting, made when the listener is.
  void MakeUserFilterAgent();
  // The intersect-edge mode of the setting change the user-filter agent holds (0 when none), the
  // agent armed again.
  int TakeToolbarMode();
  // The propagation a toolbar intersect-edge mode imposes on a fillet whose propagation is current:
  // the intersection edges for intersection edges, minimal when C1 intersection edges are taken or
  // the intersection edges are no longer.
  static int ToolbarPropagation(int mode, int current);
  // The trim-ribbons option of the panel written to the fillet; its agent is armed again.
  bool ActSelectTrimType(void* data);
  // 1 when the panel's trim-ribbons check is set.
  int GetDialogVidFilletTrimRibbon();
  // A fillet left without objects to fillet and edges to keep loses its support, unless one of
  // its limiting elements lies on a shape of its own.
  void UpdateReferenceElementInCaseUnresolved();

  // The objects to fillet (edges or features): removed from the fillet with the limiting points
  // on them, or the one the next selection replaces; closing their list panel forgets it.
  virtual void RemoveFilletElts(const QARListValQARISpecObject_var& objects);
  virtual void ReplaceFilletElt(const QARISpecObject_var& object);
  virtual void CloseSelectorFilletElt();
  // The features an intersection fillet works against leave it, the last first, each journaled;
  // the one the next pick would have replaced is forgotten. The panels show what is left.
  virtual void RemoveIntersectedFeatures(const QARListValQARISpecObject_var& features);
  virtual void ReplaceIntersectedFeature(const QARISpecObject_var& feature);
  // The points of a variable radius, and the highlight of the handles that show those given.
  virtual void RemovePoints(const QARListValQARISpecObject_var& points) = 0;
  virtual void ReplacePoint(const QARISpecObject_var& point) = 0;
  virtual void CloseSelectorPoint() = 0;
  virtual void ManagePointHighlight(const QARListValQARISpecObject_var& points) = 0;
  // The blends (corner setbacks): edited in the setback command, removed (answering a status),
  // or the next one made from a vertex (and that no longer once the blend list's selection is
  // cleared).
  // Editing starts the corner setback command on the first blend given. Several blends without
  // creation by vertex are refused ("PrtFilletInp50", E_FAIL) and nothing starts; the caller's
  // list is left as given.
  virtual HRESULT EditBlend(const QARListValQARISpecObject_var& blends);
  // The modes the cliff-edge questions' answers set (here and in the classic panel's conic
  // check): written to the fillet and journaled, each only when it changes.
  enum class Answered { Implicit, SharpEdgeRemoval };
  void SetAnsweredMode(Answered mode, int value);
  // The conic section the panels wrote into the fillet, journaled whatever state the command is
  // in, also while a command stacked on it runs.
  void JournalConic(QARCommand* sender, QARNotification* notification, void* data);
  // ---- Intersection edges ------------------------------------------------------------------------
  // With the blend-corner or the shape-design intersection switch, each object that is an
  // intersection edge of kind 1 or 2 gives its initial edge, made a feature of the temporary body
  // (appended to initialEdges when given), and is appended to replaced; edge receives the cell of
  // the last initial edge in the fillet's input body. Once an initial edge was made, the warning
  // "MinimalPropagation" is shown once. An object the host cannot answer for is skipped.
  void CreateInitEdges(const QARListValQARISpecObject_var& objects, QARListValQARISpecObject_var* initialEdges,
                       QARListValQARISpecObject_var* replaced, QARIREdge_var& edge);
  // Each intersection edge given withdraws from the fillet the first object to fillet whose
  // propagation covers one of its cells, with that object's blends.
  void ReplaceInitEdgeWithIntersectionEdge(const QARListValQARISpecObject_var& intersectionEdges);
  // 1 when one cell of edge is among the oriented cells of the intersection edge, else 0 (also
  // when the host cannot answer).
  int IsSame(const QARIMfIntersectionEdge_var& intersectionEdge, const QARIREdge_var& edge);
  // Whether a fillet of spec can stop on face: the host finds a limit cell on it.
  bool IsSharp(const QARIRSur_var& face, const QARISpecObject_var& spec);
  // The blends whose setbacks lie on element leave the fillet; once none remains the panel's
  // setback editor shows the fillet's own setback.
  void RemoveAssociatedBlend(const QARISpecObject_var& element);
  // With the blend-corner interface, the blends of the objects about to be withdrawn leave the
  // fillet, the blend field and the indicators following.
  void WithdrawBlendsOfObjects(const QARListValQARISpecObject_var& objects);
  // The fillet's blends shown in the panel's blend field, and taken away from it.
  void FillBlendPanel();
  void UnsetBlendPanel();
  // The value of the setback editor: the classic panel's, the widget's where the widget is shown.
  double GetDialogVidSetbackValue();
  // The setback editors of both panels show parm.
  void ModifyDialogVidSetbackParm(const QARIQvoParm_var& parm);
  // A blend shown in the blend field of both panels; the fields emptied; their blend menus (and the
  // widget's setback editor) following the fillet's blends.
  void SetDialogVidBlend(const QARISpecObject_var& blend);
  void UnsetDialogVidBlend();
  void UpdateDialogVidBlendCtxMenu();
  // Removing takes the blends given out of the fillet and refills the blend field; the panel's
  // setback editor falls back on the fillet's own setback once no blend remains. S_OK.
  virtual int RemoveBlendSpec(const QARListValQARISpecObject_var& blends);
  // ---- Vertex blends ----------------------------------------------------------------------------
  // With creation by vertex, each vertex of the current selection brings its edges (as a pick of
  // it would) and the selection is emptied; a null element stops the reading, leaving the
  // selection as it is. False without creation by vertex.
  bool ActReadCSOForVertexSel();
  // The edges bounded by the vertex the vertex-blend agent holds (the agent is armed again) that
  // the fillet does not hold yet join it; a smooth edge is dropped with a warning; an edge the
  // fillet cannot take refuses the whole pick ("PrtFilletInp34" in the part context,
  // "PrtFilletInp35" in the others). The edges added, in the vertex's order.
  QARListValQARISpecObject_var AddEdgesFromVertex();
  // In a shape design, a fillet without input yet takes it from the cell picked: the body the cell
  // belongs to becomes its input, shown as the panels' reference element, and the panels follow it.
  // Whether the pick gave the fillet its input.
  bool TakeInputOfPick(QARIBRepAccess_var picked);
  // The input a pick gave (taken) goes again when the fillet holds no more edges than heldBefore.
  void GiveBackInputOfRefusedPick(bool taken, int heldBefore);
  // Shows the input a pick gave the fillet in the panels.
  virtual void ShowInputOfPick(const QARISpecObject_var& input) { SetReferenceElementListVidDialog(input); }
  // In the functional context, the vertex the vertex-blend agent holds is checked as an input of
  // the functional fillet (a refusal raises its error, the vertex taken out of the highlight) and
  // resolved into the functional support; E_FAIL when nothing was done.
  HRESULT SetSupportForVertexBlend();
  // Makes the handle of every setback of the fillet's blends again and marks each blend in the
  // viewer; the panel's setback editor shows the setback of the longest edge. A setback whose
  // edge no longer resolves removes every blend and answers 1; else 0. select is the caller's
  // (1 when a single setback is to be highlighted).
  int ComputeBlend(int select);
  // One indicator at the vertex of each blend, labelled with the blend's alias ("Blend Vertex"
  // without one).
  void AddBlendIndicators();
  // The panel's setback value written to the fillet, which makes the blends it now has; more
  // than four blends without the blend-corner interface are refused ("PrtFilletInp23") and every
  // blend removed.
  void ManageBlend();
  // Every blend leaves the fillet with its setback handles and indicators; the setback editor
  // falls back on the fillet's own setback. caller is not read.
  void RemoveBlend(QARBaseUnknown* caller);
  // A setback parameter changed: every setback takes the panel's setback value, or keeps its own
  // while the corner setback command edits them, never beyond the end of its edge; the handles
  // follow.
  void UpdateSetbackParm();
  // The first knowledge parameter among the fillet's children named as the temporary setback
  // value (strSetBackValue), null when none.
  QARIQvoParm_var GetTempSetBackParm();
  // The blend changes journaled for the replay, on the fillet's receiver: the setback value written,
  // which makes the blends of every corner the fillet's edges now have ("put_SetBackValue"), every
  // blend withdrawn ("WithdrawBlends"), the relative-setback mode ("put_RelativeSetback").
  void JournalSetBackValue(double value);
  void JournalBlendsWithdrawn();
  void JournalRelativeSetback(int relative);
  // One entry of method on the fillet's receiver with an integer argument.
  void JournalInteger(const char* method, int value);
  // The blend leaves the fillet, journaled by its rank among the fillet's blends as it stood
  // ("WithdrawBlend"): a removed blend lies nowhere a macro could name it by.
  void WithdrawBlendJournaled(const QARISpecObject_var& blend);
  virtual void CreateBlendFromVertex() = 0;
  virtual void DoNotCreateBlendFromVertex() = 0;
  // Brings a fillet of an older release up to date before its sharp-edge option changes;
  // contextCode is the panel's.
  virtual void UpgradeOldFillet(int contextCode) = 0;

  // The limiting elements and edges to keep the next selection replaces, and their removal.
  void CloseSelectorPartingElement() override;
  void RemoveKeepElts(const QARListValQARISpecObject_var& edges) override;
  // Every edge the fillet keeps, or every object it fillets, leaves it through the kind's
  // RemoveKeepElts or RemoveFilletElts (nothing without one).
  void RemoveAllKeepElts();
  void RemoveAllFilletElts();
  void ReplaceKeepElt(const QARISpecObject_var& edge) override;
  void CloseSelectorKeepElt() override;

  // The arrow of a limiting element, configured for the fillet's software level.
  void CreateRepManipulator(QARPrtFilletMultiAxis* arrow, QARISpecObject_var element) override;
  // Rebuilds the arrows of every limiting element; show also refills the panel's limiting list.
  void DisplayPointLimiting(unsigned char show) override;
  // The arrows and the point handles of every limiting element of the fillet, as a loaded fillet
  // shows them at its software level. E_FAIL when the feature is no fillet.
  HRESULT ComputeParting();
  // The first object to fillet whose cells hold the edge: read from the objects' designations,
  // so that asking makes no feature.
  QARIMfBRepFeature_var GetFilletRibbonEdge(const QARIREdge_var& edge) override;
  // Removes the limiting points that lie on edge (an element leaving the fillet).
  void RemoveAssociatedPointsOnEdges(const QARISpecObject_var& edge);
  // Whether a point's support edge is edge: the same object, the same cells, or with the blend
  // corners or shape-design intersections the same intersection result.
  static bool LiesOn(const QARISpecObject_var& support, const QARISpecObject_var& edge);
  // The clear-all of the limiting list: every limiting element leaves the fillet with its arrow
  // and handle, and the limiting agents are armed again. True.
  bool ClearSelectionPartingList(void* data);
  // The condition of the limiting agents: an edge, standing for a point on it, is refused while
  // the fillet's propagation is 4 or 7; a face limits the fillet only when it is planar.
  bool _IsValidSelectionPartingPoint(QARDialogAgent* agent, void* data);
  // A feature was edited from a context menu: the arrows are made again on what the fillet's
  // limiting elements now are, the panel's lists left as they are. True.
  bool UpdateLimitingVisu(void* data);

 protected:
  // ---- Picks of objects to fillet ---------------------------------------------------------------
  // The preselection's picks of cells that the fillet takes (in the part context) join
  // selectedPaths_, which ToggleSelectedPaths then applies to the fillet; the selection is
  // emptied. True.
  bool ActReadCSO(void* data);
  // Takes the vertices of the selection before its other picks are applied; true when they
  // brought objects that the run applying the selection must take as its own. A command without
  // vertex picks at start takes none.
  virtual bool TakeVerticesOfSelection() { return false; }
  // Toggles each path of selectedPaths_ in the fillet, as a pick in the view does; a command
  // without objects of its own to pick lets the paths go.
  virtual void ToggleSelectedPaths() { ReleaseSelectedPaths(); }
  void ReleaseSelectedPaths();
  // What RemoveFilletElts withdraws, raising the host's errors it meets.
  void WithdrawFilletElts(const QARListValQARISpecObject_var& objects);
  // The 1-based index of the object of objects that designates cell, or the cell path picks; 0
  // for none.
  static int IndexOfCell(const QARListValQARISpecObject_var& objects, const QARCell* cell);
  static int IndexOfPick(QARPathElement* path, const QARListValQARISpecObject_var& objects);
  // The feature the fillet takes for the edge (featurized with edgeMode) or face that path
  // designates (null: nothing to add). In the part context an element the fillet does not take (of
  // another body, of a surface) is refused ("PrtFilletInp34"); a smooth edge, an edge between fewer
  // or more than two faces or a face without a sharp edge leaves the highlight and is refused
  // ("PrtFilletInp1", "PrtFilletInp31", "PrtFilletInp2").
  QARISpecObject_var FeatureToAdd(QARPathElement* path, unsigned edgeMode = MfTemporaryBody);
  // Refuses, with its key, a picked edge or face the fillet cannot take; changes nothing else.
  void CheckPickToAdd(QARPathElement* path);
  // The edge of access that picked designates joins the edges to keep (added, out of the
  // highlight) and the fillet keeps its edges to keep from then on, or leaves them when it is kept
  // already (added left null); false when the edge could not be made a feature. A pick the fillet
  // refuses raises "PrtFilletInp34" in the part context, "PrtFilletInp35" in the others. The
  // caller journals and refreshes the panel.
  bool ToggleKeepEdge(QARPathElement* picked, const QARIBRepAccess_var& access, QARISpecObject_var& added);
  // Whether an input of an edited fillet no longer designates a cell.
  static bool IsUnresolvedInput(const QARISpecObject_var& element);
  // Whether an input of the fillet is a face feature, a vertex feature.
  static bool IsFace(const QARISpecObject_var& element);
  static bool IsVertex(const QARISpecObject_var& element);
  // What the limiting elements of an edited fillet lost.
  struct LostLimits {
    int supports = 0;  // points on edges whose edge is gone
    int faces = 0;
    int vertices = 0;
  };
  // The limiting points on edges that are gone, faces and (with vertices) vertices that no longer
  // resolve leave the fillet, the last first; the faces and vertices are shown as unresolved.
  // journaled: each withdrawal is journaled, so that a replay ends without it too. The points on
  // the elements of held stay: a later question decides what becomes of them.
  LostLimits WithdrawLostLimitingElements(bool vertices, bool journaled = false,
                                          const QARListValQARISpecObject_var& held = QARListValQARISpecObject_var());
  // The objects an edited fillet lost leave it with their blends and the points along them, shown
  // as unresolved, each withdrawal journaled by method so that a replay on the changed part ends
  // without them too.
  void WithdrawLostObjects(const QARListValQARISpecObject_var& lost, const char* method);
  // The edges to keep an edited fillet lost leave it, journaled "WithdrawEdgeToKeep".
  void WithdrawLostKeepEdges(const QARListValQARISpecObject_var& lost);
  // The intersection edges (kinds 1 and 2) of an intersection fillet (propagation 8, with
  // prt_blend_corner or prt_ZIV) that a tangency propagation would fillet as their own edges.
  QARListValQARISpecObject_var IntersectionEdgesTangencyWouldTake();
  // Asks "IntersectionEdgeWarning" in the yes/no panel: true when the user takes tangency.
  static bool ConfirmTangencyForIntersectionEdges();
  // One journal entry of method on the fillet, named by the automation interface receiver, per
  // object given: the object's reference and, when value is given, that value.
  void JournalEachObject(const char* receiver, const char* method, const QARListValQARISpecObject_var& objects,
                         const double* value);
  // "put_EdgePropagation": 0 for minimal, 1 for any other propagation; then, for a propagation
  // other than minimal and tangency, "put_Propagation" with it, which the replay needs.
  void JournalEdgePropagation(int propagation);

  // ---- Features of intersection-edge fillets ------------------------------------------------------
  // The features whose intersection edges are filleted (the fillet's selected features, its
  // objects then) and the features they are intersected against.
  enum class FeatureRole { Selected, Intersected };
  // The agent that takes whole features picked in the view for role, with the pick types of the
  // command's context.
  QARSpecialFeatureAgent* MakeFeatureSelectionAgent(const char* name, FeatureRole role);
  // The filter of both feature agents: a functional feature or a volume may be picked, a solid
  // only when it is selectable against the fillet's tool.
  bool _FilterIntersectionFilletSelection(QARDialogAgent* agent, void* data);
  // Whether object, or the boolean operation that brings its body into tool, lies among tool's
  // children before the fillet.
  bool _IsObjectSelectable(const QARISpecObject_var& object, const QARIBasicTool_var& tool);
  // Whether feature lies in the fillet's body, a functional specification by the feature that
  // realizes it; a fillet of a geometrical set takes any feature.
  bool IsFeatureUnderSameBody(const QARISpecObject_var& feature);
  // The fillet's intersection setting dropped when it intersects nothing: neither first nor
  // second operands.
  void RemoveUnusefulBrep();
  // Both edge fillet commands' leave action of their feature states: RemoveUnusefulBrep.
  bool RefreshLeaveAction(void* data);
  // The 3D labels of the features of a fillet that fillets features: each selected feature, and
  // for propagation 7 each intersected feature, labelled on the first face of its result.
  void AddFeatureIndicator();
  void AddFeatureIndicators(const QARListValQARISpecObject_var& features, const char* key, const char* fallback);
  // The command's labels made again: those of the features, then those of the blends.
  void RefreshIndicators();
  // The features that bound the objects to fillet: for each object in order (an intersection
  // edge standing for its initial edge with the blend corners), the feature of its first side's
  // face, then of its second side's; a feature may come more than once.
  void GetListOfPotentialFeaturesToBeFilleted(QARListValQARISpecObject_var& features);
  // feature joins role's list of the fillet, or leaves it when the list holds it; journaled.
  void ToggleFeature(FeatureRole role, const QARISpecObject_var& feature);
  // The feature agent picked for role: the feature of its value is toggled, the one waiting to be
  // replaced leaving first; the agent is armed again. A feature outside the fillet's body leaves
  // the highlight and is refused: "PrtFilletInp34" in the part context, or for an intersected
  // feature in every context, "PrtFilletInp35" otherwise.
  void TogglePickedFeature(QARPathElementAgent* agent, FeatureRole role);
  // The pick of agent toggled as above and shown; an error is shown in the error panel.
  void ShowPickedFeature(QARPathElementAgent* agent, FeatureRole role);
  // A feature picked in the view toggles among the selected features, or among the intersected
  // features, whose field is armed again. True.
  bool ActSelectFeatureAgent(void* data);
  bool ActSelectAgainstFeatureAgent(void* data);
  // Every intersected feature leaves the fillet.
  void ClearIntersectedFeatures();
  // The intersect panel cancelled: the selected features it listed leave the fillet, journaled,
  // and the fillet forgets the intersection it computed.
  void CancelIntersectChoices(const QARListValQARISpecObject_var& listed);
  // The journal entry of a selected feature that joined (added) or left the fillet, as the object
  // to fillet it is: "AddObjectToFillet", "WithdrawObjectToFillet".
  virtual void JournalObjectToFillet(const QARISpecObject_var& object, bool added);
  // The automation interface the journal names the fillet by.
  virtual const char* JournalReceiver() const;
  // The panels' feature fields and the dimensions show what the fillet now holds.
  virtual void RefreshFeatureFields() {}

  // The fillet's software level of "ModifFillet1" (0 without a configuration).
  int SoftwareLevel() const;
  // The widget panel's widget as the edge fillet widget it is; null with the classic panel.
  QARPrtEdgeFilletPanelVidWidget* EdgeVidWidget() const;

  QARPathElementAgent* vertexBlendAgent_ = nullptr;  // "VertexBlend"
  QARDialogAgent* trimTypeAgent_ = nullptr;          // "_TrimType", made by the subclasses
  QARDialogAgent* clearSelectionAgent_ = nullptr;    // "ClearSelectionAgent"
  QARDialogAgent* clearSelectPointAgent_ = nullptr;  // "ClearSelectPointAgent"
  QARDialogAgent* limitingEditionAgent_ = nullptr;   // "LimitingEditionAgent"
  QARISpecObject_var filletEltToReplace_;
  QARISpecObject_var intersectedFeatureToReplace_;
  QARDialogAgent* clearSelectFilletElementsAgent_ = nullptr;  // "ClearSelectFilletElements"
  QARDialogAgent* clearSelectKeepEdgesAgent_ = nullptr;       // "ClearSelectKeepEdges"
  int setbackEditionRunning_ = 0;
  int inBlendSelection_ = 0;  // 1 while the blend field is active: a vertex then makes a blend
  std::vector<QARPrtSetbackPointManipulator*> setbackHandles_;  // one per setback, owned
  // Follows the user's intersect-edge filter; null where the filter does not apply.
  QARPrtUserFilterToolbarListener* userFilterListener_ = nullptr;
  // "UserFilterAgent": hears the listener's intersect-edge setting where the command follows it.
  QARDialogAgent* userFilterAgent_ = nullptr;
  std::vector<QARPathElement*> selectedPaths_;  // one reference each; emptied by each run
  // The features of an intersection-edge fillet picked in the view, made and ended by the
  // subclasses: the selected features, the intersected ones, and the intersected-features field.
  QARSpecialFeatureAgent* featureSelectionAgent_ = nullptr;         // "_FeatureSelectionAgent"
  QARSpecialFeatureAgent* againstFeatureSelectionAgent_ = nullptr;  // "_AgainstFeatureSelectionAgent"
  QARDialogAgent* selectedAgainstFeaturesAgent_ = nullptr;          // "SelectedAgainstFeatures"

  // ---- Setback highlights ----------------------------------------------------------------------
  // The dimension of a setback's distance put in the highlighted set and kept; all those kept
  // taken out of it again; or let go of while they stay highlighted. When the command ends, every
  // dimension it highlighted leaves the highlighted set, those let go of too.
  void HighlightSetbackDimension(const QARIQvoParm_var& parm);
  void UnhighlightSetbackDimensions();
  // The dimensions of the setbacks of the fillet's blend of that rank (from 1) taken away, before
  // the blend goes: they would show, and let the user drag, distances no blend holds.
  void RemoveSetbackDimensions(int blend);
  // The setback parameter of one of the fillet's blends that parameter is, or null.
  QARIQvoParm_var SetbackParameterOf(QARBaseUnknown* parameter);
  void LetGoOfSetbackDimensions();
  void EndSetbackHighlights();
  // The dimensions kept highlighted put in the highlighted set again, after it was emptied.
  void RestoreSetbackHighlights();
  // The distance of every setback of the blends, in order, before the corner setback command edits
  // them: a distance it then changes is the one highlighted.
  void SaveSetbackValues();
  // The paths of the setback dimensions shown highlighted.
  const std::vector<QARHandle<QARPathElement>>& GetBlendHighlightPaths() const { return blendHighlightPaths_; }
  // Each setback of the fillet's blend of that rank (from 1), in the fillet's order, with its point
  // and distance (null where it gives none), until found answers true: whether it did.
  using SetbackTest = std::function<bool(const QARISpecObject_var& setback, const QARISpecObject_var& point,
                                         const QARIQvoParm_var& parm)>;
  bool FindSetbackOfBlend(int blend, const SetbackTest& found);
  // Each setback of the fillet's blends that has a distance, blend after blend, with its point.
  using SetbackVisitor = std::function<void(const QARISpecObject_var& point, const QARIQvoParm_var& parm)>;
  void ForEachSetbackParm(const SetbackVisitor& visit);

 private:
  void DestroySetbackHandles();
  // A setback handle hidden, its callback on its parameter removed, and destroyed.
  void DestroySetbackHandle(QARPrtSetbackPointManipulator* handle);
  // After blends left the fillet, the handles of their setbacks go and the setback editors show a
  // setback of a blend that remains (the one on the longest edge), or the fillet's setback value.
  void ForgetWithdrawnSetbacks();
  // The parameter of the setback on the longest edge of the fillet's blends; null without one.
  QARIQvoParm_var LongestEdgeSetbackParm();
  // A handle on a setback, following its parameter, kept with the others.
  void MakeSetbackHandle(const QARISpecObject_var& setback, const QARIQvoParm_var& parm);
  bool placingSetbacks_ = false;                                // the setbacks' own writes call UpdateSetbackParm back
  std::vector<QARHandle<QARPathElement>> blendHighlightPaths_;  // setback dimensions highlighted
  std::vector<QARHandle<QARPathElement>> releasedHighlightPaths_;  // let go of, still highlighted
  std::vector<double> savedSetbackValues_;
  // The path of the edge access bounded by the vertex of vertexPath; one reference for the caller.
  static QARPathElement* EdgePathAt(QARPathElement* vertexPath, QARBaseUnknown* edge);
  // Whether one of the fillet's intersection edges of kind 1 or 2 stands for edge (blend corners
  // on, tangency propagation).
  bool HoldsAsIntersection(const QARListValQARISpecObject_var& held, QARBaseUnknown* edge, int propagation);
  static bool HoldsTopologicalEdge(const QARListValQARISpecObject_var& held);
  // Whether the edges of a picked vertex are featurized as C1 intersections.
  bool UsesC1Featurization(int propagation);
  // Raises the refusal of an edge of the vertex the fillet cannot take.
  void CheckVertexEdge(QARPathElement* edgePath);
  // The question of OK on an update that needed implicit cliff edges.
  void AskSharpEdgeRemoval();
  // The question of OK on a failed update: extract its geometry; answers OK's new result, or r.
  bool AskExtraction(void* data, bool r);
  // The command's feature updated as the user interface updates it, its report shown when an
  // edited feature is left in error; an error of the update is dropped.
  void UpdateWithReport();
  // The bits of the objects to fillet: a face among them (0x10000), edges to keep (0x10), no
  // implicit cliff edges (0x200).
  int ObjectsMode(const QARListValQARISpecObject_var& objects);
  // Whether one of the objects designates a face.
  static bool HoldsAFace(const QARListValQARISpecObject_var& objects);
};
