// The both-sides draft's help picture: the image of the tab, mode, method and driving side, and
// the texts shown on it.
#include "draftbothsides/QARPrtDraftBSMoreFrame.h"

#include <algorithm>

#include "draftbothsides/DraftBSPanelCatalog.h"
#include "fillet/panels/MorePartPicture.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/panels/QARPrtHelpingPictureFrame.h"
#include "qar/visualization.h"

namespace {

// Entries with this code sit in tables that SetTextColors does not search for missing inputs, so
// they are never turned red.
constexpr int kNoInput = -1;

// The name identifies the text on the picture: ShowText creates it under that name and
// SetTextColors finds it again by it. The three keys go to ShowText together with the panel
// catalog, for the wording and the position.
struct PictureText {
  const char* name;
  const char* key;
  const char* xKey;
  const char* yKey;
  int anchor;
  int input;  // the missing-input code that turns it red, kNoInput for none
};

constexpr PictureText kAdjustmentTexts[] = {
    {"TextLimitingRepId", "NlsTextLimitingId", "NlsTextAdjLimitingXPosId", "NlsTextAdjLimitingYPosId", 0, kNoInput},
    {"TextPartingLineRepId", "NlsTextPartingLineAdjId", "NlsTextAdjPartingLineXPosId", "NlsTextAdjPartingLineYPosId", 0,
     kNoInput},
    {"TextPartingElement1RepId", "NlsTextPartingElement1AdjId", "NlsTextAdjPartingElement1XPosId",
     "NlsTextAdjPartingElement1YPosId", 0, kNoInput},
    {"TextPartingElement2RepId", "NlsTextPartingElement2AdjId", "NlsTextAdjPartingElement2XPosId",
     "NlsTextAdjPartingElement2YPosId", 0, kNoInput},
    {"TextPartingElement3RepId", "NlsTextPartingElement3AdjId", "NlsTextAdjPartingElement3XPosId",
     "NlsTextAdjPartingElement3YPosId", 0, kNoInput}};
// The limiting text keeps the name and wording it has in the adjustment table, but uses its own
// position keys because the background image differs.
constexpr PictureText kBaseTexts[] = {
    {"TextLimitingRepId", "NlsTextLimitingId", "NlsTextBaseLimitingXPosId", "NlsTextBaseLimitingYPosId", 0, kNoInput}};
constexpr PictureText kAngleTexts[] = {
    {"TextAngleRepId", "NlsTextAngleId", "NlsTextAngleXPosId", "NlsTextAngleYPosId", 4, kNoInput}};
// Two separate angles replace the single one of kAngleTexts when the sides are independent;
// ShowPicture shows one table or the other.
constexpr PictureText kSideAngleTexts[] = {
    {"TextAngle1RepId", "NlsTextAngle1Id", "NlsTextAngle1XPosId", "NlsTextAngle1YPosId", 6, kNoInput},
    {"TextAngle2RepId", "NlsTextAngle2Id", "NlsTextAngle2XPosId", "NlsTextAngle2YPosId", 2, kNoInput}};
// After every Main-tab picture.
constexpr PictureText kInputTexts[] = {{"TextPartingElemRepId", "NlsTextPartingElemId", "NlsTextPartingElemXPosId",
                                        "NlsTextPartingElemYPosId", 2, DraftBSPartingInput},
                                       {"TextPullingDirRepId", "NlsTextPullingDirId", "NlsTextPullingDirXPosId",
                                        "NlsTextPullingDirYPosId", 6, DraftBSPullingDirInput},
                                       {"TextNeutral1RepId", "NlsTextNeutral1Id", "NlsTextNeutral1XPosId",
                                        "NlsTextNeutral1YPosId", 6, DraftBSNeutrals1Input},
                                       {"TextNeutral2RepId", "NlsTextNeutral2Id", "NlsTextNeutral2XPosId",
                                        "NlsTextNeutral2YPosId", 0, DraftBSNeutrals2Input}};
// The texts that are always green.
constexpr const char* kAngleNames[] = {"TextAngleRepId", "TextAngle1RepId", "TextAngle2RepId"};

// The table size is deduced from the array, so an entry can be added to a table without changing a
// count here.
template <size_t N>
void Show(QARPrtHelpingPictureFrame* helper, const PictureText (&texts)[N]) {
  for (const PictureText& text : texts)
    helper->ShowText(text.name, kDraftBSPanelCatalog, text.key, text.xKey, text.yKey,
                     static_cast<QARAnchorPoint>(text.anchor), 0.0F);
}

}  // namespace

