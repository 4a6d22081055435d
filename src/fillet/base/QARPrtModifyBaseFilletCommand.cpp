// The fillet definition command base: its agents and handles, the help of an edited fillet and the
// end of the command; the fillet definition commands made by class name.
#include "fillet/base/QARPrtModifyBaseFilletCommand.h"

#include "fillet/handles/QARPrtFilletMultiAxis.h"
#include "fillet/handles/QARPrtLimitingPointManipulator.h"
#include "fillet/panels/QARPrtCreateFilletPanel.h"
#include "framework/commands/OneElementList.h"
#include "library/VelmorUIFramework.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/agents.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/events.h"
#include "qar/features/shape.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/services.h"

QAR_IMPLEMENT_CLASS(QARPrtModifyBaseFilletCommand, QARPrtModifyDressupFeatureCmd, TypeOfClass_Implementation, "QARNull",
                    kVelmorUIFramework)

namespace {

// The enumerators index kHelpHeaders, so their order is that of its rows.
enum class FilletKind { kConstant, kChordal, kVariable, kFaceFace, kTritangent };

// Face-face and tritangent fillets are recognised by their interface first; the rest are told
// apart by radius type. A feature without QARIEdgeFillet keeps type 0 and counts as constant. Type
// 1 with a non-zero chordal value gives kChordal, type 1 with 0 gives kVariable, and so does type
// 2.
FilletKind KindOf(const QARISpecObject_var& fillet) {
  if (QARIFaceFillet_var(fillet.get())) return FilletKind::kFaceFace;
  if (QARITritangentFillet_var(fillet.get())) return FilletKind::kTritangent;
  QARIEdgeFillet_var edge(fillet.get());
  const int type = edge ? edge->GetRadiusType() : 0;
  if (type == 0) return FilletKind::kConstant;
  QARIPrtEdgeFillet_var prt(fillet.get());
  // The chordal value is asked for only with type 1; without QARIPrtEdgeFillet it is taken as 0,
  // which makes the fillet variable.
  const int chordal = type == 1 && prt ? prt->GetChordal() : 0;
  return chordal ? FilletKind::kChordal : FilletKind::kVariable;
}

// The help header of a fillet kind: in the part context, the shape or volume context, the
// functional context.
struct HelpHeaders {
  const char* part;
  const char* shape;
  const char* functional;
};
// One row for each FilletKind, in the same order: kChordal is 1 and so reads the ChordalFillet
// row.
constexpr HelpHeaders kHelpHeaders[] = {
    {"FilletHeader", "QARFormvaneFilletEdge", "QARPrtFuncFilletEdgeHdr"},
    {"ChordalFillet", "QARFormvaneFilletChordal", "QARPrtFuncFilletChordalHdr"},
    {"FilletVariable", "QARFormvaneFilletVar", "QARPrtFuncFilletVariableHdr"},
    {"FilletFace", "QARFormvaneFilletFace", "QARPrtFuncFilletFaceHdr"},
    {"FilletTritangent", "QARFormvaneTriFillet", "QARPrtFuncFilletTritangentHdr"},
};

QARPathElementAgent* MakePartAgent(const char* name) { return new QARPathElementAgent(name); }

}  // namespace

QARPrtModifyBaseFilletCommand::QARPrtModifyBaseFilletCommand(const QARString& name, int createFlag,
                                                             const QARString* context)
    : QARPrtModifyDressupFeatureCmd(name, createFlag, context), creationFlag_(createFlag) {
  partingAgentPoint_ = MakePartAgent("PartingAgentPoint");
  partingAgentZeroDim_ = MakePartAgent("PartingAgentZeroDim");
  partingAgent_ = new QARDialogAgent("_Parting");
  pointLimitingManipAgent_ = new QARDialogAgent("_PointLimitingManip");
  pointLimitingManipAgent_->AcceptOnNotify(nullptr, QARPrtLimitingPointManipulatorNotification::ClassName());
  pointLimitingManipAgent_->SetRepeatMode(1);
}

