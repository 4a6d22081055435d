// QARPrtModifyTriFilletCommand: the definition command of the tritangent fillet, tangent to two
// faces to fillet (the first and the second face) and replacing a third, the face to remove. It
// collects the three faces, the limiting elements and their side arrows through its panel (the
// classic one, or the widget panel when the host asks for widgets) and the view, writes each change to the fillet,
// journals the face changes, colours the face to remove while it runs, previews the fillet once its three faces are
// set, and ends with OK or Cancel. The tritangent launcher builds it with the creation flag 1, the edit command with 0.
#pragma once

#include "fillet/base/QARPrtModifyBaseFilletCommand.h"

class QARFeatureAgent;
class QARIRSur;
class QARPathElementAgent;
class QARPrtCreateTriFilletPanel;
class QARPrtTritangentFilletPanelVid;
class QARPrtTritangentFilletPanelVidWidget;
class QARSYPEventArgs;

class QARPrtModifyTriFilletCommand : public QARPrtModifyBaseFilletCommand {
  QAR_DECLARE_CLASS(QARPrtModifyTriFilletCommand)
 public:
  QARPrtModifyTriFilletCommand(int createFlag, const QARString* context);
  // Made by its class name with the request of the launcher or edit command.
  explicit QARPrtModifyTriFilletCommand(const QARPrtFilletDefinitionRequest* request);
  ~QARPrtModifyTriFilletCommand() override;
  QARPrtModifyTriFilletCommand(const QARPrtModifyTriFilletCommand&) = delete;
  QARPrtModifyTriFilletCommand& operator=(const QARPrtModifyTriFilletCommand&) = delete;

  // The widget's 3D indicators are shown while the command is active.
  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Desactivate(QARCommand* cmd, QARNotification* notification) override;
  // Restores the display of the face to remove and empties the ISO before the base's cancel.
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  const char* GetResourceFilename(int index) const override;
  void BuildGraph() override;
  // The fillet; in the functional context its functional owner.
  QARISpecObject_var GiveMyFeature() override;
  bool OkAction(void* data) override;
  QARDlgDialog* GiveMyPanel() override;
  QARVidFraDialog* GiveMyVidPanel() override;
  // Only once the three faces are set.
  bool PREVIEWAllowed() override;
  void CreateRepManipulator(QARPrtFilletMultiAxis* arrow, QARISpecObject_var element) override;
  // Rebuilds the side arrows of the limiting elements; show also refills the panel's list.
  void DisplayPointLimiting(unsigned char show) override;

  void SetFillet(QARISpecObject_var fillet) override;
  // The faces given, from the last to the first, unset in the fillet; answers 1.
  int RemoveFace(const QARListValQARISpecObject_var* faces) override;
  // The next face picked replaces this one.
  void ReplaceFace(const QARISpecObject_var& face) override;
  void CloseSelectorPartingElement() override;
  // A tritangent fillet has no edges to keep.
  void RemoveKeepElts(const QARListValQARISpecObject_var&) override {}
  void ReplaceKeepElt(const QARISpecObject_var&) override {}
  void CloseSelectorKeepElt() override {}

  // The journal of the three faces: "put_FirstFace", "put_SecondFace", "put_FaceToRemove" with
  // the face's reference, or the part's null reference for no face.
  void SetFace1(const QARISpecObject_var& face);
  void SetFace2(const QARISpecObject_var& face);
  void SetRemoveFace(const QARISpecObject_var& face);

  // The widget panel's events: the fields' clicks reach the state graph as the classic panel's
  // notifications; the faces field's remove and replace buttons edit the fillet; the base hears the
  // fields every fillet panel has. Limiting elements withdrawn from the widget: arrows, list and
  // selection shown again.
  void SelectFaceToFilletObjectVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void RemoveFaceToFilletFromMSVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ReplaceFaceToFilletFromMSVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void SelectRemoveFaceObjectVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void LimitingElementsRemovedFromWidget() override;

 private:
  QARITritangentFillet_var Tritangent() const;
  // The part of the editor's active path (no reference added), or null.
  static QARBaseUnknown* ActivePart();
  QARPrtCreateTriFilletPanel* TriPanel() const;
  void MakeAgents();
  void AcceptNotifications();
  void ArmSelectionAgents();
  void JournalFace(const char* method, const QARISpecObject_var& face);
  // The widget panel shown with the fillet, its events subscribed; the classic panel built.
  void InitializePanelDisplay();
  void AddEventHandlers();
  // The widget's faces field refilled with the fillet's set faces.
  void SetFaceToFilletFieldDialogVid();
  // The widget's limiting list refilled from the fillet.
  void RefreshLimitingFieldDialogVid();
  // Entering and leaving a state moves the widget's focus to and from its selector (data: its
  // number).
  bool ActInState(void* data);
  bool ActOutState(void* data);

