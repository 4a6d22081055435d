// QARPrtModifyRevolCom: the definition command of shafts and grooves. It edits one revolution (its
// profile, its axis, its two angular limits, the thin option and the side of an open profile)
// through a state graph whose states wait for the panel's requests and the user's picks, keeps OK
// and Apply in step with what the revolution still lacks, follows the revolution's own change
// events and journals every change.
#pragma once

#include <functional>
#include <initializer_list>

#include "framework/agents/ModelCallbackSet.h"
#include "framework/sketchbased/QARPrtModifySketchBasedFeatureCmd.h"
#include "qar/features/revol.h"
#include "qar/sypevents.h"

class QARDialogState;
class QARIPrtRevolAuto;
class QARPrtRevolAngleAgent;
class QARPrtRevolAxis;
class QARPrtRevolHandle;
class QARPrtRevolPanel;
class QARPrtRevolPanelVid;
class QARPrtRevolPanelVidWidget;
class QARPrtRevolSideInvertor;

class QARPrtModifyRevolCom : public QARPrtModifySketchBasedFeatureCmd {
  QAR_DECLARE_CLASS(QARPrtModifyRevolCom)
 public:
  // The revolution types the creation and edit commands pass.
  static constexpr int kShaft = 5;
  static constexpr int kGroove = 6;

  // createFlag is 1 when a creation command runs this command (the revolution is then given by
  // SetRevol); revolType kShaft for a shaft, anything else for a groove.
  QARPrtModifyRevolCom(int createFlag, int revolType, QARISpecObject_var feature);
  ~QARPrtModifyRevolCom() override;

  // ---- The revolution and the style -----------------------------------------------------------
  // Hands the revolution to the panel and the 3D objects; a null revolution first stops following
  // the previous one.
  void SetRevol(QARISpecObject_var feature);
  // Every item back to its default, then the four masks in items 1 to 4; nothing without a style
  // manager (prt_revol_upto off).
  virtual void SetStyle(unsigned int profileMask, unsigned int item2Mask, unsigned int firstLimitMask,
                        unsigned int secondLimitMask);
  QARISpecObject_var GiveMyFeature() override { return feature_; }
  QARDlgDialog* GiveMyPanel() override;
  QARVidFraDialog* GiveMyVidPanel() override;
  const char* GetResourceFilename(int index) const override;

  // ---- Host hooks ---------------------------------------------------------------------------
  void BuildGraph() override;
  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Desactivate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  bool OkAction(void* data) override;
  bool ApplyAction(void* data) override;
  bool UpdateOKAction(void* data) override;
  bool PREVIEWAllowed() override;
  bool PreUpdateShapeCondition() override;
  bool TestSketchAcqValidity(QARFeatureImportAgent* agent, void* data) override;
  bool TestPlanarAcqValidity(QARFeatureImportAgent* agent, void* data) override;
  void ActivateAgents() override;
  void DesactivateAgents() override;
  void RefreshAgents() override;
  void ModifyFeatureProfile(const QARISpecObject_var& profile) override;

  // ---- Life cycle ---------------------------------------------------------------------------
  // The end of BuildGraph: checks of the inputs, panel, 3D objects, model callbacks.
  void Initialize();
  // 1 follows the revolution's events, 0 stops following them.
  void ManageModelCB(int subscribe);
  // OK, Apply and Preview follow what the revolution still lacks.
  void UpdatePanelButtons();

  // ---- What the panels and handles call after changing the revolution -------------------------
  void UpdateThinCheck();
  void UpdateThinMerge();
  void UpdateNeutralFiber();

  // ---- Read by the panels, the handles and the tests -----------------------------------------
  int IsGroove() const { return revolType_ != kShaft; }
  // 1 when the long graph (the up-to limits) runs.
  int IsUpToGraph() const { return upToGraph_; }
  int GetSideReversalParity() const { return sideReversalParity_; }
  QARPrtRevolPanel* GetPanel() const { return panel_; }
  QARPrtRevolPanelVidWidget* GetWidget() const { return widget_; }

  // ---- Widget panel (its handlers live with the widget's handling) ----------------------------
  // Subscribes the handlers below to the widget's events, once.
  void AddEventHandlers();
  void ProfileEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void AxisEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void UpdateReverseDirectionVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void UpdateThinCheckVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void UpdateNeutralFiberVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void UpdateMergeVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void UpdateFirstLimitEndTypeVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickInEndLimitSelectorVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void UpdateSecondLimitEndTypeVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickInStartLimitSelectorVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ReverseSideClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void PreviewClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  // What the command shows in the widget: the axis selector, the profile selector, the reverse-side
  // button (the reverse-side rule sets the reverse-side mode).
  void UpdateAxisVid();
  void UpdateProfileVid();
  void UpdateReverseSideVid();
  // Focus n (1 profile, 2 axis, 3 first limit, 4 second limit) on or off in the widget.
  void ManageWidgetSelectorFocus(int field, bool on);
  void SetWidgetIndicatorsVisible(bool visible);
  // The first (1) or second (2) limit's element in the widget's angle selector.
  void ShowLimitElementVid(int limit, const QARISpecObject_var& element);
  int GetReverseSideMode() const { return reverseSideMode_; }

 private:
  // The selection agents, in the order of the field table.
  enum SelectionAgent { Plane, PlaneSpec, Axis, AxisSpec, Prof, ProfPlanar, Surf, RSur, Skin, kSelectionAgents };
  // The notification agents, in the order of the field table.
  enum NotificationAgent {
    ProfSel,
    SketchEdit,
    AxisSel,
    ProfEdit,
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
    kNotificationAgents
  };
  enum StateIndex {
    NulState,
    ProfState,
    AxisState,
    EndState,
    StartState,
    EditSketchState,
    EditProfState,
    PlaneState,
    kStates
  };
  static constexpr int kModelCallbacks = 15;

