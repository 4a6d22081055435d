#include "fillet/panels/MorePartPicture.h"

#include "fillet/panels/MorePartPanelLayout.h"
#include "framework/panels/QARPrtHelpingPictureFrame.h"

QARPrtHelpingPictureFrame* MakeMorePartPicture(QARDlgFrame* more, int width, int height) {
  auto* picture = new QARPrtHelpingPictureFrame(more, "Helper", width, height);
  picture->SetGridConstraints(0, 0, 1, 1, kFillCell);
  return picture;
}
