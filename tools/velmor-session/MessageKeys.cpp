// Finding the catalog key of a shown message from its text.
#include "MessageKeys.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "ScriptText.h"
#include "qar/catalogs.h"

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  for (std::string part; std::getline(stream, part, separator);)
    if (!part.empty()) parts.push_back(part);
  return parts;
}

// The key of a catalog line `Key = "Text";`, or empty for a comment or a line of another shape.
std::string KeyOfLine(const std::string& line) {
  const std::string trimmed = Trimmed(line);
  if (trimmed.empty() || trimmed[0] == '#' || trimmed.rfind("//", 0) == 0) return {};
  const auto equals = trimmed.find('=');
  if (equals == std::string::npos) return {};
  const std::string key = Trimmed(trimmed.substr(0, equals));
  if (key.empty() || key.find_first_of(" \t") != std::string::npos) return {};
  return key;
}

}  // namespace

MessageKeys::MessageKeys() {
  std::set<std::string> seen;
  for (const std::string& folder : Split(QARResourcePath().str(), ':')) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder + "/catalogs", error)) {
      if (entry.path().extension() != ".msg") continue;
      const std::string catalog = entry.path().stem().string();
      if (seen.insert(catalog).second) ReadCatalog(catalog, entry.path().string());
    }
  }
}

void MessageKeys::ReadCatalog(const std::string& catalog, const std::string& file) {
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    const std::string key = KeyOfLine(line);
    if (key.empty()) continue;
    // The host reads the text: escapes and quoting stay its business.
    const std::string text = QARMsgCatalog::BuildMessage(catalog.c_str(), key.c_str()).str();
    static const std::regex parameter(R"(\{[0-9]+\})");
    Message message{catalog + "." + key, {}};
    std::sregex_token_iterator piece(text.begin(), text.end(), parameter, -1), end;
    for (; piece != end; ++piece) message.pieces.push_back(*piece);
    // A text that ends with a parameter leaves no last piece: an empty one keeps the shape.
    if (message.pieces.empty() || std::regex_search(text, std::regex(R"(\{[0-9]+\}$)"))) message.pieces.emplace_back();
    messages_.push_back(std::move(message));
  }
}

bool MessageKeys::Matches(const Message& message, const std::string& text) {
  const auto& pieces = message.pieces;
  if (pieces.size() == 1) return text == pieces[0];
  if (text.rfind(pieces.front(), 0) != 0) return false;
  size_t at = pieces.front().size();
  for (size_t i = 1; i + 1 < pieces.size(); ++i) {
    at = text.find(pieces[i], at);
    if (at == std::string::npos) return false;
    at += pieces[i].size();
  }
  const std::string& last = pieces.back();
  return text.size() >= at + last.size() && text.compare(text.size() - last.size(), last.size(), last) == 0;
}

std::string MessageKeys::KeyOf(const std::string& text) const {
  for (const Message& message : messages_)
    if (Matches(message, text)) return message.key;
  static const std::regex missing(R"(\[([A-Za-z0-9_]+\.[^\]\s]+)\])");
  std::smatch match;
  if (std::regex_match(text, match, missing)) return match[1];
  return {};
}

bool MessageKeys::Names(const std::string& written, const std::string& fullKey) {
  if (written == fullKey) return true;
  const auto dot = fullKey.find('.');
  return dot != std::string::npos && fullKey.compare(dot + 1, std::string::npos, written) == 0;
}
