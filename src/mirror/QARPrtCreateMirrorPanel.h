// QARPrtCreateMirrorPanel: the classic panel of the older mirror of the solid: the mirroring
// element ("ObjectFrame") and, read-only, what is mirrored ("FeatureFrame": the current solid or a
// feature list).
#pragma once

#include "framework/panels/QARPrtDialog.h"
#include "qar/features/mirror.h"

class QARDlgLabel;
class QARDlgSelectorList;
class QARZVNUISelector;

class QARPrtCreateMirrorPanel : public QARPrtDialog {
  QAR_DECLARE_CLASS(QARPrtCreateMirrorPanel)
 public:
  explicit QARPrtCreateMirrorPanel(const QARString& name);
  ~QARPrtCreateMirrorPanel() override;
  QARPrtCreateMirrorPanel(const QARPrtCreateMirrorPanel&) = delete;
  QARPrtCreateMirrorPanel& operator=(const QARPrtCreateMirrorPanel&) = delete;

  QARString GetResourceFilename(int level) const override;

  void SetMirror(const QARIMirror_var& mirror) { mirror_ = mirror; }
  void Initialize();
  // The mirroring element picked in the command.
  void SetObjectList(const QARISpecObject_var& element);

  QARZVNUISelector* GetMirrorElementSelector() const { return elementSelector_; }

 private:
  void SelectElement(QARCommand* sender, QARNotification* notification, void* data);

  QARDlgFrame* mainFrame_ = nullptr;
  QARZVNUISelector* elementSelector_ = nullptr;
  QARDlgLabel* elementLabel_ = nullptr;
  QARIMirror_var mirror_;
  QARZVNUISelector* objectSelector_ = nullptr;
  QARDlgLabel* objectLabel_ = nullptr;
};
