// The session's recording state as the feature panels see it: a test sets it to reach the rule
// that a recorded session ignores the user's stored panel states below level 7.
#include "qar/kst.h"

namespace {

struct RecordState {
  int level = 0;
  unsigned char recording = 0;
};

RecordState& state() {
  static RecordState s;
  return s;
}

void ResetRecordState() { state() = RecordState{}; }
const bool resetRegistered = (QARAddSessionResetHook(&ResetRecordState), true);

}  // namespace

void GetSoftwareRecordLevelForVidPanelKst(int& level, unsigned char& recording) {
  level = state().level;
  recording = state().recording;
}

void QARSetSoftwareRecordLevelForVidPanelKst(int level, unsigned char recording) { state() = {level, recording}; }
