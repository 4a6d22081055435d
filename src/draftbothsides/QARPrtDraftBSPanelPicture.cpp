// The both-sides draft panel's help picture: the one of the current tab, mode, method and driving
// side, with the texts of the missing inputs in red.
#include <vector>

#include "draftbothsides/QARPrtDraftBSMoreFrame.h"
#include "draftbothsides/QARPrtDraftBSPanel.h"
#include "qar/dialog.h"
#include "qar/zvnselector.h"

void QARPrtDraftBSPanel::RefreshPicture(int neutral, int code) {
  const int tab = tabContainer_ && tabContainer_->GetSelectedPage() != mainTabPage_ ? 1 : 0;
  const int side = sides_[1].driving && sides_[1].driving->GetState() == QARDlgCheck ? 2 : 1;
  if (helpFrame_) helpFrame_->ShowPicture(neutral, code, tab, side);
  UpdatePictureColors();
}

// The pulling direction is never missing: without an element the draft still has its direction.
void QARPrtDraftBSPanel::UpdatePictureColors() {
  std::vector<int> missing;
  if (partingField_ && !partingField_->GetShownElement()) missing.push_back(DraftBSPartingInput);
  if (sides_[0].neutrals && sides_[0].neutrals->GetFeatureCount() == 0) missing.push_back(DraftBSNeutrals1Input);
  if (sides_[1].neutrals && sides_[1].neutrals->GetFeatureCount() == 0) missing.push_back(DraftBSNeutrals2Input);
  if (helpFrame_) helpFrame_->SetTextColors(missing);
}
