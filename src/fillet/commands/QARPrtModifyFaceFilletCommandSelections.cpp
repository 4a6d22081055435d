// The face-face fillet command's selections: faces, hold curve and spine, near point, edges to keep,
// limiting elements and options, each written to the fillet, its panel and the macro journal.
#include <string>
#include <vector>

#include "fillet/commands/QARPrtModifyFaceFilletCommand.h"
#include "fillet/handles/QARPrtFilletMultiAxis.h"
#include "fillet/panels/QARPrtCreateFaceFilletPanel.h"
#include "fillet/vid/QARPrtFaceFaceFilletPanelVid.h"
#include "fillet/vid/QARPrtFaceFaceFilletPanelVidWidget.h"
#include "framework/agents/RearmAgents.h"
#include "framework/commands/OneElementList.h"
#include "framework/commands/SameObject.h"
#include "qar/agents.h"
#include "qar/automation.h"
#include "qar/brep.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/fillet.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/journal.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/settings.h"

namespace {

// The callers here treat the result as possibly null and test it before they reach the editor's
// HSO or CSO.
QARFrmEditor* Editor() { return QARFrmEditor::GetCurrentEditor(); }

void Unhighlight(QARBaseUnknown* element) {
  // The element is taken out only when there is an editor, it has an HSO and the element is not
  // null; otherwise the call does nothing.
  if (QARFrmEditor* editor = Editor(); editor && editor->GetHSO() && element) editor->GetHSO()->RemoveElement(element);
}

// The labels of the cells an element designates, with the feature it designates them on.
struct Designation {
  // Raw pointer used only to compare identities; a Designation lives for the length of one
  // comparison and owns nothing through it.
  QARBaseUnknown* support = nullptr;
  // The defaulted equality compares labels position by position, so two designations match only
  // with the same support and the same labels in the same order.
  std::vector<std::string> cells;
  bool operator==(const Designation&) const = default;
};

// Reads an element through its BRep interface: the feature that supports it, then the label of
// each cell it gives access to. Accesses without a cell are left out. An element with no BRep
// interface gives an empty Designation.
Designation DesignationOf(const QARISpecObject_var& element) {
  Designation designation;
  QARIMfBRep_var brep(element.get());
  if (!brep) return designation;
  designation.support = QARSpecObject::From(brep->GetSupport().get());
  QARListValQARBaseUnknown_var accesses;
  brep->GetBRepElements(accesses);
  // QAR lists count from 1, so the loop runs from 1 to Size() inclusive.
  for (int i = 1; i <= accesses.Size(); ++i)
    if (QARIBRepAccess_var access = QARIBRepAccess_var(accesses[i].get()); access && access->GetCell())
      designation.cells.push_back(access->GetCell()->GetLabel());
  return designation;
}

// Featurizing the same face twice can give two distinct objects, so pointer identity is tried
// first and the designations are compared after it. With f1 and f2 both made on Pad.1 and both
// giving the one label "A", the pointers differ but the result is true. A null on either side
// gives false, so an empty face slot never matches a pick.
bool SameDesignation(const QARISpecObject_var& a, const QARISpecObject_var& b) {
  return a && b && (a.get() == b.get() || DesignationOf(a) == DesignationOf(b));
}

// Gives the 1-based position of the first element with the same designation, or 0 when there is
// none, so the result serves both as a test and as an index into the list.
int Find(const QARListValQARISpecObject_var& list, const QARISpecObject_var& element) {
  for (int i = 1; i <= list.Size(); ++i)
    if (SameDesignation(list[i], element)) return i;
  return 0;
}

}  // namespace

// ---- Journal -------------------------------------------------------------------------------------

void QARPrtModifyFaceFilletCommand::WriteEntry(const char* method, const QARISpecObject_var& element,
                                               bool withArgument) {
  // An entry needs the fillet's automation object as its receiver and an active log to go to. When
  // either is missing the method returns without writing, so callers need not check whether a
  // macro is being recorded.
  OrvekFaceFillet_var automation(GetFillet().get());
  if (!automation) return;
  QARICallTrac2_var item = QARICallTrac2_var::Adopt(QARIExecLogEnv::QueryActiveLog2());
  if (!item) return;
  // The second value is the argument count and must agree with what follows: "Remove_Spine"
  // declares 0 and sets none, "put_FirstFace" declares 1 and sets argument 1 below.
  item->SetMethod(method, withArgument ? 1 : 0);
  item->SetReceiver(OrvekFaceFillet::ClassName(), automation.get());
  // A null element with withArgument true still writes an argument, the part's null reference from
  // ReferenceOf. That is how the macro records an emptied slot such as put_FirstFace with nothing
  // in it.
  if (withArgument) item->SetObjectArgument(1, ReferenceOf(element).get(), 1, 1);
  QARIExecLogEnv::InsertLogItem(item);
}

