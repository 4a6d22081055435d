// QARPrtModifyChamferCommand: the definition command of a chamfer. The user picks the edges and
// faces to chamfer (a pick of a held element takes it back), its hold curves in the hold-curve
// modes, its mode and values, its propagation, its orientation (the panel's reverse check, or a
// click on an arrow: one arrow for the whole chamfer, or one per ribbon), and its options; each
// change goes to the chamfer and to the journal. The creation and edit launchers hand it the
// chamfer with SetChamfer; it ends with OK (which keeps the chamfer's mode and values for the
// next chamfer) or Cancel.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "framework/dressup/QARPrtModifyDressupFeatureCmd.h"
#include "qar/features/chamfer.h"

class QARDialogState;
class QARFeatureAgent;
class QARPathElement;
class QARPathElementAgent;
class QARPrtChamferMultiAxis;
class QARPrtChamferSingleAxis;
class QARPrtCreateChamferPanel;
class QARPrtCreateChamferPanelVid;
class QARPrtCreateChamferPanelVidWidget;
class QARPrtUserFilterToolbarListener;
class QARSYPEventArgs;

class QARPrtModifyChamferCommand : public QARPrtModifyDressupFeatureCmd {
  QAR_DECLARE_CLASS(QARPrtModifyChamferCommand)
 public:
  // createFlag 1 inside the creation launcher; context as the dress-up base reads it ("Velmor",
  // the edit launcher's part context, is one it does not know and gives the part context).
  QARPrtModifyChamferCommand(int createFlag, const QARString* context);
  ~QARPrtModifyChamferCommand() override;
  QARPrtModifyChamferCommand(const QARPrtModifyChamferCommand&) = delete;
  QARPrtModifyChamferCommand& operator=(const QARPrtModifyChamferCommand&) = delete;

  // The chamfer the command defines; null detaches it (the value callbacks go, the panel and the
  // arrows lose it).
  void SetChamfer(const QARISpecObject_var& chamfer);
  QARIChamfer_var GetChamfer() const { return chamfer_; }
  // The chamfer's level of "ModifChamfer", 0 without a software configuration.
  short GetChamferModificationLevel();
  // 1: one arrow per ribbon; 0: one arrow for the whole chamfer.
  int GetArrowKind() const { return arrowKind_; }

  // ---- Host hooks ------------------------------------------------------------------------------
  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  const char* GetResourceFilename(int index) const override;
  void BuildGraph() override;
  QARISpecObject_var GiveMyFeature() override;
  // Keeps the chamfer's mode and values for the next chamfer, then the base's OK.
  bool OkAction(void* data) override;
  // Apply previews the chamfer.
  bool ApplyAction(void* data) override;
  bool CancelAction(void* data) override;
  bool UpdateOKAction(void* data) override;
  QARDlgDialog* GiveMyPanel() override;
  QARVidFraDialog* GiveMyVidPanel() override;
  // A chamfer can be previewed once it has an element to chamfer.
  bool PREVIEWAllowed() override;
  void UpdateSupportPanel() override;

  // ---- What the panel calls --------------------------------------------------------------------
  void SetElementToReplace(const QARISpecObject_var& element) { elementToReplace_ = element; }
  void SetHoldCurveToReplace(const QARISpecObject_var& curve) { holdCurveToReplace_ = curve; }
  void ClearElementToReplace() { elementToReplace_ = nullptr; }
  // Withdraws elements from the chamfer with their journal entries; the error of a withdrawal
  // the chamfer refuses is shown.
  void WithdrawElementToChamfer(const QARListValQARISpecObject_var& elements);
  void RemoveHoldCurves(const QARListValQARISpecObject_var& curves);

