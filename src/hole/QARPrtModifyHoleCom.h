// QARPrtModifyHoleCom: the definition command of a hole. It edits one hole (its limit, direction,
// bottom, thread, type and values) through a state graph whose states wait for the panel's
// requests and the user's picks; the classic panel and the widget panel send it the same
// notifications, so one graph serves both. It owns the bottom handle and the journal agent, checks
// the values the user gives and updates the preview after each change.
#pragma once

#include <functional>

#include "framework/sketchbased/QARPrtModifySketchBasedFeatureCmd.h"
#include "hole/HoleValueWatch.h"
#include "qar/features/hole.h"

class QARDialogState;
class QARDialogTransition;
class QARPrtHoleAxisAgent;
class QARPrtHoleBottomAgent;
class QARPrtHoleOriginAgent;
class QARPrtHolePreviewAgent;
class QARPrtHoleJournalAgent;
class QARPrtHoleThreadDebugAgent;
class QARDlgTabContainer;
class QARPrtModifyHolePanel;
class QARPrtHolePanelVid;
class QARPrtHolePanelVidWidget;
class QARSYPEventArgs;

class QARPrtModifyHoleCom : public QARPrtModifySketchBasedFeatureCmd {
  QAR_DECLARE_CLASS(QARPrtModifyHoleCom)
 public:
  // createFlag 1: the hole was just created; context names the classic panel ("HoleSettings" when
  // empty or "HoleSheetMetal"); the last argument is not used.
  QARPrtModifyHoleCom(int createFlag, QARCommandMode mode, const QARPathElement* path1, const QARPathElement* path2,
                      QARString context, int unused);
  ~QARPrtModifyHoleCom() override;

  // ---- The hole, the context and the style ---------------------------------------------------
  virtual void SetHole(QARINewHole_var hole);
  // The command context code; the functional context (5) offers only blind, up to plane and up to
  // surface.
  void SetContext(const int& code);
  virtual void SetStyle(unsigned int item1, unsigned int item2, unsigned int item3, unsigned int item4,
                        unsigned int item5);
  QARISpecObject_var GiveMyFeature() override;
  QARISpecObject_var GiveMyFeatureForPreviewVisu() override { return QARISpecObject_var(hole_.get()); }
  QARDlgDialog* GiveMyPanel() override;
  QARVidFraDialog* GiveMyVidPanel() override;
  const char* GetResourceFilename(int index) const override;
  // True while the current definition command is a hole command editing an existing hole.
  static bool ShouldShowSupport();
  // The path model objects are placed in; the agents of the limit and the direction then take
  // picks only inside the object it leads to.
  void SetWorkingPath(const QARPathElement* path);
  // The pages a derived command adds to the classic panel's tabs once the panel is filled; none
  // here (answers 0).
  virtual long AddPrivateTabPage(QARDlgTabContainer*) { return 0; }

  // ---- Host hooks ---------------------------------------------------------------------------
  void BuildGraph() override;
  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Desactivate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  bool OkAction(void* data) override;
  bool ApplyAction(void* data) override;
  bool UpdateOKAction(void* data) override;
  bool PreUpdateShapeCondition() override;
  void PostUpdateShape(const bool& failed) override;
  void BuildPreviewVisu_AfterError(const QARError* error) override;
  bool DisableOKAfterPreviewError() override { return true; }
  void ActivateAgents() override;
  void DesactivateAgents() override;

  // ---- What the panels and handles call ------------------------------------------------------
  // The thread values Apply checks; shows its refusal.
  bool CheckThreadValues();
  // Threading switched on: the thread diameter from the main diameter, then the thread depth
  // clipped to the available depth.
  void CheckThreadMainDiameter();
  void CheckThreadMainDepth();
  // The thread's bottom limit: the panel's combo lets the selection state end without a pick.
  void AcceptBotLimAgent();
  void ManageBottomManip(bool show);
  // Whether the user changed the thread's pitch since threading was last switched (1) or not (0).
  void SetPitchModification(int& value) { pitchModification_ = value; }
  // The depth changed: a thread whose bottom is the support's depth follows it.
  void UpdateDepthParm();