// Turns an element into the reference the macro can name. For a null element it asks the part that
// contains the fillet for its null reference, and gives an empty handle if there is no fillet or
// its container is not a part.
QARBaseUnknown_var QARPrtModifyFaceFilletCommand::ReferenceOf(const QARISpecObject_var& element) const {
  if (element) return QARBaseUnknown_var(GetReferenceFromSpec(element.get()).get());
  OrvekPart_var part(GetFillet() ? GetFillet()->GetFeatContainer() : nullptr);
  return part ? QARBaseUnknown_var(part->GetNullReference().get()) : QARBaseUnknown_var();
}

// Despite its name this only journals the first face. The fillet itself changes through
// QARIFaceFillet::SetFirstFace, so callers must make both calls to keep the macro and the model in
// step.
void QARPrtModifyFaceFilletCommand::SetFace1(const QARISpecObject_var& face) {
  WriteEntry("put_FirstFace", face, true);
}
// Journals the second face only, in the same way as SetFace1; the caller also calls SetSecondFace.
void QARPrtModifyFaceFilletCommand::SetFace2(const QARISpecObject_var& face) {
  WriteEntry("put_SecondFace", face, true);
}

// ---- Helpers -------------------------------------------------------------------------------------

QARISpecObject_var QARPrtModifyFaceFilletCommand::Featurized(QARBaseUnknown* element) const {
  // Makes a feature from a picked cell so that the fillet can refer to it. The result is null when
  // the element is null or cannot be featurized, and the callers then leave the fillet without the
  // new element.
  QARIFeaturize_var featurize(element);
  return featurize ? featurize->Featurize(MfTemporaryBody) : nullptr;
}

void QARPrtModifyFaceFilletCommand::CreateDimensions() {
  QARISpecObject_var part(GetFillet() ? GetFillet()->GetFeatContainer() : nullptr);
  ActCreateDimensions(part);
}

// Called when the fillet has lost both faces. In the shape, volume and functional contexts the
// support came with the faces, so it is reset and the panel's reference element is emptied; in
// other contexts nothing happens.
void QARPrtModifyFaceFilletCommand::ResetSupportWhenFaceless() {
  if (!IsInShapeContext() && !IsInVolumeContext() && !IsInFunctionalContext()) return;
  ResetFeatureSupport(GetFillet(), 1);
  SetReferenceElementListVidDialog(nullptr);
  // The flag only governs the panel's near point field; the near point held by the fillet is not
  // touched here.
  if (prt_face_fillet_near_point) UnsetNearPointFieldDialogVid();
}

void QARPrtModifyFaceFilletCommand::WriteShapeOptions() {
  if (!IsInShapeContext()) return;
  // A volume takes neither the relimitation nor the trim choice of the panel.
  const QARIMf3DBehavior2_var behaviour(GetFillet().get());
  // A fillet without the 3D behaviour interface counts as not being a volume and follows the
  // panel. Only an explicit S_OK from IsAVolume turns the panel's choices off, giving relimitation
  // None and trim support On.
  const bool fromPanel = !behaviour || behaviour->IsAVolume() != S_OK;
  const QARPrtBoundariesRelimitationMode mode =
      fromPanel ? GetCurrentBoundaryRelimitationVidDialog() : QARPrtBoundariesRelimitationNone;
  // Written and journaled at every pick, changed or not: the macro gives the fillet the mode the
  // panel showed when the face was picked.
  if (QARIFilletBoundary_var boundary = QARIFilletBoundary_var(GetFillet().get()))
    boundary->SetBoundaryRelimitation(mode);
  // SetBoundary is given the same mode as the fillet just above, so that the two cannot differ
  // after a pick.
  SetBoundary(mode);
  // Without a trim mode agent the trim support is left as the fillet has it.
  if (trimModeAgent_)
    SetFilletTrimSupport(GetFillet(), fromPanel ? GetCurrentTrimModeVidDialog() : QARPrtTrimSupportOn);
}

// ---- Faces ---------------------------------------------------------------------------------------

