// The close-surface definition command: its constructions, the creation of its feature, its one
// state, the object to close picked and filtered, OK with the extraction of faulty geometry,
// cancel and destruction.
#include "closesurface/QARPrtModifyCloseCom.h"

#include <string>

#include "closesurface/QARPrtClosePanel.h"
#include "closesurface/QARPrtCloseSurfacePanelVid.h"
#include "closesurface/QARPrtCloseSurfacePanelVidWidget.h"
#include "framework/commands/AgentBehaviors.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/commands/FeatureGeometry.h"
#include "framework/commands/FeatureJournalEntry.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/vid/CommandWidgetDialog.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "qar/agents.h"
#include "qar/automation.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/faultygeometry.h"
#include "qar/features/draftfillet.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/journal.h"
#include "qar/selection.h"
#include "qar/statecommand.h"
#include "qar/widgets.h"
#include "surfacepanel/SelectorIndicatorsWhileActive.h"
#include "thickening/ExtractedGeometrySet.h"

// Runs the dialog that picks a surface and closes it into a solid or a volume. Both constructors
// pass through Construct, which makes the pick agent and one of the two panels, so later code
// tests panel_ and vidPanel_ separately. BuildGraph then makes the feature if the command was
// started by name, wires the agents to the single state and, on the widget side, sets widget_,
// which is null until then. Each pick goes through the filter to SelectSurfaceToClose, which
// updates the feature, journal, highlight and panel together. OkAction refuses a missing surface
// and afterwards handles a feature marked for extraction.
QAR_PRT_IMPLEMENT_CLASS(QARPrtModifyCloseCom, QARPrtModifyCmd, TypeOfClass_Implementation, "QARNull")

namespace {

// The geometric type of a plane.
constexpr int kPlaneType = 0x6090004;

// Answers 0 for every surface that is not a plane, and for a null pointer too, since dynamic_cast
// of null gives null.
int GeometricTypeOf(const QARSurface* surface) { return dynamic_cast<const QARPlane*>(surface) ? kPlaneType : 0; }

}  // namespace

// No feature exists yet: createdByName_ at 1 is what makes BuildGraph create one. A null argument,
// or any text but "Volume", leaves context_ at 0, the solid case.
QARPrtModifyCloseCom::QARPrtModifyCloseCom(const QARString* argument)
    : QARPrtModifyCmd("ModifyClose", 1, QARCommandModeExclusive, nullptr, nullptr, QARString()) {
  createdByName_ = 1;
  if (argument && argument->str() == "Volume") context_ = 4;
  Construct();
}

// The feature is stored directly, after Construct, so the classic panel is handed it only when
// BuildGraph calls SetFeature.
QARPrtModifyCloseCom::QARPrtModifyCloseCom(const QARIClose_var& feature)
    : QARPrtModifyCmd("ModifyClose", 0, QARCommandModeExclusive, nullptr, nullptr, QARString()) {
  if (FeatureIsVolume(feature.get())) context_ = 4;
  Construct();
  feature_ = QARISpecObject_var(feature.get());
  RegisterHeader(context_ == 0 ? "CloseSurfaceHeader" : "CloseSurfaceVolumeHeader", context_, QARString());
}

void QARPrtModifyCloseCom::Construct() {
  using C = QARPrtModifyCloseCom;
  surfaceAgent_ = new QARFeatureImportAgent("SkinPathAgent");
  if (IsVidDisplayRequired()) {
    vidPanel_ = MakeCommandWidgetDialog<QARPrtCloseSurfacePanelVid>(this);
  } else {
    panel_ = new QARPrtClosePanel("ClosePanel");
    panel_->SetFather(this);
  }
  surfaceAgent_->SetElementType(QARIMfBiDimResult::ClassName());
  // The filter decides which elements can be picked; SelectSurfaceToClose therefore does not check
  // the surface again.
  surfaceAgent_->SetFilter(Filter(&C::FilterSurfaceToClose));
  surfaceAgent_->SetBehavior(kPickAgentBehavior);
  surfaceAgent_->SetRepeatMode(1);
  AddCSOClient(surfaceAgent_);
}

// The highlight goes first, so that nothing this command added stays in the highlight set after
// it. The widget is only forgotten here, not destroyed.
QARPrtModifyCloseCom::~QARPrtModifyCloseCom() {
  EmptyHighlight();
  HideAndDestroyLater(panel_, QARDlgHide);
  DestroyLater(surfaceAgent_);
  DestroyEachLater(dummyAgent_, closeAgent_);
  CloseWidgetDialogLater(vidPanel_);
  widget_ = nullptr;
  feature_ = nullptr;
}

