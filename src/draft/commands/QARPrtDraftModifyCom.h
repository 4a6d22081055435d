// QARPrtDraftModifyCom: the definition command of the angle draft. It owns the draft, the agents,
// the pulling-direction arrow and the state graph, changes the feature on every pick and panel
// request, journals each change, keeps OK and Preview in step with what the draft still lacks and
// talks to its panel only through its panel hooks, which the panel variants implement.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

#include "framework/agents/NamedAgents.h"
#include "framework/dressup/QARPrtModifyDressupFeatureCmd.h"
#include "qar/features/draft.h"
#include "qar/features/draftfillet.h"

class QARDialogState;
class QARICallTrac2;
class QARFeatureImportAgent;
class QARPathElementAgent;
class QARPrtDraftInvertor;
class QARPrtDraftParmActivator;
class QARPrtFilletMultiAxis;

class QARPrtDraftModifyCom : public QARPrtModifyDressupFeatureCmd {
  QAR_DECLARE_CLASS(QARPrtDraftModifyCom)
 public:
  // Draft types.
  static constexpr int kStandard = 0;
  static constexpr int kReflectLine = 1;
  static constexpr int kBothSides = 4;
  static constexpr int kVariable = 5;

  QARPrtDraftModifyCom(int createFlag, int draftType, int contextCode, const QARString* context);
  ~QARPrtDraftModifyCom() override;

  // ---- Virtual operations, in slot order --------------------------------------------------------
  // The side types of the panel into the draft.
  virtual bool ActMode(void*) { return false; }
  virtual bool SetPullingDirectionElement(int fromSelection, QARISpecObject_var element = QARISpecObject_var());
  virtual bool ActPullDirAssociativity(void*) { return true; }
  virtual bool ActSelectionMode(void* data);
  virtual bool ActAddFace(void* data);
  // The panel's both-sides option into the draft.
  virtual bool ActBothSidesOption(void*) { return true; }
  virtual bool ActRemoveFace(void* data);
  // The panel's mode of the two sides into the draft.
  virtual bool ActModeType(void*) { return false; }
  virtual void UpdateOKSensitivity();
  virtual void SetPanelOKSensitivity(bool) {}
  virtual bool RefreshPanel() { return true; }
  virtual bool UpdatePanelForFaceSelection(void*) { return true; }
  // The panel's driving side into the draft.
  virtual bool ActDrivingSide(void*) { return true; }
  virtual void RemoveNeutralElement(QARISpecObject_var element);
  virtual void RemoveFaceToDraft(QARISpecObject_var face);
  // What the panel shows of the draft's two sides, when the command starts.
  virtual void InitPanelOptions() {}
  virtual void RemoveUnresolvedFacesToDraft();
  virtual void RemoveUnresolvedNeutralElements();
  virtual void InitPanelPartingElement() {}
  virtual void BuildLimitingArrows();
  virtual void UpdatePanelPullingDirection() {}
  // Appends to unresolved the face features of elements that no longer resolve.
  virtual void CollectUnresolvedElements(const QARListValQARISpecObject_var& elements,
                                         QARListValQARISpecObject_var& unresolved);
  // Fields: 1 faces to draft, 2 neutral.
  virtual void SetPanelFieldFocus(int, bool) {}
  virtual bool SetPartingElement(void* data);
  virtual bool ActLimitingElement(void* data);
  virtual bool SetNeutralElement(void* data);
  virtual void SetPanelDraft(QARISpecObject_var) {}
  virtual int GetPanelSelectionByNeutral() { return 0; }
  // 1 constant angle, 2 variable angle.
  virtual void SetPanelDraftType(int) {}
  virtual void SetPanelFacesToDraft(const QARListValQARISpecObject_var&) {}
  virtual void UpdatePanelNeutral() {}
  virtual void UpdatePanelNeutralSide(int) {}
  virtual void SetPanelNeutralOption(bool, int) {}
  virtual void RemovePanelNeutralList() {}
  virtual void RemovePanelNeutralElement(QARISpecObject_var, int) {}
  virtual void RemovePanelLimitingElement(QARISpecObject_var, int) {}
  virtual void SetPanelLimitingElements(QARISpecObject_var) {}
  virtual double GetPanelAngleValue() { return 0.0; }
  // The angle of side 1 changed.
  virtual void ApplyPanelAngle() {}
  virtual void SetPanelDraftAngle(QARIQvoParm_var) {}
  virtual void SetPanelPartingElement() {}
  virtual void RemovePanelPartingElement() {}
  virtual void SetPanelPoints(const QARListValQARISpecObject_var&) {}
  virtual void UpdatePanelPoints(QARISpecObject_var) {}
  virtual void GetPanelNeutralPropagation(int& panel, int& draft) { panel = draft = 0; }
  virtual void SetPanelNeutralPropagation(int) {}
  virtual int GetPanelNeutralSide() { return 0; }
  virtual void UpdatePanelParting() {}
  virtual int GetPanelPartingOption() { return 0; }
  virtual void SetPanelPullDirElement(QARISpecObject_var, int) {}
  virtual void SetPanelPullDirState(bool, int) {}
  // The panel's add/remove-material option into side 1's mode.
  virtual bool ActAddRemoveOption(void* data);
  // Only the widget panel offers the switch of a draft to a reflect line.
  virtual bool SwitchToReflectLineDraft(void*) { return false; }
  virtual void UpdatePanelFormFromMode(int) {}
  virtual void UpdatePanelTypeSensitivity() {}
  // In the volume and the shape context, a draft without support takes the one of the picked face.
  virtual void ManageVolumeSupport(QARPathElement* path);
  virtual void SetPanelReferenceElement(QARISpecObject_var) {}
  // 0 cone, 1 square.
  virtual int GetPanelDraftForm() { return 0; }
  virtual void UpdatePanelDraftForm() {}
  virtual void UpdatePanelPartingOption() {}
  // 0 none, 1 add material, 2 remove material.
  virtual int GetPanelAddRemoveOption() { return 0; }
  virtual void SetPanelAddRemoveOption(int) {}
  virtual void UpdatePanelAddRemoveVisibility() {}