  // ---- The state graph and its actions ----------------------------------------------------------
  void BuildStates();
  void BuildTransitions();
  // Step of BuildGraph: what no longer resolves in an edited fillet; answers the faces lost.
  int RepairUnresolvedInputs();
  void FocusClassicFieldsAfterRepair();
  void UpdateReferenceElementInCaseUnresolved();
  bool ActReadCSO(void* data);
  bool ActRsur(void* data);
  bool ActFaceToRemove(void* data);
  bool ActInRemoveState(void* data);
  bool IsAFaceMissing(void* data);
  bool ActClearFaceSelection(void* data);
  bool ActClearPartingSelection(void* data);
  bool ActRemoveField(void* data);
  bool ActObjectField(void* data);
  bool ActPartingField(void* data);
  bool ActRemovePointPartingAction(void* data);
  bool ActSelectPartingBidim(void* data);
  bool ActSelectPartingRsur(void* data);
  bool ActSelectPartingPoint(void* data);
  bool ActChangeDirectionAction(void* data);
  bool _IsValidSelectionParting(QARDialogAgent* agent, void* data);
  bool _IsValidSelectionPartingPoint(QARDialogAgent* agent, void* data);
  // The path the agent took, held for the action; the agent is re-armed.
  static QARHandle<QARPathElement> TakePickedPath(QARPathElementAgent* agent);
  // Whether a picked face may be taken: outside the functional context a refused face raises
  // "PrtFilletInp36" (part) or "PrtFilletInp37"; a refused face leaves the highlight.
  bool AcceptPickedFace(QARPathElement* path, QARIRSur* picked);
  // The first pick of a shape fillet without input shows the feature it designates as support.
  void ShowSupportOfFirstPick(QARIRSur* picked);
  // The pick of a face to fillet: the one designated for replacement goes first, a face of the
  // fillet is deselected (answering true), a new one fills the first empty face.
  bool TakeFaceToFillet(QARPathElement* path, QARIRSur* picked);
  // Whether the fillet takes the face of path as one of its faces (the feature's own tests).
  bool AcceptsInputFace(QARPathElement* path) const;
  // The face of path featurized as a temporary body, or null.
  static QARISpecObject_var FeaturizedFace(QARPathElement* path);
  // The shape context's options written to the fillet (the panel's, or none with fromPanel
  // false) and journaled: after a pick always, for the preselection only where they change.
  void WriteShapeOptions(bool fromPanel, bool changesOnly = false);
  void RefreshFacesField();
  void RefreshSelection();
  void EmptyRemoveFaceFields();
  void UnsetFaceToRemoveAndSupport();

  // ---- The display of the face to remove -----------------------------------------------------
  void ColorFaceToRemove();
  void ResetFaceToRemoveColor();
  void ColorizeFaceToRemove(int mode);

  QARFeatureAgent* faceToFilletAgent_ = nullptr;  // "Face": picks a face to fillet
  QARFeatureAgent* faceToRemoveAgent_ = nullptr;  // "Face": picks the face to remove
  QARFeatureAgent* goToRemoveAgent_ = nullptr;    // "Face": valued by the command
  QARFeatureAgent* goToSelectAgent_ = nullptr;    // "Face": valued by the command
  QARDialogAgent* objectAgent_ = nullptr;         // "_Object"
  QARDialogAgent* removeAgent_ = nullptr;         // "_Remove"
  QARDialogAgent* clearPartingAgent_ = nullptr;   // "ClearSelectPartingAgent"
  QARDialogAgent* clearFacesAgent_ = nullptr;     // "_ClearSelectFacetoFilletAgent"
  QARISpecObject_var faceToReplace_;
  QARDialogState* objectState_ = nullptr;
  QARDialogState* selectState_ = nullptr;
  QARDialogState* removeState_ = nullptr;
  QARDialogState* partingState_ = nullptr;
  QARPrtTritangentFilletPanelVid* vidPanel_ = nullptr;                // owned; null with the classic panel
  QARPrtTritangentFilletPanelVidWidget* tritangentWidget_ = nullptr;  // its widget, not owned
};
