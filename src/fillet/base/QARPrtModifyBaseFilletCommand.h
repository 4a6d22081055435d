// QARPrtModifyBaseFilletCommand: the base of the fillet definition commands (constant and variable
// radius edge fillets, face-face and tritangent fillets) as the fillet launchers and edit commands
// drive them: built by class name with a creation flag and a context string, then handed the
// fillet to define. It keeps the fillet, its classic panel, the side arrows and the handles of its
// limiting points with the agents that pick limiting elements; it registers the help of an edited
// fillet, ends the command (OK, Apply as a preview, Cancel that takes the radius dimensions away),
// keeps the trim-support and ends-relimitation options in step with the support, journals the
// ends relimitation, and shows the radius dimensions and the support in the panel.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "framework/commands/DelayedDestruction.h"
#include "framework/dressup/QARPrtModifyDressupFeatureCmd.h"
#include "qar/brep.h"
#include "qar/features/fillet.h"
#include "qar/features/part.h"
#include "qar/lists.h"

class QARPrtFilletPanelVid;
class QARPrtFilletPanelVidWidget;
class QARSYPEventArgs;

class QARDialogAgent;
class QARPathElement;
class QARPathElementAgent;
class QARPrtCreateFilletPanel;
class QARPrtFilletMultiAxis;
class QARPrtLimitingPointManipulator;

// How the ends of a fillet are relimited on its support: 0 none chosen (outside the shape
// context), 1 UV, 2 connect, 3 maximum, 4 minimum, 5 fitted.
enum QARPrtBoundariesRelimitationMode : int {
  QARPrtBoundariesRelimitationNone = 0,
  QARPrtBoundariesRelimitationUV = 1,
  QARPrtBoundariesRelimitationConnect = 2,
  QARPrtBoundariesRelimitationMaximum = 3,
  QARPrtBoundariesRelimitationMinimum = 4,
  QARPrtBoundariesRelimitationFitted = 5,
};

// Whether the fillet trims its support: 0 trimmed (check box checked), 1 not trimmed.
enum QARPrtTrimSupportMode : int {
  QARPrtTrimSupportOn = 0,
  QARPrtTrimSupportOff = 1,
};

class QARPrtModifyBaseFilletCommand : public QARPrtModifyDressupFeatureCmd {
  QAR_DECLARE_CLASS(QARPrtModifyBaseFilletCommand)
 public:
  // createFlag is 1 inside a creation command, 0 when editing; context is the launcher's string.
  QARPrtModifyBaseFilletCommand(const QARString& name, int createFlag, const QARString* context);
  ~QARPrtModifyBaseFilletCommand() override;
  QARPrtModifyBaseFilletCommand(const QARPrtModifyBaseFilletCommand&) = delete;
  QARPrtModifyBaseFilletCommand& operator=(const QARPrtModifyBaseFilletCommand&) = delete;

  // Takes the fillet to define; a null fillet lets go of the one held.
  virtual void SetFillet(QARISpecObject_var fillet) = 0;
  // Configures the side arrow of a limiting element on it; nothing here.
  virtual void CreateRepManipulator(QARPrtFilletMultiAxis* arrow, QARISpecObject_var element);
  // Shows (or hides) the limiting point handles; nothing here.
  virtual void DisplayPointLimiting(unsigned char show);
  // The object of the fillet that made the ribbon an edge of the result lies on; null here.
  virtual QARIMfBRepFeature_var GetFilletRibbonEdge(const QARIREdge_var& edge);

  // The limiting elements of the fillet as its panel edits them: the highlight of the handles
  // that show those given (none: no handle highlighted), their removal from the fillet (nothing
  // without a fillet), and the element the next selection replaces.
  virtual void ManagePartingHighlight(const QARListValQARISpecObject_var& elements);
  virtual void RemovePartingElements(const QARListValQARISpecObject_var& elements);
  virtual void ReplacePartingElement(const QARISpecObject_var& element);
  // Forgets the limiting element that the next selection was to replace.
  virtual void CloseSelectorPartingElement() = 0;
  // The edges to keep: removed from the fillet, or the one the next selection replaces; closing
  // their list panel forgets it.
  virtual void RemoveKeepElts(const QARListValQARISpecObject_var& edges) = 0;
  virtual void ReplaceKeepElt(const QARISpecObject_var& edge) = 0;
  virtual void CloseSelectorKeepElt() = 0;
  // The faces of a face-face or tritangent fillet: those given (none without a list) removed from
  // the fillet, answering 1 when the fillet took the removal, else 0; or the one the next
  // selection replaces.
  virtual int RemoveFace(const QARListValQARISpecObject_var* faces) = 0;
  virtual void ReplaceFace(const QARISpecObject_var& face) = 0;

