// QARPrtModifyPrismCom: the definition command of pads and pockets. It edits one prism (its
// profile, direction, two limits, symmetry and thin option) through a state graph whose states wait
// for the panel's requests and the user's picks, keeps OK and Apply in step with what the prism
// still lacks, follows the prism's own change events and journals every change.
#pragma once

#include <functional>
#include <initializer_list>

#include "framework/agents/ModelCallbackSet.h"
#include "framework/sketchbased/QARPrtModifySketchBasedFeatureCmd.h"
#include "prism/KeptPrismGeometry.h"
#include "qar/features/prism.h"

class QARDialogState;
class QAREditAgent;
class QARFeatureImportAgent;
class QARIPrtPrismAuto;
class QARPrtPrismPanel;
class QARPrtPrismPanelVid;
class QARPrtPrismPanelVidWidget;
class QARPrtPrismAxis;
class QARPrtPrismExtentAgent;
class QARPrtPrismHandle;
class QARPrtPrismSideInvertor;
class QARSYPEventArgs;

class QARPrtModifyPrismCom : public QARPrtModifySketchBasedFeatureCmd {
  QAR_DECLARE_CLASS(QARPrtModifyPrismCom)
 public:
  // createFlag is 1 when a creation command runs this command (the prism is then given by SetPrism);
  // pocketFlag 1 for a pocket; draftedFilleted 1 for the drafted-filleted subclass.
  QARPrtModifyPrismCom(int createFlag, int pocketFlag, QARISpecObject_var feature, int draftedFilleted = 0,
                       QARCommandMode mode = QARCommandModeExclusive, QARPathElement* activeObjectPath = nullptr,
                       QARPathElement* workingPath = nullptr);
  ~QARPrtModifyPrismCom() override;

  // ---- The prism and the style --------------------------------------------------------------
  // A null prism first stops following the previous one.
  void SetPrism(QARISpecObject_var feature);
  // Every item back to its default, then the five masks in item order.
  virtual void SetStyle(unsigned long profileMask, unsigned long item2Mask, unsigned long firstLimitMask,
                        unsigned long secondLimitMask, unsigned long thinMask);
  QARISpecObject_var GiveMyFeature() override { return feature_; }
  QARDlgDialog* GiveMyPanel() override;
  QARVidFraDialog* GiveMyVidPanel() override;
  const char* GetResourceFilename(int index) const override;
  // The host's working path, which is also the object every selection agent but the plane copy
  // takes its picks in.
  void SetWorkingPath(QARPathElement* path);

  // ---- Host hooks ---------------------------------------------------------------------------
  void BuildGraph() override;
  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Desactivate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  bool OkAction(void* data) override;
  bool ApplyAction(void* data) override;
  bool UpdateOKAction(void* data) override;
  void ActivateCommand() override;
  bool PREVIEWAllowed() override;
  bool PreUpdateShapeCondition() override;
  bool TestSketchAcqValidity(QARFeatureImportAgent* agent, void* data) override;
  bool TestPlanarAcqValidity(QARFeatureImportAgent* agent, void* data) override;
  void ActivateAgents() override;
  void DesactivateAgents() override;
  void RefreshAgents() override;
  void ModifyFeatureProfile(const QARISpecObject_var& element) override;

  // ---- Life cycle ---------------------------------------------------------------------------
  // The end of BuildGraph: highlights, profile, panel, model callbacks.
  virtual void Initialize();
  // 1 follows the prism's events, 0 stops following them.
  virtual void ManageModelCB(int subscribe);
  // OK, Apply and Preview follow what the prism still lacks.
  void UpdatePanelButtons();
  // Refreshes the profile state (non-planar profile direction, panel) from the prism.
  void UpdateProfile();

