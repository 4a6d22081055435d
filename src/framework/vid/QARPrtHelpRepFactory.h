// QARPrtHelpRepFactory: the representations of a help picture, whatever viewer shows them: the
// picture read along "QARGraphicPath", fitted to a box and centred on the origin, and a label
// whose text and position come from a catalog. Both are drawn with the help picture's look.
#pragma once

#include "qar/strings.h"
#include "qar/viewer2d.h"
#include "qar/visualization.h"

class QARPrtHelpRepFactory {
 public:
  // Where a label goes whose Y resource does not read as a number: at 0, or at its X (the
  // automatic fillet's widget reads both coordinates into one value).
  enum class UnreadY { AtZero, AtX };
  // A new rep the caller owns, or null when the file cannot be found or read. The picture keeps
  // its proportions and is scaled to fit boxWidth x boxHeight, small pictures enlarged.
  static QAR2DImagePixelRep* CreateRepFromImageFile(const char* fileName, float boxWidth, float boxHeight);
  // A new rep the caller owns: the catalog's text of key at the point its resources xKey and yKey
  // give; an X that does not read as a number is 0, a Y as unreadY says.
  static QAR2DAnnotationTextRep* CreateRepForTextString(const QARString& catalog, const QARString& key,
                                                        const QARString& xKey, const QARString& yKey,
                                                        QARAnchorPoint anchor, float height,
                                                        UnreadY unreadY = UnreadY::AtZero);
};
