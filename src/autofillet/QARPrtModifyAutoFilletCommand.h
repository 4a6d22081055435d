// QARPrtModifyAutoFilletCommand: the definition command of automatic fillets. Started by its
// factory it makes the automatic fillet itself (creation role); made on an automatic fillet it
// edits it. The user moves between the fields (functional faces, slivers, parting element, faces
// to fillet and, in the shape context, the support surface) and picks their elements.
#pragma once

#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/features/autofillet.h"

class QARDialogAgent;
class QARFeatureImportAgent;
class QARPrtAutoFilletPanel;
class QARPrtAutoFilletPanelVid;
class QARPrtAutoFilletPanelVidWidget;
class QARPrtAutoFilletInvertor;
class QARSYPEventArgs;

// The fields of the command and of its panels; in the command the number also names the
// automatic fillet's list.
enum QARPrtAutoFilletPanelStateEnum {
  AutoFilletFunctionalFaces = 0,
  AutoFilletSlivers = 1,
  AutoFilletPartingElement = 2,
  AutoFilletFacesToFillet = 3,
  AutoFilletSupport = 4
};

class QARPrtModifyAutoFilletCommand : public QARPrtModifyCmd {
  QAR_DECLARE_CLASS(QARPrtModifyAutoFilletCommand)
 public:
  // Edit role, on autoFillet (may be null), in context (0 part, 1 shape).
  QARPrtModifyAutoFilletCommand(QARIPrtAutoFillet* autoFillet, int context);
  // Creation role: the automatic fillet is made when the graph is built; the argument "SHAPE"
  // makes it in the shape context, anything else in the part's.
  explicit QARPrtModifyAutoFilletCommand(const char* argument);
  ~QARPrtModifyAutoFilletCommand() override;

  const char* GetResourceFilename(int level) const override;
  QARISpecObject_var GiveMyFeature() override { return QARISpecObject_var(feature_); }
  QARDlgDialog* GiveMyPanel() override;
  QARPrtAutoFilletPanel* GetPanel() const { return panel_; }
  QARVidFraDialog* GiveMyVidPanel() override;
  QARPrtAutoFilletPanelVidWidget* GetWidget() const { return widget_; }
  // The arrow on the support surface, in the shape context while the rounds have their own radius.
  QARPrtAutoFilletInvertor* GetArrow() const { return arrow_; }

  void RequestDelayedDestruction() override;
  void BuildGraph() override;
  bool OkAction(void* data) override;
  bool UpdateOKAction(void* data) override;
  bool ApplyAction(void* data) override;
  bool CancelAction(void* data) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  bool InternalPreviewAction(void* data) override;
  // The same-radius option, which no line journals as the panels change it.
  void JournalWhatIsKept() override;

  // ---- Selections and lists (QARPrtModifyAutoFilletCommandSelection.cpp) ----------------------
  // E_FAIL without element or feature.
  HRESULT RemoveElement(const QARISpecObject_var& element, int state);
  // The next element taken in field state takes the place of element.
  void SetElementToReplace(const QARISpecObject_var& element, int state);
  // The faces the last preview recognised as slivers become slivers of the automatic fillet.
  void AddAutomaticSlivers();

 private:
  void Construct();
  HRESULT CreateAutoFillet();
  void MakeAgents();
  void BuildStates();
  void RemoveUnresolvedElements();
  void MakePanel();
  // The panel's buttons, then its fields with the field of state current.
  void RefreshPanel(int state);
  // The help picture after a change of the list of state.
  void RefreshMoreFrame(int state);
  // The panel's fields, with the field of state current.
  void ShowField(int state);
  void UpdateSuppSurfFieldStatus();
  void UpdateSuppSurfField();

  // ---- The arrow of the shape context (QARPrtModifyAutoFilletCommandArrow.cpp) ---------------
  // Makes the arrow on the fillet and its support; the command hears its notifications once.
  void MakeArrow();
  void CreateArrow();
  // The material side inverted, and the arrow and the panels with it.
  void OnReverse(QARCommand* cmd, QARNotification* notification, void* data);
  // The arrow made or placed again while the rounds have their own radius, removed otherwise.
  void OnRoundRadius(QARCommand* cmd, QARNotification* notification, void* data);

