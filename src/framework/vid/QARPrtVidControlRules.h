// Rules that several panel widgets apply to their controls alike: the line of a limit combo that
// shows a limit type, two toggle buttons that stand for one choice, a control enabled with the
// label that names it, and a grid-constraint property that the widget changes itself and must
// announce to its style.
#pragma once

#include "qar/vidcontrols.h"
#include "qar/vidlayouts.h"

class QARPrtVidControlRules {
 public:
  // The line of the limit combos of the sketch-based panels ("Blind", "UpToNext", "UpToLast",
  // "UpToPlane", "UpToSurface") that shows limitType: both up-to-next kinds (1 and 5) share line 1,
  // and a type of no line shows as "Blind".
  static int LimitComboLine(int limitType);
  // Empties combo and appends those five lines, their texts from catalog; nothing without combo.
  static void FillLimitCombo(QARVidCtlBaseCombo* combo, const QARString& catalog);

  // The user just clicked clicked, one of two toggle buttons of which exactly one stays pressed
  // (plain or thin extrusion). Answers true when the click moved the choice to clicked (other is
  // then released); a click that released the pressed button presses it again and answers false.
  static bool ClickExclusivePair(QARVidCtlButton* clicked, QARVidCtlButton* other);

  // Enables or disables control and greys its label with it; a missing control is passed over.
  static void EnableWithItsLabel(QARVidWidget* control, QARVidGPLabel* label, bool enabled);

  // Copies value into current when it differs (a null value is ignored) and tells the style of
  // widget that property changed. Answers whether current changed.
  static bool ChangeGridProperty(QARVidWidget* widget, QARVidLayGridConstraints& current,
                                 const QARVidLayGridConstraints* value, const char* property);
};
