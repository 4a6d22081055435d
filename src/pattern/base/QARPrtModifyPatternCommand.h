// QARPrtModifyPatternCommand: the base of the pattern definition commands. It holds the pattern
// being edited with its instance preview, the agent that picks the items to pattern and the rules
// that turn a pick into an item, the handles that switch single instances on and off (one per
// position, and the "Activate" / "De-activate" pair of a multi-selection), and what every pattern
// command does on activation, deactivation, Cancel and OK. The derived commands build the graph,
// the panels and the handles, and read and write the pattern's own parameters.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <span>
#include <utility>

#include "framework/agents/RearmAgents.h"
#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/errors.h"
#include "qar/lists.h"
#include "qar/mathematics.h"
#include "qar/widgets.h"

class QARBaseUnknown;
class QARDialogAgent;
class QARFeatureImportAgent;
class QARPathElement;
class QARPathElementAgent;
class QARPrtPatternAxis;
class QARPrtPatternPreview;
class QARPrtSingleSite;
class QARPrtCreatePatternPanel;
class QARPrtPatternPanelVidWidget;
class QARSYPEventArgs;

class QARPrtModifyPatternCommand : public QARPrtModifyCmd {
  QAR_DECLARE_CLASS(QARPrtModifyPatternCommand)
 public:
  QARPrtModifyPatternCommand(int createFlag, int context);
  QARPrtModifyPatternCommand(QARCommandMode mode, int createFlag, int context);
  ~QARPrtModifyPatternCommand() override;
  QARPrtModifyPatternCommand(const QARPrtModifyPatternCommand&) = delete;
  QARPrtModifyPatternCommand& operator=(const QARPrtModifyPatternCommand&) = delete;

  // ---- The family's own operations ------------------------------------------------------------
  // Stores the pattern; the first call makes the preview.
  virtual void SetPattern(QARISpecObject_var pattern);
  // Brings instance (i, j) of the site in step with the pattern; E_FAIL without a site.
  virtual HRESULT RattrapSite(int i, int j);
  // Takes items out of the pattern (what the objects field's remove asks).
  virtual void RemoveRefItems(QARListValQARISpecObject_var* items);
  // The next item picked replaces item, until CloseItemSubPanel.
  virtual void ReplaceRefItem(const QARISpecObject_var& item);
  virtual void CloseItemSubPanel();
  // The item agent's pick, taken into the pattern or refused with its message.
  virtual bool ActItem(void* data);
  // The item the agent's pick designates, checked as an item of a list when intoList.
  virtual QARISpecObject_var ExtractItem(QARPathElementAgent* agent, bool intoList);
  virtual QARISpecObject_var _GetSite() { return QARISpecObject_var(); }
  // Refreshes the buttons, the instance handles and the preview after a change of the pattern.
  virtual void PushButtonOK(void* /*data*/) {}
  virtual QARPrtPatternPreview* GetPatternPreview();

  // ---- Host hooks ------------------------------------------------------------------------------
  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Desactivate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  bool OkAction(void* data) override;
  bool PreviewAction(void* data) override;
  QARISpecObject_var GiveMyFeature() override { return pattern_; }
  QARDlgDialog* GiveMyPanel() override { return nullptr; }

