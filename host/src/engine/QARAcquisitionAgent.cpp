// Acquisition agents: the filters a candidate value must pass, in the order they were set.
#include "qar/agents.h"

QAR_IMPLEMENT_CLASS(QARAcquisitionAgent, QARDialogAgent, TypeOfClass_Implementation, "QARNull", "QARHost")

QARAcquisitionAgent::~QARAcquisitionAgent() {
  for (QARAcquisitionFilter* f : filters_) f->Release();
}

void QARAcquisitionAgent::SetFilter(QARAcquisitionFilter* filter) {
  if (!filter) return;
  filter->AddRef();
  filters_.push_back(filter);
}

bool QARAcquisitionAgent::FiltersAccept() {
  for (QARAcquisitionFilter* f : filters_)
    if (!f->Accepts(this)) return false;
  return true;
}
