// The texts of one message catalog by key, as the sources of a widget or a panel read them; where
// the catalog lacks a key, the text is the catalog and key between brackets.
#pragma once

#include "qar/catalogs.h"

struct CatalogTexts {
  const char* catalog;
  QARUnicodeString operator()(const char* key) const { return QARMsgCatalog::BuildMessage(catalog, key); }
};
