// Message and resource catalogs: texts kept outside the code, in catalog files found on the
// resource path (format in resources/README.md). A message names its parameters {1}, {2}, ...;
// a message key that cannot be found builds "[Catalog.Key]", so a test can tell it apart.
#pragma once

#include "qar/objectmodeler.h"
#include "qar/strings.h"

// The full path of file in the first folder of searchPath (folders separated by ':') that holds
// it; an empty string when none does. An absolute file is answered as it is when it exists.
QARString QARFindPath(const QARString& file, const QARString& searchPath);

// The folders searched for catalogs: the variable QAR_RESOURCE_PATH when it is defined, else the
// resources shipped beside the host library (<prefix>/share/VelmorUI/resources for
// <prefix>/lib/libQARHost.so). Catalog "C" is the file catalogs/C.msg (messages) or
// catalogs/C.rsc (resources) under the first of these folders that holds it.
QARString QARResourcePath();

// The text of one message, its parameters still in place.
class QARMsg {
 public:
  QARMsg() = default;
  explicit QARMsg(QARUnicodeString text) : text_(std::move(text)) {}
  // A catalog's message: the texts it builds are known by their catalog and key.
  QARMsg(QARUnicodeString text, QARString catalog, QARString key)
      : text_(std::move(text)), catalog_(std::move(catalog)), key_(std::move(key)) {}

  // Puts parameter i (1-based) in place of each {i}; a placeholder without a parameter stays.
  QARUnicodeString BuildMessage(const QARUnicodeString* params = nullptr, int paramCount = 0) const;
  const QARUnicodeString& GetText() const { return text_; }

 private:
  QARUnicodeString text_;
  QARString catalog_;
  QARString key_;
};

class QARMsgCatalog {
 public:
  // The text of key in catalog, with its parameters in place. When the key (or the catalog) is
  // missing the text is defaultText, or "[Catalog.Key]" when that is empty.
  static QARUnicodeString BuildMessage(const QARString& catalog, const QARString& key,
                                       const QARUnicodeString* params = nullptr, int paramCount = 0,
                                       const QARUnicodeString& defaultText = "");

  // The text of key in catalog, its parameters left in place: true when the catalog holds the key
  // (as a file or in the session's additions), false (text left as it was) otherwise.
  static bool FindMessage(const QARString& catalog, const QARString& key, QARUnicodeString& text);

  // Selects a catalog by name: S_OK when it exists (as a file or in the session's additions),
  // E_FAIL otherwise; messages of a missing catalog read "[Catalog.Key]".
  HRESULT LoadMsgCatalog(const QARString& name);
  // The message of key in the loaded catalog, "[Catalog.Key]" when it has none.
  QARMsg GetCatalogMsg(const QARString& key) const;

 private:
  QARString name_;
};

class QARRscCatalog {
 public:
  // The resource value of key in catalog, or defaultText when the key (or the catalog) is missing.
  static QARUnicodeString BuildResource(const QARString& catalog, const QARString& key,
                                        const QARUnicodeString& defaultText = "");
  // The resource value of key in catalog: true when the catalog holds the key, false (value left
  // as it was) otherwise.
  static bool FindResource(const QARString& catalog, const QARString& key, QARUnicodeString& value);
};

// Test overlay, for this session only: a message or resource that reads as if its catalog file
// held it (it wins over the file).
void QARSetSessionMessage(const QARString& catalog, const QARString& key, const QARUnicodeString& text);
void QARSetSessionResource(const QARString& catalog, const QARString& key, const QARUnicodeString& value);
// Test overlay, for this session only: a shipped message or resource that reads as if its catalog
// file did not hold it (a message then builds "[Catalog.Key]", a resource its default text).
void QARHideSessionMessage(const QARString& catalog, const QARString& key);
void QARHideSessionResource(const QARString& catalog, const QARString& key);
