// QARPrtModifySolidCombineCom: the definition command of solid combines. The user gives each of the
// two components a profile (a sketch, a planar result, a face or a surface) and a direction (the
// profile's normal, or a picked line or plane); each pick is checked, written to the feature,
// previewed and journaled. It runs embedded in the creation command (flag 1) or on an existing solid
// combine (flag 0), with the classic panel or the widget panel; one state graph serves both.
#pragma once

#include "framework/agents/ModelCallbackSet.h"
#include "framework/sketchbased/QARPrtModifySketchBasedFeatureCmd.h"
#include "interfaces/QARIPrtSolidCombineAuto.h"
#include "qar/features/solidcombine.h"

class QARDialogState;
class QARPrtCombinePanelVid;
class QARPrtCombinePanelVidWidget;
class QARPrtSolidCombinePanel;
class QARSYPEventArgs;

class QARPrtModifySolidCombineCom : public QARPrtModifySketchBasedFeatureCmd {
  QAR_DECLARE_CLASS(QARPrtModifySolidCombineCom)
 public:
  // feature null inside the creation command (given later by SetSolidCombine).
  QARPrtModifySolidCombineCom(int embedded, const QARISpecObject_var& feature);
  ~QARPrtModifySolidCombineCom() override;
  QARPrtModifySolidCombineCom(const QARPrtModifySolidCombineCom&) = delete;
  QARPrtModifySolidCombineCom& operator=(const QARPrtModifySolidCombineCom&) = delete;

  // A null feature first stops following the previous one; the classic panel follows the new one.
  void SetSolidCombine(const QARISpecObject_var& feature);
  QARISpecObject_var GiveMyFeature() override { return feature_; }
  QARDlgDialog* GiveMyPanel() override;
  QARVidFraDialog* GiveMyVidPanel() override;
  const char* GetResourceFilename(int index) const override;
  QARPrtSolidCombinePanel* GetPanel() const { return panel_; }
  QARPrtCombinePanelVidWidget* GetWidget() const { return widget_; }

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
  void AppendSketch(const QARISpecObject_var& sketch, void* data) override;

  // OK, Apply and Preview follow whether both components are complete; the creation is journaled
  // the first time they are, when it was not at the start.
  void UpdateButtonsSensitivity();
  // Component k's direction was made its profile's normal, by either panel: the buttons follow
  // and the change is journaled like a picked direction.
  void DirectionMadeNormal(int k);

 private:
  enum StateIndex {
    NulState,
    FirstProfState,
    SecondProfState,
    FirstDirState,
    SecondDirState,
    FirstPlaneState,
    SecondPlaneState,
    FirstEditSketchState,
    SecondEditSketchState,
    FirstEditProfState,
    SecondEditProfState,
    kStates
  };
  // The panel agents, each waiting for one notification of either panel.
  enum PanelAgent {
    FirstAxisSel,
    FirstAxisNormal,
    FirstAxisNoNormal,
    FirstProfSel,
    FirstProfEdit,
    SecondAxisSel,
    SecondAxisNormal,
    SecondAxisNoNormal,
    SecondProfSel,
    SecondProfEdit,
    SketchCreateSecond,
    kPanelAgents
  };
  enum FeatureCallback { kFirstDirectionCB, kFirstProfileCB, kSecondDirectionCB, kSecondProfileCB, kFeatureCallbacks };
  // What the command keeps of one component.
  struct Component {
    int directionInvalid = 0;
    int profileMissing = 0;
    int elementShown = 0;                 // the profile element's show value at the start
    int planarShown = 0;                  // the profile's planar result's show value at the start
    QARPathElement* highlight = nullptr;  // the picked direction in the highlighted set
  };
  Component& Of(int k) { return k == 1 ? first_ : second_; }
  QARDialogAgent* Panel(PanelAgent agent) const { return panelAgents_[agent]; }
  QARFeatureImportAgent* ProfileAgent(int k) const { return k == 1 ? firstProfileAgent_ : secondProfileAgent_; }

  // ---- The graph (QARPrtModifySolidCombineCom.cpp) ----
  void BuildStates();
  void BuildTransitions();
  void InitializeCommand();
  // Leaving the state of selector number: the agents given are re-armed and the widget's selector
  // loses its focus.
  bool LeaveField(int number, std::initializer_list<QARDialogAgent*> rearmed);
  void FocusSelector(int number);
  bool ActInFirstProf(void*);
  bool ActOutFirstProf(void*);
  bool ActInSecondProf(void*);
  bool ActOutSecondProf(void*);
  bool ActInFirstDir(void*);
  bool ActOutFirstDir(void*);
  bool ActInSecondDir(void*);
  bool ActOutSecondDir(void*);
  bool ActOutPlane(void*);
  bool ActInNul(void*);
  bool ActOutNul(void*);
  bool ActInEditProfile(void*);
  bool ActInEditSketch(void*);
  QARIPrtSolidCombineAuto_var Journal() const { return QARIPrtSolidCombineAuto_var(feature_); }
  void JournalCreation();

