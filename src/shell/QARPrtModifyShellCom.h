// QARPrtModifyShellCom: the definition command of the shell. Made by the dictionary, it creates
// its shell with the modelling standards' values; made by the edit extension, it works on the
// shell it is given. The user picks faces to remove and faces with thicknesses of their own (a
// listed face picked again leaves its list), marks a listed face to be replaced by the next pick,
// and in the volume context chooses the support volume; the command journals each change of the
// lists, colours the listed faces and highlights the thickness dimensions.
#pragma once

#include <vector>

#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/features/shell.h"
#include "qar/sypevents.h"
#include "thickening/ParameterCallbacks.h"

class QARDialogAgent;
class QARDialogState;
class QARFeatureImportAgent;
class QARPathElementAgent;
class QARPrtCreateShellPanel;
class QARPrtShellPanelVid;
class QARPrtShellPanelVidWidget;

class QARPrtModifyShellCom : public QARPrtModifyCmd {
  QAR_DECLARE_CLASS(QARPrtModifyShellCom)
 public:
  // The edit constructor: created 0 and the shell to edit.
  QARPrtModifyShellCom(int created, QARISpecObject_var shell);
  // The dictionary's constructor: "Volume" selects the volume context.
  explicit QARPrtModifyShellCom(QARString* argument);
  ~QARPrtModifyShellCom() override;

  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  const char* GetResourceFilename(int index) const override;
  void BuildGraph() override;
  QARISpecObject_var GiveMyFeature() override { return shell_; }
  QARDlgDialog* GiveMyPanel() override;
  bool OkAction(void* data) override;
  bool UpdateOKAction(void* data) override;
  bool UpdateKOAction(void* data) override;
  HRESULT SaveAsDefaultAction() override;

  // What the classic panel asks of the command. Kind 1: faces to remove; 2: other-thickness faces.
  void RemoveFaces(int kind, const QARListValQARISpecObject_var& faces);
  void SetFaceToReplace(int kind, const QARISpecObject_var& face);
  void ResetFacesToReplace();

  QARPrtCreateShellPanel* GetPanel() const { return panel_; }
  QARPrtShellPanelVid* GetVidPanel() const { return vidPanel_; }
  QARPrtShellPanelVidWidget* GetWidget() const { return widget_; }
  bool IsNewLayout() const { return newLayout_; }

 private:
  void Construct(int created, bool volume, QARAgentBehavior volumeBehavior);
  void MakeStatesAndTransitions();

  // Graph actions and conditions.
  bool TakePreselectionAction(void* data);
  bool PickFaceToRemove(void* data);
  bool PickOtherThicknessFace(void* data);
  bool ClearFacesToRemoveAction(void* data);
  bool ClearOtherThicknessFacesAction(void* data);
  bool RefreshHighlight(void* data);
  bool ResetPanelAction(void* data);
  bool TakeSupportVolume(void* data);
  bool LeaveFacesToRemove(void* data);
  bool LeaveOtherThicknessFaces(void* data);
  bool LeaveSupportVolume(void* data);
  bool SelectDimensionAction(void* data);
  bool SelectOtherThicknessRowsAction(void* data);
  // The crossroads: the field whose agent is still valued is offered again.
  bool EnterIntermediateState(void* data);
  bool FilterVolume(QARDialogAgent* agent, void* data);

  // Faces.
  bool PickFace(int kind, QARPathElementAgent* agent);
  void ManageFaceSelection(int kind, QARPathElement* path, bool fromSelection);
  void AddPickedFace(int kind, QARPathElement* path, const QARIShell_var& shell,
                     const QARListValQARISpecObject_var& others);
  void NewOtherFaceThicknesses(const QARIShell_var& shell, const QARListValQARISpecObject_var& others,
                               double thicknesses[2]);
  void WithdrawPickedFace(QARPathElement* path, const QARIShell_var& shell, const QARISpecObject_var& face,
                          bool toRemove);
  void WithdrawFaceToReplace(int kind);
  void WithdrawOtherFace(const QARISpecObject_var& face);
  void RefusePick(QARPathElement* path, QARError* error, QARPathElementAgent* agent);
  bool IsShapeDesignTool() const;
  HRESULT CanChangeSupportVolume();
  HRESULT ChangeSupportVolume(QARPathElement* path);
  void ShowSupport(const QARISpecObject_var& support, int lock);
  void JournalFace(const char* method, const QARISpecObject_var& face, const double* thicknesses = nullptr);