  // ---- Shared services -----------------------------------------------------------------------
  void SetContext(int context);
  int GetContext() const { return context_; }
  int GetCreateFlag() const { return createFlag_; }
  // The keep-specification control of the panels, with their design-intent check on or off.
  void SetSelectionModeSensitivity(bool enabled);
  void SetAssemblyPattFlag(bool flag) { assemblyPattern_ = flag; }
  // Replaces the highlighted reference by the agent's pick.
  void DoAddInHSO(QARPathElement*& highlighted, QARFeatureImportAgent* agent);
  // Takes what the command highlighted out of the highlight and lets its path go.
  void Unhighlight(QARPathElement*& highlighted);
  // Takes the object out of the highlight, whatever path shows it.
  void UnhighlightObject(const QARISpecObject_var& object);
  // The remove button of the widget's objects field (sender: the button; nothing without it or
  // without widget): the object whose button was pressed leaves the field, the highlight and the
  // pattern's items.
  void RemoveItemChosenInWidget(QARBaseUnknown* sender, QARPrtPatternPanelVidWidget* widget);
  // Its replace button: the object whose button was pressed is the item the next pick replaces.
  void ReplaceItemChosenInWidget(QARBaseUnknown* sender, QARPrtPatternPanelVidWidget* widget);
  // What a widget's handler raises goes from the command to itself.
  void SendToSelf(QARNotification* notification);
  // A transition of a kind's graph as a row of a table: from a state to another once the agent's
  // output is set, running the kind's action (given data) when there is one. A row whose agent was
  // not made adds nothing.
  template <class Kind>
  struct TransitionRow {
    QARDialogState* from;
    QARDialogState* to;
    QARDialogAgent* agent;
    bool (Kind::*action)(void*) = nullptr;
    void* data = nullptr;
  };
  template <class Kind>
  void AddTransitionRows(std::initializer_list<TransitionRow<Kind>> rows) {
    for (const TransitionRow<Kind>& row : rows) {
      if (!row.agent) continue;
      QARDialogAction* action = row.action ? Action(row.action, nullptr, nullptr, row.data) : nullptr;
      AddTransition(row.from, row.to, IsOutputSetCondition(row.agent), action);
    }
  }
  // The transitions keeping state of the value agents of a kind with two directions (both
  // directions' counts, steps and lengths, the item's rows and its rotation), in that order, each
  // with the kind's action of its name: all of them, or the first count (the counts, steps and
  // lengths are the first six).
  template <class Kind>
  void AddValueTransitions(QARDialogState* state, int count = 9) {
    const std::pair<QARDialogAgent*, bool (Kind::*)(void*)> rows[] = {
        {number1_, &Kind::ActNumber1}, {number2_, &Kind::ActNumber2}, {step1_, &Kind::ActStep1},
        {step2_, &Kind::ActStep2},     {length1_, &Kind::ActLength1}, {length2_, &Kind::ActLength2},
        {numberU_, &Kind::ActNumberU}, {numberV_, &Kind::ActNumberV}, {rotateXY_, &Kind::ActRotateXY}};
    for (int k = 0; k < count; ++k) AddTransitionRows<Kind>({{state, state, rows[k].first, rows[k].second}});
  }
  // The rows every graph of a kind with two directions starts with: a pick of the Item agent and
  // the objects field's click, the update and the current solid in their states, then
  // FirstState's counts, steps and lengths, each with the kind's action of its name.
  template <class Kind>
  void AddOpeningTransitions(QARDialogState* first, QARDialogState* inter, QARDialogState* second) {
    AddTransitionRows<Kind>({{second, second, itemAgent_, &Kind::ActItem},
                             {first, second, accItem_, nullptr},
                             {first, first, accUpdate_, &Kind::UpdatePreview},
                             {inter, inter, accUpdate_, &Kind::UpdatePreview},
                             {second, second, accUpdate_, &Kind::UpdatePreview},
                             {first, first, accCurr_, &Kind::ActCurrentSolid},
                             {second, second, accCurr_, &Kind::ActCurrentSolid}});
    AddValueTransitions<Kind>(first, 6);
  }
  // A kind's graph built: its own steps (states, agents, transitions, panels shown) inside an
  // error block whose error goes to the error panel; then its inputs shown when the interface
  // shows them.
  template <class Kind, class Steps>
  void BuildKindGraph(Kind* self, Steps steps) {
    try {
      steps();
    } catch (QARError* error) {
      ManageError(error);
    }
    if (ShowsInputs()) self->SetVisibilityOfInputs(1);
  }
  // Highlights the dimension of the pattern's parameter in place of the one highlighted before.
  void AddParamInHSO(QARIQvoParm_var& parameter);
  // Shows or hides the instance handles in a command stacked on a sketch-based feature command.
  void ManageDisplayIfStackCmd(bool& show);
  bool _IsASolidItem(QARDialogAgent* agent, void* data);
  bool _IsValidSelection(QARDialogAgent* agent, void* data);
  bool _IsLinear(QARDialogAgent* agent, void* data);

  // ---- Instances (their handles, the multi-selection) ------------------------------------------
  bool ActivateSite(void* data);
  bool DesactivateSite(void* data);
  void StoreSelectedInstances();
  void ActivateDeactivateInstances(int& request);
  // The multi-selection's actions: the picked instances kept, then all switched on or all off.
  bool ActMultipleActivation(void* data);
  bool ActSelectCtxActivate(void* data);
  bool ActSelectCtxDeactivate(void* data);
  void SetActDeactManipulators();
  void BuildRepForActivateDeactivate();
  void GetModelFromPixel(float x, float y, QARMathPoint& point);
  void RemoveSites();
  const QARListPtrQARBaseUnknown& GetInstanceHandles() const { return *siteHandles_; }
  QARPrtSingleSite* GetActivateHandle() const { return activateHandle_; }
  QARPrtSingleSite* GetDeactivateHandle() const { return deactivateHandle_; }
  QARPrtPatternPreview* GetPreview() const { return preview_; }