  // ---- Elements (the pending selections) -------------------------------------------------------
  // Adds the pending selections to the chamfer, or withdraws those it holds; false without chamfer.
  bool AddElementToChamfer();
  // The highlight of the chamfer's elements and hold curves, and the sensitivity of OK and Preview.
  void UpdateChamferHighlight();
  // Shape and volume contexts: a chamfer in a geometrical set takes what lies on its support, any
  // other chamfer what it accepts; "PrtChamferInp1" otherwise, the pick out of the highlight.
  void CheckSupportSelection(QARPathElement* path);
  // S_OK when the picked face, or else edge, lies on the chamfer's support; E_FAIL otherwise or
  // without support.
  HRESULT CheckElementOnSupport(QARPathElement* path);
  // 1 when the face has edges where a chamfer of it can stop, 0 otherwise.
  int CheckFaceToChamfer(QARBaseUnknown* face, QARBaseUnknown* body);

  // ---- Transition actions ----------------------------------------------------------------------
  bool ActInitialSelection(void* data);
  bool ActSelectObject(void* data);
  bool ActClearObjectsToChamfer(void* data);
  bool ActEnterHoldCurves(void* data);
  bool ActSelectHoldCurve(void* data);
  bool ActClearHoldCurves(void* data);
  bool ActBackToObjects(void* data);
  bool ActLeaveNulState(void* data);
  // The user changed the intersect-edge mode of the selection filter.
  bool ActChangeIntersectMode(void* data);
  bool ActChangeMode(void* data);
  bool ActChangePropagation(void* data);
  bool ActFlipReferenceFace(void* data);
  bool ActReverseArrow(void* data);
  bool ActChangeExtremities(void* data);
  bool ActChangeTrimSupport(void* data);
  bool ActChangeCornerCap(void* data);
  bool ActChangeSymmetricExtent(void* data);
  // An agent's action: the agent re-armed, then act; a refusal of the chamfer is shown like every other.
  bool ActOnAgent(QARDialogAgent* agent, const std::function<void()>& act);
  // An option's action: its agent re-armed, the change made, Preview made sensitive; a refusal of the
  // chamfer ends in the error panel.
  bool ChangeOption(QARDialogAgent* agent, const std::function<void()>& change);
  // An option as the panels give it: the widget's answer over the classic panel's, value when
  // neither answers.
  template <class Value>
  Value PanelsOption(void (QARPrtCreateChamferPanel::*fromPanel)(Value&),
                     void (QARPrtCreateChamferPanelVidWidget::*fromWidget)(Value&) const, Value value) const;
  // The option set on the chamfer, and journaled under method, when there is a chamfer.
  void SetChamferOption(HRESULT (QARIChamfer::*set)(int), const char* method, int value);
  // An option that shapes the chamfer (its extremities, its trim support): the panels' value set and
  // journaled, the dimensions and arrows shown again.
  bool ChangeShapingOption(QARDialogAgent* agent, HRESULT (QARIChamfer::*set)(int), const char* method,
                           void (QARPrtCreateChamferPanel::*fromPanel)(int&),
                           void (QARPrtCreateChamferPanelVidWidget::*fromWidget)(int&) const);

  // ---- Corners (with creation by vertex) -----------------------------------------------------
  bool ActSelectVertex(void* data);
  bool ActCreateCorner(void* data);
  bool ActSelectVertexInCorner(void* data);
  bool ActEnterCornerField(void* data);
  // A picked setback dimension binds the setback editors to its setback and is the one shown.
  bool ActSelectDimension(void* data);
  // Only vertices are corners.
  bool FilterCornerVertex(QARDialogAgent* agent, void* data);
  // The vertices of the current selection are picked one by one, then the selection is emptied;
  // false without creation by vertex.
  bool ProcessPreselectedVertices();
  // Functional context: the picked vertex checked for a functional chamfer and resolved into the
  // support, whose kind sets the options; E_FAIL without a vertex or when the check fails.
  HRESULT ResolveVertexFunctionalSupport();
  // Whether the chamfer takes a picked vertex: in a geometrical set one on its support, otherwise
  // one with an edge it can take.
  bool AcceptsVertex(QARIBRepAccess* access, QARBody* body, const std::vector<QAREdge*>& edges);
  // The sharp edges at a picked vertex the chamfer does not hold yet, made elements where the
  // chamfer reads them; warns once when some edge is not sharp.
  QARListValQARISpecObject_var FeaturizeVertexEdges(QARIBRepAccess* access, QARBody* body,
                                                    const std::vector<QAREdge*>& edges);
  // Opens the corner setback command on the first of corners; answers 0.
  int EditSetbacks(const QARListValQARISpecObject_var& corners);
  void RemoveCorners(const QARListValQARISpecObject_var& corners);
  // The panel's corner list shows the chamfer's corners; with corners the main inputs are locked.
  void RefreshCornerList();
  // An indicator with its display name ("Corner Vertex" without one) at each corner.
  void ShowCornerIndicators();
  void UpdatePanelSensitivity(int mode);
  // Binds the panel's setback editor to the setback of the longest edge and follows every
  // setback parameter; answers 1.
  int BindSetbackParameter();
  // A setback parameter changed: every setback takes its value, never beyond its edge.
  void OnSetbackParameterChanged();
  const std::vector<double>& GetStoredSetbackValues() const { return storedSetbacks_; }
  int GetSetbacksEdited() const { return setbacksEdited_; }