bool QARPrtModifyFaceFilletCommand::ActReadCSO(void*) {
  QARFrmEditor* editor = Editor();
  QARCSO* cso = editor ? editor->GetCSO() : nullptr;
  QARIFaceFillet_var faces(GetFillet().get());
  // Only a selection of one or two elements is used. With none, or with three or more, the method
  // leaves before cso->Empty(), so the selection stays as the user made it.
  if (!cso || !faces || cso->GetSize() == 0 || cso->GetSize() > 2) return true;
  QARIFilletInputTest_var test(GetFillet().get());
  for (int position = 1; position <= cso->GetSize(); ++position) {
    auto* path = dynamic_cast<QARPathElement*>(cso->GetElement(position));
    QARBaseUnknown* face = path ? path->FindElement("QARIRSur") : nullptr;
    // A refusal by the fillet's input test counts only in the part context. A skipped element does
    // not shift the others: if element 1 is refused, element 2 still goes to the second face.
    if (!face || (test && !test->AcceptsInput(path) && IsInPartContext())) continue;
    const QARISpecObject_var made = Featurized(face);
    if (!made) continue;
    if (position == 1) {
      SetFace1(made);
      faces->SetFirstFace(made);
    } else {
      SetFace2(made);
      faces->SetSecondFace(made);
    }
    SetFaceToFilletFieldDialogVid();
  }
  // The selection is emptied once its elements have been read, so the same faces are not taken a
  // second time from it.
  cso->Empty();
  if (IsInShapeContext()) {
    const QARPrtBoundariesRelimitationMode mode = GetCurrentBoundaryRelimitationVidDialog();
    if (QARIFilletBoundary_var boundary = QARIFilletBoundary_var(GetFillet().get());
        boundary && boundary->GetBoundaryRelimitation() != mode) {
      boundary->SetBoundaryRelimitation(mode);
      SetBoundary(mode);
    }
    if (trimModeAgent_ && QARIFillet_var(GetFillet().get())->GetTrimSupport() != 0)
      SetFilletTrimSupport(GetFillet(), 0);
  }
  // Runs after the faces and options are set, because it reads them back from the fillet for the
  // highlight and the OK button.
  PropagateFillet();
  CreateDimensions();
  return true;
}

// Handles one face pick as a toggle. It frees the slot of a face waiting to be replaced, then
// either removes the picked face if the fillet already has it or puts it in the first free slot,
// and finally refreshes the options, the display and the dimensions.
bool QARPrtModifyFaceFilletCommand::ActRsur(void*) {
  EmptyISO();
  QARIFaceFillet_var faces(GetFillet().get());
  if (!faces || !QARIFillet_var(GetFillet().get())) return true;
  // A return inside the lambda ends only the pick: the options and the display are then not
  // refreshed, and control goes on to the error test at the end. Errors thrown by the checks are
  // caught here too.
  QARError* error = QARXHContext::Catch([&] {
    // The path is put in a handle before the agent is reinitialized, since the steps below still
    // read it.
    QARHandle<QARPathElement> picked(firstFaceAgent_->GetValue());
    firstFaceAgent_->InitializeAcquisition();
    QARBaseUnknown* face = picked ? picked->FindElement("QARIRSur") : nullptr;
    if (!face) return;
    if (!IsInFunctionalContext())
      CheckPickedElement(picked.get(), "PrtFilletInp36", 0x20036, "PrtFilletInp37", 0x20037);
    const QARISpecObject_var made = Featurized(face);
    if (!made) return;
    // Each place freed is written, so that the macro replays the fillet whatever ends the command.
    if (faceToReplace_) {
      // Freeing the slot first makes the new face land in the same place. With faces A and B,
      // replacing A by C empties the first slot, C matches neither slot, and C becomes the first
      // face. Picking A again simply puts A back.
      if (SameDesignation(faces->GetFirstFace(), faceToReplace_)) {
        faces->SetFirstFace(nullptr);
        SetFace1(nullptr);
      } else if (SameDesignation(faces->GetSecondFace(), faceToReplace_)) {
        faces->SetSecondFace(nullptr);
        SetFace2(nullptr);
      }
    }
    // The pending replacement is used up by this pick, even if it matched neither face.
    faceToReplace_ = nullptr;
    bool removed = true;
    if (SameDesignation(faces->GetFirstFace(), made)) {
      faces->SetFirstFace(nullptr);
      SetFace1(nullptr);
      RemoveFaceToFilletFieldDialogVid(1);
    } else if (SameDesignation(faces->GetSecondFace(), made)) {
      faces->SetSecondFace(nullptr);
      SetFace2(nullptr);
      RemoveFaceToFilletFieldDialogVid(2);
    } else {
      removed = false;
      const bool first = !faces->GetFirstFace();
      // With both slots taken, a third face is ignored and the fillet stays as it is.
      if (!first && faces->GetSecondFace()) return;
      // The confirmation comes before either slot is written, so a failure here adds no face to
      // the fillet or the macro.
      if (FAILED(ConfirmShellPropagation(face))) return;
      QARISpecObject_var support;
      ActObjectInFunctionalContext(QARIBRepAccess_var(face), support);
      if (first) {
        faces->SetFirstFace(made);
        SetFace1(made);
      } else {
        faces->SetSecondFace(made);
        SetFace2(made);
      }
      SetFaceToFilletFieldDialogVid();
    }
    // Only a removal can leave both slots empty at this point, because an addition has just filled
    // one.
    if (!faces->GetFirstFace() && !faces->GetSecondFace()) ResetSupportWhenFaceless();
    WriteShapeOptions();
    PropagateFillet();
    // Must follow PropagateFillet. With a face missing, that call has just turned the preview off,
    // and this turns it back on after a removal.
    if (removed) ManagePREVIEWSensitivity(1);
    CreateDimensions();
  });
  // Reported outside the lambda, once the agent has been rearmed for the next pick.
  if (error) ManageError(error);
  return true;
}

