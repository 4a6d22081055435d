// The cast to a state command, remembered by class in a small table per thread, a later class
// taking the place of an earlier one of the same index: an engine meets a handful of classes.
#include "StateCommandCast.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "qar/statecommand.h"

namespace qarengine {

namespace {

char* addressOf(void* p) { return static_cast<char*>(p); }

// The answer for objects of a class, asked from the same part of them (its distance from the
// whole object): the distance from that part to the state command, or no state command.
struct Answer {
  const std::type_info* objectClass = nullptr;
  std::ptrdiff_t fromWhole = 0;
  bool answers = false;
  std::ptrdiff_t distance = 0;
};
constexpr size_t kAnswers = 64;
constinit thread_local std::array<Answer, kAnswers> answers;

}  // namespace

QARStateCommand* StateCommandOf(QARCommand* command) {
  if (!command) return nullptr;
  const std::type_info* objectClass = &typeid(*command);
  const std::ptrdiff_t fromWhole = addressOf(command) - addressOf(dynamic_cast<void*>(command));
  Answer& known = answers[(reinterpret_cast<uintptr_t>(objectClass) >> 4 ^ static_cast<size_t>(fromWhole)) % kAnswers];
  if (known.objectClass != objectClass || known.fromWhole != fromWhole) {
    auto* state = dynamic_cast<QARStateCommand*>(command);
    known = Answer{objectClass, fromWhole, state != nullptr, state ? addressOf(state) - addressOf(command) : 0};
    return state;
  }
  return known.answers ? reinterpret_cast<QARStateCommand*>(addressOf(command) + known.distance) : nullptr;
}

}  // namespace qarengine
