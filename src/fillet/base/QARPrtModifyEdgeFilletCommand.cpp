// The edge fillet command base: its agents, the questions at its start and at OK, and the options
// of the fillet's model the panels show.
#include "fillet/base/QARPrtModifyEdgeFilletCommand.h"

#include "fillet/panels/QARPrtCreateFilletPanel.h"
#include "fillet/services/PlanarFacePick.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "framework/commands/AgentBehaviors.h"
#include "library/VelmorUIFramework.h"
#include "notifications/QARPrtNotifications.h"
#include "notifications/QARPrtUserFilterToolbarListener.h"
#include "qar/agents.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/features/algoconfig.h"
#include "qar/features/draftfillet.h"
#include "qar/features/update.h"
#include "qar/guimenus.h"
#include "qar/journal.h"
#include "qar/settings.h"
#include "qar/shapedesign.h"
#include "qar/updateui.h"

QAR_IMPLEMENT_CLASS(QARPrtModifyEdgeFilletCommand, QARPrtModifyBaseFilletCommand, TypeOfClass_Implementation, "QARNull",
                    kVelmorUIFramework)

namespace {

// The questions are looked up under this name, which is not the resource name GetResourceFilename
// gives for the class.
constexpr const char* kQuestions = "QARPrtModifyFilletCommand";
constexpr const char* kImplicitTitle = "Implicit cliff edge";

// The types add up: the agent receives each of those listed. Repeat mode keeps it available for
// several picks in a row, and the agent belongs to the caller.
QARPathElementAgent* MakePickAgent(const char* name, std::initializer_list<const char*> types) {
  auto* agent = new QARPathElementAgent(name);
  for (const char* type : types) agent->AddElementType(type);
  agent->SetBehavior(kPickAgentBehavior);
  agent->SetRepeatMode(1);
  return agent;
}

// These agents wait for a notification without naming a sender and, unlike the pick agents, are
// not put in repeat mode.
QARDialogAgent* MakeClearAgent(const char* name, const char* notification) {
  auto* agent = new QARDialogAgent(name);
  agent->AcceptOnNotify(nullptr, notification);
  return agent;
}

}  // namespace

// partingAgentPoint_ and partingAgentZeroDim_ are configured here without being made or tested, so
// the base constructor must already have created them.
QARPrtModifyEdgeFilletCommand::QARPrtModifyEdgeFilletCommand(const QARString& name, int createFlag,
                                                             const QARString* context)
    : QARPrtModifyBaseFilletCommand(name, createFlag, context) {
  const char* removal = QARZVNUISelectorRemoveNotification::ClassName();
  vertexBlendAgent_ = MakePickAgent("VertexBlend", {"QARPoint"});
  vertexBlendAgent_->SetPrompt("Sel Vertex to Impose");
  clearSelectFilletElementsAgent_ = MakeClearAgent("ClearSelectFilletElements", removal);
  clearSelectKeepEdgesAgent_ = MakeClearAgent("ClearSelectKeepEdges", removal);
  // MakeSurfaceLimitAgents of the base assigns these same two members, without element types.
  // Calling it on this command would replace the agents configured here.
  partingAgentBidim_ = MakePickAgent("PartingAgentBidim", {"QARIMfBiDimResult"});
  partingAgentRsur_ = MakePickAgent("PartingAgentRsur", {"QARIRSur"});
  clearSelectionAgent_ = MakeClearAgent("ClearSelectionAgent", removal);
  clearSelectPointAgent_ = MakeClearAgent("ClearSelectPointAgent", removal);
  limitingEditionAgent_ = MakeClearAgent("LimitingEditionAgent", "QARPrtCtxFtrInEditionNotification");
  // The edge type serves PickedEdgeAccess, which looks for it in the picked path, and the
  // intersection type serves the placing of the point, which takes the pointer's position from it.
  for (const char* type : {"QARIREdge", "QARPoint", "QARGraphicElementIntersection"})
    partingAgentPoint_->AddElementType(type);
  partingAgentZeroDim_->AddElementType("QARIMfZeroDimResult");
  for (QARPathElementAgent* agent : {partingAgentPoint_, partingAgentZeroDim_}) {
    agent->SetBehavior(kPickAgentBehavior);
    agent->SetRepeatMode(1);
  }
  // The bidim agent is left out on purpose of this loop's filter: _IsValidSelectionPartingPoint
  // knows only these three agents and answers false for any other.
  for (QARPathElementAgent* agent : {partingAgentPoint_, partingAgentZeroDim_, partingAgentRsur_})
    agent->SetFilter(Filter(&QARPrtModifyEdgeFilletCommand::_IsValidSelectionPartingPoint));
  // In the part context the listener also depends on the force_old_filter_C1 setting being 0; the
  // shape and volume contexts have it regardless.
  if (IsInShapeContext() || IsInVolumeContext() || (IsInPartContext() && force_old_filter_C1 == 0))
    userFilterListener_ = new QARPrtUserFilterToolbarListener(this);
  AddAnalyseNotificationCB(nullptr, QARPrtConicNotification::ClassName(), &QARPrtModifyEdgeFilletCommand::JournalConic,
                           nullptr);
}

