// QARPrtModifyFaceFilletCommand: the definition command of a face-face fillet, a fillet of one
// radius between two faces. The creation command runs it on the fillet it made, the edit command
// on an existing one. The user picks the two faces, types the radius in the panel's parameter
// editor, may give a hold curve with its spine (the radius is then driven), a near point, limiting
// elements with a side arrow each, edges to keep, and, in the shape-design and functional
// contexts, the ends relimitation and the trim of the supports. Every change is written to the
// fillet and to the macro journal; OK is possible once both faces are set and the hold curve and
// spine are both given or both absent.
#pragma once

#include "fillet/base/QARPrtModifyBaseFilletCommand.h"
#include "framework/agents/ModelCallbackSet.h"

class QARDialogState;
class QARFeatureAgent;
class QARFeatureImportAgent;
class QARPrtCreateFaceFilletPanel;
class QARPrtFaceFaceFilletPanelVid;
class QARPrtFaceFaceFilletPanelVidWidget;
class QARSYPEventArgs;

class QARPrtModifyFaceFilletCommand : public QARPrtModifyBaseFilletCommand {
  QAR_DECLARE_CLASS(QARPrtModifyFaceFilletCommand)
 public:
  // createFlag is 1 inside a creation command, 0 when editing; context "PART", "SHAPE", "Volume",
  // "Functional" or none.
  QARPrtModifyFaceFilletCommand(int createFlag, const QARString* context);
  // As made by its class name.
  explicit QARPrtModifyFaceFilletCommand(const QARPrtFilletDefinitionRequest* request);
  ~QARPrtModifyFaceFilletCommand() override;
  QARPrtModifyFaceFilletCommand(const QARPrtModifyFaceFilletCommand&) = delete;
  QARPrtModifyFaceFilletCommand& operator=(const QARPrtModifyFaceFilletCommand&) = delete;

  // The callbacks kept on the previous fillet's parameters go with it, whether or not a new
  // fillet is given.
  void SetFillet(QARISpecObject_var fillet) override;
  // The fillet, or its functional father in the functional context.
  QARISpecObject_var GiveMyFeature() override;
  QARDlgDialog* GiveMyPanel() override;
  QARVidFraDialog* GiveMyVidPanel() override;
  // Both faces and a radius above 0.
  bool PREVIEWAllowed() override;
  void CreateRepManipulator(QARPrtFilletMultiAxis* arrow, QARISpecObject_var element) override;
  const char* GetResourceFilename(int index) const override;
  void BuildGraph() override;
  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Desactivate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  bool OkAction(void* data) override;

  // What the classic panel asks of the command.
  int RemoveFace(const QARListValQARISpecObject_var* faces) override;
  void ReplaceFace(const QARISpecObject_var& face) override;
  void RemoveKeepElts(const QARListValQARISpecObject_var& edges) override;
  void ReplaceKeepElt(const QARISpecObject_var& edge) override;
  void CloseSelectorKeepElt() override;
  void CloseSelectorPartingElement() override;

  // A new list of the fillet's limiting elements (the caller's), null without a fillet.
  QARListValQARISpecObject_var* GetPartingList();

  // The widget panel's events: each field's click reaches the state graph as the notification
  // the classic panel sends; the removals and replacements of its lists edit the fillet.
  void SelectFaceToFilletObjectVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void RemoveFaceToFilletFromMSVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ReplaceFaceToFilletFromMSVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void SelectLimitingObjectVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void SelectNearPointObjectVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void SelectHoldCurveObjectVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void SelectSpineObjectVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  // The indicator's remove button of the hold curve or the spine.
  void SelectIndicatorRemoveButtonVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void RemoveKeepEdgeFromMSVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ReplaceKeepEdgeFromMSVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickConicParameterCheckVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  // Limiting elements withdrawn from the widget: arrows, list and propagation shown again.
  void LimitingElementsRemovedFromWidget() override;

 private:
  void Construct();
  void ConfigureAgents();
  // The widget panel shown with the fillet, its events subscribed.
  void InitializePanelDisplay();
  void AddEventHandlers();
  void WriteConicEntry();

  // ---- Graph (QARPrtModifyFaceFilletCommandGraph.cpp) -----------------------------------------
  // The states of the graph; the near-point state only with the near-point switch.
  struct States {
    QARDialogState* initial;
    QARDialogState* object;
    QARDialogState* select;
    QARDialogState* parting;
    QARDialogState* keep;
    QARDialogState* hold;
    QARDialogState* spine;
    QARDialogState* point;
  };
  States BuildStates();
  // The transitions between the states, written as rows of the fillet base's table.
  void AddTransitions(const States& states);
  // What the start of an edit found lost: the faces taken off the fillet and the edges to keep.
  struct LostInputs {
    int faces = 0;
    QARListValQARISpecObject_var keepEdges;
  };
  // Fills the panels from the fillet and takes off it the inputs that no longer resolve.
  LostInputs InitializeFromFillet();
  // Tells the user what was lost (an input error), withdrawing the lost edges to keep.
  void TreatUnresolvedInputs(const LostInputs& lost);
  // Answers the edges to keep that no longer resolve (or that the update found sick).
  QARListValQARISpecObject_var MarkLostKeepEdges(const QARListValQARBaseUnknown_var& sick);
  void RemoveLostLimitingElements(const QARListValQARBaseUnknown_var& sick);
  // The faces that no longer resolve leave the fillet; answers how many.
  int RemoveLostFaces();
  void SubscribeParameters();
  void RemoveParameterCallbacks();
  void UpdateRadiusParm();
  void UpdateConicParm();
  // The agents the context rule adds to every state.
  void AddContextAgents(QARDialogState* state);
  bool CondByPass(void* data);
  bool CondSpineMissing(void* data);
  bool CondHoldCurveMissing(void* data);
  // Entering and leaving a state moves the widget's focus to and from its selector (data: its
  // number); leaving the object state is counted.
  bool ActInState(void* data);
  bool ActOutState(void* data);

