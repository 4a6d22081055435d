// Labels titled from a catalog.
#include "framework/vid/CatalogLabels.h"

void TitleLabelsFromCatalog(std::initializer_list<CatalogLabel> labels, const QARString& catalog) {
  for (const CatalogLabel& label : labels) InitializeLabelWithNLS(label.label, label.key, catalog);
}
