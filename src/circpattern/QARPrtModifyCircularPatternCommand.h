// QARPrtModifyCircularPatternCommand: the definition command of a circular pattern, whose
// instances lie about an axis, on one or more circles of a crown. The user picks the objects to
// pattern (or takes the current solid), a line, an edge or a planar support as the axis and
// optionally a centre point, types the values of both directions in either panel, turns the
// radial alignment and the rotation orientation, switches instances off and on with their
// handles, and ends with OK or Cancel.
#pragma once

#include "pattern/base/QARPrtModifyPatternCommand.h"
#include "qar/features/pattern.h"

class QARBaseUnknown;
class QARPrtCreateCircularPatternPanel;
class QARPrtPatternAxis;
class QARPrtCircPatternPanelVid;
class QARPrtCircPatternPanelVidWidget;
class QARSYPEventArgs;

class QARPrtModifyCircularPatternCommand : public QARPrtModifyPatternCommand {
  QAR_DECLARE_CLASS(QARPrtModifyCircularPatternCommand)
 public:
  QARPrtModifyCircularPatternCommand(int createFlag, int context);
  QARPrtModifyCircularPatternCommand(QARCommandMode mode, int createFlag, int context);
  ~QARPrtModifyCircularPatternCommand() override;
  QARPrtModifyCircularPatternCommand(const QARPrtModifyCircularPatternCommand&) = delete;
  QARPrtModifyCircularPatternCommand& operator=(const QARPrtModifyCircularPatternCommand&) = delete;

  // ---- Host hooks ------------------------------------------------------------------------------
  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Desactivate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  void BuildGraph() override;
  const char* GetResourceFilename(int level) const override;
  bool OkAction(void* data) override;
  bool PreviewAction(void* data) override;
  QARDlgDialog* GiveMyPanel() override;
  QARVidFraDialog* GiveMyVidPanel() override;
  bool PREVIEWAllowed() override;

  // ---- The family's operations ------------------------------------------------------------------
  void SetPattern(QARISpecObject_var pattern) override;
  void RemoveRefItems(QARListValQARISpecObject_var* items) override;
  void PushButtonOK(void* data) override;
  bool ActItem(void* data) override;
  QARISpecObject_var _GetSite() override;

  // ---- What the panels call ---------------------------------------------------------------------
  void AddEventHandlers();
  void InitializePanelCreation();
  // The panel switched to unequal spacing.
  bool ActUnequalAngularSpacing();
  // A panel could not derive the value a change asks for (its key says why): the value is kept.
  void RefuseDerivation(const char* key);
  void SetSites() override;
  void SetVisibilityOfInputs(const int& show);
  void UpdateManipulator();
  void ManageManipulatorDisplayIfStackCmd(bool& show) override;
  // Whether count n of direction d (1 circles, 2 instances) is one the pattern takes; one it
  // cannot build is refused at once, so that the pattern never keeps it nor a macro records it.
  bool TakeCount(int d, int n);

