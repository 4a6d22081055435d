// The host's search of a text in a string.
#include "qar/stringsearch.h"

#include <string>

int QARSearchSubString(const QARUnicodeString& text, const QARUnicodeString& what, int mode) {
  const std::string::size_type at = mode == 1 ? text.str().rfind(what.str()) : text.str().find(what.str());
  return at == std::string::npos ? -1 : static_cast<int>(at);
}
