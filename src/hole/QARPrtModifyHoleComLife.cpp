// The hole definition command while it lives: the hole handed over, activation, the preview and its
// refresh, Apply with its thread check, OK and Cancel.
#include "hole/HoleValueChecks.h"
#include "hole/QARPrtHoleAxisAgent.h"
#include "hole/QARPrtHoleBottomAgent.h"
#include "hole/QARPrtHoleJournalAgent.h"
#include "hole/QARPrtHoleOriginAgent.h"
#include "hole/QARPrtHolePanelVidWidget.h"
#include "hole/QARPrtHolePreviewAgent.h"
#include "hole/QARPrtModifyHoleCom.h"
#include "hole/QARPrtModifyHolePanel.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/editor.h"
#include "qar/env.h"
#include "qar/errors.h"
#include "qar/features/algoconfig.h"
#include "qar/features/events.h"
#include "qar/features/part.h"
#include "qar/services.h"
#include "qar/settings.h"
#include "qar/shapeutilities.h"
#include "qar/sketch.h"
#include "qar/standards.h"

namespace {

// A model event about object, dispatched through its model events.
template <class Event>
void DispatchModelEvent(QARSpecObject* object) {
  QARIModelEvents_var events(object);
  if (!events) return;
  auto event = QARHandle<Event>::Adopt(new Event(object->GetImpl()));
  events->Dispatch(event.get());
}

}  // namespace

void QARPrtModifyHoleCom::HandHoleToAgents(QARINewHole* hole) {
  if (bottomHandle_) bottomHandle_->SetHole(hole);
  if (axisArrow_) axisArrow_->SetHole(hole);
  if (previewAgent_) previewAgent_->SetHole(hole);
  if (originHandle_) originHandle_->SetHole(hole);
  if (journalAgent_) journalAgent_->SetHole(hole);
  if (panel_) panel_->SetHole(hole, contextCode_);
  // Without a hole nothing the user types is left to judge (a Cancel restores values unchecked).
  if (!hole) values_.RemoveAll();
}

void QARPrtModifyHoleCom::SetHole(QARINewHole_var hole) {
  if (hole_ && !hole) {
    QARError* dropped = QARXHContext::Catch([&] {
      ResetPreviewVisu();
      DesactivateAgents();
      _SetDisplayGrid(false);
      CleanHSOLimitObject();
      RemoveHighlight(directionHighlight_);
    });
    if (dropped) dropped->Release();
  }
  hole_ = hole;
  if (!hole_) HandHoleToAgents(nullptr);
  if (QARIPrtHole_var modeler{hole_.get()}) modeler->StartNewDefinition();
  updateStamp_ = 0;
}

QARStatusChangeRC QARPrtModifyHoleCom::Activate(QARCommand* cmd, QARNotification* notification) {
  // Back from an annotation command: it is done with, and the buttons show what it left.
  if (kvdCommand_) {
    ReleaseAnnotationCommand();
    RefreshAfterRunningKVDCmd();
  }
  if (hole_ && QARFrmEditor::GetCurrentEditor()) {
    QARError* dropped = QARXHContext::Catch([&] {
      ShowAgents(true);
      if (panel_) panel_->SetVisibility(2);
      UpdateShapeAfterChange();
      if (panel_ && previewError_) {
        panel_->SetOKSensitivity(8);
        ManagePREVIEWSensitivity(1);
      }
      _SetDisplayGrid(true);
      // Back from the sketcher: what was shown for it is hidden again.
      if (sketchEdit_ && holePlaneShown_) ManageHolePlaneAndSketchVisibility(0);
      UpdatePositionSketch();
      ActivateAgents();
    });
    if (dropped) dropped->Release();
  }
  return QARPrtModifySketchBasedFeatureCmd::Activate(cmd, notification);
}

QARStatusChangeRC QARPrtModifyHoleCom::Desactivate(QARCommand* cmd, QARNotification* notification) {
  if (hole_) {
    QARError* dropped = QARXHContext::Catch([&] {
      ShowAgents(false);
      if (panel_) panel_->SetVisibility(4);
      if (!sketchEdit_) {
        _SetDisplayGrid(false);
      } else {
        // The sketcher takes over: the user edits the sketch where it lies, the grid stays.
        DesactivateAgents();
        ManageHolePlaneAndSketchVisibility(1);
      }
    });
    if (dropped) dropped->Release();
  }
  return QARPrtModifySketchBasedFeatureCmd::Desactivate(cmd, notification);
}

void QARPrtModifyHoleCom::ShowAgents(bool show) {
  // The bottom handle stays hidden while the thread goes down to the support's depth.
  if (bottomHandle_ && (!show || (hole_ && hole_->GetThreadBottomType() == 0))) bottomHandle_->SetVisibility(show, 0);
  if (axisArrow_ && (!show || hole_)) axisArrow_->SetVisibility(show, 0);
  if (previewAgent_ && (!show || hole_)) previewAgent_->SetVisibility(show ? 1 : 0);
  if (originHandle_ && (!show || hole_)) originHandle_->SetVisibility(show, 0);
}

