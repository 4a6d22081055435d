// QAREPrtDefeaturingChamferFilterUI: the user interface of chamfer filters (late type
// "DefeaturingChamferFilter"): the command that edits one.
#pragma once

#include "qar/features/defeaturing.h"

class QAREPrtDefeaturingChamferFilterUI : public QARIPrtDefeaturingFilterUIAdapter {
  QAR_DECLARE_CLASS(QAREPrtDefeaturingChamferFilterUI)
 public:
  QARCommand* CreateFilterEditCommand() override;
};
