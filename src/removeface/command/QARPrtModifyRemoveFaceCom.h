// QARPrtModifyRemoveFaceCom: the definition command of the remove-face feature. The user picks
// the faces to remove (or, in the face/edge mode, the edges to remove, never both), the faces to
// keep and, through the limited-face sub-command, limited faces; each pick is written at once to
// the feature, journaled and coloured, and the panel's lists follow. It runs embedded in the
// creation command or in the edit command, with the classic panel or the widget pair.
#pragma once

#include <utility>
#include <vector>

#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/features/removeface.h"

class QARDialogAction;
class QARDialogAgent;
class QARDialogCondition;
class QARDialogState;
class QARPathElementAgent;
class QARPrtCreateRemoveFacePanel;
class QARPrtCreateRemoveFacePanelVid;
class QARPrtCreateRemoveFacePanelVidWidget;
class QARPrtModifyLimitedFaceCom;
class QARSYPEventArgs;
class QARZVNUIRep;

class QARPrtModifyRemoveFaceCom : public QARPrtModifyCmd {
  QAR_DECLARE_CLASS(QARPrtModifyRemoveFaceCom)
 public:
  // created 1 when embedded in the creation command; context "SHAPE" or "RDX" (may be null).
  QARPrtModifyRemoveFaceCom(int created, const char* context);
  ~QARPrtModifyRemoveFaceCom() override;
  QARPrtModifyRemoveFaceCom(const QARPrtModifyRemoveFaceCom&) = delete;
  QARPrtModifyRemoveFaceCom& operator=(const QARPrtModifyRemoveFaceCom&) = delete;

  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  void BuildGraph() override;
  const char* GetResourceFilename(int index) const override;
  QARISpecObject_var GiveMyFeature() override { return feature_; }
  QARDlgDialog* GiveMyPanel() override;
  QARVidFraDialog* GiveMyVidPanel() override;
  QARStatusChangeRC Desactivate(QARCommand* cmd, QARNotification* notification) override;
  bool OkAction(void* data) override;
  int RunUpdate(QARISpecObject_var feature, int mode, int flag) override;

  // What the creation and edit commands and the panels call.
  void SetFeature(const QARISpecObject_var& feature);
  bool RemoveFacesFromRemoveList(const QARListValQARISpecObject_var& faces);
  bool RemoveFacesFromKeepList(const QARListValQARISpecObject_var& faces);
  void SetFaceToReplaceInRemoveList(const QARBaseUnknown_var& face) { faceToReplaceInRemoveList_ = face; }
  void SetFaceToReplaceInKeepList(const QARBaseUnknown_var& face) { faceToReplaceInKeepList_ = face; }
  // mode 0 tangency, 1 fillet (faces); 0 tangent, 1 automatic (edges).
  bool PropagateFaces(int mode);
  bool PropagateEdges(int mode);
  void HighlightSelectedLimitedFace(int* show);
  void RefreshSelectionMode();
  // The widget dialog takes the icon of the feature's kind; a feature that gives none leaves the
  // dialog's as it is, or with clearWithout takes it away.
  void ShowFeatureIcon(bool clearWithout);
  void ColorizeSelection(int show);
  void ShowCheckView(int clearOnly);
  void UpdateOKSensitivity();
  // kind 1 faces/edges to remove, 2 faces to keep, 3 limited faces.
  void RefreshPanelList(int kind);
  void RefreshPanelLists();
  // 1 nothing to remove, 2 faces, 3 edges.
  int GetSelectionMode() const;

  QARPrtCreateRemoveFacePanel* GetPanel() const { return panel_; }
  QARPrtCreateRemoveFacePanelVid* GetVidPanel() const { return vidDialog_; }
  QARPrtCreateRemoveFacePanelVidWidget* GetWidget() const { return vidWidget_; }
  QARPrtModifyLimitedFaceCom* GetLimitedFaceCommand() const { return limitedFaceCmd_; }
  // The faces and edges the error marks stand on, in the marks' order.
  const std::vector<QARBaseUnknown_var>& GetErrorElements() const { return errorElements_; }
  int GetContext() const { return context_; }
  bool IsNewLayout() const;

 private:
  // Construction and the graph.
  void MakeAgents();
  void ChoosePanel();
  QARDialogState* MakeState(const char* name, std::initializer_list<QARDialogAgent*> agents);
  QARDialogCondition* On(QARDialogAgent* agent, QARDialogCondition* condition = nullptr);
  void BuildFaceEdgeGraph();
  void BuildFaceEdgeFieldTransitions();
  void BuildFaceOnlyGraph();
  void BuildLimitingFaceState();
  void AddReverseArrowTransitions();
  // The viewer's contextual menus on the elements to remove: their agents, and the transitions
  // that fill a menu and that run the propagation chosen in it.
  void MakePropagationMenuAgents();
  void AddFacePropagationTransitions();
  void AddEdgePropagationTransitions();
  // menuAgent's right-click fills the viewer's menu (fill), and each item's agent runs its
  // propagation (the choice, MenuPropagationAction's data).
  void AddPropagationMenuTransitions(QARDialogState* state, QARPathElementAgent* menuAgent, QARDialogAction* fill,
                                     std::initializer_list<std::pair<QARDialogAgent*, void*>> items);
  void CheckUnresolvedElements();
  void ShowKeepEdgesOption();
  void OnKeepEdgesChecked(QARCommand*, QARNotification*, void*);

