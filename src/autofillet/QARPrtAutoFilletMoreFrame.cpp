// The automatic fillet's help picture: a background per selection type, threshold option and mode,
// and the texts of the inputs and results placed on it.
#include "autofillet/QARPrtAutoFilletMoreFrame.h"

#include <algorithm>

#include "framework/panels/QARPrtHelpingPictureFrame.h"
#include "qar/visualization.h"

namespace {

constexpr QARDlgStyle kFrameStyle = 0xc0001;
constexpr int kFillCell = 30;
constexpr const char* kCatalog = "QARPrtAutoFilletPanel";
constexpr int kFacesToFilletMissing = 3;
constexpr int kFunctionalFacesMissing = 0;
constexpr int kSliversMissing = 1;

struct PictureText {
  const char* name;
  const char* key;
  const char* xKey;
  const char* yKey;
  QARAnchorPoint anchor;
};

constexpr PictureText kFacesToFillet = {"TextFacesToFilletId", "NlsFacesToFilletId", "NlsFacesToFilletXPosId",
                                        "NlsFacesToFilletYPosId", QARAnchorBaseLeft};
constexpr PictureText kFuncSurf = {"TextFuncSurfRepId", "NlsTextFuncSurfId", "NlsTextFuncSurfXPosId",
                                   "NlsTextFuncSurfYPosId", QARAnchorBaseLeft};
constexpr PictureText kCurvatureWarn = {"TextCurvatureWarnRepId", "NlsTextCurvatureWarnId", "NlsCurvatureWarnXPosId",
                                        "NlsCurvatureWarnYPosId", QARAnchorTopLeft};
constexpr PictureText kSliverCrack = {"TextSliverCrackId", "NlsSliverCrackId", "NlsSliverCrackXPosId",
                                      "NlsSliverCrackYPosId", QARAnchorHalfCenter};
constexpr PictureText kCurvature = {"TextCurvatureRepId", "NlsTextCurvatureId", "NlsTextCurvatureRepXPosId",
                                    "NlsTextCurvatureRepYPosId", QARAnchorTopLeft};
constexpr PictureText kFilletRadius = {"TextFilletRadiusRepId", "NlsTextFilletRadiusId", "NlsTextFilletRadXPosId",
                                       "NlsTextFilletRadYPosId", QARAnchorBaseLeft};
constexpr PictureText kRoundRadius = {"TextRoundRadiusRepId", "NlsTextRoundRadiusId", "NlsTextRoundRadiusXPosId",
                                      "NlsTextRoundRadiusYPosId", QARAnchorBaseRight};
constexpr PictureText kNoSliverCrack = {"TextNOSliverCrackRepId", "NlsTextNOSliverCrackId", "NlsNOSliverCrackXPosId",
                                        "NlsNOSliverCrackYPosId", QARAnchorBaseLeft};
constexpr PictureText kPreview = {"TextPreviewId", "NlsPreviewId", "NlsPreviewXPosId", "NlsPreviewYPosId",
                                  QARAnchorTopLeft};
constexpr PictureText kResult = {"TextResultId", "NlsResultId", "NlsResultXPosId", "NlsResultYPosId",
                                 QARAnchorBaseRight};

// [faces selection][threshold on][mode]
constexpr const char* kBackgrounds[2][2][2] = {
    {{"F_AutoFillet_CS1_FITTED_3D.bmp", "F_AutoFillet_AF1_FITTED_3D_PVX.bmp"},
     {"F_AutoFillet_CS_FITTED_3D.bmp", "F_AutoFillet_AF_FITTED_3D_PVX.bmp"}},
    {{"F_AutoFillet_FS1_FITTED_3D.bmp", "F_AutoFillet_FS1_FITTED_3D_PVX.bmp"},
     {"F_AutoFillet_FS_FITTED_3D.bmp", "F_AutoFillet_FS_FITTED_3D_PVX.bmp"}}};

}  // namespace

QARPrtAutoFilletMoreFrame::QARPrtAutoFilletMoreFrame(QARDialog* father, const QARString& name, int width, int height)
    : QARDlgFrame(father, name, kFrameStyle) {
  helper_ = new QARPrtHelpingPictureFrame(this, "Helper", width, height);
  if (helper_) helper_->SetGridConstraints(0, 0, 1, 1, kFillCell);
}

QARPrtAutoFilletMoreFrame::~QARPrtAutoFilletMoreFrame() { helper_ = nullptr; }

QARString QARPrtAutoFilletMoreFrame::GetResourceFilename(int index) const {
  if (index <= 0) return "QARPrtAutoFilletMoreFrame";
  return QARDlgFrame::GetResourceFilename(index - 1);
}

void QARPrtAutoFilletMoreFrame::RequestDelayedDestruction() {
  if (helper_) helper_->RequestDelayedDestruction();
  helper_ = nullptr;
  QARDlgFrame::RequestDelayedDestruction();
}

void QARPrtAutoFilletMoreFrame::ShowPicture(int facesToFillet, int thresholdActive, int mode) {
  if (!helper_) return;
  helper_->ClearRepresentations();
  if (mode == 0 || mode == 1)
    helper_->ShowImage("BackgroundImageRepId", kBackgrounds[facesToFillet ? 1 : 0][thresholdActive ? 1 : 0][mode]);
  std::vector<const PictureText*> texts = {facesToFillet ? &kFacesToFillet : &kFuncSurf};
  if (thresholdActive) texts.push_back(&kCurvatureWarn);
  texts.insert(texts.end(), {&kSliverCrack, &kCurvature, &kFilletRadius});
  if (mode == 0) texts.push_back(&kRoundRadius);
  texts.insert(texts.end(), {&kNoSliverCrack, &kPreview, &kResult});
  for (const PictureText* text : texts)
    helper_->ShowText(text->name, kCatalog, text->key, text->xKey, text->yKey, text->anchor, 0.0F);
}

void QARPrtAutoFilletMoreFrame::UpdateTextColors(const std::vector<int>& missing, int selectionType) {
  if (!helper_) return;
  auto colour = [this](const PictureText& text, int red, int green, int blue) {
    helper_->SetRepresentationColor(text.name, red, green, blue);
  };
  auto redOrGreen = [&](const PictureText& text, bool red) { colour(text, red ? 255 : 0, red ? 0 : 255, 0); };
  auto lacks = [&](int code) { return std::find(missing.begin(), missing.end(), code) != missing.end(); };
  redOrGreen(kFacesToFillet, lacks(kFacesToFilletMissing));
  redOrGreen(kFuncSurf, selectionType == 0 && lacks(kFunctionalFacesMissing));
  redOrGreen(kSliverCrack, selectionType == 0 && lacks(kSliversMissing));
  for (const PictureText* text : {&kFilletRadius, &kRoundRadius, &kCurvature, &kCurvatureWarn, &kNoSliverCrack})
    redOrGreen(*text, false);
  for (const PictureText* text : {&kPreview, &kResult}) colour(*text, 255, 255, 255);
  helper_->Redraw();
}
