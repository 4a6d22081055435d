// QARPrtModifyLimitedFaceCom: the sub-command of the remove-face command with which the user
// defines limited faces: a face to limit, the limiting element that bounds it and the side kept
// (the orientation, +1 or -1). It runs in one of three forms: with a small panel of its own, for
// one limited face written into the feature at OK (the older layout of the classic panel); or
// with the limited-face table of the classic remove-face panel or of the widget, where every pick
// is written into the feature at once and the remove-face command keeps the sub-command running
// until the user leaves the table.
#pragma once

#include <memory>

#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/agents.h"
#include "qar/features/removeface.h"
#include "qar/features/spec.h"
#include "qar/sypevents.h"

class LimitedFaceTable;
class QARPrtCreateRemoveFacePanel;
class QARPrtCreateRemoveFacePanelVid;
class QARPrtCreateRemoveFacePanelVidWidget;
class QARPrtLimitedFacePanel;
class QARPrtLimitingFaceInvertor;

class QARPrtModifyLimitedFaceCom : public QARPrtModifyCmd {
  QAR_DECLARE_CLASS(QARPrtModifyLimitedFaceCom)
 public:
  // The widget form.
  QARPrtModifyLimitedFaceCom(int& created, QARISpecObject_var& feature, int& context,
                             QARPrtCreateRemoveFacePanelVidWidget* widget, QARPrtCreateRemoveFacePanelVid* dialog,
                             unsigned char newUI);
  // The classic forms: the table of panel in the new layout, else a panel of its own for
  // limitedFace (null: a new limited face).
  QARPrtModifyLimitedFaceCom(int& created, QARISpecObject_var& feature, QARISpecObject_var& limitedFace, int& context,
                             QARPrtCreateRemoveFacePanel* panel, unsigned char newUI);
  ~QARPrtModifyLimitedFaceCom() override;
  QARPrtModifyLimitedFaceCom(const QARPrtModifyLimitedFaceCom&) = delete;
  QARPrtModifyLimitedFaceCom& operator=(const QARPrtModifyLimitedFaceCom&) = delete;

  const char* GetResourceFilename(int index) const override;
  QARDlgDialog* GiveMyPanel() override;
  QARVidFraDialog* GiveMyVidPanel() override;
  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  void BuildGraph() override;
  bool OkAction(void* data) override;
  bool CancelAction(void* data) override;

  // What the user has given so far.
  const QARISpecObject_var& GetFaceToLimit() const { return faceToLimit_; }
  const QARISpecObject_var& GetLimitingElement() const { return limitingElement_; }
  int GetOrientation() const { return orientation_; }
  const QARPrtLimitingFaceInvertor* GetArrow() const { return arrow_; }
  QARPrtLimitedFacePanel* GetOwnPanel() const { return panel_; }

 private:
  // What both ways of starting the sub-command do first: the feature and context it works on, the
  // panel generation, no stacked panel, the agents either way has.
  void Begin(const QARISpecObject_var& feature, int context, unsigned char newUI);
  void MakeCommonAgents();
  void SetUpAgents();
  void SubscribeWidgetEvents();
  QARDialogAgent* NewPanelAgent(const char* name, const char* notification, QARAgentBehavior behavior = 0x50);
  bool NewLayout() const;
  bool TableForm() const { return table_ && !vidWidget_; }
  QARIRemoveFace_var RemoveFace() const { return QARIRemoveFace_var(feature_); }
  void MakeTransitions(QARDialogState* faceState, QARDialogState* elementState, QARDialogState* idleState);
  void LoadEditedLimitedFace();
  bool ResetExitAgents(void* data);

