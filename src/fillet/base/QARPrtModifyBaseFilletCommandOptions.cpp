// The fillet definition command base: the options every fillet has (trim support, ends
// relimitation) in step with the support, the side arrows, the radius dimensions and the
// condition on the objects to fillet.
#include "fillet/base/FilletPanelChoices.h"
#include "fillet/base/QARPrtModifyBaseFilletCommand.h"
#include "fillet/handles/QARPrtFilletMultiAxis.h"
#include "fillet/panels/QARPrtCreateFilletPanel.h"
#include "fillet/vid/QARPrtFilletPanelVidWidget.h"
#include "framework/commands/FeatureGeometry.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/features/dimensions.h"
#include "qar/features/events.h"
#include "qar/features/shape.h"
#include "qar/journal.h"
#include "qar/settings.h"

namespace {

// The options of the fillet's model that allow only edges to be filleted: chordal, variable
// radius, spine, sharp-edge removal and the model's own mode.
constexpr int kEdgesOnlyModes = 0x10a6;

// The journal value of each ends relimitation; none and fitted are not journaled.
int JournalValueOf(QARPrtBoundariesRelimitationMode mode) {
  // Zero tells SetBoundary to write nothing, so a relimitation mode added without a case here
  // would be missing from macros, with no error to show it.
  switch (mode) {
    case QARPrtBoundariesRelimitationUV:
      return 1;
    case QARPrtBoundariesRelimitationConnect:
      return 2;
    case QARPrtBoundariesRelimitationMaximum:
      return 4;
    case QARPrtBoundariesRelimitationMinimum:
      return 3;
    default:
      return 0;
  }
}

}  // namespace

// The mode is settled in two steps: the classic panel's choice, or None when there is no such
// panel, is read first and then handed with the widget to QARPrtFilletPanelChoices, whose answer
// is returned.
QARPrtBoundariesRelimitationMode QARPrtModifyBaseFilletCommand::GetCurrentBoundaryRelimitationVidDialog() {
  const QARPrtBoundariesRelimitationMode classic =
      filletPanel_ ? static_cast<QARPrtBoundariesRelimitationMode>(filletPanel_->GetCurrentBoundaryRelimitation())
                   : QARPrtBoundariesRelimitationNone;
  return QARPrtFilletPanelChoices::BoundaryMode(masterVidWidget_, classic);
}

// Works like the relimitation reader above, except that a missing classic panel counts as trim on.
// There is no neutral value here that a caller could take as "no choice made".
QARPrtTrimSupportMode QARPrtModifyBaseFilletCommand::GetCurrentTrimModeVidDialog() {
  const QARPrtTrimSupportMode classic =
      filletPanel_ ? static_cast<QARPrtTrimSupportMode>(filletPanel_->GetCurrentTrimMode()) : QARPrtTrimSupportOn;
  return QARPrtFilletPanelChoices::TrimMode(masterVidWidget_, classic);
}

bool QARPrtModifyBaseFilletCommand::ActBoundary(void*) {
  if (boundaryModeAgent_) boundaryModeAgent_->InitializeAcquisition();
  const QARPrtBoundariesRelimitationMode mode = GetCurrentBoundaryRelimitationVidDialog();
  // A panel that shows no line leaves the fillet's relimitation as it is.
  QARIFilletBoundary_var boundary(GetFillet().get());
  if (boundary && mode != QARPrtBoundariesRelimitationNone && boundary->GetBoundaryRelimitation() != mode)
    boundary->SetBoundaryRelimitation(mode);
  // This call only journals; the model was changed just above. It stands outside the test, so
  // choosing a mode the fillet already has still gives the macro its line.
  SetBoundary(mode);
  ManagePREVIEWSensitivity(1);
  return true;
}

// Writes the panel's trim mode without comparing it with the fillet's own, unlike
// WriteShapeDesignOptions, because here the user has just acted on the choice.
bool QARPrtModifyBaseFilletCommand::ActTrim(void*) {
  SetFilletTrimSupport(GetFillet(), GetCurrentTrimModeVidDialog());
  ManagePREVIEWSensitivity(1);
  return true;
}

