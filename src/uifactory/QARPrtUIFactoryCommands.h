// The commands the UI factory hands out, by name. Each area that owns such a command enters its
// builders from its own registration file while the library loads, so adding an area touches no
// other; a name no area entered gives no command.
//
//   static const QARPrtUIFactoryCommands qarPrtUIFactoryPrtPocket("PrtPocket", {&NewPocket, &NewPocketEdit});
#pragma once

#include "qar/engine.h"
#include "qar/strings.h"

// How one name's commands are built. A builder answers a new command owned by the caller, or
// null; it may let std::bad_alloc out, which the factory turns into null.
struct QARPrtUIFactoryBuilders {
  // The creation command, given the caller's mode.
  QARCommand* (*create)(QARCommandMode mode) = nullptr;
  // The definition command on an existing feature (the caller's handle, as the host gave it).
  QARCommand* (*edit)(QARBaseUnknown_var& feature, QARCommandMode mode) = nullptr;
};

class QARPrtUIFactoryCommands {
 public:
  // Enters builders under name; made as a static object of the area's registration file. A name
  // entered twice keeps its first builders.
  QARPrtUIFactoryCommands(const char* name, QARPrtUIFactoryBuilders builders);

  // The builders entered under name, or null.
  static const QARPrtUIFactoryBuilders* Find(const QARString& name);
};
