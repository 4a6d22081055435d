// The boolean operation command's actions: the entry and exit of its two states, what a valid pick
// or a click in an operand field shows, the swap of the operands of a volume operation and the
// clearing of its first operand; and the widget panel's events turned into the notifications the
// graph waits for.
#include "boolean/BooleanAutomation.h"
#include "boolean/BooleanOperandTerms.h"
#include "boolean/BooleanTrace.h"
#include "boolean/QARPrtBoolCom.h"
#include "boolean/QARPrtBoolPanel.h"
#include "boolean/QARPrtBooleanPanelVidWidget.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/agents.h"
#include "qar/errors.h"
#include "qar/features/update.h"
#include "qar/settings.h"

using namespace boolean_terms;

bool QARPrtBoolCom::ActInFirstState(void*) {
  BooleanTraceScope trace("ActInFirstState");
  if (panel_) panel_->SetActiveField(2);
  if (vidWidget_) vidWidget_->ManageFieldFocus(IsInVolumeContext() ? 1 : 2, 1);
  return true;
}

bool QARPrtBoolCom::ActInSecondState(void*) {
  BooleanTraceScope trace("ActInSecondState");
  if (IsInVolumeContext())
    if (const QARIUpdateError_var error{feature_.get()}; error && error->IsInError()) return true;
  if (panel_) panel_->SetActiveField(1);
  if (vidWidget_) vidWidget_->ManageFieldFocus(IsInVolumeContext() ? 2 : 1, 1);
  return true;
}

bool QARPrtBoolCom::ActOutFirstState(void*) {
  BooleanTraceScope trace("ActOutFirstState");
  if (firstOpAgent_) firstOpAgent_->InitializeAcquisition();
  if (secondOpField_) secondOpField_->InitializeAcquisition();
  return true;
}

bool QARPrtBoolCom::ActOutSecondState(void*) {
  BooleanTraceScope trace("ActOutSecondState");
  if (firstOpField_) firstOpField_->InitializeAcquisition();
  if (secondOpAgent_) secondOpAgent_->InitializeAcquisition();
  return true;
}

// The selection actions answer true: the graph takes their transitions once the conditions have
// accepted the operand.
bool QARPrtBoolCom::ActSelFirstOp(void*) {
  BooleanTraceScope trace("ActSelFirstOp");
  QARISpecObject_var shown = firstOperand_;
  if (IsInPartContext() && !CastOf(firstOperand_)) shown = SpecOf(GetFeatureTool(firstOperand_));
  // The result goes after the destination: it becomes the part's current feature.
  if (destination_) SetCurrentFeature(destination_);
  DeHighlightElements();
  if (panel_) panel_->ShowFirstOperand(IsInPartContext() ? shown : firstOperand_);
  SetVidPanelFirstOperand(IsInPartContext() ? shown : firstOperand_);
  HighlightElement(IsInPartContext() ? shown : firstOperand_);
  if (panel_) panel_->ShowDestination(destination_);
  SetVidPanelAfterOperand(destination_);
  UpdatePanelButtons();
  if (firstOpAgent_) firstOpAgent_->InitializeAcquisition();
  CheckIfBooleanFeatureIsValidForNonManifoldWarning(destination_);
  return true;
}

bool QARPrtBoolCom::ActSelSecondOp(void*) {
  BooleanTraceScope trace("ActSelSecondOp");
  if (panel_) panel_->ShowSecondOperands(secondOperands_);
  SetVidPanelSecondOperand(secondOperands_);
  UpdatePanelButtons();
  DeHighlightElements();
  for (int i = 1; i <= secondOperands_.Size(); ++i) HighlightElement(secondOperands_[i]);
  if (secondOpAgent_) secondOpAgent_->InitializeAcquisition();
  return true;
}

// While an operand field is being edited the operands the command hid are shown again.
void QARPrtBoolCom::ShowOperandAndBodies(bool highlightSeconds) {
  if (firstOperand_) SetShowNoShowForFeature(firstOperand_, 0);
  for (int i = 1; i <= secondOperands_.Size(); ++i) {
    const QARISpecObject_var operand = secondOperands_[i];
    if (highlightSeconds) HighlightElement(operand);
    const QARIMechanicalTool_var body = CastOf(operand);
    if (body && !IsAggregatedBy(operand, feature_))
      SetShowNoShowForFeature(ShownForBody(body), 0);
    else if (operand)
      SetShowNoShowForFeature(operand, 0);
  }
}