// Brings the fillet in line with the panels, in the shape context only. The panels' choices count
// for a surface fillet alone; any other gets the relimitation None and the trim mode 0, whatever
// the panels show.
void QARPrtModifyBaseFilletCommand::WriteShapeDesignOptions() {
  if (!IsInShapeContext()) return;
  QARIMf3DBehavior2_var behaviour(GetFillet().get());
  // IsAVolume answers with an HRESULT, so it must be compared with S_OK and not used as a boolean.
  // Any other code, a failure included, counts as a surface, while a fillet without the interface
  // does not.
  const bool surface = behaviour && behaviour->IsAVolume() != S_OK;
  const QARPrtBoundariesRelimitationMode mode =
      surface ? GetCurrentBoundaryRelimitationVidDialog() : QARPrtBoundariesRelimitationNone;
  // A relimitation the fillet has is not written again: a fillet never given one keeps none, as
  // its replay does (the journal cannot write the relimitation none).
  if (QARIFilletBoundary_var boundary{GetFillet().get()}; boundary && boundary->GetBoundaryRelimitation() != mode)
    boundary->SetBoundaryRelimitation(mode);
  // For a fillet that is not a surface the mode is None, whose journal value is 0, so no macro
  // line results. For a surface the line is written even when the model already had the mode.
  SetBoundary(mode);
  // Nor is a trim mode: the options are written back at each pick and withdrawal.
  const int trim = surface ? GetCurrentTrimModeVidDialog() : 0;
  // The agent is tested only for its existence: a command that made no trim agent leaves the
  // fillet's trim mode untouched here. The comparison then avoids rewriting an equal value.
  if (QARIFillet_var filletAccess{GetFillet().get()};
      trimModeAgent_ && filletAccess && filletAccess->GetTrimSupport() != trim)
    SetFilletTrimSupport(GetFillet(), trim);
}

// Only the value 1 enables; any other, even another non-zero one, disables. The two interfaces
// differ: the classic panel greys its field, while the widget hides the combo altogether.
void QARPrtModifyBaseFilletCommand::SetBoundariesRelimitationModeSensitivityVidDialog(unsigned char on) {
  if (filletPanel_) filletPanel_->SetBoundariesRelimitationModeSensitivity(on == 1 ? QARDlgEnable : QARDlgDisable);
  if (masterVidWidget_) masterVidWidget_->SetBoundariesRelimitationComboVisible(on == 1);
}

// Same rule on the value 1 as for the relimitation, but the widget's trim check stays in view and
// only changes its sensitivity.
void QARPrtModifyBaseFilletCommand::SetTrimSupportModeSensitivityVidDialog(unsigned char on) {
  if (filletPanel_) filletPanel_->SetTrimSupportSensitivity(on == 1 ? QARDlgEnable : QARDlgDisable);
  if (masterVidWidget_) masterVidWidget_->SetTrimCheckSensitivity(on == 1);
}

// The classic panel and the widget are each told if present, so callers need not know which of
// them the command runs with. The keep-edge methods below follow the same pattern.
void QARPrtModifyBaseFilletCommand::SetReferenceElementListVidDialog(QARISpecObject_var element) {
  if (filletPanel_) filletPanel_->SetSupportElement(element);
  if (masterVidWidget_) masterVidWidget_->SetSupportElement(element);
}

// Only the widget is refreshed; the classic panel receives no call from here.
void QARPrtModifyBaseFilletCommand::ManageCanonicalModeVidDialog() {
  if (masterVidWidget_) masterVidWidget_->RefreshConicalModeVID();
}

void QARPrtModifyBaseFilletCommand::SetKeepEdgeListVidDialog() {
  if (filletPanel_) filletPanel_->SetKeepEdgeList();
  if (masterVidWidget_) masterVidWidget_->SetKeepEdgeList();
}

void QARPrtModifyBaseFilletCommand::DelKeepEdgeListVidDialog() {
  if (filletPanel_) filletPanel_->ClearKeepEdgeList();
  if (masterVidWidget_) masterVidWidget_->ClearKeepEdgeList();
}

// Takes a single edge out of the lists, where the overload without an edge empties them.
void QARPrtModifyBaseFilletCommand::DelKeepEdgeListVidDialog(QARISpecObject_var edge) {
  if (filletPanel_) filletPanel_->RemoveElementFromKeepEdgeList(edge);
  if (masterVidWidget_) masterVidWidget_->RemoveElementFromKeepEdgeList(edge);
}

