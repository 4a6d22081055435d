// The faces a listed element reaches by propagation, and the temporary colour they take while the
// automatic draft's and the automatic fillet's commands show their lists.
#pragma once

#include <functional>

#include "qar/brep.h"
#include "qar/features/spec.h"
#include "qar/graphicproperties.h"
#include "qar/lists.h"

struct FaceColour {
  int red, green, blue;
};

// The B-rep accesses element designates, read under the host's error guard (none when it is not
// a featurized element).
QARListValQARBaseUnknown_var BRepCellsOf(const QARISpecObject_var& element);
// The cell a B-rep access stands for (null when it stands for none).
QARCell* CellOf(QARBaseUnknown* access);
// The faces of body the propagation from face reaches, face itself left out.
QARListValQARBaseUnknown_var PropagationFromFace(const QARBaseUnknown_var& face, QARBody* body);
// Takes out of cells those that the elements designate themselves, each handed to leaving (when
// given) before it goes.
void RemoveCellsOfElements(QARListValQARBaseUnknown_var& cells, const QARListValQARISpecObject_var& elements,
                           const std::function<void(QARBaseUnknown* cell)>& leaving = {});
// The face of body that cell stands for, decoded under the host's error guard.
QARIBRepAccess_var DecodedFace(QARBaseUnknown* cell, QARBody* body);
// Gives face a temporary colour, or takes its temporary colour back when colour is null.
void SetTemporaryFaceColour(QARIMmiTemporaryVisProperties& face, const FaceColour* colour);