// The panel is asked to destroy itself later and its pointer is cleared at once. Handles are
// removed from the last index down, and that loop ends only because RemoveArrow shortens
// multiAxisHandles_.
QARPrtModifyBaseFilletCommand::~QARPrtModifyBaseFilletCommand() {
  if (filletPanel_) filletPanel_->RequestDelayedDestruction();
  filletPanel_ = nullptr;
  DestroyLater(radiusAgent_);
  while (!multiAxisHandles_.empty()) RemoveArrow(multiAxisHandles_.size() - 1);
  DestroyLimitingPointHandles();
  // The list holds plain pointers, so each path is released before clear() drops them.
  for (QARPathElement* path : partingPathList_) path->Release();
  partingPathList_.clear();
  DestroyEachLater(partingAgent_, partingAgentBidim_, partingAgentRsur_, axisRevAgent_, boundaryModeAgent_,
                   pointLimitingManipAgent_, partingAgentPoint_, partingAgentZeroDim_);
}

void QARPrtModifyBaseFilletCommand::CreateRepManipulator(QARPrtFilletMultiAxis*, QARISpecObject_var) {}

void QARPrtModifyBaseFilletCommand::DisplayPointLimiting(unsigned char) {}
// Gives no ribbon edge at this level, so callers must be ready for null.
QARIMfBRepFeature_var QARPrtModifyBaseFilletCommand::GetFilletRibbonEdge(const QARIREdge_var&) { return nullptr; }

// Index 0 is this class's own resource file and higher ones go to the base, shifted by one: index
// 2 here is index 1 there.
const char* QARPrtModifyBaseFilletCommand::GetResourceFilename(int index) const {
  if (index < 1) return "QARPrtModifyBaseFilletCommand";
  return QARPrtModifyDressupFeatureCmd::GetResourceFilename(index - 1);
}

// Without a fillet, the graph only leads from the initial state to cancel, and true tells the
// caller that it is already built. With a fillet nothing is done and the caller builds its own.
bool QARPrtModifyBaseFilletCommand::BuildGraphWithoutFillet() {
  if (GetFillet()) return false;
  AddTransition(GetInitialState(""), GetCancelState());
  // The qualified call keeps to this class's BuildGraph, even when a derived command overrides it.
  QARPrtModifyBaseFilletCommand::BuildGraph();
  return true;
}

// Has to run before the fillet is changed, because Cancel can restore only the graphic properties
// recorded here.
void QARPrtModifyBaseFilletCommand::RecordEditedFilletState() {
  QARISpecObject_var fillet = GetFillet();
  RecordGraphicProperties(fillet);
  if (IsInFunctionalContext()) RecordFunctionalShowState(GiveMyFeature());
}

void QARPrtModifyBaseFilletCommand::FollowStackedInverses() {
  if (!IsInShapeContext() && !IsInVolumeContext()) return;
  AddAnalyseNotificationCB(nullptr, "QARGuiCommandStackNotification",
                           &QARPrtModifyDressupFeatureCmd::ManageStackedInverseFeature, nullptr);
  UpdateSupportPanel();
}

// True means that a face was given and passed to RemoveFace, not that something was removed.
bool QARPrtModifyBaseFilletCommand::RemoveWidgetFace(const QARISpecObject_var& face) {
  if (!face) return false;
  const QARListValQARISpecObject_var faces = OneElementList(face);
  RemoveFace(&faces);
  return true;
}

// The help header is registered only for creation flag 0, before the base builds its graph. The
// functional context is tested first, then shape or volume, and part is the fallback: a chordal
// fillet in a volume context gets QARFormvaneFilletChordal.
void QARPrtModifyBaseFilletCommand::BuildGraph() {
  if (creationFlag_ == 0) {
    const HelpHeaders& headers = kHelpHeaders[static_cast<int>(KindOf(fillet_))];
    const char* header = IsInFunctionalContext()                     ? headers.functional
                         : IsInShapeContext() || IsInVolumeContext() ? headers.shape
                                                                     : headers.part;
    RegisterHeader(header, GetContextType(), QARString());
  }
  QARPrtModifyDressupFeatureCmd::BuildGraph();
}

// A null target makes the transition return to its own state, and a null condition means that the
// agent's output is set. Without a state or an agent nothing is added.
void QARPrtModifyBaseFilletCommand::AddAgentTransition(QARDialogState* state, QARDialogAgent* agent,
                                                       QARDialogAction* action, QARDialogState* to,
                                                       QARDialogCondition* condition) {
  if (!state || !agent) return;
  state->AddDialogAgent(agent);
  AddTransition(state, to ? to : state, condition ? condition : IsOutputSetCondition(agent), action);
}

