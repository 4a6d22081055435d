// QARPrtSweepModifyCmd: the definition command of ribs and slots. The user picks the profile (a
// sketch or a planar element), the centre curve (a sketch, an edge or a curve) and the profile
// control (keep angle, a pulling direction or a reference surface), may create or edit sketches in
// place and sets the options; each pick is written to the sweep at once, previewed and journaled.
// It runs embedded in the creation commands (creation flag 1) or on an existing sweep (flag 0).
#pragma once

#include <initializer_list>

#include "framework/agents/ModelCallbackSet.h"
#include "framework/sketchbased/QARPrtModifySketchBasedFeatureCmd.h"
#include "qar/features/sweep.h"
#include "sweep/QARIPrtSweepAuto.h"

class QARDialogState;
class QARModelForRep3D;
class QARPrtSweepPanel;
class QARPrtSweepAnchorAxisInvertor;
class QARPrtSweepNormalAxisInvertor;
class QARPrtSweepPanelVid;
class QARPrtSweepPanelVidWidget;
class QARSYPEventArgs;

class QARPrtSweepModifyCmd : public QARPrtModifySketchBasedFeatureCmd {
  QAR_DECLARE_CLASS(QARPrtSweepModifyCmd)
 public:
  static constexpr int kRib = 3;
  static constexpr int kSlot = 4;

  // kind kRib or kSlot; feature null inside a creation command (given later by SetSweepFeature).
  QARPrtSweepModifyCmd(int createFlag, int kind, QARISpecObject_var feature);
  ~QARPrtSweepModifyCmd() override;

  // A null feature first stops following the previous one; the panel follows the new one.
  void SetSweepFeature(QARISpecObject_var feature);
  QARISpecObject_var GiveMyFeature() override { return feature_; }
  QARDlgDialog* GiveMyPanel() override;
  QARVidFraDialog* GiveMyVidPanel() override;
  QARPrtSweepPanelVidWidget* GetWidget() const { return widget_; }
  QARPrtSweepNormalAxisInvertor* GetNormalAxisInvertor() const { return normalAxisInvertor_; }
  QARPrtSweepAnchorAxisInvertor* GetAnchorAxisInvertor() const { return anchorAxisInvertor_; }
  // The display object of the profile moved onto the path (null while none is shown).
  QARModelForRep3D* GetProfileOnPathModel() const { return profileOnPathModel_; }
  const char* GetResourceFilename(int index) const override;
  int GetKind() const { return kind_; }
  int GetCreateFlag() const { return createFlag_; }
  QARPrtSweepPanel* GetPanel() const { return panel_; }

  // ---- Host hooks ---------------------------------------------------------------------------
  void BuildGraph() override;
  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Desactivate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  bool OkAction(void* data) override;
  bool ApplyAction(void* data) override;
  bool PREVIEWAllowed() override { return IsSweepComplete() == 1; }
  // An incomplete sweep is not built.
  bool PreUpdateShapeCondition() override { return IsSweepComplete() == 1; }
  bool TestSketchAcqValidity(QARFeatureImportAgent* agent, void* data) override;
  bool TestPlanarAcqValidity(QARFeatureImportAgent* agent, void* data) override;
  void AppendSketch(const QARISpecObject_var& sketch, void* data) override;

  // ---- Completeness, buttons and shape (QARPrtSweepModifyCmdOptions.cpp) ----------------------
  // 1 when the sweep has a profile, a centre curve and what its profile control asks for.
  int IsSweepComplete();
  // OK and Preview follow the completeness; a creation is journaled once it is complete.
  void RefreshOkPreview();
  // UpdateShape with the sweep's thin flag as the registration flag.
  void UpdateSweepShape();
  // The preview of feature is allowed while this kind of command defines it and finds it complete.
  static int CanPreviewSweep(const QARISpecObject_var& feature);