  // "QARPrtModifyBaseFilletCommand", then the dress-up command's chain.
  const char* GetResourceFilename(int index) const override;
  // Registers the help of an edited fillet by its kind and the context, then the base graph.
  void BuildGraph() override;
  // Takes the radius dimensions out of the view, gives an edited surface or volume fillet its
  // graphic properties back, cancels and forgets the fillet.
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  // An edge fillet's update status is reset before the fillet is validated; the classic panel
  // keeps whether its More part was open.
  bool OkAction(void* data) override;
  // Apply of a fillet panel is a preview.
  bool ApplyAction(void* data) override;
  // Shows the fillet's support (the master of a slave geometry) in the panel.
  void UpdateSupportPanel() override;

  // ---- What the state graphs of the fillet commands run ---------------------------------------
  // Writes the side of each arrow into the fillet's limiting element at its index; re-arms the
  // side agent.
  void ActChangeDirection();
  // Shows the fillet's radius dimensions through the part's dimension provider.
  void ActCreateDimensions(QARISpecObject_var part);
  // A functional fillet's shape is told to show its constraints.
  void AppendFunctionalConstraint();
  // The condition of the agents that pick the objects to fillet: a face is refused once the
  // fillet's options (chordal, variable, spine, sharp-edge removal or the model's own mode) only
  // allow edges.
  bool _IsValidSelectionObject(QARDialogAgent* agent, void* data);
  void UpdateRadiusParm();
  // Adapts the trim-support and ends-relimitation options to the 3D behaviour of support and
  // records it on the fillet (1 surface, 4 volume, 5 functional kept as it is).
  void UpdateContext(QARISpecObject_var fillet, QARISpecObject_var support);
  // In the functional context, for a fillet held by a functional fillet that gives support: the
  // functional services translate it into the element both panels show as reference, and the
  // options adapt to it; a fillet being created is to be shown at OK. Nothing without the services.
  void ShowFunctionalSupport(QARISpecObject_var support);
  // In the functional context: resolves the picked element into the functional support, shows it
  // in both panels and adapts the options to it; the resolution's result. E_FAIL at once outside
  // the functional context.
  HRESULT ActObjectInFunctionalContext(const QARIBRepAccess_var& element, QARISpecObject_var& support);
  // Enables the trim-support option only for a surface fillet of a geometrical set; S_OK.
  HRESULT ManageTrimSupportSensitivity();
  // Journals the ends relimitation the caller wrote into the fillet.
  void SetBoundary(QARPrtBoundariesRelimitationMode mode);
  // In a shape design, the panel's ends relimitation (journaled) and trim mode written into the
  // fillet, none and trimmed for a volume fillet; a trim mode the fillet has is not written again.
  void WriteShapeDesignOptions();
  // The ends combo changed: the relimitation the panel shows written into the fillet, journaled,
  // the preview offered again; the fillet is not propagated.
  bool ActBoundary(void* data);
  // The panel's trim-support mode written to the fillet, journaled, the preview offered again.
  bool ActTrim(void* data);

  // ---- Limiting elements ----------------------------------------------------------------------
  // Rebuilds the arrows and the limiting point handles of every limiting element of the fillet,
  // the arrows configured for the fillet's software level.
  void DisplayLimiting(short& level);
  // The handle-click action: re-arms the handle and arrow agents and shows the limiting points.
  bool ActRemovePointParting();
  // The pick of a limiting element by agent: it first takes away the element to replace; an
  // element already limiting the fillet is taken off (the pick toggles), another is added with
  // side 0 and its arrow; both are journaled. False when the pick was refused (error panel).
  bool ActSelectPartingElement(QARPathElementAgent* agent, QARIPrtPart_var part);
  // Asked before a new limiting element is added: false refuses it ("PrtFilletInp29"); a command
  // may make room for it first. Every element is welcome here.
  virtual bool MakeRoomForLimitingElement(const QARISpecObject_var&) { return true; }

  // The widget events every fillet panel has: a click in the limiting field makes the next pick
  // add a limiting element, its remove button withdraws the elements chosen, its replace button
  // makes the next pick replace the element chosen (the only one highlighted); the ends combo and
  // the trim check become the graph's notifications; the parents-only button asks the panel to
  // show only the parents; a click in the keep-edge field makes the next pick add an edge.
  void SelectLimitingElementObjectVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void RemoveLimitingElementFromMSVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ReplaceLimitingElementFromMSVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickComboEndsLimitVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickTrimCheckVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickDisplayOnlyParentsBtnVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void SelectKeepEdgeObjectVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  // The clear-all item of the limiting list: every element the widget lists leaves the fillet and
  // nothing stays highlighted.
  void RemoveAllLimitingElementPanelVID(QARCommand* sender, QARNotification* notification, void* data);

