// QARPrtModifySewingCom: the definition command of sew surfaces. A surface is sewn onto the part's
// body (context 0), onto a support surface (context 1) or onto a support volume (context 4), with
// faces of the support removed, a side chosen with the split's side arrows, the intersect-body and
// simplify-geometry options and a deviation mode with its maximum deviation. Made by the
// dictionary (a context string) it creates its feature; made on a feature it edits it. One state
// graph serves the classic panel and the widget panel, whose events the command turns into the
// classic panel's notifications; a failed sewing shows its faulty faces and edges as numbered
// indicators.
#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/features/sewing.h"
#include "qar/knowledge.h"
#include "qar/sypevents.h"

class QARDialogAgent;
class QARDialogState;
class QARFeatureImportAgent;
class QARPathElementAgent;
class QARPrtSewingPanel;
class QARPrtSewSurfacePanelVid;
class QARPrtSewSurfacePanelVidWidget;
class QARPrtSplitMultiAxis;
class QARZVNUIRep;

class QARPrtModifySewingCom : public QARPrtModifyCmd {
  QAR_DECLARE_CLASS(QARPrtModifySewingCom)
 public:
  // On an existing sew surface: its context is the feature's support kind.
  explicit QARPrtModifySewingCom(QARISewing* feature);
  // Creation by context string: "Volume" (context 4), "SHAPE" (context 1), "HYBRID" (the context of
  // the current tool), anything else the part (0).
  explicit QARPrtModifySewingCom(QARString* context);
  ~QARPrtModifySewingCom() override;
  QARPrtModifySewingCom(const QARPrtModifySewingCom&) = delete;
  QARPrtModifySewingCom& operator=(const QARPrtModifySewingCom&) = delete;

  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Desactivate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  const char* GetResourceFilename(int index) const override;
  void BuildGraph() override;
  QARISpecObject_var GiveMyFeature() override { return QARISpecObject_var(feature_.get()); }
  QARDlgDialog* GiveMyPanel() override;
  QARVidFraDialog* GiveMyVidPanel() override;
  bool OkAction(void* data) override;
  int RunUpdate(QARISpecObject_var feature, int mode, int option) override;

  // What the classic panel calls.
  void RemoveFacesToRemove(const QARListValQARISpecObject_var& faces);
  void SetFaceToReplace(const QARISpecObject_var& face) { faceToReplace_ = face; }

