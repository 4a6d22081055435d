// QARPrtPositionImportCom: a one-shot command on the features selected before it starts. For each
// it warns when the feature's result is empty; otherwise it switches the feature's positioning set
// off and, once the user agreed, reroutes the transformations of its import onto the part. It then
// empties the selection and updates the last feature found when that one was up to date.
#pragma once

#include "qar/features/spec.h"
#include "qar/mmui.h"

class QARDialogAgent;

class QARPrtPositionImportCom : public QARMMUIStateCommand {
  QAR_DECLARE_CLASS(QARPrtPositionImportCom)
 public:
  QARPrtPositionImportCom();
  ~QARPrtPositionImportCom() override;
  QARPrtPositionImportCom(const QARPrtPositionImportCom&) = delete;
  QARPrtPositionImportCom& operator=(const QARPrtPositionImportCom&) = delete;

  QARStatusChangeRC Cancel(QARCommand* from, QARNotification* notification) override;
  const char* GetResourceFilename(int level) const override;
  void BuildGraph() override;

 private:
  // Always answers true: the command ends after it whatever it found.
  bool ImportPosition(void* data);
  void ImportFeature(const QARISpecObject_var& feature);

  // Never fed by the user: accepted at once, it carries the one transition of the command.
  QARDialogAgent* agent_;
  QARISpecObject_var part_;
};
