// QARPrtModifyAutoDraftCommand: the definition command of automatic drafts. Started by its factory
// it makes the draft itself (creation mode); made on a draft it edits it. The user moves between
// three fields (functional faces, main pulling direction, parting element), picks their elements
// and reverses the pulling direction with its arrow.
#pragma once

#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/features/autodraft.h"

class QARDialogAgent;
class QARIAutoDraftAuto;
class QARFeatureImportAgent;
class QARPrtAutoDraftInvertor;
class QARPrtAutoDraftPanel;
class QARPrtAutoDraftPanelVid;
class QARPrtAutoDraftPanelVidWidget;
class QARSYPEventArgs;
class QARVidFraDialog;

// The fields of the command and of its panels.
enum QARPrtAutoDraftPanelStateEnum { FunctionalFacesField = 0, MainPullDirField = 1, PartingElementField = 2 };

class QARPrtModifyAutoDraftCommand : public QARPrtModifyCmd {
  QAR_DECLARE_CLASS(QARPrtModifyAutoDraftCommand)
 public:
  // Edit mode, on draft.
  explicit QARPrtModifyAutoDraftCommand(QARIPrtAutoDraft* draft);
  // Creation mode: the draft is made when the graph is built.
  QARPrtModifyAutoDraftCommand();
  ~QARPrtModifyAutoDraftCommand() override;

  QARISpecObject_var GiveMyFeature() override { return QARISpecObject_var(feature_); }
  QARDlgDialog* GiveMyPanel() override;
  QARPrtAutoDraftPanel* GetPanel() const { return panel_; }
  QARVidFraDialog* GiveMyVidPanel() override;
  QARPrtAutoDraftPanelVidWidget* GetWidget() const { return widget_; }
  const char* GetResourceFilename(int index) const override;
  QARPrtAutoDraftInvertor* GetArrow() const { return arrow_; }

  void RequestDelayedDestruction() override;
  void BuildGraph() override;
  bool OkAction(void* data) override;
  bool ApplyAction(void* data) override;
  bool InternalPreviewAction(void* data) override;
  bool CancelAction(void* data) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;

  // ---- Element selection (QARPrtModifyAutoDraftCommandSelection.cpp) --------------------------
  // E_FAIL without element or feature, or when the field holds no such element.
  HRESULT RemoveFieldElement(const QARISpecObject_var& element, int field);
  // The next face picked in the functional-faces field takes the place of element.
  void MarkElementForReplace(const QARISpecObject_var& element, int field);

  // ---- Pulling direction and highlighting (QARPrtModifyAutoDraftCommandPullDir.cpp) ----------
  HRESULT HighlightField(int show, int field);
  // The faces the field's elements reach by tangency, besides those elements: coloured for the
  // functional faces (show 1) or reset.
  HRESULT ShowPropagatedFaces(int show, int field);

 private:
  void Construct();
  void MakeAgents();
  void BuildStates();
  HRESULT CreateAutoDraft();
  void RemoveObsoleteFaces();
  // The draft's elements in field (field 1 holds none).
  QARListValQARISpecObject_var FieldElements(int field);

  bool SwitchToFuncSurfAction(void* data);
  bool SwitchToPullDirAction(void* data);
  bool SwitchToPartingAction(void* data);
  bool SwitchToField(int field);
  bool SelectFunctionalFaceAction(void* data);
  bool SelectPartingElementAction(void* data);
  bool ClearFunctionalFacesAction(void* data);
  bool ClearPartingElementAction(void* data);
  HRESULT SelectFieldElement(int field);
  // element out of field's list, journaled; S_OK when it was there.
  HRESULT WithdrawElement(const QARISpecObject_var& element, int field);
  void JournalElement(void (QARIAutoDraftAuto::*entry)(const QARISpecObject_var&), const QARISpecObject_var& element);
  bool FuncSurfFilter(QARDialogAgent* agent, void* data);
  bool PartingElementFilter(QARDialogAgent* agent, void* data);

  bool SelectPullingDirectionAction(void* data);
  bool ReversePullingDirAction(void* data);
  bool PullingDirectionFilter(QARDialogAgent* agent, void* data);
  // The pulling direction element gives (picked: the pick it came from); false when it gives none.
  bool PullingDirectionOf(QARBaseUnknown* element, QARBaseUnknown* picked);
  // The direction and the arrow's position a line gives: true when element (or the picked path's
  // element) is a line or a straight edge.
  bool DirectionFromLine(QARBaseUnknown* element, QARPathElement* path);
  // The arrow along the draft's pulling direction at the arrow position, shown.
  void ShowArrow();
  // HighlightField and ShowPropagatedFaces together.
  void ShowField(int show, int field);
  // The colours of both fields hidden, as the command ends.
  void HideFields();
  // The highlight of a functional face taken back by a pick on path.
  void Unhighlight(QARPathElement* path);
  void MakePanel();
  // The panel's fields and help picture after a change of field's elements.
  void RefreshPanel(int field);

  // ---- Widget panel (QARPrtModifyAutoDraftCommandWidget.cpp) ---------------------------------
  // The widget panel shown on the draft, with the command's handlers on its events.
  void StartWidgetPanel();
  void EndWidgetPanel();
  // The help picture and the fields, field current; outside 0 to 2 only OK and Preview.
  void RefreshWidget(int field);
  void SaveWidgetPreferences();
  void OnMainPullDir(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnFuncSurf(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnPartElem(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnPartElemRemove(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnFacesToRemove(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnFacesToReplace(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnOKPreviewEnable(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnOKPreviewDisable(QARBaseUnknown* sender, QARSYPEventArgs* args);

  QARIPrtAutoDraft* feature_ = nullptr;  // one reference
  QARISpecObject_var elementToReplace_;
  QARPrtAutoDraftInvertor* arrow_ = nullptr;
  QARPrtAutoDraftPanel* panel_ = nullptr;
  QARPrtAutoDraftPanelVid* vidPanel_ = nullptr;
  QARPrtAutoDraftPanelVidWidget* widget_ = nullptr;  // the dialog's, not owned
  QARMathPoint arrowPosition_;
  QARMathVector pullingDirection_;

  QARFeatureImportAgent* pullingDirectionBiDim_ = nullptr;
  QARFeatureImportAgent* funcSurfPick_ = nullptr;
  QARFeatureImportAgent* partElemPick_ = nullptr;
  QARDialogAgent* funcSurfAgent_ = nullptr;
  QARDialogAgent* pullDirAgent_ = nullptr;
  QARDialogAgent* partElemAgent_ = nullptr;
  QARDialogAgent* clearFuncSurf_ = nullptr;
  QARDialogAgent* clearPartingElement_ = nullptr;
  QARDialogAgent* reverseAgent_ = nullptr;
};
