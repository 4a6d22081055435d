// QAREPrtDefeaturingDraftFilterUI: the user interface of draft filters (late type
// "DefeaturingDraftFilter"): the command that edits one.
#pragma once

#include "qar/features/defeaturing.h"

class QAREPrtDefeaturingDraftFilterUI : public QARIPrtDefeaturingFilterUIAdapter {
  QAR_DECLARE_CLASS(QAREPrtDefeaturingDraftFilterUI)
 public:
  QARCommand* CreateFilterEditCommand() override;
};
