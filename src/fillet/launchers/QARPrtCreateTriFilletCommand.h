// QARPrtCreateTriFilletCommand: the creation command of a tritangent fillet. In the shape and
// volume contexts the first three faces of one feature that the user selected are given to it:
// the two faces it is tangent to, then the face it replaces.
#pragma once

#include "fillet/launchers/FilletCreationLauncher.h"

class QARPrtCreateTriFilletCommand : public FilletCreationLauncher {
  QAR_DECLARE_CLASS(QARPrtCreateTriFilletCommand)
 public:
  explicit QARPrtCreateTriFilletCommand(const char* context = nullptr);

 protected:
  bool ActCreateFillet(void* data) override;

 private:
  // The tritangent fillet of a new functional fillet of the active functional body, when one is
  // made.
  void ActCreateFilletInFunctionalContext();
};
