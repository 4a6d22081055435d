// The registrations of one command, indexed by identifier and by what a removal names. Each
// registration knows its place among those of its key, so that withdrawing it moves the last of
// them into that place instead of searching.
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
  std::vector<Position>& sameKey = byKey_[KeyOf(registration)];
  all_.push_back({registration, sameKey.size()});
  const Position position = std::prev(all_.end());
  sameKey.push_back(position);
  byId_.emplace(registration.id, position);
}

void CallbackRegistrations::Erase(Position position) {
  auto key = byKey_.find(KeyOf(position->registration));
  std::vector<Position>& sameKey = key->second;
  const size_t index = position->indexInKey;
  sameKey[index] = sameKey.back();
  sameKey[index]->indexInKey = index;
  sameKey.pop_back();
  if (sameKey.empty()) byKey_.erase(key);
  byId_.erase(position->registration.id);
  all_.erase(position);
}

void CallbackRegistrations::Remove(QARCallbackId id) {
  if (auto it = byId_.find(id); it != byId_.end()) Erase(it->second);
}

void CallbackRegistrations::Remove(const QARCommand* sender, const char* className, const void* data) {
  auto key = byKey_.find(Key{sender, className, data});
  if (key == byKey_.end()) return;
  const std::vector<Position> sameKey = std::move(key->second);
  byKey_.erase(key);
  for (Position position : sameKey) {
    byId_.erase(position->registration.id);
    all_.erase(position);
  }
}

const CallbackRegistrations::Registration* CallbackRegistrations::Find(QARCallbackId id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : &it->second->registration;
}

}  // namespace qarengine
