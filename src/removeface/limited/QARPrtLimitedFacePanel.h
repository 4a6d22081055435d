// QARPrtLimitedFacePanel: the small panel of the limited-face sub-command when the remove-face
// panel has no limited-face table: a field for the face to limit, one for the limiting element and
// a button that reverses the orientation. Each user action becomes a notification for the running
// sub-command.
#pragma once

#include "qar/dialog.h"
#include "qar/features/spec.h"
#include "qar/zvnselector.h"

class QARPrtLimitedFacePanel : public QARFrmDialog {
  QAR_DECLARE_CLASS(QARPrtLimitedFacePanel)
 public:
  // The panel of father, hidden until Build shows it.
  QARPrtLimitedFacePanel(QARCommand* father, const char* name);
  ~QARPrtLimitedFacePanel() override = default;
  QARPrtLimitedFacePanel(const QARPrtLimitedFacePanel&) = delete;
  QARPrtLimitedFacePanel& operator=(const QARPrtLimitedFacePanel&) = delete;

  void Build();
  // Shows the face (null empties the field) and moves the focus to the limiting element.
  void SetLimitingFace(const QARISpecObject_var& face);
  // Shows the element and keeps the focus on its field.
  void SetLimitingFaceSupport(const QARISpecObject_var& element);
  // 1 focuses the face-to-limit field, 2 the limiting-element field; other values do nothing.
  void SetFocusOnLimitSelector(const int& field);
  void RequestDelayedDestruction() override;
  QARString GetResourceFilename(int level) const override;

  QARZVNUISelector* GetFaceToLimitSelector() const { return faceToLimitSelector_; }
  QARZVNUISelector* GetLimitingElementSelector() const { return limitingElementSelector_; }
  QARDlgPushButton* GetReverseButton() const { return reverseButton_; }

 private:
  void LimitSelectorCB(QARCommand* sender, QARNotification* notification, void* data);
  void RemoveItemCB(QARCommand* sender, QARNotification* notification, void* data);
  void InitLabels();
  void Send(QARNotification* notification);

  QARCallbackId faceToLimitCallback_ = 0;
  QARCallbackId limitingElementCallback_ = 0;
  QARCallbackId reverseCallback_ = 0;
  QARZVNUISelector* faceToLimitSelector_ = nullptr;
  QARZVNUISelector* limitingElementSelector_ = nullptr;
  QARDlgPushButton* reverseButton_ = nullptr;
  QARDlgFrame* mainFrame_ = nullptr;
  QARDlgLabel* limitLabel_ = nullptr;
  QARDlgLabel* supportLabel_ = nullptr;
};