  // ---- Construction and graph (QARPrtModifyRevolCom.cpp) ----
  void MakeAgents();
  void ConfigureAgents();
  void ChooseInitialState();
  void BuildStates(QARDialogAgent* upgrade);
  void BuildSharedTransitions();
  void BuildStateTransitions();
  QARFeatureImportAgent* SelectionAgentOf(SelectionAgent agent) const { return selectionAgents_[agent]; }
  // Re-arms the agents that exist (the limit agents only exist with prt_revol_upto).
  void Reinit(std::initializer_list<NotificationAgent> agents);
  void SetFocus(int field, bool on);
  QARFeatureImportAgent* FirstValued(std::initializer_list<SelectionAgent> agents) const;
  void Journal(void (QARIPrtRevolAuto::*entry)());
  bool ActOutNul(void*);
  bool ActInProf(void*);
  bool ActOutProf(void*);
  bool ActInAxis(void*);
  bool ActOutAxis(void*);
  bool ActInEnd(void*);
  bool ActOutEnd(void*);
  bool ActInStart(void*);
  bool ActOutStart(void*);
  bool ActInEditSketch(void*);
  bool ActOutEditSketch(void*);
  bool ActOutEditProf(void*);
  bool ActOutPlane(void*);
  bool ActEditSketch(void*);
  bool CondCancel(void*);
  bool CondSketch(void*);
  bool CondPlanar(void*);

  // ---- Profile and axis (QARPrtModifyRevolComProfile.cpp) ----
  bool CondSurface(void*);
  bool CondAxisKnown(void*);
  bool ActSelProf(void*);
  bool ActSelProfRSur(void*);
  bool ActSelProfSkin(void*);
  bool ActSelProfSurf(void*);
  bool ActSelAxis(void*);
  bool ActClearAxis(void*);
  void CheckAxis(int& count);
  void AxisChanged();
  void ProfileChanged();
  // A change of the profile undone (another sketch picked, then taken back) sends no profile event:
  // the panels, their buttons and the 3D objects follow the profile and the axis the revolution has
  // again; the journal stays.
  void ProfileRestored() override;
  // Profile empty and axis missing, as the revolution's profile and axis are now.
  void ReadProfileAndAxisFlags();
  void BringProfileUpToDate();
  // The first profile element, or null.
  QARISpecObject_var FirstProfileElement();
  // Show values of the surface profile while the revolution is edited; 1 when done.
  int SetSurfaceProfileDisplay(int mode, int* kept);
  void SetInputGraphicProperties(int mode);
  // A surface as the profile; refused on a cycle when checkCycle.
  void TakeSurfaceProfile(const QARISpecObject_var& element, bool checkCycle);

  // ---- Limits and options (QARPrtModifyRevolComLimits.cpp) ----
  bool ActSelPlane(void* data);
  bool ActSelRSur(void* data);
  bool ActSelSkin(void* data);
  bool ActSelSurf(void* data);
  void ArmLimitAgents(int kind);
  void TakeLimitingElement(int limit, const QARISpecObject_var& element, bool checkCycle);
  void CheckLimit(int limit, int& count);
  void LimitTypeChanged(int limit);
  void LimitInitChanged(int limit);
  void ParameterChanged();
  void ThicknessChanged();
  void OptionChanged(void (QARIPrtRevolAuto::*entry)());
  QARPathElement*& HighlightOf(int limit) { return limit == 1 ? endLimitHighlight_ : startLimitHighlight_; }
  // highlight becomes the element's implementation in the highlighted set (none for null).
  void HighlightElement(QARPathElement*& highlight, const QARISpecObject_var& element);

  int revolType_;
  int profileEmpty_ = 0;
  int axisMissing_ = 0;
  int justInitialized_ = 0;
  int sideReversalParity_ = 0;
  int planarProfileVisibility_ = 0;
  int visibilityManaged_ = 0;
  int surfaceProfileVisibility_ = 0;
  int embedded_;
  int axisRequestPending_ = 0;
  int sketchCommandStacked_ = 0;
  QARPathElement* axisHighlight_ = nullptr;
  QARPathElement* endLimitHighlight_ = nullptr;
  QARPathElement* startLimitHighlight_ = nullptr;
  QARFeatureImportAgent* selectionAgents_[kSelectionAgents] = {};
  QARISpecObject_var feature_;
  int upToGraph_ = 0;
  QARDialogAgent* notificationAgents_[kNotificationAgents] = {};
  QARPrtRevolPanel* panel_ = nullptr;
  QARPrtRevolSideInvertor* sideInvertor_ = nullptr;
  QARPrtRevolAxis* axisArrow_ = nullptr;
  QARPrtRevolHandle* endLimitHandle_ = nullptr;
  QARPrtRevolHandle* startLimitHandle_ = nullptr;
  QARPrtRevolAngleAgent* angleAgent_ = nullptr;
  ModelCallbackSet modelCallbacks_{kModelCallbacks};
  // The upgrade of the revolution sets the model callbacks again; kept so that it is removed too.
  ModelCallbackSet upgradeCallbacks_{1};
  QARDialogState* states_[kStates] = {};
  QARDialogAgent* clearAxisAgent_ = nullptr;
  QARPrtRevolPanelVid* vidPanel_ = nullptr;
  QARPrtRevolPanelVidWidget* widget_ = nullptr;
  int completionCount_ = 0;
  int reverseSideMode_ = 0;
};