  // ---- The draft ---------------------------------------------------------------------------------
  // A null draft detaches the command; the arrow follows the draft for the panel's side.
  void SetDraft(QARIDraft_var draft);
  QARIDraft_var GetDraft() const { return _Draft; }
  int GetDraftType() const { return _DraftType; }
  QARPrtDraftInvertor* GetArrow() const { return _Arrow; }
  int GetSupportDepartures() const { return _SupportDepartures; }
  // The preview flags the draft's preview extension reads.
  int GetPreviewMainFlag() const { return _PreviewMainFlag; }
  int GetPreviewFullFlag() const { return _PreviewFullFlag; }
  int GetPreviewPointsFlag() const { return _PreviewPointsFlag; }
  int GetPreviewExplicitFlag() const { return _PreviewExplicitFlag; }

  // ---- Conditions and checks ---------------------------------------------------------------------
  bool HasFacesToDraft(void* data);
  bool IsNewFaceToDraft(void* data);
  bool IsDirectFaceSelection(void* data);
  bool IsNeutralDefined();
  bool IsDraftDefined();
  bool IsDraftComplete();
  bool GetDraftInputStatus();
  // Shows "PrtDraftInp1" and answers true when a face the pick (or, without one, the neutral
  // element's neighbours) reaches was made by a draft.
  bool IsPropagationDrafted(QARPathElement* picked);
  bool IsLimitingPlane(QARDialogAgent* agent, void* data);
  // A pick of a vertex or of an edge (not a face).
  bool IsPointPick(QARDialogAgent* agent, void* data);
  // The same object, or two face features that share a face cell.
  static bool SameElement(const QARISpecObject_var& a, const QARISpecObject_var& b);