// Empties the slots whose faces are in the list and journals each one. Returns 1 when no face is
// left and the context is shape, volume or functional, otherwise 0. The list still belongs to the
// caller.
int QARPrtModifyFaceFilletCommand::RemoveFace(const QARListValQARISpecObject_var* list) {
  QARIFaceFillet_var faces(GetFillet().get());
  if (!faces || !list) return 0;
  for (int i = list->Size(); i >= 1; --i) {
    if (SameDesignation(faces->GetFirstFace(), (*list)[i])) {
      faces->SetFirstFace(nullptr);
      SetFace1(nullptr);
    } else if (SameDesignation(faces->GetSecondFace(), (*list)[i])) {
      faces->SetSecondFace(nullptr);
      SetFace2(nullptr);
    }
  }
  const bool faceless = !faces->GetFirstFace() && !faces->GetSecondFace() &&
                        (IsInShapeContext() || IsInVolumeContext() || IsInFunctionalContext());
  if (faceless) ResetSupportWhenFaceless();
  PropagateFillet();
  return faceless ? 1 : 0;
}

// Only remembers the face. The fillet keeps it until ActRsur receives the next usable pick.
void QARPrtModifyFaceFilletCommand::ReplaceFace(const QARISpecObject_var& face) { faceToReplace_ = face; }

bool QARPrtModifyFaceFilletCommand::ActClearFaceSelection(void*) {
  QARIFaceFillet_var faces(GetFillet().get());
  // Only a filled slot is emptied and journaled, so clearing an already empty selection adds
  // nothing to the macro.
  if (faces && faces->GetFirstFace()) {
    faces->SetFirstFace(nullptr);
    SetFace1(nullptr);
  }
  if (faces && faces->GetSecondFace()) {
    faces->SetSecondFace(nullptr);
    SetFace2(nullptr);
  }
  if (filletPanel_) {
    filletPanel_->RemoveFaceToFilletField(1);
    filletPanel_->RemoveFaceToFilletField(2);
  }
  if (faceFilletWidget_) faceFilletWidget_->ClearFaceToFilletField();
  // Called after both slots are empty, so it turns OK off and drops the faces from the highlight.
  PropagateFillet();
  clearFacesAgent_->InitializeAcquisition();
  ResetSupportWhenFaceless();
  return true;
}

bool QARPrtModifyFaceFilletCommand::ActSelectObject(void*) {
  RearmAgents({objectAgent_, secondFaceAgent_});
  return true;
}

// ---- Hold curve and spine -------------------------------------------------------------------------

bool QARPrtModifyFaceFilletCommand::ActHoldCurve(void*) {
  holdCurveDialogAgent_->InitializeAcquisition();
  UpdateMode();
  PropagateFillet();
  return true;
}

bool QARPrtModifyFaceFilletCommand::ActSpine(void*) {
  spineDialogAgent_->InitializeAcquisition();
  UpdateMode();
  PropagateFillet();
  return true;
}