const char* QARPrtModifyCloseCom::GetResourceFilename(int index) const {
  // Index 0 is this command's own catalog, and the base's are shifted by one: index 1 asks the
  // base for its 0, index 2 for its 1.
  return index <= 0 ? "QARPrtModifyCloseCom" : QARPrtModifyCmd::GetResourceFilename(index - 1);
}

QARDlgDialog* QARPrtModifyCloseCom::GiveMyPanel() { return panel_; }

QARVidFraDialog* QARPrtModifyCloseCom::GiveMyVidPanel() { return vidPanel_; }

// Keeps the command and the classic panel on the same feature; an empty handle detaches both, as
// Cancel does. The widget gets its feature in BuildGraph instead.
void QARPrtModifyCloseCom::SetFeature(const QARISpecObject_var& feature) {
  feature_ = feature;
  if (panel_) panel_->SetFeature(QARIClose_var(feature.get()));
}

// ---------------------------------------------------------------------------------------------
// Creation and the graph
// ---------------------------------------------------------------------------------------------
QARISpecObject_var QARPrtModifyCloseCom::CreateCloseFeature() {
  QARISpecObject_var made;
  try {
    const QARIPrtPart_var part(GetPart());
    const QARIPrtFactory_var factory(part.get());
    if (!factory) return made;
    // Both calls pass an empty surface: the feature starts without an object to close and receives
    // it from the first pick.
    made = context_ != 4 ? factory->CreateCloseSurface(QARISpecObject_var())
                         : factory->CreateVolumeCloseSurface(QARISpecObject_var(), 4);
    // Thrown to reach the catch below, so a refused creation is reported like any other error.
    if (!made) {
      auto* error = new QARPrtCloseInputError(0x20002, "PrtCloseInp2", "QARPrtErrorMsg");
      error->Throw(__FILE__, __LINE__);
    }
    if (QARICallTrac2_var item = ActiveJournalItem()) {
      const QARBaseUnknown_var container = made->GetFeatContainer();
      OrvekPart_var automationPart(container.get());
      OrvekReference_var nothing = automationPart ? automationPart->GetNullReference() : OrvekReference_var();
      OrvekShapeFactory_var shapeFactory(container.get());
      WriteFeatureEntry(item.get(), context_ != 4 ? "AddNewCloseSurface" : "AddNewVolumeCloseSurface",
                        OrvekShapeFactory::ClassName(), shapeFactory.get(), [&](QARICallTrac2* entry) {
                          // The null reference stands for the surface not picked yet; the later
                          // pick writes its own put_Surface entry.
                          entry->SetObjectArgument(1, nothing.get(), 1, 1);
                          entry->SetReturnedObject(2, OrvekCloseSurface_var(made).get(), 0);
                        });
    }
  } catch (QARError* error) {
    ManageError(error);
    // The empty handle tells BuildGraph that there is nothing to edit.
    made = nullptr;
  }
  return made;
}

void QARPrtModifyCloseCom::BuildGraph() {
  using C = QARPrtModifyCloseCom;
  if (createdByName_ == 1) {
    ManageInWorkObjectWarning(this, context_);
    // A feature already set is kept, so a second one is not created.
    if (!feature_) feature_ = CreateCloseFeature();
  }
  SetFeature(feature_);
  QARPrtModifyCmd::BuildGraph();
  if (!feature_) {
    // Without a feature the transition has no condition to wait for: the command leaves at once
    // through cancel, and no panel is shown.
    AddTransition(GetInitialState("NulState"), GetCancelState());
    return;
  }
  dummyAgent_ = new QARDialogAgent("Dummy", QARAgentBhvNone, QARCommandModeUndefined);
  dummyAgent_->Accept(nullptr, 0);
  QARDialogState* state = GetInitialPanelState("NulState");
  state->AddDialogAgent(surfaceAgent_);
  state->AddDialogAgent(dummyAgent_);
  // The state loops onto itself, so the user may replace the surface as often as wanted before OK.
  AddTransition(state, state, IsOutputSetCondition(surfaceAgent_), Action(&C::SelectSurfaceToClose));
  // Closing the panel's window is the panel's Cancel.
  closeAgent_ = new QARDialogAgent("CloseCancel", kDialogAgentBehavior, QARCommandModeUndefined);
  if (panel_) closeAgent_->AcceptOnNotify(panel_, QARDlgWindCloseNotification::ClassName());
  // The widget dialog announces its closing by an event, not a notification. ClosePanelWindow
  // turns the event into the notification accepted here, so both panels end in the same
  // transition.
  if (vidPanel_) {
    closeAgent_->AcceptOnNotify(nullptr, QARDlgDiaCLOSENotification::ClassName());
    QARPrtVidEventSubscription::Subscribe(vidPanel_, QARVidFraWindow::Closed(), this, &C::ClosePanelWindow);
  }
  state->AddDialogAgent(closeAgent_);
  AddTransition(state, GetCancelState(), IsOutputSetCondition(closeAgent_), Action(&C::ExecuteUndo));
  const QARIClose_var closing(feature_.get());
  // An edited feature usually has its surface already, which is highlighted and enables OK; a new
  // one has none, so OK starts disabled.
  const QARISpecObject_var surface = closing ? closing->GetSurface() : QARISpecObject_var();
  Highlight(surface.get());
  if (panel_) {
    panel_->Build();
    panel_->SetVisibility(QARDlgShow);
  }
  if (vidPanel_) widget_ = ShowWithOkCancelForFeature<QARPrtCloseSurfacePanelVidWidget>(vidPanel_, feature_);
  ShowOKSensitivity(static_cast<bool>(surface));
}

