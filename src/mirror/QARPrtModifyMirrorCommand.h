// QARPrtModifyMirrorCommand: the definition command of the older mirror of the solid. It lets the
// user pick the mirroring element of a mirror it is given (by the creation command, embedded, or
// by the edit command), previews the mirrored result and checks what it produces; it never changes
// the mirror's objects.
#pragma once

#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/features/mirror.h"

class QARDialogAgent;
class QARFeatureImportAgent;
class QARPathElementAgent;
class QARPrtCreateMirrorPanel;
class QARPrtPatternPreview;

class QARPrtModifyMirrorCommand : public QARPrtModifyCmd {
  QAR_DECLARE_CLASS(QARPrtModifyMirrorCommand)
 public:
  // creation 1 when run inside the creation command, 0 in an edit.
  explicit QARPrtModifyMirrorCommand(int creation);
  ~QARPrtModifyMirrorCommand() override;
  QARPrtModifyMirrorCommand(const QARPrtModifyMirrorCommand&) = delete;
  QARPrtModifyMirrorCommand& operator=(const QARPrtModifyMirrorCommand&) = delete;

  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Desactivate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  const char* GetResourceFilename(int level) const override;
  void BuildGraph() override;
  QARISpecObject_var GiveMyFeature() override { return mirror_; }
  QARDlgDialog* GiveMyPanel() override;
  // A validated mirror leaves nothing highlighted.
  bool UpdateOKAction(void* data) override;

  // False when the check of what the mirror produces made the command cancel.
  bool SetMirror(const QARISpecObject_var& mirror);
  void HighLightSpec();
  bool CheckSupport(const QARISpecObject_var& element);
  bool ActSelSupport(void* data);
  bool ActSelMirroringElement(void*) { return true; }
  bool _IsASolidItem(QARDialogAgent* agent, void* data);
  bool _IsPlanarElement(QARDialogAgent* agent, void* data);

  QARPrtCreateMirrorPanel* GetPanel() const { return panel_; }

 private:
  bool CheckValidity();
  void RefreshPreview();

  QARPrtCreateMirrorPanel* panel_ = nullptr;
  QARFeatureImportAgent* refSupportAgent_ = nullptr;
  QARPathElementAgent* mirrSupportAgent_ = nullptr;
  QARISpecObject_var mirror_;
  QARDialogAgent* accObjectAgent_ = nullptr;
  QARDialogAgent* accElementAgent_ = nullptr;
  QARPrtPatternPreview* preview_ = nullptr;
  QARDialogAgent* cancelAgent_ = nullptr;
  int creationFlag_ = 0;
};
