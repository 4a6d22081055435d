// The chamfer definition command: the edges and faces to chamfer (picked, pre-selected, taken
// back, replaced, cleared), the hold curves, and the highlight with OK and Preview following them.
#include <algorithm>

#include "chamfer/ChamferInputs.h"
#include "chamfer/QARPrtChamferSingleAxis.h"
#include "chamfer/QARPrtCreateChamferPanel.h"
#include "chamfer/QARPrtCreateChamferPanelVid.h"
#include "chamfer/QARPrtCreateChamferPanelVidWidget.h"
#include "chamfer/QARPrtModifyChamferCommand.h"
#include "fillet/base/ElementListIfAny.h"
#include "fillet/services/FilletElementCells.h"
#include "framework/agents/RearmAgents.h"
#include "framework/commands/FeatureGeometry.h"
#include "notifications/QARPrtFilterToolbarNotification.h"
#include "notifications/QARPrtUserFilterToolbarListener.h"
#include "qar/agents.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/fillet.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/settings.h"

namespace {

// The edge propagation that shows a chamfer propagation: tangency, minimal, intersection.
int EdgePropagationType(int propagation) {
  // Tangency is the fallback: 0 gives it, and so would 3 or -1, so PropagateSpecs gets a valid
  // type whatever the panel answers.
  if (propagation == 1) return QARPrtEdgePropagationMinimal;
  return propagation == 2 ? QARPrtEdgePropagationIntersection : QARPrtEdgePropagationTangency;
}

// The picked cell as a feature of the part (a temporary body's), or null.
QARISpecObject_var Featurized(QARBaseUnknown* picked) {
  QARIFeaturize_var featurize(picked);
  return featurize ? featurize->Featurize(MfTemporaryBody) : QARISpecObject_var();
}

// The face the path holds, or else its edge; null when it holds neither.
QARBaseUnknown* PickedFaceOrEdge(QARPathElement* path) {
  QARBaseUnknown* picked = path->FindElement(QARIRSur::ClassId());
  return picked ? picked : path->FindElement(QARIREdge::ClassId());
}

// The cells of from that cells does not hold yet, appended in order.
void AppendNew(QARListPtrQARCell& cells, const QARListPtrQARCell& from) {
  // Positions start at 1, so a Locate result of 0 means absent. With cells {a, b} and from {b, c,
  // c} the outcome is a, b, c: the second c is found already.
  for (int i = 1; i <= from.Size(); ++i)
    if (!cells.Locate(from[i])) cells.Append(from[i]);
}

// Throws and does not return, which callers rely on: the code after a call runs only for picks
// that passed. Each caller takes the path out of the highlight first, as nothing after the throw
// could do it.
[[noreturn]] void Refuse(int id, const char* key) {
  (new QARPrtFilletInputError(id, key, "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
}

}  // namespace

void QARPrtModifyChamferCommand::RemoveFromHighlight(QARPathElement* path) {
  if (QARHSO* hso = GetHSO(); hso && path) hso->RemoveElement(path);
}

// pending_ holds one reference per path, taken with AddRef where the pick handlers push it.
// Clearing the list afterwards keeps a second call from releasing the same paths twice.
void QARPrtModifyChamferCommand::ReleasePending() {
  for (QARPathElement* path : pending_) path->Release();
  pending_.clear();
}

// In the shape and volume contexts a chamfer without support takes the result its first
// selection lies on; the kind of the support decides the options the chamfer offers.
void QARPrtModifyChamferCommand::TakeSupportFrom(QARIBRepAccess_var access) {
  if ((!IsInShapeContext() && !IsInVolumeContext()) || !chamfer_) return;
  if (!chamfer_->GetSupport()) {
    if (const QARISpecObject_var taken = UpdateResultIn(QARISpecObject_var(chamfer_), access))
      chamfer_->SetSupport(taken);
  }
  const QARISpecObject_var support = chamfer_->GetSupport();
  if (!support) return;
  if (panel_) panel_->SetSupport(support);
  RefreshWidget(QARPrtCreateChamferPanelVidWidget::UpdateSupport);
  ApplySupportKind(support);
}

// On a volume the chamfer trims its support (unless the host allows otherwise) and has no
// extremities to choose; on a surface of the shape context both options are offered.
void QARPrtModifyChamferCommand::ApplySupportKind(const QARISpecObject_var& support) {
  using W = QARPrtCreateChamferPanelVidWidget;
  QARISpecObject_var behaving = support;
  if (QARISlaveGeometry_var slave{support}) behaving = slave->GetMasterElement();
  int contextType = 0;
  // The volume test comes before the context test, so a volume support in the shape context ends
  // up with VolumeContext and no extremities to choose. ShapeContext is left for the other
  // supports there.
  if (FeatureIsVolume(behaving.get())) {
    if (!prt_Allowed_NoTrim_Volume) {
      if (panel_) panel_->SetTrimSupportSensitivity(QARDlgDisable);
      if (widget_) widget_->SetSensitivity(W::TrimSupportOption, 0);
      // The control has just been disabled, so the user could not undo a 1 that was set earlier;
      // it goes to 0 here.
      if (chamfer_->GetTrimSupport() == 1) chamfer_->SetTrimSupport(0);
    }
    if (panel_) panel_->SetExtremitiesSensitivity(QARDlgDisable);
    if (widget_) widget_->SetSensitivity(W::ExtremitiesOption, 0);
    contextType = VolumeContext;
  } else if (IsInShapeContext()) {
    if (panel_) panel_->SetExtremitiesSensitivity(QARDlgEnable);
    if (widget_) widget_->SetSensitivity(W::ExtremitiesOption, 1);
    // This mode is the command's own, not the chamfer's mode that chamfer_->GetMode() gives. At 0
    // the trim option keeps the sensitivity it had.
    if (GetMode() != 0) {
      if (panel_) panel_->SetTrimSupportSensitivity(QARDlgEnable);
      if (widget_) widget_->SetSensitivity(W::TrimSupportOption, 1);
    }
    contextType = ShapeContext;
  } else {
    return;
  }
  chamfer_->SetContextType(contextType);
}

bool QARPrtModifyChamferCommand::InGeometricalSet() {
  const QARSpecObject* spec = QARSpecObject::From(QARISpecObject_var(chamfer_).get());
  return spec && QARMecModServices::IsAGS(spec->GetFatherObject());
}

// Returns quietly when the element suits or the check does not apply, and throws otherwise, so a
// caller must be ready for a QARError. In a geometrical set the element has to lie on the support;
// elsewhere it is enough that the chamfer accepts it.
void QARPrtModifyChamferCommand::CheckSupportSelection(QARPathElement* path) {
  if ((!IsInShapeContext() && !IsInVolumeContext()) || !chamfer_ || !path) return;
  bool suits = false;
  if (InGeometricalSet()) {
    suits = SUCCEEDED(CheckElementOnSupport(path));
  } else {
    const QARIBRepAccess_var access(PickedFaceOrEdge(path));
    suits = access && chamfer_->IsAccepted(access.get()) != 0;
  }
  if (suits) return;
  RemoveFromHighlight(path);
  Refuse(0x20001, "PrtChamferInp1");
}

HRESULT QARPrtModifyChamferCommand::CheckElementOnSupport(QARPathElement* path) {
  if (!chamfer_ || !path) return E_FAIL;
  const QARIBRepAccess_var access(PickedFaceOrEdge(path));
  return access ? chamfer_->IsOnSupport(access.get()) : E_FAIL;
}

// Tries the face out: GetLimitCells computes the limiting cells for it in the body, and at least
// one cell means the face can be chamfered. The cell list is local and is dropped with the answer.
int QARPrtModifyChamferCommand::CheckFaceToChamfer(QARBaseUnknown* face, QARBaseUnknown* body) {
  const QARIRSur_var surface(face);
  if (!chamfer_ || !surface) return 0;
  const QARISpecObject_var feature(chamfer_);
  const QARBaseUnknown_var container = feature->GetFeatContainer();
  const auto configuration =
      QARHandle<QARMfAlgoConfig>::Adopt(QARMfAlgoConfigServices::GetConfiguration(feature.get()));
  QARCGMJournalList journal;
  QARTopData data(configuration.get(), &journal);
  QARListPtrQARCell cells;
  GetLimitCells(&data, container.get(), surface, QARListPtrQARIRSur(), feature, 1, 1, body, cells);
  return cells.Size() > 0 ? 1 : 0;
}

// The input body comes first, then the support in the shape and volume contexts, and null
// otherwise. chamfer_ has to be set, since its support is read without a test; AddElementToChamfer
// sees to that before it calls AddPendingPath.
QARBaseUnknown_var QARPrtModifyChamferCommand::CheckedBody() {
  if (const QARIShapeInOutAccess_var inOut{chamfer_}; inOut)
    if (QARBody_var body = inOut->GetInputBody()) return QARBaseUnknown_var(body.get());
  if (IsInShapeContext() || IsInVolumeContext()) return QARBaseUnknown_var(chamfer_->GetSupport().get());
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Picks
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyChamferCommand::ActSelectObject(void*) {
  // The element to replace goes before the new pick is checked. If it was the last one,
  // WithdrawFromChamfer also drops the support in the shape and volume contexts, so the new pick
  // can choose another.
  if (elementToReplace_) WithdrawElementToChamfer(ElementListIfAny(elementToReplace_));
  QARHandle<QARPathElement> path(objectAgent_->GetValue());
  RearmAgents({objectFieldAgent_, objectAgent_});
  try {
    QARBaseUnknown* edge = path ? path->FindElement(QARIREdge::ClassId()) : nullptr;
    // A face is looked for only without an edge, so at most one of the two is set, and the
    // expression edge ? edge : face below names the pick.
    QARBaseUnknown* face = path && !edge ? path->FindElement(QARIRSur::ClassId()) : nullptr;
    if (chamfer_ && (edge || face)) {
      // An edge cannot be hold curve and element at once; ActSelectHoldCurve makes the opposite
      // check with the same message.
      if (edge && SameCellsIn(chamfer_->GetHoldCurves(), Featurized(edge))) {
        RemoveFromHighlight(path.get());
        Refuse(0x20012, "PrtFilletInp12");
      }
      if (IsInFunctionalContext() &&
          FAILED(CheckFunctionalFilletInputs(QARISpecObject_var(chamfer_), QARBaseUnknown_var(path.get()),
                                             QARBaseUnknown_var(edge ? edge : face)))) {
        RemoveFromHighlight(path.get());
        return true;
      }
      QARIBRepAccess_var access(edge ? edge : face);
      const bool onSupportContext = IsInShapeContext() || IsInVolumeContext();
      if (onSupportContext) {
        // The support has to be taken first, because the checks that follow measure the element
        // against it; for a first pick there would be nothing to measure against.
        TakeSupportFrom(access);
        CheckSupportSelection(path.get());
      }
      const bool accepted = onSupportContext ? SUCCEEDED(CheckElementOnSupport(path.get()))
                                             : access && chamfer_->IsAccepted(access.get()) != 0;
      if (!accepted) {
        RemoveFromHighlight(path.get());
        // Refuse does not return, so the second call is reached by faces only.
        if (edge) Refuse(0x20006, "PrtFilletInp6");
        Refuse(0x20007, "PrtFilletInp7");
      }
      // The local handle lets go of its reference when the method ends, so pending_ needs one of
      // its own, which ReleasePending gives back.
      path->AddRef();
      pending_.push_back(path.get());
    }
    // Runs also when the pick held neither an edge nor a face: with nothing pending it still
    // applies the panel's state and redraws the highlight.
    AddElementToChamfer();
    // Until the user left the objects, the value is typed right after the picks.
    if (widget_ && nulStateDepartures_ == 0) widget_->SetFocusInMainParameterEditor(1);
  } catch (QARError* error) {
    ManageError(error);
  }
  return true;
}

// A pre-selected element that does not suit the chamfer's support takes the support it gave
// away again, so that the next pick chooses it afresh.
bool QARPrtModifyChamferCommand::ActInitialSelection(void*) {
  try {
    QARCSO* selection = GetCSO();
    const bool onSupportContext = IsInShapeContext() || IsInVolumeContext();
    for (int i = 1; chamfer_ && selection && i <= selection->GetSize(); ++i) {
      QARBaseUnknown* object = selection->GetElement(i);
      if (!object) break;
      auto* path = dynamic_cast<QARPathElement*>(object);
      if (!path) continue;
      QARBaseUnknown* picked = PickedFaceOrEdge(path);
      QARIBRepAccess_var access(picked);
      if (!access) continue;
      // In the functional context a successful input check is enough by itself to accept the
      // element below; a failed one leaves the decision to the other tests.
      const bool resolved = IsInFunctionalContext() &&
                            SUCCEEDED(CheckFunctionalFilletInputs(
                                QARISpecObject_var(chamfer_), QARBaseUnknown_var(path), QARBaseUnknown_var(picked)));
      if (onSupportContext) {
        if (!chamfer_->GetSupport()) TakeSupportFrom(access);
        try {
          CheckSupportSelection(path);
        } catch (QARError*) {
          chamfer_->SetSupport(QARISpecObject_var());
          if (panel_) panel_->SetSupport(QARISpecObject_var());
          RefreshWidget(QARPrtCreateChamferPanelVidWidget::UpdateSupport);
          // Passed on to the outer handler, which shows it; the rest of the selection is not
          // examined.
          throw;
        }
      }
      const bool accepted = resolved || chamfer_->IsAccepted(access.get()) != 0 ||
                            (onSupportContext && SUCCEEDED(CheckElementOnSupport(path)));
      if (!accepted) continue;
      path->AddRef();
      pending_.push_back(path);
    }
    ProcessPreselectedVertices();
    // The pending paths carry their own references, so emptying the selection does not take them
    // away before AddElementToChamfer reads them.
    if (selection) selection->Empty();
    if (!pending_.empty()) AddElementToChamfer();
  } catch (QARError* error) {
    ManageError(error);
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Adding and withdrawing
// ---------------------------------------------------------------------------------------------
QARISpecObject_var QARPrtModifyChamferCommand::HeldElementOf(QARPathElement* path,
                                                             const QARListValQARISpecObject_var& elements) {
  // The pick becomes a fresh feature, so it is matched with the held elements through SameCellsIn,
  // not by pointer; what returns is the held element, ready to be withdrawn.
  QARBaseUnknown* picked = path->FindElement(QARIREdge::ClassId());
  if (!picked) picked = path->FindElement(QARIRSur::ClassId());
  return SameCellsIn(elements, Featurized(picked));
}

int QARPrtModifyChamferCommand::IntersectMode() {
  // Without a listener the mode is 0. A chamferIntersectMode_ of 0 or more wins over the
  // listener's mode: with 0 kept and the listener at 2 the answer is 0, and with -1 kept it is 2.
  if (!listener_) return 0;
  return chamferIntersectMode_ >= 0 ? chamferIntersectMode_ : static_cast<int>(listener_->GetIntersectionMode());
}

void QARPrtModifyChamferCommand::FollowIntersectModeOf(const QARISpecObject_var& first) {
  if (!listener_ || !first) return;
  const QARIMfIntersectionEdge_var intersection(first);
  // An element that is no intersection edge gives 0, an intersection edge of kind 0 gives 2 and
  // one of another kind gives 1. ActChangeIntersectMode ends the rule of this value by setting -1.
  chamferIntersectMode_ = !intersection ? 0 : intersection->GetIntersectionKind() == 0 ? 2 : 1;
  if (panel_) panel_->SetPropagationCombo(chamferIntersectMode_);
  if (widget_) widget_->SetPropagationCombo(chamferIntersectMode_);
}

QARISpecObject_var QARPrtModifyChamferCommand::FeaturizeEdge(QARBaseUnknown* edge, int intersectMode) {
  QARIFeaturize_var featurize(edge);
  if (!featurize) return nullptr;
  unsigned mode = MfTemporaryBody;
  // The intersection flags are added in the shape and volume contexts alone; elsewhere the edge is
  // featurized plainly whatever the intersect mode.
  if (IsInShapeContext() || IsInVolumeContext()) {
    if (intersectMode == 1) mode |= MfFeaturizeC1Intersection;
    if (intersectMode == 2) mode |= MfFeaturizeIntersection;
  }
  return featurize->Featurize(mode);
}

// In intersect-edge mode 2 an intersection edge replaces every element the chamfer holds.
void QARPrtModifyChamferCommand::AddPendingPath(QARPathElement* path, QARListValQARISpecObject_var& added,
                                                QARListValQARISpecObject_var& withdrawn) {
  QARBaseUnknown* edge = path->FindElement(QARIREdge::ClassId());
  QARBaseUnknown* picked = edge ? edge : path->FindElement(QARIRSur::ClassId());
  QARIBRepAccess_var access(picked);
  const int intersectMode = IntersectMode();
  // Faces are taken in intersect mode 0 only; in modes 1 and 2 a picked face is dropped without a
  // message.
  if (!access || (!edge && intersectMode != 0)) return;
  QARISpecObject_var element = edge ? FeaturizeEdge(edge, intersectMode) : Featurized(picked);
  // An element selected twice before the command (two paths to it) is added once, and so
  // journaled once.
  if (!element || SameCellsIn(added, element) || FAILED(ConfirmShellPropagation(element.get()))) return;
  if (!edge && CheckFaceToChamfer(picked, CheckedBody().get()) != 1) {
    RemoveFromHighlight(path);
    Refuse(0x20002, "PrtFilletInp2");
  }
  if (edge && !QARIsBrepSharp(access->GetCell())) {
    RemoveFromHighlight(path);
    Refuse(0x20001, "PrtFilletInp1");
  }
  if (edge && intersectMode == 2) {
    // The featurized edge may turn out to be another kind of feature; in mode 2 it must be an
    // MfIntersectionEdge, otherwise the pick is refused before any held element is noted for
    // withdrawal.
    QARSpecObject* made = QARSpecObject::From(element.get());
    if (!made || !made->IsSubTypeOf("MfIntersectionEdge")) {
      RemoveFromHighlight(path);
      (new QARPrtInputError(0x20039, "PrtFilletInp39", "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
    }
    const QARListValQARISpecObject_var held = chamfer_->GetElementsToChamfer();
    for (int i = 1; i <= held.Size(); ++i) withdrawn.Append(held[i]);
  }
  added.Append(element);
}

// The pending selections are processed in order. A refused one stops the processing with its
// message, but what the selections before it added or took back stays done.
bool QARPrtModifyChamferCommand::AddElementToChamfer() {
  // The paths are released even without a chamfer, or their references would stay behind.
  if (!chamfer_) {
    ReleasePending();
    return false;
  }
  // Kept until the end, so that the picks before it are applied and displayed before its message
  // comes.
  QARError* refusal = nullptr;
  try {
    // Read once before the loop, so the whole batch is compared with what the chamfer held
    // beforehand, not with what this batch adds; repeats within the batch are caught in
    // AddPendingPath.
    const QARListValQARISpecObject_var elements = chamfer_->GetElementsToChamfer();
    QARListValQARISpecObject_var added;
    QARListValQARISpecObject_var withdrawn;
    for (QARPathElement* path : pending_) {
      try {
        if (QARISpecObject_var held = HeldElementOf(path, elements)) {
          withdrawn.Append(held);
          continue;
        }
        AddPendingPath(path, added, withdrawn);
      } catch (QARError* error) {
        refusal = error;
        break;
      }
    }
    // Picking a held element while another is to be replaced cancels the replacement.
    if (elementToReplace_ && withdrawn.Size() > 0) {
      withdrawn = QARListValQARISpecObject_var();
      elementToReplace_ = nullptr;
    }
    QARListValQARISpecObject_var ribbons;
    // Adding comes before withdrawing. When a new element replaces the last held one, the chamfer
    // is then not empty in between, and WithdrawFromChamfer does not drop its support.
    if (added.Size() > 0) AddToChamfer(added, withdrawn, ribbons);
    if (withdrawn.Size() > 0) WithdrawFromChamfer(withdrawn);
    // A refused selection alone changes nothing, not even what the panel shows.
    if (!refusal || added.Size() > 0 || withdrawn.Size() > 0) ApplyPanelState(ribbons);
    const int mode = chamfer_->GetMode();
    // In a hold-curve mode the dimensions wait until there is a curve; in the other modes they are
    // shown at once.
    if (!IsHoldCurveMode(mode) || chamfer_->GetHoldCurves().Size() > 0) ShowChamferDimensions();
    RefreshArrows();
    ReleasePending();
    UpdateChamferHighlight();
    if (panel_ && withdrawn.Size() > 0) ManagePREVIEWSensitivity(1);
  } catch (QARError* error) {
    ReleasePending();
    if (panel_) panel_->UpdateObjectsToChamfer();
    RefreshWidget(QARPrtCreateChamferPanelVidWidget::UpdateObjects);
    ManageError(error);
  }
  if (refusal) ManageError(refusal);
  return true;
}

void QARPrtModifyChamferCommand::AddToChamfer(const QARListValQARISpecObject_var& added,
                                              QARListValQARISpecObject_var& withdrawn,
                                              QARListValQARISpecObject_var& ribbons) {
  // The elements have to be in first, as CreateSingleAxisArrows reads the chamfer's ribbon list
  // and returns in ribbons just those that had no arrow yet.
  chamfer_->AddElementsToChamfer(added);
  CreateSingleAxisArrows(ribbons);
  if (elementToReplace_) withdrawn.Append(elementToReplace_);
  elementToReplace_ = nullptr;
  if (panel_) panel_->UpdateObjectsToChamfer();
  RefreshWidget(QARPrtCreateChamferPanelVidWidget::UpdateObjects);
  for (int i = 1; i <= added.Size(); ++i) LogElementEntry("AddElementToChamfer", added[i]);
}

// The panel and the corner list are refreshed whether or not the withdrawal succeeded, but the
// journal gets its entries on success alone. With the last element gone the support goes too, in
// the shape and volume contexts, so that the next pick can choose a new one.
void QARPrtModifyChamferCommand::WithdrawFromChamfer(const QARListValQARISpecObject_var& withdrawn) {
  if (QARIPrtChamfer_var prt{chamfer_}; prt && prt_create_by_vertex)
    for (int i = 1; i <= withdrawn.Size(); ++i) prt->RemoveCornersOf(withdrawn[i]);
  const HRESULT withdrawal = chamfer_->WithdrawElementsToChamfer(withdrawn);
  if (panel_) panel_->UpdateObjectsToChamfer();
  RefreshWidget(QARPrtCreateChamferPanelVidWidget::UpdateObjects);
  RefreshCornerList();
  if ((IsInShapeContext() || IsInVolumeContext()) && chamfer_->GetElementsToChamfer().Size() == 0) {
    chamfer_->SetSupport(QARISpecObject_var());
    if (panel_) panel_->SetSupport(QARISpecObject_var());
    RefreshWidget(QARPrtCreateChamferPanelVidWidget::UpdateSupport);
  }
  if (SUCCEEDED(withdrawal))
    for (int i = 1; i <= withdrawn.Size(); ++i) LogElementEntry("WithdrawElementToChamfer", withdrawn[i]);
}

// The chamfer takes what the panel shows, journaled on every pick and take-back, also when
// unchanged; the new ribbons take its orientation.
void QARPrtModifyChamferCommand::ApplyPanelState(const QARListValQARISpecObject_var& ribbons) {
  const int mode = PanelMode();
  chamfer_->SetMode(mode);
  JournalMode(mode);
  const int propagation = PanelPropagation();
  chamfer_->SetPropagation(propagation);
  JournalPropagation(propagation);
  const int orientation = PanelOrientation();
  // Only ribbons that just got their arrow are turned; the older ones keep the orientation they
  // have, and JournalOrientation records where they differ.
  for (int i = 1; i <= ribbons.Size(); ++i)
    if (QARIPrtChamferRibbon_var(ribbons[i])) chamfer_->SetRibbonOrientation(orientation, ribbons[i]);
  JournalOrientation(orientation, false);
}

void QARPrtModifyChamferCommand::WithdrawElementToChamfer(const QARListValQARISpecObject_var& elements) {
  elementToReplace_ = nullptr;
  if (elements.Size() == 0 || !chamfer_) return;
  try {
    WithdrawFromChamfer(elements);
    ShowChamferDimensions();
    RefreshArrows();
    UpdateChamferHighlight();
    UpdatePanelSensitivity(chamfer_->GetMode());
    // Asked after the withdrawal: the functional support and the preview are reset only when
    // nothing is left to chamfer.
    const bool empty = chamfer_->GetElementsToChamfer().Size() == 0;
    if (IsInFunctionalContext() && empty) ResetFeatureSupport(QARISpecObject_var(chamfer_), 1);
    if (empty) ResetPreviewVisu();
  } catch (QARError* error) {
    // A withdrawal that failed says nothing: the list shows what the chamfer kept.
    if (panel_) panel_->UpdateObjectsToChamfer();
    RefreshWidget(QARPrtCreateChamferPanelVidWidget::UpdateObjects);
    error->Flush();
  }
}

bool QARPrtModifyChamferCommand::ActClearObjectsToChamfer(void*) {
  if (chamfer_) {
    const QARListValQARISpecObject_var elements = chamfer_->GetElementsToChamfer();
    if (elements.Size() > 0) {
      WithdrawElementToChamfer(elements);
      // WithdrawElementToChamfer resets the preview when the chamfer ends up empty; this call does
      // it also when the withdrawal failed and elements remain.
      ResetPreviewVisu();
    }
  }
  clearObjectsAgent_->InitializeAcquisition();
  return true;
}

// ---------------------------------------------------------------------------------------------
// Hold curves
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyChamferCommand::ActSelectHoldCurve(void*) {
  try {
    // The curve to replace goes first, with its own journal entry, even if the new pick turns out
    // to be refused below.
    if (holdCurveToReplace_) {
      RemoveHoldCurves(ElementListIfAny(holdCurveToReplace_));
      holdCurveToReplace_ = nullptr;
    }
    QARHandle<QARPathElement> path(holdCurveAgent_->GetValue());
    holdCurveAgent_->InitializeAcquisition();
    QARBaseUnknown* edge = path ? path->FindElement(QARIREdge::ClassId()) : nullptr;
    if (chamfer_ && edge) {
      const QARISpecObject_var curve = Featurized(edge);
      if (SameCellsIn(chamfer_->GetElementsToChamfer(), curve)) {
        RemoveFromHighlight(path.get());
        Refuse(0x20012, "PrtFilletInp12");
      }
      // Picking works as a switch: a held curve is taken out, a new one is put in, and a pick that
      // gives no feature changes nothing. The held object, not the fresh one, is what gets removed
      // and journaled.
      if (QARISpecObject_var held = SameCellsIn(chamfer_->GetHoldCurves(), curve)) {
        chamfer_->RemoveHoldCurve(held);
        LogElementEntry("WithdrawHoldCurve", held);
      } else if (curve) {
        chamfer_->AddHoldCurve(curve);
        LogElementEntry("AddHoldCurve", curve);
      }
      if (panel_) panel_->SetHoldCurves(chamfer_->GetHoldCurves());
      RefreshWidget(QARPrtCreateChamferPanelVidWidget::UpdateHoldCurves);
      UpdateChamferHighlight();
    }
    if (chamfer_ && chamfer_->GetHoldCurves().Size() > 0 && chamfer_->GetElementsToChamfer().Size() > 0)
      ShowChamferDimensions();
  } catch (QARError* error) {
    ManageError(error);
  }
  return true;
}

void QARPrtModifyChamferCommand::RemoveHoldCurves(const QARListValQARISpecObject_var& curves) {
  holdCurveToReplace_ = nullptr;
  if (curves.Size() == 0 || !chamfer_) return;
  for (int i = 1; i <= curves.Size(); ++i) {
    chamfer_->RemoveHoldCurve(curves[i]);
    LogElementEntry("WithdrawHoldCurve", curves[i]);
  }
  if (panel_) panel_->SetHoldCurves(chamfer_->GetHoldCurves());
  RefreshWidget(QARPrtCreateChamferPanelVidWidget::UpdateHoldCurves);
  ShowChamferDimensions();
  RefreshArrows();
  UpdateChamferHighlight();
}

bool QARPrtModifyChamferCommand::ActClearHoldCurves(void*) {
  if (chamfer_) {
    const QARListValQARISpecObject_var curves = chamfer_->GetHoldCurves();
    if (curves.Size() > 0) RemoveHoldCurves(curves);
  }
  clearHoldCurvesAgent_->InitializeAcquisition();
  return true;
}

// ---------------------------------------------------------------------------------------------
// Highlight
// ---------------------------------------------------------------------------------------------
void QARPrtModifyChamferCommand::UpdateChamferHighlight() {
  // The whole highlight is rebuilt from the chamfer's present elements, so this has to run after a
  // change to them; OK and Preview are set from the same state.
  if (!chamfer_) return;
  // The edges the chamfer goes along, those its propagation reaches drawn apart.
  const QARISpecObject_var feature(chamfer_);
  const auto container = feature->GetFeatContainer();
  const int type = EdgePropagationType(PanelPropagation());
  const QARListValQARISpecObject_var elements = chamfer_->GetElementsToChamfer();
  const int mode = chamfer_->GetMode();
  QARListPtrQARCell reached;
  const QARListPtrQARCell propagated = PropagateSpecs(elements, type, container.get(), reached, feature);
  QARListPtrQARCell shown;
  AppendNew(shown, propagated);
  HidePreviewVisu();
  if (QARHSO* hso = GetHSO()) {
    hso->Empty();
    // The setback dimensions shown stay shown.
    for (int i = 1; dimensionHighlights_ && i <= dimensionHighlights_->Size(); ++i)
      hso->AddElement((*dimensionHighlights_)[i].get());
  }
  CreateListEdgeForISO(&firstRep_, shown, reached, 255, 0, 0, 2, 2);
  // In the hold-curve modes the second highlight draws the elements with their hold curves in blue.
  QARListPtrQARCell all;
  // Starts as a copy of the first highlight. Outside the hold-curve modes it stays that, drawn in
  // red with nothing reached; in them the curves join and the colour turns to pure blue (0, 0,
  // 255).
  AppendNew(all, shown);
  QARListPtrQARCell curvesReached;
  unsigned red = 255;
  unsigned blue = 0;
  if (IsHoldCurveMode(mode)) {
    const QARListPtrQARCell curves =
        PropagateSpecs(chamfer_->GetHoldCurves(), type, container.get(), curvesReached, feature);
    AppendNew(all, curves);
    red = 0;
    blue = 255;
  }
  CreateListEdgeForISO(&secondRep_, all, curvesReached, red, 0, blue, 2, 2);
  ShowPreviewVisu(1);
  // With two elements and no curve, a hold-curve mode is incomplete and OK and Preview are
  // disabled; the same two elements in mode 1 are complete.
  const bool complete = elements.Size() > 0 && (!IsHoldCurveMode(mode) || chamfer_->GetHoldCurves().Size() > 0);
  if (panel_) panel_->SetOKSensitivity(complete ? QARDlgEnable : QARDlgDisable);
  if (vidPanel_) vidPanel_->SetButtonEnableFlag(QARVidButtonOK, complete ? 1 : 0);
  ManagePREVIEWSensitivity(complete ? 1 : 0);
}

// ---------------------------------------------------------------------------------------------
// Intersect-edge mode
// ---------------------------------------------------------------------------------------------
// The propagation follows the mode: intersection in mode 2, tangency in mode 1; the elements
// picked in the former mode go, with a warning.
bool QARPrtModifyChamferCommand::ActChangeIntersectMode(void* data) {
  // From now on the user's mode rules.
  chamferIntersectMode_ = -1;
  // The notification is read before the agent is rearmed below; another kind of notification, or
  // no agent, counts as mode 0.
  auto* change = intersectModeAgent_
                     ? dynamic_cast<QARPrtFilterToolbarNotification*>(intersectModeAgent_->GetCurrentNotification())
                     : nullptr;
  const int mode = change ? change->GetNewMode() : 0;
  if (intersectModeAgent_) intersectModeAgent_->InitializeAcquisition();
  if (!chamfer_) return true;
  if (panel_) panel_->SetPropagationCombo(mode);
  if (widget_) widget_->SetPropagationCombo(mode);
  if (mode == 2 && chamfer_->GetPropagation() != 2) chamfer_->SetPropagation(2);
  if (mode == 1 && chamfer_->GetPropagation() != 0) chamfer_->SetPropagation(0);
  // The refilled widget list shows no line until a refresh: it shows the chamfer's propagation, so
  // that the propagation taken from it below is the one just set, as with the classic list.
  RefreshWidget(QARPrtCreateChamferPanelVidWidget::UpdateMode);
  const QARListValQARISpecObject_var elements = chamfer_->GetElementsToChamfer();
  if (elements.Size() > 0) {
    ManageWarningOK("QARPrtModifyFilletCommand", "FilletPropagation");
    WithdrawElementToChamfer(elements);
  }
  // The elements are withdrawn by now, so this journals the propagation taken from the panel and
  // redraws the highlight without them.
  return ActChangePropagation(data);
}