  // ---- Faces, neutral and parting elements, pulling direction, limiting elements ----------------
  bool AddPreselectedFaces(void* data);
  void ClearFacesToDraft(bool notifyPanel);
  bool ActClearFacesToDraft(void* data);
  bool ActNeutralSelected(void* data);
  bool ClearNeutralElements(void* data);
  bool ActNeutralPropagation(void* data);
  bool ActPartingSelected(void* data);
  bool ClearPartingElement(void* data);
  bool ActPartingEqNeutral(void* data);
  // The panel's parting-equals-neutral option into the draft (one option for both sides).
  void ChangePartingOption();
  bool ActPullDirSelected(void* data);
  bool ActPullingDirection(void* data);
  bool ActLimitingSelected(void* data);
  bool ClearLimitingElements(void* data);
  bool ActReverseLimitingSides(void* data);
  // The draft's limiting element that equals element, and its 1-based position (-1: none).
  QARISpecObject_var FindLimitingElement(QARISpecObject_var element, int& index);
  void RemoveLimitingElement(QARISpecObject_var element, int arrowIndex);
  // Takes the elements, the last first, out of the limiting elements with their arrows.
  void RemoveLimitingElements(const QARListValQARISpecObject_var& elements);
  // The limiting element that the next limiting pick replaces.
  void SetLimitingToReplace(QARISpecObject_var limiting) { _PendingLimiting = limiting; }
  void ResetLimitingToReplace() { _PendingLimiting = nullptr; }
  const std::vector<QARPrtFilletMultiAxis*>& GetLimitingArrows() const { return _LimitingArrows; }
  // The elements the panel hands over before the action that replaces them runs.
  void SetFaceToReplace(QARISpecObject_var face) { _PendingFace = face; }
  void ResetFaceToReplace() { _PendingFace = nullptr; }
  void SetNeutralToReplace(QARISpecObject_var neutral) { _PendingNeutralFace = neutral; }
  void ResetNeutralToReplace() { _PendingNeutralFace = nullptr; }
  // The variable point that the next point pick replaces.
  void SetPointToReplace(QARISpecObject_var point) { _PendingPoint = point; }
  void ResetPointToReplace() { _PendingPoint = nullptr; }
  // Side 1's form (square or cone) and the parting option of the other side from the panel.
  bool ActDraftForm(void* data);
  bool ActPartingEqNeutral2(void* data);
  // A picked dimension of a point's angle: its parameter into the angle field, highlighted.
  bool ActDimension(void* data);
  // Whether the add and remove material choice is offered: a standard draft, not square, whose
  // parting is an element.
  bool IsAddRemoveAllowed();

  // ---- Variable-angle points and their handles ------------------------------------------------
  void InitVariableMode();
  virtual bool ActConstantType(void* data);
  virtual bool ActVariableType(void* data);
  bool ActPointField(void* data);
  virtual bool ActSelectPoint(void* data);
  bool ActPointManipulated(void* data);
  bool ClearPoints(void* data);
  QARPrtDraftParmActivator* CreateParmHandle(double x, double y, double z, QARIQvoParm_var parameter,
                                             QARISpecObject_var point);
  // Shows the handles, marking those whose point is in points.
  void RefreshPointHandles(const QARListValQARISpecObject_var& points);
  void SetPointHandlesState(int state);
  void RemoveVariablePoints(const QARListValQARISpecObject_var& points);
  void RemoveAllVariablePoints();
  // Each end of the neutral curve gets a point with the panel's angle and its handle, unless a
  // point of the draft lies there already.
  void UpdateVariableHandles();
  // The handles of the points that the draft held before a change and holds no more go.
  void RemoveOrphanPoints(const QARListValQARISpecObject_var& before);
  // A face taken back without a journal line may take points of the draft with it: each point
  // the draft held before and holds no more is journaled as removed, so that a replay drops it
  // too, and loses its handle; the angle field then leaves its parameter.
  void ForgetDroppedPoints(const QARListValQARISpecObject_var& before);
  void OnAngleParmChanged();
  // A constant draft follows the changes of its angle; the subscription ends with the constant
  // angle or when the command lets the draft go.
  void WatchDraftAngle();
  void UnwatchDraftAngle();
  void FillPanelPoints(const QARListValQARISpecObject_var& points);
  // The dimension of the current point's angle, shown in the highlighted set in place of the one
  // shown before; hiding takes it out again.
  void ShowAngleDimension(const QARIQvoParm_var& parameter);
  void HideAngleDimension();
  // The dimension constraint of the parameter, made by the part's dimension provider; a variable
  // draft's functional shape is told of it.
  void AddAngleDimensionConstraint(const QARIQvoParm_var& parameter);
  // The path of the angle dimension shown, null when none is.
  QARBaseUnknown* GetAngleDimension() const { return _AngleDimension.get(); }
  const std::vector<QARPrtDraftParmActivator*>& GetPointHandles() const { return _PointHandles; }
  int GetVariableMode() const { return _Variable; }

