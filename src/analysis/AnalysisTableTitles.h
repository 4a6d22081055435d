// The column titles of an analysis's classic table, read from the analysis's catalog in the order
// of the columns.
#pragma once

#include <initializer_list>

class QARDlgMultiList;

void TitleAnalysisColumns(QARDlgMultiList& list, const char* catalog, std::initializer_list<const char*> keys);
