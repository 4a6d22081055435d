// What the widget toolkit keeps for the session: the display setting, the test's switch on the
// event factory, the style texts a test set and the failed checks. Private to the toolkit's sources.
#pragma once

#include <map>

#include "qar/strings.h"
#include "qar/vidcheck.h"

namespace qarwidgets {

struct Session {
  bool vidDisplayRequired = false;
  bool eventFactoryAbsent = false;
  std::map<QARString, QARString> styleTexts;  // style file -> text
  std::vector<QARVidCheckRecord> checks;
};

Session& CurrentSession();

}  // namespace qarwidgets