  // ---- Preview, arrow and journal ----------------------------------------------------------------
  void UpdateLightPreview(bool deactivating);
  void UpdatePullDirArrow();
  // method on the draft's domain of a side (1 or 2; 0 the draft itself), with element's reference;
  // nothing without an active journal, a reference, or the domain in the automation.
  void LogReferenceCall(QARBaseUnknown* element, const char* method, int domain);
  void LogIntegerCall(int value, const char* method, int domain);
  // method on the draft's domain of a side (0 the draft itself), with the part's null reference.
  void LogNoElementCall(const char* method, int domain);
  // method on the draft with element's reference and a limiting orientation.
  void LogLimitingCall(QARBaseUnknown* element, const char* method, int orientation);
  void LogSetPullingDirection(int side);
  // "AddVariablePoint" on the draft with the point's reference and its angle.
  void LogPointCall(QARBaseUnknown* point, double angle);

  // ---- Host and framework hooks -----------------------------------------------------------------
  QARISpecObject_var GiveMyFeature() override;
  QARISpecObject_var GiveMyFeatureForPreviewVisu() override;
  const char* GetResourceFilename(int index) const override;
  void BuildGraph() override;
  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Desactivate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  bool OkAction(void* data) override;
  bool UpdateOKAction(void* data) override;
  bool InternalPreviewAction(void* data) override;
  bool PREVIEWAllowed() override { return IsDraftDefined(); }
  // The functional preview is shown without the colours of the inputs, which come back after it.
  bool InternalFunctionalPreview(void* data) override;
  void ContextAction(QARCommand* sender, QARNotification* notification, void* data) override;

  // ---- Highlights of the inputs and checks of picked elements -------------------------------------
  // The faces to draft, what the draft reaches besides them (unless side 1's mode is 2) and, in
  // the highlighted set, the inputs that are no faces; the previous highlight goes first.
  void HighlightDraftElements();
  void UnhighlightDraftElements();
  // The neutral faces with their propagation coloured (show) or no more.
  void HighlightNeutralPropagation(bool show);
  void HideNeutralPropagation() { HighlightNeutralPropagation(false); }
  void HighlightFacePropagation();
  void UnhighlightFacePropagation();
  // The faces around those the draft finds from its neutral element; nothing without a body.
  void ComputeNeutralNeighbours(const QARIDraft_var& draft, QARBaseUnknown* container, QARBody* body,
                                QARISpecObject_var reference, QARBaseUnknown* geometricElement);
  // The error a point on the edge feature meets: "PrtDraftInp16" for a chain of cells with one
  // end, "PrtFilletInp13" for a multi-cell edge of an older modeler; null otherwise.
  QARError* CheckEdgeChain(const QARISpecObject_var& element);
  // S_OK for an element the draft accepts (an axis system always); a refused one throws
  // "PrtFilletInp7" with throwError, else answers E_FAIL.
  HRESULT CheckInputElement(QARPathElement* path, bool throwError);
  // The face references of a face feature (in the functional context, on its geometric element).
  QARListValQARBaseUnknown_var GetFaceCells(const QARISpecObject_var& face, QARBaseUnknown* container, QARBody* body,
                                            QARBaseUnknown_var& geometricElement);
  QARIBRepAccess_var DecodeFaceCell(QARBaseUnknown* cell, QARBaseUnknown* container, QARBody* body,
                                    QARBaseUnknown* geometricElement);
  HRESULT CallFunctionalServices(QARBaseUnknown* container, QARBody* body, const QARISpecObject_var& feature,
                                 QARBaseUnknown_var& geometricElement);

 protected:
  QARIPrtDraft_var Sides() const { return QARIPrtDraft_var(_Draft); }
  // The side the neutral and pulling-direction operations work on: the panel's for a draft on
  // both sides, else 1 (never 0).
  int CurrentSide();
  // A host error in an action: shown in the error panel, the command stays where it is.
  void ShowError(QARError* error);
  // The common tail of every change: preview again, OK and Preview sensitivity, arrow.
  void RefreshAfterChange();
  // The element types, filters and behaviour of the pick agents, the same for both panels.
  void ConfigurePickAgents();
  // A panel agent valued by a notification of that class, from the panel generation's sender or
  // from any; repeat re-arms it after each.
  struct NotificationAcceptance {
    QARDialogAgent* agent;
    const char* notification;
    bool fromSender;
    bool repeat;
  };
  void AcceptNotifications(QARCommand* sender, std::initializer_list<NotificationAcceptance> acceptances);
  // The colours and the highlighted inputs go, before OK and at Cancel.
  void ClearInputHighlights();

