/*
 * Looks each key up in the catalog and hands the list all the titles in one call, in the order of
 * the keys.
 */
#include "analysis/AnalysisTableTitles.h"

#include <vector>

#include "qar/catalogs.h"
#include "qar/dlgmultilist.h"

void TitleAnalysisColumns(QARDlgMultiList& list, const char* catalog, std::initializer_list<const char*> keys) {
  std::vector<QARUnicodeString> titles;
  titles.reserve(keys.size());
  for (const char* key : keys) titles.push_back(QARMsgCatalog::BuildMessage(catalog, key));
  list.SetColumnTitles(static_cast<int>(titles.size()), titles.data());
}