  // ---- Annotations of a diameter (QARPrtModifyHoleComAnnotations.cpp) ------------------------
  // kind 1 main diameter, 2 counterbore diameter, 3 counterdrill diameter: the hole's parameter
  // (left as given when the hole has no such diameter) and the annotation it carries; E_FAIL
  // without a parameter, else the hole's answer.
  HRESULT RetrieveDiameterParameter(short kind, QARIQvoParm_var& parameter, QARBaseUnknown_var& dimension);
  // After a change of the dimension type, the hole's dimensions are laid again.
  void RefreshDimParameters();
  // The annotation command started from a panel's button, while it runs; null otherwise.
  QARCommand* GetKVDDimensionCommand() const { return kvdCommand_; }

  // ---- The positioning sketch (QARPrtModifyHoleComSketch.cpp) --------------------------------
  // The path of the positioning sketch for the sketcher (one reference for the caller), or null.
  QARPathElement* EditSketchMethod(const char* unused);
  // The sketch edition agent's panel, element provider and stackable commands.
  void InitializeSketchCommand();
  void UpdatePositionSketch();
  // 1 shows the positioning sketch (and the hole plane of a hole that has one) where hidden; 0
  // hides again what 1 showed; any other value does nothing.
  void ManageHolePlaneAndSketchVisibility(int show);
  void _SetDisplayGrid(bool show);
  // The command-time graphic properties of the hole's direction, limiting and thread-bottom
  // elements (mode as the base's SetGraphicProperties takes it).
  void SetVisibilityOfInputs(const int& mode);

  // ---- Read by the panels, the handles and the tests -----------------------------------------
  QARINewHole* GetHole() const { return hole_.get(); }
  QAREditAgent* GetEditSketchAgent() const { return editSketchAgent_; }
  int IsEditingSketch() const { return sketchEdit_; }
  int IsHolePlaneShown() const { return holePlaneShown_ != 0 ? 1 : 0; }
  QARPrtModifyHolePanel* GetPanel() const { return panel_; }
  QARPrtHolePanelVidWidget* GetWidget() const { return widget_; }
  QARPrtHoleBottomAgent* GetBottomHandle() const { return bottomHandle_; }
  QARPrtHoleAxisAgent* GetAxisArrow() const { return axisArrow_; }
  QARPrtHolePreviewAgent* GetPreviewAgent() const { return previewAgent_; }
  QARPrtHoleOriginAgent* GetOriginHandle() const { return originHandle_; }
  QARPrtHoleThreadDebugAgent* GetThreadDebugAgent() const { return threadDebugAgent_; }
  int GetCreateFlag() const { return createFlag_; }

  // ---- The widget panel's events (QARPrtModifyHoleComWidget.cpp) -----------------------------
  void AddEventHandlers();
  void CreateASimpleHoleWithVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void CreateATaperedHoleWithVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void CreateACBHoleWithVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void CreateACSHoleWithVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void CreateACDHoleWithVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ModifyCSModeVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ModifyCDModeVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ModifyAnchorPointVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ModifyBottomTypeVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ModifyLimitTypeVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void SelectLimitObjectVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void SetDirectionNormalOrNotVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ReverseDirectionVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void SelectDirectionObjectVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void SelectSketcherVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void SelectKVDMainDiameterVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void SelectKVDCBDiameterVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void SelectKVDCDDiameterVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ModifyThreadingVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ModifyThreadSideVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ModifyThreadBottomTypeVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void SelectThreadLimitObjectVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void CreateOrChangeThreadStandardVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void RemoveThreadStandardVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void CreateOrChangeGeometricStandardVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void RemoveGeometricStandardVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void UpdateGeometricDescriptionparmVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickInPreviewButtonVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  bool HasPreviewError() const { return previewError_ != 0; }
  // After a change of geometric standard, whichever panel made it: the hole is threaded with the
  // standard's thread when the standard fixes one, and unthreaded otherwise.
  void ThreadAsThePanelShows();

