// Host errors: QARError objects are reference counted, raised with Throw and caught in the host's
// error blocks (a C++ try/catch on QARError*). Flush releases a caught error.
#pragma once

#include "qar/objectmodeler.h"
#include "qar/strings.h"

class QARError : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARError)
 public:
  QARError() = default;
  QARError(const char* key, const char* catalog);
  QARError(const char* key, const char* catalog, const char* defaultText);

  const QARString& GetKey() const { return key_; }
  const QARString& GetCatalog() const { return catalog_; }
  const QARUnicodeString& GetDefaultText() const { return defaultText_; }

  // Raises the error: the thrower gives up its reference, the catcher Flushes it.
  [[noreturn]] void Throw(const char* file = nullptr, int line = 0);
  // Releases a caught error.
  void Flush() { Release(); }

 protected:
  QARString key_;
  QARString catalog_;
  QARUnicodeString defaultText_;
  QARString file_;
  int line_ = 0;
};
