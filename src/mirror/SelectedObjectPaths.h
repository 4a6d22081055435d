// What the mirror commands read of the selection for their objects: the selected paths that may
// hold an object, the paths a pick gives (the preselection read at the start, else the agent's
// pick), the reading of one path with the body it leads through, whose errors are flushed, a
// self-descending import first told as its input error, and the body taken as the object of a path
// that gives no other. The definition command of a mirror of objects and the creation command
// share them.
#pragma once

#include <functional>
#include <vector>

#include "qar/agents.h"
#include "qar/errors.h"
#include "qar/features/spec.h"
#include "qar/path.h"

class QARCSO;

namespace mirror_paths {

// The paths of the selection that may hold objects to mirror (they lead to a geometrical element or a
// shape), in order, each path offered first to takenAsElement, which keeps those of the mirroring
// element: a path it takes is no object.
std::vector<QARPathElement*> ObjectPathsOf(QARCSO& cso, const std::function<bool(QARPathElement*)>& takenAsElement);

// The paths whose objects a pick gives: the preselection, else the agent's value, if any.
std::vector<QARPathElement*> SelectedPaths(const std::vector<QARHandle<QARPathElement>>& preselected,
                                           const QARPathElementAgent& agent);

// Reads path with read, given the body the path leads through when that body has a result feature
// (else null); an error read raises is flushed, after report has been given "PrtInp7" when the error
// is a self-descending import.
void ReadPath(QARPathElement* path, const std::function<void(QARBaseUnknown* bodyWithResult)>& read,
              const std::function<void(QARError*)>& report);

// The object of a path that gives no other: its body with a result feature; without one, "PrtInp2"
// reported and null.
QARISpecObject_var BodyAsObject(QARBaseUnknown* bodyWithResult, const std::function<void(QARError*)>& report);

}  // namespace mirror_paths
