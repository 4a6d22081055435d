// The visualisation settings of sketch constraints: the colour the viewer gives a constraint of
// each solver status (qar/sketch.h, QARCstStatus). The user's settings are the session's; a test
// sets them, and they return to their defaults when the session is reset.
#pragma once

#include "qar/objectmodeler.h"

class QARVisuCstSettings {
 public:
  // The session's settings (no reference: they are not an object of the model).
  static QARVisuCstSettings* GetVisuCstSettings();

  // The colour of a status: by default white for not solved (0), green for well constrained (1)
  // and magenta for over-constrained (2). E_FAIL, the components untouched, for another status.
  HRESULT ColorStatus(int status, unsigned& red, unsigned& green, unsigned& blue) const;
  // The user sets the colour of a status (0 to 2); the components are kept as given.
  void SetColorStatus(int status, unsigned red, unsigned green, unsigned blue);

 private:
  QARVisuCstSettings();
  static void ResetSession();
  struct Color {
    unsigned red, green, blue;
  };
  static constexpr int kStatusCount = 3;
  Color colors_[kStatusCount];
};