  // Creation, standards, feedback and checks.
  HRESULT CreateShellFeature(QARISpecObject_var& shell);
  void ReadStandardDefaults();
  void StoreStandardDefaults();
  void ColorShellFaces(int show);
  void ShowPropagatedFaces(int kind, int show, const QARISpecObject_var& face);
  void ShowThicknessParameters(int kind, const QARIQvoParm_var& parameter);
  void ForgetHighlightedDimensions();
  void RemoveFaceDimensions(const QARISpecObject_var& face);
  void CheckFaceList(int kind, int& unresolved, int& invalid);
  void CheckFaceLists();
  QARISpecObject_var InputOf() const;
  // What the modeler associates with the first face the update ignored (null for none).
  QARISpecObject_var AssociatedObjectOfFirstIgnoredFace() const;
  // A shell of one face to remove that its update could not compute leaves that face and its
  // offsets in a set of their own, once the user said so.
  bool OffersToExtractGeometry() const;
  void ExtractGeometry();

  // The widget panel: its start, the handlers of its events, its refreshes and the checks of the
  // thicknesses typed in it.
  void StartWidgetPanel();
  void AddVidEventHandlers();
  void OnFacesToRemoveEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnFacesToRemoveEditorRemoveClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnFacesToRemoveEditorReplaceClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnOtherThicknessFacesEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnOtherThicknessFacesEditorRemoveClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnRemoveRowInMultiTable(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnVolumeEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnResetIgnoredFacesClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void RefreshWidgetFacesToRemove();
  void ShowNewOtherFaceInWidget();
  void ShowDimensionRowInWidget(const QARIQvoParm_var& parameter);
  int OtherFaceRowOf(const QARIQvoParm_var& parameter) const;
  void ManageParmCallbacks(int on);
  void OnThicknessParameterChanged();
  void CheckThicknesses();
  // The states of the open panel's checks, 0 without a panel.
  int ConstantThicknessState() const;
  int ResetIgnoredFacesState() const;

  QARPrtCreateShellPanel* panel_ = nullptr;
  QARPrtShellPanelVid* vidPanel_ = nullptr;
  QARPrtShellPanelVidWidget* widget_ = nullptr;
  ParameterCallbacks parmCallbacks_;
  QARPathElementAgent* faceAgent_ = nullptr;
  QARPathElementAgent* multiThickFaceAgent_ = nullptr;
  QARPathElementAgent* dimensionAgent_ = nullptr;
  std::vector<QARBaseUnknown_var> highlightedDimensions_;
  QARDialogAgent* rsurPanelAgent_ = nullptr;
  QARDialogAgent* multiThickPanelAgent_ = nullptr;
  QARDialogAgent* resetPanelAgent_ = nullptr;
  QARFeatureImportAgent* volumeImportAgent_ = nullptr;
  QARDialogAgent* volumePanelAgent_ = nullptr;
  QARISpecObject_var shell_;
  QARISpecObject_var faceToReplace_;
  QARISpecObject_var otherFaceToReplace_;
  QARDialogAgent* clearFacesAgent_ = nullptr;
  QARDialogAgent* clearOtherFacesAgent_ = nullptr;
  QARDialogAgent* tanPropAgent_ = nullptr;
  int created_ = 0;
  QARDialogAgent* selectRowAgent_ = nullptr;
  bool newLayout_ = true;
  QARDialogState* intermediateState_ = nullptr;
  QARDialogState* secondState_ = nullptr;
  QARDialogState* thirdState_ = nullptr;
  QARDialogState* supportState_ = nullptr;
  // The ignored faces of each kind before the update of OK.
  int ignoredBefore_[2] = {0, 0};
};
