#include "DraftScenario.h"

#include "qar/brep.h"

std::vector<std::string> DraftScenarioTest::Labels(const QARListValQARISpecObject_var& elements) {
  std::vector<std::string> labels;
  for (int i = 1; i <= elements.Size(); ++i) {
    QARListValQARBaseUnknown_var cells;
    if (QARIMfBRep_var brep{elements[i]}) brep->GetBRepElements(cells);
    for (int c = 1; c <= cells.Size(); ++c)
      if (QARIBRepAccess_var access{cells[c].get()}) labels.push_back(access->GetCell()->GetLabel());
  }
  return labels;
}
