// QARPrtCreateRemoveFacePanel: the classic panel of the remove-face definition command. It shows
// the faces (or edges) to remove, the faces to keep, the support in the shape and volume
// contexts, the check view and the keep-edges check buttons and, for recent features, the
// limited faces (RemoveFacePanelLimitedFaces). Every user action becomes a notification for its
// command, or a call of the command's operations on the lists.
#pragma once

#include <memory>

#include "framework/panels/QARPrtDialog.h"
#include "qar/features/removeface.h"

class QARDlgCheckButton;
class QARDlgLabel;
class QARZVNUISelector;
class QARZVNUISelectorMulti;
class RemoveFacePanelLimitedFaces;

class QARPrtCreateRemoveFacePanel : public QARPrtDialog {
  QAR_DECLARE_CLASS(QARPrtCreateRemoveFacePanel)
 public:
  // moreFlag 0 in the table layout of limited faces (no "More" part), 1 otherwise.
  QARPrtCreateRemoveFacePanel(const QARString& name, int moreFlag);
  ~QARPrtCreateRemoveFacePanel() override;
  QARString GetResourceFilename(int index) const override;

  void SetKeepEdgesAvailable(bool available) { keepEdgesAvailable_ = available; }
  void SetLimitedFaceTableMode(bool tableMode) { tableMode_ = tableMode; }
  // A null feature removes the callbacks first.
  void SetFeature(const QARISpecObject_var& feature);
  const QARISpecObject_var& GetFeature() const { return feature_; }
  // Builds the controls for the context (0 part, 1 shape, 4 volume) and shows the panel.
  void Initialize(int context);

  void SetObjectRemoveList();
  void SetObjectKeepList();
  void DelElemObjectRemoveList(const QARISpecObject_var& element);
  void DelElemObjectKeepList(const QARISpecObject_var& element);
  void BuildRemoveSelectorMenu();
  // 1 faces and edges, 2 faces, 3 edges.
  void UpdatePanel(int mode);
  void InitLabels();
  void SetSupportField(const QARISpecObject_var& support);
  // True when the check-view button is checked or absent.
  void GetCheckButtonStatus(bool& checked) const;
  void SetKeepEdgeCheckButtonStatus(bool checked);
  void GetKeepEdgeCheckButtonStatus(bool& checked) const;
  void SetKeepEdgesCheckBoxVisibility(bool visible);
  void ShowAll3DLabels();
  void HideAll3DLabels();
  // 2 shows the "More" part, 4 hides it.
  void SetMorePartVisibility(unsigned flags) { SetMoreVisibility(flags); }

  // The limited faces.
  RemoveFacePanelLimitedFaces* GetLimitedFaces() const { return limitedFaces_.get(); }
  void UpdateLimitedFaceTable(const QARListValQARIPrtLimitedFace_var& limitedFaces, int position);
  void SetLimitedFaceCommand(QARCommand* command);
  void ManageLimitingFaceArrow(int mode);
  void ResetFocus();
  void ClearSelectLimitingFace();
  void ClearSelectLimitedFaceList();
  void ClearAllLimitedFaceCB();
  int GetSelectedPosition() const;
  int GetStateChangeFlag() const;
  int GetLimitingFaceOrientation() const;

  QARZVNUISelectorMulti* GetRemoveSelector() const { return removeSelector_; }
  QARZVNUISelectorMulti* GetKeepSelector() const { return keepSelector_; }
  QARDlgCheckButton* GetCheckViewButton() const { return checkViewButton_; }
  QARDlgCheckButton* GetKeepEdgesButton() const { return keepEdgesButton_; }

 private:
  void Build();
  void SetCallbacks(int on);
  QARUnicodeString Text(const char* key, const char* otherwise) const;
  // The first cell of the first element to remove is an edge.
  bool RemovesEdges() const;
  void FillSelector(QARZVNUISelectorMulti* selector, const QARListValQARISpecObject_var& elements);
  void FocusOn(QARZVNUISelectorMulti* focused, QARZVNUISelectorMulti* other);
  // The command the panel acts on directly, when its father is the remove-face command.
  class QARPrtModifyRemoveFaceCom* Command() const;

  void CheckViewCB(QARCommand*, QARNotification*, void*);
  void CheckKeepEdgesCB(QARCommand*, QARNotification*, void*);
  void SelectRemoveFaceCB(QARCommand*, QARNotification*, void*);
  void SelectKeepFaceCB(QARCommand*, QARNotification*, void*);
  void RemoveRemoveFaceCB(QARCommand*, QARNotification*, void*);
  void ReplaceRemoveFaceCB(QARCommand*, QARNotification*, void*);
  void RemoveKeepFaceCB(QARCommand*, QARNotification*, void*);
  void ReplaceKeepFaceCB(QARCommand*, QARNotification*, void*);
  void ClearRemoveListCB(QARCommand*, QARNotification*, void*);
  void ClearKeepListCB(QARCommand*, QARNotification*, void*);
  void TanPropagationCB(QARCommand*, QARNotification*, void*);
  void AutoPropagationCB(QARCommand*, QARNotification*, void*);
  void FilletPropagationCB(QARCommand*, QARNotification*, void*);

  QARISpecObject_var feature_;
  int context_ = 0;
  bool keepEdgesAvailable_ = false;
  bool tableMode_ = false;
  bool callbacksOn_ = false;
  QARDlgFrame* facesFrame_ = nullptr;
  QARDlgFrame* buttonFrame_ = nullptr;
  QARZVNUISelectorMulti* removeSelector_ = nullptr;
  QARZVNUISelectorMulti* keepSelector_ = nullptr;
  QARDlgLabel* removeLabel_ = nullptr;
  QARDlgLabel* keepLabel_ = nullptr;
  QARZVNUISelector* supportSelector_ = nullptr;
  QARDlgLabel* supportLabel_ = nullptr;
  QARDlgCheckButton* checkViewButton_ = nullptr;
  QARDlgCheckButton* keepEdgesButton_ = nullptr;
  std::unique_ptr<RemoveFacePanelLimitedFaces> limitedFaces_;
};
