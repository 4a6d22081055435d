// QARPrtChangeColorManagement: switches the colour mode of the one shape selected when the command
// starts (a boolean operation's own mode, or the "ColorMode" of a generative copy), then ends.
#pragma once

#include "qar/statecommand.h"

class QARPrtChangeColorManagement : public QARStateCommand {
  QAR_DECLARE_CLASS(QARPrtChangeColorManagement)
 public:
  QARPrtChangeColorManagement();
  ~QARPrtChangeColorManagement() override;
  const char* GetResourceFilename(int index) const override;
  void BuildGraph() override;

 private:
  bool ActReadCSO(void* data);
};
