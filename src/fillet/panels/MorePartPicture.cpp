/*
 * Builds a helping picture of the caller's size and places it in the parent frame's first grid
 * cell.
 */
#include "fillet/panels/MorePartPicture.h"

#include "framework/panels/QARPrtHelpingPictureFrame.h"

namespace {
constexpr int kFillCell = 30;
}  // namespace

QARPrtHelpingPictureFrame* MakeMorePartPicture(QARDlgFrame* more, int width, int height) {
  auto* picture = new QARPrtHelpingPictureFrame(more, "Helper", width, height);
  picture->SetGridConstraints(0, 0, 1, 1, kFillCell);
  return picture;
}
