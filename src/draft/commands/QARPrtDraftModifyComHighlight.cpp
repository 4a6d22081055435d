// The draft definition command: what the 3D view shows of the draft's inputs while it runs (the
// faces to draft, the faces the draft reaches besides them, the neutral faces and their
// propagation, the inputs that are no faces) and the checks of picked elements and edge chains.
#include "draft/commands/DraftFaceColours.h"
#include "draft/commands/QARPrtDraftModifyCom.h"
#include "qar/errors.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/graphicproperties.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/services.h"
#include "qar/settings.h"

namespace {

// Looks only at whether the cell answers the temporary visual properties; one that doesn't is
// passed over silently. The colour lasts until ResetColour is called on the same cell, so callers
// must record what they paint.
void Paint(QARBaseUnknown* cell, const FaceColour& colour) {
  QARIMmiTemporaryVisProperties_var properties(cell);
  if (!properties) return;
  QARVisPropertiesValues values;
  values.SetColor(colour.red, colour.green, colour.blue, 0);
  properties->SetTemporaryVisProperties(values);
}

void ResetColour(QARBaseUnknown* cell) {
  if (QARIMmiTemporaryVisProperties_var properties{cell}) properties->ResetTemporaryVisProperties();
}

// Lists here count from 1. Emptying the list after the reset keeps it in step with the view, so a
// second call finds nothing to undo.
void ResetColours(QARListValQARBaseUnknown_var& cells) {
  for (int i = 1; i <= cells.Size(); ++i) ResetColour(cells[i].get());
  cells.RemoveAll();
}

// The equality test of two face references: the same cell.
bool Holds(const QARListValQARBaseUnknown_var& cells, QARBaseUnknown* cell) {
  // Compares the cells behind the references and not the pointers, because two accesses may stand
  // for one cell. An element without a cell matches nothing, not even another element without one.
  QARCell* wanted = CellOf(cell);
  for (int i = 1; i <= cells.Size(); ++i)
    if (wanted && CellOf(cells[i].get()) == wanted) return true;
  return false;
}

// The feature a face feature was made on, which answers QARIMf3DAxisSystem for a plane of an
// axis system.
bool IsOnAxisSystem(const QARISpecObject_var& element) {
  QARIMfBRep_var brep(element);
  // Two ways lead to yes: the element is an axis system itself, or it is a face feature whose
  // support is one.
  return QARIMf3DAxisSystem_var(element) || (brep && QARIMf3DAxisSystem_var(brep->GetSupport()));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Where the draft's topology is read
// ---------------------------------------------------------------------------------------------
QARBaseUnknown_var QARPrtDraftModifyCom::DraftContainer() const {
  QARISpecObject_var draft(_Draft);
  return draft ? draft->GetFeatContainer() : QARBaseUnknown_var();
}

QARBody_var QARPrtDraftModifyCom::DraftBody() const {
  QARIShapeInOutAccess_var access(_Draft);
  return access ? access->GetInputBody() : QARBody_var();
}

QARISpecObject_var QARPrtDraftModifyCom::DraftReferenceFeature() const {
  QARIShapeInOutAccess_var access(_Draft);
  return access ? access->GetInputShape() : QARISpecObject_var();
}

// When the services can't be created, geometricElement is left as it was. Otherwise it is
// overwritten whatever the result code, so callers must test the code and not the element alone.
HRESULT QARPrtDraftModifyCom::CallFunctionalServices(QARBaseUnknown*, QARBody*, const QARISpecObject_var& feature,
                                                     QARBaseUnknown_var& geometricElement) {
  QARIPrtFunctionalServices* services = nullptr;
  if (FAILED(QARCreateQARIPrtFunctionalServices(&services)) || !services) return E_FAIL;
  QARBaseUnknown* element = nullptr;
  const HRESULT rc = services->GetFunctionalElement(feature.get(), &element);
  // The services pointer is a raw one, so it is released by hand before the result is handed on.
  services->Release();
  geometricElement = QARBaseUnknown_var::Adopt(element);
  return rc;
}

// Outside the functional context the cell is decoded against the given body. Inside it, the body
// comes from geometricElement instead, and a missing element or a body that doesn't contain the
// cell gives a null access, which callers test before use.
QARIBRepAccess_var QARPrtDraftModifyCom::DecodeFaceCell(QARBaseUnknown* cell, QARBaseUnknown* container, QARBody* body,
                                                        QARBaseUnknown* geometricElement) {
  QARCell* decoded = CellOf(cell);
  if (!IsInFunctionalContext()) return QARBRepDecode(container, decoded, body);
  QARIGeometricalElement_var element(geometricElement);
  QARBody_var functional = element ? element->GetBodyResult() : QARBody_var();
  if (!functional || !functional->Contains(decoded)) return QARIBRepAccess_var();
  return QARBRepDecode(container, decoded, functional.get());
}

// geometricElement goes in and out: it is looked up only when it arrives null, and the caller can
// then pass it to DecodeFaceCell for cells of the same face. An element that is no face feature
// gives an empty list.
QARListValQARBaseUnknown_var QARPrtDraftModifyCom::GetFaceCells(const QARISpecObject_var& face,
                                                                QARBaseUnknown* container, QARBody* body,
                                                                QARBaseUnknown_var& geometricElement) {
  QARListValQARBaseUnknown_var cells;
  if (!face || !QARIMfBRep_var(face)) return cells;
  const std::vector<QARIRSur_var> own = FaceCellsOf(face);
  if (!IsInFunctionalContext()) {
    // Outside the functional context the face's own cells are returned as they are, without being
    // decoded.
    for (const QARIRSur_var& cell : own) cells.Append(QARBaseUnknown_var(cell.get()));
    return cells;
  }
  if (!geometricElement && FAILED(CallFunctionalServices(container, body, face, geometricElement))) return cells;
  for (const QARIRSur_var& cell : own)
    if (QARIBRepAccess_var decoded = DecodeFaceCell(cell.get(), container, body, geometricElement.get()))
      cells.Append(QARBaseUnknown_var(decoded.get()));
  return cells;
}

// ---------------------------------------------------------------------------------------------
// Faces to draft and what the draft reaches from them
// ---------------------------------------------------------------------------------------------
void QARPrtDraftModifyCom::HighlightDraftElements() {
  try {
    if (QARHSO* hso = GetHSO()) hso->Empty();
    if (QARPSO* pso = GetPSO()) pso->Empty();
    if (!_Draft) return;
    // A highlight replaces the previous one: no colour of a face taken out stays behind.
    UnhighlightDraftElements();
    const QARBaseUnknown_var container = DraftContainer();
    const QARBody_var body = DraftBody();
    const QARListValQARISpecObject_var faces = _Draft->GetFaces();
    for (int i = 1; i <= faces.Size(); ++i) {
      // Declared inside the loop so that each face starts with a null element; one kept from the
      // previous face would stop GetFaceCells from looking up the right one.
      QARBaseUnknown_var element;
      const QARListValQARBaseUnknown_var cells = GetFaceCells(faces[i], container.get(), body.get(), element);
      for (int c = 1; c <= cells.Size(); ++c) {
        Paint(cells[c].get(), kFaceToDraftColour);
        _ColouredCells.Append(cells[c]);
      }
    }
    QARIPrtDraft_var sides = Sides();
    if (!sides) return;
    // Must follow the loop above, since the propagation leaves out the cells already in
    // _ColouredCells.
    if (sides->GetMode(1) != 2) HighlightFacePropagation();
    // Both sides are visited whatever the draft type; a side without neutral elements returns at
    // once.
    for (int side = 1; side <= 2; ++side) HighlightSideInputs(side);
    if (_AngleDimension)
      if (QARHSO* hso = GetHSO()) hso->AddElement(_AngleDimension.get());
  } catch (QARError* error) {
    // The error ends here without a message, so a failed highlight doesn't interrupt the command.
    // It still has to be released.
    error->Release();
  }
}

// Sides() is used unchecked, so the caller must have made sure that it isn't null, as
// HighlightDraftElements does.
void QARPrtDraftModifyCom::HighlightSideInputs(int side) {
  QARIPrtDraft_var sides = Sides();
  const QARListValQARISpecObject_var neutrals = sides->GetNeutralElements(side);
  if (neutrals.Size() == 0) return;
  const QARISpecObject_var pulling = sides->GetPullingDirectionElement(side);
  bool pullingIsNeutral = false;
  for (int i = 1; i <= neutrals.Size(); ++i) {
    if (!neutrals[i]) continue;
    // Only neutrals that are no faces, or that lie on an axis system, go into the highlighted set
    // here; other neutral faces are coloured by HighlightNeutralPropagation.
    if (!QARIMfBRep_var(neutrals[i]) || IsOnAxisSystem(neutrals[i]))
      if (QARPathElement* path = AddInHSO(neutrals[i].get())) path->Release();
    if (QARIMfBRep_var(neutrals[i]) && SameElement(neutrals[i], pulling)) pullingIsNeutral = true;
  }
  // With one plane face as both neutral and pulling direction, pullingIsNeutral is true and the
  // face is not added a second time.
  if (pulling && !pullingIsNeutral && prt_ui_modification == 0)
    if (QARPathElement* path = AddInHSO(pulling.get())) path->Release();
}

void QARPrtDraftModifyCom::UnhighlightDraftElements() {
  try {
    UnhighlightFacePropagation();
    ResetColours(_ColouredCells);
  } catch (QARError* error) {
    ShowError(error);
  }
}

// Gathers the cells reached from the faces to draft, adds the neighbours of the neutral faces when
// selection by neutral is on, and paints what remains in its own colour.
void QARPrtDraftModifyCom::HighlightFacePropagation() {
  if (!_Draft) return;
  const QARBaseUnknown_var container = DraftContainer();
  const QARBody_var body = DraftBody();
  QARListValQARBaseUnknown_var seeds, reached;
  const QARListValQARISpecObject_var faces = _Draft->GetFaces();
  for (int i = 1; i <= faces.Size(); ++i) {
    const std::vector<QARIRSur_var> cells = FaceCellsOf(faces[i]);
    // Guards the call to front() below. One cell per face is enough as seed.
    if (cells.empty()) continue;
    if (QARIBRepAccess_var access = DecodeFaceCell(cells.front().get(), container.get(), body.get(), nullptr))
      seeds.Append(QARBaseUnknown_var(access.get()));
  }
  if (seeds.Size() > 0) GetOnlyPropagation(container.get(), seeds, 1, body.get(), reached);
  QARIPrtDraft_var sides = Sides();
  if (sides && sides->GetSelectionByNeutral() == 1) {
    ComputeNeutralNeighbours(_Draft, container.get(), body.get(), DraftReferenceFeature(), nullptr);
    for (int i = 1; i <= _NeutralNeighbours.Size(); ++i) reached.Append(_NeutralNeighbours[i]);
  }
  for (int i = 1; i <= reached.Size(); ++i) {
    // Example: with A a face to draft and A, B, B, C reached, A is skipped, B is painted and
    // recorded, the second B is found in _ReachedCells, and C is painted.
    if (Holds(_ReachedCells, reached[i].get()) || Holds(_ColouredCells, reached[i].get())) continue;
    Paint(reached[i].get(), kReachedFaceToDraftColour);
    _ReachedCells.Append(reached[i]);
  }
}

// The reached cells never hold a face to draft, which keeps its own colour.
void QARPrtDraftModifyCom::UnhighlightFacePropagation() { ResetColours(_ReachedCells); }

// The result is left in _NeutralNeighbours, where HighlightFacePropagation reads it, and is not
// returned. A null reference falls back on the draft's input shape.
void QARPrtDraftModifyCom::ComputeNeutralNeighbours(const QARIDraft_var& draft, QARBaseUnknown* container,
                                                    QARBody* body, QARISpecObject_var reference,
                                                    QARBaseUnknown* geometricElement) {
  QARIPrtDraft_var sides(draft);
  if (!sides || !container || !body) return;
  if (!reference) reference = DraftReferenceFeature();
  QARListValQARISpecObject_var found;
  sides->GetFacesFromNeutral(found);
  if (found.Size() == 0) return;
  QARListValQARBaseUnknown_var cells;
  for (int i = 1; i <= found.Size(); ++i)
    for (const QARIRSur_var& cell : FaceCellsOf(found[i]))
      if (QARIBRepAccess_var access = DecodeFaceCell(cell.get(), container, body, geometricElement))
        cells.Append(QARBaseUnknown_var(access.get()));
  _NeutralNeighbours.RemoveAll();
  QARPrtHybridTopoServices::GetRSurNeighbours(container, cells, reference.get(), _NeutralNeighbours);
}

// ---------------------------------------------------------------------------------------------
// The neutral faces and their propagation
// ---------------------------------------------------------------------------------------------
void QARPrtDraftModifyCom::HighlightNeutralPropagation(bool show) {
  if (!show) {
    ResetColours(_NeutralCells);
    return;
  }
  QARIPrtDraft_var sides = Sides();
  if (!sides) return;
  ResetColours(_NeutralCells);
  const QARBaseUnknown_var container = DraftContainer();
  const QARBody_var body = DraftBody();
  // Side 2 counts only when the draft works on both sides.
  const int sideCount = _DraftType == kBothSides ? 2 : 1;
  for (int side = 1; side <= sideCount; ++side) {
    const QARListValQARISpecObject_var neutrals = sides->GetNeutralElements(side);
    for (int i = 1; i <= neutrals.Size(); ++i) {
      QARIMfBRep_var brep(neutrals[i]);
      if (!brep || FAILED(brep->IsAvailable())) continue;
      QARBaseUnknown_var element;
      QARListValQARBaseUnknown_var cells = GetFaceCells(neutrals[i], container.get(), body.get(), element);
      // The propagation starts from the first cell of the neutral face alone, decoded with the
      // element GetFaceCells has just filled in.
      if (sides->GetNeutralPropagation(side) != 0 && cells.Size() > 0) {
        QARListValQARBaseUnknown_var seeds, reached;
        if (QARIBRepAccess_var first = DecodeFaceCell(cells[1].get(), container.get(), body.get(), element.get()))
          seeds.Append(QARBaseUnknown_var(first.get()));
        QARPrtHybridTopoServices::GetDraftPropagation(container.get(), seeds, 1, body.get(), reached);
        // Reached cells are tested against the growing list, so duplicates drop out, and against
        // the faces to draft, which keep their colour.
        for (int r = 1; r <= reached.Size(); ++r)
          if (!Holds(cells, reached[r].get()) && !Holds(_ColouredCells, reached[r].get())) cells.Append(reached[r]);
      }
      for (int c = 1; c <= cells.Size(); ++c) {
        Paint(cells[c].get(), kNeutralFaceColour);
        _NeutralCells.Append(cells[c]);
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Checks of picked elements and edges
// ---------------------------------------------------------------------------------------------
QARError* QARPrtDraftModifyCom::CheckEdgeChain(const QARISpecObject_var& element) {
  QARListValQARBaseUnknown_var accesses;
  if (QARIMfBRep_var brep{element}) brep->GetBRepElements(accesses);
  // One edge or none forms no chain, so there is nothing to check.
  if (accesses.Size() <= 1) return nullptr;
  QARListPtrQARCell cells;
  for (int i = 1; i <= accesses.Size(); ++i)
    if (QARCell* cell = CellOf(accesses[i].get())) cells.Append(cell);
  std::vector<QARMathPoint> ends;
  QARPrtHybridTopoServices::GetEdgesLimits(cells, 0, 0, ends);
  // Errors are returned and not thrown, and null means accepted. The caller takes over the object.
  if (ends.size() == 1) return new QARPrtDraftInputError(0x200016, "PrtDraftInp16", "QARPrtErrorMsg");
  if (QARGetBRepVersion(element.get()) < QARGetModelerBRepVersion())
    return new QARPrtFilletInputError(0x20013, "PrtFilletInp13", "QARPrtErrorMsg");
  return nullptr;
}

HRESULT QARPrtDraftModifyCom::CheckInputElement(QARPathElement* path, bool throwError) {
  // Nothing picked counts as accepted, so callers still have to test the path themselves
  // afterwards.
  if (!_Draft || !path) return S_OK;
  QARSpecObject* draft = QARSpecObject::From(_Draft.get());
  const bool inShapeDesignBody = draft && QARIZVNTool_var(draft->GetFatherObject());
  const bool axisSystem = QARIMf3DAxisSystem_var(path->GetLeafElement());
  // The two checks answer in opposite ways: CheckElement refuses with a failed HRESULT,
  // AcceptsElement with 0. An axis system skips both.
  const bool refused =
      !axisSystem && (inShapeDesignBody ? FAILED(_Draft->CheckElement(path)) : _Draft->AcceptsElement(path) == 0);
  if (!refused) return S_OK;
  if (!throwError) return E_FAIL;
  // The refused element leaves the highlighted set before the throw, as nothing after it runs.
  // With throwError false the set is untouched and E_FAIL is the only sign.
  if (QARHSO* hso = GetHSO()) hso->RemoveElement(path);
  throw new QARPrtFilletInputError(0x20007, "PrtFilletInp7", "QARPrtErrorMsg");
}
