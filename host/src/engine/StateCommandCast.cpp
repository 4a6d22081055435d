// The casts to a state command and to a path element agent, each remembered by class in a small
// table per thread, two classes to an index, a later class taking the place of the one of the two
// met less lately: an engine meets a handful of classes, and the two or three asked at every event
// must not put each other out.
#include "StateCommandCast.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <utility>

#include "qar/agents.h"
#include "qar/statecommand.h"

namespace qarengine {

namespace {

char* addressOf(void* p) { return static_cast<char*>(p); }

// The answer for objects of a class, asked from the same part of them (its distance from the
// whole object): the distance from that part to the class cast to, or none.
struct Answer {
  const std::type_info* objectClass = nullptr;
  std::ptrdiff_t fromWhole = 0;
  bool answers = false;
  std::ptrdiff_t distance = 0;
};
// The class met last first: most asks find it at once.
using Pair = std::array<Answer, 2>;
constexpr size_t kPairs = 64;

// The command cast to Target, remembered in Target's own table.
template <class Target>
Target* RememberedCast(QARCommand* command) {
  constinit thread_local std::array<Pair, kPairs> pairs;
  if (!command) return nullptr;
  const std::type_info* objectClass = &typeid(*command);
  const std::ptrdiff_t fromWhole = addressOf(command) - addressOf(dynamic_cast<void*>(command));
  Pair& pair = pairs[(reinterpret_cast<uintptr_t>(objectClass) >> 4 ^ static_cast<size_t>(fromWhole)) % kPairs];
  auto matches = [&](const Answer& known) { return known.objectClass == objectClass && known.fromWhole == fromWhole; };
  if (!matches(pair[0])) {
    if (matches(pair[1])) {
      std::swap(pair[0], pair[1]);
    } else {
      auto* target = dynamic_cast<Target*>(command);
      pair[1] = pair[0];
      pair[0] = Answer{objectClass, fromWhole, target != nullptr, target ? addressOf(target) - addressOf(command) : 0};
      return target;
    }
  }
  return pair[0].answers ? reinterpret_cast<Target*>(addressOf(command) + pair[0].distance) : nullptr;
}

}  // namespace

QARStateCommand* StateCommandOf(QARCommand* command) { return RememberedCast<QARStateCommand>(command); }

QARPathElementAgent* PathElementAgentOf(QARCommand* command) { return RememberedCast<QARPathElementAgent>(command); }

}  // namespace qarengine