// Outside the functional context it fails at once and leaves the support argument as the caller
// passed it. A success code does not promise a support: the panels and the context change only
// when one was resolved, so callers must test both.
HRESULT QARPrtModifyBaseFilletCommand::ActObjectInFunctionalContext(const QARIBRepAccess_var& element,
                                                                    QARISpecObject_var& support) {
  if (!IsInFunctionalContext()) return E_FAIL;
  const HRESULT result = ResolveFunctionalSupport(fillet_, QARBaseUnknown_var(element.get()), nullptr, support);
  if (SUCCEEDED(result) && support) {
    if (filletPanel_) filletPanel_->SetSupportElement(support);
    if (masterVidWidget_) masterVidWidget_->SetSupportElement(support);
    UpdateContext(fillet_, support);
  }
  return result;
}

// The order of the tests matters. A volume support wins even over a fillet already marked
// functional; next, a functional fillet keeps its code with both options locked; whatever remains
// is treated as a surface in the shape context.
void QARPrtModifyBaseFilletCommand::UpdateContext(QARISpecObject_var fillet, QARISpecObject_var support) {
  QARIFilletContext_var context(fillet.get());
  if (FeatureIsVolume(support.get())) {
    SetBoundariesRelimitationModeSensitivityVidDialog(0);
    // With the setting on, the trim option of a volume is not forced open: it keeps whatever
    // sensitivity it had before this call.
    if (!prt_Allowed_NoTrim_Volume) SetTrimSupportModeSensitivityVidDialog(0);
    if (context) context->SetContextCode(QARPrtPanelCmd::VolumeContext);
    return;
  }
  if (context && context->GetContextCode() == QARPrtPanelCmd::FunctionalContext) {
    SetBoundariesRelimitationModeSensitivityVidDialog(0);
    SetTrimSupportModeSensitivityVidDialog(0);
    return;
  }
  // A surface support offers the trim support to a fillet being created; an edited fillet keeps
  // the sensitivity its own support gave it at the start.
  SetBoundariesRelimitationModeSensitivityVidDialog(1);
  if (GetMode() != 0) SetTrimSupportModeSensitivityVidDialog(1);
  if (context) context->SetContextCode(QARPrtPanelCmd::ShapeContext);
}

// Judges by the fillet itself and by its owner, where UpdateContext judges by the support. Trim is
// offered only to a fillet that is no volume and whose father is a geometrical set; with no fillet
// or no father it is disabled. The result is S_OK in every case.
HRESULT QARPrtModifyBaseFilletCommand::ManageTrimSupportSensitivity() {
  const QARISpecObject_var fillet = GetFillet();
  bool enabled = false;
  if (fillet && !FeatureIsVolume(fillet.get())) {
    const QARISpecObject_var owner = fillet->GetFather();
    enabled = owner && owner->IsSubTypeOf("GeometricalSet");
  }
  SetTrimSupportModeSensitivityVidDialog(enabled ? 1 : 0);
  return S_OK;
}

// In spite of its name this does not change the fillet: it only adds the macro line, so callers
// must write the model themselves. Nothing is added for a mode without a journal value, for a
// fillet without the automation interface, or when no log is active.
void QARPrtModifyBaseFilletCommand::SetBoundary(QARPrtBoundariesRelimitationMode mode) {
  const int value = JournalValueOf(mode);
  OrvekFillet_var automation(GetFillet().get());
  if (value == 0 || !automation) return;
  QARICallTrac2_var item = QARICallTrac2_var::Adopt(QARIExecLogEnv::QueryActiveLog2());
  if (!item) return;
  item->SetMethod("put_FilletBoundaryRelimitation", 1);
  item->SetReceiver(OrvekFillet::ClassName(), automation);
  item->SetIntegerArgument(1, value);
  QARIExecLogEnv::InsertLogItem(item);
}

// Arrows and limiting elements are matched by position, so both lists must keep the same order.
// Handles count from 0 and limits from 1: handle 0 goes with limits[1]. With three handles and two
// limits, the third has index 3, beyond the size of 2, and is skipped.
void QARPrtModifyBaseFilletCommand::ActChangeDirection() {
  const QARListValQARISpecObject_var limits = LimitingElements();
  for (size_t i = 0; i < multiAxisHandles_.size(); ++i) {
    QARPrtFilletMultiAxis* arrow = multiAxisHandles_[i];
    const int index = static_cast<int>(i) + 1;
    if (!arrow || index > limits.Size()) continue;
    // Only a QARAuiMultiInvertor can report an opposite side; a handle of another kind counts as
    // side 0.
    const int side = arrow->IsAKindOf(QARAuiMultiInvertor::ClassName()) ? arrow->GetOpposite() : 0;
    QARIPrtLimitingSide_var limit(limits[index].get());
    if (!limit || limit->GetSide() == side) continue;
    limit->SetSide(side);
    // Only the sides that changed are written, so that the macro replays them.
    QARIPrtLimitingElement_var designated(limits[index].get());
    if (designated) JournalLimiting("put_LimitingElementSide", designated->GetElement(), &side);
  }
  // The agent is reset after all the arrows are read, which makes it ready for the next reversal.
  if (axisRevAgent_) axisRevAgent_->InitializeAcquisition();
}

