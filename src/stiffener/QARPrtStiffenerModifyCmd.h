// QARPrtStiffenerModifyCmd: the definition command of stiffeners. The user picks or replaces the
// profile (a sketch or a planar element), may have a new sketch made on a plane as the profile, and
// sets the mode (from the side or from the top), the neutral fibre, the two thicknesses, the side
// of the thickness and the direction of the depth; each change is written to the stiffener at
// once, previewed and journaled. It runs embedded in the creation command (creation flag 1) or on
// an existing stiffener (flag 0).
#pragma once

#include "framework/agents/ModelCallbackSet.h"
#include "framework/sketchbased/QARPrtModifySketchBasedFeatureCmd.h"
#include "qar/features/stiffener.h"
#include "stiffener/QARIPrtStiffenerAuto.h"

class QARDialogState;
class QARPrtStiffenerDepthAgent;
class QARPrtStiffenerThicknessAgent;
class QARPrtStiffenerPanel;
class QARPrtStiffenerPanelVid;
class QARPrtStiffenerPanelVidWidget;
class QARSYPEventArgs;

class QARPrtStiffenerModifyCmd : public QARPrtModifySketchBasedFeatureCmd {
  QAR_DECLARE_CLASS(QARPrtStiffenerModifyCmd)
 public:
  // stiffener null inside the creation command (given later by SetStiffenerFeature).
  QARPrtStiffenerModifyCmd(QARISpecObject_var stiffener, int createFlag);
  ~QARPrtStiffenerModifyCmd() override;

  // A null stiffener first stops following the previous one; the panel follows the new one.
  void SetStiffenerFeature(QARISpecObject_var stiffener);
  QARISpecObject_var GiveMyFeature() override { return feature_; }
  QARDlgDialog* GiveMyPanel() override;
  QARVidFraDialog* GiveMyVidPanel() override;
  const char* GetResourceFilename(int index) const override;
  int GetCreateFlag() const { return createFlag_; }
  QARPrtStiffenerPanel* GetPanel() const { return panel_; }
  QARPrtStiffenerPanelVidWidget* GetWidget() const { return widget_; }
  QARPrtStiffenerDepthAgent* GetDepthAgent() const { return depthAgent_; }
  QARPrtStiffenerThicknessAgent* GetThicknessAgent() const { return thicknessAgent_; }

  // ---- Host hooks ---------------------------------------------------------------------------
  void BuildGraph() override;
  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Desactivate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  bool OkAction(void* data) override;
  bool UpdateOKAction(void* data) override;
  bool DisableOKAfterPreviewError() override { return true; }
  bool PREVIEWAllowed() override { return profileMissing_ == 0; }
  bool PreUpdateShapeCondition() override { return PREVIEWAllowed() && updateAllowed_; }
  bool TestSketchAcqValidity(QARFeatureImportAgent* agent, void* data) override;
  bool TestPlanarAcqValidity(QARFeatureImportAgent* agent, void* data) override;
  void ModifyFeatureProfile(const QARISpecObject_var& element) override;
  // The agents and the two arrows, which hide with them.
  void DesactivateAgents() override;
  // The classic panel's profile and the two arrows, after the profile changed elsewhere.
  void RefreshAgents() override;
  // The thickness arrow is hidden from the top.
  void HideThicknessFromTop();
  // Under prt_ui_modification: hide 1 at the start, 0 at Cancel.
  void ProfileUnderCommandDisplay(int hide);
  void PostUpdateShape(const bool& failed) override;

  // ---- Options (QARPrtStiffenerModifyCmdOptions.cpp) -------------------------------------------
  void ReverseStiffenerDepth();
  void ReverseStiffenerThickness();
  void SetStiffenerSymmetric(int symmetric);
  void ToggleStiffenerSymmetric();
  // After the from-top flag was written: the default depth orientation of the mode, journaled.
  void ApplyStiffenerMode();
  void ToggleStiffenerMode();
  // OK, Apply and Preview follow whether the stiffener has a profile.
  void RefreshStiffenerButtons();

 private:
  enum StateIndex { IdleState, ProfState, EditSketchState, EditProfState, PlaneState, kStates };
  enum ModelCallback { kThickness1CB, kSymmetryCB, kReversalCB, kProfileCB, kThickness2CB, kModelCallbacks };

  void BuildStates();
  void BuildTransitions();
  void Initialize();
  void CheckStiffenerProfile();
  bool CondSketch(void*);
  bool CondPlanar(void*);
  bool CondNoFeature(void*);
  bool ActProfile(void*);
  bool ActRearmSketchEdit(void*);
  bool ActOutIdle(void*);
  bool ActInProf(void*);
  bool ActOutProf(void*);
  bool ActInEditSketch(void*);
  bool ActOutEditSketch(void*);
  bool ActInEditProf(void*);
  bool ActOutEditProf(void*);
  bool ActOutPlane(void*);
  void OnStiffenerProfileModified();
  // The stiffener's dimensions laid again on its feature container; a failure is only cosmetic.
  void RefreshStiffenerDimensions();
  void SubscribeStiffenerEvents(int on);
  // Shows (1) or hides (0) a planar profile; its former show state goes to record when given.
  void ShowPlanarProfile(int value, int* record);
  QARIPrtStiffenerAuto_var Journal() const { return QARIPrtStiffenerAuto_var(feature_); }
  void Journaled(void (QARIPrtStiffenerAuto::*entry)());

  // ---- Widget panel (QARPrtStiffenerModifyCmdWidget.cpp) ----
  void SubscribeWidgetEvents();
  // What the widget's profile selector shows after the profile changed.
  void ShowWidgetProfile();
  void WidgetModeClicked(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void WidgetProfileClicked(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void WidgetNeutralClicked(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void WidgetInvertThicknessClicked(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void WidgetInvertDirectionClicked(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void WidgetPreviewClicked(QARBaseUnknown* sender, QARSYPEventArgs* args);

  int profileMissing_ = 0;
  int initialised_ = 0;
  int updateAllowed_ = 1;
  int createFlag_;
  int backFromSketcher_ = 0;
  int planarProfileShown_ = 0;
  QARFeatureImportAgent* sketchAgent_ = nullptr;
  QARFeatureImportAgent* planarAgent_ = nullptr;
  QARISpecObject_var feature_;
  QARDialogAgent* profileSelection_ = nullptr;
  QARDialogAgent* sketchEdit_ = nullptr;
  QARDialogAgent* profileEdit_ = nullptr;
  QAREditAgent* sketchEdition_ = nullptr;
  QARPrtStiffenerPanel* panel_ = nullptr;
  QARPrtStiffenerPanelVid* vidPanel_ = nullptr;
  QARPrtStiffenerPanelVidWidget* widget_ = nullptr;  // the dialog's applicative widget, not owned
  QARPrtStiffenerDepthAgent* depthAgent_ = nullptr;
  QARPrtStiffenerThicknessAgent* thicknessAgent_ = nullptr;
  // Profiles chosen in this run: the first one moves the focus to the first thickness.
  int profileSelections_ = 0;
  QARDialogState* states_[kStates] = {};
  ModelCallbackSet modelCallbacks_{kModelCallbacks};
};
