// The rectangular pattern command and its panels: a value is the widget's, replaced by the classic
// panel's when there is one (0 with neither); what is shown goes to both.
#include "rectpattern/QARPrtModifyRectangularPatternCommand.h"
#include "rectpattern/panels/QARPrtCreateRectangularPatternPanel.h"
#include "rectpattern/vid/QARPrtRectPatternPanelVid.h"
#include "rectpattern/vid/QARPrtRectPatternPanelVidWidget.h"

int QARPrtModifyRectangularPatternCommand::PanelNumber(int d) {
  int n = 0;
  if (vidPanel_ && widget_) n = d == 1 ? widget_->GetNumber1Value() : widget_->GetNumber2Value();
  if (panel_) n = d == 1 ? panel_->GetNumber1Value() : panel_->GetNumber2Value();
  return n;
}

double QARPrtModifyRectangularPatternCommand::PanelStep(int d) {
  double s = 0.0;
  if (vidPanel_ && widget_) s = d == 1 ? widget_->GetStep1Value() : widget_->GetStep2Value();
  if (panel_) s = d == 1 ? panel_->GetStep1Value() : panel_->GetStep2Value();
  return s;
}

int QARPrtModifyRectangularPatternCommand::PanelRow(int d) {
  int r = 0;
  if (vidPanel_ && widget_) r = d == 1 ? widget_->GetNumberUValue() : widget_->GetNumberVValue();
  if (panel_) r = d == 1 ? panel_->GetNumberUValue() : panel_->GetNumberVValue();
  return r;
}

int QARPrtModifyRectangularPatternCommand::PanelSelectedPage() {
  int page = 0;
  if (vidPanel_ && widget_) page = widget_->GetSelectedPage();
  if (panel_) page = panel_->GetSelectedPage();
  return page;
}

void QARPrtModifyRectangularPatternCommand::ShowDirectionName(int d, const QARISpecObject_var& reference) {
  if (vidPanel_ && widget_) d == 1 ? widget_->SetDirection1Name(reference) : widget_->SetDirection2Name(reference);
  if (panel_) d == 1 ? panel_->SetDirection1Name(reference) : panel_->SetDirection2Name(reference);
}

void QARPrtModifyRectangularPatternCommand::PanelsSetDesignIntentOff() {
  if (panel_) panel_->SetDesignIntentState(0x80000);
  if (vidPanel_ && widget_) widget_->SetDesignIntentState(0);
}

void QARPrtModifyRectangularPatternCommand::PanelsSetSelectionModeSensitivity(bool enabled) {
  if (panel_) panel_->SetSelectionModeSensitivity(enabled ? 8 : 16);
  if (vidPanel_ && widget_) widget_->SetSelectionModeSensitivity(enabled ? 1 : 0);
}

void QARPrtModifyRectangularPatternCommand::PanelsManageIconForWarning(bool show) {
  if (vidPanel_ && widget_) widget_->ManageIconForWarning(show ? 1 : 0);
  if (panel_) panel_->ManageIconForWarning(show ? 1 : 0);
}

void QARPrtModifyRectangularPatternCommand::PanelsRebindSpacing(int d, const QARIQvoParm_var& parameter) {
  if (vidPanel_ && widget_) d == 1 ? widget_->ModifyParm1(parameter) : widget_->ModifyParm2(parameter);
  if (panel_) d == 1 ? panel_->ModifyParm1(parameter) : panel_->ModifyParm2(parameter);
}

QARIQvoParm_var QARPrtModifyRectangularPatternCommand::PanelSpacingParameter(int d) {
  QARISpecObject_var parameter;
  if (vidPanel_ && widget_) widget_->GetSpacingParm(parameter, d);
  if (panel_) panel_->GetSpacingParm(parameter, d);
  return QARIQvoParm_var(parameter);
}

QARIQvoParm_var QARPrtModifyRectangularPatternCommand::PanelStaggerStepParameter() {
  QARIQvoParm_var parameter;
  if (vidPanel_ && widget_) widget_->GetSSParam(parameter);
  if (panel_) panel_->GetSSParam(parameter);
  return parameter;
}

void QARPrtModifyRectangularPatternCommand::PanelsSetItemName(const QARISpecObject_var& item) {
  if (widget_) widget_->SetItemName(item);
  if (panel_) panel_->SetItemName(item);
}

void QARPrtModifyRectangularPatternCommand::PanelsUpdateItemLabel() {
  if (widget_) widget_->UpdateItemLabel();
  if (panel_) panel_->UpdateItemLabel();
}

void QARPrtModifyRectangularPatternCommand::PanelsSetRotationAndStagger(bool bothReferences, bool staggerEnabled) {
  const int access = bothReferences ? 3 : 1;
  if (panel_) panel_->SetRotationAngleSensitivity(access);
  if (widget_) widget_->SetRotationAngleSensitivity(access);
  if (panel_) panel_->SetStagerStepSensitivity(staggerEnabled ? 8 : 16);
  if (widget_) widget_->SetStagerStepSensitivity(staggerEnabled ? 1 : 0);
}

bool QARPrtModifyRectangularPatternCommand::PanelSingleItemList() {
  if (vidPanel_ && widget_) return widget_->IfPattListWithSingleItem(pattern_) != 0;
  return panel_ && panel_->IfPattListWithSingleItem(pattern_) != 0;
}

void QARPrtModifyRectangularPatternCommand::PanelsLengthParameters(QARIQvoParm_var& first, QARIQvoParm_var& second) {
  if (vidPanel_ && widget_) {
    first = widget_->GetLength1Parm();
    second = widget_->GetLength2Parm();
  }
  if (panel_) {
    first = panel_->GetLength1Parm();
    second = panel_->GetLength2Parm();
  }
}
