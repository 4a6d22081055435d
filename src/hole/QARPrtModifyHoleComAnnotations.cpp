// The hole definition command's annotations of a diameter: the annotation command started on the
// main, counterbore or counterdrill diameter, and the panels' annotation buttons refreshed once it
// ended.
#include "hole/QARPrtHolePanelVidWidget.h"
#include "hole/QARPrtModifyHoleCom.h"
#include "hole/QARPrtModifyHolePanel.h"
#include "qar/errors.h"
#include "qar/features/dimensions.h"
#include "qar/features/events.h"
#include "qar/selection.h"
#include "qar/services.h"

namespace {

QARIWLXCommandServices_var AnnotationServices() {
  void* made = nullptr;
  if (FAILED(QARInstantiateComponent("QARWLXCommandServices", QARIWLXCommandServices::ClassId(), &made))) return {};
  return QARIWLXCommandServices_var::Adopt(static_cast<QARIWLXCommandServices*>(made));
}

}  // namespace

bool QARPrtModifyHoleCom::RunKVDDimensionCommand(void*) {
  // The diameter asked for, before the requests are made ready again: a request that starts
  // nothing must not stand for the next one.
  short kind = kvdKind_;
  if (Agent(KVDMain)->IsOutputSet())
    kind = 1;
  else if (Agent(KVDCB)->IsOutputSet())
    kind = 2;
  else if (Agent(KVDCD)->IsOutputSet())
    kind = 3;
  for (NotificationAgent kvd : {KVDMain, KVDCB, KVDCD}) Agent(kvd)->InitializeAcquisition();
  if (!hole_) return false;
  if (IsInFunctionalContext()) {
    QARIPrtFunctionalServices* raw = nullptr;
    QARCreateQARIPrtFunctionalServices(&raw);
    const auto services = QARIPrtFunctionalServices_var::Adopt(raw);
    QARError* error = QARXHContext::Catch([&] {
      if (services) services->UpdateFunctionalFeature(GiveMyFeature().get());
    });
    if (error) {
      ManageError(error);
      return false;
    }
  }
  // The values typed so far are what the annotation shows.
  QARIPrtHole_var modeler(hole_.get());
  const bool applied = ApplyAction(nullptr);
  if (modeler && !modeler->ChecksOwnThread() && !applied) return false;
  kvdKind_ = kind;
  // A diameter asked for while the annotation command of another still runs: the new command
  // stands for both, the one held before is let go.
  ReleaseAnnotationCommand();
  QARIQvoParm_var parameter;
  QARBaseUnknown_var dimension;
  RetrieveDiameterParameter(kvdKind_, parameter, dimension);
  const QARIWLXCommandServices_var services = AnnotationServices();
  if (dimension) {
    if (QARIWLXDimension_var annotation{dimension}; services && annotation)
      services->EditAnnotation(&kvdCommand_, annotation.get(), 1);
    return true;
  }
  if (!services || !modeler || !parameter) return true;
  auto geometry = QARHandle<QARSO>::Adopt(new QARSO);
  modeler->FillParameterGeometry(parameter.get(), geometry.get());
  if (geometry->GetSize() == 0) return false;
  services->CreateAnnotation(&kvdCommand_, 0, geometry.get(), nullptr, 0, 1, 1);
  return true;
}

void QARPrtModifyHoleCom::ReleaseAnnotationCommand() {
  if (!kvdCommand_) return;
  kvdCommand_->Release();
  kvdCommand_ = nullptr;
}

void QARPrtModifyHoleCom::RefreshAfterRunningKVDCmd() {
  for (NotificationAgent kvd : {KVDMain, KVDCB, KVDCD}) Agent(kvd)->InitializeAcquisition();
  QARIQvoParm_var parameter;
  QARBaseUnknown_var dimension;
  RetrieveDiameterParameter(kvdKind_, parameter, dimension);
  const short used = dimension ? 1 : 0;
  if (panel_) panel_->RefreshKVDIcons(used, kvdKind_);
  if (widget_) widget_->UpdateKVDIconVid(used, kvdKind_);
  if (IsInFunctionalContext())
    if (QARIRedrawEvent_var redraw{GiveMyFeature().get()}) redraw->RaiseRedrawEvent();
}

HRESULT QARPrtModifyHoleCom::RetrieveDiameterParameter(short kind, QARIQvoParm_var& parameter,
                                                       QARBaseUnknown_var& dimension) {
  if (kind == 1 && hole_) parameter = hole_->GetDiameterParm();
  if (kind == 2)
    if (QARICounterBoredHole_var bored{hole_.get()}) parameter = bored->GetDiameter();
  if (kind == 3)
    if (QARICounterDrilledHole_var drilled{hole_.get()}) parameter = drilled->GetDiameter();
  QARIPrtHole_var modeler(hole_.get());
  if (!parameter || !modeler) return E_FAIL;
  return modeler->GetParameterAnnotation(parameter.get(), dimension);
}

void QARPrtModifyHoleCom::RefreshDimParameters() {
  _CleanGDims();
  UpdateDim();
}