  // ---- What the classic panel calls after changing the sweep ---------------------------------
  void NeutralFiberChanged() { OptionChanged(&QARIPrtSweepAuto::LogNeutralFiber); }
  void ThinChanged() { OptionChanged(&QARIPrtSweepAuto::LogIsThin); }
  void MergeChanged() { OptionChanged(&QARIPrtSweepAuto::LogMergeEnd); }
  // Move profile to path on or off, the shape updated and journaled.
  void SetMoveProfileToPath(int move);
  void ResetKeepInvalidSketch() { keepInvalidSketch_ = 0; }
  // The profile controls, as the panels' lines number them.
  static constexpr int kKeepAngleControl = 0;
  static constexpr int kPullingDirectionControl = 1;
  static constexpr int kReferenceSurfaceControl = 2;
  // The control the sweep has: a pulling direction first, then a reference surface.
  static int ProfileControlOf(QARISweep* sweep);
  // Before the profile control chosen is given its element: a pulling direction or a reference
  // surface of the other control goes, the sweep keeping its angle again, and that is journaled.
  // The element of the control chosen stays until another is picked.
  void GiveUpProfileControl(int chosen);
  // Which sketch an in-place edition is for: 1 the profile's, 0 the centre curve's.
  void SetSketchEditionTarget(int target) { sketchEditionTarget_ = target; }
  int GetSketchEditionTarget() const { return sketchEditionTarget_; }
  int IsKeepInvalidSketch() const { return keepInvalidSketch_; }
  // The sweep's journal, null when the sweep has none; kept while the command follows the sweep,
  // so that its creation entry is written once.
  QARHandle<QARIPrtSweepAuto> Journal() const { return journal_; }

 private:
  enum SelectionAgent { Profile, Planar, CenterCrv, MonoDim, Redge, Curve, PullDir, BiDim, Rsur, Surface, kSelections };
  enum NotificationAgent {
    NormalAxis,
    AnchorAxis,
    SelSketch,
    SelCenterCrv,
    PullDirSel,
    RefSurfSel,
    Preview,
    SketchCCVCreate,
    RunSketch,
    EditSeltProf,
    kNotifications
  };
  enum StateIndex {
    ProfileState,
    CenterCrvState,
    PullDirState,
    RefSurfState,
    ModifyState,
    PlaneStateProfile,
    PlaneStateCCV,
    EditSeltState,
    EditStateProfile,
    EditStateCCE,
    EditStateModify,
    ProfileCreateState,
    kStates
  };
  enum ModelCallback {
    kProfileCB,
    kCenterCurveCB,
    kCenterCurveUndoCB,
    kRefSurfCB,
    kDirectionCB,
    kEnd1CB,
    kEnd2CB,
    kThin1CB,
    kThin2CB,
    kModelCallbacks
  };

  // ---- Path-frame arrows (QARPrtSweepModifyCmdHandles.cpp) ----
  // The two arrows, built hidden the first time the profile is moved to the path.
  void BuildSweepHandles();
  // The arrows on the frame the profile is moved onto, shown only while the sweep is complete and
  // its profile moves to the path.
  void PlaceSweepHandles();
  void HideSweepHandles();
  // The profile moved onto the path, shown in the interactive set as body (replacing the one shown
  // before); RemoveProfileOnPath takes it away and lets the sweep end the body.
  void ShowProfileOnPath(const QARISpecObject_var& body);
  void RemoveProfileOnPath();

