// The session's colours of sketch constraints by solver status.
#include "qar/visucstsettings.h"

// Keeps one settings object with a colour for each status, starting from white, green and magenta.
// A session reset assigns a fresh object over the single instance, so pointers from
// GetVisuCstSettings stay valid while the colours return to these defaults.
QARVisuCstSettings::QARVisuCstSettings() : colors_{{255, 255, 255}, {0, 255, 0}, {255, 0, 255}} {}

QARVisuCstSettings* QARVisuCstSettings::GetVisuCstSettings() {
  static QARVisuCstSettings settings;
  static const bool resetHooked = (QARAddSessionResetHook(&QARVisuCstSettings::ResetSession), true);
  (void)resetHooked;
  return &settings;
}

void QARVisuCstSettings::ResetSession() { *GetVisuCstSettings() = QARVisuCstSettings(); }

HRESULT QARVisuCstSettings::ColorStatus(int status, unsigned& red, unsigned& green, unsigned& blue) const {
  // A status out of range leaves the three outputs untouched.
  if (status < 0 || status >= kStatusCount) return E_FAIL;
  red = colors_[status].red;
  green = colors_[status].green;
  blue = colors_[status].blue;
  return S_OK;
}

void QARVisuCstSettings::SetColorStatus(int status, unsigned red, unsigned green, unsigned blue) {
  if (status >= 0 && status < kStatusCount) colors_[status] = {red, green, blue};
}
