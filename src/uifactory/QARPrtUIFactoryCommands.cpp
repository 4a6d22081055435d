// The UI factory's table of commands by name, filled while the library loads.
#include "uifactory/QARPrtUIFactoryCommands.h"

#include <map>
#include <string>

namespace {

// Made on first use: the areas' registration objects may be constructed before this file's
// statics would be.
std::map<std::string, QARPrtUIFactoryBuilders>& Table() {
  static std::map<std::string, QARPrtUIFactoryBuilders> table;
  return table;
}

}  // namespace

QARPrtUIFactoryCommands::QARPrtUIFactoryCommands(const char* name, QARPrtUIFactoryBuilders builders) {
  Table().emplace(name, builders);
}

const QARPrtUIFactoryBuilders* QARPrtUIFactoryCommands::Find(const QARString& name) {
  const auto& table = Table();
  const auto found = table.find(name.CastToCharPtr());
  return found == table.end() ? nullptr : &found->second;
}