QARPrtDraftBSMoreFrame::QARPrtDraftBSMoreFrame(QARDialog* father, const QARString& name, int width, int height)
    : QARDlgFrame(father, name, kMorePartFrameStyle), helper_(MakeMorePartPicture(this, width, height)) {}

// The pointer is only cleared, not deleted; the picture's destruction is arranged in
// RequestDelayedDestruction.
QARPrtDraftBSMoreFrame::~QARPrtDraftBSMoreFrame() { helper_ = nullptr; }

// Index 0 or below names this frame's own resource file, and higher ones continue in the base
// class shifted by one: index 1 here asks the base for index 0.
QARString QARPrtDraftBSMoreFrame::GetResourceFilename(int index) const {
  if (index <= 0) return "QARPrtDraftBSMoreFrame";
  return QARDlgFrame::GetResourceFilename(index - 1);
}

// The picture is handed over for later destruction before the frame asks for its own.
void QARPrtDraftBSMoreFrame::RequestDelayedDestruction() {
  DestroyLater(helper_);
  QARDlgFrame::RequestDelayedDestruction();
}

// Code 0 is fitted, 1 driving and driven, and another value independent. This is not the numbering
// SetMethod writes, where fitted is 3, so a method number has to be translated before it is passed
// here.
void QARPrtDraftBSMoreFrame::ShowPicture(int neutral, int code, int tab, int drivingSide) {
  if (!helper_) return;
  // Earlier images and texts are cleared first, because the same names are used again for the next
  // picture.
  helper_->ClearRepresentations();
  if (tab == 1) {
    helper_->ShowImage("BackgroundImageRepId",
                       code == 0 ? "F_BSPANEL_MORE_ADJUSTMENT_3D.bmp" : "F_BSPANEL_MORE_BASE_3D.bmp");
    if (code == 0)
      Show(helper_, kAdjustmentTexts);
    else
      Show(helper_, kBaseTexts);
    return;
  }
  const char* image = nullptr;
  // With neutral set, only code 0 is told apart from the rest. The driving side matters in one
  // case alone, code 1 without neutral, where 2 shows the driven image and another value the
  // driving one.
  if (neutral)
    image = code == 0 ? "F_BSPANEL_NN_FITTED_3D.bmp" : "F_BSPANEL_NN_INDEPENDANT_3D.bmp";
  else if (code == 0)
    image = "F_BSPANEL_RR_FITTED_3D.bmp";
  else if (code == 1)
    image = drivingSide == 2 ? "F_BSPANEL_RR_DRIVEN_3D.bmp" : "F_BSPANEL_RR_DRIVING_3D.bmp";
  else
    image = "F_BSPANEL_RR_INDEPENDANT_3D.bmp";
  helper_->ShowImage("BackgroundImageRepId", image);
  // Code 1 shows one angle without neutral but two with it, and code 2 shows two in both cases.
  // The texts must match the image chosen above.
  const bool sideAngles = neutral ? code != 0 : code == 2;
  if (sideAngles)
    Show(helper_, kSideAngleTexts);
  else
    Show(helper_, kAngleTexts);
  Show(helper_, kInputTexts);
}

void QARPrtDraftBSMoreFrame::SetTextColors(std::vector<int> missing) {
  if (!helper_) return;
  for (const PictureText& text : kInputTexts) {
    // If missing holds only DraftBSNeutrals1Input, the first neutral's text becomes 255, 0, 0 and
    // the other three input texts 0, 255, 0. An empty list turns them all green.
    const bool red = std::find(missing.begin(), missing.end(), text.input) != missing.end();
    helper_->SetRepresentationColor(text.name, red ? 255 : 0, red ? 0 : 255, 0);
  }
  for (const char* name : kAngleNames) helper_->SetRepresentationColor(name, 0, 255, 0);
  // One redraw after all colours are set is enough to show them together.
  helper_->Redraw();
}
