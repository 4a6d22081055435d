// QARPrtModifyThickCom: the definition command of the thickness. Made by the dictionary, it
// creates its thickness with the modelling standards' values; made by the edit extension, it works
// on the thickness it is given. The user picks faces to thicken by the default thickness and faces
// with thicknesses of their own (a listed face picked again in its field leaves its list; picked
// in the other field, it is refused), marks a listed face to be replaced by the next pick, and in
// the newer thickness applies one face's thickness to several faces.
#pragma once

#include <vector>

#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/features/shell.h"
#include "qar/sypevents.h"
#include "qar/zvn.h"
#include "thickening/ParameterCallbacks.h"

class QARDialogAgent;
class QARDialogState;
class QARPathElementAgent;
class QARPrtCreateThickPanel;
class QARPrtThicknessPanelVid;
class QARPrtThicknessPanelVidBaseWidget;
class QARPrtThicknessPanelVidNewWidget;
class QARPrtThicknessPanelVidWidget;

class QARPrtModifyThickCom : public QARPrtModifyCmd {
  QAR_DECLARE_CLASS(QARPrtModifyThickCom)
 public:
  // The dictionary's constructor: "Volume" selects the volume context.
  explicit QARPrtModifyThickCom(QARString* argument);
  // The edit constructor, on an existing thickness.
  explicit QARPrtModifyThickCom(QARISpecObject_var& feature);
  ~QARPrtModifyThickCom() override;

  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  const char* GetResourceFilename(int index) const override;
  void BuildGraph() override;
  QARISpecObject_var GiveMyFeature() override { return QARISpecObject_var(feature_.get()); }
  QARDlgDialog* GiveMyPanel() override;
  bool OkAction(void* data) override;
  bool UpdateOKAction(void* data) override;
  bool UpdateKOAction(void* data) override;
  HRESULT SaveAsDefaultAction() override;
  HRESULT GetParmOfTargetFeature(const QARBaseUnknown_var& target, int index, QARIQvoParm_var& parameter) override;
  HRESULT ModifyParmOfTargetFeature(const QARBaseUnknown_var& target, int index, const QARIQvoParm_var& parameter,
                                    double value) override;

  // What the classic panel asks of the command.
  void SetDefaultFeatureToReplace(const QARBaseUnknown_var& face);
  void SetOtherFeatureToReplace(const QARBaseUnknown_var& face);
  void ResetDefaultFeatureToReplace();
  void ResetOtherFeatureToReplace();
  // colouredAlready 1: the caller takes the colours off and puts them back itself.
  void WithdrawFacesToThicken(QARListValQARISpecObject_var faces, int colouredAlready);
  void RemoveFacesWithDifferentThickness(QARListValQARISpecObject_var faces, int colouredAlready);
  // The source face's thickness given to the targets (rows: their rows; empty, every face).
  void ApplyParmToFaces(const QARListValQARISpecObject_var& targets, QARRawCollint& rows, QARBaseUnknown_var& source,
                        int sourceRow);

  QARPrtCreateThickPanel* GetPanel() const { return panel_; }
  QARPrtThicknessPanelVid* GetVidPanel() const { return vidPanel_; }
  // The widget in use, of either generation; null with the classic panel.
  QARPrtThicknessPanelVidBaseWidget* GetWidget() const { return widget_; }
  // The thickness of a level of 110 or more, with level 3 of its record granted.
  bool IsNewerMode() const;

 private:
  void Construct();
  void MakeStatesAndTransitions();
  void SetThicknessFeature(const QARBaseUnknown_var& feature);

  bool TakePreselectionAction(void* data);
  bool AddDefaultFaceAction(void* data);
  bool AddOtherThicknessFaceAction(void* data);
  bool ClearDefaultFacesAction(void* data);
  bool ClearOtherThicknessFacesAction(void* data);
  bool ResetPanelAction(void* data);
  bool ArmDefaultFacesAction(void* data);
  bool ArmOtherFacesAction(void* data);
  bool SelectDimensionAction(void* data);
  bool SelectOtherThicknessRowsAction(void* data);
  bool UpdatePropagationAction(void* data);
  // The crossroads: the field the user works in is offered again.
  bool EnterIntermediateState(void* data);

