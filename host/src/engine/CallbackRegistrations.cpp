// The registrations of one command, indexed by identifier and by what a removal names.
#include "CallbackRegistrations.h"

#include <functional>

namespace qarengine {

size_t CallbackRegistrations::KeyHash::operator()(const Key& k) const {
  const size_t a = std::hash<const void*>{}(k.sender);
  const size_t b = std::hash<std::string>{}(k.className);
  const size_t c = std::hash<const void*>{}(k.data);
  return a ^ (b + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2)) ^ (c << 1);
}

void CallbackRegistrations::Add(const Registration& registration) {
  all_.push_back(registration);
  byId_.emplace(registration.id, std::prev(all_.end()));
  byKey_[KeyOf(registration)].insert(registration.id);
}

void CallbackRegistrations::Erase(std::list<Registration>::iterator it) {
  auto key = byKey_.find(KeyOf(*it));
  if (key != byKey_.end()) {
    key->second.erase(it->id);
    if (key->second.empty()) byKey_.erase(key);
  }
  byId_.erase(it->id);
  all_.erase(it);
}

void CallbackRegistrations::Remove(QARCallbackId id) {
  if (auto it = byId_.find(id); it != byId_.end()) Erase(it->second);
}

void CallbackRegistrations::Remove(const QARCommand* sender, const char* className, const void* data) {
  auto key = byKey_.find(Key{sender, className, data});
  if (key == byKey_.end()) return;
  const std::unordered_set<QARCallbackId> ids = std::move(key->second);
  byKey_.erase(key);
  for (QARCallbackId id : ids) {
    auto it = byId_.find(id);
    all_.erase(it->second);
    byId_.erase(it);
  }
}

const CallbackRegistrations::Registration* CallbackRegistrations::Find(QARCallbackId id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : &*it->second;
}

}  // namespace qarengine
