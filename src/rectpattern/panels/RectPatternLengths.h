// RectPatternLengths: where the two lengths of a rectangular pattern's panel live, chosen when the
// panel reads the pattern, for both panel generations: the panel's own parameters, computed from
// count and spacing and children of the pattern while the panel lives (mode 0), the pattern's two
// length attributes mirrored in parameters (mode 1), or the pattern's own length parameters
// (mode 2).
#pragma once

#include "qar/features/spec.h"
#include "qar/knowledge.h"

class RectPatternLengths {
 public:
  enum Mode : int { kPanelLengths = 0, kAttributeLengths = 1, kPatternLengths = 2 };

  RectPatternLengths() = default;
  // The panel's own lengths leave the pattern's children with the panel.
  ~RectPatternLengths() { Detach(); }
  RectPatternLengths(const RectPatternLengths&) = delete;
  RectPatternLengths& operator=(const RectPatternLengths&) = delete;

  // The lengths of pattern, made where they are the panel's own; false, and a line naming the
  // handle missing in the abend log ("error in <owner>::SetRectPattern: NULL_var==hFeatCont"...),
  // when the pattern's container, part, parameter factory or children cannot be reached.
  bool Read(const QARISpecObject_var& pattern, const char* owner);
  // The length of direction d as the pattern's attribute keeps it, after a change: the length l
  // typed goes into the attribute, otherwise the attribute's value is answered; false when the
  // pattern has no such attribute.
  static bool SyncAttribute(const QARISpecObject_var& pattern, int d, bool lengthTyped, double l, double& value);

  int mode = kPanelLengths;
  QARIQvoParm_var length[2];
  double attribute[2] = {0.0, 0.0};

  // Whether length is the pattern's own length of direction d, which a macro can name.
  static bool IsPatternsOwn(const QARISpecObject_var& pattern, int d, const QARIQvoParm_var& length);

 private:
  // A length named name of value, a child of the pattern.
  static QARIQvoParm_var Make(const QARISpecObject_var& pattern, const char* name, double value);
  // Takes the panel's own lengths out of the pattern's children.
  void Detach();

  QARISpecObject_var holder_;  // the pattern holding the panel's own lengths
};
