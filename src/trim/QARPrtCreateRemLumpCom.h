// QARPrtCreateRemLumpCom: the command the user starts to remove the lumps of a body. It asks for
// one body with a result, creates a remove lump of it through the part's trim factory, journals it
// and hands it to the trim definition command run in its state "ModifState": the definition's OK
// ends this command, its Cancel undoes the creation.
#pragma once

#include "framework/commands/QARPrtCreateCom.h"
#include "qar/features/spec.h"

class QARDialogAgent;
class QARFeatureImportAgent;
class QARFrmNotify;
class QARPrtModifyTrimCom;

class QARPrtCreateRemLumpCom : public QARPrtCreateCom {
  QAR_DECLARE_CLASS(QARPrtCreateRemLumpCom)
 public:
  QARPrtCreateRemLumpCom();
  ~QARPrtCreateRemLumpCom() override;
  QARPrtCreateRemLumpCom(const QARPrtCreateRemLumpCom&) = delete;
  QARPrtCreateRemLumpCom& operator=(const QARPrtCreateRemLumpCom&) = delete;

  // A user's cancel undoes the creation; the visualization mode is left as it is.
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  const char* GetResourceFilename(int index) const override;
  void BuildGraph() override;

  QARPrtModifyTrimCom* GetDefinitionCommand() const { return modifyCom_; }
  const QARISpecObject_var& GetFeature() const { return feature_; }

 private:
  bool CheckRemovableBody(void* data);
  bool CreateRemoveLump(void* data);
  bool HideWarning(void* data);
  bool IsModifyCancelled(void* data);
  bool ForgetFeature(void* data);
  void ShowWarning();

  QARISpecObject_var feature_;
  QARPrtModifyTrimCom* modifyCom_ = nullptr;
  QARISpecObject_var body_;
  QARFeatureImportAgent* reoToolAgent_ = nullptr;  // "ReoToolAgent"
  QARDialogAgent* warningAgent_ = nullptr;         // "warningAgent"
  QARFrmNotify* warningPanel_ = nullptr;
};
