// The classic pad and pocket panel: the prism dialog with its top-level frames stacked, the limit,
// profile, symmetry and direction-reversal frames in the main column, the second limit, the
// direction and the thin options in the More part.
#include "prism/QARPrtPrismPanel.h"

#include "framework/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtPrismPanel, QARPrtPrismDialog, TypeOfClass_Implementation, "QARNull")

namespace {

// Stacks the frames that exist one per row, each from column 0 to column 1.
void StackFrames(QARDlgFrame* column, std::initializer_list<QARDialog*> frames) {
  if (!column) return;
  int row = 0;
  for (QARDialog* frame : frames) {
    if (!frame) continue;
    column->SetHorizontalAttachment(0, QARDlgTopOrLeft, {frame});
    column->SetHorizontalAttachment(1, QARDlgRightOrBottom, {frame});
    column->SetVerticalAttachment(row++, QARDlgTopOrLeft, {frame});
  }
}

}  // namespace

QARPrtPrismPanel::QARPrtPrismPanel(const QARString& name, int type, QARDlgStyle style, int withMore)
    : QARPrtPrismDialog(name, type, style, withMore) {}

QARPrtPrismPanel::~QARPrtPrismPanel() = default;

QARString QARPrtPrismPanel::GetResourceFilename(int index) const {
  return index <= 0 ? QARString("QARPrtPrismPanel") : QARPrtPrismDialog::GetResourceFilename(index - 1);
}

void QARPrtPrismPanel::BuildLayout() {
  QARPrtPrismDialog::BuildLayout();
  SetAttachements();
}

void QARPrtPrismPanel::SetAttachements() {
  QARPrtPrismDialog::SetAttachements();
  if (!GetPrism()) return;
  StackFrames(GetMainFrame(),
              {GetEndControls().frame, GetProfileFrame(), GetSymmetryFrame(), GetReverseFrame(), GetSpacerLabel()});
  StackFrames(GetMoreFrame(), {GetStartControls().frame, GetDirectionFrame(), GetThinFrame()});
}
