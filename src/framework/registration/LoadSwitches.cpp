// The six switches, each read once while the library loads.
#include "framework/registration/LoadSwitches.h"

#include "qar/env.h"
#include "qar/strings.h"

namespace {

// Computes each switch during static initialization from one of two sources, an environment
// variable or a host setting. The null second argument means that no value is asked for: only the
// return code counts, and 0 means defined.
bool EnvironmentDefines(const char* variable) { return QARGetEnvValue(variable, nullptr) == 0; }

bool SettingIsSet(const char* setting) {
  return QARSrmEnvValueManager::IsSurfacicVariableSet(QARUnicodeString(setting), nullptr);
}

}  // namespace

// The variable turns the feature off, so its presence gives 0, the reverse of
// PrtHandleReverseVideo below.
const int PrtDefeaturingPreviewInColor = EnvironmentDefines("PRT_DEFEATURING_PREVIEW_NO_COLOR") ? 0 : 1;
const int PrtDefeaturingPreviewHighlighted = EnvironmentDefines("PRT_DEFEATURING_PREVIEW_NO_HIGHLIGHT") ? 0 : 1;
const int PrtHandleReverseVideo = EnvironmentDefines("HANDLE_REVERSE_VIDEO") ? 1 : 0;
const int PrtThickSurfaceWithoutR17Improvements = EnvironmentDefines("THICKSURFACE_REMOVE_R17_IMPROVEMENTS") ? 1 : 0;
const bool PrtDraftBothSidesNeutralFitted = !SettingIsSet("PRT_DRAFTBS_NN_FITTED_NO");
const bool PrtDraftBothSidesLabels = !SettingIsSet("PRT_UI_MODIFICATION");
