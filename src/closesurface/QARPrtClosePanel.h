// QARPrtClosePanel: the classic panel of the close-surface command: one field that shows the
// object to close, picked in the viewer by the command.
#pragma once

#include "framework/panels/QARPrtDialog.h"
#include "qar/features/closesurface.h"

class QARZVNUISelector;

class QARPrtClosePanel : public QARPrtDialog {
 public:
  explicit QARPrtClosePanel(const QARString& name);
  ~QARPrtClosePanel() override;
  QARPrtClosePanel(const QARPrtClosePanel&) = delete;
  QARPrtClosePanel& operator=(const QARPrtClosePanel&) = delete;

  void RequestDelayedDestruction() override;
  QARString GetResourceFilename(int index) const override;

  void SetFeature(const QARIClose_var& feature) { feature_ = QARISpecObject_var(feature.get()); }
  // Makes the field once (with a feature only) and shows the object to close.
  void Build();
  void ShowSurface();
  QARZVNUISelector* GetField() const { return field_; }

 private:
  QARDlgFrame* frame_ = nullptr;
  QARZVNUISelector* field_ = nullptr;  // "ObjectFrame"
  QARISpecObject_var feature_;
};
