// QARPrtCreateScalingCom: the creation command of a scaling. It takes the reference element (picked,
// or selected before the command started), makes a scaling of ratio 1 through the part's feature
// factory, journals the creation and runs the definition command on the new scaling until the user
// confirms; a cancel undoes the creation.
#pragma once

#include "qar/features/spec.h"
#include "qar/mmui.h"

class QARFeatureImportAgent;
class QARPrtModifyScalingCommand;

class QARPrtCreateScalingCom : public QARMMUIStateCommand {
  QAR_DECLARE_CLASS(QARPrtCreateScalingCom)
 public:
  QARPrtCreateScalingCom();
  ~QARPrtCreateScalingCom() override;
  QARPrtCreateScalingCom(const QARPrtCreateScalingCom&) = delete;
  QARPrtCreateScalingCom& operator=(const QARPrtCreateScalingCom&) = delete;

  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Desactivate(QARCommand* cmd, QARNotification* notification) override;
  // A cancel of type 1 undoes what the command changed in the model.
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  const char* GetResourceFilename(int level) const override;
  void BuildGraph() override;

  QARPrtModifyScalingCommand* GetDefinition() const { return definition_; }

 private:
  bool ActCreateScaling(void* data);
  bool _OkScalingCondition(void* data);
  bool _EndCondition(void* data);
  // The scaling of reference by the ratio 1 through the part's factory, journalled once made; the
  // factory's refusal or error is shown in the definition command's error panel.
  void CreateScaling(const QARISpecObject_var& part, const QARISpecObject_var& reference);

  QARISpecObject_var scaling_;
  QARFeatureImportAgent* referenceAgent_;
  QARPrtModifyScalingCommand* definition_;
};