// Shared by the hold curve and spine selections; holdCurve chooses which one is set, journaled and
// shown. The same curve picked again is not cleared, unlike a face or a kept edge.
void QARPrtModifyFaceFilletCommand::TakeCurve(QARFeatureImportAgent* agent, bool holdCurve) {
  QARIPrtFaceFillet_var prt(GetFillet().get());
  QARPathElement* picked = agent->GetValue();
  QARISpecObject_var curve(picked ? picked->FindElement("QARIMfMonoDimResult") : nullptr);
  // Both agents are rearmed after the value is read, and before the early return, so that a pick
  // that gives no curve still leaves the user able to pick again.
  RearmAgents({holdCurveAgent_, spineAgent_});
  if (!prt || !curve) return;
  const QARISpecObject_var current = holdCurve ? prt->GetHoldCurve() : prt->GetSpine();
  if (!IsSameObject(current.get(), curve.get())) {
    if (holdCurve) {
      prt->SetHoldCurve(curve);
      SetHoldCurveFieldDialogVid(curve);
    } else {
      prt->SetSpine(curve);
      SetSpineFieldDialogVid(curve);
    }
  }
  // The curve picked again is written too: the macro says what the user gave.
  WriteEntry(holdCurve ? "Add_HoldCurve" : "Add_Spine", curve, true);
  if (filletPanel_) {
    // Moves the focus to whichever curve is still missing. After a hold curve with no spine yet,
    // the spine field is activated; if the spine is already there, the focus stays on the hold
    // curve.
    const bool other = holdCurve ? prt->GetSpine() != nullptr : prt->GetHoldCurve() != nullptr;
    if (other)
      holdCurve ? filletPanel_->ActivateHoldCurveField() : filletPanel_->ActivateSpineField();
    else
      holdCurve ? filletPanel_->ActivateSpineField() : filletPanel_->ActivateHoldCurveField();
  }
  // Runs after the curve is stored, because it reads the spine and hold curve from the fillet to
  // decide whether the radius is driven.
  UpdateMode();
  PropagateFillet();
  ManageCanonicalModeVidDialog();
}

bool QARPrtModifyFaceFilletCommand::ActSelectHoldCurveAgent(void*) {
  TakeCurve(holdCurveAgent_, true);
  return true;
}

bool QARPrtModifyFaceFilletCommand::ActSelectSpineAgent(void*) {
  TakeCurve(spineAgent_, false);
  return true;
}

// Removes the hold curve and, with it, the edges to keep. The withdrawals are journaled before
// Remove_HoldCurve, so a replay runs them in that order.
bool QARPrtModifyFaceFilletCommand::ActClearHoldCurveSelection(void*) {
  QARIPrtFaceFillet_var prt(GetFillet().get());
  UnsetHoldCurveFieldDialogVid();
  if (prt) prt->SetHoldCurve(nullptr);
  clearHoldCurveAgent_->InitializeAcquisition();
  if (prt && prt->GetKeepEdges().Size() > 0) RemoveKeepElts(prt->GetKeepEdges());
  DelKeepEdgeListVidDialog();
  clearKeepEdgesAgent_->InitializeAcquisition();
  WriteEntry("Remove_HoldCurve", nullptr, false);
  UpdateMode();
  PropagateFillet();
  ManageCanonicalModeVidDialog();
  return true;
}

// Removes the spine only; the edges to keep stay, unlike when the hold curve is cleared.
bool QARPrtModifyFaceFilletCommand::ActClearSpineSelection(void*) {
  QARIPrtFaceFillet_var prt(GetFillet().get());
  UnsetSpineFieldDialogVid();
  if (prt) prt->SetSpine(nullptr);
  clearSpineAgent_->InitializeAcquisition();
  WriteEntry("Remove_Spine", nullptr, false);
  UpdateMode();
  PropagateFillet();
  ManageCanonicalModeVidDialog();
  return true;
}

// Sets whether the user can edit the radius. A spine or a hold curve alone is enough to lock it;
// it is opened again only when both are gone.
void QARPrtModifyFaceFilletCommand::UpdateMode() {
  QARIPrtFaceFillet_var prt(GetFillet().get());
  if (!prt) return;
  const bool held = prt->GetSpine() || prt->GetHoldCurve();
  // With the widget panel the radius parameter itself is made read-only while it is driven.
  if (QARIQvoParm_var radius = faceFilletWidget_ ? prt->GetRadiusParameter() : nullptr)
    radius->SetUserAccessMode(held ? QARParmAccessReadOnly : QARParmAccessEditable);
  if (!held) {
    if (filletPanel_) filletPanel_->SetRadiusSensitivity(QARDlgEnable);
    return;
  }
  if (IsInPartContext() && filletPanel_) filletPanel_->SetTrimSupportSensitivity(QARDlgDisable);
  if (filletPanel_) filletPanel_->SetRadiusSensitivity(QARDlgDisable);
}

bool QARPrtModifyFaceFilletCommand::_IsValidSelectionSpine(QARDialogAgent*, void*) { return true; }

// ---- Near point ----------------------------------------------------------------------------------

bool QARPrtModifyFaceFilletCommand::ActSelectNearPoint(void*) {
  RearmAgents({nearPointDialogAgent_, nearPointAgent_, spineDialogAgent_});
  return true;
}