  int _Variable = 0;
  int _DraftType;
  QARIDraft_var _Draft;
  QARDialogAgent* _SupportPanelAcq = nullptr;
  QARDialogAgent* _NeutralPanelAcq = nullptr;
  QARFeatureImportAgent* Neutral = nullptr;
  QARFeatureImportAgent* Parting = nullptr;
  QARFeatureImportAgent* PullDir = nullptr;
  QARFeatureImportAgent* Limiting = nullptr;
  QARDialogAgent* _PullDirAssociativityAgent = nullptr;
  QARDialogAgent* _NeutralPropagationAcq = nullptr;
  QARDialogAgent* _PullDirPanelAcq = nullptr;
  QARDialogAgent* _PartingPanelAcq = nullptr;
  QARDialogAgent* _LimitingPanelAcq = nullptr;
  QARDialogAgent* _PartingEqNeutralAgent = nullptr;
  QARDialogAgent* _SelectionModeAgent = nullptr;
  QARFeatureImportAgent* RsurSupport = nullptr;
  QARDialogAgent* ClearSelectNeutralElts = nullptr;
  QARDialogAgent* ClearSelectDraftElts = nullptr;
  QARDialogAgent* ClearSelectLimitingElts = nullptr;
  QARDialogAgent* ClearSelectPartingElts = nullptr;
  QARDialogAgent* _PullingDirAgent = nullptr;
  QARDialogAgent* _AxisRev = nullptr;
  QARDialogAgent* _DraftConstantTypeAcq = nullptr;
  QARDialogAgent* _DraftVariableTypeAcq = nullptr;
  QARDialogAgent* _PointManip = nullptr;
  QARDialogAgent* _Point = nullptr;
  QARFeatureImportAgent* Point = nullptr;
  QARDialogAgent* ClearSelectPoints = nullptr;
  QARDialogAgent* _BothSidesOptionAgent = nullptr;
  QARDialogAgent* _DraftDrivingSideAcq = nullptr;
  QARDialogAgent* _ModeTypeAgent = nullptr;
  QARDialogAgent* _ModeAcq = nullptr;
  std::vector<QARPrtDraftParmActivator*> _PointHandles;
  QARIQvoParm_var _AngleParameter;  // the angle of side 1 watched, with its subscription
  unsigned _AngleCallback = 0;
  QARBaseUnknown_var _AngleDimension;
  std::vector<QARPrtFilletMultiAxis*> _LimitingArrows;
  QARISpecObject_var _PendingLimiting;
  int _CreateFlag;
  int _DroppedInputs = 0;
  QARISpecObject_var _PullDirElement;
  QARISpecObject_var _PendingNeutralFace;
  QARISpecObject_var _PendingFace;
  int _SupportDepartures = 0;
  QARPrtDraftInvertor* _Arrow = nullptr;
  QARListValQARBaseUnknown_var _SelectedFacePaths;
  int _PullDirFromSelection = 1;
  QARISpecObject_var _FaceToRemove;
  int _PreviewMainFlag = 0;
  int _PreviewFullFlag = 0;
  int _PreviewPointsFlag = 0;
  int _PreviewExplicitFlag = 0;
  int _StoreAngleFlag = 0;
  double _DefaultAngle = 0.0;
  int _UnresolvedCount = 0;
  QARDialogAgent* _DraftReflectTypeAcq = nullptr;
  QARDialogAgent* _PartingEqNeutral2Agent = nullptr;
  QARDialogAgent* _DraftFormAcq = nullptr;
  QARDialogAgent* _AddRemoveOptionAgent = nullptr;
  QARFeatureImportAgent* ZeroDimFeature = nullptr;
  QARPathElementAgent* Dimension = nullptr;
  QARISpecObject_var _PendingPoint;

