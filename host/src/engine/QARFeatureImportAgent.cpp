// Feature import agents: a path element agent made with its element type and its filter.
#include "qar/agents.h"

QAR_IMPLEMENT_CLASS(QARFeatureImportAgent, QARPathElementAgent, TypeOfClass_Implementation, "QARNull", "QARHost")

QARFeatureImportAgent::QARFeatureImportAgent(const char* name, const char* elementType, QARAgentBehavior behavior,
                                             QARAcquisitionFilter* filter)
    : QARPathElementAgent(name, behavior) {
  if (elementType) SetElementType(elementType);
  SetFilter(filter);
}
