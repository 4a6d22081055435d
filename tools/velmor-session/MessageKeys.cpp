// The keys of shown messages, read from the host's records.
#include "MessageKeys.h"

std::string MessageKeys::KeyOf(const QARRecord& window) {
  return window.key.empty() ? std::string() : window.catalog + "." + window.key;
}

bool MessageKeys::Names(const std::string& written, const std::string& fullKey) {
  if (written == fullKey) return true;
  const auto dot = fullKey.find('.');
  return dot != std::string::npos && fullKey.compare(dot + 1, std::string::npos, written) == 0;
}
