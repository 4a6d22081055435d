// The widget dialog of the hole analysis: made, framed and shown at once; the command's calls go
// to its widget.
#include "holeanalysis/QARPrtHoleAnalysisPanelVid.h"

#include "analysis/AnalysisWidgetDialog.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/vid/QARPrtVidCachedWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"
#include "holeanalysis/QARPrtHoleAnalysisPanelVidWidget.h"

// Joins the command and the analysis widget behind one panel interface. The constructor sets the
// father, the buttons and the frame before it asks for the widget, and it makes the dialog visible
// only when it got one. From then on the interface calls arrive through the tie and are handed to
// the widget in widget_, so the dialog keeps no analysis data of its own.
QAR_PRT_VID_IMPLEMENT_DIALOG(QARPrtHoleAnalysisPanelVid)
QAR_PRT_IMPLEMENT_CLASS(TIEQARIPrtHoleAnalysisPanelQARPrtHoleAnalysisPanelVid, QARIPrtHoleAnalysisPanel,
                        TypeOfClass_Tie, "QARNull")

QARPrtHoleAnalysisPanelVid::QARPrtHoleAnalysisPanelVid(QARCommand* father)
    : QARKstMasterPanelVid(father, "QARPrtHoleAnalysisPanelVid") {
  SetFatherCommand(father);
  SetAutoCloseFlag(0);
  OfferAnalysisButtons(*this, QARVidButtonCancel);
  FrameAnalysisDialog(*this);
  // The static_cast relies on GiveMyVidPanelWidget handing out nothing but this widget type; an
  // override that returned another widget would break it.
  if (QARPrtHoleAnalysisPanelVidWidget* widget =
          widget_ ? widget_ : static_cast<QARPrtHoleAnalysisPanelVidWidget*>(GiveMyVidPanelWidget())) {
    StartAnalysisWidget(*this, *widget, father);
    SetVisibleFlag(1);
  }
  LabelAnalysisDialog(*this,
                      {"QARPrtHoleAnalysisPanelVidWidget", "HoleAnalysisTitle", "I_HoleAnalysis", "Analyze", "Close"},
                      QARVidButtonCancel);
}

QARPrtHoleAnalysisPanelVid::~QARPrtHoleAnalysisPanelVid() { widget_ = nullptr; }

QARKstMasterPanelVidWidget* QARPrtHoleAnalysisPanelVid::GiveMyVidPanelWidget() {
  return QARPrtVidCachedWidget(widget_, this, "QARPrtHoleAnalysisPanelVidWidget");
}

HRESULT QARPrtHoleAnalysisPanelVid::SetAnalysisVisibility(unsigned long visibility) {
  return ShowAnalysisDialog(*this, visibility);
}

HRESULT QARPrtHoleAnalysisPanelVid::SetAnalysisTable(QARRawCollPV& shown, QARRawCollPV& all) {
  return OnAnalysisWidget(widget_, [&](auto& widget) { widget.SetAnalysisTable(shown, all); });
}

HRESULT QARPrtHoleAnalysisPanelVid::GetAllFiltersStatus(QARRawCollint& types, QARListValQARIQvoParm_var& diameter,
                                                        QARListValQARIQvoParm_var& depth) {
  // The three lists are captured by reference, so the widget writes straight into the caller's own
  // lists.
  return OnAnalysisWidget(widget_, [&](auto& widget) { widget.GetAllFiltersStatus(types, diameter, depth); });
}