  // ---- The widget's events -----------------------------------------------------------------------
  void ClickButtonToRemove(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickButtonToReplace(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnDirReferenceEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnInvert1ButtonClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnInvert2ButtonClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnStaggerStepChangeEvent(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnAxialReferenceChangeEvent(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnUnequalStepChangeEvent(QARBaseUnknown* sender, QARSYPEventArgs* args);

 private:
  // The base's value rows name the kind's actions.
  friend class QARPrtModifyPatternCommand;
  void InitModifyCircularCommand(int createFlag, int context);
  void ConfigurePickAgents();
  void AddAgentsToStates(QARDialogState* first, QARDialogState* inter, QARDialogState* second, bool multi);
  // One transition on an agent's output: its states, its agent (none: no transition) and action.
  void AddTransitions(QARDialogState* first, QARDialogState* inter, QARDialogState* second, bool multi);
  void AddInterStateTransitions(QARDialogState* first, QARDialogState* inter, bool multi);
  void AddSecondStateTransitions(QARDialogState* first, QARDialogState* inter, QARDialogState* second, bool multi);
  void ShowPanelsForGraph();

  // Actions of the graph.
  bool ActDir(void* data);
  bool ActSupport(void* data);
  bool ActPt(void* data);
  bool ActErrorSelectionPt(void* data);
  bool ActSelectPtAgent(void* data);
  bool DirSelected(void* data);
  // Turns a yes-or-no choice of the pattern over, journals it under method and applies the
  // pattern again; false without a circular pattern.
  bool TurnChoiceOver(bool (QARICircPatt::*get)(), HRESULT (QARICircPatt::*set)(bool), const char* method);
  bool ActInvert1(void* data);
  bool ActInvert2(void* data);
  bool ActAxisRev2(void* data);
  bool ActRotateXY(void* data);
  bool ActCurrentSolid(void* data);
  bool ActDim(void* data);
  bool ActCreateDimensions(void* data);
  bool ActNumber1(void* data);
  bool ActNumber2(void* data);
  bool ActStep1(void* data);
  bool ActStep2(void* data);
  bool ActLength1(void* data);
  bool ActLength2(void* data);
  bool ActNumberU(void* data);
  bool ActNumberV(void* data);
  bool ActStagerStep(void* data);
  bool ActUnequalStep(void* data);
  bool ActRemoveAngularSpacingList(void* data);
  bool UpdatePreview(void* data);
  bool ActOK(void* data);
  bool ActOutInterState(void* data);

  // What the value actions share (d = 1 circles, 2 instances).
  bool NumberChanged(int d);
  bool StepChanged(int d);
  bool LengthChanged(int d);
  // A row of the item typed in direction d (1 radial, 2 angular), traced, warned of when a pattern
  // of a list has fewer instances there, its agent re-armed; the row.
  int RowChanged(int d);
  void KeepStatesRule();
  // Entry 1 of the unequal spacings: minus the sum of entries 2 to row.
  void CorrectFirstEntry(int row, bool journal = true);
  // The axis just set from a pick: journaled, shown, the centre removed.
  void TakeAxialReference(const QARISpecObject_var& reference);
  void RemoveRotationCenter();
  void MoveArrowsToItem();
  void SetArrowsVisible(bool visible);
  // The stagger step kept below the angular spacing.
  void ApplyStaggerStepBounds();
  // The warning of instances lying on one another when n instances of s turn past a full turn.
  void WarnOfMultiOccurence(const char* title);
  int SiteStateRule(QARIPrtSite* site, int i, int j, int circles, int instances, int rowU, int rowV, bool staggered,
                    bool mode, double spacing, bool& changed);

  // The panels: values read (the widget's, replacing the classic panel's), names shown.
  int PanelNumber(int d);
  int PanelRow(int d);
  double PanelStep(int d);
  QARIQvoParm_var PanelStaggerStepParameter();
  QARIQvoParm_var PanelAngularParameter();
  void PanelsLengthParameters(QARIQvoParm_var& crown, QARIQvoParm_var& total) override;
  void PanelsShowAxis(const QARISpecObject_var& reference);
  void PanelsModifyParm(const QARIQvoParm_var& parameter);
  void PanelsSetDesignIntentOff() override;
  void PanelsSetSelectionModeSensitivity(bool enabled) override;
  void PanelsManageIconForWarning(bool show) override;
  void PanelsSetStaggerSensitivity(bool enabled);
  bool PanelSingleItemList() override;

  QARPrtCreateCircularPatternPanel* panel_ = nullptr;
  QARDialogAgent* accRef_ = nullptr;
  QARDialogAgent* axisRev2_ = nullptr;
  QARDialogAgent* unequalStep_ = nullptr;
  QARDialogAgent* axialRefParam_ = nullptr;
  QARFeatureImportAgent* directionAgent_ = nullptr;
  QARFeatureImportAgent* supportAgent_ = nullptr;
  QARFeatureImportAgent* anchorAgent_ = nullptr;
  QARPathElement* highlightedDirection_ = nullptr;  // one reference
  // The counts last found valid, which a refused count gives back to the pattern.
  QARPrtCircPatternPanelVid* vidPanel_ = nullptr;
  QARPrtCircPatternPanelVidWidget* widget_ = nullptr;  // the dialog's widget, not owned
};
