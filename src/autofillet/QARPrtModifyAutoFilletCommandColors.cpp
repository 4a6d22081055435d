// The automatic fillet definition command: the faces a listed face reaches by tangency take the
// list's temporary colour, so that the user sees every face the list really stands for; the
// listed faces themselves keep their highlight colour.
#include "autofillet/QARPrtModifyAutoFilletCommand.h"
#include "fillet/services/PropagatedFaceColours.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/draft.h"
#include "qar/features/shape.h"
#include "qar/graphicproperties.h"

namespace {

const FaceColour* PropagationColourOf(int state) {
  static constexpr FaceColour kFunctional{200, 0, 120}, kSlivers{0, 150, 0}, kFacesToFillet{200, 140, 140};
  if (state == AutoFilletFunctionalFaces) return &kFunctional;
  if (state == AutoFilletSlivers) return &kSlivers;
  if (state == AutoFilletFacesToFillet) return &kFacesToFillet;
  return nullptr;
}

}  // namespace

QARBody_var QARPrtModifyAutoFilletCommand::GetSurfaceBody(const QARISpecObject_var& surface) {
  QARBody_var body;
  if (!surface) return body;
  QARXHContext::Guard([&] {
    if (QARSpecObject* spec = QARSpecObject::From(surface.get()))
      body = QARBody_var(dynamic_cast<QARBody*>(spec->GetObject("Body")));
  });
  return body;
}

HRESULT QARPrtModifyAutoFilletCommand::ColorPropagatedFaces(int show, int state) {
  if (!feature_) return S_OK;
  QARBody_var body;
  if (GetContextType() == 0) {
    if (QARIShapeInOutAccess_var inOut{QARISpecObject_var(feature_)}) body = inOut->GetInputBody();
  } else if (GetContextType() == 1) {
    body = GetSurfaceBody(feature_->GetSupportSurface());
  }
  if (!body || !PropagationColourOf(state)) return S_OK;
  const QARListValQARISpecObject_var elements = ListOf(state);
  for (int i = 1; i <= elements.Size(); ++i) {
    const QARListValQARBaseUnknown_var faces = BRepCellsOf(elements[i]);
    if (faces.Size() == 0 || !QARIBRepAccess_var(faces[1].get())) continue;
    QARListValQARBaseUnknown_var cells = PropagationFromFace(faces[1], body.get());
    if (cells.Size() == 0) continue;
    if (show) RemoveListedCells(cells, state);
    ApplyFaceColor(show, cells, body.get(), state);
  }
  return S_OK;
}

void QARPrtModifyAutoFilletCommand::ColorAllPropagatedFaces(int show) {
  for (int state : {AutoFilletFunctionalFaces, AutoFilletSlivers, AutoFilletFacesToFillet})
    ColorPropagatedFaces(show, state);
}

// The lists are not highlighted again: the command ends, and a highlight would outlive it.
void QARPrtModifyAutoFilletCommand::ClearListColours() {
  EmptySO();
  ColorAllPropagatedFaces(0);
}

void QARPrtModifyAutoFilletCommand::ApplyFaceColor(int show, const QARListValQARBaseUnknown_var& cells, QARBody* body,
                                                   int state) {
  const FaceColour* colour = show == 1 ? PropagationColourOf(state) : nullptr;
  for (int i = 1; i <= cells.Size(); ++i) {
    const QARIBRepAccess_var face = DecodedFace(cells[i].get(), body);
    QARIMmiTemporaryVisProperties_var temporary(face);
    if (QARIRSur_var(face) && temporary) SetTemporaryFaceColour(*temporary, colour);
  }
}

void QARPrtModifyAutoFilletCommand::RemoveListedCells(QARListValQARBaseUnknown_var& cells, int state) {
  // A face reached before it was listed loses the colour it had then.
  RemoveCellsOfElements(cells, ListOf(state), [](QARBaseUnknown* cell) {
    if (QARIMmiTemporaryVisProperties_var temporary{cell}) temporary->ResetTemporaryVisProperties(1);
  });
}
