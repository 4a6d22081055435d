// The automatic draft's help picture: one image per mode and the texts of the three inputs.
#include "autodraft/QARPrtAutoDraftMoreFrame.h"

#include <algorithm>

#include "fillet/panels/MorePartPicture.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/panels/QARPrtHelpingPictureFrame.h"
#include "qar/visualization.h"

QARPrtAutoDraftMoreFrame::QARPrtAutoDraftMoreFrame(QARDialog* father, const QARString& name, int width, int height)
    : QARDlgFrame(father, name, kMorePartFrameStyle), helper_(MakeMorePartPicture(this, width, height)) {}

// The helper is not deleted here, since it ends with the frame's children; only the pointer is
// dropped.
QARPrtAutoDraftMoreFrame::~QARPrtAutoDraftMoreFrame() { helper_ = nullptr; }

// Index 0 names this class's own resource file and higher ones move up the base classes: 2 asks
// QARDlgFrame for its 1.
QARString QARPrtAutoDraftMoreFrame::GetResourceFilename(int index) const {
  if (index <= 0) return "QARPrtAutoDraftMoreFrame";
  return QARDlgFrame::GetResourceFilename(index - 1);
}

void QARPrtAutoDraftMoreFrame::RequestDelayedDestruction() {
  DestroyLater(helper_);
  QARDlgFrame::RequestDelayedDestruction();
}

// Clearing first keeps the previous mode's image and texts from staying under the new ones. The
// new texts have no input colours until SetTextColors runs.
void QARPrtAutoDraftMoreFrame::ShowPicture(bool removeMode) {
  if (!helper_) return;
  helper_->ClearRepresentations();
  helper_->ShowImage("BackgroundImageRepId", removeMode ? "F_AutoDraft_Remove_FS.bmp" : "F_AutoDraft_Add_FS.bmp");
  for (const QARPrtAutoDraftPictureLabel& text : kAutoDraftPictureLabels)
    helper_->ShowText(text.name, kAutoDraftPictureCatalog, text.key, text.xKey, text.yKey, text.anchor, 0.0F);
}

void QARPrtAutoDraftMoreFrame::SetTextColors(std::vector<int> missing) {
  if (!helper_) return;
  for (const QARPrtAutoDraftPictureLabel& text : kAutoDraftPictureLabels) {
    // An input listed in missing gives its texts 255, 0, 0 and any other 0, 255, 0; a code listed
    // twice changes nothing.
    const bool red = std::find(missing.begin(), missing.end(), text.input) != missing.end();
    helper_->SetRepresentationColor(text.name, red ? 255 : 0, red ? 0 : 255, 0);
  }
  helper_->Redraw();
}
