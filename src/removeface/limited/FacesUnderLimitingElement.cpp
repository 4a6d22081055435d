// The faces under a limiting element: the element's first body, the faces to remove it meets,
// and what the user is shown when there are several.
#include "removeface/limited/FacesUnderLimitingElement.h"

#include "framework/commands/FeatureGeometry.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/events.h"
#include "qar/features/insertion.h"
#include "qar/features/removeface.h"
#include "qar/mmui.h"

namespace {

// A failed read is flushed and becomes a null body, which the constructor treats like an element
// without a body.
QARBody_var FirstBodyOf(const QARISpecObject_var& element) {
  try {
    return QARGmoUtilitiesBody::GetFirstBody(element.get());
  } catch (QARError* error) {
    error->Flush();
    return QARBody_var();
  }
}

}  // namespace

FacesUnderLimitingElement::FacesUnderLimitingElement(QARPrtModifyCmd* command, const QARISpecObject_var& feature,
                                                     const QARISpecObject_var& element)
    : command_(command) {
  const QARIRemoveFace_var removeFace(feature);
  const QARBody_var body = FirstBodyOf(element);
  // Each early return leaves faces_ empty, so both getters answer nothing and ShowSeveral does
  // nothing.
  if (!command_ || !removeFace || !body) return;
  QARListValQARISpecObject_var designated;
  if (FAILED(removeFace->GetFacesOfBody(body.get(), designated)) || designated.Size() == 0) return;
  QARListPtrQARFace faces;
  // The lists count from 1. Locate drops repeats: two designated features that lead to the same
  // face add it once, so one face is not mistaken for several.
  for (int i = 1; i <= designated.Size(); ++i)
    for (QARCell* cell : DesignatedCells(designated[i].get()))
      if (auto* face = dynamic_cast<QARFace*>(cell); face && !faces.Locate(face)) faces.Append(face);
  // Turns the faces into features of the command. The size of faces_, not of the local list,
  // decides between one and several.
  if (faces.Size() > 0) command_->GetSpecFromFaces(feature, faces, faces_);
}

// At most one getter has an answer: with 1 face this one returns it and the list getter is empty;
// with 3 faces it is the reverse.
QARISpecObject_var FacesUnderLimitingElement::GetSingleFace() const {
  return faces_.Size() == 1 ? faces_[1] : QARISpecObject_var();
}

QARListValQARISpecObject_var FacesUnderLimitingElement::GetSeveralFaces() const {
  return faces_.Size() > 1 ? faces_ : QARListValQARISpecObject_var();
}

void FacesUnderLimitingElement::ShowSeveral() const {
  if (!command_ || faces_.Size() < 2) return;
  // The method is const, so the colouring call works on a local copy of the list.
  QARListValQARISpecObject_var faces = faces_;
  QARListPtrQARBaseUnknown coloured;
  command_->ColorizeFace(1, 255, 0, 0, faces, coloured);
  command_->Reinitialize(coloured);
  if (const QARIPrtPart_var part = command_->GetPart()) {
    // The refresh is skipped when the part offers no events, but the warning below is still given.
    if (const QARIModelEvents_var events(part); events) {
      auto* event = new QARMuiModifyNow(part.get());
      events->Dispatch(event);
      // Drops this function's own reference once the dispatch is done.
      event->Release();
    }
  }
  // Comes last so that the part has been told to redraw with the red faces before the user reads
  // the message.
  command_->ManageWarningOK("QARPrtModifyRemoveFaceCom", "WarningMsg");
}
