// QARPrtModifyUserPatternCommand: the definition command of a user pattern, whose instances stand
// at the points of its position elements (sketches' points, 3D points, axis systems, geometrical
// sets), placed relative to an anchor. The user picks the objects to pattern (or takes the current
// solid), the positions (a pick of a position takes it out again), the anchor, switches instances
// off and on with their handles, and ends with OK or Cancel, in the classic panel or the widget.
#pragma once

#include <vector>

#include "pattern/base/QARPrtModifyPatternCommand.h"
#include "qar/features/pattern.h"

class QARBaseUnknown;
class QARPrtCreateUserPatternPanel;
class QARPrtUserPatternPanelVid;
class QARPrtUserPatternPanelVidWidget;
class QARSYPEventArgs;
class QARZVNUIRep;

class QARPrtModifyUserPatternCommand : public QARPrtModifyPatternCommand {
  QAR_DECLARE_CLASS(QARPrtModifyUserPatternCommand)
 public:
  QARPrtModifyUserPatternCommand(int createFlag, int context);
  QARPrtModifyUserPatternCommand(QARCommandMode mode, int createFlag, int context);
  ~QARPrtModifyUserPatternCommand() override;
  QARPrtModifyUserPatternCommand(const QARPrtModifyUserPatternCommand&) = delete;
  QARPrtModifyUserPatternCommand& operator=(const QARPrtModifyUserPatternCommand&) = delete;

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
  bool ActItem(void* data) override;
  QARISpecObject_var _GetSite() override;
  void PushButtonOK(void* data) override;

  // ---- What the panels call ---------------------------------------------------------------------
  void AddEventHandlers();
  void InitializePanelCreation(int createFlag);
  void ClosePosSubPanel();
  // The elements, being positions, leave the pattern; the count follows.
  void RemovePosElems(QARListValQARISpecObject_var elements);
  // The next elements picked as positions replace element.
  void ReplacePosElem(QARISpecObject_var element);
  // Overlap label n on element (the n-th label, made when there is none yet).
  void Set3DLabel(const QARISpecObject_var& element, int n);
  void RemoveLabel(QARCommand* label, QARNotification* notification, void* data);
  void RemoveAllLabels();
  // One handle per instance but the item's, with its state from the site.
  void SetSites() override;
  void SetVisibilityOfInputs(int show);

