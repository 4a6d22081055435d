// QARPrtModifyTrimCom: the definition command of trims (late type "Trim"), one class for three
// kinds of boolean operation: the union trim of a body with another body (context 0), the volume
// trim of two volumes (context 4) and the remove lump, which has no trim object (context 1 while
// created, 2 while edited). The user changes the operands and names faces to remove and faces to
// keep, alone or by adjacency; the listed faces show in colour, or with 3D labels while the union
// trim display is on. Never started by name: the trim and remove-lump creation commands run it in
// their modification state, the trim edit command on an existing trim. One state graph serves the
// classic panel and the widget panel, whose field events become the classic panel's notifications.
#pragma once

#include <vector>

#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/brep.h"
#include "qar/features/spec.h"
#include "qar/features/trim.h"
#include "qar/sypevents.h"
#include "trim/TrimFaceLists.h"

class QARDialogAgent;
class QARFeatureImportAgent;
class QARModelForRep3D;
class QARPathElementAgent;
class QARPrtCreateTrimPanel;
class QARPrtTrimPanelVid;
class QARPrtTrimPanelVidWidget;
class QARZVNUIRep;
class ToolPlace;

class QARPrtModifyTrimCom : public QARPrtModifyCmd {
  QAR_DECLARE_CLASS(QARPrtModifyTrimCom)
 public:
  // createMode 1 when a creation command made the feature, 0 for an edit; context 0 part, 1 remove
  // lump created, 4 volume; trimKind 1 trim, 2 remove lump, 0 read from the feature.
  QARPrtModifyTrimCom(int createMode, int context, int trimKind);
  ~QARPrtModifyTrimCom() override;
  QARPrtModifyTrimCom(const QARPrtModifyTrimCom&) = delete;
  QARPrtModifyTrimCom& operator=(const QARPrtModifyTrimCom&) = delete;

  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  const char* GetResourceFilename(int index) const override;
  void BuildGraph() override;
  QARISpecObject_var GiveMyFeature() override { return feature_; }
  bool OkAction(void* data) override;
  bool ApplyAction(void* data) override;
  bool PreviewAction(void* data) override;
  QARDlgDialog* GiveMyPanel() override;
  QARVidFraDialog* GiveMyVidPanel() override;

  void SetFeature(const QARISpecObject_var& feature) { feature_ = feature; }

  // What the classic panel calls.
  void ClearFaceToReplace(int which);
  // side "Remove" or "Keep".
  void WithdrawFaceFromList(const QARISpecObject_var& face, const char* side);
  void SetFaceToReplace(const QARISpecObject_var& face, const char* side);

