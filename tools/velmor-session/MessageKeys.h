// The catalog keys of the messages the user was shown, as the host recorded them with each
// blocking window, and how a script names one.
#pragma once

#include <string>

#include "qar/records.h"

class MessageKeys {
 public:
  // "Catalog.Key" of a shown window's message; empty when the host built its text from no catalog.
  static std::string KeyOf(const QARRecord& window);

  // Whether a key as a script writes it ("Catalog.Key", or the key alone) names fullKey.
  static bool Names(const std::string& written, const std::string& fullKey);
};
