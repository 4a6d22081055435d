// What the mirror creation command mirrors of a pick: the body's result or the feature picked,
// refused with its input error when it may not be mirrored, and the eligibility of the whole.
#include <vector>

#include "mirror/MirrorObjectRules.h"
#include "mirror/QARPrtCreateMirrorCom.h"
#include "mirror/QARPrtModifyMirrorCommand.h"
#include "mirror/SelectedObjectPaths.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"

using namespace mirror_rules;

// The selected paths: the preselection read at the start, else the agent's pick.
QARListValQARISpecObject_var QARPrtCreateMirrorCom::ExtractItemList(QARPathElementAgent* agent) {
  QARListValQARISpecObject_var objects;
  if (!agent || !QARFrmEditor::GetCurrentEditor()) return objects;
  const std::vector<QARPathElement*> paths = mirror_paths::SelectedPaths(preselectedObjects_, *agent);
  for (size_t i = 0; i < paths.size(); ++i)
    ExtractPath(paths[i], static_cast<int>(i) + 1, static_cast<int>(paths.size()), objects);
  preselectedObjects_.clear();
  // An object preselected twice (two paths to it) is mirrored once, and so journaled once.
  objects = WithoutDuplicates(objects);
  bool eligible = false;
  for (int i = 1; i <= objects.Size(); ++i)
    if (ShapeClassification(objects[i]) == 1) eligible = true;
  if (objects.Size() > 0 && !eligible) {
    ShowError(PatternError("PrtPattInp11", 0x20011));
    objects = QARListValQARISpecObject_var();
  }
  return objects;
}

void QARPrtCreateMirrorCom::ExtractPath(QARPathElement* path, int position, int count,
                                        QARListValQARISpecObject_var& objects) {
  const QARISpecObject_var part(GetPart().get());
  const auto report = [this](QARError* error) { ShowError(error); };
  mirror_paths::ReadPath(
      path,
      [&](QARBaseUnknown* bodyWithResult) {
        QARISpecObject_var element;
        if (!bodyWithResult) element = QARISpecObject_var(path->FindElement(QARIGeometricalElement::ClassId()));
        QARISpecObject_var object(path->FindElement(QARIShapeFeatureProperties::ClassId()));
        if (!object) object = element;
        if (object && QARIMechanicalTool_var(object)) object = nullptr;
        if (!object) object = mirror_paths::BodyAsObject(bodyWithResult, report);
        if (!object) return;
        if (ShapeClassification(object) == 0 && position == 1 && count == 1) {
          ShowError(PatternError("PrtPattInp11", 0x20011));
          return;
        }
        if (IsRefusedKind(object) || IsTransformationFeature(object) || IsCompZonesSolid(object)) {
          ShowError(RefusedKindError(object));
          return;
        }
        AppendWhereInWorkAllows(part, object, objects, report);
      },
      report);
}
