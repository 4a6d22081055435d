// Message and resource catalogs: finding catalog files on the resource path, reading them once
// per session, the session's in-memory additions, and building texts with their parameters.
#include "qar/catalogs.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "qar/env.h"
#include "qar/records.h"
#include "qar/strings.h"
#include "qar/trace.h"

namespace {

const QARTrace& CatalogTrace() {
  static const QARTrace trace("QARCATALOG", "Host message and resource catalogs");
  return trace;
}

using Entries = std::map<std::string, std::string>;

// Reads one quoted value starting at text[at] == '"'; answers the position after the closing
// quote, or npos when the value is not closed.
size_t ReadQuoted(const std::string& text, size_t at, std::string& value) {
  for (size_t i = at + 1; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"') return i + 1;
    if (c == '\\' && i + 1 < text.size()) {
      char e = text[++i];
      value += e == 'n' ? '\n' : e == 't' ? '\t' : e;
      continue;
    }
    value += c;
  }
  return std::string::npos;
}

// One line `Key = "Text";` (the semicolon may be left out); false when the line has another shape.
bool ParseEntry(const std::string& line, std::string& key, std::string& value) {
  size_t equal = line.find('=');
  if (equal == std::string::npos) return false;
  key = QARTrimmed(line.substr(0, equal));
  if (key.empty() || key.find_first_of(" \t") != std::string::npos) return false;
  size_t quote = line.find_first_not_of(" \t", equal + 1);
  if (quote == std::string::npos || line[quote] != '"') return false;
  size_t after = ReadQuoted(line, quote, value);
  if (after == std::string::npos) return false;
  std::string rest = QARTrimmed(line.substr(after));
  if (!rest.empty() && rest[0] == ';') rest = QARTrimmed(rest.substr(1));
  return rest.empty() || rest.rfind("//", 0) == 0 || rest[0] == '#';
}

Entries ReadCatalogFile(const std::string& path) {
  Entries entries;
  std::ifstream in(path);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::string trimmed = QARTrimmed(line);
    if (trimmed.empty() || trimmed[0] == '#' || trimmed.rfind("//", 0) == 0) continue;
    std::string key, value;
    if (ParseEntry(trimmed, key, value))
      entries[key] = value;
    else
      CatalogTrace().TraPutLN(QARString(path + ":" + std::to_string(number) + ": line skipped"));
  }
  return entries;
}

// What the session has read or been given; emptied by the session reset.
struct CatalogStore {
  std::map<std::string, std::optional<Entries>> files;  // path -> entries, nullopt when absent
  // (ext, catalog, key) -> text; nullopt for a key the session hides
  std::map<std::tuple<std::string, std::string, std::string>, std::optional<std::string>> additions;
};

CatalogStore& store() {
  static CatalogStore s;
  return s;
}

void ResetStore() { store() = CatalogStore{}; }
const bool resetRegistered = (QARAddSessionResetHook(&ResetStore), true);

// The entries of catalog's file with the given extension, null when there is no such file.
const Entries* CatalogFile(const std::string& catalog, const char* extension) {
  QARString path = QARFindPath(QARString("catalogs/" + catalog + extension), QARResourcePath());
  if (path.IsNull()) return nullptr;
  auto [it, inserted] = store().files.try_emplace(path.str());
  if (inserted) it->second = ReadCatalogFile(path.str());
  return it->second ? &*it->second : nullptr;
}

std::optional<std::string> Lookup(const QARString& catalog, const QARString& key, const char* extension) {
  auto& additions = store().additions;
  auto added = additions.find({extension, catalog.str(), key.str()});
  if (added != additions.end()) return added->second;
  const Entries* entries = CatalogFile(catalog.str(), extension);
  if (!entries) return std::nullopt;
  auto it = entries->find(key.str());
  if (it == entries->end()) return std::nullopt;
  return it->second;
}

bool CatalogExists(const QARString& catalog, const char* extension) {
  for (const auto& [id, text] : store().additions)
    if (text && std::get<0>(id) == extension && std::get<1>(id) == catalog.str()) return true;
  return CatalogFile(catalog.str(), extension) != nullptr;
}

QARUnicodeString MissingMessageText(const QARString& catalog, const QARString& key) {
  return QARUnicodeString("[" + catalog.str() + "." + key.str() + "]");
}

// The resources shipped with the host, where they lie relative to this library's own folder: the
// same in the install tree (<prefix>/lib -> <prefix>/share/VelmorUI/resources) and the build tree,
// so that no binary carries a folder of the machine it was built on. Found once per process.
const std::string& ShippedResourceFolder() {
  static const char anchor = 0;
  static const std::string folder = [] {
    Dl_info info{};
    if (dladdr(&anchor, &info) == 0 || !info.dli_fname) return std::string();
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path library = fs::absolute(info.dli_fname, ec);
    return (library.parent_path() / QAR_RESOURCES_FROM_LIBRARY).lexically_normal().string();
  }();
  return folder;
}