  // The widget's events.
  void ClickSupportEltEditor(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickObjToSewEltEditor(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickFaceToRemoveEltEditor(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickButtonToRemove(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickButtonToReplace(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickSimplifyGeometryCheck(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickIntersectBodyCheck(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickDeviationCombo(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClosePanelWindow(QARBaseUnknown* sender, QARSYPEventArgs* args);

  // The simplify mode written and journaled (nothing when it holds that mode already).
  void SetSimplifyMode(int mode);
  // The intersection journal, written by the classic panel's check and the widget's.
  void JournalIntersectionMode();

  int GetContext() const { return context_; }
  int GetMode() const { return mode_; }
  int GetEditFlag() const { return edit_; }
  QARPrtSewingPanel* GetPanel() const { return panel_; }
  QARPrtSewSurfacePanelVidWidget* GetWidget() const { return widget_; }
  QARPrtSplitMultiAxis* GetSideArrows() const { return arrows_; }
  const std::vector<QARZVNUIRep*>& GetErrorIndicators() const { return errorIndicators_; }
  const QARIQvoParm_var& GetDeviationParm() const { return deviation_; }

 private:
  HRESULT CreateSewing(QARISewing_var& feature);
  void SetDefaultDeviation();
  void MakePanel();
  void CreateAgents();
  void BuildStates();
  void AddPartTransitions(QARDialogState* initial, QARDialogState* removeState);
  void AddSupportTransitions(QARDialogState* initial, QARDialogState* supportState, QARDialogState* surfaceState,
                             QARDialogState* removeState);
  void AddWorkingTransitions(QARDialogState* state);

  // Actions, conditions and filters of the graph.
  bool ActSelBiDim(void* data);
  bool ActSelSurf(void* data);
  bool ActChangeDirection(void* data);
  bool ActSelSupport(void* data);
  bool ActSelFaceToRemove(void* data);
  bool ActClearFacesToRemove(void* data);
  bool ActPropagateFacesToRemove(void* data);
  bool ActChangeTolerantMode(void* data);
  bool SelFaceToRemove(void* data);
  bool SelSewSupport(void* data);
  bool SelSewSurface(void* data);
  bool EnterInitialState(void* data);
  bool EnterSewSurfaceState(void* data);
  bool EnterRemoveState(void* data);
  bool EnterSewSupportState(void* data);
  bool EnterFieldMode(int mode);
  bool CondFacesToRemove(void* data);
  bool CondSurfaceSet(void* data);
  bool FilterVolumeSupport(QARDialogAgent* agent, void* data);
  bool FilterFaceToRemove(QARDialogAgent* agent, void* data);
  bool ExecuteUndo(void* data);

  // What the actions share.
  bool TakeSurface(const QARISpecObject_var& surface, QARDialogAgent* agent);
  bool CheckSurface(const QARISpecObject_var& surface);
  void CheckInputs();
  void TakeFaceAsSupport(QARPathElement* path);
  QARListValQARISpecObject_var FacesToRemove() const;
  int FacesToRemoveCount() const;
  void AddFaceToRemove(const QARISpecObject_var& face);
  void RemoveFaceToRemove(const QARISpecObject_var& face);
  QARISpecObject_var Support() const;
  // Context 0 needs no support.
  bool SupportIsSet() const { return context_ == 0 || static_cast<bool>(Support()); }
  bool IsFatherAGeometricalSet() const;

  // Display.
  void RefreshDisplay();
  void HighlightFacesToRemove(int on);
  void ColourFaceToRemove(const QARISpecObject_var& face, int on);
  bool ColourFace(const QARISpecObject_var& face, int on);
  void UpdateIndicators();
  void UpdateVidOKButton();
  void ShowErrorGeometry();
  void ShowErrorIndicator(const QARISpecObject_var& element, int index, int dimension);
  void RemoveErrorIndicators();
  void ErrorIndicatorActivated(QARCommand* sender, QARNotification* notification, void* data);
  void DeviationChanged();
  void AddEventHandlers();
  void SetDeviationManipulator(const QARIQvoParm_var& parameter);

  QARISewing_var feature_;
  QARPrtSewingPanel* panel_ = nullptr;
  QARISpecObject_var faceToReplace_;
  QARListValQARISpecObject_var lostFaces_;  // faces to remove that no longer resolved at start-up
  // The faces to remove shown coloured, each with the faces its colouring put in the highlight: a
  // face added or taken out is coloured or uncoloured alone.
  std::unordered_map<const QARBaseUnknown*, std::pair<QARISpecObject_var, QARListValQARBaseUnknown_var>> coloured_;
  QARFeatureImportAgent* biDimAgent_ = nullptr;    // "_pAcqBiDim"
  QARFeatureImportAgent* surfaceAgent_ = nullptr;  // "_pAcqSurfAgent"
  QARFeatureImportAgent* supportAgent_ = nullptr;  // "_pVolumeSupportAgent"
  QARPathElementAgent* faceAgent_ = nullptr;       // "_RsurAgent"
  QARDialogAgent* axisRevAgent_ = nullptr;         // "AxisRev"
  QARDialogAgent* closeCancelAgent_ = nullptr;     // "CloseCancel"
  QARDialogAgent* okAgent_ = nullptr;              // "OKAgent"
  QARDialogAgent* facesModeAgent_ = nullptr;       // "Rsur"
  QARDialogAgent* surfaceModeAgent_ = nullptr;     // "SewSurface"
  QARDialogAgent* clearAgent_ = nullptr;           // "RemoveClear"
  QARDialogAgent* propagationAgent_ = nullptr;     // "RemoveProp"
  QARDialogAgent* deviationModeAgent_ = nullptr;   // "TolerantMode"
  QARDialogAgent* supportModeAgent_ = nullptr;     // "SewSupport"
  QARDialogAgent* preSelectionAgent_ = nullptr;    // "PreSelectionAgent"
  QARPrtSplitMultiAxis* arrows_ = nullptr;
  std::vector<QARZVNUIRep*> errorIndicators_;
  std::vector<QARCallbackId> errorCallbacks_;
  QARIQvoParm_var deviation_;
  QARIParmEvents_var deviationEvents_;
  unsigned deviationCallback_ = 0;
  bool manipulated_ = false;  // the command gave the deviation its manipulator
  int mode_ = 0;
  int context_ = 0;
  int edit_ = 0;
  int hybrid_ = 0;
  QARPrtSewSurfacePanelVid* vidPanel_ = nullptr;
  QARPrtSewSurfacePanelVidWidget* widget_ = nullptr;
};