// The two steps are independent: a part that provides no dimensions leaves the visualization as it
// is, yet the functional constraint is still attempted.
void QARPrtModifyBaseFilletCommand::ActCreateDimensions(QARISpecObject_var part) {
  const QARISpecObject_var fillet = GetFillet();
  QARIDimProvider_var provider(part.get());
  QARIDimVisualization_var visualization(fillet.get());
  if (provider && visualization) visualization->SetDimProvider(provider.get());
  AppendFunctionalConstraint();
}

// Acts only on a fillet whose context code is functional, the code UpdateContext preserves. The
// event goes out from the shape feature of the command's own feature, not from the fillet, and
// nothing is sent if that shape is missing.
void QARPrtModifyBaseFilletCommand::AppendFunctionalConstraint() {
  QARIFilletContext_var context(GetFillet().get());
  if (!context || context->GetContextCode() != QARPrtPanelCmd::FunctionalContext) return;
  QARIPrtFunctionalShape_var functional(GiveMyFeature().get());
  const QARISpecObject_var result = functional ? functional->GetShapeFeature() : nullptr;
  if (QARIModelEvents_var events = QARIModelEvents_var(result.get())) {
    // The notification is a local object that ends with this block, so it is valid only while
    // Dispatch runs.
    QARMuiAppendConstraint append(result.get());
    events->Dispatch(&append);
  }
}

// One shared bit is enough to bar faces. A variable radius fillet with mode 0x2004 shares 0x4 with
// the mask, so a face is refused; mode 0x2010 shares nothing and whatever was picked is accepted.
bool QARPrtModifyBaseFilletCommand::_IsValidSelectionObject(QARDialogAgent* agent, void*) {
  auto* picker = dynamic_cast<QARFeatureAgent*>(agent);
  QARBaseUnknown* element = picker ? picker->GetElementValue() : nullptr;
  if ((compatibilityMode_ & kEdgesOnlyModes) == 0) return true;
  return !QARIRSur_var(element);
}

// The agents are made bare, without element types or notifications. AcceptRelimitationChoices uses
// boundaryModeAgent_ without testing it, so that agent must exist before it is called.
void QARPrtModifyBaseFilletCommand::MakeSurfaceLimitAgents() {
  partingAgentBidim_ = new QARPathElementAgent("PartingAgentBidim");
  partingAgentRsur_ = new QARPathElementAgent("PartingAgentRsur");
  axisRevAgent_ = new QARDialogAgent("_AxisRev");
  boundaryModeAgent_ = new QARDialogAgent("_BoundaryMode");
}

// Each agent given must exist, as it is used untested. Repeat mode lets it hear its notifications
// again after the first one instead of being satisfied once.
void QARPrtModifyBaseFilletCommand::AcceptRepeatedlyFrom(QARCommand* panel,
                                                         std::initializer_list<HeardNotifications> agents) {
  for (const auto& [agent, notifications] : agents) {
    for (const char* notification : notifications) agent->AcceptOnNotify(panel, notification);
    agent->SetRepeatMode(1);
  }
}

// The boundary agent is required, while the trim agent is optional: a command without one simply
// gets no trim notification.
void QARPrtModifyBaseFilletCommand::AcceptRelimitationChoices(QARCommand* panel, bool fitted) {
  for (const char* choice :
       {QARPrtConnectRelimitationNotification::ClassName(), QARPrtMinRelimitationNotification::ClassName(),
        QARPrtMaxRelimitationNotification::ClassName(), QARPrtUVRelimitationNotification::ClassName()})
    boundaryModeAgent_->AcceptOnNotify(panel, choice);
  // The fitted choice is heard only when the caller asks for it, so a panel without that line
  // passes false.
  if (fitted) boundaryModeAgent_->AcceptOnNotify(panel, QARPrtFittedRelimitationNotification::ClassName());
  boundaryModeAgent_->SetRepeatMode(1);
  if (!trimModeAgent_) return;
  trimModeAgent_->AcceptOnNotify(panel, QARPrtTrimNotification::ClassName());
  trimModeAgent_->SetRepeatMode(1);
}
