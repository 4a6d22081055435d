// QARPrtModifyRectangularPatternCommand: the definition command of a rectangular pattern, whose
// instances lie on a grid of two directions, each with its count, spacing and length. The user
// picks the objects to pattern (or takes the current solid), a line or an edge for each direction
// or a plane for both, reverses a direction with its button or its arrow, types the values in
// either panel, switches instances off and on with their handles, and ends with OK or Cancel.
#pragma once

#include "pattern/base/QARPrtModifyPatternCommand.h"
#include "qar/features/pattern.h"

class QARBaseUnknown;
class QARPrtCreateRectangularPatternPanel;
class QARPrtPatternAxis;
class QARPrtRectPatternPanelVid;
class QARPrtRectPatternPanelVidWidget;
class QARSYPEventArgs;

class QARPrtModifyRectangularPatternCommand : public QARPrtModifyPatternCommand {
  QAR_DECLARE_CLASS(QARPrtModifyRectangularPatternCommand)
 public:
  QARPrtModifyRectangularPatternCommand(int createFlag, int context);
  QARPrtModifyRectangularPatternCommand(QARCommandMode mode, int createFlag, int context);
  ~QARPrtModifyRectangularPatternCommand() override;
  QARPrtModifyRectangularPatternCommand(const QARPrtModifyRectangularPatternCommand&) = delete;
  QARPrtModifyRectangularPatternCommand& operator=(const QARPrtModifyRectangularPatternCommand&) = delete;

  // ---- Host hooks ------------------------------------------------------------------------------
  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Desactivate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  void BuildGraph() override;
  const char* GetResourceFilename(int level) const override;
  bool OkAction(void* data) override;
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
  // Takes the directions and the dimension out of the highlighted set: an ending edit leaves none.
  void UnhighlightDirectionsAndDimension();
  // One handle per grid position, with its state from the site.
  void SetSites() override;
  void SetVisibilityOfInputs(const int& show);
  // A direction was switched to unequal spacing.
  bool ActUnequalSpacing();
  // Whether count n of direction d is one the pattern takes: one it can build, and not the last
  // valid count a refusal is putting back. Only such a count derives the other values. One it
  // cannot build is refused here at once (AcceptCount), so that the pattern never keeps it when the
  // panel's event of the change does not reach the command.
  bool TakeCount(int d, int n);