void QARPrtModifyHoleCom::ActivateAgents() {
  QARPrtModifySketchBasedFeatureCmd::ActivateAgents();
  if (QARISpecObject_var feature = GiveMyFeature()) DispatchConstraintEvent(feature.get(), true);
  ShowAgents(true);
  sketchEdit_ = 0;
}

void QARPrtModifyHoleCom::DesactivateAgents() {
  QARPrtModifySketchBasedFeatureCmd::DesactivateAgents();
  ShowAgents(false);
}

// ---------------------------------------------------------------------------------------------
// Preview
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyHoleCom::RefreshAction(void*) {
  if (refreshPending_) return true;
  refreshPending_ = 1;
  SendNotification(this, new QARPrtEditValuesNotification());
  return true;
}

// Answers whether the refreshed preview could be built.
bool QARPrtModifyHoleCom::RefreshVisu(void*) {
  UpdateShapeAfterChange();
  return previewError_ == 0;
}

bool QARPrtModifyHoleCom::PreUpdateShapeCondition() {
  _CleanGDims();
  previewError_ = 0;
  if (QARIPrtHole_var modeler{hole_.get()}) modeler->SetUpdateStamp(++updateStamp_);
  return true;
}

// After a change of the dimension type, the dimension constraints the hole shows are those of the
// former type: they are taken away before the hole is shown again.
void QARPrtModifyHoleCom::_CleanGDims() {
  if (!gdimType_) return;
  gdimType_ = 0;
  QARSpecObject* hole = hole_ ? QARSpecObject::From(hole_.get()) : nullptr;
  if (!hole) return;
  QARListValQARISpecObject_var constraints;
  if (QARIDescendants_var descendants{hole}) descendants->GetAllChildren(QARIDimCst::ClassName(), constraints);
  for (int i = 1; i <= constraints.Size(); ++i) {
    QARSpecObject* constraint = QARSpecObject::From(constraints[i].get());
    if (!constraint) continue;
    DispatchModelEvent<QARDelete>(constraint);
    if (QARSpecObject* father = constraint->GetFatherObject()) father->RemoveChild(constraint);
  }
  DispatchModelEvent<QARModify>(hole);
  if (QARSpecObject* father = IsInFunctionalContext() ? hole->GetFatherObject() : nullptr)
    DispatchModelEvent<QARModify>(father);
}

void QARPrtModifyHoleCom::PostUpdateShape(const bool& failed) {
  if (failed) previewError_ = 1;
  if (!failed && !previewError_)
    QARPrtModifySketchBasedFeatureCmd::PostUpdateShape(failed);
  else if (panel_)
    panel_->UpdateOKButtons();
}

void QARPrtModifyHoleCom::BuildPreviewVisu_AfterError(const QARError* error) {
  if (!error) return;
  if (error->IsAKindOf("QARPrtHoleInputError")) {
    previewError_ = 1;
    return;
  }
  QARPrtModifySketchBasedFeatureCmd::BuildPreviewVisu_AfterError(error);
}

// ---------------------------------------------------------------------------------------------
// Apply, OK, Cancel
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyHoleCom::CheckThreadValues() {
  QARToleranceServices tolerance;
  tolerance.SetContext(hole_.get());
  if (QARError* refusal = RefuseThreadValues(hole_.get(), tolerance.GetTolerance())) {
    ManageError(refusal);
    return false;
  }
  return true;
}

// A thread cut into the hole: with the thread-standard management option the hole keeps its
// diameter and the thread is cut wider, otherwise the thread takes the diameter and the hole is
// drilled narrower.
void QARPrtModifyHoleCom::CheckThreadMainDiameter() {
  if (!hole_) return;
  const double diameter = hole_->GetDiameter();
  if (RetrieveThreadStandardManagementOption() != 0) {
    hole_->SetThreadDiameter(diameter + 0.1 * diameter);
    RecordParameter(hole_->GetThreadDiameterParm());
    return;
  }
  hole_->SetThreadDiameter(diameter);
  hole_->SetDiameter(diameter - 0.1 * diameter);
  RecordParameter(hole_->GetThreadDiameterParm());
  RecordParameter(hole_->GetDiameterParm());
}

void QARPrtModifyHoleCom::CheckThreadMainDepth() {
  if (!hole_) return;
  QARToleranceServices tolerance;
  tolerance.SetContext(hole_.get());
  const double available = AvailableThreadDepth(hole_.get());
  const double excess = available - hole_->GetThreadDepth();
  if (excess < 0 && -excess > tolerance.GetTolerance()) {
    hole_->SetThreadDepth(available);
    RecordParameter(hole_->GetThreadDepthParm());
  }
}

bool QARPrtModifyHoleCom::ApplyAction(void* data) {
  QARIPrtHole_var modeler(hole_.get());
  if (modeler && !modeler->ChecksOwnThread() && !CheckThreadValues()) return false;
  const bool applied = QARPrtModifySketchBasedFeatureCmd::ApplyAction(data);
  UpdateDim();
  return applied;
}

