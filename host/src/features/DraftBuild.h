// The draft's build as the modeler runs it for a preview, step by step: its drafted body, the
// line that line building makes, the line of a variable-angle draft and the line body the draft
// stores; and the cells that the draft's elements stand for.
#pragma once

#include <vector>

#include "qar/brep.h"
#include "qar/features/spec.h"

namespace qar_draft_build {

// The faces of a face feature (or of a B-rep access), as cells.
std::vector<QARFace*> FacesOf(QARBaseUnknown* element);
// The body the cells of a face feature lie on, or null.
QARBody* BodyOf(QARBaseUnknown* element);

// Builds the draft in its open step-by-step build (QARIPrtManageFeatBuild): the result is a new
// body of the model holding the domains of the body of the faces to draft, or, while line
// building is on, the wire of the edges of the neutral faces of side 1. Raises a QARError when
// the build is not open or the draft has nothing to build from.
void Build(QARSpecObject& draft);

// The line of a variable-angle draft: made once and kept by the draft (out of the model), with
// the curve feature that shows it. Raises a QARError when the draft has no neutral face.
void VariableLine(QARSpecObject& draft, QARBody_var& line, QARISpecObject_var& curve);

// What the draft keeps of its line building.
int IsLineBuilding(const QARSpecObject& draft);
void SetLineBuilding(QARSpecObject& draft, int on);
QARBody_var StoredLineBody(const QARSpecObject& draft);
void StoreLineBody(QARSpecObject& draft, QARBody* body);

}  // namespace qar_draft_build
