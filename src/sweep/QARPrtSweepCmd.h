// QARPrtSweepCmd: the creation commands of ribs and slots. Unlike the other creation commands it
// creates the feature, empty, while its graph is built, and then runs the rib and slot definition
// command embedded in its one state "ModifyState", where the user chooses everything; a cancel
// there undoes the creation. Subclasses choose the kind of sweep and the checks run first.
#pragma once

#include "framework/commands/QARPrtCreateCom.h"
#include "qar/features/spec.h"

class QARPrtSweepModifyCmd;

class QARPrtSweepCmd : public QARPrtCreateCom {
  QAR_DECLARE_CLASS(QARPrtSweepCmd)
 public:
  ~QARPrtSweepCmd() override;

  const char* GetResourceFilename(int level) const override;
  void BuildGraph() override;
  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;

  // A new rib or slot in part, with both ends at strNone and set up by the modeler (null when
  // nothing was created).
  virtual QARISpecObject_var CreateSweep(const QARISpecObject_var& part) = 0;

  QARPrtSweepModifyCmd* GetDefinitionCommand() const { return definition_; }
  const QARISpecObject_var& GetCreatedFeature() const { return feature_; }

 protected:
  // kind: 3 rib, 4 slot, given to the definition command it builds.
  explicit QARPrtSweepCmd(int kind);
  // The graph every sweep creation ends with, after the in-work-object check.
  void BuildCommonGraph();
  // The rib or slot the part's sweep factory makes, set up as every new sweep is.
  static QARISpecObject_var NewSweep(const QARISpecObject_var& part, bool slot);

 private:
  bool CondDefinitionCancelled(void* data);

  QARPrtSweepModifyCmd* definition_ = nullptr;
  QARISpecObject_var feature_;
};