QARPrtModifyEdgeFilletCommand::~QARPrtModifyEdgeFilletCommand() {
  // The blends' handles, indicators and highlighted dimensions go with the command, whichever way
  // it ended.
  DestroySetbackHandles();
  RemoveIndicators();
  EndSetbackHighlights();
  DestroyEachLater(userFilterAgent_, userFilterListener_, clearSelectionAgent_, clearSelectPointAgent_,
                   limitingEditionAgent_, trimTypeAgent_, clearSelectFilletElementsAgent_, clearSelectKeepEdgesAgent_,
                   vertexBlendAgent_);
}

// Each class in the chain takes one index. Here 0 gives this class's own name, and 2 becomes 1 for
// the base, so every level must subtract one before passing the request on.
const char* QARPrtModifyEdgeFilletCommand::GetResourceFilename(int index) const {
  if (index < 1) return "QARPrtModifyEdgeFilletCommand";
  return QARPrtModifyBaseFilletCommand::GetResourceFilename(index - 1);
}

// A fillet without a configuration has level 0, the oldest behaviour: the tests for level 8 in
// Activate and OkAction then fail, and the point filter follows its rule for levels below 7.
int QARPrtModifyEdgeFilletCommand::SoftwareLevel() const {
  QARSpecObject* fillet = QARSpecObject::From(GetFillet().get());
  QARMfAlgoConfig* configuration = fillet ? QARMfAlgoConfigServices::GetConfiguration(fillet) : nullptr;
  const int level = configuration ? configuration->GetModificationLevel("ModifFillet1") : 0;
  // The configuration comes with a reference to give back, so the level is read before this
  // release.
  if (configuration) configuration->Release();
  return level;
}

// The question concerns a fillet whose implicit mode is 0 at level 8 or above, and comes before
// the base activation. Answering No sets the mode to 1, so the next activation does not ask again;
// any other answer leaves 0 and it does.
QARStatusChangeRC QARPrtModifyEdgeFilletCommand::Activate(QARCommand* cmd, QARNotification* notification) {
  setbackEditionRunning_ = 0;
  QARIEdgeFillet_var edge(GetFillet().get());
  if (edge && edge->GetImplicitMode() == 0 && SoftwareLevel() >= 8) {
    if (ManageErrorYesNo(kImplicitTitle, kQuestions, "ActivatedImplicit") == QARDlgNoAnswer) {
      SetAnsweredMode(Answered::Implicit, 1);
      // Sharp edge removal is opened only if the fillet keeps no edges.
      if (filletPanel_ && QARIPrtEdgeFillet_var(edge.get())->GetKeepEdges().Size() == 0)
        filletPanel_->SetSharpEdgeRemovalSensitivity(QARDlgEnable);
    } else if (filletPanel_ && !prt_force_Sharp_removal) {
      filletPanel_->SetSharpEdgeRemovalSensitivity(QARDlgDisable);
    }
  }
  return QARPrtModifyBaseFilletCommand::Activate(cmd, notification);
}

// Chordal mode is read before the base's OK and the update status after it. Status 1 leads to the
// extraction question, and status 3 to the sharp edge question, provided the fillet was not
// chordal, has level 8 or above and holds no blend. The second question does not alter the result
// returned.
bool QARPrtModifyEdgeFilletCommand::OkAction(void* data) {
  QARIPrtEdgeFillet_var prt(GetFillet().get());
  const int chordal = prt ? prt->GetChordal() : 0;
  // The base's OK validates the fillet: its update status then tells what to ask.
  bool r = QARPrtModifyBaseFilletCommand::OkAction(data);
  QARIEdgeFillet_var edge(GetFillet().get());
  QARIPrtEdgeFilletStatus_var status(GetFillet().get());
  const int updateStatus = status ? status->GetUpdateStatus() : 0;
  if (updateStatus == 1) return AskExtraction(data, r);
  if (chordal != 1 && updateStatus == 3 && SoftwareLevel() >= 8 && edge && edge->GetBlendCount() == 0)
    AskSharpEdgeRemoval();
  return r;
}

