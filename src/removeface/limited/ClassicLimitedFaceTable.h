// ClassicLimitedFaceTable: the limited-face table of the classic remove-face panel (its newer
// layout), as the limited-face sub-command sees it.
#pragma once

#include "removeface/limited/LimitedFaceTable.h"

class QARPrtCreateRemoveFacePanel;

// A thin adapter with no table state of its own: each call goes to the panel or its limited-face
// controls at that moment. Nothing is cached, so the answers follow what the panel holds.
class ClassicLimitedFaceTable : public LimitedFaceTable {
 public:
  // A null panel is accepted: the setters then do nothing and the questions answer 0, false, null
  // or an empty list, except that the table counts as empty.
  explicit ClassicLimitedFaceTable(QARPrtCreateRemoveFacePanel* panel);

  void SetLimitingFace(const QARISpecObject_var& face) override;
  void SetLimitingFaceSupport(const QARISpecObject_var& element) override;
  int GetSelectedRow() const override;
  int GetDeletedRow() const override;
  bool IsFacesToLimitTableEmpty() const override;
  QARListValQARISpecObject_var GetListLimitFaces(int position) const override;
  QARISpecObject_var GetIntersectingLimitFace() const override;
  QARListValQARISpecObject_var GetIntersectingLimitFaceList() const override;
  void DelElemObjectRemoveList(const QARISpecObject_var& face) override;
  void DelElemObjectKeepList(const QARISpecObject_var& face) override;
  void Detach() override;
  void SetFocusOnLimitSelector(int field) override;
  void UpdateLimitedFaceTable(const QARListValQARIPrtLimitedFace_var& limitedFaces) override;
  bool IsRowReplacePending() const override;
  bool IsLastRowIncomplete() const override;
  void ShowPanel() override;
  void ReplayPendingAction() override;
  QARDlgDialog* GetClassicPanel() const override;

 private:
  // Set once by the constructor and not cleared by Detach, so the panel must be alive whenever a
  // method is called.
  QARPrtCreateRemoveFacePanel* panel_;  // the remove-face command's, not owned
};
