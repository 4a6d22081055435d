// VidLimitedFaceTable: the limited-face table of the remove-face widget, as the limited-face
// sub-command sees it.
#pragma once

#include "removeface/limited/LimitedFaceTable.h"
#include "removeface/vid/QARPrtCreateRemoveFacePanelVidWidget.h"

// Adapts the widget to the LimitedFaceTable interface, so the sub-command can work without knowing
// which kind of table it drives. Most calls are forwarded unchanged to the widget, which must be
// non-null and outlive this object, since no call checks the pointer. Questions about pending
// replacements, incomplete rows and the classic panel get fixed answers.
class VidLimitedFaceTable : public LimitedFaceTable {
 public:
  explicit VidLimitedFaceTable(QARPrtCreateRemoveFacePanelVidWidget* widget) : widget_(widget) {}

  void SetLimitingFace(const QARISpecObject_var& face) override { widget_->SetLimitingFace(face); }
  void SetLimitingFaceSupport(const QARISpecObject_var& element) override { widget_->SetLimitingFaceSupport(element); }
  int GetSelectedRow() const override;
  int GetDeletedRow() const override { return widget_->GetDeletedRow(); }
  bool IsFacesToLimitTableEmpty() const override { return widget_->IsFacesToLimitTableEmpty(); }
  QARListValQARISpecObject_var GetListLimitFaces(int position) const override;
  QARISpecObject_var GetIntersectingLimitFace() const override;
  QARListValQARISpecObject_var GetIntersectingLimitFaceList() const override {
    return widget_->GetIntersectingLimitFaceList();
  }
  void DelElemObjectRemoveList(const QARISpecObject_var& face) override { widget_->DelElemObjectRemoveList(face); }
  void DelElemObjectKeepList(const QARISpecObject_var& face) override { widget_->DelElemObjectKeepList(face); }
  // Clears the widget's remove-row flag and its link to the sub-command; the widget itself stays
  // alive, as it belongs to the dialog.
  void Detach() override {
    widget_->ResetRemoveRowFlag();
    widget_->SetLimitedFaceCommand(nullptr);
  }

  void SetFocusOnLimitSelector(int) override {}
  void UpdateLimitedFaceTable(const QARListValQARIPrtLimitedFace_var& limitedFaces) override {
    widget_->UpdateLimitedFaceTable(limitedFaces);
  }
  // This constant makes ReplaceLimitAction drop a replacement it has already noted instead of
  // taking the selected row again.
  bool IsRowReplacePending() const override { return false; }
  bool IsLastRowIncomplete() const override { return false; }
  void ShowPanel() override {}
  void ReplayPendingAction() override {}
  QARDlgDialog* GetClassicPanel() const override { return nullptr; }

 private:
  QARPrtCreateRemoveFacePanelVidWidget* widget_;  // the dialog's, not owned
};