  // The widget's events.
  void OnFirstFieldEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnSecondFieldEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnThirdFieldEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnFourthFieldEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void WidgetRemoveFaceRemoved(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void WidgetKeepFaceRemoved(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void WidgetRemoveFaceReplaced(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void WidgetKeepFaceReplaced(QARBaseUnknown* sender, QARSYPEventArgs* args);

  // The operands as the feature holds them: the cutting volume (its first operand) and the trim
  // object (its second, null for a remove lump).
  QARISpecObject_var GetCuttingVolume() const;
  QARISpecObject_var GetTrimObject() const;
  // The element that stands for an operand in highlights and tests: a slave's master, a face's or
  // a feature's solid tool.
  static QARISpecObject_var GetShownOperand(const QARISpecObject_var& operand);
  bool IsVolumeFeature() const;
  bool IsRemoveLumpMode() const { return context_ == 1 || removeLumpEdit_; }
  bool IsUnionTrimOperation() const;
  // The faces of a side as the panels show them: the plain list, then the by-adjacency list.
  QARListValQARISpecObject_var SideFaces(bool remove) const;

  int GetContext() const { return context_; }
  int GetTrimKind() const { return trimKind_; }
  int GetValidated() const { return validated_; }
  QARPrtCreateTrimPanel* GetPanel() const { return panel_; }
  QARPrtTrimPanelVid* GetVidDialog() const { return vidDialog_; }
  QARPrtTrimPanelVidWidget* GetWidget() const { return vidWidget_; }
  const std::vector<QARZVNUIRep*>& GetRemoveLabels() const { return removeIndicators_; }
  const std::vector<QARZVNUIRep*>& GetKeepLabels() const { return keepIndicators_; }

 private:
  void CreateAgents();
  void BuildVidPanel();
  void FillVidOperandFields(int volumeFlag, int trimKind);
  void AddEventHandlers();
  void AcceptFieldNotifications();
  void BuildStates();
  void PrepareFeature(int createFlag);
  void EndWithUndo();
  void SendToSelf(QARNotification* notification);
  // The field of the trim's first element (first) or of its second becomes the field the user
  // works in.
  void SelectElementField(bool first);
  void TakeWidgetListFace(bool removeList, bool replace);

  // Enter and leave actions.
  bool ActInTrimObject(void* data);
  bool ActOutTrimObject(void* data);
  bool ActInCuttingVolume(void* data);
  bool ActOutCuttingVolume(void* data);
  bool ActInSecondState(void* data);
  bool ActOutSecondState(void* data);
  bool ActInThirdState(void* data);
  bool ActOutThirdState(void* data);
  void FocusField(int field, unsigned char on);
  int TrimObjectField() const { return IsVolumeFeature() ? 2 : 1; }
  int CuttingVolumeField() const { return IsVolumeFeature() ? 1 : 2; }

  // Conditions and actions of the graph.
  bool CheckPickedOperand(void* data);
  bool TakeTrimObject(void* data);
  bool TakeCuttingVolume(void* data);
  bool ResetFieldAgents(void* data);
  bool CanSwapOperands(void* data);
  bool SwapOperands(void* data);
  bool AddPickedFace(void* data);
  bool ClearHighlight(void* data);
  bool ReinitializeSideAgents(void* data);
  bool HighlightTrimObject(void* data);
  bool HighlightCuttingVolume(void* data);
  bool TrimObjectFilter(QARDialogAgent* agent, void* data);
  void ReinitializeAgents();
  void HighlightOperand(const QARISpecObject_var& operand);
  HRESULT AreOperandsVolumes() const;

  // What the operand changes share.
  bool AfterOperandChange(const QARISpecObject_var& pick, bool fromLabels);
  void DropObsoleteFaces(QARListValQARISpecObject_var& removed, QARListValQARISpecObject_var& kept);
  // The faces the check of an operand change withdrew from the feature, journaled as withdrawals
  // (each with the adjacent face it had in before, the side as it stood before the check).
  void JournalDroppedFaces(const QARListValQARISpecObject_var& dropped, TrimFaceLists::Side before, bool remove);
  bool ConfirmTrimObjectPlace(const ToolPlace& pickPlace);
  void UpdateWithNewOperand();

  // Face picks.
  struct PickedFace {
    QARISpecObject_var face;
    QARISpecObject_var adjacent;
  };
  bool ResolvePickedFace(QARPathElement* path, PickedFace& picked);
  bool WithdrawFromAnyList(const PickedFace& picked, bool keep);
  int WithdrawIfListed(const PickedFace& picked, const char* list);
  void RecordPickedFace(const PickedFace& picked, bool keep);
  void ReplaceMarkedFace(const QARISpecObject_var& face, bool keep);
  void JournalFace(bool add, const char* kind, const QARISpecObject_var& face, const QARISpecObject_var& adjacent);

  // The face lists and their display.
  void CheckFaceLists();
  int CheckFaceList(const char* list, const QARISpecObject_var& cutting, const QARISpecObject_var& trimObject);
  void RefreshFaceLists(int mode, int warning, int labels);
  void ShowListFaces(const char* list, int mode, int warning, int labels);
  void ShowFaceCell(QARCell* cell, int mode, bool keep, bool byAdjacency);
  bool UnionTrimDisplay() const;
  void AddFaceIndicator(bool keep, const QARISpecObject_var& face, const QARBaseUnknown_var& key, QARCell* cell);
  void DropLabelAt(int position, int side);
  void DropKeepLabel(const QARISpecObject_var& face);
  void DropRemoveLabel(const QARISpecObject_var& face);
  void DropLabel(const QARISpecObject_var& face, int side);
  void LabelActivated(QARCommand* sender, QARNotification* notification, void* data);
  void SwitchLabels(int on);
  void RemoveAllLabels();
  void RefreshVidRemoveField();
  void RefreshVidKeepField();
  void BuildUnionTrimPreview();
  void RemoveUnionTrimPreview();
  void SetResultTransparency(int mode);
  void ShowSeamFaces(int show);
  void ValidateTrim();
  void SuspendPartModelEvents(int flag);
  void SetPartRepInheritance(int flag);
  // The adjacent face that pairs with face in a side's by-adjacency list, null when the face
  // stands in the plain list (or in none).
  QARISpecObject_var AdjacentOf(const QARISpecObject_var& face, bool remove) const;

  int context_ = 0;
  int createMode_ = 0;
  int validated_ = 0;
  QARPrtCreateTrimPanel* panel_ = nullptr;
  QARPathElementAgent* removeFaceAgent_ = nullptr;       // "RemoveFace"
  QARPathElementAgent* keepFaceAgent_ = nullptr;         // "KeepFace"
  QARDialogAgent* removePanelAgent_ = nullptr;           // "_RemovePanelAgent"
  QARDialogAgent* keepPanelAgent_ = nullptr;             // "_KeepPanelAgent"
  QARDialogAgent* trimObjStateTransAgent_ = nullptr;     // "_TrimObjStateTransAgent"
  QARDialogAgent* cuttingObjStateTransAgent_ = nullptr;  // "_CuttingObjStateTransAgent"
  QARDialogAgent* swapOperandVolAgent_ = nullptr;        // "SwapOperandVol"
  QARDialogAgent* startAgent_ = nullptr;                 // "StartAgent", valued before the start
  QARFeatureImportAgent* trimmingVolume_ = nullptr;      // "_TrimmingVolume"
  QARFeatureImportAgent* trimObject_ = nullptr;          // "_TrimObject"
  QARIPrtPart_var part_;
  QARISpecObject_var feature_;
  QARBaseUnknown_var pickedFace_;
  bool removeLumpEdit_ = false;
  QARISpecObject_var faceToReplaceInRemoveList_;
  QARISpecObject_var faceToReplaceInKeepList_;
  QARModelForRep3D* unionTrimPreviewRep_ = nullptr;
  std::vector<QARZVNUIRep*> removeIndicators_;
  std::vector<QARZVNUIRep*> keepIndicators_;
  std::vector<QARCallbackId> removeCallbacks_;
  std::vector<QARCallbackId> keepCallbacks_;
  QARListValQARBaseUnknown_var removeFaces_;
  QARListValQARBaseUnknown_var keepFaces_;
  QARListPtrQARCell removeCells_;
  QARListPtrQARCell keepCells_;
  bool transparencyOn_ = false;
  int savedRepInheritanceMode_ = 0;
  int savedModelEventMode_ = 0;
  QARPrtTrimPanelVid* vidDialog_ = nullptr;
  QARPrtTrimPanelVidWidget* vidWidget_ = nullptr;
  QARListValQARISpecObject_var removeFacesShown_;
  QARListValQARISpecObject_var keepFacesShown_;
  int trimKind_ = 0;
  int panelStyle_ = 0;
};
