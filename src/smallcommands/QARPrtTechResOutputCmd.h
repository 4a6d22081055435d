// QARPrtTechResOutputCmd: updates the technological-result output of the body the user picks,
// making the output when the body has none, then ends.
#pragma once

#include "qar/mmui.h"

class QARPathElementAgent;

class QARPrtTechResOutputCmd : public QARMMUIStateCommand {
  QAR_DECLARE_CLASS(QARPrtTechResOutputCmd)
 public:
  QARPrtTechResOutputCmd();
  ~QARPrtTechResOutputCmd() override;
  void BuildGraph() override;
  const char* GetResourceFilename(int index) const override;
  // The output updated, once the update has run.
  QARISpecObject_var GiveMyFeature() override { return output_; }

 private:
  bool UpdateOutput(void* data);

  QARPathElementAgent* bodyAgent_ = nullptr;
  QARISpecObject_var output_;
};
