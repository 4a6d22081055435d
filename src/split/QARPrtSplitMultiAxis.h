// QARPrtSplitMultiAxis: the side arrows of splits (and of the sew-surface and replace-face
// commands): one arrow on a plane, which the owner places itself, or one arrow at the middle of
// each face of the splitting element's body, a sample of them on a body of many faces. They are
// the fillet's side arrows: a click reverses them all, flips the side and tells the owner.
#pragma once

#include "fillet/handles/QARPrtFilletMultiAxis.h"

class QARPrtSplitMultiAxis : public QARPrtFilletMultiAxis {
 public:
  // father may be null; the owner then sets it before placing the arrows.
  explicit QARPrtSplitMultiAxis(QARCommand* father) : QARPrtFilletMultiAxis(father) {}

  // One arrow per kept face of element's body (every face below 50 faces, else faces 1, 1 + n/10,
  // 1 + 2 n/10 ... of its n faces); nothing outside a definition command or without a body.
  // Always 0.
  long SetConfiguration(QARISpecObject_var element, int ignored);
};
