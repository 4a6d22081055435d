// The integer switches of the base feature library and the surfacic in-work-object setting: off
// and unset at the start of every session.
#include "qar/settings.h"

#define QAR_DEFINE_FEATURE_LIBRARY_SWITCH(name) int name = 0;
QAR_FEATURE_LIBRARY_SWITCHES(QAR_DEFINE_FEATURE_LIBRARY_SWITCH)
#undef QAR_DEFINE_FEATURE_LIBRARY_SWITCH

namespace {

bool surfaceIWOOptionSet = false;
int surfaceIWOOption = 0;

// One statement per switch of the table.
void resetSwitches() {  // NOLINT(readability-function-size)
#define QAR_RESET_FEATURE_LIBRARY_SWITCH(name) name = 0;
  QAR_FEATURE_LIBRARY_SWITCHES(QAR_RESET_FEATURE_LIBRARY_SWITCH)
#undef QAR_RESET_FEATURE_LIBRARY_SWITCH
  surfaceIWOOptionSet = false;
  surfaceIWOOption = 0;
}

// Switches are set before anything else of the host runs, so the reset is registered at load.
struct ResetRegistration {
  ResetRegistration() { QARAddSessionResetHook(resetSwitches); }
};
const ResetRegistration resetRegistration;

}  // namespace

HRESULT RetrieveSurfaceIWOOption(int& option) {
  if (!surfaceIWOOptionSet) return E_FAIL;
  option = surfaceIWOOption;
  return S_OK;
}

void QARSetSurfaceIWOOption(int option) {
  surfaceIWOOptionSet = true;
  surfaceIWOOption = option;
}
