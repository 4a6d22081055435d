// QARPrtModifyScalingCommand: the definition command of a scaling. It shows the classic scaling
// panel on the scaling, takes another reference element from a pick (journalled), and at OK
// writes the ratio the panel's editor holds back into the scaling.
#pragma once

#include "framework/commands/QARPrtModifyCmd.h"

class QARDialogAgent;
class QARFeatureImportAgent;
class QARPrtCreateScalingPanel;

class QARPrtModifyScalingCommand : public QARPrtModifyCmd {
  QAR_DECLARE_CLASS(QARPrtModifyScalingCommand)
 public:
  // createFlag 1 inside the creation command, 0 for the edition of an existing scaling.
  explicit QARPrtModifyScalingCommand(int createFlag);
  ~QARPrtModifyScalingCommand() override;
  QARPrtModifyScalingCommand(const QARPrtModifyScalingCommand&) = delete;
  QARPrtModifyScalingCommand& operator=(const QARPrtModifyScalingCommand&) = delete;

  void SetScaling(const QARISpecObject_var& scaling);
  // The scaling's reference becomes the only highlighted element; "PrtContextuelInp2" when the
  // scaling has none.
  void HighLightSpec();

  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Desactivate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  const char* GetResourceFilename(int level) const override;
  void BuildGraph() override;
  QARISpecObject_var GiveMyFeature() override { return scaling_; }
  bool OkAction(void* data) override;
  QARDlgDialog* GiveMyPanel() override;

  QARPrtCreateScalingPanel* GetPanel() const { return panel_; }

 private:
  bool ActSelSupport(void* data);
  bool ActSelSupportPanel(void* data);
  void TakeReference(const QARISpecObject_var& reference);
  void Highlight(QARBaseUnknown* element);

  QARPrtCreateScalingPanel* panel_;
  QARDialogAgent* panelAgent_;
  QARFeatureImportAgent* referenceAgent_;
  QARISpecObject_var scaling_;
};