  // Graph actions and conditions.
  bool FaceAgentAction(void* data);
  bool EdgeAgentAction(void* data);
  bool RemoveFacePickedAction(void* data);
  bool KeepFacePickedAction(void* data);
  bool RemoveFieldAction(void* data);
  bool KeepFieldAction(void* data);
  bool EnterListField(QARDialogAgent* fieldAgent);
  bool RemoveListChangedAction(void* data);
  bool PreviewAgentAction(void* data);
  bool PreviewColourAction(void* data);
  bool PreviewRecolourAction(void* data);
  bool CreateLimitedFaceAction(void* data);
  bool EditLimitedFaceAction(void* data);
  bool RemoveLimitedFaceAction(void* data);
  bool ClearLimitedFacesAction(void* data);
  bool ReverseArrowAction(void* data);
  bool ClearRemoveFacesAction(void* data);
  bool ClearKeepFacesAction(void* data);
  bool LimitingFaceAction(void* data);
  bool ResetExitAgentsAction(void* data);
  bool PreselectionAction(void* data);
  bool TangencyFacesAction(void* data);
  bool TangentEdgesAction(void* data);
  bool FacePropagationMenuAction(void* data);
  bool EdgePropagationMenuAction(void* data);
  // data: the PropagationChoice chosen in the viewer's menu.
  bool MenuPropagationAction(void* data);
  bool StartAnyCond(void* data);
  bool FacesCond(void* data);
  bool EdgesCond(void* data);
  bool NothingCond(void* data);
  bool FacePickedCond(void* data);
  bool EdgePickedCond(void* data);
  bool ClearRemoveCond(void* data);
  bool CheckViewOffCond(void* data);
  bool EdgeFilter(QARDialogAgent* agent, void* data);

  // Picks (faces and edges, preselection, toggling, propagation).
  void CheckFacePicked(int list);
  void CheckEdgePicked();
  void CheckPreselection();
  void ToggleFace(int list, QARPathElement* path, bool quiet);
  void ToggleEdge(QARPathElement* path);
  bool AcceptsFace(QARPathElement* path);
  void RefusePick(QARPathElement* path, int code, const char* key);
  const char* FaceRefusalKey() const;
  void TakeSupportFrom(QARPathElement* path);
  HRESULT SetSupportFromElement(QARPathElement* path);
  HRESULT CheckOnSupport(QARPathElement* path);
  QARISpecObject_var FeaturizeFace(QARPathElement* path);
  QARISpecObject_var FeaturizeEdge(QARPathElement* path);
  bool ReplaceMarkedFaces();
  void TakeFaceOut(int list, const QARISpecObject_var& element, bool journal);
  // Whether the cell path designates is one of the elements to remove.
  bool IsListedToRemove(QARPathElement* path) const;
  // The viewer's menu of agent's right-click given a separator, the tangency item and the item
  // named second, each taken by its agent.
  void OfferPropagations(QARPathElementAgent* agent, const char* second, const char* secondKey,
                         QARDialogAgent* secondAgent, QARDialogAgent* tangentAgent);
  void ResetKeepEdgesWhenEmpty();
  bool KeepEdgesApply() const;
  void RemoveLimitedFaceAt(int row);
  void Journal(const char* method, const QARISpecObject_var& element);
  void RemoveFaces(int list, const QARListValQARISpecObject_var& elements, bool clearing);
  QARListValQARIPrtLimitedFace_var LimitedFaces() const;
  int LimitedFaceRow() const;
  void UncolourLimitedFaces();
  void StartLimitedFaceCommand(int row);
  // Forgets the limited-face sub-command and asks for a new one, for the next limited face.
  void AwaitNextLimitedFace();
  void MakeTableLimitedFaceCommand();

  // Error marks and the elements that no longer resolve.
  void ShowUpdateErrors();
  void ShowErrorMark(const QARISpecObject_var& element, int index);
  bool RemoveErrorMarkOfElement(const QARISpecObject_var& element);
  void RemoveErrorMark(int index);
  void RemoveAllErrorMarks();
  void ErrorMarkActivatedCB(QARCommand*, QARNotification*, void*);
  int RemoveOutdatedElements(const QARListValQARISpecObject_var& list, int kind);
  void RemoveUnresolvedFaces();