  // ---- Graph actions (the graph reaches them through the virtual table) ------------------------
  virtual bool ActSelDir(void* data);
  virtual bool ActSelRSur(void* data);
  virtual bool ActSelSkin(void* data);
  virtual bool ActSelSurf(void* data);
  virtual bool ActSelPlane(void* data);
  virtual bool ActSelProf(void* data);
  virtual bool ActEditSketch(void* data);
  virtual bool ActSelProfSkin(void* data);
  virtual bool ActSelProfRSur(void* data);
  virtual bool ActSelProfSurf(void* data);

  // Conditions and filters of the graph.
  bool CondCancel(void* data);
  bool CondSketch(void* data);
  bool CondPlanar(void* data);
  bool CondNonPlanarProfile(void* data);
  bool IsNoSketchSelectedAsDir(QARDialogAgent* agent, void* data);

  // ---- What the panels and handles call after changing the prism -----------------------------
  void UpdateThinCheck();
  void UpdateThinMerge();
  void UpdateNeutralFiber();

  // ---- The widget panel (null with the classic panel) -----------------------------------------
  QARPrtPrismPanelVidWidget* GetVidWidget() const { return widget_; }

  // ---- The 3D objects (the limit handles are null once the command was cancelled) -------------
  // limit 1 the end limit's handle, 2 the start limit's.
  QARPrtPrismHandle* GetLimitHandle(int limit) const { return limit == 1 ? endLimitHandle_ : startLimitHandle_; }
  QARPrtPrismAxis* GetDirectionArrow() const { return directionArrow_; }
  QARPrtPrismSideInvertor* GetSideInvertor() const { return sideInvertor_; }
  QARPrtPrismExtentAgent* GetExtentAgent() const { return extentAgent_; }
  // The limit handles' context menu gave limit 1 or 2 the kind: its combo follows (the second
  // limit's frame opens).
  void UpdateVidLimitAfterCtxMenu(int limit, int kind);
  // The handles' symmetry item: the symmetry button follows.
  void UpdateVidChkSymAfterCtxMenu(int state);
  // Shows element in the widget's selector of limit 1 or 2.
  void UpdateSelectorLimit(int limit, const QARISpecObject_var& element);

  // ---- Inputs of the creation command --------------------------------------------------------
  // The planar element's kept show value and visibility managed, set by the creation command after
  // it made the prism.
  void SetVisibilityOfPlanarEltParameter(int value);
  // Show values of the input elements (see the source for the sequence over one edition).
  bool SetVisibilityOfPlanarElement(int value, int* previous);
  bool SetVisibilityOfNonPlanarProfile(int value, int* previous);
  void SetVisibilityOfInputs(int show);
  // The sketch path for the sketcher on the prism's sketch; null without a prism.
  QARPathElement* RunSketcherMethod(const QARString& name);

  // ---- Read by the drafted-filleted command and the tests --------------------------------------
  int GetDirectionReversalParity() const { return directionReversalParity_; }
  int GetInnerSideReversalParity() const { return innerSideReversalParity_; }
  int IsPocket() const { return pocketFlag_; }
  int IsDraftedFilleted() const { return draftedFilleted_; }

 protected:
  virtual bool IsUpdateAllowed();
  void _DefinePrismDirection(QARFeatureImportAgent* agent);
  void _DecodeSkinSel(QARISpecObject_var& element);
  void _DecodeSurfSel(QARISpecObject_var& element);
  void CommonUpdateSym();
  void HighlightDirection(int& count);
  void HighlightEndLimit(int& count);
  void HighlightStartLimit(int& count);

  QARFeatureImportAgent* GetAgent(int index) const { return selectionAgents_[index]; }

  // The selection agents, in the order the constructor makes them.
  enum SelectionAgent {
    PlaneSpec,
    Plane,
    PlaneCopy,
    RSur,
    Skin,
    Surf,
    Line,
    LineSpec,
    Prof,
    ProfPlanar,
    kSelectionAgents
  };
  // The notification agents, in the order the constructor makes them.
  enum NotificationAgent {
    AxisSel,
    AxisRev,
    AxisNormal,
    AxisNoNormal,
    EndDim,
    EndLast,
    EndNext,
    EndPlane,
    EndSurf,
    EndSel,
    StartDim,
    StartLast,
    StartNext,
    StartPlane,
    StartSurf,
    StartSel,
    ProfSel,
    SketchEdit,
    ProfEdit,
    kNotificationAgents
  };