 private:
  using PanelAgentRow = NamedAgent<QARPrtDraftModifyCom, QARDialogAgent>;
  using PickAgentRow = NamedAgent<QARPrtDraftModifyCom, QARFeatureImportAgent>;
  using DimensionAgentRow = NamedAgent<QARPrtDraftModifyCom, QARPathElementAgent>;
  // Every agent of both panels, each with its name: made together, let go together.
  static std::span<const PanelAgentRow> PanelAgents();
  static std::span<const PickAgentRow> PickAgents();
  static std::span<const DimensionAgentRow> DimensionAgent();
  void CreateAgents();
  // method with element's reference and, after it, what moreArguments writes (when given).
  void WriteReferenceEntry(QARBaseUnknown* element, const char* method, int domain,
                           const std::function<void(QARICallTrac2*)>& moreArguments);
  void BuildStates();
  void BuildTransitions();
  void BuildOptionTransitions();
  // The form, material, second parting option, reflect-line type, point-feature and dimension
  // agents in their states, with their transitions.
  void BuildFormAndTypeTransitions();
  void InitializeFromDraft();
  // A standard draft whose side 1 is not square.
  bool IsStandardCone();
  // In the shape and functional contexts the panel shows what the draft works on: the feature of
  // its first face to draft, else its input shape.
  void ShowReferenceElement();
  // A volume, shape or functional draft that no face holds any more lets its support go.
  void InitReferenceElement();
  // Whether the face "RsurSupport" holds is the first face of side 1's neutral element.
  bool IsNeutralFacePicked();
  // In the functional context: the functional draft's element goes back to the functional
  // design, and a draft made inside another command is hidden again at OK.
  void HandBackFunctionalElement();
  // The functional draft that holds the draft, else the draft: what is shown or hidden at OK.
  QARISpecObject_var ShownFeature();
  bool LeaveSupportToDraftState(void* data);
  bool LeavePullingDirectionState(void* data);
  bool LeaveNeutralElementState(void* data);
  bool LeavePartingElementState(void* data);
  bool EnterSupportToDraftState(void* data);
  bool LeaveSelPointState(void* data);
  // The handles of the draft's points, for a draft read from the model.
  void CreateHandlesOfPoints();
  // Side 1's mode and the angle mode, journaled when they change.
  void SetSideMode(int mode);
  void SetAngleMode(int mode);
  // False when the draft, made variable, refused its faces and went back to a constant angle.
  bool TakeFacesAsVariable();
  // Hides the handle, ends its subscription and destroys it later.
  static void DiscardHandle(QARPrtDraftParmActivator* handle);
  // Discards the handles of point.
  void DiscardHandlesOf(const QARISpecObject_var& point);
  void ReleasePointHandles();
  // Where a picked point goes: a support edge (an edge feature) and the length along it.
  struct PointPlace {
    QARISpecObject_var edge;
    double along = 0.0;
    QARMathPoint position;
  };
  // The place of a pick in the points field: on the picked edge where the pointer met it, at the
  // picked vertex's end of its edge, or, for a point, on the nearest edge of the neutral curve
  // within the length tolerance. False without an edge; a plane of space raises PrtFilletInp15.
  bool FindPointPlace(QARPathElement* path, PointPlace& place);
  void ProjectOnNeutralCurve(PointPlace& place);
  double LengthTolerance();
  // The edge feature of a picked edge: the support of a point of the draft on that edge, else
  // the edge featurized in the temporary body.
  QARISpecObject_var FindPointSupportEdge(const QARIBRepAccess_var& edge);
  // A new point on the place's edge, added to the draft with the panel's angle and its handle.
  void AddPointAt(const PointPlace& place);
  // A new point at an end of the neutral curve (first: its first end) on the edge under it; null
  // where the modeler cannot put one there.
  QARISpecObject_var MakeEndPoint(const QARIBRepAccess_var& endEdge, const QARMathPoint& end, bool first);
  // The draft takes a new point with the panel's angle; its handle stands at position.
  void TakePoint(const QARISpecObject_var& point, const QARMathPoint& position);
  // The pulling-direction element a picked path designates, made a feature here; null when the
  // pick is a feature of its own.
  QARISpecObject_var FeaturizePulledElement(QARPathElement* path);
  // The face feature a picked path designates, featurized; null without a face.
  QARISpecObject_var FeaturizePickedFace(QARPathElement* path);
  // The face references of a face feature.
  static std::vector<QARIRSur_var> FaceCellsOf(const QARISpecObject_var& element);
  bool AddPickedFace(QARPathElement* path, QARListValQARISpecObject_var& added);
  void ForgetSelectedPath(QARPathElement* path);

