// QAREPrtDefeaturingLogoFilterUI: the user interface of logo filters (late type
// "DefeaturingLogoFilter"): the command that edits one.
#pragma once

#include "qar/features/defeaturing.h"

class QAREPrtDefeaturingLogoFilterUI : public QARIPrtDefeaturingFilterUIAdapter {
  QAR_DECLARE_CLASS(QAREPrtDefeaturingLogoFilterUI)
 public:
  QARCommand* CreateFilterEditCommand() override;
};
