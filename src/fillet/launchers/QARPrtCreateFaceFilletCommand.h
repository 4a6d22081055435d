// QARPrtCreateFaceFilletCommand: the creation command of a face-face fillet. In the shape and
// volume contexts the two faces of one feature that the user selected first are given to it.
#pragma once

#include "fillet/launchers/FilletCreationLauncher.h"

class QARPrtCreateFaceFilletCommand : public FilletCreationLauncher {
  QAR_DECLARE_CLASS(QARPrtCreateFaceFilletCommand)
 public:
  explicit QARPrtCreateFaceFilletCommand(const char* context = nullptr);

 protected:
  bool ActCreateFillet(void* data) override;

 private:
  // The face-face fillet of a new functional fillet of the active functional body, when one is
  // made.
  void ActCreateFilletInFunctionalContext();
};
