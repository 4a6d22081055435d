// The progress bar of the classic dialogs: its range and its position kept in it.
#include <algorithm>

#include "qar/dialog.h"

QAR_IMPLEMENT_CLASS(QARDlgProgressBar, QARDialog, TypeOfClass_Implementation, "QARNull", "QARHost")

void QARDlgProgressBar::SetRange(int minimum, int maximum, int step) {
  minimum_ = minimum;
  maximum_ = std::max(minimum, maximum);
  step_ = step;
  position_ = std::clamp(position_, minimum_, maximum_);
}

void QARDlgProgressBar::SetPos(int position) { position_ = std::clamp(position, minimum_, maximum_); }