// Any answer but Yes returns the base's result unchanged. Yes runs a second update, and the result
// then comes from the panel command's OK.
bool QARPrtModifyEdgeFilletCommand::AskExtraction(void* data, bool r) {
  if (ManageErrorYesNo("Extract Geometry", kQuestions, "Extract") != QARDlgYesAnswer) return r;
  // The failure of the update that asked is forgotten: the extraction is a new update.
  QARIUpdateError_var updateError(GetFillet().get());
  if (updateError) updateError->ResetUpdateError();
  // The interface is used untested because OkAction calls this method only after reading status 1
  // through it. The status is set before Update, so that the update runs with 2.
  QARIPrtEdgeFilletStatus_var(GetFillet().get())->SetUpdateStatus(2);
  try {
    GetFillet()->Update();
  } catch (QARError* error) {
    // A failed extraction is cleared and goes no further: the properties are still activated and
    // OK goes on below.
    if (updateError) updateError->ResetUpdateError();
    error->Release();
  }
  if (QARIMechanicalProperties_var properties = QARIMechanicalProperties_var(GetFillet().get())) properties->Activate();
  // The qualified call bypasses the OK of this class and of the fillet base. Going through them
  // would validate again and could put the same question a second time.
  return QARMMUIPanelStateCmd::OkAction(data);
}

void QARPrtModifyEdgeFilletCommand::AskSharpEdgeRemoval() {
  QARIPrtEdgeFillet_var prt(GetFillet().get());
  // The key changes only the wording of the question; the answers are handled alike for both.
  const char* key = prt && prt->GetSharpEdgeRemovalMode() != 0 ? "SharpEdgeRemovalMode" : "Implicit";
  const int answer =
      ManageErrorMessageYesNo(kImplicitTitle, QARMsgCatalog::BuildMessage(kQuestions, key, nullptr, 0, ""));
  // Only the user's own answer changes the fillet: a question that could not be asked leaves it.
  if (answer == QARDlgYesAnswer) {
    SetAnsweredMode(Answered::SharpEdgeRemoval, 0);
    // Only the creation mode opens the keep-edge field here; the model itself was already changed
    // by the call above.
    if (GetMode() == 1 && filletPanel_) {
      filletPanel_->ShowKeepEdgeField();
      filletPanel_->SetSharpEdgeRemovalState(0, 0);
      filletPanel_->SetKeepEdgeSensitivity(QARDlgEnable);
    }
    return;
  }
  if (answer != QARDlgNoAnswer) return;
  SetAnsweredMode(Answered::Implicit, 0);
  if (filletPanel_) {
    filletPanel_->SetSharpEdgeRemovalState(0, 0);
    SetAnsweredMode(Answered::SharpEdgeRemoval, 0);
    filletPanel_->SetSharpEdgeRemovalSensitivity(QARDlgDisable);
    filletPanel_->SetKeepEdgeSensitivity(QARDlgEnable);
  }
  // The base's OK ran before the question, so modes changed by a No need an update of their own.
  UpdateWithReport();
}

// Sets one of the two modes and journals it. When the fillet already has the value, neither the
// model nor the macro is touched: setting the implicit mode to 0 writes a line only if it was
// something else.
void QARPrtModifyEdgeFilletCommand::SetAnsweredMode(Answered mode, int value) {
  QARIEdgeFillet_var edge(GetFillet().get());
  QARIPrtEdgeFillet_var prt(GetFillet().get());
  const bool implicit = mode == Answered::Implicit;
  // Only the interface of the requested mode has to exist, and this test is what lets the lines
  // below use it unchecked.
  if (implicit ? !edge : !prt) return;
  if ((implicit ? edge->GetImplicitMode() : prt->GetSharpEdgeRemovalMode()) == value) return;
  implicit ? edge->SetImplicitMode(value) : prt->SetSharpEdgeRemovalMode(value);
  // The answer is the user's: a replayed macro must give the fillet the same mode.
  JournalInteger(implicit ? "put_ImplicitMode" : "put_SharpEdgeRemovalMode", value);
}

// The value comes from the fillet and not from the notification, so the model must hold the new
// conic mode before this callback runs.
void QARPrtModifyEdgeFilletCommand::JournalConic(QARCommand*, QARNotification*, void*) {
  if (QARIPrtEdgeFillet_var prt = QARIPrtEdgeFillet_var(GetFillet().get()))
    JournalInteger("put_Conic", prt->GetConicMode());
}