  // ---- Widget panel (QARPrtSweepModifyCmdWidget.cpp) ----
  void AddWidgetHandlers();
  void ProfileEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void CenterCurveEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ToggleThin(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ToggleNeutralFiber(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ToggleMerge(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ToggleMergeEnds(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ProfileControlChosen(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void MoveToPathClicked(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void PreviewClicked(QARBaseUnknown* sender, QARSYPEventArgs* args);
  // The widget's OK and Preview, enabled or not.
  void EnableWidgetButtons(bool enabled);
  // What the widget shows of the sweep's profile and centre curve after a change.
  void ShowProfileInWidget();

  // ---- Construction and graph (QARPrtSweepModifyCmd.cpp) ----
  void MakeAgents();
  void BuildStates();
  struct TransitionKit;
  void BuildTransitions();
  void BuildProfileTransitions(const TransitionKit& kit);
  void BuildCenterCurveTransitions(const TransitionKit& kit);
  void BuildProfileControlTransitions(const TransitionKit& kit);
  void BuildModifyTransitions(const TransitionKit& kit);
  void BuildSketchCreationTransitions(const TransitionKit& kit);
  QARDialogAgent* N(NotificationAgent agent) const { return notifications_[agent]; }
  QARFeatureImportAgent* S(SelectionAgent agent) const { return selections_[agent]; }
  QARFeatureImportAgent* FirstValued(std::initializer_list<SelectionAgent> agents) const;
  // The centre curve a valued centre-curve agent gives.
  QARISpecObject_var CenterCurveOf(QARFeatureImportAgent* agent) const;
  // How the sweep holds and journals one of its two elements, the profile or the centre curve.
  struct SweepElementRole {
    QARISpecObject_var (QARISweep::*get)();
    HRESULT (QARISweep::*set)(const QARISpecObject_var&);
    void (QARIPrtSweepAuto::*log)(const QARISpecObject_var&);
    void (QARIPrtSweepAuto::*logFromFeature)();
  };
  // element becomes the sweep's element of that role: journaled before the change, or from the
  // feature after it in a creation not journaled yet, the constraints of the previous element gone,
  // shown when shown, and the preview and the shape made again.
  void SetSweepElement(const QARISweep_var& sweep, const QARISpecObject_var& element, bool shown,
                       const SweepElementRole& role);
  void RearmSelectors();
  // Values the first centre-curve agent that takes a path of the current selection other than
  // the profile's.
  void TakeSelectedCenterCurve();
  void Focus(int field, int on);
  bool Refuses2DLayout(QARDialogAgent* agent, void* data);
  // Conditions.
  bool CondCounter(void*);
  bool CondProfilePick(void*);
  bool CondCenterCurvePick(void*);
  bool CondHasProfile(void*);
  bool CondHasCenterCurve(void*);
  bool CondPullingComplete(void*);
  bool CondReferenceComplete(void*);
  bool CondPullDirPick(void*);
  bool CondRefSurfPick(void*);
  bool CondNoFeature(void*);
  bool CondCompleteAndRefreshed(void*);
  // Actions.
  bool ActSetProfile(void*);
  bool ActSetCenterCurve(void*);
  bool ActSetPullingDirection(void*);
  bool ActSetReferenceSurface(void*);
  bool ActRearmRunSketch(void*);
  bool ActReverseNormalAxis(void*);
  bool ActReverseAnchorAxis(void*);
  bool ActInProfile(void*);
  bool ActOutProfile(void*);
  bool ActInCenterCurve(void*);
  bool ActOutCenterCurve(void*);
  bool ActInPullDir(void*);
  bool ActInRefSurf(void*);
  bool ActOutProfileControl(void*);
  bool ActOutModify(void*);
  bool ActOutPlane(void*);
  bool ActInEditSelt(void*);
  bool ActOutEditSelt(void*);
  bool ActInEdit(void*);
  bool ActOutEdit(void*);

  // ---- Options and checks (QARPrtSweepModifyCmdOptions.cpp) ----
  void Initialize();
  void CheckSweepInputs();
  void SetInputsGraphicProperties(int hide);
  void ReportUnresolvedInputs();
  void SubscribeSweepEvents(int on);
  // OK and Preview follow the profile the sweep has again.
  void ProfileRestored() override;
  void OptionChanged(void (QARIPrtSweepAuto::*entry)());
  // The creation entry, written while a journal records.
  void JournalCreation();
  // Shows (1) or hides (0) the planar profile elements and a one-dimensional centre curve; the
  // former show states go to the outputs given. 1 when it changed anything.
  int ShowSweepElements(int profileShow, int centerCurveShow, int* profileState, int* centerCurveState);
  bool TestCenterCurveSketch(QARFeatureImportAgent* agent);
  // A wire result or a featurized edge: the command hides it while the preview stands in for it.
  static bool IsOneDimensionalResult(const QARISpecObject_var& element);
  // The sweep's profile element 1 and centre-curve element.
  QARISpecObject_var FirstProfileElement() const;
  QARISpecObject_var CenterCurveElement() const;

  int initialised_ = 0;
  int selectionCounter_;
  int createFlag_;
  int sketchEditionTarget_ = -1;
  int kind_;
  int keepInvalidSketch_ = 0;
  // 1 once the sweep's creation is in the journal (an edited sweep's always is): from then on
  // the changes read from the sweep are journaled too.
  int creationJournaled_;
  int backFromSketcher_ = 0;
  int backFromProfileItem_ = 0;
  int profileShown_ = 0;
  int centerCurveShown_ = 0;
  QARISpecObject_var feature_;
  QARIPrtSweepAuto_var journal_;
  QARPathElement* pullDirHighlight_ = nullptr;
  QARPathElement* refSurfHighlight_ = nullptr;
  QARPrtSweepPanel* panel_ = nullptr;
  QARPrtSweepPanelVid* vidPanel_ = nullptr;
  QARPrtSweepPanelVidWidget* widget_ = nullptr;
  QARPrtSweepNormalAxisInvertor* normalAxisInvertor_ = nullptr;
  QARPrtSweepAnchorAxisInvertor* anchorAxisInvertor_ = nullptr;
  QARModelForRep3D* profileOnPathModel_ = nullptr;
  QARISpecObject_var profileOnPathBody_;
  QARFeatureImportAgent* selections_[kSelections] = {};
  QARDialogAgent* notifications_[kNotifications] = {};
  QAREditAgent* editProfileAgent_ = nullptr;
  QARDialogState* states_[kStates] = {};
  ModelCallbackSet modelCallbacks_{kModelCallbacks};
};