// Remembers each element added, so that EmptyHighlight removes just these and leaves alone what
// others put in the set.
void QARPrtModifyCloseCom::Highlight(QARBaseUnknown* element) {
  QARHSO* hso = GetHSO();
  if (!hso || !element) return;
  hso->AddElement(element);
  highlighted_.emplace_back(element);
}

void QARPrtModifyCloseCom::EmptyHighlight() {
  if (QARHSO* hso = GetHSO())
    for (auto it = highlighted_.rbegin(); it != highlighted_.rend(); ++it) hso->RemoveElement(it->get());
  // The list is emptied even when there is no highlight set to remove from.
  highlighted_.clear();
}

void QARPrtModifyCloseCom::ShowOKSensitivity(bool sensitive) {
  if (panel_) panel_->SetOKSensitivity(sensitive ? QARDlgEnable : QARDlgDisable);
  if (vidPanel_) vidPanel_->SetButtonEnableFlag(2, sensitive ? 1 : 0);
}

bool QARPrtModifyCloseCom::SelectSurfaceToClose(void*) {
  EmptySO();
  // The former surface's highlight must go before the new one is added, as EmptyHighlight clears
  // everything in the list.
  EmptyHighlight();
  // Two views of one pick: GetValue is what gets highlighted, GetElementValue the feature element
  // stored as the surface.
  Highlight(surfaceAgent_->GetValue());
  const QARISpecObject_var surface(surfaceAgent_->GetElementValue());
  if (const QARIClose_var closing{feature_.get()}) closing->SetSurface(surface);
  if (QARICallTrac2_var item = ActiveJournalItem()) {
    OrvekReference_var reference = surface ? GetReferenceFromSpec(surface.get()) : OrvekReference_var();
    WriteFeatureEntry(item.get(), "put_Surface", OrvekCloseSurface::ClassName(), OrvekCloseSurface_var(feature_).get(),
                      [&](QARICallTrac2* entry) { entry->SetObjectArgument(1, reference.get(), 1, 1); });
  }
  if (panel_) panel_->ShowSurface();
  if (widget_) widget_->SetProfileContent();
  ShowOKSensitivity(static_cast<bool>(surface));
  // Resets the agent so that the next pick can fire the transition again. It comes last because
  // the values above are read from the agent.
  surfaceAgent_->InitializeAcquisition();
  return true;
}

// The widget dialog's window closed from its frame is its close button.
void QARPrtModifyCloseCom::ClosePanelWindow(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, new QARDlgDiaCLOSENotification);
}

bool QARPrtModifyCloseCom::ExecuteUndo(void*) {
  ExecuteUndoAtEnd();
  return true;
}

// A single plane face cannot be closed; anything else that holds a body may be.
bool QARPrtModifyCloseCom::FilterSurfaceToClose(QARDialogAgent* agent, void*) {
  auto* surfaces = dynamic_cast<QARFeatureImportAgent*>(agent);
  const QARISpecObject_var value(surfaces ? surfaces->GetElementValue() : nullptr);
  // An agent of another type, or a pick without an element, is refused.
  if (!value) return false;
  try {
    const QARBody_var body = QARSurfaceBodyOf(value);
    // An element without a body is let through, since there is no geometry to judge.
    if (!body) return true;
    // One plane face is refused. One cylinder face passes because its type is 0, and so does a
    // body of two plane faces because it has more than one face. The test also guarantees that
    // front() below has a face.
    const bool oneFace = body->GetDomains().size() == 1 && body->GetFaces().size() == 1;
    return !(oneFace && GeometricTypeOf(body->GetFaces().front()->GetSurface()) == kPlaneType);
  } catch (QARError* error) {
    // The error is dropped without a message; the element simply cannot be picked.
    error->Flush();
    return false;
  }
}

