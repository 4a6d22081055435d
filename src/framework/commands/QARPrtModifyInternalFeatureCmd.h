// QARPrtModifyInternalFeatureCmd: the base of the definition commands of a feature's internal
// features (a profile), which run stacked on the definition command of the feature itself. It
// keeps the internal-feature command constructed last, so that what the command owns (its
// preview agent) can reach it, and shows errors in its own error panel.
#pragma once

#include "framework/commands/QARPrtPanelCmd.h"

class QARError;

class QARPrtModifyInternalFeatureCmd : public QARPrtPanelCmd {
  QAR_DECLARE_CLASS(QARPrtModifyInternalFeatureCmd)
 public:
  // createFlag is 1 when the command runs inside a creation command.
  QARPrtModifyInternalFeatureCmd(const QARString& name, int createFlag, QARCommandMode mode,
                                 QARPathElement* activeObjectPath = nullptr, QARPathElement* workingPath = nullptr);
  ~QARPrtModifyInternalFeatureCmd() override;

  // The internal-feature command constructed last, while it lives; null once it is destroyed.
  static QARPrtModifyInternalFeatureCmd* GetCurrent();

  // Shows the error's message (an empty one without an error) in the panel "QARPrtErrorPanel2"
  // and releases the error.
  void ManageError(QARError* error);

  const char* GetResourceFilename(int index) const override;
};
