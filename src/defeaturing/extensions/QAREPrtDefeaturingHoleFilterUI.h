// QAREPrtDefeaturingHoleFilterUI: the user interface of hole filters (late type
// "DefeaturingHoleFilter"): the command that edits one.
#pragma once

#include "qar/features/defeaturing.h"

class QAREPrtDefeaturingHoleFilterUI : public QARIPrtDefeaturingFilterUIAdapter {
  QAR_DECLARE_CLASS(QAREPrtDefeaturingHoleFilterUI)
 public:
  QARCommand* CreateFilterEditCommand() override;
};