 protected:
  // state listens to agent: the agent's output (or condition, when given) runs action and enters
  // to, or leaves the command in state when to is null. Nothing when state or agent was not made.
  void AddAgentTransition(QARDialogState* state, QARDialogAgent* agent, QARDialogAction* action,
                          QARDialogState* to = nullptr, QARDialogCondition* condition = nullptr);
  // The fillet as a specification; in the functional context, the fillet's father instead when it
  // is the functional fillet (answering Owner, an interface handle) that holds the fillet.
  template <class Owner>
  QARISpecObject_var FilletOrFunctionalOwner() {
    QARISpecObject_var fillet = GetFillet();
    if (IsInFunctionalContext() && fillet)
      if (Owner owner = Owner(fillet->GetFather().get())) return QARISpecObject_var(owner.get());
    return fillet;
  }
  // The graph of a fillet command written as a table of rows: from a state to another when the
  // agent's output is set and, when given, the kind's condition holds; running the kind's action
  // (none: the move alone). A table names its states by a key of its own (the states, or their
  // names); a row whose agent or state was not made adds nothing.
  template <class Kind, class State = QARDialogState*>
  struct TransitionRow {
    State from;
    State to;
    QARDialogAgent* agent;
    bool (Kind::*action)(void*) = nullptr;
    bool (Kind::*condition)(void*) = nullptr;
  };
  template <class Kind, class State = QARDialogState*>
  using TransitionRows = std::vector<TransitionRow<Kind, State>>;
  // The row of one field's transition from each of the states from: a field is entered alike from
  // every other one.
  template <class Kind, class State>
  static void AddFromEach(TransitionRows<Kind, State>& rows, std::initializer_list<State> from, State to,
                          QARDialogAgent* agent, bool (Kind::*action)(void*),
                          bool (Kind::*condition)(void*) = nullptr) {
    for (const State& state : from) rows.push_back({state, to, agent, action, condition});
  }
  // The rows of what a state answers in place: each agent with its action, the state staying.
  template <class Kind, class State>
  static void AddInPlace(TransitionRows<Kind, State>& rows, State state,
                         std::initializer_list<std::pair<QARDialogAgent*, bool (Kind::*)(void*)>> answers) {
    for (const auto& [agent, action] : answers) rows.push_back({state, state, agent, action});
  }
  // The rows' transitions, their states found by stateOf.
  template <class Kind, class State, class StateOf>
  void AddTransitionRows(const TransitionRows<Kind, State>& rows, StateOf stateOf) {
    for (const TransitionRow<Kind, State>& row : rows) {
      QARDialogState* from = stateOf(row.from);
      QARDialogState* to = stateOf(row.to);
      if (!row.agent || !from || !to) continue;
      QARDialogCondition* condition = IsOutputSetCondition(row.agent);
      if (row.condition) condition = AndCondition(condition, Condition(row.condition));
      AddTransition(from, to, condition, row.action ? Action(row.action) : nullptr);
    }
  }
  template <class Kind>
  void AddTransitionRows(const TransitionRows<Kind>& rows) {
    AddTransitionRows(rows, [](QARDialogState* state) { return state; });
  }
  // Subscribes the handlers above to the events of widget (not owned, nor panel, which receives
  // the parents-only request); the widget wiring of each concrete command calls it. A widget is
  // subscribed once and the clear-all callback registered once, however often the panels are
  // initialised: a second subscription would run every handler twice for one click.
  void AddMasterEventHandlers(QARPrtFilletPanelVid* panel, QARPrtFilletPanelVidWidget* widget);
  // Limiting elements were withdrawn from the widget's list: the command shows the fillet again.
  virtual void LimitingElementsRemovedFromWidget() {}
  // Both panels' limiting lists refilled from the fillet.
  void RefreshLimitingLists();
  // The limiting element at index (1-based) leaves the classic panel's list; the widget's list
  // follows the fillet.
  void UnsetLimitingVidDialog(int index);
  // The limiting element at index leaves the fillet (with its side), its panel row and its
  // handles; journaled writes the withdrawal to the journal.
  void RemoveLimitingAt(int index, bool journaled = false);
  // The fillet held; the concrete commands set it.
  QARISpecObject_var GetFillet() const { return fillet_; }
  void HoldFillet(QARISpecObject_var fillet) { fillet_ = fillet; }
  void EmptyFilletHSO();
  // The agents of the face-face and tritangent fillets' surface limits and options, made alike:
  // the bi-dimensional and face parting picks, the axis reversal and the boundary mode.
  void MakeSurfaceLimitAgents();
  // Without a fillet to define the graph only cancels, the base's graph built after it: true then,
  // and the kind builds nothing of its own.
  bool BuildGraphWithoutFillet();
  // The edited fillet's graphic properties and, in the functional context, its show state, which
  // OK gives back (a kind calls it for a fillet it edits, not one it creates).
  void RecordEditedFilletState();
  // In the shape and volume contexts a local inverse made by a command stacked on this one becomes
  // a child of the fillet, and the support panel is brought up to date.
  void FollowStackedInverses();
  // The face a widget's faces list gives to remove leaves the fillet (RemoveFace); false without one.
  bool RemoveWidgetFace(const QARISpecObject_var& face);
  // The boundary mode agent hears the panel's relimitation choices (connect, min, max, UV, and fitted
  // when fitted) and repeats; so does the trim mode agent, when there is one, with the trim choice.
  // panel: the classic panel, or the command itself, which its widget's handlers send them to.
  void AcceptRelimitationChoices(QARCommand* panel, bool fitted = false);
  // A dialog agent and the notifications it hears from its panel.
  using HeardNotifications = std::pair<QARDialogAgent*, std::vector<const char*>>;
  // Each listed agent hearing its notifications from panel (as for AcceptRelimitationChoices), and
  // repeating.
  static void AcceptRepeatedlyFrom(QARCommand* panel, std::initializer_list<HeardNotifications> agents);
  void InitializePartingAgent();
  // Makes the arrows of the limiting elements again, each on the side its element keeps: set up
  // with configuration, or by CreateRepManipulator when it is negative.
  void RebuildArrows(int configuration);
  void InitializePartingAgentRemoveFromHSO();
  // Journals method on the fillet for a limiting element (with its side when given).
  void JournalLimiting(const char* method, const QARISpecObject_var& element, const int* side = nullptr) {
    JournalLimiting(fillet_.get(), method, element, side);
  }