  // The widget panel.
  void StartWidgetPanel();
  void SubscribeVidEvents();
  void RefreshVidSelectors();
  void OnRemoveFaceEditorClick(QARBaseUnknown*, QARSYPEventArgs*);
  void OnRemoveFaceEditorRemoveClick(QARBaseUnknown*, QARSYPEventArgs*);
  void OnRemoveFaceEditorReplaceClick(QARBaseUnknown*, QARSYPEventArgs*);
  void OnKeepFaceEditorClick(QARBaseUnknown*, QARSYPEventArgs*);
  void OnKeepFaceEditorRemoveClick(QARBaseUnknown*, QARSYPEventArgs*);
  void OnKeepFaceEditorReplaceClick(QARBaseUnknown*, QARSYPEventArgs*);
  void OnCheckViewClick(QARBaseUnknown*, QARSYPEventArgs*);
  void OnFilletPropagation(QARBaseUnknown*, QARSYPEventArgs*);
  void OnAutoPropagation(QARBaseUnknown*, QARSYPEventArgs*);
  void OnCreateLimitObject(QARBaseUnknown*, QARSYPEventArgs*);
  void MakeWidgetLimitedFaceCommand();
  // The check-view button of the open panel is on (true without a button).
  bool CheckViewOn() const;

  QARIRemoveFace_var RemoveFace() const { return QARIRemoveFace_var(feature_); }
  bool FaceEdgeMode() const;

  bool interrupted_ = false;
  QARPrtCreateRemoveFacePanel* panel_ = nullptr;
  QARPathElementAgent* faceAgent_ = nullptr;
  QARPathElementAgent* edgeAgent_ = nullptr;
  QARISpecObject_var feature_;
  QARDialogAgent* propAgent_ = nullptr;
  QARDialogAgent* removeAgent_ = nullptr;
  QARDialogAgent* keepAgent_ = nullptr;
  QARDialogAgent* removeClearAgent_ = nullptr;
  QARDialogAgent* keepClearAgent_ = nullptr;
  QARDialogAgent* removePropAgent_ = nullptr;
  QARDialogAgent* removeTabAgent_ = nullptr;
  QARDialogAgent* createLimitedFaceAgent_ = nullptr;
  QARDialogAgent* editLimitedFaceAgent_ = nullptr;
  QARDialogAgent* removeLimitedFaceAgent_ = nullptr;
  QARDialogAgent* clearLimitedFaceAgent_ = nullptr;
  QARDialogAgent* reverseArrowAgent_ = nullptr;
  QARDialogAgent* limitingFaceAgent_ = nullptr;
  // Valued as the graph is built, so that the initial state passes on to the field the lists ask for.
  QARDialogAgent* startAgent_ = nullptr;
  QARDialogAgent* exitAgent_ = nullptr;
  QARDialogAgent* okAgent_ = nullptr;
  QARPathElementAgent* filletPropCtxMenuAgent_ = nullptr;
  QARPathElementAgent* edgePropCtxMenuAgent_ = nullptr;
  QARDialogAgent* tanFacePropAgent_ = nullptr;
  QARDialogAgent* filletPropAgent_ = nullptr;
  QARDialogAgent* tanPropAgent_ = nullptr;
  QARDialogAgent* autoPropAgent_ = nullptr;
  // The items of the last menu each propagation agent takes (identity only: the viewer owns them).
  std::vector<std::pair<QARDialogAgent*, QARCommand*>> menuItemTakers_;
  QARBaseUnknown_var faceToReplaceInRemoveList_;
  QARBaseUnknown_var faceToReplaceInKeepList_;
  int context_ = 0;
  int currentLimitedFaceRow_ = 0;
  // The limited faces the feature had when the command started: OK journals them as they end.
  int limitedAtStart_ = 0;
  int created_ = 0;
  QARDialogState* initialState_ = nullptr;
  QARDialogState* removeFacesState_ = nullptr;
  QARDialogState* keepFacesState_ = nullptr;
  QARDialogState* removeFacesState2_ = nullptr;
  QARDialogState* keepFacesState2_ = nullptr;
  QARDialogState* limitingFaceState_ = nullptr;
  QARDialogState* removeAnyState_ = nullptr;
  QARDialogState* removeEdgesState_ = nullptr;
  QARDialogState* removeAnyState2_ = nullptr;
  std::vector<QARBaseUnknown_var> checkViewElements_;
  std::vector<QARBaseUnknown_var> errorElements_;
  std::vector<QARZVNUIRep*> errorMarks_;
  // Faces and edges that no longer resolve, kept in the feature until OK takes them out, so that
  // a Cancel gives the feature back as it was.
  QARListValQARISpecObject_var unresolved_[2];
  QARPrtModifyLimitedFaceCom* limitedFaceCmd_ = nullptr;
  bool rdxContext_ = false;
  bool keepEdgesLevel_ = true;
  bool newUILevel_ = true;
  QARPrtCreateRemoveFacePanelVid* vidDialog_ = nullptr;
  QARPrtCreateRemoveFacePanelVidWidget* vidWidget_ = nullptr;
};