  // What the drafted-filleted command builds its own graph and panel on.
  void SetClassicPanel(QARPrtPrismPanel* panel) { panel_ = panel; }
  QARDialogAgent* GetNotificationAgent(NotificationAgent agent) const { return notificationAgents_[agent]; }
  void ReplaceLimitHighlight(int limit, QARFeatureImportAgent* agent) {
    ReplaceHighlight(limit == 1 ? endLimitHighlight_ : startLimitHighlight_, agent);
  }
  bool ActOutNul(void*);
  bool ActInStart(void*);
  bool ActOutStart(void*);
  // Widget handlers the drafted-filleted widget's events share.
  void UpdateReverseDirectionVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickInPreviewButtonVid(QARBaseUnknown* sender, QARSYPEventArgs* args);

 private:
  // The states of the graph, in the order of the field table.
  enum StateIndex {
    NulState,
    ProfState,
    DirState,
    EndState,
    StartState,
    EditSketchState,
    EditProfState,
    PlaneStateIndex,
    kStates
  };
  static constexpr int kModelCallbacks = 15;

  void MakeAgents();
  void ConfigureSelectionAgents();
  void ChooseInitialState();
  void BuildStates();
  void BuildSharedTransitions();
  void BuildStateTransitions();
  QARFeatureImportAgent* FirstValued(std::initializer_list<SelectionAgent> agents) const;
  void ReinitNotificationAgents(std::initializer_list<NotificationAgent> agents);
  void SetSelectLook(int field, int on);
  // The limiting element pick of limit 1 or 2 (the flags, the cycle check, the selectors).
  void TakeLimitingElement(int limit, const QARISpecObject_var& element, bool checkCycle);
  // The action of a limiting element picked through agent (data: the limit): the limit's highlight
  // replaced by the pick, the element decode makes of it taken (its cycle checked with
  // checkCycle), the buttons and the preview updated.
  bool TakeLimitPick(void* data, QARFeatureImportAgent* agent, bool checkCycle,
                     const std::function<QARISpecObject_var()>& decode);
  void HighlightLimit(int limit, int& count);
  // A surface as the profile (refused on a cycle when checkCycle): thin goes off only once it is taken.
  void TakeSurfaceProfile(const QARISpecObject_var& element, bool checkCycle);
  double DirectionTolerance();
  bool TestDirectionValidityOfNonPlanarProfile();
  void AfterNonPlanarDirectionRefused(int goOn);
  // Journal through the prism's automation interface, when it answers it.
  void Journal(void (QARIPrtPrismAuto::*entry)());
  void JournalProfileElement(QARISpecObject_var element);

  // Leave and enter actions.
  bool ActInProf(void*);
  bool ActOutProf(void*);
  bool ActInDir(void*);
  bool ActOutDir(void*);
  bool ActInEnd(void*);
  bool ActOutEnd(void*);
  bool ActInEditSketch(void*);
  bool ActOutEditSketch(void*);
  bool ActOutEditProf(void*);
  bool ActOutPlane(void*);
  void ArmLimitAgents(int kind);

