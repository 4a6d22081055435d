// The pattern definition base: the item picked in the shape and volume contexts. The item is the
// geometry on the path; a solid, a shape-design pattern that is no volume, a volume placed where
// the part's main body does not hold it, a geometry that cannot join the listed ones and a user
// feature are refused, each with its message, and the highlight is emptied.
#include "framework/commands/FeatureGeometry.h"
#include "pattern/base/QARPrtModifyPatternCommand.h"
#include "pattern/base/ShapeDesignGeometry.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/features/shape.h"
#include "qar/features/userfeature.h"
#include "qar/path.h"
#include "qar/selection.h"

namespace {

bool Passes(HRESULT test) { return test == S_OK; }

int PositionIn(QARSpecObject* father, QARSpecObject* child) { return father ? father->GetChildPosition(child) : 0; }

// The body's mechanical father: the nearest tool the host gives above it, null for none.
bool HasToolAbove(QARSpecObject* body) {
  const QARIMechanicalTool_var tool(body);
  return tool && tool->GetMechanicalFatherTool();
}

}  // namespace

QARISpecObject_var QARPrtModifyPatternCommand::ExtractShapeItem(QARPathElement* path) {
  const QARBaseUnknown_var found = QARBaseUnknown_var::Adopt(path->SearchObject("QARIGeometricalElement"));
  QARISpecObject_var candidate(QARSpecObject::From(found.get()));
  if (!candidate) return QARISpecObject_var();
  const ShapeItemRefusal refusal = RefusalOfShapeItem(candidate);
  if (!refusal.key) return candidate;
  const QARUnicodeString name = candidate->GetDisplayName();
  ShowInputError(refusal.key, refusal.patternError, refusal.named ? &name : nullptr);
  if (refusal.detached) {
    QARISpecObject_var detached = candidate;
    RemoveItemImpactFeat(detached);
  }
  if (QARHSO* hso = GetHSO()) hso->Empty();
  return QARISpecObject_var();
}

QARPrtModifyPatternCommand::ShapeItemRefusal QARPrtModifyPatternCommand::RefusalOfShapeItem(
    const QARISpecObject_var& candidate) {
  const QARIPrtPart_var part = GetPart();
  QARSpecObject* spec = QARSpecObject::From(candidate.get());
  QARSpecObject* body = part ? QARSpecObject::From(part->GetMainTool().get()) : nullptr;
  QARSpecObject* father = spec->GetFatherObject();
  QARSpecObject* bodyFather = body ? body->GetFatherObject() : nullptr;
  // A volume is made before the main body's end: none after it among the children they share.
  if (context_ == 4 && father && father == bodyFather && PositionIn(father, spec) > PositionIn(father, body))
    return {"PrtInp4"};
  if (const QARIMf3DBehavior_var behavior{candidate}; behavior && Passes(behavior->IsASolid()))
    return {"PrtPattInp16", true, false, true};
  const bool volume = FeatureIsVolume(candidate.get());
  if (QARIPattern_var(candidate) && !volume) return {"PrtPattInp15", true, false, true};
  if (volume) {
    // In an ordered set, the main body may have no tool above it (it stands directly in the part).
    const QARIZVNTool_var set(father);
    const bool placed = set && set->GetType() == 1 ? !HasToolAbove(body) : father == body;
    if (!placed) return {"PrtInp3"};
  }
  if (const QARIPrtPatternObj_var object{pattern_}) {
    QARListValQARISpecObject_var listed = object->GetItemList();
    if (listed.Size() > 0) {
      if (!IsShapeDesignGeometry(candidate.get())) return {"PrtPattInp5", true, true, true};
      listed.Append(candidate);
      if (!QARPrtPatternServices::IsNotAMixedWNBList(listed)) return {"PrtPattInp27", true, false, true};
    }
  }
  if (QARMmiUdfServices::IsAUserFeature(candidate.get())) return {"PrtInt2"};
  return {};
}