// An error thrown on the way is released here and does not reach the caller, so OK is not
// interrupted by it.
void QARPrtModifyEdgeFilletCommand::UpdateWithReport() {
  try {
    auto update = QARHandle<QARUpdateUI>::Adopt(QARUpdateUI::CreateUpdateUI());
    if (!update) return;
    update->SetUpdateAction(QARUpdateActionUpdate);
    update->SetElement(GiveMyFeature().get());
    update->Run();
    // Report mode 1 needs both a GetMode other than 0 and an element in error, which can be asked
    // only after Run; every other case uses 3.
    update->SetReportMode(GetMode() != 0 && update->IsElementInError(1) != 0 ? 1 : 3);
    update->CreateReport();
  } catch (QARError* error) {
    error->Release();
  }
}

// The temporary setback parameter is taken off the fillet before the update, so that it is no
// longer among its children then. The call names QARPrtPanelCmd directly, so an override in the
// fillet base would not run.
bool QARPrtModifyEdgeFilletCommand::UpdateOKAction(void* data) {
  if (QARIQvoParm_var temporary = GetTempSetBackParm())
    if (QARIDescendants_var children{GetFillet().get()}) children->RemoveChild(temporary.get());
  return QARPrtPanelCmd::UpdateOKAction(data);
}

// Needs at least one object and a radius strictly above zero; a radius of exactly 0 refuses the
// preview.
bool QARPrtModifyEdgeFilletCommand::PREVIEWAllowed() {
  QARIEdgeFillet_var edge(GetFillet().get());
  return edge && edge->GetEdges().Size() > 0 && edge->GetRadius() > 0.0;
}

// With neither interface the type is 0. When both exist the widget has the last word, as its value
// overwrites the panel's.
void QARPrtModifyEdgeFilletCommand::GetDialogVidRadioButtonVariationType(int& type) {
  type = 0;
  if (filletPanel_) filletPanel_->GetButtonVariationType(type);
  if (QARPrtEdgeFilletPanelVidWidget* widget = EdgeVidWidget()) type = widget->GetButtonVariationType();
}

// The mode is passed by reference to both in turn, so a change made by the classic panel would be
// seen by the widget.
void QARPrtModifyEdgeFilletCommand::UpdateDialogVidPanelDisplay(int& mode) {
  if (filletPanel_) filletPanel_->UpdatePanelDisplay(mode);
  if (QARPrtEdgeFilletPanelVidWidget* widget = EdgeVidWidget()) widget->UpdateVidPanelDisplay(mode);
}

// Gives null when there is no widget or when it is of another kind, so callers must test the
// result.
QARPrtEdgeFilletPanelVidWidget* QARPrtModifyEdgeFilletCommand::EdgeVidWidget() const {
  return dynamic_cast<QARPrtEdgeFilletPanelVidWidget*>(masterVidWidget_);
}

// Gathers the fillet's options as bits that add up, so several can hold together. A face filleted
// with type 0, propagation 2, implicit mode 1 and nothing else gives 0x8, 0x10000 and 0x2000, that
// is 0x12008.
int QARPrtModifyEdgeFilletCommand::GetModelCurrentMode() {
  const QARISpecObject_var fillet = GetFillet();
  QARIEdgeFillet_var edge(fillet.get());
  QARIPrtEdgeFillet_var prt(fillet.get());
  QARIPrtEdgeFilletStatus_var status(fillet.get());
  int type = 0;
  GetDialogVidRadioButtonVariationType(type);
  int mode = 0;
  if (prt && prt->GetChordal() != 0) mode |= 0x2;
  // Existing variation points count as a variable radius unless the button says type 2. With type
  // 0 and points, both 0x4 and the 0x2000 set further down are present.
  if (type == 1 || (edge && edge->GetVariationPoints().Size() > 0 && type != 2)) mode |= 0x4;
  // An intersection-edge element tells of the generated-edges options outside the part and the
  // functional contexts; there the propagation alone tells.
  if (status && status->GetIntersectionEdgeElement() && !IsInPartContext() && !IsInFunctionalContext()) mode |= 0x8;
  if (prt && prt->GetPartingElement()) mode |= 0x100;
  if (prt && prt->GetSharpEdgeRemovalMode() != 0) mode |= 0x80;
  if (prt && prt->GetConicMode() != 0) mode |= 0x40;
  if (status && status->GetVertexBlendFlag() != 0) mode |= 0x4000;
  // Through the unsigned cast a negative propagation becomes a very large number and sets the bit
  // too; only 0 and 1 leave it out.
  if (edge && static_cast<unsigned>(edge->GetPropagation()) > 1) mode |= 0x8;
  // A circle fillet tells from the moment its mode is set, before the user picks its spine.
  if (edge && edge->GetCircle() == 1) mode |= 0x20;
  if (edge) mode |= ObjectsMode(edge->GetEdges());
  if (edge && edge->GetBlendCount() > 0) mode |= 0x400;
  if (type == 0) mode |= 0x2000;
  if (type == 2) mode |= 0x8000;
  return mode;
}