 private:
  enum NotificationAgent {
    NoNormal,
    Normal,
    Blind,
    UpToNext,
    UpToLast,
    UpToPlane,
    UpToSurface,
    Preview,
    RunSketch,
    GdimType,
    KVDMain,
    KVDCB,
    KVDCD,
    HoleType,
    BottomLimit,
    RefreshVisuRequest,
    kNotificationAgents
  };
  enum SelectionAgent { Direction, DirectionSpec, Plane, Rsur, Skin, BottomLimitSelection, kSelectionAgents };
  enum StateIndex { ModifState, DirState, PlaneState, SurfaceState, BottomLimState, EditState, kStates };

  // ---- Construction and graph (QARPrtModifyHoleCom.cpp) ----
  void MakeAgents();
  void BuildStates();
  void BuildTransitions();
  // Builds the transitions state by state, with the graph's shared pieces (limit kinds, annotations).
  class TransitionBuilder;
  void Initialize();
  QARDialogAgent* Agent(NotificationAgent agent) const { return notificationAgents_[agent]; }
  QARFeatureImportAgent* Selector(SelectionAgent agent) const { return selectionAgents_[agent]; }
  bool InitAcq(void* agent);
  bool SetOKPanel(void* value);
  bool GdimTypeInitialisation(void*);
  bool ContextualModifyHoleType(void*);
  bool RunKVDDimensionCommand(void*);
  // Back from the annotation command: the annotated diameter's button shows what it carries.
  void RefreshAfterRunningKVDCmd();
  // Lets the annotation command held go (none held: nothing).
  void ReleaseAnnotationCommand();

  // ---- The widget panel (QARPrtModifyHoleComWidget.cpp) ----
  void InitializePanelVid();
  void FollowStandardsOfNewHole();
  void ChangeTypeVid(int type);
  void ManageHoleCreationTypeVid(int& type);
  void FinishMechanicalInterface();
  // With the widget panel, the offset of a limit that has one asks for a preview when it changes
  // (subscribed once, when the limit first has a kind other than blind).
  void SetOffsetLimitParmCallbacks();
  // Sends the command itself a notification its graph waits for.
  void SendToSelf(QARNotification* notification);

  // ---- Limits, direction and bottom (QARPrtModifyHoleComLimits.cpp) ----
  bool ModifyLimit(void* kind);
  bool ModifyPlaneLimit(void*);
  bool ModifyRsurLimit(void*);
  bool ModifySkinLimit(void*);
  bool ModifyDirection(void*);
  bool SetDirToNormal(void*);
  bool CondValidBottomElem(void*);
  bool ActSelBottomLim(void*);
  bool FilterBottomLimit(QARDialogAgent* agent, void* data);
  // The agent's value is no longer shown highlighted (a refused pick).
  void DropValueHighlight(QARFeatureImportAgent* agent);
  // Warns (without refusing) of an element outside the functional body the hole belongs to.
  void _IsSelectedElementInSameFBody(QARBaseUnknown* element);
  // The selection states: the widget's selector of the element awaited has the focus meanwhile.
  bool ActInDirState(void*);
  bool ActOutDirState(void*);
  bool ActInPlaneState(void*);
  bool ActOutPlaneState(void*);
  bool ActOutSurfaceState(void*);
  bool ActInBottomLimState(void*);
  bool ActOutBottomLimState(void*);
  // The positioning sketch edited from the panel (QARPrtModifyHoleComSketch.cpp).
  bool EditSketchPosition(void*);
  bool RunInEditSketch(void*);
  bool RunOutEditSketch(void*);
  bool CondCancel(void*);
  // Focus of the widget's selector (1 limit element, 2 direction, 3 thread limit).
  void SelectorFocus(int selector, bool focus);
  // The widget panel's OK and Preview buttons.
  void EnableOKAndPreview(bool enabled);
  void CleanHSOLimitObject();
  void ResolutionDirection(int& count);
  void ResolutionLimit(int& count);
  // The limit written: element shown in the panel, the shape updated.
  void LimitWritten(int kind, const QARISpecObject_var& element);
  // A surface limit: refused without an element, so that the command keeps waiting for one.
  bool WriteSurfaceLimit(const std::function<QARISpecObject_var()>& decode, QARFeatureImportAgent* agent);