// ---------------------------------------------------------------------------------------------
// Activation, cancel, OK
// ---------------------------------------------------------------------------------------------
QARStatusChangeRC QARPrtModifyCloseCom::Activate(QARCommand* cmd, QARNotification* notification) {
  if (feature_ && panel_) panel_->SetVisibility(QARDlgShow);
  // Before there is a feature, no widget is passed, so no indicators are shown.
  return ActivateShowingIndicators(*this, feature_ ? widget_ : nullptr, cmd, notification);
}

QARStatusChangeRC QARPrtModifyCloseCom::Desactivate(QARCommand* cmd, QARNotification* notification) {
  return DesactivateHidingIndicators(*this, widget_, cmd, notification);
}

QARStatusChangeRC QARPrtModifyCloseCom::Cancel(QARCommand* cmd, QARNotification* notification) {
  if (!feature_) return QARPrtModifyCmd::Cancel(cmd, notification);
  if (panel_) panel_->SetVisibility(QARDlgHide);
  auto* cancel = dynamic_cast<QARStateCancelNotification*>(notification);
  if (cancel && cancel->GetType() == 1) ExecuteUndoAtEnd();
  const QARStatusChangeRC answer = QARPrtModifyCmd::Cancel(cmd, notification);
  // Released only after the base's Cancel, during which GiveMyFeature still answers the feature.
  SetFeature(QARISpecObject_var());
  return answer;
}

// Without the host's update command the feature is updated all the same, so that an OK never
// keeps a surface feature its update refuses: it ends as an OK whose update ran.
int QARPrtModifyCloseCom::RunUpdate(QARISpecObject_var feature, int mode, int option) {
  const int ran = QARPrtModifyCmd::RunUpdate(feature, mode, option);
  if (IsUpdateUnreported() && feature) QARXHContext::Guard([&feature] { feature->Update(); });
  // The answer is the base's; the outcome of the extra update is not part of it.
  return ran;
}

// A close surface is accepted only with an object to close, as its panels' OK says; an OK reached
// otherwise is refused with its reason, the command staying open.
bool QARPrtModifyCloseCom::OkAction(void* data) {
  const QARIClose_var closing(feature_.get());
  if (closing && !closing->GetSurface()) {
    ManageError(new QARPrtCloseInputError(0x20000, "PrtCloseNoObject", "QARPrtErrorMsg"));
    return false;
  }
  const bool answer = QARPrtModifyCmd::OkAction(data);
  // Read after the base's OK, which may be what leaves the mark. The extraction does not change
  // the answer returned.
  const QARIPrtClose_var mark(feature_.get());
  if (mark && mark->GetExtractionMark() == 1) {
    ExtractOnError();
    // Cleared whatever the user answered, so the next OK does not ask again for the same mark.
    mark->SetExtractionMark(0);
  }
  return answer;
}

void QARPrtModifyCloseCom::ExtractOnError() {
  if (ManageErrorYesNo("Extract Geometry", "QARPrtModifyCloseCom", "Extract") != 3) return;
  if (QARIUpdateError_var update{feature_.get()}; update && update->IsInError()) {
    // The bodies are collected while the feature is still in error; the reset follows.
    ExtractErrorGeometry();
    update->ResetUpdateError();
  }
  try {
    ExtractedGeometrySet::KeepDeactivated(feature_);
    // Names the base's version on purpose: this class's OkAction would find the mark still at 1
    // and ask the question again.
    QARPrtPanelCmd::OkAction(nullptr);
  } catch (QARError* error) {
    error->Flush();
  }
}

// Each error body becomes a datum of its own, coloured, in a new set named after the feature.
void QARPrtModifyCloseCom::ExtractErrorGeometry() {
  try {
    const std::vector<QARBody_var> bodies = QARGetErrorGeometry(feature_);
    // Returns before the set is made, so no empty set is left in the part.
    if (bodies.empty()) return;
    ExtractedGeometrySet set(feature_);
    int rank = 0;
    // Ranks start at 1: three bodies get 1, 2 and 3. An error ends the loop, is reported, and the
    // caller goes on.
    for (const QARBody_var& body : bodies) set.AppendErrorBodyDatum(*body, ++rank);
  } catch (QARError* error) {
    ManageError(error);
  }
}
