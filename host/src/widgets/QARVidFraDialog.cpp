// The widget dialog: its meta-class, visible flag and button enable flags.
#include "qar/widgets.h"

QAR_IMPLEMENT_CLASS(QARVidFraDialog, QARCommand, TypeOfClass_Implementation, "QARNull", "QARHost")

QARVidFraDialog::QARVidFraDialog(const char* name, QARCommand* father)
    : QARCommand(father, name, QARCommandModeUndefined) {}

QARVidFraDialog::~QARVidFraDialog() = default;

bool QARVidFraDialog::GetButtonEnableFlag(int button) const {
  auto it = disabled_.find(button);
  return it == disabled_.end() || !it->second;
}
