// PatternDefinitionStandIn: the definition command of a pattern kind whose own is not built yet. It
// puts the pattern in work with an empty panel and ends with OK, which changes nothing, or
// Cancel.
#pragma once

#include "framework/commands/QARPrtModifyCmd.h"

class QARPrtDialog;

class PatternDefinitionStandIn : public QARPrtModifyCmd {
  QAR_DECLARE_CLASS(PatternDefinitionStandIn)
 public:
  PatternDefinitionStandIn(QARCommandMode mode, int createFlag, int contextCode, const QARISpecObject_var& pattern);
  ~PatternDefinitionStandIn() override;

  QARISpecObject_var GiveMyFeature() override { return pattern_; }
  QARDlgDialog* GiveMyPanel() override;
  void BuildGraph() override;

 private:
  QARISpecObject_var pattern_;
  QARPrtDialog* panel_ = nullptr;
};
