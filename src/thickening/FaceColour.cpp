/*
 * Sets or resets an element's temporary colour; only a null colour pointer means reset, so a
 * colour of 0, 0, 0 is still set.
 */
#include "thickening/FaceColour.h"

#include "qar/graphicproperties.h"

void ShowTemporaryColour(QARBaseUnknown* element, const FaceColour* colour) {
  const QARIMmiTemporaryVisProperties_var temporary(element);
  if (!temporary) return;
  if (colour) {
    QARVisPropertiesValues values;
    values.SetColor(colour->red, colour->green, colour->blue, 0);
    temporary->SetTemporaryVisProperties(values, 0, 1);
  } else {
    temporary->ResetTemporaryVisProperties(1);
  }
}