  // ---- Selections (QARPrtModifyFaceFilletCommandSelections.cpp) -------------------------------
  bool ActReadCSO(void* data);
  bool ActRsur(void* data);
  bool ActSelectObject(void* data);
  bool ActClearFaceSelection(void* data);
  bool ActHoldCurve(void* data);
  bool ActSpine(void* data);
  bool ActSelectHoldCurveAgent(void* data);
  bool ActSelectSpineAgent(void* data);
  bool ActClearHoldCurveSelection(void* data);
  bool ActClearSpineSelection(void* data);
  bool ActSelectNearPoint(void* data);
  bool ActNearPoint(void* data);
  bool ActClearNearPointSelection(void* data);
  bool ActSelectKeepEdge(void* data);
  bool ActKeepEdge(void* data);
  bool ActClearKeepEdges(void* data);
  bool ActSelectParting(void* data);
  bool ActSelectPartingBidim(void* data);
  bool ActSelectPartingRsur(void* data);
  bool ActClearPartingSelection(void* data);
  bool ActChangeDirectionAndPropagate(void* data);
  bool _IsNearPointLinear(QARDialogAgent* agent, void* data);
  bool _IsValidSelectionSpine(QARDialogAgent* agent, void* data);

  // Adds or removes the limiting element the agent picked, with its side arrow, and shows the
  // fillet's list in the widget.
  void SelectLimitingElement(QARPathElementAgent* agent);
  // A face the fillet fillets limits nothing; a single limiting element unless multi-limiting.
  bool MakeRoomForLimitingElement(const QARISpecObject_var& element) override;
  // Takes the picked curve as hold curve (or spine).
  void TakeCurve(QARFeatureImportAgent* agent, bool holdCurve);
  void SetFace1(const QARISpecObject_var& face);
  void SetFace2(const QARISpecObject_var& face);
  void WriteEntry(const char* method, const QARISpecObject_var& element, bool withArgument);
  QARBaseUnknown_var ReferenceOf(const QARISpecObject_var& element) const;
  // The panel's Conic check wrote the fillet: the journal is told, so that the macro replays it.
  void OnConicChanged(QARCommand* sender, QARNotification* notification, void* data);
  void ResetSupportWhenFaceless();
  // The shape fillet takes the panel's ends relimitation and trim choice unless it is a volume.
  void WriteShapeOptions();
  void PropagateFillet();
  // Draws the edges to keep, or takes their drawing away when there are none.
  void DrawKeepEdges(const QARListValQARISpecObject_var& keep);
  void UpdateMode();
  void UpdateReferenceElementInCaseUnresolved();
  void CreateDimensions();
  QARISpecObject_var Featurized(QARBaseUnknown* element) const;

  // Panel fields, in whichever panel the command shows.
  void SetFaceToFilletFieldDialogVid();
  void RemoveFaceToFilletFieldDialogVid(int index);
  void SetHoldCurveFieldDialogVid(QARISpecObject_var curve);
  void UnsetHoldCurveFieldDialogVid();
  void SetSpineFieldDialogVid(QARISpecObject_var curve);
  void UnsetSpineFieldDialogVid();
  void SetNearPointFieldDialogVid(QARISpecObject_var point);
  void UnsetNearPointFieldDialogVid();
  void RefreshLimitingFieldDialogVid();

  QARPrtCreateFaceFilletPanel* FacePanel() const;

  QARFeatureAgent* firstFaceAgent_ = nullptr;
  QARFeatureAgent* secondFaceAgent_ = nullptr;
  QARDialogAgent* objectAgent_ = nullptr;
  QARFeatureImportAgent* holdCurveAgent_ = nullptr;
  QARFeatureImportAgent* spineAgent_ = nullptr;
  QARFeatureImportAgent* nearPointAgent_ = nullptr;
  QARDialogAgent* holdCurveDialogAgent_ = nullptr;
  QARDialogAgent* spineDialogAgent_ = nullptr;
  QARDialogAgent* clearHoldCurveAgent_ = nullptr;
  QARDialogAgent* clearSpineAgent_ = nullptr;
  QARDialogAgent* clearPartingAgent_ = nullptr;
  QARDialogAgent* nearPointDialogAgent_ = nullptr;
  QARDialogAgent* clearNearPointAgent_ = nullptr;
  QARDialogAgent* keepEdgeAgent_ = nullptr;
  QARFeatureAgent* keepEdgeSelectionAgent_ = nullptr;
  QARDialogAgent* clearKeepEdgesAgent_ = nullptr;
  QARDialogAgent* clearFacesAgent_ = nullptr;
  QARISpecObject_var faceToReplace_;
  QARPrtFaceFaceFilletPanelVid* vidPanel_ = nullptr;                // owned; null with the classic panel
  QARPrtFaceFaceFilletPanelVidWidget* faceFilletWidget_ = nullptr;  // its widget, not owned
  int objectStateExits_ = 0;
  // The callbacks on the fillet's radius (slot 0) and conic (slot 1) parameters.
  ModelCallbackSet parameterCallbacks_{2};
};
