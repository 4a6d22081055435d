/*
 * Turns a selection into paths and a path into an object for the mirror commands. A command gets
 * its paths from SelectedPaths, then gives each to ReadPath with a reader of its own, which may
 * fall back on BodyAsObject when the path yields nothing else. Errors go out through the report
 * function, so the command decides how to show them.
 */
#include "mirror/SelectedObjectPaths.h"

#include "mirror/MirrorObjectRules.h"
#include "qar/brep.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/selection.h"

namespace mirror_paths {

std::vector<QARPathElement*> ObjectPathsOf(QARCSO& cso, const std::function<bool(QARPathElement*)>& takenAsElement) {
  std::vector<QARPathElement*> objects;
  for (int i = 1; i <= cso.GetSize(); ++i) {
    auto* path = dynamic_cast<QARPathElement*>(cso.GetElement(i));
    if (!path || takenAsElement(path)) continue;
    if (path->FindElement(QARIGeometricalElement::ClassName()) || path->FindElement(QARIShape::ClassName()))
      objects.push_back(path);
  }
  return objects;
}

std::vector<QARPathElement*> SelectedPaths(const std::vector<QARHandle<QARPathElement>>& preselected,
                                           const QARPathElementAgent& agent) {
  std::vector<QARPathElement*> paths;
  paths.reserve(preselected.size() + 1);
  for (const auto& path : preselected) paths.push_back(path.get());
  // The agent's value counts only when there is no preselection; the two are never mixed.
  if (paths.empty() && agent.GetValue()) paths.push_back(agent.GetValue());
  return paths;
}

void ReadPath(QARPathElement* path, const std::function<void(QARBaseUnknown* bodyWithResult)>& read,
              const std::function<void(QARError*)>& report) {
  QARError* error = QARXHContext::Catch([&] {
    QARBaseUnknown* bodyOnPath = path->FindElement(QARIMechanicalTool::ClassId());
    const QARIMechanicalTool_var body(bodyOnPath);
    read(body && body->GetResultFeature() ? bodyOnPath : nullptr);
  });
  if (!error) return;
  // The error's kind is read before the flush, which comes last.
  if (error->IsAKindOf("QARMfErrSelfDescendingImport")) report(mirror_rules::InputError("PrtInp7", 0x20007));
  error->Flush();
}

QARISpecObject_var BodyAsObject(QARBaseUnknown* bodyWithResult, const std::function<void(QARError*)>& report) {
  if (!bodyWithResult) report(mirror_rules::InputError("PrtInp2", 0x20002));
  return QARISpecObject_var(bodyWithResult);
}

}  // namespace mirror_paths
