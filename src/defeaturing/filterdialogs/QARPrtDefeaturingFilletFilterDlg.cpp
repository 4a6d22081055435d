// The fillet filter's dialog: its flagged values in the "More" part, side by side when both ribbon
// ranges are there.
#include "defeaturing/filterdialogs/QARPrtDefeaturingFilletFilterDlg.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/dialog.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtDefeaturingFilletFilterDlg, QARPrtDefeaturingFilterWithRangeBaseDlg,
                        TypeOfClass_Implementation, "QARNull")

namespace {
constexpr QARDlgStyle kFilletFilterFillStyle = 0x80000;
}  // namespace

// One flag is enough to ask for the "More" part: the values 0, 1, 0 give 1, and only 0, 0, 0 gives
// 0. The flags are not kept, so which values appear is settled later by the frames the layout
// manages to create.
QARPrtDefeaturingFilletFilterDlg::QARPrtDefeaturingFilletFilterDlg(QARCommand* father, int ribbonAngle,
                                                                   int ribbonLength, int wallThickness)
    : QARPrtDefeaturingFilterWithRangeBaseDlg("QARPrtDefeaturingFilletFilterDlg", father,
                                              ribbonAngle || ribbonLength || wallThickness ? 1 : 0, 0) {}

QARPrtDefeaturingFilletFilterDlg::~QARPrtDefeaturingFilletFilterDlg() = default;

void QARPrtDefeaturingFilletFilterDlg::InternalBuildLayout() {
  // Makes the frame that the three values go into, so it has to come before GetAdvancedFrame.
  QARPrtDefeaturingFilterWithRangeBaseDlg::InternalBuildLayout();
  QARDlgFrame* advanced = GetAdvancedFrame();
  if (!advanced) return;
  QARDlgFrame* in = advanced;
  QARDlgFrame* length = CreateEditRangeFrame("RibbonLength", in, kFilletFilterFillStyle);
  QARDlgFrame* angle = CreateEditRangeFrame("RibbonAngle", in, kFilletFilterFillStyle);
  QARDlgFrame* wall = CreateEditFrame(advanced, "WallMaxThickness", kFilletFilterFillStyle);
  // One row, in the order ribbon length, ribbon angle, wall thickness.
  QARDialog* previous = nullptr;
  // A missing frame is skipped without breaking the row. With no ribbon length, the angle gets the
  // first attachment and the wall thickness is inserted relative to the angle.
  for (QARDlgFrame* frame : {length, angle, wall}) {
    if (!frame) continue;
    if (previous)
      advanced->InsertAlongHorizontalTab(frame, previous);
    else
      advanced->SetHorizontalAttachment(0, QARDlgKeepLayout, {frame});
    // Only a frame that exists becomes the reference for the next one.
    previous = frame;
  }
}

QARString QARPrtDefeaturingFilletFilterDlg::GetResourceFilename(int index) const {
  return KindResourceFilename("QARPrtDefeaturingFilletFilterDlg", index);
}
