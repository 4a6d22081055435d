// The automatic fillet definition command's support surface in the shape context: the surface the
// user picks in the support field (or that of the first face picked) carries the automatic fillet,
// the arrow stands on it, and the faces of the lists must lie on it.
#include "autofillet/QARPrtAutoFilletInvertor.h"
#include "autofillet/QARPrtAutoFilletPanel.h"
#include "autofillet/QARPrtAutoFilletPanelVidWidget.h"
#include "autofillet/QARPrtModifyAutoFilletCommand.h"
#include "framework/commands/AgentBehaviors.h"
#include "interfaces/QARIAutoFilletAuto.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/shape.h"
#include "qar/path.h"
#include "qar/services.h"

namespace {

// The functional modeler's test of a surface a surfacic feature can be put on.
constexpr int kSurfaceSupportTest = 12;

// The feature that made the face of path, or null.
QARISpecObject_var OwnerOfFace(QARPathElement* path) {
  auto face = QARBaseUnknown_var::Adopt(path ? path->SearchObject(QARIRSur::ClassName()) : nullptr);
  const QARIBRepAccess_var access(face.get());
  return access ? access->GetSpecObject() : QARISpecObject_var();
}

}  // namespace

void QARPrtModifyAutoFilletCommand::MakeSupportAgents() {
  suppSurfPick_ = new QARFeatureImportAgent("_pSuppSurfAgent", "QARIMfBiDimResult");
  suppSurfPick_->SetBehavior(kPickAgentBehavior);
  suppSurfPick_->SetFilter(Filter(&QARPrtModifyAutoFilletCommand::FilterSupportSurface, suppSurfPick_));
  AddCSOClient(suppSurfPick_);
  suppSurfAgent_ = new QARDialogAgent("SuppSurfAgent", kDialogAgentBehavior, QARCommandModeUndefined);
  suppSurfAgent_->AcceptOnNotify(nullptr, "QARPrtSuppSurfNotification");
}

bool QARPrtModifyAutoFilletCommand::FilterSupportSurface(QARDialogAgent* agent, void*) {
  auto* pick = dynamic_cast<QARFeatureImportAgent*>(agent);
  if (!pick) return false;
  QARIFunctionalServices* services = nullptr;
  if (FAILED(QARCreateQARIFunctionalServices(&services)) || !services) return false;
  const auto held = QARHandle<QARIFunctionalServices>::Adopt(services);
  int answer = 1;
  return held->TestElement(pick->GetElementValue(), kSurfaceSupportTest, answer) == S_OK && answer == 0;
}

HRESULT QARPrtModifyAutoFilletCommand::IsOnSupportSurface(QARPathElement* path) {
  const QARISpecObject_var support = feature_ ? feature_->GetSupportSurface() : QARISpecObject_var();
  const QARISpecObject_var owner = OwnerOfFace(path);
  return support && owner && owner->IsEqual(support.get()) ? S_OK : E_FAIL;
}

bool QARPrtModifyAutoFilletCommand::AdoptSupportOfPick(QARFeatureImportAgent* agent) {
  QARPathElement* path = agent ? agent->GetValue() : nullptr;
  const QARISpecObject_var owner = OwnerOfFace(path);
  if (!path || !owner) return true;
  const QARIMf3DBehavior_var behavior(owner.get());
  const bool solid = behavior && behavior->IsASolid() == S_OK;
  auto face = QARBaseUnknown_var::Adopt(path->SearchObject(QARIRSur::ClassName()));
  if (const QARIShape_var shape(feature_); !solid && shape && shape->TestPickedElement(face.get()) != 0) {
    feature_->SetSupportSurface(owner);
    if (arrow_) arrow_->SetSupport(QARBaseUnknown_var(owner.get()));
    UpdateSuppSurfField();
    if (QARIAutoFilletAuto_var journal{QARISpecObject_var(feature_)}) journal->JournalSupportSurface(owner);
  }
  if (!solid && feature_->IsSelectable(path) != 0 && IsOnSupportSurface(path) == S_OK) return true;
  EmptySO();
  agent->InitializeAcquisition();
  ManageError(new QARPrtAutoFilletInputError(0x50004, "PrtAutoFilletInp4", "QARPrtErrorMsg"));
  return false;
}

// A pick the filter let through is the support; the field shows what the automatic fillet holds.
bool QARPrtModifyAutoFilletCommand::ActSetSupportSurface(void*) {
  const QARISpecObject_var surface(suppSurfPick_->GetElementValue());
  if (surface && feature_) {
    feature_->SetSupportSurface(surface);
    if (arrow_) arrow_->SetSupport(QARBaseUnknown_var(surface.get()));
    if (panel_) panel_->UpdateButtons(1);
    if (widget_) widget_->UpdateButtons(1);
    // Only a support actually set is journaled: an entry without one would not replay.
    if (QARIAutoFilletAuto_var journal{QARISpecObject_var(feature_)}) journal->JournalSupportSurface(surface);
  }
  suppSurfPick_->InitializeAcquisition();
  UpdateSuppSurfField();
  return true;
}

bool QARPrtModifyAutoFilletCommand::ActGoToSupport(void*) {
  suppSurfAgent_->InitializeAcquisition();
  ShowField(AutoFilletSupport);
  return true;
}

bool QARPrtModifyAutoFilletCommand::ActEnterField(void* data) {
  const int state = *static_cast<const int*>(data);
  if (state != AutoFilletFunctionalFaces && state != AutoFilletFacesToFillet) return true;
  if (panel_) panel_->SelectField(state);
  if (widget_) widget_->SelectField(static_cast<QARPrtAutoFilletPanelStateEnum>(state));
  return true;
}

// The widget's field is left as it is: its clearing empties the list it shows, and leaving runs
// after the next field's refresh, so the field would show no face while the fillet keeps them.
// Its focus goes with the next field's refresh.
bool QARPrtModifyAutoFilletCommand::ActLeaveField(void* data) {
  const int state = *static_cast<const int*>(data);
  if ((state == AutoFilletFunctionalFaces || state == AutoFilletFacesToFillet) && panel_)
    panel_->ClearSelectField(state);
  return true;
}

bool QARPrtModifyAutoFilletCommand::CondFunctionalFacesMode(void*) {
  int type = 0;
  if (panel_) panel_->GetSelectionType(type);
  if (widget_) widget_->GetSelectionType(type);
  return type == 0;
}

void QARPrtModifyAutoFilletCommand::UpdateSuppSurfField() {
  if (panel_) panel_->UpdateSuppSurfField();
  if (widget_) widget_->UpdateSuppSurfField();
}
