// The widget toolkit's session state, its reset, and the session settings a test flips.
#include "WidgetsSession.h"

#include "qar/vidstyles.h"
#include "qar/widgets.h"

namespace {
// Keeps the toolkit's settings, style texts and failed checks in one object that the functions
// here read and write. A hook registered during static initialisation replaces it with a fresh
// Session, which turns both flags off and empties the texts and checks.
void ResetWidgetsSession() { qarwidgets::CurrentSession() = qarwidgets::Session{}; }
const bool resetRegistered = (QARAddSessionResetHook(&ResetWidgetsSession), true);
}  // namespace

// Made at the first call, so code run during static initialisation can use it whatever the order
// of the sources.
qarwidgets::Session& qarwidgets::CurrentSession() {
  static Session s;
  return s;
}

bool IsVidDisplayRequired() { return qarwidgets::CurrentSession().vidDisplayRequired; }
void QARSetVidDisplayRequired(bool required) { qarwidgets::CurrentSession().vidDisplayRequired = required; }
void QARVidSetEventFactoryAbsent(bool absent) { qarwidgets::CurrentSession().eventFactoryAbsent = absent; }
void QARVidSetSessionStyle(const QARString& styleFile, const QARString& text) {
  qarwidgets::CurrentSession().styleTexts[styleFile] = text;
}

void QARVidReportFailedCheck(const char* expression, const char* file, int line) {
  qarwidgets::CurrentSession().checks.push_back({expression ? expression : "", file ? file : "", line});
}
const std::vector<QARVidCheckRecord>& QARVidCheckReports() { return qarwidgets::CurrentSession().checks; }