QARStatusChangeRC QARPrtModifyBaseFilletCommand::Cancel(QARCommand* cmd, QARNotification* notification) {
  // What the command highlighted (a limiting element picked, say) goes with it, also when another
  // command interrupts it; without a fillet it highlighted nothing.
  if (fillet_) EmptyFilletHSO();
  // The removal event needs the fillet, so it is dispatched before fillet_ is cleared below.
  if (QARIModelEvents_var events = QARIModelEvents_var(fillet_.get())) {
    QARMuiRemoveConstraint removal(fillet_.get());
    events->Dispatch(&removal);
  }
  // Any other notification leaves this null, and then the recorded properties are not restored;
  // nor are they for cancel type 2.
  auto* cancel = dynamic_cast<QARStateCancelNotification*>(notification);
  if (creationFlag_ == 0 && (IsInShapeContext() || IsInVolumeContext()) && cancel && cancel->GetType() != 2)
    RestoreGraphicProperties(fillet_);
  const QARStatusChangeRC status = QARPrtModifyDressupFeatureCmd::Cancel(cmd, notification);
  // Cleared only after the base's Cancel has run, and the panel is told as well so that it does
  // not keep the fillet.
  fillet_ = nullptr;
  if (filletPanel_) filletPanel_->SetFillet(nullptr);
  return status;
}

// The update status is reset to 0 before the base validates. The panel's preference is written
// whatever the base answers.
bool QARPrtModifyBaseFilletCommand::OkAction(void* data) {
  if (QARIPrtEdgeFilletStatus_var status = QARIPrtEdgeFilletStatus_var(fillet_.get())) status->SetUpdateStatus(0);
  const bool done = QARPrtModifyDressupFeatureCmd::OkAction(data);
  if (filletPanel_) filletPanel_->WriteMorePreference();
  return done;
}

bool QARPrtModifyBaseFilletCommand::ApplyAction(void* data) { return PreviewAction(data); }

// A fillet without QARIShapeInOutAccess leaves the panel as it is. When the input shape is slave
// geometry, its master element is listed instead.
void QARPrtModifyBaseFilletCommand::UpdateSupportPanel() {
  QARIShapeInOutAccess_var access(fillet_.get());
  if (!access) return;
  QARISpecObject_var support = access->GetInputShape();
  if (QARISlaveGeometry_var slave = QARISlaveGeometry_var(support.get())) support = slave->GetMasterElement();
  SetReferenceElementListVidDialog(support);
}

void QARPrtModifyBaseFilletCommand::ShowFunctionalSupport(QARISpecObject_var support) {
  if (!IsInFunctionalContext()) return;
  QARIPrtFunctionalServices* made = nullptr;
  QARCreateQARIPrtFunctionalServices(&made);
  const auto services = QARIPrtFunctionalServices_var::Adopt(made);
  if (!services) return;
  QARISpecObject_var shown;
  // The panel and context change only when the translation succeeds and yields an element.
  if (support && SUCCEEDED(services->TranslateSupportElement(support.get(), shown)) && shown) {
    SetReferenceElementListVidDialog(shown);
    UpdateContext(fillet_, shown);
  }
  // Reached even when no support was translated, but not when the services could not be made.
  if (GetMode() != 0) initialShowValue_ = 1;
}

// Empties the whole highlight set of the current editor, not just this command's share, and does
// nothing without an editor or a set.
void QARPrtModifyBaseFilletCommand::EmptyFilletHSO() {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  if (editor && editor->GetHSO()) editor->GetHSO()->Empty();
}

void QARPrtModifyBaseFilletCommand::UpdateRadiusParm() {
  if (radiusAgent_) radiusAgent_->InitializeAcquisition();
}

// Returns null when nothing was made under the name, or when the object made is not a fillet
// definition; in that case it is released here, since the caller never sees it.
QARPrtModifyBaseFilletCommand* QARPrtMakeFilletDefinition(const char* className, int createFlag, const char* context) {
  // The request is a local variable, so its address is valid only until this function returns.
  QARPrtFilletDefinitionRequest request{createFlag, context};
  QARBaseUnknown* made = QARClassDictionary::Get().CreateByName(className, &request);
  auto* definition = dynamic_cast<QARPrtModifyBaseFilletCommand*>(made);
  if (made && !definition) made->Release();
  return definition;
}