bool QARPrtModifyFaceFilletCommand::_IsNearPointLinear(QARDialogAgent*, void*) {
  // A point made after the fillet in the same ordered body would make the fillet depend on what
  // follows it.
  QARPathElement* picked = nearPointAgent_->GetValue();
  QARSpecObject* point = QARSpecObject::From(picked ? picked->GetLeafElement() : nullptr);
  QARSpecObject* fillet = QARSpecObject::From(GetFillet().get());
  if (!point || !fillet) return true;
  const QARISpecObject_var tool = fillet->GetFather();
  // Only a point with the same father as the fillet has an order to respect; a point from
  // elsewhere is accepted.
  if (!tool || point->GetFather().get() != tool.get()) return true;
  QARSpecObject* father = QARSpecObject::From(tool.get());
  // The order of children is not tested in a geometrical set, so a point there is accepted
  // wherever it stands.
  if (father->IsSubTypeOf("GeometricalSet")) return true;
  int pointAt = 0;
  int filletAt = 0;
  int index = 0;
  for (const auto& child : father->GetChildren()) {
    ++index;
    if (child.get() == point) pointAt = index;
    if (child.get() == fillet) filletAt = index;
  }
  // Positions count from 1 among the father's children. With the point at 2 and the fillet at 3
  // the pick is accepted; with the fillet at 2 and the point at 3 it is refused.
  return pointAt < filletAt;
}

bool QARPrtModifyFaceFilletCommand::ActNearPoint(void*) {
  EmptyISO();
  QARIPrtFaceFillet_var prt(GetFillet().get());
  QARError* error = QARXHContext::Catch([&] {
    QARHandle<QARPathElement> picked(nearPointAgent_->GetValue());
    nearPointAgent_->InitializeAcquisition();
    if (!prt || !picked) return;
    QARISpecObject_var point;
    // A picked vertex is a cell and must be checked and featurized before the fillet can use it.
    // Anything else is taken as the feature at the end of the path.
    if (QARBaseUnknown* vertex = picked->FindElement("QARIBRepAccess")) {
      if (!IsInFunctionalContext())
        CheckPickedElement(picked.get(), "PrtFilletInp34", 0x20034, "PrtFilletInp35", 0x20035);
      point = Featurized(vertex);
    } else {
      point = QARISpecObject_var(picked->GetLeafElement());
    }
    if (!point) return;
    // The point picked again is taken away; a replay of the journal does the same.
    if (SameDesignation(prt->GetNearPoint(), point)) {
      prt->SetNearPoint(nullptr);
      UnsetNearPointFieldDialogVid();
      WriteEntry("put_NearPoint", nullptr, true);
    } else {
      prt->SetNearPoint(point);
      SetNearPointFieldDialogVid(point);
      WriteEntry("put_NearPoint", point, true);
    }
  });
  if (error) ManageError(error);
  // This and the lines after it run even when the pick failed, so the display is refreshed and the
  // dialog agent is ready again.
  PropagateFillet();
  CreateDimensions();
  nearPointDialogAgent_->InitializeAcquisition();
  return true;
}

bool QARPrtModifyFaceFilletCommand::ActClearNearPointSelection(void*) {
  clearNearPointAgent_->InitializeAcquisition();
  QARIPrtFaceFillet_var prt(GetFillet().get());
  if (prt && prt->GetNearPoint()) {
    prt->SetNearPoint(nullptr);
    WriteEntry("put_NearPoint", nullptr, true);
  }
  UnsetNearPointFieldDialogVid();
  return true;
}

// ---- Edges to keep ---------------------------------------------------------------------------------

bool QARPrtModifyFaceFilletCommand::ActSelectKeepEdge(void*) {
  keepEdgeAgent_->InitializeAcquisition();
  return true;
}

// Handles one edge pick as a toggle: a kept edge is withdrawn, another is added. An edge waiting
// to be replaced is withdrawn first, before the pick is read, and RemoveKeepElts also ends the
// replacement.
bool QARPrtModifyFaceFilletCommand::ActKeepEdge(void*) {
  QARIPrtFaceFillet_var prt(GetFillet().get());
  if (prt && keepEdgeToReplace_) {
    RemoveKeepElts(OneElementList(keepEdgeToReplace_));
    SetKeepEdgeListVidDialog();
  }
  keepEdgeAgent_->InitializeAcquisition();
  EmptyISO();
  QARError* error = QARXHContext::Catch([&] {
    QARHandle<QARPathElement> picked(keepEdgeSelectionAgent_->GetValue());
    if (!prt || !picked) return;
    CheckPickedElement(picked.get(), "PrtFilletInp34", 0x20034, "PrtFilletInp35", 0x20035);
    RemoveElementsFromISO();
    QARBaseUnknown* edge = picked->FindElement("QARIREdge");
    const QARISpecObject_var made = edge ? Featurized(edge) : nullptr;
    if (!made) return;
    const QARListValQARISpecObject_var kept = prt->GetKeepEdges();
    // Find gives 0 for an edge not yet kept, which leads to the addition; another value is the
    // position of the kept edge to withdraw.
    if (const int at = Find(kept, made)) {
      // The withdrawal names the fillet's own element kept[at], not the one just featurized, which
      // may be a different object on the same edge.
      WriteEntry("WithdrawEdgeToKeep", kept[at], true);
      prt->WithdrawKeepEdges(OneElementList(kept[at]));
    } else {
      Unhighlight(picked.get());
      prt->AddKeepEdges(OneElementList(made));
      WriteEntry("AddEdgeToKeep", made, true);
    }
    SetKeepEdgeListVidDialog();
  });
  keepEdgeSelectionAgent_->InitializeAcquisition();
  if (error) ManageError(error);
  PropagateFillet();
  return true;
}

