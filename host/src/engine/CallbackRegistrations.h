// The callbacks registered on one command, in the order they were made. Finding one by its
// identifier and withdrawing one, by identifier or by sender, class name and data, cost the same
// whatever the number of registrations, so that a delivery to n callbacks and n removals cost n.
#pragma once

#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "qar/engine.h"

namespace qarengine {

class CallbackRegistrations {
 public:
  struct Registration {
    QARCallbackId id;
    QARCommand* sender;  // identity only, never dereferenced
    std::string className;
    QARNotificationMethod method;
    void* data;
  };

  void Add(const Registration& registration);
  void Remove(QARCallbackId id);
  void Remove(const QARCommand* sender, const char* className, const void* data);
  // The registration with this identifier, or null once it was withdrawn.
  const Registration* Find(QARCallbackId id) const;
  // In the order made.
  template <class Visit>
  void ForEach(Visit visit) const {
    for (const Entry& e : all_) visit(e.registration);
  }

 private:
  // What RemoveAnalyseNotificationCB(sender, class name, data) names.
  struct Key {
    const QARCommand* sender;
    std::string className;
    const void* data;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Entry;
  using Position = std::list<Entry>::iterator;
  struct Entry {
    Registration registration;
    size_t indexInKey;  // its place among the registrations of the same key
  };
  static Key KeyOf(const Registration& r) { return {r.sender, r.className, r.data}; }
  void Erase(Position position);

  std::list<Entry> all_;
  std::unordered_map<QARCallbackId, Position> byId_;
  std::unordered_map<Key, std::vector<Position>, KeyHash> byKey_;
};

}  // namespace qarengine
