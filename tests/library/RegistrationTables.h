// The library's complete load-time entries, as data: its named creations, extension entries,
// creations by name and class identifiers, one row per entry with the area that makes it. The
// registrations test checks the dictionary against these rows for every area that is built.
#pragma once

#include <string>
#include <vector>

#include "qar/objectmodeler.h"

namespace registrations {

// A command created from its class name, or the introspection builder of a widget class, entered
// under the class name followed by "SYPMetaClassBuilder".
struct NamedCreationRow {
  const char* className;
  bool widgetBuilder;
  int subsystem;
  const char* area;
};
std::string EntryName(const NamedCreationRow& row);

enum class Binding { BOA, TIE };

// An extension entry: the class, the interface it implements, how it is bound and its meta-class
// (kind, base, the late type it is made with, then the further late types in order).
struct ExtensionRow {
  const char* className;
  const char* interfaceName;
  Binding binding;
  int kind;
  const char* base;
  std::vector<const char*> lateTypes;  // {"QARNull"} for a class of its own
  int subsystem;
  const char* area;
};
// "CreateBOA" or "CreateTIE", then the interface and class names.
std::string CreatorName(const ExtensionRow& row);

// A class created by name with no argument, with the notification its construction makes: null
// for none, and notificationArgument -1 when the notification's constructor takes none.
struct CreationByNameRow {
  const char* className;
  int subsystem;
  const char* area;
  const char* notification;
  int notificationArgument;
};

// An interface whose meta-class the host finds from its identifier.
struct ClassIdentifierRow {
  const char* interfaceName;
  const char* identifier;  // as written in the interface's documentation
  const char* framework;
  QARMetaClass* (*metaObject)();
  const IID* constant;  // the identifier constant the library exports
  const char* area;     // the folder whose registration file makes the entry
};

// In registration order within each area.
const std::vector<NamedCreationRow>& NamedCreations();
const std::vector<ExtensionRow>& Extensions();
const std::vector<CreationByNameRow>& CreationsByName();
const std::vector<ClassIdentifierRow>& ClassIdentifiers();

}  // namespace registrations