bool QARPrtModifyFaceFilletCommand::ActClearKeepEdges(void*) {
  QARIPrtFaceFillet_var prt(GetFillet().get());
  if (prt && prt->GetKeepEdges().Size() > 0) RemoveKeepElts(prt->GetKeepEdges());
  DelKeepEdgeListVidDialog();
  clearKeepEdgesAgent_->InitializeAcquisition();
  return true;
}

// Withdraws the edges, journals them and refreshes the display. It also cancels a pending
// replacement, so callers that still need keepEdgeToReplace_ must read it before the call.
void QARPrtModifyFaceFilletCommand::RemoveKeepElts(const QARListValQARISpecObject_var& edges) {
  keepEdgeToReplace_ = nullptr;
  QARIPrtFaceFillet_var prt(GetFillet().get());
  if (!prt) return;
  // Each withdrawal is written, so that the macro replays the edges the fillet keeps.
  const QARListValQARISpecObject_var kept = prt->GetKeepEdges();
  // The journal follows what the fillet held before the withdrawal. With E1 and E2 kept and a
  // request for E2 and E3, only E2 is written.
  for (int i = 1; i <= edges.Size(); ++i)
    if (Find(kept, edges[i])) WriteEntry("WithdrawEdgeToKeep", edges[i], true);
  prt->WithdrawKeepEdges(edges);
  PropagateFillet();
}

// The edge stays kept until ActKeepEdge runs for the next pick; closing the selector before that
// cancels the replacement.
void QARPrtModifyFaceFilletCommand::ReplaceKeepElt(const QARISpecObject_var& edge) { keepEdgeToReplace_ = edge; }
void QARPrtModifyFaceFilletCommand::CloseSelectorKeepElt() { keepEdgeToReplace_ = nullptr; }

// ---- Limiting elements, side arrows and options ----------------------------------------------------

bool QARPrtModifyFaceFilletCommand::ActSelectParting(void*) {
  RearmAgents({partingAgentBidim_, partingAgentRsur_, partingAgent_});
  return true;
}

bool QARPrtModifyFaceFilletCommand::ActSelectPartingBidim(void*) {
  SelectLimitingElement(partingAgentBidim_);
  return true;
}

bool QARPrtModifyFaceFilletCommand::ActSelectPartingRsur(void*) {
  SelectLimitingElement(partingAgentRsur_);
  return true;
}

// The display is refreshed only when the element was taken, but the widget's list is re-read in
// both cases.
void QARPrtModifyFaceFilletCommand::SelectLimitingElement(QARPathElementAgent* agent) {
  if (ActSelectPartingElement(agent, QARIPrtPart_var())) PropagateFillet();
  RefreshLimitingFieldDialogVid();
}

// Answers whether the new limiting element may be added, and clears the old ones if only one is
// allowed. False means it was refused.
bool QARPrtModifyFaceFilletCommand::MakeRoomForLimitingElement(const QARISpecObject_var& element) {
  // Tested before anything is removed, so a refused element does not cost the fillet the limits it
  // already has. Only S_FALSE refuses.
  if (IsLimitingElementValid(GetFillet(), element) == S_FALSE) return false;
  // Without the multi-limiting switch the fillet keeps one limiting element: the new one takes
  // the place of those it has.
  if (f_multi_parting != 0) return true;
  if (const QARListValQARISpecObject_var* limits = GetPartingList()) {
    if (limits->Size() > 0) RemovePartingElements(*limits);
    // GetPartingList hands over a list that the caller deletes; a null result means there is
    // nothing to remove or free.
    delete limits;
  }
  return true;
}