  // The picks (Picks file).
  bool CheckFaceToLimit(void* data);
  bool TakeFaceToLimit(QARPathElement* path);
  void SetSupportFromFace(const QARIBRepAccess_var& face);
  bool FaceToLimitSelectedAction(void* data);
  bool BiDimSkinSelectedAction(void* data);
  bool RSurSkinSelectedAction(void* data);
  bool TakeLimitingElement(QARDialogAgent* agent);
  void RefuseLimitingElement(QARDialogAgent* agent);
  // The current limited face of a table form, made when missing with one half (face or element).
  void WriteIntoCurrentLimitedFace(const QARISpecObject_var& face, const QARISpecObject_var& element);
  bool LimitFaceFieldAction(void* data);
  bool LimitingElementFieldAction(void* data);
  void TakeCandidates();
  bool ClearFaceToLimitAction(void* data);
  bool ClearSupportAction(void* data);
  bool ReverseOrientationAction(void* data);
  bool IdleAction(void* data);

  // Colours, arrow and OK (Picks file).
  void RefreshHighlightAndColours(int colour, int kind, int skipRow);
  void UncolourCandidates();
  void ColourFacesToRemove();
  void Colour(int flag, int red, int green, int blue, QARListValQARISpecObject_var faces);
  bool ShowArrow(int show);
  void UpdateArrow();
  void UpdateOkSensitivity();
  int CompleteLimitedFaceCount() const;

  // The rows of a table form (Rows file).
  void LoadSelectedRow();
  bool RemoveLimitRowAction(void* data);
  bool ClearAllLimitRowAction(void* data);
  bool FullFilledRowAction(void* data);
  bool ReplaceLimitAction(void* data);
  void RemoveAllLimitedFaces(int count);
  void OnRemoveRow(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnFullFilledNewRow(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnRemoveAllRows(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnSelectRow(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnExit(QARBaseUnknown* sender, QARSYPEventArgs* args);
  QARIPrtLimitedFace_var LimitedFaceAt(int row) const;

  QARISpecObject_var feature_;
  QARISpecObject_var editedLimitedFace_;
  QARPrtLimitedFacePanel* panel_ = nullptr;
  QARPrtLimitingFaceInvertor* arrow_ = nullptr;
  QARDialogAgent* limitFaceAgent_ = nullptr;
  QARDialogAgent* limitFaceSupAgent_ = nullptr;
  QARDialogAgent* reverseOrientationAgent_ = nullptr;
  QARDialogAgent* createLimitedFaceAgent_ = nullptr;
  QARDialogAgent* clearFaceToLimitAgent_ = nullptr;
  QARDialogAgent* clearSupportAgent_ = nullptr;
  QARDialogAgent* removeLimitRowAgent_ = nullptr;
  QARDialogAgent* clearAllLimitRowAgent_ = nullptr;
  QARDialogAgent* fullFilledRowAgent_ = nullptr;
  QARDialogAgent* replaceLimitAgent_ = nullptr;
  QARPathElementAgent* faceAgent_ = nullptr;
  QARFeatureImportAgent* biDimSkinAgent_ = nullptr;
  QARFeatureImportAgent* rSurSkinAgent_ = nullptr;
  QARISpecObject_var faceToLimit_;
  QARISpecObject_var limitingElement_;
  int orientation_ = 1;
  int context_ = 0;
  QARPrtCreateRemoveFacePanel* removeFacePanel_ = nullptr;
  QARDialogAgent* tableExitAgent_ = nullptr;
  unsigned char newUI_ = 0;
  QARListValQARISpecObject_var candidateFaces_;
  QARISpecObject_var currentLimitedFace_;
  QARISpecObject_var replacedLimitedFace_;
  QARDialogAgent* widgetExitAgent_ = nullptr;
  QARDialogAgent* idleAgent_ = nullptr;
  QARPrtCreateRemoveFacePanelVid* vidDialog_ = nullptr;
  QARPrtCreateRemoveFacePanelVidWidget* vidWidget_ = nullptr;
  // The table the rows are shown in: the classic panel's or the widget's; null with an own panel.
  std::unique_ptr<LimitedFaceTable> table_;
};