  // ---- The widget's events -----------------------------------------------------------------------
  void ClickButtonToRemovePattElt(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickButtonToReplacePattElt(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnPositionEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnAnchorEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnNumberSpinnerNotifEvent(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickButtonToRemovePositionElt(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickButtonToReplacePositionElt(QARBaseUnknown* sender, QARSYPEventArgs* args);

  // ---- What tests read -------------------------------------------------------------------------
  const std::vector<QARZVNUIRep*>& GetOverlapLabels() const { return overlapLabels_; }
  const QARListValQARBaseUnknown_var& GetOverlapElements() const { return overlapElements_; }
  const QARISpecObject_var& GetPositionToReplace() const { return positionToReplace_; }
  QARPrtCreateUserPatternPanel* GetClassicPanel() const { return panel_; }
  QARPrtUserPatternPanelVidWidget* GetWidget() const { return widget_; }
  QARFeatureImportAgent* GetPositionAgent() const { return positionAgent_; }

 private:
  void InitModifyUserCommand(int createFlag, int context);
  void ConfigurePickAgents();
  void AddTransitions(QARDialogState* first, QARDialogState* second, QARDialogState* third, QARDialogState* fourth);

  // Actions of the graph.
  bool ActLocationElt(void* data);
  bool ActAnchor(void* data);
  bool ActAquAnc(void* data);
  bool ActStepElt(void* data);
  bool ActInFourthState(void* data);
  bool ActNumber(void* data);
  bool ActCurrentSolid(void* data);
  bool ActOK(void* data);
  bool _FilterPositionElements(QARDialogAgent* agent, void* data);

  // Positions.
  // What a pick of the position agent gives: the element of the path taken last, the positions
  // its paths bring, whether one was a geometrical set and whether the count follows the whole
  // list afterwards.
  struct PickedPositions {
    QARISpecObject_var spec;
    QARListValQARISpecObject_var elements;
    bool setPicked = false;
    bool recount = true;
  };
  // The paths the agent holds: its single pick, or the elements selected at once.
  static std::vector<QARPathElement*> SelectedPaths(QARPathElementAgent* agent);
  // The positions the element of path (pick.spec) brings, counted and journaled; false when it
  // gives none.
  bool TakePick(PickedPositions& pick, QARPathElement* path);
  // The sub-element picked on path made a feature; false when none can be made.
  bool TakeSubElement(PickedPositions& pick, QARPathElement* path);
  HRESULT GetPoints(const QARISpecObject_var& sketch, QARListValQARBaseUnknown_var& points);
  HRESULT GetPointsGeomElem(const QARISpecObject_var& element, QARListValQARBaseUnknown_var& points);
  HRESULT ModifyLocationEltsList(QARListValQARISpecObject_var& elements, bool updateCount,
                                 const QARISpecObject_var& set);
  // The geometrical set the pattern was given as a whole, null without one.
  QARISpecObject_var StoredSet() const;
  // The count a pick of one element writes: its points and the item.
  void ValuateCount(int count);
  // The instances the positions give: a point or an axis system one, a points repetition or a
  // geometrical set the positions it holds, a sketch its points away from the item.
  int CountPositions(const QARListValQARISpecObject_var& positions);
  // Labels the coinciding points and axis systems among elements (which keeps one of each) and
  // answers whether there were any.
  bool LabelOverlaps(QARListValQARISpecObject_var& elements);
  // method with element's reference (Nothing for none) on the pattern: a position element, the
  // anchor, the step.
  void JournalReference(const char* method, const QARISpecObject_var& element);
  // What an element that gives no position does: "PrtPattInp9", the fields refreshed.
  bool RefuseEmptyPosition();
  void ShowPositions(const QARListValQARISpecObject_var& positions, bool replaceSet);

  // The user pattern shows its handles by value; the base's form stays for the other kinds.
  using QARPrtModifyPatternCommand::ManageManipulatorDisplayIfStackCmd;
  void ManageManipulatorDisplayIfStackCmd(bool show);
  void ReadReferencePoint();

  // The panels, the widget's answers before the classic panel's.
  void PanelsSetSelectionModeSensitivity(bool enabled) override;
  void PanelsSetDesignIntentOff() override;
  void PanelsSetAnchorName(const QARISpecObject_var& anchor);
  void PanelsFocusPositions();
  bool PanelSingleItemList() override;
  bool StandsAlone(const QARISpecObject_var& item) const override;

  std::vector<QARZVNUIRep*> overlapLabels_;
  QARListValQARBaseUnknown_var overlapElements_;
  QARPrtCreateUserPatternPanel* panel_ = nullptr;
  QARDialogAgent* accAnch_ = nullptr;
  QARDialogAgent* accPos_ = nullptr;
  QARDialogAgent* accStep_ = nullptr;
  QARDialogAgent* number_ = nullptr;
  QARDialogAgent* accClearAnch_ = nullptr;
  QARFeatureImportAgent* anchorAgent_ = nullptr;
  QARFeatureImportAgent* positionAgent_ = nullptr;
  QARFeatureImportAgent* stepAgent_ = nullptr;
  QARPathElement* highlightedAnchor_ = nullptr;  // one reference
  QARISpecObject_var positionToReplace_;
  bool firstItemPending_ = true;
  QARPrtUserPatternPanelVid* vidPanel_ = nullptr;
  QARPrtUserPatternPanelVidWidget* widget_ = nullptr;  // the dialog's widget, not owned
};