  // Whether the pulling-direction element of side read from the draft is to be dropped: a face or
  // edge that no longer resolves (then shown as unresolved), or, at an edit, another element the
  // draft refuses.
  bool IsLostPullingDirectionElement(const QARISpecObject_var& element, int side);
  // Whether a plane picked as neutral element of side is also to become its pulling direction.
  bool IsPullingDirectionFromNeutral(const QARISpecObject_var& picked, int side);
  // After a change of the neutral elements: a variable draft that held points and holds none
  // loses their handles, and the user is told ("PrtDraftInp11").
  void ReportLostPoints(int pointsBefore);
  // The journal entry by which a replay takes element out of side's neutral elements.
  void JournalNeutralRemoval(const QARISpecObject_var& element, int side);
  // The side's neutral element goes, journaled when the side held one, and the panel shows the
  // side without it.
  void DropNeutralOfSide(const QARIPrtDraft_var& sides, int side);
  // The part's container, the input body and the feature the draft builds on.
  QARBaseUnknown_var DraftContainer() const;
  QARBody_var DraftBody() const;
  QARISpecObject_var DraftReferenceFeature() const;
  // The side's neutral elements that are no faces and its pulling-direction element, highlighted.
  void HighlightSideInputs(int side);
  // What is coloured: the faces to draft, the faces reached from them, the neutral faces.
  QARListValQARBaseUnknown_var _ColouredCells;
  QARListValQARBaseUnknown_var _ReachedCells;
  QARListValQARBaseUnknown_var _NeutralCells;
  QARListValQARBaseUnknown_var _NeutralNeighbours;

  enum State { Support, Pulling, NeutralState, PartingState, LimitingState, Option, SelPoint, kStates };
  QARDialogState* states_[kStates] = {};
};

// The panel hooks that both panel variants of the command fill, each for its own panel: declared
// here once, in the public part of each variant.
#define QAR_PRT_DRAFT_PANEL_HOOKS                                                  \
  void SetPanelOKSensitivity(bool sensitive) override;                             \
  void InitPanelPartingElement() override;                                         \
  bool UpdatePanelForFaceSelection(void* data) override;                           \
  void UpdatePanelPullingDirection() override;                                     \
  void SetPanelFieldFocus(int field, bool on) override;                            \
  int GetPanelSelectionByNeutral() override;                                       \
  void SetPanelDraftType(int type) override;                                       \
  void SetPanelFacesToDraft(const QARListValQARISpecObject_var& faces) override;   \
  void UpdatePanelNeutral() override;                                              \
  void UpdatePanelNeutralSide(int side) override;                                  \
  void RemovePanelNeutralList() override;                                          \
  void RemovePanelNeutralElement(QARISpecObject_var element, int side) override;   \
  void RemovePanelLimitingElement(QARISpecObject_var element, int index) override; \
  void SetPanelLimitingElements(QARISpecObject_var element) override;              \
  double GetPanelAngleValue() override;                                            \
  void SetPanelDraftAngle(QARIQvoParm_var parameter) override;                     \
  void SetPanelPartingElement() override;                                          \
  void RemovePanelPartingElement() override;                                       \
  void SetPanelPoints(const QARListValQARISpecObject_var& points) override;        \
  void UpdatePanelPoints(QARISpecObject_var element) override;                     \
  void GetPanelNeutralPropagation(int& panel, int& draft) override;                \
  void SetPanelNeutralPropagation(int value) override;                             \
  int GetPanelNeutralSide() override;                                              \
  void UpdatePanelParting() override;                                              \
  int GetPanelPartingOption() override;                                            \
  void UpdatePanelFormFromMode(int reopen) override;                               \
  void UpdatePanelTypeSensitivity() override;                                      \
  void SetPanelReferenceElement(QARISpecObject_var element) override;              \
  int GetPanelDraftForm() override;                                                \
  void UpdatePanelDraftForm() override;                                            \
  void UpdatePanelPartingOption() override;                                        \
  int GetPanelAddRemoveOption() override;                                          \
  void SetPanelAddRemoveOption(int option) override;                               \
  void UpdatePanelAddRemoveVisibility() override;