bool QARPrtModifyHoleCom::OkAction(void* data) {
  QARIPrtHole_var modeler(hole_.get());
  if (modeler && !modeler->ChecksOwnThread() && !CheckThreadValues()) return false;
  if (IsInFunctionalContext()) UpdateFunctionalHole();
  MarkOlderReleaseCompatibility();
  if (modeler && modeler->ChecksOwnThread()) ReadBottomOnLimitElement();
  QARIPrtUIShapeUtilities* rawUtilities = nullptr;
  QARCreateQARIPrtUIShapeUtilities(&rawUtilities);
  if (const auto utilities = QARIPrtUIShapeUtilities_var::Adopt(rawUtilities))
    utilities->ManageFeatureInsertion(GiveMyFeature().get(), 0, nullptr, 1);
  const bool done = GetStackedStatus() || QARPrtModifySketchBasedFeatureCmd::OkAction(data);
  FinishMechanicalInterface();
  if (widget_) widget_->SaveVidPreferences();
  return done;
}

// The functional hole is brought up to date with the hole the user defined, after an upgrade of
// older functional features when the environment asks for it.
void QARPrtModifyHoleCom::UpdateFunctionalHole() {
  QARIPrtFunctionalServices* rawServices = nullptr;
  QARCreateQARIPrtFunctionalServices(&rawServices);
  const auto services = QARIPrtFunctionalServices_var::Adopt(rawServices);
  if (!services) return;
  QARISpecObject_var feature = GiveMyFeature();
  if (!feature) return;
  if (QARGetEnvValue("FQY_UPGRADE_CFS", nullptr) == 0) UpgradeCFSIfNeeded(feature.get());
  services->UpdateFunctionalFeature(feature.get());
}

// A hole that follows a geometric standard cannot be read by the older generation's release the
// host tests unless the configuration keeps the data compatible with it.
void QARPrtModifyHoleCom::MarkOlderReleaseCompatibility() {
  QARIPrtHoleManagement_var management(hole_.get());
  if (!management) return;
  const char* release = QARZwZqLevelServices::TestedOlderRelease();
  QARZwZqFeatureCompatibility marker(QARISpecObject_var(hole_.get()).get());
  if (!QARZwZqLevelServices::KeepsCompatibilityWith(release) && !management->GetGeometricStandard().IsNull())
    marker.MakeIncompatibleWith(release);
}

// The modeler settles a flat or V bottom on the limiting plane or surface the hole ends on.
void QARPrtModifyHoleCom::ReadBottomOnLimitElement() {
  QARIHoleLimit_var limit(hole_->GetLimit());
  const int kind = limit ? limit->GetLimitType() : PrtLimitDimension;
  if ((kind != PrtLimitUpToPlane && kind != PrtLimitUpToSurface) || hole_->GetBottomType() >= PrtHoleTrimmed) return;
  short trimmed = 0;
  short kept = 0;
  QARIPrtHole_var(hole_.get())->GetBottomOnLimitElement(trimmed, kept);
}

// The mechanical interface the panel's section holds is committed with the part hole.
void QARPrtModifyHoleCom::FinishMechanicalInterface() {
  if (!hole_ || !IsInPartContext() || QARSpecObject::From(hole_.get())->IsAKindOf("QARSm_Hole3D")) return;
  QARBaseUnknown_var factory;
  if (widget_) widget_->GetMIFactory(factory);
  if (panel_) panel_->GetMIFactory(factory);
  if (QARI3DMMIFrmFactoryServices_var services{factory}) services->Finish();
}

bool QARPrtModifyHoleCom::UpdateOKAction(void* data) {
  if (!hole_ || !QARIPrtHole_var(hole_.get())) return false;
  if (QARIParmRestore_var restore{hole_.get()}) restore->RestoreParameters();
  if (hole_->IsThreaded() && QARPrtThreadTapVisu::RetrieveThreadTapVisuOption())
    QARPrtThreadTapVisu::ComputeThreadTapTextureEffect(hole_.get());
  if (!QARPrtModifySketchBasedFeatureCmd::UpdateOKAction(data)) return false;
  // The command ends: what it highlighted goes with it.
  CleanHSOLimitObject();
  RemoveHighlight(directionHighlight_);
  return true;
}

QARStatusChangeRC QARPrtModifyHoleCom::Cancel(QARCommand* cmd, QARNotification* notification) {
  if (hole_) {
    QARError* dropped = QARXHContext::Catch([&] {
      HandHoleToAgents(nullptr);
      ShowAgents(false);
      if (panel_) panel_->SetVisibility(4);
      _SetDisplayGrid(false);
      QARISpecObject_var father = QARISpecObject_var(hole_.get())->GetFather();
      if ((createFlag_ && QARMecModServices::IsASolidTool(father.get())) || IsInFunctionalContext())
        ManageHolePlaneAndSketchVisibility(0);
      CleanHSOLimitObject();
      RemoveHighlight(directionHighlight_);
      if (cmd) DesactivateAgents();
    });
    if (dropped) dropped->Release();
    if (prt_ui_modification != 0) SetVisibilityOfInputs(0);
  }
  return QARPrtModifySketchBasedFeatureCmd::Cancel(cmd, notification);
}
