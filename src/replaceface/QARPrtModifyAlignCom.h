// QARPrtModifyAlignCom: the definition command of replace faces (late type "Align"): faces of a
// solid, the faces to remove, are replaced by a surface, the replacing surface, the result keeping
// the side of the surface the split side arrows show. Made by the dictionary it creates its
// feature; made on a feature it edits it. Two panel states, the surface field's and the faces
// field's, serve the classic panel and the widget panel, whose events the command turns into the
// classic panel's notifications.
#pragma once

#include <unordered_map>

#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/features/replaceface.h"
#include "qar/lists.h"
#include "qar/sypevents.h"

class QARDialogAgent;
class QARFeatureImportAgent;
class QARPathElementAgent;
class QARPrtAlignPanel;
class QARPrtReplaceFacePanelVid;
class QARPrtReplaceFacePanelVidWidget;
class QARPrtSplitMultiAxis;

class QARPrtModifyAlignCom : public QARPrtModifyCmd {
  QAR_DECLARE_CLASS(QARPrtModifyAlignCom)
 public:
  // Creation: "HYBRID" takes the volume context when the part's current body is a geometrical set
  // of volumes; any other argument, or none, the part context.
  explicit QARPrtModifyAlignCom(QARString* argument);
  // The edit of an existing replace face.
  explicit QARPrtModifyAlignCom(const QARIPrtAlign_var& feature);
  ~QARPrtModifyAlignCom() override;
  QARPrtModifyAlignCom(const QARPrtModifyAlignCom&) = delete;
  QARPrtModifyAlignCom& operator=(const QARPrtModifyAlignCom&) = delete;

  const char* GetResourceFilename(int index) const override;
  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Desactivate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  void BuildGraph() override;
  QARISpecObject_var GiveMyFeature() override { return QARISpecObject_var(feature_.get()); }
  // A replace face is accepted only with its surface and a face to remove, as its panels' OK says;
  // an OK reached otherwise is refused with its reason, the command staying open.
  bool OkAction(void* data) override;
  // Its creation and the faces picked, when no surface pick journaled them yet (the command was
  // interrupted before one).
  void JournalWhatIsKept() override;
  QARDlgDialog* GiveMyPanel() override;
  QARVidFraDialog* GiveMyVidPanel() override;

  int GetContext() const { return context_; }
  bool IsSurfaceAcquired() const { return surfaceAcquired_ != 0; }
  bool IsFaceAcquired() const { return faceAcquired_ != 0; }
  QARPrtAlignPanel* GetPanel() const { return panel_; }
  QARPrtReplaceFacePanelVid* GetVidPanel() const { return vidPanel_; }
  QARPrtReplaceFacePanelVidWidget* GetWidget() const { return widget_; }
  QARPrtSplitMultiAxis* GetSideArrows() const { return arrows_; }

  // The removal requests of the panels, and the widget's events.
  void RemoveChosenFacesToRemove(QARCommand* sender, QARNotification* notification, void* data);
  void RemoveAllFacesToRemove(QARCommand* sender, QARNotification* notification, void* data);
  void ClickReplaceSurfaceEditor(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickFaceToRemoveEditor(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickRemoveFacesToRemove(QARBaseUnknown* sender, QARSYPEventArgs* args);

 private:
  void Construct();
  HRESULT CreateAlignFeature();
  void MakeStatesAndTransitions();
  void AddWidgetEventHandlers();
  void RemoveUnresolvedFaces();
  bool ExecuteUndo(void* data);
  bool RearmRemoveAgent(void* data);
  bool RearmTargetAgent(void* data);
  bool LeaveInitialState(void* data);
  bool LeaveRemoveState(void* data);
  bool IsFaceAcquiredCondition(void* data);
  bool IsFaceNotAcquiredCondition(void* data);
  bool IsSurfaceAcquiredCondition(void* data);
  bool IsSurfaceNotAcquiredCondition(void* data);

  // Selections, side and highlighting.
  bool SelectReplacingSurface(void* data);
  void FeaturizeReplacingSurface(QARFeatureImportAgent* agent, QARISpecObject_var& surface, int mode);
  bool SelectFaceToRemove(void* data);
  HRESULT CheckVolumeFace(QARPathElement* path);
  void AddOrToggleFaceToRemove(QARPathElement* path);
  bool ReverseSplittingSide(void* data);
  void UpdateSideArrow();
  void HighlightFacesToRemove(int on);
  void ColourFaces(int on, QARListValQARISpecObject_var faces);
  bool UncolourFaceAlone(const QARISpecObject_var& face);
  void HighlightReplacingSurface(int on);
  void SetTemporaryColor(int on, int red, int green, int blue, QARListPtrQARBaseUnknown& faces);
  void DecodeFacesInPreviousShape(const QARISpecObject_var& feature, QARListPtrQARFace& faces,
                                  QARListPtrQARBaseUnknown& decoded);
  void UpdateWidgetOKButton();
  void RefreshFacesField();
  QARListValQARISpecObject_var FacesToRemove() const;
  // The faces to remove leave the feature, each journaled so that a macro takes it out too.
  void WithdrawFaces(const QARListValQARISpecObject_var& faces);
  // Faces picked before the creation was journaled follow it, so that a macro lists them too.
  void JournalFacesPickedBefore();

  QARListPtrQARBaseUnknown highlight_;
  // The cells of the faces coloured as faces to remove, each with the number of listed faces on it:
  // a face taken out whose propagation reaches no other listed face loses its colour alone.
  std::unordered_map<const QARFace*, int> colouredCells_;
  QARIPrtAlign_var feature_;
  QARDialogAgent* okAgent_ = nullptr;      // "OKAgent"
  QARDialogAgent* cancelAgent_ = nullptr;  // "CancelAgent"
  QARDialogAgent* closeAgent_ = nullptr;   // "CloseAgent"
  QARPrtAlignPanel* panel_ = nullptr;
  QARFeatureImportAgent* surfaceAgent_ = nullptr;  // "_AcqBiDim"
  QARPathElementAgent* faceAgent_ = nullptr;       // "_RsurAgent"
  QARDialogAgent* removeAgent_ = nullptr;          // "RemoveAgent"
  QARDialogAgent* targetAgent_ = nullptr;          // "TargetAgent"
  QARDialogAgent* sideAgent_ = nullptr;            // "_AxisRev"
  QARPrtSplitMultiAxis* arrows_ = nullptr;
  QARBaseUnknown_var pickedSurface_;
  int red_ = 255;
  int green_ = 0;
  int blue_ = 255;
  unsigned char surfaceAcquired_ = 0;
  unsigned char faceAcquired_ = 0;
  int creationJournaled_ = 0;
  QARPrtReplaceFacePanelVid* vidPanel_ = nullptr;
  QARPrtReplaceFacePanelVidWidget* widget_ = nullptr;
  int context_ = 0;
  int hybrid_ = 0;
  bool creating_ = false;
};