 public:
  // One journal line of method on fillet's automation object for element, with its side if given.
  static void JournalLimiting(QARBaseUnknown* fillet, const char* method, const QARISpecObject_var& element,
                              const int* side = nullptr);

 protected:
  // Throws the input error of a pick the fillet cannot take, partKey in the part context, otherKey
  // in the others (the element taken out of the highlight): a fillet of a geometrical set tests
  // its input's status, any other whether it accepts it.
  void CheckPickedElement(QARPathElement* picked, const char* partKey, int partId, const char* otherKey, int otherId);
  // Whether the fillet takes the pick, as CheckPickedElement asks (true without a fillet to ask).
  bool TakesPickedElement(QARPathElement* picked);
  // The access to the edge a pick designates, null when it designates none.
  static QARIBRepAccess_var PickedEdgeAccess(QARPathElement* picked);
  // A pick of an edge for a limiting element asks for a point of the fillet there: a point on the
  // picked edge where the pointer met it, made a child of the fillet. An edge the fillet's ribbon
  // runs along without being one of its objects joins them first. Raises the input error of an
  // edge that cannot take one: none picked or off the ribbons ("PrtFilletInp3"), a fillet along
  // intersection edges ("PrtFilletInp52"), one of the fillet's own edges where its result holds no
  // ribbon ("PrtFilletInp43"), a closed chain with a single end ("PrtFilletInp25").
  QARISpecObject_var MakeLimitingPointOnEdge(QARPathElement* picked);
  // A point made for a pick the fillet then refused leaves the fillet again.
  void ForgetLimitingPoint(const QARISpecObject_var& point);
  // A shape-design point picked to limit an edge fillet must lie on one of its ribbons: an edge
  // of the ribbon under it that is none of the fillet's edges joins them. Raises "PrtFilletInp3"
  // when no ribbon lies under the point, "PrtFilletInp43" when the edge under it is one of the
  // fillet's own where its result holds no ribbon.
  void LayPointOnFillet(const QARISpecObject_var& point);
  // Raises "PrtFilletInp43" when edge is one of the fillet's own edges to fillet.
  void RefuseOwnEdge(const QARCell* edge);
  // The edge access designates, featurized, joins the fillet's edges (raises "PrtFilletInp3"
  // when it cannot); the new edge feature.
  QARISpecObject_var JoinEdgeToFillet(const QARIBRepAccess_var& access);
  // An edge that joined the fillet for a limiting point is journaled, so that a macro adds it
  // before the point, and shown in the classic panel's edges field.
  void AnnounceJoinedEdge(const QARISpecObject_var& edge);

