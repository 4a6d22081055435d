// The stiffener definition command beyond its graph: the option changes, each written to the
// stiffener, journaled and built; the buttons that follow the profile; the events of the
// stiffener and its parameters it follows; the show state of a planar profile.
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/knowledge.h"
#include "qar/sketch.h"
#include "qar/widgets.h"
#include "stiffener/QARPrtStiffenerDepthAgent.h"
#include "stiffener/QARPrtStiffenerModifyCmd.h"
#include "stiffener/QARPrtStiffenerPanel.h"
#include "stiffener/QARPrtStiffenerPanelVid.h"
#include "stiffener/QARPrtStiffenerThicknessAgent.h"

void QARPrtStiffenerModifyCmd::Journaled(void (QARIPrtStiffenerAuto::*entry)()) {
  if (QARIPrtStiffenerAuto_var journal = Journal()) (journal.get()->*entry)();
  UpdateShape(1, 1);
}

void QARPrtStiffenerModifyCmd::ReverseStiffenerDepth() {
  QARIStiffener_var stiffener(feature_);
  if (!stiffener) return;
  stiffener->ReverseDepth();
  Journaled(&QARIPrtStiffenerAuto::LogReverseDepth);
}

void QARPrtStiffenerModifyCmd::ReverseStiffenerThickness() {
  QARIStiffener_var stiffener(feature_);
  if (!stiffener) return;
  stiffener->ReverseThickness();
  Journaled(&QARIPrtStiffenerAuto::LogReverseThickness);
}

void QARPrtStiffenerModifyCmd::SetStiffenerSymmetric(int symmetric) {
  QARIStiffener_var stiffener(feature_);
  if (!stiffener) return;
  stiffener->SetNeutralFiber(symmetric);
  Journaled(&QARIPrtStiffenerAuto::LogIsSymmetric);
  HideThicknessFromTop();
}

void QARPrtStiffenerModifyCmd::ToggleStiffenerSymmetric() {
  QARIStiffener_var stiffener(feature_);
  if (!stiffener) return;
  SetStiffenerSymmetric(stiffener->IsNeutralFiber() ? 0 : 1);
  RefreshStiffenerDimensions();
}

void QARPrtStiffenerModifyCmd::RefreshStiffenerDimensions() {
  QARError* error = QARXHContext::Catch([&] {
    QARISpecObject_var stiffener(feature_);
    QARIDimVisualization_var visualization(feature_);
    QARIDimProvider_var provider(stiffener ? stiffener->GetFeatContainer() : QARBaseUnknown_var());
    if (visualization && provider) visualization->SetDimProvider(provider.get());
  });
  if (error) error->Flush();
}

void QARPrtStiffenerModifyCmd::ApplyStiffenerMode() {
  QARIStiffener_var stiffener(feature_);
  QARIPrtStiffener_var modeled(feature_);
  if (!stiffener || !modeled) return;
  if (stiffener->IsFromTop())
    modeled->ComputeFromTopOrientation();
  else
    modeled->ComputeFromSideOrientation();
  Journaled(&QARIPrtStiffenerAuto::LogIsFromTop);
  if (stiffener->IsFromTop()) {
    thicknessAgent_->SetVisibility(0, 1);
  } else {
    thicknessAgent_->SetVisibility(1, 0);
    thicknessAgent_->PlaceAndRedraw();
  }
  depthAgent_->PlaceAndRedraw();
}

void QARPrtStiffenerModifyCmd::ToggleStiffenerMode() {
  QARIStiffener_var stiffener(feature_);
  if (!stiffener) return;
  stiffener->SetFromTop(stiffener->IsFromTop() != 1 ? 1 : 0);
  ApplyStiffenerMode();
}

void QARPrtStiffenerModifyCmd::RefreshStiffenerButtons() {
  const bool complete = profileMissing_ == 0;
  EnableValidation(panel_, vidPanel_, complete);
}

void QARPrtStiffenerModifyCmd::PostUpdateShape(const bool& failed) {
  QARPrtModifySketchBasedFeatureCmd::PostUpdateShape(failed);
  if (!failed)
    RefreshStiffenerButtons();
  else if (vidPanel_)
    vidPanel_->SetButtonEnableFlag(QARVidButtonOK | QARVidButtonPreview, false);
}

void QARPrtStiffenerModifyCmd::OnStiffenerProfileModified() {
  QARIStiffener_var stiffener(feature_);
  QARIPrtProfile_var profile(stiffener ? stiffener->GetProfile() : QARISpecObject_var());
  RefreshStiffenerDimensions();
  profileMissing_ = profile && profile->GetElementCount() > 0 ? 0 : 1;
  ShowWidgetProfile();
  RefreshStiffenerButtons();
  if (!IsFeatureJournaled())
    if (QARIPrtStiffenerAuto_var journal = Journal()) journal->LogProfileElementFromFeature();
}

void QARPrtStiffenerModifyCmd::SubscribeStiffenerEvents(int on) {
  if (!on) {
    modelCallbacks_.RemoveAll();
    return;
  }
  QARIStiffener_var stiffener(feature_);
  if (!stiffener || !QARIPrtStiffener_var(feature_)) return;
  auto update = [this] { UpdateShape(1, 1); };
  modelCallbacks_.Add(kThickness1CB, stiffener->GetThinThickness(1).get(), nullptr, update);
  modelCallbacks_.Add(kThickness2CB, stiffener->GetThinThickness(2).get(), nullptr, update);
  auto dimensions = [this] { RefreshStiffenerDimensions(); };
  modelCallbacks_.Add(kSymmetryCB, feature_.get(), "QARPrtModifySymNotification", dimensions);
  modelCallbacks_.Add(kReversalCB, feature_.get(), "QARPrtModifyRevNotification", dimensions);
  modelCallbacks_.Add(kProfileCB, stiffener->GetProfile().get(), "QARPrtModifyProfileNotification",
                      [this] { OnStiffenerProfileModified(); });
}

void QARPrtStiffenerModifyCmd::ShowPlanarProfile(int value, int* record) {
  SetPlanarElementShow(QARIStiffener_var(feature_).get(), value, record);
}