bool QARPrtBoolCom::ActSelFirstOpField(void*) {
  BooleanTraceScope trace("ActSelFirstOpField");
  ManageCurrentFeature();
  DeHighlightElements();
  const QARISpecObject_var tool = SpecOf(GetFeatureTool(firstOperand_));
  HighlightElement(IsInPartContext() && !CastOf(firstOperand_) && tool ? tool : firstOperand_);
  ShowOperandAndBodies(false);
  if (firstOpField_) firstOpField_->InitializeAcquisition();
  return true;
}

bool QARPrtBoolCom::ActSelSecondOpField(void*) {
  BooleanTraceScope trace("ActSelSecondOpField");
  ManageCurrentFeature();
  DeHighlightElements();
  ShowOperandAndBodies(true);
  if (secondOpField_) secondOpField_->InitializeAcquisition();
  return true;
}

bool QARPrtBoolCom::ActSwapOperands(void*) {
  BooleanTraceScope trace("ActSwapOperands");
  const QARIPrtBooleanOperation_var operation(feature_.get());
  if (!operation || operation->SwapOperands() < 0) {
    ShowError(0x200018, "PrtBooleanInp18");
  } else {
    const QARISpecObject_var oldFirst = firstOperand_;
    if (secondOperands_.Size() > 0) firstOperand_ = secondOperands_[1];
    secondOperands_.RemoveAll();
    secondOperands_.Append(oldFirst);
    if (panel_) {
      panel_->ShowSecondOperands(secondOperands_);
      panel_->ShowFirstOperand(firstOperand_);
    }
    SetVidPanelFirstOperand(firstOperand_);
    SetVidPanelSecondOperand(secondOperands_);
    // The operation swapped at once; the update of OK then finds its operands unchanged.
    if (JournalsChanges()) JournalOnOperation(feature_, "SwapOperands", nullptr);
  }
  if (swapOperandVolAgent_) swapOperandVolAgent_->InitializeAcquisition();
  return true;
}

bool QARPrtBoolCom::ActClearSelection(void*) {
  BooleanTraceScope trace("ActClearSelection");
  firstOperand_ = nullptr;
  if (panel_) panel_->ShowFirstOperand(firstOperand_);
  if (vidWidget_) vidWidget_->SetFirstFieldOperand(firstOperand_);
  if (clearAddedVolumeAgent_) clearAddedVolumeAgent_->InitializeAcquisition();
  return true;
}

// ---------------------------------------------------------------------------------------------
// The widget panel's events
// ---------------------------------------------------------------------------------------------
void QARPrtBoolCom::AddEventHandlers() {
  if (!vidWidget_) return;
  using Subscription = QARPrtVidEventSubscription;
  Subscription::Subscribe(vidWidget_, QARPrtBooleanPanelVidWidget::QARPrtBooleanFirstFieldEditorClick(), this,
                          &QARPrtBoolCom::ClickInFirstPanelField);
  Subscription::Subscribe(vidWidget_, QARPrtBooleanPanelVidWidget::QARPrtBooleanSecondFieldEditorClick(), this,
                          &QARPrtBoolCom::ClickInSecondPanelField);
  Subscription::Subscribe(vidWidget_, QARPrtBooleanPanelVidWidget::QARPrtBooleanSimplifGeomCheckClick(), this,
                          &QARPrtBoolCom::ClickInCheckSimplifyGeometry);
}

// The widget's first field shows the second operands in the part context and the first operand in
// the volume context: a click on the field of an operand always reaches that operand's agent.
void QARPrtBoolCom::ClickInFirstPanelField(QARBaseUnknown*, QARSYPEventArgs*) {
  if (IsInVolumeContext())
    SendNotification(this, this, new QARPrtSelectSecondElementNotification);
  else
    SendNotification(this, this, new QARPrtSelectElementNotification);
}

void QARPrtBoolCom::ClickInSecondPanelField(QARBaseUnknown*, QARSYPEventArgs*) {
  if (IsInVolumeContext())
    SendNotification(this, this, new QARPrtSelectElementNotification);
  else
    SendNotification(this, this, new QARPrtSelectSecondElementNotification);
}

void QARPrtBoolCom::ClickInCheckSimplifyGeometry(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtSewingSimplifyNotification);
}
