/*
 * Gathers the labels of the cells that features expose as boundary elements, in the order of the
 * features and, within one feature, of its elements. One function takes a list of features, the
 * other a single feature.
 */
#include "testkit/QARCellLabels.h"

#include "qar/brep.h"

std::vector<std::string> QARCellLabels(const QARListValQARISpecObject_var& features) {
  std::vector<std::string> labels;
  for (int i = 1; i <= features.Size(); ++i) {
    QARListValQARBaseUnknown_var cells;
    // A feature without this interface leaves its list empty and adds no label, so positions in
    // the result do not match positions in the features.
    if (QARIMfBRep_var brep{features[i]}) brep->GetBRepElements(cells);
    for (int c = 1; c <= cells.Size(); ++c)
      if (QARIBRepAccess_var access{cells[c].get()}) labels.push_back(access->GetCell()->GetLabel());
  }
  return labels;
}

std::vector<std::string> QARCellLabelsOf(QARSpecObject* feature) {
  std::vector<std::string> labels;
  QARListValQARBaseUnknown_var cells;
  if (QARIMfBRep_var brep{feature}) brep->GetBRepElements(cells);
  for (int c = 1; c <= cells.Size(); ++c)
    if (QARIBRepAccess_var access{cells[c].get()}) labels.push_back(access->GetCell()->GetLabel());
  return labels;
}