bool QARPrtModifyFaceFilletCommand::ActClearPartingSelection(void*) {
  // Every limiting element goes, whatever arrows are shown, so that the fillet and the panel agree.
  if (const QARListValQARISpecObject_var* limits = GetPartingList()) {
    if (limits->Size() > 0) RemovePartingElements(*limits);
    delete limits;
  }
  // The arrows are rebuilt after the removal, so that they follow the fillet's new state.
  RebuildArrows(-1);
  clearPartingAgent_->InitializeAcquisition();
  PropagateFillet();
  if (faceFilletWidget_) faceFilletWidget_->ClearLimitingElementObject();
  return true;
}

bool QARPrtModifyFaceFilletCommand::ActChangeDirectionAndPropagate(void*) {
  ActChangeDirection();
  PropagateFillet();
  return true;
}

// ---- Display and OK sensitivity -----------------------------------------------------------------

void QARPrtModifyFaceFilletCommand::PropagateFillet() {
  QARIFaceFillet_var faces(GetFillet().get());
  QARIPrtFaceFillet_var prt(GetFillet().get());
  if (!faces) return;
  // The old highlight is emptied first, otherwise elements just removed from the fillet would stay
  // lit beside the current ones.
  EmptyFilletHSO();
  if (QARFrmEditor* editor = Editor(); editor && editor->GetHSO()) {
    QARHSO* hso = editor->GetHSO();
    for (const QARISpecObject_var& element : {faces->GetFirstFace(), faces->GetSecondFace(),
                                              prt ? prt->GetSpine() : nullptr, prt ? prt->GetHoldCurve() : nullptr})
      if (element) hso->AddElement(element.get(), 0);
    const QARListValQARBaseUnknown_var limits = QARIFillet_var(GetFillet().get())->GetLimitingElements();
    for (int i = 1; i <= limits.Size(); ++i) hso->AddElement(limits[i].get(), 0);
    hso->EndAddElements();
  }
  // Spine and hold curve go together: both or neither. Two faces alone enable OK, adding only a
  // spine disables it, and adding the hold curve enables it again.
  const bool pair = prt && ((prt->GetSpine() != nullptr) == (prt->GetHoldCurve() != nullptr));
  const bool ready = faces->GetFirstFace() && faces->GetSecondFace() && pair;
  if (QARDlgDialog* panel = GiveMyPanel()) panel->SetOKSensitivity(ready ? QARDlgEnable : QARDlgDisable);
  if (vidPanel_) vidPanel_->SetButtonEnableFlag(QARVidButtonOK, ready);
  ManagePREVIEWSensitivity(ready ? 1 : 0);
  DrawKeepEdges(prt ? prt->GetKeepEdges() : QARListValQARISpecObject_var());
}

void QARPrtModifyFaceFilletCommand::DrawKeepEdges(const QARListValQARISpecObject_var& keep) {
  // With no edges to keep, the earlier drawing is removed and its pointer cleared so that it is
  // not used again.
  if (keep.Size() == 0) {
    Remove3DRepFromISO(secondRep_);
    secondRep_ = nullptr;
    return;
  }
  // The kept edges are shown as far as they go on by tangency; a failure leaves them undrawn.
  if (QARError* error = QARXHContext::Catch([&] {
        const QARBaseUnknown_var container = GetFillet()->GetFeatContainer();
        QARListPtrQARCell filled;
        QARListPtrQARCell kept =
            PropagateSpecs(keep, QARPrtEdgePropagationTangency, container.get(), filled, GetFillet());
        // The representation is passed by address, so the call can replace the one secondRep_
        // points to.
        CreateListEdgeForISO(&secondRep_, kept, filled, 255, 0, 255, 2, 2);
      }))
    error->Flush();
}

// Resets the support of a fillet that has no face left, unless a limiting element still rests on
// available geometry. With even one face present nothing is changed.
void QARPrtModifyFaceFilletCommand::UpdateReferenceElementInCaseUnresolved() {
  QARIFaceFillet_var faces(GetFillet().get());
  if (!faces || faces->GetFirstFace() || faces->GetSecondFace()) return;
  if (const QARListValQARISpecObject_var* limits = GetPartingList()) {
    bool onShape = false;
    for (int i = 1; i <= limits->Size(); ++i) {
      QARIPrtLimitingElement_var limit((*limits)[i].get());
      QARIMfBRep_var support(limit ? limit->GetElement().get() : nullptr);
      // One limiting element with an available BRep support is enough; the later ones cannot turn
      // the result back to false.
      onShape = onShape || (support && support->IsAvailable() == S_OK);
    }
    // Deleted before the return below, so the list is freed on both paths.
    delete limits;
    if (onShape) return;
  }
  ResetFeatureSupport(GetFillet(), 0);
  SetReferenceElementListVidDialog(nullptr);
}