  // ---- The widget's events -----------------------------------------------------------------------
  void ClickButtonToRemove(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickButtonToReplace(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnDirReference1EditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnDirReference2EditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnInvertDir1ButtonClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnInvertDir2ButtonClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnStaggetStepButtonClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnEqualSpacingClickEvent(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnUnequalStepInFirstDirClickEvent(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnUnequalStepInSecondDirClickEvent(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnSymmetricalDist1ChangeEvent(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnSymmetricalDist2ChangeEvent(QARBaseUnknown* sender, QARSYPEventArgs* args);

 private:
  // The base's value rows name the kind's actions.
  friend class QARPrtModifyPatternCommand;
  void InitModifyRectangularCommand(int createFlag, int context);
  void CreateSelectionAgents();
  void CreateRepeatingAndDimensionAgents();
  void ConfigurePickAgents();
  void AddAgentsToStates(QARDialogState* first, QARDialogState* inter, QARDialogState* second, bool symmetric,
                         bool multi);
  // The agents of the values, the stagger step and the axes' reversals, added to a state in that order.
  void AddValueAgents(QARDialogState* state);
  void AddItemUpdateAndSpacingTransitions(QARDialogState* first, QARDialogState* inter, QARDialogState* second);
  void AddDimensionAndValueTransitions(QARDialogState* first, QARDialogState* inter, QARDialogState* second,
                                       bool multi);
  void AddStateChangeAndSecondStateTransitions(QARDialogState* first, QARDialogState* inter, QARDialogState* second,
                                               bool symmetric);
  void ShowPanelsForGraph();
  // Takes the lost directions out of the pattern, journaled.
  void RemoveLostDirections();
  void ManageManipulatorDisplayIfStackCmd(bool& show) override;

  // Actions of the graph.
  bool ActDir(void* data);
  bool ActPlane(void* data);
  bool ActInvert1(void* data);
  bool ActInvert2(void* data);
  bool ActAxisRev1(void* data);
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
  bool ActUnequalStep1(void* data);
  bool ActUnequalStep2(void* data);
  bool ActRemoveSpacingList(void* data);
  bool ActSymmetricalDistribution(void* data);
  bool UpdatePreview(void* data);
  bool ActOK(void* data);
  bool ActInFirstState(void* data);
  bool ActOutFirstState(void* data);
  bool ActInSecondState(void* data);
  bool ActInInterState(void* data);
  bool ActOutInterState(void* data);

  // What the actions of both directions share (d = 1 or 2).
  // Whether count n of direction d can be built; a refused one is shown with its message and the
  // pattern gets its last valid count back.
  bool AcceptCount(int d, int n);
  bool NumberChanged(int d);
  bool StepChanged(int d);
  bool LengthChanged(int d);
  bool RowChanged(int d);
  bool UnequalStepChanged(int d);
  // The journal entry that sizes direction d's unequal spacings to n (0 empties them).
  void JournalUnequalInstanceNumber(int n, int d);
  bool InvertDirection(int d, bool fromArrow);
  void SetDirectionFromPick(int d, QARPathElement* path, QARBaseUnknown* found);
  // Entry 1 of direction d's unequal spacings: minus the sum of entries 2 to row. Journaled when
  // asked (a list sized from empty journals its own entry 1).
  void CorrectFirstEntry(int d, int row, bool journal = true);
  // The arrow of direction d at the item, along the pattern's direction, shown.
  void PlaceArrow(int d);
  QARPrtPatternAxis* Arrow(int d) const { return d == 1 ? arrow1_ : arrow2_; }
  QARDialogAgent* Agent(const char* name) const;

  // The panels: values read (the widget's, replaced by the classic panel's), names shown.
  int PanelNumber(int d);
  double PanelStep(int d);
  int PanelRow(int d);
  int PanelSelectedPage();
  void ShowDirectionName(int d, const QARISpecObject_var& reference);
  void PanelsSetDesignIntentOff() override;
  void PanelsSetSelectionModeSensitivity(bool enabled) override;
  void PanelsManageIconForWarning(bool show) override;
  void PanelsRebindSpacing(int d, const QARIQvoParm_var& parameter);
  QARIQvoParm_var PanelSpacingParameter(int d);
  QARIQvoParm_var PanelStaggerStepParameter();
  // The length parameters the panels edit: the widget's, replaced by the classic panel's.
  void PanelsLengthParameters(QARIQvoParm_var& first, QARIQvoParm_var& second) override;
  // Each length parameter whose state reads from is given to.
  void PanelsSetItemName(const QARISpecObject_var& item);
  void PanelsUpdateItemLabel();
  void PanelsSetRotationAndStagger(bool bothReferences, bool staggerEnabled);
  bool PanelSingleItemList() override;
  // Sends n from the command to itself (what the widget's events do).
  void ApplyStaggerStepBounds();
  // The site rules of one position in SetSites; answers the handle's state.
  int SiteStateRule(QARIPrtSite* site, int i, int j, int n1, int n2, bool staggered, int kind, bool list, bool mode,
                    bool& changed);

  QARPrtCreateRectangularPatternPanel* panel_ = nullptr;
  QARDialogAgent* accRef1_ = nullptr;
  QARDialogAgent* accRef2_ = nullptr;
  QARDialogAgent* symmDist1_ = nullptr;
  QARDialogAgent* symmDist2_ = nullptr;
  QARFeatureImportAgent* lineDirectionAgent_ = nullptr;
  QARFeatureImportAgent* planeDirectionAgent_ = nullptr;
  QARFeatureImportAgent* anchorAgent_ = nullptr;
  QARDialogAgent* axisRev1_ = nullptr;
  QARDialogAgent* axisRev2_ = nullptr;
  QARDialogAgent* unequalStep1_ = nullptr;
  QARDialogAgent* unequalStep2_ = nullptr;
  QARDialogAgent* equalSpacing_ = nullptr;
  QARPathElement* highlightedDirection1_ = nullptr;  // one reference
  QARPathElement* highlightedDirection2_ = nullptr;  // one reference
  // The counts last found valid, which a refused count gives back to the pattern.
  // While a refused count is given back.
  // The directions whose cells are gone as the pattern was given, taken out of the pattern once the
  // command has started (so that Cancel gives them back).
  bool lostDirections_[2] = {false, false};
  QARPrtRectPatternPanelVid* vidPanel_ = nullptr;
  QARPrtRectPatternPanelVidWidget* widget_ = nullptr;  // the dialog's widget, not owned
};