// Only the face test looks at the objects given. The keep edges and the implicit mode are read
// from the command's fillet, whatever list is passed.
int QARPrtModifyEdgeFilletCommand::ObjectsMode(const QARListValQARISpecObject_var& objects) {
  QARIEdgeFillet_var edge(GetFillet().get());
  QARIPrtEdgeFillet_var prt(GetFillet().get());
  int mode = 0;
  if (HoldsAFace(objects)) mode |= 0x10000;
  if (prt && prt->GetKeepEdges().Size() > 0) mode |= 0x10;
  if (edge && edge->GetImplicitMode() == 0) mode |= 0x200;
  return mode;
}

// One face among all the objects is enough. The list of accesses is declared inside the loop so
// each object starts with an empty one, and an object without a BRep adds nothing. These lists
// count from 1.
bool QARPrtModifyEdgeFilletCommand::HoldsAFace(const QARListValQARISpecObject_var& objects) {
  for (int i = 1; i <= objects.Size(); ++i) {
    QARIMfBRep_var brep(objects[i].get());
    QARListValQARBaseUnknown_var accesses;
    if (brep) brep->GetBRepElements(accesses);
    for (int a = 1; a <= accesses.Size(); ++a)
      if (QARIRSur_var(accesses[a].get())) return true;
  }
  return false;
}

// A fillet whose model flag is 0, or that has no status, is looked at afresh on each call. For the
// others a non-zero compatibilityMode_ means the first look is already stored.
int QARPrtModifyEdgeFilletCommand::CheckCompatibilityMode() {
  QARIPrtEdgeFilletStatus_var status(GetFillet().get());
  if (!status || status->GetModelFlag() == 0) return compatibilityMode_ = GetModelCurrentMode();
  // A fillet of the older model keeps, while the command runs, the options of its first look: the
  // panels lock its kind as it was then.
  if (compatibilityMode_ != 0) return compatibilityMode_;
  // The 0x800 bit is added in both cases, so the stored mode is never 0 and is not computed again.
  // A chordal 0x2002 becomes 0x2802; 0x2200, neither chordal nor variable, also gains 0x8 and
  // becomes 0x2a08.
  const int mode = GetModelCurrentMode();
  return compatibilityMode_ = (mode & (0x2 | 0x4)) ? (mode | 0x800) : (mode | 0x808);
}

// One filter serves three agents, so the agent that asks decides which rule applies; one it does
// not know is refused.
bool QARPrtModifyEdgeFilletCommand::_IsValidSelectionPartingPoint(QARDialogAgent* agent, void*) {
  QARIEdgeFillet_var edge(GetFillet().get());
  const int propagation = edge ? edge->GetPropagation() : 0;
  const int level = SoftwareLevel();
  QARBaseUnknown* point = partingAgentPoint_ ? partingAgentPoint_->GetElementValue() : nullptr;
  QARBaseUnknown* zeroDim = partingAgentZeroDim_ ? partingAgentZeroDim_->GetElementValue() : nullptr;
  // Fillets made before the seventh level know no shape-design point but those on a curve. An
  // edge stands for a point on it, which the propagations 4 and 7, whose objects are features
  // rather than edges, cannot place.
  if (agent == partingAgentRsur_) {
    // The pick test fills this list as well as answering, so the answer is kept aside while the
    // list is emptied.
    QARListPtrQARFace faces;
    const bool planar = QARIsPlanarFacePick(agent, faces);
    Reinitialize(faces);
    return planar;
  }
  // At level 6 a shape-design point must lie on a curve, while at level 7 any such point will do.
  // A vertex passes at every level. An edge passes unless the propagation is 4 or 7, and without a
  // fillet the propagation counts as 0.
  if (agent == partingAgentPoint_)
    return (QARIZVNPointOnCurve_var(point) && level < 7) || (QARIZVNPoint_var(point) && level >= 7) ||
           QARIFVertex_var(point) ||
           (PickedEdgeAccess(partingAgentPoint_->GetValue()) && propagation != 4 && propagation != 7);
  return agent == partingAgentZeroDim_ && QARIMfZeroDimResult_var(zeroDim);
}
