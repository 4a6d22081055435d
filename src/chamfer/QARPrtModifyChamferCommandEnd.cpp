// The chamfer definition command's end: OK keeps the mode and values for the next chamfer, Apply
// previews, Cancel gives the display back and lets the chamfer go; and what the bases ask of it.
#include "chamfer/QARPrtCreateChamferPanel.h"
#include "chamfer/QARPrtCreateChamferPanelVid.h"
#include "chamfer/QARPrtCreateChamferPanelVidWidget.h"
#include "chamfer/QARPrtModifyChamferCommand.h"
#include "qar/errors.h"
#include "qar/features/fillet.h"
#include "qar/features/update.h"
#include "qar/knowledge.h"
#include "qar/services.h"

namespace {

QARStateCancelNotification* CancelOf(QARNotification* notification) {
  return dynamic_cast<QARStateCancelNotification*>(notification);
}

}  // namespace

// The kept values of the mode: the first value is the first length, the chordal length or the
// height, the second the second length or the angle. The hold-curve modes keep only the mode.
void QARPrtModifyChamferCommand::KeepModeAndValues() {
  QARIPrtChamfer_var kept(chamfer_);
  if (!chamfer_ || !kept) return;
  const int mode = chamfer_->GetMode();
  kept->SetKeptMode(mode);
  double length1 = 0.0, length2 = 0.0, angle = 0.0, chordal = 0.0, height = 0.0;
  kept->GetKeptValues(length1, length2, angle, chordal, height);
  const double first = chamfer_->GetFirstValue();
  const double second = chamfer_->GetSecondValue();
  switch (mode) {
    case 0:
      length1 = first;
      length2 = second;
      break;
    case 1:
      length1 = first;
      angle = second;
      break;
    case 2:
      chordal = first;
      angle = second;
      break;
    case 3:
      height = first;
      angle = second;
      break;
    default:
      return;
  }
  kept->SetKeptValues(length1, length2, angle, chordal, height);
}

// The setback editor may leave its value as a parameter child of the chamfer; the first one is
// taken away before the chamfer is committed.
void QARPrtModifyChamferCommand::RemoveSetbackParameter() {
  QARIDescendants_var children(chamfer_);
  if (!children) return;
  QARListValQARISpecObject_var parameters;
  children->GetDirectChildren(QARIQvoParm::ClassName(), parameters);
  for (int i = 1; i <= parameters.Size(); ++i) {
    if (QARIQvoParm_var parameter(parameters[i].get()); parameter && parameter->GetName() == strSetBackValue) {
      children->RemoveChild(parameter.get());
      return;
    }
  }
}

bool QARPrtModifyChamferCommand::OkAction(void* data) {
  ValidateFunctionalFeature(GiveMyFeature());
  KeepModeAndValues();
  RemoveSetbackParameter();
  return QARPrtModifyCmd::OkAction(data);
}

bool QARPrtModifyChamferCommand::ApplyAction(void* data) {
  PreviewAction(data);
  return true;
}

bool QARPrtModifyChamferCommand::CancelAction(void* data) { return QARPrtModifyDressupFeatureCmd::CancelAction(data); }

bool QARPrtModifyChamferCommand::UpdateOKAction(void* data) { return QARPrtPanelCmd::UpdateOKAction(data); }

QARStatusChangeRC QARPrtModifyChamferCommand::Cancel(QARCommand* cmd, QARNotification* notification) {
  if (!chamfer_) return QARPrtModifyDressupFeatureCmd::Cancel(cmd, notification);
  try {
    QARStateCancelNotification* cancel = CancelOf(notification);
    if (!createFlag_ && (IsInShapeContext() || IsInVolumeContext()) && cancel && cancel->GetType() != 2) {
      QARISpecObject_var feature(chamfer_);
      RestoreGraphicProperties(feature);
    }
    if (QARIUpdateError_var update{chamfer_}) update->ResetUpdateError();
    EmptyISO();
    RemoveIndicators();
  } catch (QARError* error) {
    error->Flush();
  }
  const QARStatusChangeRC result = QARPrtModifyDressupFeatureCmd::Cancel(cmd, notification);
  SetChamfer(QARISpecObject_var());
  return result;
}

bool QARPrtModifyChamferCommand::PREVIEWAllowed() { return chamfer_ && chamfer_->GetElementsToChamfer().Size() > 0; }

QARISpecObject_var QARPrtModifyChamferCommand::GiveMyFeature() {
  QARISpecObject_var chamfer(chamfer_);
  if (!IsInFunctionalContext() || !chamfer) return chamfer;
  QARSpecObject* spec = QARSpecObject::From(chamfer.get());
  QARSpecObject* father = spec ? spec->GetFatherObject() : nullptr;
  QARISpecObject_var functional(father);
  return QARIPrtFunctionalChamfer_var(functional) ? functional : chamfer;
}

QARDlgDialog* QARPrtModifyChamferCommand::GiveMyPanel() { return panel_; }

QARVidFraDialog* QARPrtModifyChamferCommand::GiveMyVidPanel() { return vidPanel_; }

void QARPrtModifyChamferCommand::UpdateSupportPanel() {
  if (!IsInShapeContext() && !IsInVolumeContext()) return;
  if (panel_) panel_->SetSupport(chamfer_ ? chamfer_->GetSupport() : QARISpecObject_var());
  RefreshWidget(QARPrtCreateChamferPanelVidWidget::UpdateSupport);
}
