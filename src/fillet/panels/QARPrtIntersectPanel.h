// QARPrtIntersectPanel: the small classic panel of the edge fillet commands that lists the
// features whose intersection edges the fillet is made on. The commands add features, read the
// whole list or the feature selected in it, select features in it and clear it; a selection in
// the list is sent to the command.
#pragma once

#include "framework/panels/QARPrtDialog.h"

class QARZVNUISelectorList;

class QARPrtIntersectPanel : public QARPrtDialog {
  QAR_DECLARE_CLASS(QARPrtIntersectPanel)
 public:
  explicit QARPrtIntersectPanel(const QARString& name);
  ~QARPrtIntersectPanel() override;

  // Lists feature with its texts, unless it is listed already.
  void AddFeature(const QARISpecObject_var& feature, const QARUnicodeString& text1, const QARUnicodeString& text2);
  // The feature selected in the list (null when none is).
  void GetCurrentFeature(QARISpecObject_var& feature) const;
  // A new list of the listed features, in order; the caller deletes it.
  void GetFeatures(QARListValQARISpecObject_var*& features) const;
  void ClearFeatures();
  // Selects, in place of the selection, the listed features that features holds; nothing for a
  // null list.
  void SetFeatures(const QARListValQARISpecObject_var* features);
  // The list's selection: QARPrtSelFeatNotification to the command.
  void SendSelFeat(QARCommand* sender, QARNotification* notification, void* data);
  // Its OK and Cancel close only this panel: the panel takes them and tells the command with
  // QARPrtFilletOkInIntersectPanelVidNotification and QARPrtFilletCancelInIntersectPanelVidNotification,
  // so that they never reach the command's own OK and Cancel.
  void SendOK(QARCommand* sender, QARNotification* notification, void* data);
  void SendCancel(QARCommand* sender, QARNotification* notification, void* data);

  QARString GetResourceFilename(int index) const override;
  QARZVNUISelectorList* GetFeatureList() const { return list_; }

 private:
  QARDlgFrame* frame_ = nullptr;          // owned by the dialog tree
  QARZVNUISelectorList* list_ = nullptr;  // owned by the dialog tree
};
