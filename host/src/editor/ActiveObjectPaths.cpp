// The object a feature-import agent works in: picks outside it are not the agent's.
#include "qar/agents.h"
#include "qar/path.h"

namespace {

// Restricts an agent's picks to paths that pass through its active object, by means of an
// acquisition filter. Both sides are reduced to their implementation before comparing, so
// different interface pointers to one object still match.
QARBaseUnknown* ImplementationOf(QARBaseUnknown* object) { return object ? object->GetImpl() : nullptr; }

}  // namespace

void QARFeatureImportAgent::SetActiveObjectPath(const QARPathElement* path) {
  activeObjectPath_ = path ? QARHandle<QARPathElement>::Adopt(path->Clone()) : QARHandle<QARPathElement>();
  // The filter is installed once, with the first non-null path; later calls just change the path
  // it reads.
  if (!activeObjectFiltered_ && activeObjectPath_) {
    activeObjectFiltered_ = true;
    auto* filter =
        new QARAcquisitionFilter(this, static_cast<QARFilterMethod>(&QARFeatureImportAgent::IsInActiveObject), nullptr);
    SetFilter(filter);
    filter->Release();
  }
}

bool QARFeatureImportAgent::IsInActiveObject(QARDialogAgent*, void*) {
  QARBaseUnknown* active = activeObjectPath_ ? ImplementationOf(activeObjectPath_->GetLeafElement()) : nullptr;
  const QARPathElement* pick = GetValue();
  // Without an active object or a value there is nothing to compare, so the filter accepts.
  if (!active || !pick) return true;
  for (int i = 0; i < pick->GetSize(); ++i)
    if (ImplementationOf((*pick)[i]) == active) return true;
  return false;
}
