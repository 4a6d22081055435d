// QARPrtStiffenerCmd: the creation command of stiffeners. It takes the profile from the current
// selection when it is a sketch or a planar element its check takes, creates the stiffener at once
// (without profile when none was taken), journals the creation and runs the stiffener definition
// command embedded in "ModifyState"; a cancel there undoes the creation.
#pragma once

#include "framework/commands/QARPrtCreateCom.h"
#include "qar/features/spec.h"

class QARFeatureImportAgent;
class QARPrtStiffenerModifyCmd;

class QARPrtStiffenerCmd : public QARPrtCreateCom {
  QAR_DECLARE_CLASS(QARPrtStiffenerCmd)
 public:
  QARPrtStiffenerCmd();
  ~QARPrtStiffenerCmd() override;

  const char* GetResourceFilename(int level) const override;
  void BuildGraph() override;
  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;

  QARPrtStiffenerModifyCmd* GetDefinitionCommand() const { return definition_; }
  const QARISpecObject_var& GetCreatedFeature() const { return feature_; }

 private:
  bool CondSketch(void*);
  bool CondPlanar(void*);
  bool CondAlways(void*) { return true; }
  bool CondDefinitionCancelled(void*);
  bool ActCreate(void*);
  // Raises the message of a remark; a closed profile is taken, the stiffener made from the top.
  void TakeRemark(int code);

  QARPrtStiffenerModifyCmd* definition_ = nullptr;
  QARISpecObject_var feature_;
  QARFeatureImportAgent* sketchAgent_ = nullptr;
  QARFeatureImportAgent* planarAgent_ = nullptr;
  QARDialogAgent* trigger_ = nullptr;
  int fromTopRequest_ = 0;
};
