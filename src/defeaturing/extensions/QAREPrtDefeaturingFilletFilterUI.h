// QAREPrtDefeaturingFilletFilterUI: the user interface of fillet filters (late type
// "DefeaturingFilletFilter"): the command that edits one.
#pragma once

#include "qar/features/defeaturing.h"

class QAREPrtDefeaturingFilletFilterUI : public QARIPrtDefeaturingFilterUIAdapter {
  QAR_DECLARE_CLASS(QAREPrtDefeaturingFilletFilterUI)
 public:
  QARCommand* CreateFilterEditCommand() override;
};