constexpr const char* kMessages = ".msg";
constexpr const char* kResources = ".rsc";

// Whether catalog holds key among its texts of that extension; the text goes into text when it does.
bool Found(const QARString& catalog, const QARString& key, const char* extension, QARUnicodeString& text) {
  std::optional<std::string> found = Lookup(catalog, key, extension);
  if (found) text = QARUnicodeString(*found);
  return found.has_value();
}

}  // namespace

QARString QARFindPath(const QARString& file, const QARString& searchPath) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (file.IsNull()) return QARString();
  if (file.str()[0] == '/') return fs::is_regular_file(file.str(), ec) ? file : QARString();
  const std::string& folders = searchPath.str();
  size_t from = 0;
  while (from <= folders.size()) {
    size_t end = folders.find(':', from);
    if (end == std::string::npos) end = folders.size();
    std::string folder = folders.substr(from, end - from);
    if (!folder.empty()) {
      fs::path candidate = fs::path(folder) / file.str();
      if (fs::is_regular_file(candidate, ec)) return QARString(candidate.string());
    }
    from = end + 1;
  }
  return QARString();
}

QARString QARResourcePath() {
  char* value = nullptr;
  if (QARGetEnvValue("QAR_RESOURCE_PATH", &value) != 0) return QARString(ShippedResourceFolder());
  QARString path(value);
  std::free(value);
  return path;
}

QARUnicodeString QARMsg::BuildMessage(const QARUnicodeString* params, int paramCount) const {
  const std::string& text = text_.str();
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    size_t close = text[i] == '{' ? text.find('}', i) : std::string::npos;
    std::string digits = close == std::string::npos ? std::string() : text.substr(i + 1, close - i - 1);
    bool isPlaceholder =
        !digits.empty() && digits.size() < 4 && digits.find_first_not_of("0123456789") == std::string::npos;
    int index = isPlaceholder ? std::stoi(digits) : 0;
    if (params && index >= 1 && index <= paramCount) {
      result += params[index - 1].str();
      i = close;
    } else {
      result += text[i];
    }
  }
  QARUnicodeString message(std::move(result));
  if (!catalog_.IsNull()) QARNoteMessageOrigin(message, catalog_.CastToCharPtr(), key_.CastToCharPtr(), 0);
  return message;
}

QARUnicodeString QARMsgCatalog::BuildMessage(const QARString& catalog, const QARString& key,
                                             const QARUnicodeString* params, int paramCount,
                                             const QARUnicodeString& defaultText) {
  std::optional<std::string> text = Lookup(catalog, key, kMessages);
  QARUnicodeString message = text                    ? QARMsg(QARUnicodeString(*text)).BuildMessage(params, paramCount)
                             : !defaultText.IsNull() ? QARMsg(defaultText).BuildMessage(params, paramCount)
                                                     : MissingMessageText(catalog, key);
  QARNoteMessageOrigin(message, catalog.CastToCharPtr(), key.CastToCharPtr(), 0);
  return message;
}

bool QARMsgCatalog::FindMessage(const QARString& catalog, const QARString& key, QARUnicodeString& text) {
  return Found(catalog, key, kMessages, text);
}

HRESULT QARMsgCatalog::LoadMsgCatalog(const QARString& name) {
  name_ = name;
  return CatalogExists(name, kMessages) ? S_OK : E_FAIL;
}

QARMsg QARMsgCatalog::GetCatalogMsg(const QARString& key) const {
  std::optional<std::string> text = Lookup(name_, key, kMessages);
  return QARMsg(text ? QARUnicodeString(*text) : MissingMessageText(name_, key), name_, key);
}

QARUnicodeString QARRscCatalog::BuildResource(const QARString& catalog, const QARString& key,
                                              const QARUnicodeString& defaultText) {
  std::optional<std::string> value = Lookup(catalog, key, kResources);
  return value ? QARUnicodeString(*value) : defaultText;
}

bool QARRscCatalog::FindResource(const QARString& catalog, const QARString& key, QARUnicodeString& value) {
  return Found(catalog, key, kResources, value);
}

void QARSetSessionMessage(const QARString& catalog, const QARString& key, const QARUnicodeString& text) {
  store().additions[{kMessages, catalog.str(), key.str()}] = text.str();
}

void QARSetSessionResource(const QARString& catalog, const QARString& key, const QARUnicodeString& value) {
  store().additions[{kResources, catalog.str(), key.str()}] = value.str();
}

void QARHideSessionMessage(const QARString& catalog, const QARString& key) {
  store().additions[{kMessages, catalog.str(), key.str()}] = std::nullopt;
}

void QARHideSessionResource(const QARString& catalog, const QARString& key) {
  store().additions[{kResources, catalog.str(), key.str()}] = std::nullopt;
}