  // The panels' options: the widget's when it is shown, else the classic panel's.
  QARPrtBoundariesRelimitationMode GetCurrentBoundaryRelimitationVidDialog();
  QARPrtTrimSupportMode GetCurrentTrimModeVidDialog();
  void SetBoundariesRelimitationModeSensitivityVidDialog(unsigned char on);
  void SetTrimSupportModeSensitivityVidDialog(unsigned char on);
  void SetReferenceElementListVidDialog(QARISpecObject_var element);
  // The widget's conic option and its hold-curve, spine and kept-edge fields exclude one another,
  // as the fillet now stands; the classic panels keep their conic field by themselves.
  void ManageCanonicalModeVidDialog();
  // The edges to keep of both panels: refilled from the fillet, emptied, or without edge.
  void SetKeepEdgeListVidDialog();
  void DelKeepEdgeListVidDialog();
  void DelKeepEdgeListVidDialog(QARISpecObject_var edge);

  // The limiting elements of the fillet (their "LimitingElement" objects), in order.
  QARListValQARISpecObject_var LimitingElements() const;

  QARPrtCreateFilletPanel* filletPanel_ = nullptr;        // owned; null without a classic panel
  QARDialogAgent* radiusAgent_ = nullptr;                 // "_Rad", the edge commands'
  std::vector<QARPrtFilletMultiAxis*> multiAxisHandles_;  // arrow i: limiting element i
  QARRawCollPV limitingPointHandles_;                     // the QARPrtLimitingPointManipulator handles, owned
  std::vector<QARPathElement*> partingPathList_;          // one reference each
  QARDialogAgent* partingAgent_ = nullptr;                // "_Parting"
  QARPathElementAgent* partingAgentBidim_ = nullptr;      // "PartingAgentBidim", made by the subclasses
  QARPathElementAgent* partingAgentRsur_ = nullptr;       // "PartingAgentRsur", made by the subclasses
  QARDialogAgent* axisRevAgent_ = nullptr;                // "_AxisRev", made by the subclasses
  QARDialogAgent* boundaryModeAgent_ = nullptr;           // "_BoundaryMode", made by the subclasses
  QARPathElementAgent* partingAgentPoint_ = nullptr;      // "PartingAgentPoint"
  QARPathElementAgent* partingAgentZeroDim_ = nullptr;    // "PartingAgentZeroDim"
  QARISpecObject_var limitingToReplace_;
  QARDialogAgent* pointLimitingManipAgent_ = nullptr;  // "_PointLimitingManip"
  QARISpecObject_var keepEdgeToReplace_;
  QARPrtFilletPanelVid* masterVidPanel_ = nullptr;         // the widget panel, not owned
  QARPrtFilletPanelVidWidget* masterVidWidget_ = nullptr;  // its widget, not owned
  bool clearAllLimitingHeard_ = false;                     // RemoveAllLimitingElementPanelVID registered
  int creationFlag_ = 0;
  int compatibilityMode_ = 0;
  // The handles of the limiting points of a limiting element.
  void RemoveLimitingPointHandlesOf(const QARISpecObject_var& element);

 private:
  void RemoveArrow(size_t index);
  // The handle of a limiting point (a point on an edge or a vertex) at its place; nothing for
  // another element or a point that cannot be placed.
  void AddLimitingPointHandle(const QARISpecObject_var& element);
  void DestroyLimitingPointHandles();

  QARISpecObject_var fillet_;
};

// What a fillet definition command is built from when made by its class name.
struct QARPrtFilletDefinitionRequest {
  int createFlag;       // 1 when a creation command builds it, 0 for an edition
  const char* context;  // "PART", "SHAPE", "Volume", "Functional" (and the chordal forms), or null
};

// The context string of a request as the definition commands' constructors read it: the string
// given, or none.
struct QARPrtFilletRequestContext {
  explicit QARPrtFilletRequestContext(const QARPrtFilletDefinitionRequest* request)
      : text(request && request->context ? request->context : ""), present(request && request->context) {}
  const QARString* Get() const { return present ? &text : nullptr; }
  QARString text;
  bool present;
};

// The definition command registered under className, or null when none is registered (or what is
// registered is not a fillet definition command). One reference for the caller.
QARPrtModifyBaseFilletCommand* QARPrtMakeFilletDefinition(const char* className, int createFlag, const char* context);