  // The widget panel: its start, its buttons and the selector focus that follow the command, and
  // the handlers of the widget's events.
  void InitializeWidgetPanel();
  virtual void UpdateWidgetPanelButtons(bool complete);
  // field as the classic panel numbers it (1 end limit, 2 start limit, 3 profile, 4 direction).
  virtual void ManageWidgetFocus(int field, int on);
  void AddEventHandlers();
  void UpdateProfileVid();
  void UpdateDirectionVid();
  void UpdateThinCheckVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void UpdateNeutralFiberVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void UpdateMergeVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void UpdateSymetricalVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void UpdateOuterSideVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void UpdateInnerSideVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void UpdateCheckNormalVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void UpdateCheckNotNormalVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void UpdateFirstLimitEndTypeVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void UpdateSecondLimitEndTypeVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickInSelectorProfileVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickInEndLimitSelectorVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickInStartLimitSelectorVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  // What the two limit combos and the two limit selectors do, for limit 1 or 2.
  void UpdateLimitEndTypeVid(int limit);
  void ClickInLimitSelectorVid(int limit);

  // The 3D objects: made with the panels, given the prism, initialized once, refreshed with the
  // agents, hidden with them and ended with the command.
  void MakeHandles();
  void SetHandlesPrism();
  void InitializeHandles();
  void RefreshHandles();
  void HideHandles(int refresh);
  // A thin prism has no side to choose: the side arrow is hidden, else placed again.
  void ShowSideInvertorUnlessThin();
  void EndLimitHandles();
  void EndHandles();

  // Model callbacks.
  void UpdateSym(QARNotification* event);
  void UpdateSide(QARNotification* event);
  // reversed: the direction was reversed rather than changed.
  void UpdateDirection(bool reversed);
  void UpdateLimitType(int limit);
  void UpdateLimitInit(int limit);
  void UpdateLimitOffset(int limit);
  void UpdateThickThin(QARNotification* event);
  void UpdateProf(QARNotification* event);
  // OK, Apply and Preview follow the profile and the direction the prism has again, without a word
  // to the user: the profile is as it was before the change undone.
  void ProfileRestored() override;
  // Whether the direction is missing, as the prism's profile and direction are now.
  bool IsDirectionMissing();

  int pocketFlag_;
  int draftedFilleted_;
  int directionMissing_ = 0;
  int profileEmpty_ = 0;
  int justInitialized_ = 0;
  int directionReversalParity_ = 0;
  int innerSideReversalParity_ = 0;
  int nonPlanarProfileVisibility_ = 0;
  int visibilityManaged_ = 0;
  int embedded_;
  int agentDeactivationCounter_ = -1;
  int planarElementVisibility_ = 0;
  int sketchCommandStacked_ = 0;
  QARPathElement* endLimitHighlight_ = nullptr;
  QARPathElement* startLimitHighlight_ = nullptr;
  QARPathElement* directionHighlight_ = nullptr;
  QARFeatureImportAgent* selectionAgents_[kSelectionAgents] = {};
  QARISpecObject_var feature_;
  // The feature as a prism, asked once per feature set rather than at every event.
  QARIPrism_var prism_;
  // Whether the profile is planar, as its 3D followers read it, kept between two changes; the
  // widget shows the profile again when an edit of it or an undo dropped the reading.
  KeptPrismGeometry profileReading_{[this] { UpdateProfileVid(); }};
  QARDialogAgent* notificationAgents_[kNotificationAgents] = {};
  QAREditAgent* sketchEditionAgent_ = nullptr;
  QARPrtPrismPanel* panel_ = nullptr;
  QARPrtPrismPanelVid* vidPanel_ = nullptr;
  QARPrtPrismPanelVidWidget* widget_ = nullptr;  // the widget panel's applicative widget
  QARPrtPrismSideInvertor* sideInvertor_ = nullptr;
  QARPrtPrismAxis* directionArrow_ = nullptr;
  QARPrtPrismHandle* endLimitHandle_ = nullptr;
  QARPrtPrismHandle* startLimitHandle_ = nullptr;
  QARPrtPrismExtentAgent* extentAgent_ = nullptr;
  // The main editor takes the focus once, when a profile is shown for the first time.
  int profileShownCount_ = 0;
  unsigned char focusPending_ = 0;
  QARDialogState* states_[kStates] = {};
  ModelCallbackSet modelCallbacks_{kModelCallbacks};
};