  bool AddFace(int kind, QARPathElementAgent* agent, QARISpecObject_var& toReplace);
  bool Accepts(QARPathElement* path);
  void ManageFaceSelection(int kind, QARPathElement* path, bool fromPreselection);
  void AddPickedFace(int kind, QARPathElement* path, const QARIThick_var& thick,
                     const QARListValQARISpecObject_var& others);
  double NewOtherFaceThickness(const QARIThick_var& thick, const QARListValQARISpecObject_var& others);
  void WithdrawPickedFace(int kind, QARPathElement* path, const QARISpecObject_var& face, int listKind);
  void RemoveFaces(int kind, QARListValQARISpecObject_var faces, int colouredAlready);
  void Journal(const char* method, const QARISpecObject_var& face, const double* thickness = nullptr);
  void JournalVolumeSupport(const QARISpecObject_var& support);
  HRESULT CreateThicknessFeature(QARBaseUnknown_var& feature);
  void ReadStandardDefaults();
  void StoreStandardDefaults();
  void ColorThicknessFaces(int mode);
  void ShowPropagatedFaces(int kind, int mode, const QARISpecObject_var& face);
  void ShowThicknessParameter(int kind, const QARIQvoParm_var& parameter);
  void ForgetShownDimension();
  void RemoveFaceDimension(const QARISpecObject_var& face);
  void CheckFaceLists();
  void UpdateOKSensitivity();
  void ResetVolumeSupportIfEmpty();
  // A thickness of one face that its update could not compute leaves that face's surface and its
  // offset in a set of their own, once the user said so.
  bool OffersToExtractGeometry() const;
  void ExtractGeometry();
  QARISpecObject_var SupportOf() const;

  // The widget panel: its start, the handlers of its events, its refresh and the check of the
  // maximum deviation typed in it.
  void StartWidgetPanel();
  void AddVidEventHandlers();
  void OnDefaultFacesEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnOtherFacesEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnRemoveButtonClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnReplaceButtonClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnRemoveRowInMultiTable(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnRemoveAllRowsOfMultiTable(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnPropagateButtonClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void RefreshVidPanel();
  void ManageParmCallbacks(bool subscribe);
  void CheckMaxDeviation();
  void ShowSupportInPanels(const QARISpecObject_var& support);
  void ShowDimensionRowInWidget(const QARIQvoParm_var& parameter);
  int OtherFaceRowOf(const QARIQvoParm_var& parameter) const;

  QARPrtCreateThickPanel* panel_ = nullptr;
  QARPrtThicknessPanelVid* vidPanel_ = nullptr;
  QARPrtThicknessPanelVidBaseWidget* widget_ = nullptr;
  QARPrtThicknessPanelVidWidget* olderWidget_ = nullptr;
  QARPrtThicknessPanelVidNewWidget* newerWidget_ = nullptr;
  ParameterCallbacks parmCallbacks_;
  QARPathElementAgent* defaultFaceAgent_ = nullptr;
  QARPathElementAgent* otherFaceAgent_ = nullptr;
  QARPathElementAgent* dimensionAgent_ = nullptr;
  // The thickness dimensions the command highlights.
  std::vector<QARBaseUnknown_var> shownDimensions_;
  QARDialogAgent* defaultFieldAgent_ = nullptr;
  QARDialogAgent* otherFieldAgent_ = nullptr;
  QARDialogAgent* resetAgent_ = nullptr;
  QARDialogAgent* propagationAgent_ = nullptr;
  QARBaseUnknown_var feature_;
  QARISpecObject_var defaultFaceToReplace_;
  QARISpecObject_var otherFaceToReplace_;
  QARDialogAgent* clearDefaultAgent_ = nullptr;
  QARDialogAgent* clearOtherAgent_ = nullptr;
  QARDialogAgent* rowSelectAgent_ = nullptr;
  bool level2_ = true;
  bool level3_ = true;
  bool propagationRefresh_ = false;
  short thicknessLevel_ = 0;
  int ignoredBefore_ = 0;
  // The field the user works in: 1 default faces, 2 other-thickness faces.
  int activeField_ = 1;
  bool started_ = false;
};

class TIEQARIApplyQvoParmToMultipleQARPrtModifyThickCom : public QARTieIApplyQvoParmToMultiple<QARPrtModifyThickCom> {
  QAR_DECLARE_CLASS(TIEQARIApplyQvoParmToMultipleQARPrtModifyThickCom)
 public:
  using QARTieIApplyQvoParmToMultiple::QARTieIApplyQvoParmToMultiple;
};
