// The colour a thickening or hollowing command gives the faces it shows: a temporary colour of the
// face's display, taken off again as the command stops showing the face.
#pragma once

#include "qar/objectmodeler.h"

struct FaceColour {
  int red;
  int green;
  int blue;
};

// Gives element the colour as its temporary colour; without a colour, takes its temporary colour
// off. An element with no display to colour is left as it is.
void ShowTemporaryColour(QARBaseUnknown* element, const FaceColour* colour);
