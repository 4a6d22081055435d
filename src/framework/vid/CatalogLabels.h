// A widget's labels titled from one message catalog, each by its key: a run of label set-ups
// written as a table of labels and keys.
#pragma once

#include <initializer_list>

#include "qar/kst.h"
#include "qar/vidcontrols.h"

struct CatalogLabel {
  QARVidGPLabel* label;
  const char* key;
};

// Titles each label, in order, with its key's message in catalog (the host passes over a missing
// label).
void TitleLabelsFromCatalog(std::initializer_list<CatalogLabel> labels, const QARString& catalog);
