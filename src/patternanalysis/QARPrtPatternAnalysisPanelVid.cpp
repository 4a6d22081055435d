// The widget dialog of the pattern analysis: made, framed and shown at once; the command's calls
// go to its widget.
#include "patternanalysis/QARPrtPatternAnalysisPanelVid.h"

#include "analysis/AnalysisWidgetDialog.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/vid/QARPrtVidCachedWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"
#include "patternanalysis/QARPrtPatternAnalysisPanelVidWidget.h"

QAR_PRT_VID_IMPLEMENT_DIALOG(QARPrtPatternAnalysisPanelVid)
QAR_PRT_IMPLEMENT_CLASS(TIEQARIPrtPatternAnalysisPanelQARPrtPatternAnalysisPanelVid, QARIPrtPatternAnalysisPanel,
                        TypeOfClass_Tie, "QARNull")

QARPrtPatternAnalysisPanelVid::QARPrtPatternAnalysisPanelVid(QARCommand* father)
    : QARKstMasterPanelVid(father, "QARPrtPatternAnalysisPanelVid") {
  SetFatherCommand(father);
  SetFeature(QARISpecObject_var());
  OfferAnalysisButtons(*this, QARVidButtonClose);
  FrameAnalysisDialog(*this);
  if (auto* widget = static_cast<QARPrtPatternAnalysisPanelVidWidget*>(GiveMyVidPanelWidget())) {
    StartAnalysisWidget(*this, *widget, GetFatherCommand());
  }
  LabelAnalysisDialog(
      *this,
      {"QARPrtPatternAnalysisPanelVidWidget", "PatternAnalysisTitle", "I_PatternAnalysis", "APPLYTitle", "CancelTitle"},
      QARVidButtonClose);
  SetDefaultButton(QARVidButtonPreview);
  SetVisibleFlag(1);
}

QARPrtPatternAnalysisPanelVid::~QARPrtPatternAnalysisPanelVid() { widget_ = nullptr; }

QARKstMasterPanelVidWidget* QARPrtPatternAnalysisPanelVid::GiveMyVidPanelWidget() {
  return QARPrtVidCachedWidget(widget_, this, "QARPrtPatternAnalysisPanelVidWidget");
}

HRESULT QARPrtPatternAnalysisPanelVid::SetAnalysisVisibility(unsigned long visibility) {
  return ShowAnalysisDialog(*this, visibility);
}

HRESULT QARPrtPatternAnalysisPanelVid::SetPatternCount(int rectangular, int circular, int user, int solid, int volume,
                                                       int surface) {
  return OnAnalysisWidget(
      widget_, [&](auto& widget) { widget.SetPatternCount(rectangular, circular, user, solid, volume, surface); });
}

HRESULT QARPrtPatternAnalysisPanelVid::SetAnalysisTable(QARRawCollPV& records) {
  return OnAnalysisWidget(widget_, [&](auto& widget) { widget.SetAnalysisTable(records); });
}

HRESULT QARPrtPatternAnalysisPanelVid::GetAllFiltersStatus(QARRawCollint& types, QARRawCollint& natures) {
  return OnAnalysisWidget(widget_, [&](auto& widget) { widget.GetAllFiltersStatus(types, natures); });
}