  // ---- Profiles (QARPrtModifySolidCombineComProfiles.cpp) ----
  bool CondProfileSelection(void* data);
  bool CondFirstProfileDefined(void*) { return IsProfileDefined(1); }
  bool CondSecondProfileDefined(void*) { return IsProfileDefined(2); }
  bool IsProfileDefined(int k) const;
  bool ActFirstProfile(void*) { return TakeProfile(1); }
  bool ActSecondProfile(void*) { return TakeProfile(2); }
  bool TakeProfile(int k);
  bool ActOutFirstEditProf(void*) { return EndProfileEdition(1); }
  bool ActOutSecondEditProf(void*) { return EndProfileEdition(2); }
  bool EndProfileEdition(int k);
  bool ActOutFirstEditSketch(void*) { return EndSketchEdition(firstSketchEdition_); }
  bool ActOutSecondEditSketch(void*) { return EndSketchEdition(secondSketchEdition_); }
  bool EndSketchEdition(QAREditAgent* edition);
  // Whether element already is the profile of the component other than k.
  bool IsOtherComponentsProfile(int k, const QARISpecObject_var& element) const;
  // Writes element as component k's profile after the feature's check against the other one.
  void WriteProfile(int k, const QARISpecObject_var& element);
  static bool IsValidSurfacePath(QARFeatureImportAgent* agent);
  bool CheckSketchProfile(const QARISpecObject_var& sketch);
  bool CheckPlanarResultProfile(const QARISpecObject_var& element);
  // The sketch remark as its message; raises a host error.
  [[noreturn]] static void RaiseSketchRemark(int code);
  QARISpecObject_var ProfileObject(int k) const;
  int ProfileCount(int k) const;

  // ---- Directions and feedback (QARPrtModifySolidCombineComDirections.cpp) ----
  bool ActFirstDirection(void*) { return TakeDirection(1); }
  bool ActSecondDirection(void*) { return TakeDirection(2); }
  bool TakeDirection(int k);
  bool SetDirection(QARFeatureImportAgent* agent, int k);
  // The direction's entry once the creation was journaled (the creation's own entry holds it).
  void JournalDirection(int k);
  void RefreshDirection(int k, int& count);
  bool IsDirectionValid(int k);
  void CheckDirections();
  // A component whose direction must be picked and is no valid direction: the question, then
  // the component's controls. asked is whether to ask (once the component's own change).
  void CheckPickedDirection(int k, bool ask);
  void ManageCallbacks(int on);
  void OnDirectionModified(int k);
  void OnProfileModified(int k);
  bool SetProfileElementsShowState(int firstMode, int secondMode, int* firstRecord, int* secondRecord);
  void SetPlanarResultsShowState(int firstMode, int secondMode, int* firstRecord, int* secondRecord);
  void SetDirectionsGraphicProperties(int mode);
  void UpdateIndicators();

  // ---- Widget panel (QARPrtModifySolidCombineComWidget.cpp) ----
  void AddEventHandlers();
  void UpdateProfileSelector(int k);
  void ClickInSelectorProfileVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void SelectDirectionObjectVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickFirstDirectionNormalVid(QARBaseUnknown*, QARSYPEventArgs*) { ClickDirectionNormalVid(1); }
  void ClickFirstDirectionNotNormalVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickInSecondProfileSelectorVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void SelectSecondDirectionObjectVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickSecondDirectionNormalVid(QARBaseUnknown*, QARSYPEventArgs*) { ClickDirectionNormalVid(2); }
  void ClickSecondDirectionNotNormalVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickInPreviewButtonVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickDirectionNormalVid(int k);

  int profilePickKind_ = 0;
  int firstActivation_ = 0;
  int creationJournaled_;
  int creationJustJournaled_ = 0;
  int embedded_;
  int sketchCommandStacked_ = 0;
  int directionStateActive_ = 0;
  Component first_;
  Component second_;
  QARISpecObject_var feature_;
  QARPrtSolidCombinePanel* panel_ = nullptr;
  QARPrtCombinePanelVid* vidPanel_ = nullptr;
  QARPrtCombinePanelVidWidget* widget_ = nullptr;  // the dialog's applicative widget, not owned
  QARFeatureImportAgent* firstProfileAgent_ = nullptr;
  QARFeatureImportAgent* secondProfileAgent_ = nullptr;
  QARFeatureImportAgent* directionAgent_ = nullptr;  // serves both directions
  QARDialogAgent* panelAgents_[kPanelAgents] = {};
  QARDialogAgent* dummy_ = nullptr;
  QARDialogAgent* dummy2_ = nullptr;
  QAREditAgent* firstSketchEdition_ = nullptr;
  QAREditAgent* secondSketchEdition_ = nullptr;
  QARDialogState* states_[kStates] = {};
  ModelCallbackSet featureCallbacks_{kFeatureCallbacks};
};