  // ---- Journal ---------------------------------------------------------------------------------
  // The entries in the automation interface's numbering: the mode 0 for two lengths and 1 for
  // every other, the propagation 1 for the minimal one and 0 for the others, the orientation 0 or 1.
  void LogPutMode(int mode);
  void LogPutPropagation(int propagation);
  void LogPutOrientation(int orientation);

  // ---- Arrows and dimensions -------------------------------------------------------------------
  void ShowChamferDimensions();
  // A value parameter of the chamfer changed.
  void OnChamferParameterChanged();
  // Makes the arrows of the ribbons that have none; ribbons receives those ribbons.
  void CreateSingleAxisArrows(QARListValQARISpecObject_var& ribbons);
  // Drops the arrows whose ribbon is gone and recomputes the others.
  void RefreshSingleAxisArrows();
  void SetSingleAxisSymmetric(int symmetric);
  const std::vector<QARPrtChamferSingleAxis*>& GetSingleAxisArrows() const { return singleArrows_; }
  QARPrtChamferMultiAxis* GetMultiAxisArrow() const { return multiArrow_; }
  QARPrtCreateChamferPanel* GetPanel() const { return panel_; }
  QARPrtCreateChamferPanelVidWidget* GetWidget() const { return widget_; }

  // ---- The widget panel ------------------------------------------------------------------------
  // With 1 and a widget, the command hears the widget's events.
  void AddEventHandlers(unsigned char subscribe);
  void OnTrimSupportButtonClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnObjToChamfMultiSelClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnObjToChamfMultiSelRemove(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnObjToChamfMultiSelReplace(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnObjToChamfClearSelClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnCornerCapButtonClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnReverseButtonClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnHoldCurveMultiSelClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnHoldCurveRemoveClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnHoldCurveReplaceClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnHoldCurveClearSelClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnChamfCornersMultiSelClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnExtremitiesComboClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnModeComboClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnPropagationComboClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnChamfDisplayOnlyParentsClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnChamfSymmetrExtCheckClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnChamfCornersMultiSelRemove(QARBaseUnknown* sender, QARSYPEventArgs* args);
  // The widget's corner menu: a corner from the chosen edges, the setbacks of the listed corners
  // edited, every listed corner removed.
  void OnCreateBlendByEdge(QARCommand* sender, QARNotification* notification, void* data);
  void OnEditBlend(QARCommand* sender, QARNotification* notification, void* data);
  void OnClearAllBlends(QARCommand* sender, QARNotification* notification, void* data);
  int GetNulStateDepartures() const { return nulStateDepartures_; }

 private:
  void MakeAgents();
  QARDialogState* MakeState(const char* name, std::initializer_list<QARDialogAgent*> agents);
  void BuildStates();
  void ApplyOptionSensitivity();
  void DecideArrowKind();
  void SubscribeValueChanges();
  void RemoveValueCallbacks();
  // Removes the chamfer's elements that no longer resolve; raises "PrtFilletInp8" when some did.
  void CheckUnresolvedInputs();
  // Takes the inputs found unresolved out of the chamfer and the panels, then raises "PrtFilletInp8"
  // with the counts of edges and faces.
  void WithdrawUnresolvedInputs(const QARListValQARISpecObject_var& unresolved,
                                const QARListValQARISpecObject_var& unresolvedCurves, int edges, int faces);
  void GiveBackFunctionalElement();
  // The edge-featurization and checks of one pending selection; the result goes to added.
  void AddPendingPath(QARPathElement* path, QARListValQARISpecObject_var& added,
                      QARListValQARISpecObject_var& withdrawn);
  // Whether the path designates one of the chamfer's elements (the element), or a hold curve.
  QARISpecObject_var HeldElementOf(QARPathElement* path, const QARListValQARISpecObject_var& elements);
  // The steps of AddElementToChamfer: the additions (their ribbons received), the withdrawals,
  // and the panel's mode, propagation and orientation given to the chamfer.
  void AddToChamfer(const QARListValQARISpecObject_var& added, QARListValQARISpecObject_var& withdrawn,
                    QARListValQARISpecObject_var& ribbons);
  void WithdrawFromChamfer(const QARListValQARISpecObject_var& withdrawn);
  void ApplyPanelState(const QARListValQARISpecObject_var& ribbons);
  void RemoveFromHighlight(QARPathElement* path);
  // The widget panel's frame refreshed from the chamfer, when the widget panel is shown.
  void RefreshWidget(int option);
  // Starts the widget panel on the chamfer, its events heard.
  void StartWidgetPanel();
  // The widget's reverse control of the arrow kind: the check for the whole chamfer, the button
  // for one arrow per ribbon.
  void ShowReverseControl();
  void TakeSupportFrom(QARIBRepAccess_var access);
  bool InGeometricalSet();
  // The body the chamfer's faces are checked against: its input body, or in the shape and volume
  // contexts its support's result.
  QARBaseUnknown_var CheckedBody();
  // The options the support's kind allows, and the chamfer's context type from it.
  void ApplySupportKind(const QARISpecObject_var& support);
  // The intersect-edge mode picks follow: 0 without the listener.
  int IntersectMode();
  // An edited chamfer goes on in the intersect-edge mode its first element was picked in, and its
  // propagation lines follow; the user's own mode is left as it is.
  void FollowIntersectModeOf(const QARISpecObject_var& first);
  // The picked edge as an element to chamfer, featurized as the context and intersect mode ask.
  QARISpecObject_var FeaturizeEdge(QARBaseUnknown* edge, int intersectMode);
  void ReleasePending();
  void RefreshArrows();
  void TellArrowsSymmetric(int symmetric);
  void ApplySymmetricState(int mode, int symmetric);
  // What the panel shows.
  int PanelMode();
  int PanelPropagation();
  int PanelOrientation();
  void LogElementEntry(const char* method, const QARISpecObject_var& element);
  void LogIntegerEntry(const char* method, int value, const QARISpecObject_var& element = QARISpecObject_var());
  // Each entry with what its numbering does not carry and a replay needs: the mode beyond 1, the
  // intersection propagation, the chamfer's own orientation when the whole chamfer was set, and
  // the ribbons turned otherwise than the entry says.
  void JournalMode(int mode);
  void JournalPropagation(int propagation);
  void JournalOrientation(int orientation, bool wholeChamfer);
  void KeepModeAndValues();
  void RemoveSetbackParameter();

  void RemoveSetbackCallbacks();
  // The dimension of a setback parameter, from the part's dimension provider; null without one.
  QARHandle<QARPathElement> SetbackDimension(const QARIQvoParm_var& parameter);
  // The setback dimensions this command highlighted: forgotten (taken out of the highlight too
  // when unhighlight), one more shown, or one shown alone.
  void ForgetDimensionHighlights(bool unhighlight);
  void HighlightDimension(QARPathElement* dimension);
  void ShowOnlyDimension(QARPathElement* dimension);
  void BindSetbackEditors(const QARIQvoParm_var& parameter);
  // The setback parameters of the chamfer's corners with their setbacks, in corner order.
  std::vector<std::pair<QARISpecObject_var, QARIQvoParm_var>> Setbacks();

  QARPrtUserFilterToolbarListener* listener_ = nullptr;  // shape context (volume with the new UI)
  // The intersect-edge mode of the edited chamfer's first element, followed instead of the user's
  // until the user changes it; -1 while the user's mode rules.
  int chamferIntersectMode_ = -1;
  QARDialogAgent* intersectModeAgent_ = nullptr;  // "UserFilterAgent", with the listener
  QARDialogAgent* objectFieldAgent_ = nullptr;    // "_Object"
  QARDialogAgent* modeAgent_ = nullptr;           // "_Mode"
  QARDialogAgent* propagationAgent_ = nullptr;    // "_Propagation"
  QARDialogAgent* flipAgent_ = nullptr;           // "_Flip"
  QARDialogAgent* arrowAgent_ = nullptr;          // "_AxisRev"
  QARDialogAgent* cornerCapAgent_ = nullptr;      // "_pCornerCap"
  QARDialogAgent* trimSupportAgent_ = nullptr;    // "_Trimsupport"
  QARDialogAgent* extremitiesAgent_ = nullptr;    // "_Extremities"
  QARDialogAgent* symmetricAgent_ = nullptr;      // "_SymmetricExtent"
  QARDialogAgent* clearObjectsAgent_ = nullptr;
  QARDialogAgent* clearHoldCurvesAgent_ = nullptr;
  QARFeatureAgent* holdCurveAgent_ = nullptr;  // "HoldCurveAgent"
  QARDialogAgent* holdCurveFieldAgent_ = nullptr;
  QARDialogAgent* cornerFieldAgent_ = nullptr;     // "CornerVertexFieldDlgAgent", with creation by vertex
  QARDialogAgent* cornerAgent_ = nullptr;          // "CornerVertexDlgAgent", with creation by vertex
  QARFeatureAgent* vertexAgent_ = nullptr;         // "VertexSelection", with creation by vertex
  QARPathElementAgent* dimensionAgent_ = nullptr;  // "Dimension", with creation by vertex
  // The setback dimensions put in the highlight, one reference each; with creation by vertex.
  std::optional<QARListValQARBaseUnknown_var> dimensionHighlights_;
  QARPrtCreateChamferPanel* panel_ = nullptr;
  QARPrtCreateChamferPanelVid* vidPanel_ = nullptr;
  QARPrtCreateChamferPanelVidWidget* widget_ = nullptr;  // the widget panel's, not owned
  QARFeatureAgent* objectAgent_ = nullptr;               // "Object"
  QARPrtChamferMultiAxis* multiArrow_ = nullptr;
  std::vector<QARPrtChamferSingleAxis*> singleArrows_;
  std::vector<QARPathElement*> pending_;  // one reference each
  QARIChamfer_var chamfer_;
  // The value parameters subscribed to, with their subscriptions.
  std::vector<std::pair<QARIQvoParm_var, unsigned>> valueCallbacks_;
  QARISpecObject_var elementToReplace_;
  QARISpecObject_var holdCurveToReplace_;
  // The vertex the last vertex pick featurized, where the next corner goes.
  QARISpecObject_var cornerVertex_;
  std::vector<std::pair<QARIQvoParm_var, unsigned>> setbackCallbacks_;
  std::vector<double> storedSetbacks_;
  bool applyingSetbacks_ = false;
  int setbacksEdited_ = 0;
  unsigned char cornerMode_ = 0;
  int arrowKind_ = 1;
  int nulStateDepartures_ = 0;
  QARDialogState* nulState_ = nullptr;  // the graph's
  bool graphBuilt_ = false;
};
