// RemoveFacePanelLimitedFaces: the limited-face controls of the classic remove-face panel, in
// either of their layouts (the older list in the "More" part, or the table with its two limit
// selectors, reverse button and row buttons), and their exchange with the limited-face
// sub-command. The panel builds them after its face fields and hands every limited-face
// operation to them.
#pragma once

#include "qar/features/removeface.h"
#include "qar/features/spec.h"

class QARCommand;
class QARPrtCreateRemoveFacePanel;

class RemoveFacePanelLimitedFaces {
 public:
  explicit RemoveFacePanelLimitedFaces(QARPrtCreateRemoveFacePanel& panel);
  ~RemoveFacePanelLimitedFaces();
  RemoveFacePanelLimitedFaces(const RemoveFacePanelLimitedFaces&) = delete;
  RemoveFacePanelLimitedFaces& operator=(const RemoveFacePanelLimitedFaces&) = delete;

  // The controls of the layout the panel asks for (table when tableMode), for a feature of the
  // given modification level (none below 101); SetCallbacks adds (1) or removes (0) their
  // callbacks.
  void Build(int level, bool tableMode);
  void SetCallbacks(int on);
  // Whether the table layout was built.
  bool IsTableLayout() const;

  void UpdateLimitedFaceTable(const QARListValQARIPrtLimitedFace_var& limitedFaces, int position);
  void SetLimitedFaceCommand(QARCommand* command);
  // Hands the action a control recorded while no sub-command ran to the one that now runs.
  void ReplayPendingAction();
  void SetLimitingFace(const QARISpecObject_var& face);
  void SetLimitingFaceSupport(const QARISpecObject_var& element);
  void SetFocusOnLimitSelector(int which);
  void ManageLimitingFaceArrow(int mode);
  void ResetFocus();
  void ClearSelectLimitingFace();
  void ClearSelectLimitedFaceList();
  void ExitLimitedFaceCommand();
  void RefreshLimitedFaceMenu();
  void ClearAllLimitedFaceCB();
  // Mode 3 (edges) makes them insensitive, modes 1 and 2 sensitive again.
  void SetSensitivity(bool sensitive);
  void InitLabels();
  void ShowAll3DLabels();
  // The face fields took the focus (1 remove, 2 keep) while the sub-command ran.
  void FaceFieldSelected(int field);
  void ResetReplacePicks();

  // What the limited-face sub-command reads of the table.
  QARListValQARISpecObject_var GetListLimitFaces(int position) const;
  bool IsLastRowIncomplete() const;
  bool IsFacesToLimitTableEmpty() const;
  int GetDeletedRow() const;
  bool IsRowReplacePending() const;
  QARISpecObject_var GetIntersectingLimitFace() const;
  QARListValQARISpecObject_var GetIntersectingLimitFaceList() const;

  int GetSelectedPosition() const;
  int GetLimitedFaceCount() const;
  int GetStateChangeFlag() const;
  int GetLimitingFaceOrientation() const;
  QARCommand* GetLimitedFaceCommand() const;

 private:
  struct Controls;
  QARPrtCreateRemoveFacePanel& panel_;
  Controls* controls_ = nullptr;
};
