// The classic pad and pocket panel: the prism dialog with its top-level frames stacked, the limit,
// profile, symmetry and direction-reversal frames in the main column, the second limit, the
// direction and the thin options in the More part.
#include "prism/QARPrtPrismPanel.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/sketchbased/ClassicPanelControls.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtPrismPanel, QARPrtPrismDialog, TypeOfClass_Implementation, "QARNull")

using classicpanel::StackFrames;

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
