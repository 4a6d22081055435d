// What the mirror creation command mirrors of a pick: the body's result or the feature picked,
// refused with its input error when it may not be mirrored, and the eligibility of the whole.
#include "mirror/MirrorObjectRules.h"
#include "mirror/QARPrtCreateMirrorCom.h"
#include "mirror/QARPrtModifyMirrorCommand.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"

using namespace mirror_rules;

QARListValQARISpecObject_var QARPrtCreateMirrorCom::ExtractItemList(QARPathElementAgent* agent) {
  QARListValQARISpecObject_var objects;
  QARPathElement* path = agent ? agent->GetValue() : nullptr;
  if (!path || !QARFrmEditor::GetCurrentEditor()) return objects;
  const QARISpecObject_var part(GetPart().get());
  // The agent holds one pick: it is the first and only element.
  const int count = 1;
  QARError* error = QARXHContext::Catch([&] {
    QARBaseUnknown* bodyOnPath = path->FindElement(QARIMechanicalTool::ClassId());
    const QARIMechanicalTool_var body(bodyOnPath);
    QARISpecObject_var element;
    if (!body || !body->GetResultFeature())
      element = QARISpecObject_var(path->FindElement(QARIGeometricalElement::ClassId()));
    QARISpecObject_var object(path->FindElement(QARIShapeFeatureProperties::ClassId()));
    if (object && QARIMechanicalTool_var(object)) object = nullptr;
    if (!path->FindElement(QARIShapeFeatureProperties::ClassId())) object = element;
    if (!object) {
      if (!body || !body->GetResultFeature()) {
        ShowError(InputError("PrtInp2", 0x20002));
        return;
      }
      object = QARISpecObject_var(bodyOnPath);
    }
    if (!QARIShapeFeatureProperties_var(object) && !QARIMechanicalTool_var(object)) return;
    if (ShapeClassification(object) == 0 && count == 1) {
      ShowError(PatternError("PrtPattInp11", 0x20011));
      return;
    }
    const QARSpecObject* spec = QARSpecObject::From(object.get());
    if (IsRefusedKind(object) || IsTransformationFeature(object) ||
        (spec && spec->GetLateTypeMeta()->IsAKindOf("QARCompZonesSolid"))) {
      ShowError(RefusedKindError(object));
      return;
    }
    if (QARError* position = InWorkPositionError(part, object)) {
      ShowError(position);
      return;
    }
    objects.Append(object);
  });
  if (error) {
    if (error->IsAKindOf("QARMfErrSelfDescendingImport") && definition_) ShowError(InputError("PrtInp7", 0x20007));
    error->Flush();
  }
  bool eligible = false;
  for (int i = 1; i <= objects.Size(); ++i)
    if (ShapeClassification(objects[i]) == 1) eligible = true;
  if (objects.Size() > 0 && !eligible) {
    ShowError(PatternError("PrtPattInp11", 0x20011));
    objects = QARListValQARISpecObject_var();
  }
  return objects;
}
