// The catalog keys of the messages the user was shown. A blocking window only keeps the text it
// showed, so the session host reads the keys of the message catalogs on the resource path, asks
// the host for each key's text and finds a shown text's key by matching it against those texts.
#pragma once

#include <string>
#include <vector>

class MessageKeys {
 public:
  // Reads the keys of every message catalog on the resource path (a catalog found in an earlier
  // folder hides the same catalog further on, as it does for the host).
  MessageKeys();

  // "Catalog.Key" of the message whose text is text (the catalog's parameters {1}, {2}... match
  // any text), read from "[Catalog.Key]" for a missing key, or empty when no message matches.
  std::string KeyOf(const std::string& text) const;

  // Whether a key as a script writes it ("Catalog.Key", or the key alone) names fullKey.
  static bool Names(const std::string& written, const std::string& fullKey);

 private:
  struct Message {
    std::string key;                  // "Catalog.Key"
    std::vector<std::string> pieces;  // the text cut at its parameters
  };
  void ReadCatalog(const std::string& catalog, const std::string& file);
  static bool Matches(const Message& message, const std::string& text);

  std::vector<Message> messages_;
};