  // ---- Items ---------------------------------------------------------------------------------
  bool CheckValidZVNElement();
  void RemoveItemImpactFeat(QARISpecObject_var& item);
  QARUnicodeString _GivePolarity(QARISpecObject_var& feature);

  // ---- The widget's events the kinds write alike ------------------------------------------------
  // Each sends the command the notification the classic panel sends for the same control: the
  // objects field's click (every kind), and the kinds with two directions' update and values.
  void OnObjToPattEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnSimplifAndStaggerBttnClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnNumber1ChangeEvent(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnNumber2ChangeEvent(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnStep1ChangeEvent(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnStep2ChangeEvent(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnLength1ChangeEvent(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnLength2ChangeEvent(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnNumberUChangeEvent(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnNumberVChangeEvent(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnAngleXYChangeEvent(QARBaseUnknown* sender, QARSYPEventArgs* args);

  // ---- What tests read of the kinds with two directions ------------------------------------------
  QARPrtPatternAxis* GetFirstArrow() const { return arrow1_; }
  QARPrtPatternAxis* GetSecondArrow() const { return arrow2_; }
  bool GetKeepSiteStates() const { return keepSiteStates_; }

 protected:
  // The panels of the base's own calls: the classic panel's pattern base, the widget's base.
  QARPrtCreatePatternPanel* GetPatternPanel();
  QARPrtPatternPanelVidWidget* GetPatternVidWidget();
  // Makes OK and Preview available or not in both panels; the widget panel's only when widgetToo.
  void PanelsSetOKAndPreview(bool enabled, bool widgetToo = true);
  // Whether the objects selector is open (its bag opened, or the widget panel in use).
  bool IsSelectorOpen();
  // Refreshes the preview: hidden, mode, modified, the pattern again, shown.
  void RefreshPreview(bool mode);
  // The preview takes the pattern as it is now, in the pattern's own preview mode.
  void PreviewThePattern();
  // The same, hidden while it changes, then shown and drawn again.
  void RedrawPreviewOfThePattern();
  // Whether the panels show their warning icon: in preview mode, when the pattern simplified some
  // items (each counted once) and either of its counts reaches 10.
  bool IsSimplificationWorthAWarning() const;
  // The kind's widget dialog shown: the first time, given the pattern and its OK, Cancel and
  // Preview buttons, its widget found (widget) and readied as the kind does (ready).
  template <class VidPanel, class Widget, class Ready>
  void ShowKindVidPanel(VidPanel* vidPanel, Widget*& widget, Ready ready) {
    if (!widget) {
      vidPanel->SetFeature(pattern_);
      vidPanel->InitializeWithOkCancelPreview();
      widget = dynamic_cast<Widget*>(vidPanel->GetApplicativeWidget());
      ready();
    }
    vidPanel->SetVisibleFlag(1);
  }
  // In the shape, host and volume contexts the item agent (accItem) accepts at once: the edit
  // starts from the item it was given.
  void AcceptItemInItsContexts(QARDialogAgent* accItem);
  // Whether the interface shows a pattern's inputs as the edit runs.
  static bool ShowsInputs();
  // A pick's action in its error block: steps answers false when the pick gives nothing to take,
  // which ends the action at once (false); otherwise, and when a step fails, the agents are
  // re-armed, a failure then going to the error panel, and the action answers true.
  template <class Steps>
  bool TakePick(std::initializer_list<QARDialogAgent*> agents, Steps steps) {
    QARError* failure = nullptr;
    try {
      if (!steps()) return false;
    } catch (QARError* error) {
      failure = error;
    }
    RearmAgents(agents);
    if (failure) ManageError(failure);
    return true;
  }
  // A pick's action whose steps re-arm the agents themselves once they take the pick: an error
  // re-arms them, lets go of what the steps made (undo) and goes to the error panel, the action
  // then answering true; otherwise it answers what the steps answer.
  template <class Steps, class Undo = void (*)()>
  bool TakePickRearmedOnError(
      std::initializer_list<QARDialogAgent*> agents, Steps steps, Undo undo = [] {}) {
    try {
      return steps();
    } catch (QARError* error) {
      RearmAgents(agents);
      undo();
      ManageError(error);
    }
    return true;
  }
  // The dimension the agent picked, the agent re-armed whatever comes of it: for a dimension of a
  // parameter, the dimension highlighted before is let go and the kind uses the parameter (use,
  // given the parameter and the pick's path); an error goes to the error panel. True.
  bool TakePickedDimension(QARPathElementAgent* agent,
                           const std::function<void(const QARIQvoParm_var&, QARPathElement*)>& use);
  // The part's dimensions given to the pattern to show. True.
  bool GiveDimensionsOfPart(const QARIPrtPart_var& part);
  // A new instance handle of position (i, j) of the grid, at the item's point moved by offset.
  QARPrtSingleSite* NewInstanceHandle(int i, int j, const QARMathVector& offset);
  // The handle in the state given, shown (visible) or hidden, appended to the instance handles.
  void AppendSite(QARPrtSingleSite* site, int state, bool visible);
  // The state an instance handle shows for the state the site stores: 1 for a simplified instance
  // (3), 2 for an active one (-1), the stored state otherwise.
  static int HandleStateOf(int stored);
  // The state of instance (i, j) of the site as its handle shows it: a simplified instance (1)
  // counts as plain (0) outside the preview mode (mode); while the handles do not keep their
  // states, the kind's rules change it (rules, given the state); a changed state is written back
  // to the site once (then written, given it); the handle's state is answered (HandleStateOf).
  template <class Site, class Rules, class Written = void (*)(int)>
  int SiteStateOf(
      Site* site, int i, int j, bool mode, Rules rules, Written written = [](int) {}) {
    const int stored = site->GetInstanceState(i, j);
    int s = stored;
    if (s == 1 && !mode) s = 0;
    if (!keepSiteStates_) rules(s);
    if (s != stored) {
      site->SetInstanceState(i, j, s);
      written(s);
    }
    return HandleStateOf(s);
  }
  // The update asked for by the panels of a kind with two directions: the instance handles made
  // again from the rules, the pattern applied, the update's agent re-armed.
  void TakeUpdate() {
    keepSiteStates_ = false;
    PushButtonOK(nullptr);
    RearmAgents({accUpdate_});
  }
  // After a change with the input a pattern needs: OK and Preview on (the widget panel's only when
  // widgetToo), the instance handles made again and, with a preview, the warning icon as the
  // simplification asks and the preview drawn again.
  void ShowCompletePattern(bool widgetToo = true);
  // After a change without it: OK and Preview off (widgetToo as above), no instance handles, and the
  // preview told of the change.
  void ShowIncompletePattern(bool widgetToo = true);
  // The instance handles of the kind's grid, made again (none in the base).
  virtual void SetSites() {}
  // Both panels' warning icon shown or not (none in the base).
  virtual void PanelsManageIconForWarning(bool /*show*/) {}
  // A staggered pattern's step stays below the spacing it staggers: the step's range runs from 0 to
  // the spacing, a value within tolerance of the spacing counts as the spacing, and without a
  // spacing the step is given 0 (valuate). A value that reaches the spacing is reported under key
  // in the warning panel and the kind lowers the step (lower, given the spacing).
  struct StaggerStepRule {
    double tolerance;
    const char* key;
    std::function<void(double)> valuate;
    std::function<void(double)> lower;
  };
  void BoundStaggerStep(const QARIQvoParm_var& step, double spacing, double value, const StaggerStepRule& rule);
  // The panels' stagger step (step) of a staggered pattern (pattern: the kind's interface), null
  // without a step or for a pattern not staggered.
  template <class Pattern>
  static QARIQvoParm_var StaggeredStep(const Pattern& pattern, const QARIQvoParm_var& step) {
    bool staggered = false;
    if (pattern) pattern->IsStaggered(staggered);
    return staggered ? step : QARIQvoParm_var();
  }
  // Whether the shape-design stack started the command over a hole, pad, pocket, shaft or groove.
  bool IsStackedOnSketchBasedCommand() const;
  // Lets a direction's arrows go (hidden first when hide), leaving both pointers null.
  static void ReleaseArrows(QARPrtPatternAxis*& first, QARPrtPatternAxis*& second, bool hide);
  // A dialog agent to make: where it is kept, its name and the notification it accepts.
  struct MadeAgent {
    QARDialogAgent** agent;
    const char* name;
    const char* notification;
  };
  // Each listed agent made, in the order listed, as a dialog agent of its name.
  static void MakeDialogAgents(std::span<const MadeAgent> agents);
  // Each listed agent accepting its notification from the classic panel, when there is one, and
  // from the edit itself when fromWidget (the widget's handlers send it there); the current-solid
  // agent (currentSolid) accepts the widget generation's own current-solid notification instead,
  // and the classic-only agent (classicOnly) none from the edit, whose widget does not send it.
  void AcceptPanelNotifications(std::span<const MadeAgent> agents, QARCommand* panel, bool fromWidget,
                                QARDialogAgent* const* currentSolid, QARDialogAgent* const* classicOnly = nullptr);
  // Each listed agent repeating, accepting its notification from the edit itself.
  static void AcceptRepeatedly(std::span<const MadeAgent> agents);
  // The pick agents of an edit with directions: a line direction (lines, one-dimensional results
  // and straight edges, linear, no featurized direction), a direction's plane (the plane types
  // given, no featurized direction), a centre point of the point type given and a 3D dimension.
  void ConfigureLineDirectionAgent(QARFeatureImportAgent* agent);
  void ConfigurePlaneDirectionAgent(QARFeatureImportAgent* agent, std::initializer_list<const char*> types);
  static void ConfigureAnchorAgent(QARFeatureImportAgent* agent, const char* pointType);
  static void ConfigureDimensionAgent(QARPathElementAgent* agent);
  // What a direction's pick designates on its path: a line, else a one-dimensional result, else a
  // cell of the model (null for none).
  static QARBaseUnknown_var DirectionOnPath(QARPathElement* path);
  // Asks each thing the command made (agents, panels) for its delayed destruction and forgets it;
  // nothing for a null one.
  template <class... Made>
  static void Destroy(Made*&... made) {
    (DestroyOne(made), ...);
  }
  // The widget dialog hidden, then asked for its delayed destruction, and forgotten.
  template <class VidPanel>
  static void DestroyVidPanel(VidPanel*& vidPanel) {
    if (vidPanel) {
      vidPanel->SetVisibleFlag(0);
      vidPanel->RequestDelayedDestruction();
    }
    vidPanel = nullptr;
  }
  // Each highlighted path the command holds let go and forgotten.
  template <class... Path>
  static void ReleasePaths(Path*&... paths) {
    (ReleaseOne(paths), ...);
  }
  // A pattern definition command's resource files: its own (own) at level 0, then the modify
  // command's, then the panel state command's.
  const char* ResourceFilenameOf(const char* own, int level) const;
  // The circular and rectangular edits run once, with the command behaviour they share; an edit
  // (createFlag 0) registers its header, partHeader in the part context, shapeHeader otherwise.
  void ConfigureCommand(int createFlag, int context, const char* partHeader, const char* shapeHeader);
  // The kind's panel of the generation shown: the widget panel when one is required, else the
  // classic panel titled title; both know the command as their father.
  template <class Kind, class VidPanel, class Panel>
  void CreateKindPanels(Kind* self, VidPanel*& vidPanel, Panel*& panel, const char* title) {
    if (IsVidDisplayRequired()) {
      vidPanel = new VidPanel(self, GetContext());
      SetVidStatus(1);
      vidPanel->SetFatherCommand(self);
      return;
    }
    panel = new Panel(title, GetContext());
    panel->SetFather(self);
    panel->SetFatherCommand(self);
  }
  // Adds each agent made to state, in order (null ones are left out).
  static void AddAgents(QARDialogState* state, std::initializer_list<QARDialogAgent*> agents);
  // With the multi-selection of instances (multi): its three agents added to state.
  void AddMultiSelectionAgents(QARDialogState* state, bool multi);
  // With the multi-selection of instances (multi): its three agents keep state, each with its action.
  void AddMultiSelectionTransitions(QARDialogState* state, bool multi);
  // The instance handles' site agents keep state, each with its action.
  void AddSiteTransitions(QARDialogState* state);
  // What the circular and rectangular edits do as they become active (once their agents are
  // re-armed and the pattern applied) and as they stop being active: the length parameters are
  // edited only while active, a stacked command's handles come and go, the widget's reference
  // fields show their indicators and, on activation, the widget focuses its main value.
  template <class Widget>
  void ShowDirectionsWhileActive(bool active, Widget* widget) {
    SwitchLengthStates(active ? 0 : 1, active ? 1 : 0);
    bool show = active;
    ManageManipulatorDisplayIfStackCmd(show);
    if (!widget) return;
    widget->SetSelectorIndicatorVisibility(active ? 1 : 0);
    if (active) widget->SetFocusInMainParameterEditor(1);
  }
  // An edit with two directions becoming active: its value agents re-armed, its own steps (its other
  // agents re-armed, its panel readied), its instance states kept and the pattern applied, then
  // what the kind does after (after); an error goes to the error panel. Then its directions shown.
  template <class Widget, class Steps, class After = void (*)()>
  QARStatusChangeRC ActivateWithDirections(
      QARCommand* cmd, QARNotification* notification, Widget* widget, Steps steps, After after = [] {}) {
    try {
      RearmAgents(
          {number1_, number2_, step1_, step2_, length1_, length2_, invert1_, invert2_, numberU_, numberV_, rotateXY_});
      steps();
      keepSiteStates_ = true;
      PushButtonOK(nullptr);
      after();
    } catch (QARError* error) {
      ManageError(error);
    }
    ShowDirectionsWhileActive(true, widget);
    return QARPrtModifyPatternCommand::Activate(cmd, notification);
  }
  // The same edit stopping being active: nothing stays highlighted, its directions are hidden.
  template <class Widget>
  QARStatusChangeRC DesactivateWithDirections(QARCommand* cmd, QARNotification* notification, Widget* widget) {
    EmptyISO();
    ShowDirectionsWhileActive(false, widget);
    return QARPrtModifyPatternCommand::Desactivate(cmd, notification);
  }
  // The arrows made ready and hidden, in the order given, as an edit with two directions is given
  // its pattern.
  static void InitializeArrowsHidden(std::initializer_list<QARPrtPatternAxis*> arrows);
  // The handle of the item's own position brought in step with the pattern (nothing without a
  // grid).
  void RattrapItemSite();
  // A Cancel of an edit with two directions: their arrows go, hidden, with the instance handles
  // and what the command showed.
  void ReleaseHandlesOnCancel(QARPrtPatternAxis*& first, QARPrtPatternAxis*& second);
  // The Cancel of such an edit: its arrows and instance handles go (ReleaseHandlesOnCancel), its
  // highlights with them (unhighlight), its inputs are hidden where the interface shows them, then
  // the base's Cancel.
  template <class Kind, class Unhighlight>
  QARStatusChangeRC CancelWithDirections(Kind* self, QARCommand* cmd, QARNotification* notification,
                                         Unhighlight unhighlight) {
    ReleaseHandlesOnCancel(arrow1_, arrow2_);
    unhighlight();
    if (ShowsInputs()) self->SetVisibilityOfInputs(0);
    return QARPrtModifyPatternCommand::Cancel(cmd, notification);
  }
  // The panels shown as such an edit's graph is built: the classic panel given the pattern, or
  // the widget dialog shown (ShowKindVidPanel, ready as there), the kind's widget handlers
  // subscribed and the item agent accepted in its contexts.
  template <class Kind, class Panel, class VidPanel, class Widget, class Ready>
  void ShowKindPanels(Kind* self, Panel* panel, VidPanel* vidPanel, Widget*& widget, Ready ready) {
    if (panel) panel->SetPattern(pattern_);
    if (!vidPanel) return;
    ShowKindVidPanel(vidPanel, widget, ready);
    self->AddEventHandlers();
    AcceptItemInItsContexts(accItem_);
  }
  // The panel agents of the values of such an edit, made in this order as dialog agents of their
  // names: both directions' counts, steps, lengths and reversals, the item's rows and its rotation.
  // The second length's agent is named length2 (the circular pattern's name differs).
  std::array<MadeAgent, 11> ValueAgentRows(const char* length2);
  // The value agents asked for their delayed destruction, in the order of their rows.
  void DestroyValueAgents();
  // SecondState's leave action: the objects field's agent re-armed. True.
  bool ActOutSecondState(void* data);
  // Each length parameter of the panels whose state reads from is given to.
  void SwitchLengthStates(int from, int to);
  // The panels' two length parameters (none in the base).
  virtual void PanelsLengthParameters(QARIQvoParm_var& /*first*/, QARIQvoParm_var& /*second*/) {}
  // Shows or hides the direction arrows and the preview under a stacked command (none in the base).
  virtual void ManageManipulatorDisplayIfStackCmd(bool& /*show*/) {}
  // In a command stacked on a sketch-based one (nothing otherwise): shown, the preview and each
  // arrow whose direction is set come back; hidden, the preview and both arrows go.
  void ShowHandlesIfStackCmd(bool show, QARPrtPatternAxis* first, bool firstSet, QARPrtPatternAxis* second,
                             bool secondSet);
  // The keep-specification control of both panels as the item allows: enabled in the part
  // context for an item with a definition of its own, and for a pattern of a list as the list
  // allows; the design-intent check off where it cannot apply.
  void UpdateDesignIntent(const QARISpecObject_var& item);
  // What UpdateDesignIntent asks of the panels the derived command holds: the design-intent check
  // off, the control enabled or not, the panel's answer to a pattern of a list of one item.
  virtual void PanelsSetDesignIntentOff() = 0;
  virtual void PanelsSetSelectionModeSensitivity(bool enabled) = 0;
  virtual bool PanelSingleItemList() = 0;
  // Whether the item is geometry that keeps no specification of its own for this kind of pattern
  // (none by default).
  virtual bool StandsAlone(const QARISpecObject_var& /*item*/) const { return false; }
  // A sub-element picked on the pattern's own result cannot serve the pattern: the picked path,
  // and the copy of it the command highlighted when it holds one, leave the highlight set and
  // "PrtInp7" is thrown, for the action's error block to show. Nothing for any other pick.
  void RefusePickOnOwnResult(QARBaseUnknown* element, QARPathElement* path, QARPathElement** highlighted = nullptr);
  // Shows an input error of the key (the id from its number) in the error panel, the name its
  // first parameter when given.
  void ShowInputError(const char* key, bool patternError = true, const QARUnicodeString* name = nullptr);
  // The item an edit opens on must make a solid (outside the functional context) and be active;
  // otherwise its attribute (key) is marked in error and "PrtPattInp1" shown. Whether it passed.
  bool CheckItemOnOpening(const QARISpecObject_var& item, const QARSpecAttrKey& key);
  // The current solid asked for as the item: a pattern of a list leaves its list where it may (an
  // edit in the part context whose panel lists one item); elsewhere "PrtInt2" is shown (as a
  // pattern error when patternError) and the request refused. Whether the solid may be taken.
  bool LeaveListForCurrentSolid(bool patternError);
  // A current-solid action's frame: where the pattern may take the current solid
  // (LeaveListForCurrentSolid, patternError as there) the kind's steps give it; the agent is
  // re-armed either way and the action answers true.
  template <class Steps>
  bool TakeCurrentSolid(QARDialogAgent* agent, bool patternError, Steps steps) {
    if (LeaveListForCurrentSolid(patternError)) steps();
    RearmAgents({agent});
    return true;
  }
  // Writes "put_ItemToCopy" with item on the pattern; Nothing stands for the current solid.
  void JournalItemToCopy(const QARISpecObject_var& item);
  // The pattern enters (1) or leaves (0) its list of items, journaled.
  void SwitchListMode(int on);
  // Whether the pattern builds n instances in a direction beside other ones in the other: at
  // least one, and no more in all than a grid of handles, the preview and the feature's instance
  // numbering can hold.
  static bool CanBuildInstanceCount(int n, int other);
  // The count n typed in direction d (1 or 2) of the count parameter, beside other instances in
  // the other direction: a count the pattern builds is taken ("PrtPattInp6" when both directions
  // then hold one instance) and kept as the one to give back; any other is refused with
  // "PrtPattInp12" and the parameter is given back the last count taken at once, so that the
  // pattern never keeps the value typed and no macro records it. Whether it was taken.
  bool AcceptInstanceCount(int d, int n, int other, const QARIQvoParm_var& count);
  // What a panel asks before deriving from a count: a count the pattern builds passes (taken by
  // the command's own action once its event arrives); one it cannot build is refused at once
  // (AcceptInstanceCount), and the count a refusal puts back derives nothing.
  bool TakeInstanceCount(int d, int n, int other, const QARIQvoParm_var& count);
  // The counts of both directions the pattern holds as it is read.
  void KeepInstanceCounts(int first, int second) { validCounts_[0] = first, validCounts_[1] = second; }

  QARISpecObject_var pattern_;
  QARListPtrQARBaseUnknown* siteHandles_ = nullptr;  // owned; its handles are the command's children
  QARPathElementAgent* activateSiteAgent_ = nullptr;
  QARPathElementAgent* desactivateSiteAgent_ = nullptr;
  QARPrtPatternPreview* preview_ = nullptr;
  QARDialogAgent* multiActivateAgent_ = nullptr;
  QARDialogAgent* multiDeactivateAgent_ = nullptr;
  int context_ = 0;
  int createFlag_ = 0;
  QARPathElementAgent* multiSelectionAgent_ = nullptr;
  QARListPtrQARBaseUnknown* selectedInstances_ = nullptr;  // owned list, entries not owned
  QARPrtSingleSite* activateHandle_ = nullptr;
  QARPrtSingleSite* deactivateHandle_ = nullptr;
  int multiRequest_ = 0;
  QARMathPoint activatePosition_;
  QARMathPoint deactivatePosition_;
  QARFeatureImportAgent* itemAgent_ = nullptr;
  QARISpecObject_var itemToReplace_;
  QARMathPoint itemReferencePoint_;
  bool assemblyPattern_ = false;
  QARPathElement* highlightedReference_ = nullptr;  // one reference
  QARPathElement* highlightedDimension_ = nullptr;  // one reference
  bool itemRefused_ = false;
  bool moveWarningAnswered_ = false;
  // The objects field's and the current solid's agents of every kind.
  QARDialogAgent* accItem_ = nullptr;
  QARDialogAgent* accCurr_ = nullptr;
  // What the kinds with two directions hold alike (null in the others): the update's and the
  // values' agents, the stagger step's, the dimension pick, both direction arrows, and whether
  // the instance handles keep their states.
  QARDialogAgent* accUpdate_ = nullptr;
  QARDialogAgent* number1_ = nullptr;
  QARDialogAgent* number2_ = nullptr;
  QARDialogAgent* step1_ = nullptr;
  QARDialogAgent* step2_ = nullptr;
  QARDialogAgent* length1_ = nullptr;
  QARDialogAgent* length2_ = nullptr;
  QARDialogAgent* invert1_ = nullptr;
  QARDialogAgent* invert2_ = nullptr;
  QARDialogAgent* numberU_ = nullptr;
  QARDialogAgent* numberV_ = nullptr;
  QARDialogAgent* rotateXY_ = nullptr;
  QARDialogAgent* parmSS_ = nullptr;
  QARPathElementAgent* dimensionAgent_ = nullptr;
  QARPrtPatternAxis* arrow1_ = nullptr;
  QARPrtPatternAxis* arrow2_ = nullptr;
  bool keepSiteStates_ = false;

 private:
  template <class Made>
  static void DestroyOne(Made*& made) {
    if (made) made->RequestDelayedDestruction();
    made = nullptr;
  }
  template <class Path>
  static void ReleaseOne(Path*& path) {
    if (path) path->Release();
    path = nullptr;
  }

  int validCounts_[2] = {1, 1};
  bool restoringCount_ = false;

  void InitModifyPatternCommand(int createFlag, int context);
  // A user-feature instance is patterned alone: whether item, beside the items listed, is refused
  // for it ("PrtPattInp25" shown, the selection emptied).
  bool RefusedBesideUserFeatureInstance(const QARListValQARISpecObject_var& listed, const QARISpecObject_var& item);
  // Takes item into the pattern (or out of its list), shows it in the panel and journals it.
  void TakeItem(const QARListValQARISpecObject_var& listed, const QARISpecObject_var& item);
  // Whether a list of items takes the candidate: never beside a user-feature instance
  // ("PrtPattInp25", the refusal noted), and one the move-validity check refuses only when the
  // user answers Yes to the question, asked until then.
  bool ListTakes(const QARISpecObject_var& candidate);
  // Why the shape and volume contexts refuse a geometry as an item: the key (null when taken),
  // whether it is a pattern error, names the geometry, and detaches it from its feature.
  struct ShapeItemRefusal {
    const char* key = nullptr;
    bool patternError = false;
    bool named = false;
    bool detached = false;
  };
  // The item of a pick in the shape and volume contexts: the geometry on the path, or null after
  // its refusal is shown and the highlight emptied.
  QARISpecObject_var ExtractShapeItem(QARPathElement* path);
  ShapeItemRefusal RefusalOfShapeItem(const QARISpecObject_var& candidate);
  // The message of an item whose shape no pattern repeats: by the edit, the new pattern's classic
  // panel with its list closed, or the list.
  const char* UnpatternableItemKey();
  // Writes "ActivatePosition" or "DesactivatePosition" (i, j) on the pattern.
  void JournalPosition(const char* method, int i, int j);
  // The loop of ActivateSite and DesactivateSite: each changed handle's entry written as write says.
  void WriteChangedSites(bool activation);
};
