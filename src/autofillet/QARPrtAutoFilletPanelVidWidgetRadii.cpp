// The automatic fillet widget's radii: the three parameter frames, the round radius and curvature
// threshold options, the rule that keeps the radii consistent, and the radius picture.
#include "autofillet/AutoFilletPanelVidWidgetCatalog.h"
#include "autofillet/QARPrtAutoFilletPanelVidWidget.h"
#include "qar/catalogs.h"
#include "qar/env.h"
#include "qar/viewer2d.h"

namespace {

QARUnicodeString RadiusText(const char* key) {
  return QARMsgCatalog::BuildMessage(kAutoFilletPanelVidWidgetCatalog, key, nullptr, 0, "");
}

}  // namespace

void QARPrtAutoFilletPanelVidWidget::InitializeFilletRadiusFrame() {
  InitializeLabelWithNLS(filletRadiusLabel_, "FilletRadius", kAutoFilletPanelVidWidgetCatalog);
  if (roundRadiusCheck_) {
    InitializeCheckBoxLabelWithNLS(roundRadiusCheck_, "RoundRadius", kAutoFilletPanelVidWidgetCatalog);
    roundRadiusCheck_->SetTooltipShortHelp(RadiusText("RoundRadiusToolTip"));
    roundRadiusCheck_->SetTooltipLongHelp(RadiusText("RoundRadiusBtnToolTip"));
  }
  if (curvatureRadiusCheck_) {
    InitializeCheckBoxLabelWithNLS(curvatureRadiusCheck_, "CurvatureRadius", kAutoFilletPanelVidWidgetCatalog);
    curvatureRadiusCheck_->SetTooltipShortHelp(RadiusText("CurvatureRadiusToolTip"));
    curvatureRadiusCheck_->SetTooltipLongHelp(RadiusText("CurvatureRadiusBtnToolTip"));
  }
  if (filletRadiusFrame_) filletRadiusFrame_->SetTooltipShortHelp(RadiusText("FilletRadiusToolTip"));
  // Labels and help texts do not depend on the fillet, but the parameter frames do, so without one
  // they are not filled.
  if (!feature_) return;
  // The radii must be bound to this fillet before the Get calls below, which supply the parameters
  // shown in the three frames.
  radii_.Bind(feature_);
  using R = QARPrtAutoFilletRadii;
  const unsigned style = QARQvo::QARQvoNoLabel;
  InitializeVidFrameParameter(this, radii_.Get(R::Fillet).get(), &filletRadiusFrame_, "FilletRadiusParm", style);
  InitializeVidFrameParameter(this, radii_.Get(R::Round).get(), &roundRadiusFrame_, "RoundRadiusParm", style);
  InitializeVidFrameParameter(this, radii_.Get(R::Threshold).get(), &curvatureRadiusFrame_, "CurvatureRadiusParm",
                              style);
}

// Checked: the rounds have a radius of their own; cleared: they take the fillet radius.
void QARPrtAutoFilletPanelVidWidget::ChgRadius(QARBaseUnknown*, QARSYPEventArgs*) {
  QARPrtAutoFilletRadii::KeepFilletRelation(feature_);
  if (feature_ && roundRadiusCheck_) {
    // Only state 1 counts as checked; any other state makes the rounds follow the fillet radius.
    // The picture takes the opposite value: own radius true shows the "different" picture.
    const bool own = roundRadiusCheck_->GetCheckState() == 1;
    radii_.SetOwnRoundRadius(feature_, own);
    ShowRadiusPicture(!own);
  }
  // UpdateButtons would raise the enabling event, so it is skipped while a surfacic fillet has no
  // support. With type 1 and an empty support field OK and Preview stay as they are; with type 0
  // the call is made.
  if (!BlockedBySupport()) UpdateButtons(1);
  // Raised in every case, even when there is no check box or no fillet to change.
  Raise(QARPrtVidRoundRadiusCheckBoxClick());
}

void QARPrtAutoFilletPanelVidWidget::ChgThresholdActivation(QARBaseUnknown*, QARSYPEventArgs*) {
  if (curvatureRadiusCheck_) radii_.SetThresholdActive(feature_, curvatureRadiusCheck_->GetCheckState() == 1);
  // The result is ignored: with the help expander hidden or collapsed the call fails without
  // changing anything, and the threshold change stands.
  RefreshUpdate();
  if (!BlockedBySupport()) UpdateButtons(1);
}

// The radii are made consistent first, then the buttons are updated under the same support
// condition as in the two handlers above.
void QARPrtAutoFilletPanelVidWidget::UpdateThresholdAction() {
  radii_.KeepConsistent(feature_);
  if (!BlockedBySupport()) UpdateButtons(1);
}

// A picture the graphic path does not hold leaves the square as it was.
void QARPrtAutoFilletPanelVidWidget::ShowRadiusPicture(bool same) {
  if (!radiusPicture_) return;
  QARString name = same ? "Zw_AutoFilletSameRadius" : "Zw_AutoFilletDifferentRadius";
  // The surfacic fillet has pictures of its own: with type 1 and equal radii the file sought is
  // Zw_AutoFilletSameRadiusPVX.bmp, with type 0 Zw_AutoFilletSameRadius.bmp.
  if (type_ == 1) name = name + "PVX";
  const QARString path = QARGetImagePathName(name + ".bmp");
  if (path.IsNull()) return;
  // A null image skips the block, so the square is not given a null picture. Release gives back
  // the reference taken here once the square has been set.
  if (QARPixelImage* image = QARPixelImage::CreateFromFile("BMP", path, 1, 0)) {
    radiusPicture_->SetPixelImage(image);
    image->Release();
  }
}
