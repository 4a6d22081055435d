// Preference repositories: named stores of small settings (byte and int keys) that panels keep
// between uses, such as whether an optional part of a panel is expanded. In memory: the session
// reset forgets every repository.
#pragma once

#include <map>
#include <string>

#include "qar/objectmodeler.h"

class QARSysPreferenceRepository {
 public:
  // The repository of that name, made on first request; the host owns it until the session ends.
  static QARSysPreferenceRepository* GetPreferenceRepository(const char* name);

  // S_OK and the stored value, or E_FAIL with value untouched when the key holds none. A key
  // holds one number, so either width reads what either wrote (a byte read keeps the low 8 bits).
  HRESULT ReadSetting(const char* key, int& value) const;
  HRESULT ReadSetting(const char* key, unsigned char& value) const;
  HRESULT WriteSetting(const char* key, int value);
  HRESULT WriteSetting(const char* key, unsigned char value);
  // Makes the written values permanent (for this host: for the session); answers S_OK.
  HRESULT SaveRepository();

  const std::string& GetName() const { return name_; }
  // How often SaveRepository was called, for tests.
  int GetSaveCount() const { return saveCount_; }

  explicit QARSysPreferenceRepository(std::string name) : name_(std::move(name)) {}
  QARSysPreferenceRepository(const QARSysPreferenceRepository&) = delete;
  QARSysPreferenceRepository& operator=(const QARSysPreferenceRepository&) = delete;

 private:
  std::string name_;
  std::map<std::string, int> values_;
  int saveCount_ = 0;
};
