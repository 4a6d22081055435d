// The makers of the pattern kinds' commands, filled while the library loads.
#include "pattern/edit/PatternCommandMakers.h"

#include <map>
#include <new>
#include <string>

namespace {

// Keys are std::string, so a kind is matched by its characters and not by the address of the
// literal passed in.
struct Makers {
  std::map<std::string, PatternCommandMakers::Definition> definitions;
  std::map<std::string, PatternCommandMakers::StackedCreation> creations;
};

// Made on first use, so that registrations of any translation unit find it.
Makers& TheMakers() {
  static Makers makers;
  return makers;
}

}  // namespace

// Registering a kind again replaces its earlier maker, because operator[] assigns over the entry.
void PatternCommandMakers::RegisterDefinition(const char* kind, Definition maker) {
  TheMakers().definitions[kind] = maker;
}

void PatternCommandMakers::RegisterStackedCreation(const char* kind, StackedCreation maker) {
  TheMakers().creations[kind] = maker;
}

// An unregistered kind and a failed allocation both give null, so a caller cannot tell them apart;
// any exception other than bad_alloc passes through.
QARStateCommand* PatternCommandMakers::MakeDefinition(const char* kind, QARCommandMode mode, int createFlag,
                                                      int contextCode, const QARISpecObject_var& pattern) {
  const auto& definitions = TheMakers().definitions;
  try {
    const auto found = definitions.find(kind);
    return found != definitions.end() ? found->second(mode, createFlag, contextCode, pattern) : nullptr;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

QARCommand* PatternCommandMakers::MakeStackedCreation(const char* kind, QARCommandMode mode,
                                                      QARZVNUIStateCmdInfo* info) {
  // The lookup uses find, since operator[] would insert a null maker for an unknown kind.
  const auto& creations = TheMakers().creations;
  const auto found = creations.find(kind);
  if (found == creations.end()) return nullptr;
  try {
    return found->second(mode, info);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
