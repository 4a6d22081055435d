// The callback tags of the classic rectangular pattern panel: one callback serves both directions
// and is told its direction by the tag it is given as data, which stands for its text.
#pragma once

class RectPatternPanelTags {
 public:
  // d is 1 or 2.
  static void* Drivingby(int d) { return Tag(d == 1 ? 0 : 1); }
  static void* Reference(int d) { return Tag(d == 1 ? 2 : 3); }
  static void* Invert(int d) { return Tag(d == 1 ? 4 : 5); }

 private:
  static void* Tag(int index);
};
