// Preference repositories, in memory for the length of a session.
#include <memory>

#include "qar/preferences.h"

namespace {

// Hands out one preference repository per name, made on first request and owned by a static map
// until the session reset hook clears it, so a pointer from GetPreferenceRepository must not be
// kept across a reset. Settings are stored as ints; the unsigned char overloads go through the int
// ones, and saving just counts the calls.
std::map<std::string, std::unique_ptr<QARSysPreferenceRepository>>& repositories() {
  static std::map<std::string, std::unique_ptr<QARSysPreferenceRepository>> all;
  return all;
}

void ForgetRepositories() { repositories().clear(); }
const bool repositoriesResetRegistered = (QARAddSessionResetHook(&ForgetRepositories), true);

}  // namespace

QARSysPreferenceRepository* QARSysPreferenceRepository::GetPreferenceRepository(const char* name) {
  std::string key = name ? name : "";
  auto& slot = repositories()[key];
  if (!slot) slot = std::make_unique<QARSysPreferenceRepository>(key);
  return slot.get();
}

HRESULT QARSysPreferenceRepository::ReadSetting(const char* key, int& value) const {
  auto it = values_.find(key ? key : "");
  if (it == values_.end()) return E_FAIL;
  value = it->second;
  return S_OK;
}

HRESULT QARSysPreferenceRepository::ReadSetting(const char* key, unsigned char& value) const {
  int stored = 0;
  if (FAILED(ReadSetting(key, stored))) return E_FAIL;
  // Keeps the low eight bits of the stored int: a setting written as 300 reads back here as 44.
  value = static_cast<unsigned char>(stored);
  return S_OK;
}

HRESULT QARSysPreferenceRepository::WriteSetting(const char* key, int value) {
  values_[key ? key : ""] = value;
  return S_OK;
}

HRESULT QARSysPreferenceRepository::WriteSetting(const char* key, unsigned char value) {
  return WriteSetting(key, static_cast<int>(value));
}

HRESULT QARSysPreferenceRepository::SaveRepository() {
  ++saveCount_;
  return S_OK;
}
