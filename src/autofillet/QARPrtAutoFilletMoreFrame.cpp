// The automatic fillet's help picture: a background per selection type, threshold option and mode,
// and the texts of the inputs and results placed on it.
#include "autofillet/QARPrtAutoFilletMoreFrame.h"

#include <algorithm>

#include "autofillet/QARPrtAutoFilletPictureLabels.h"
#include "fillet/panels/MorePartPicture.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/panels/QARPrtHelpingPictureFrame.h"

namespace {

// Fills the panel's More part with the help picture and colours its texts. ShowPicture clears and
// rebuilds the content, then UpdateTextColors colours the texts by name and redraws, which is the
// order the panel calls them in. These codes must stay equal to the panel's list states, since the
// panel fills the missing list with those.
constexpr int kFacesToFilletMissing = 3;
constexpr int kFunctionalFacesMissing = 0;
constexpr int kSliversMissing = 1;

}  // namespace

QARPrtAutoFilletMoreFrame::QARPrtAutoFilletMoreFrame(QARDialog* father, const QARString& name, int width, int height)
    : QARDlgFrame(father, name, kMorePartFrameStyle), helper_(MakeMorePartPicture(this, width, height)) {}

QARPrtAutoFilletMoreFrame::~QARPrtAutoFilletMoreFrame() { helper_ = nullptr; }

// Index 0 or below names this class's own resource file; higher ones move down by one for the base
// class, so index 1 asks QARDlgFrame for its index 0.
QARString QARPrtAutoFilletMoreFrame::GetResourceFilename(int index) const {
  if (index <= 0) return "QARPrtAutoFilletMoreFrame";
  return QARDlgFrame::GetResourceFilename(index - 1);
}

void QARPrtAutoFilletMoreFrame::RequestDelayedDestruction() {
  // The picture's delayed destruction is requested before that of the frame it is a child of.
  DestroyLater(helper_);
  QARDlgFrame::RequestDelayedDestruction();
}

void QARPrtAutoFilletMoreFrame::ShowPicture(int facesToFillet, int thresholdActive, int mode) {
  if (!helper_) return;
  helper_->ClearRepresentations();
  if (const std::string background = autofilletpicture::Background("F", facesToFillet, thresholdActive, mode);
      !background.empty())
    helper_->ShowImage("BackgroundImageRepId", background.c_str());
  for (const QARPrtAutoFilletPictureLabel* text : autofilletpicture::Labels(facesToFillet, thresholdActive, mode))
    helper_->ShowText(text->name, kAutoFilletPictureCatalog, text->key, text->xKey, text->yKey, text->anchor, 0.0F);
}

void QARPrtAutoFilletMoreFrame::UpdateTextColors(const std::vector<int>& missing, int selectionType) {
  if (!helper_) return;
  using namespace autofilletpicture;
  auto colour = [this](const QARPrtAutoFilletPictureLabel& text, int red, int green, int blue) {
    helper_->SetRepresentationColor(text.name, red, green, blue);
  };
  auto redOrGreen = [&](const QARPrtAutoFilletPictureLabel& text, bool red) {
    colour(text, red ? 255 : 0, red ? 0 : 255, 0);
  };
  // With missing holding 3 and 0, selectionType 0 turns the faces to fillet and the functional
  // faces red and the slivers green; selectionType 1 leaves only the faces to fillet red.
  auto lacks = [&](int code) { return std::find(missing.begin(), missing.end(), code) != missing.end(); };
  redOrGreen(kFacesToFillet, lacks(kFacesToFilletMissing));
  redOrGreen(kFuncSurf, selectionType == 0 && lacks(kFunctionalFacesMissing));
  redOrGreen(kSliverCrack, selectionType == 0 && lacks(kSliversMissing));
  for (const QARPrtAutoFilletPictureLabel* text : kAlwaysPresent) redOrGreen(*text, false);
  for (const QARPrtAutoFilletPictureLabel* text : kNeutral) colour(*text, 255, 255, 255);
  // ShowPicture does not call Redraw itself, so this call ends the pair.
  helper_->Redraw();
}