  // ---- The widget panel (QARPrtModifyAutoFilletCommandWidget.cpp) -----------------------------
  void StartWidgetPanel();
  void EndWidgetPanel();
  void OnReverseButtonClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnDisableOKPreview(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnEnableOKPreview(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnFacesToFilletSelectorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnFacesToRemove(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnFacesToReplace(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnFuncSurfSelectorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnPartElemSelectorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnRoundRadiusCheckBoxClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnSetAutoSlivers(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnSliversButtonClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnSuppSurfSelectorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  QARListValQARISpecObject_var ListOf(int state);
  QARFeatureImportAgent* PickAgentOf(int state) const;
  HRESULT HighlightLists();
  // Nothing highlighted and the faces the lists reach without their temporary colour: what OK and
  // Cancel leave on the model.
  void ClearListColours();

  bool FilterFace(QARDialogAgent* agent, void* data);
  bool ActSelectFace(void* data);
  // In the shape context before there is a support: the surface of the face picked becomes the
  // support; false (refused with its error shown) when the face cannot be used.
  bool AdoptSupportOfPick(QARFeatureImportAgent* agent);
  // The feature-level element of a picked face, on the input shape (part) or the support (shape).
  QARISpecObject_var FeaturizeSelection(QARPathElement* path);
  bool ActAddPartingElement(void* data);
  // Adds the pick of state's agent to its list, or takes it out when listed; S_OK when it added.
  HRESULT ToggleElement(int state);
  void JournalAddition(int state, const QARISpecObject_var& element);
  // element out of state's list; the unresolved elements an edition starts without are not the
  // user's change, so only WithdrawElement journals the withdrawal.
  HRESULT RemoveFromList(const QARISpecObject_var& element, int state);
  HRESULT WithdrawElement(const QARISpecObject_var& element, int state);
  // The list of state that already holds the picked element, or -1.
  int ExcludingList(int state, QARPathElement* path, QARBaseUnknown* picked);
  bool ActClearFunctionalFaces(void* data);
  bool ActClearSlivers(void* data);
  bool ActClearPartingElement(void* data);
  bool ActClearFacesToFillet(void* data);
  void ClearList(int state);

  // ---- The colour of the faces reached from a list (QARPrtModifyAutoFilletCommandColors.cpp) ---
  // Shown (show 1) or taken away (0) for the list of state; the other states have no colour.
  HRESULT ColorPropagatedFaces(int show, int state);
  // The same for the three lists that colour the faces they reach.
  void ColorAllPropagatedFaces(int show);
  void ApplyFaceColor(int show, const QARListValQARBaseUnknown_var& cells, QARBody* body, int state);
  // The cells of the elements of state's list taken out of cells, without a temporary colour.
  void RemoveListedCells(QARListValQARBaseUnknown_var& cells, int state);
  static QARBody_var GetSurfaceBody(const QARISpecObject_var& surface);

  bool ActGoToFunctionalFaces(void* data);
  bool ActGoToSlivers(void* data);
  bool ActGoToPartingElement(void* data);
  bool ActGoToFacesToFillet(void* data);
  void GoToField(QARDialogAgent* fieldAgent, int state);

  // ---- The support surface of the shape context (QARPrtModifyAutoFilletCommandSupport.cpp) ---
  void MakeSupportAgents();
  bool FilterSupportSurface(QARDialogAgent* agent, void* data);
  // S_OK when the face of path belongs to the support surface.
  HRESULT IsOnSupportSurface(QARPathElement* path);
  bool ActSetSupportSurface(void* data);
  bool ActGoToSupport(void* data);
  // The focus of the functional faces or faces to fillet field on entering their state, and the
  // field's selection taken off on leaving it.
  bool ActEnterField(void* data);
  bool ActLeaveField(void* data);
  // True while the panels' selection type is the functional faces.
  bool CondFunctionalFacesMode(void* data);

  QARIPrtAutoFillet* feature_ = nullptr;  // one reference
  QARPrtAutoFilletPanel* panel_ = nullptr;
  QARPrtAutoFilletPanelVid* vidPanel_ = nullptr;
  QARPrtAutoFilletPanelVidWidget* widget_ = nullptr;  // the dialog's, not owned
  QARPrtAutoFilletInvertor* arrow_ = nullptr;
  QARListValQARBaseUnknown_var computedSlivers_;
  QARISpecObject_var elementToReplace_;
  int replaceState_ = -1;
  int panelInitialization_ = 1;  // the flag the panels are initialized with

  QARFeatureImportAgent* suppSurfPick_ = nullptr;  // shape context only
  QARDialogAgent* suppSurfAgent_ = nullptr;        // shape context only
  QARFeatureImportAgent* funcSurfPick_ = nullptr;
  QARFeatureImportAgent* sliversPick_ = nullptr;
  QARFeatureImportAgent* partElemPick_ = nullptr;
  QARFeatureImportAgent* facesToFilletPick_ = nullptr;
  QARDialogAgent* funcSurfAgent_ = nullptr;
  QARDialogAgent* sliversAgent_ = nullptr;
  QARDialogAgent* partElemAgent_ = nullptr;
  QARDialogAgent* roundRadiusAgent_ = nullptr;
  QARDialogAgent* filletRadiusAgent_ = nullptr;
  QARDialogAgent* sameRadiusAgent_ = nullptr;
  QARDialogAgent* facesToFilletAgent_ = nullptr;
  QARDialogAgent* clearFuncSurf_ = nullptr;
  QARDialogAgent* clearSlivers_ = nullptr;
  QARDialogAgent* clearFacesToFillet_ = nullptr;
  QARDialogAgent* clearFacesToFilletMode_ = nullptr;
  QARDialogAgent* clearPartingElement_ = nullptr;
};