  // ---- Activation, preview, OK and Cancel (QARPrtModifyHoleComLife.cpp) ----
  bool RefreshAction(void*);
  bool RefreshVisu(void*);
  void UpdateShapeAfterChange();
  void HandHoleToAgents(QARINewHole* hole);

  // ---- Standards the hole names that the session may no longer list (QARPrtModifyHoleComStandards.cpp) ----
  HRESULT CheckIfGeomStdInStdDir(bool& silent, bool& found);
  HRESULT CheckIfThreadStdInStdDir(bool& silent, bool& found);
  HRESULT ManageMissingStandardWarning(const QARUnicodeString& name);
  // A new hole drops the names of the standards that are gone; an edited one shows them.
  void CheckStandardsInStdDir();
  // Shows or hides the bottom handle, the axis arrow, the preview and the origin handle.
  void ShowAgents(bool show);
  void UpdateFunctionalHole();
  void MarkOlderReleaseCompatibility();
  void _CleanGDims();
  void ReadBottomOnLimitElement();

  QARINewHole_var hole_;
  // With the widget panel, the values its editors write into the hole, judged as the classic panel
  // judges its own.
  HoleValueWatch values_;
  QARPrtModifyHolePanel* panel_ = nullptr;
  QARPrtHolePanelVid* vidPanel_ = nullptr;
  QARPrtHolePanelVidWidget* widget_ = nullptr;  // the widget panel's applicative widget, not owned
  QARPrtHoleBottomAgent* bottomHandle_ = nullptr;
  QARPrtHoleAxisAgent* axisArrow_ = nullptr;
  QARPrtHolePreviewAgent* previewAgent_ = nullptr;
  QARPrtHoleOriginAgent* originHandle_ = nullptr;
  QARPrtHoleJournalAgent* journalAgent_ = nullptr;
  // Only under the thread_debug switch.
  QARPrtHoleThreadDebugAgent* threadDebugAgent_ = nullptr;
  QARDialogAgent* notificationAgents_[kNotificationAgents] = {};
  QARFeatureImportAgent* selectionAgents_[kSelectionAgents] = {};
  QAREditAgent* editSketchAgent_ = nullptr;
  QARDialogState* states_[kStates] = {};
  QARPathElement* directionHighlight_ = nullptr;
  QARPathElement* limitHighlight_ = nullptr;
  int contextCode_ = 0;
  int createFlag_;
  short graphBuilt_ = 0;
  // The hole's depth, followed from the graph's build with either panel.
  ModelCallbackSet depthCallback_{1};
  ModelCallbackSet offsetCallback_{1};
  short gdimType_ = 0;
  // The annotation command running over this one (one reference), and the diameter it annotates.
  QARCommand* kvdCommand_ = nullptr;
  short kvdKind_ = 0;
  long updateStamp_ = 0;
  unsigned char refreshPending_ = 0;
  int pitchModification_ = 0;
  // The description typed in the widget panel that the hole's counter values last accepted, and
  // whether none was accepted yet.
  QARUnicodeString acceptedDescription_;
  unsigned char firstDescription_ = 1;
  unsigned char previewError_ = 0;
  // Set from the request of a sketch edition until the command's agents are active again.
  int sketchEdit_ = 0;
  // What the command showed for the sketcher and is to hide again: 1 the positioning sketch, 2 the
  // hole plane.
  unsigned char holePlaneShown_ = 0;
};
