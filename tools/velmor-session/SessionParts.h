// The parts a session script can be played on, each under the name a script's part line gives it.
#pragma once

#include <string>

class QARSpecObject;

class SessionParts {
 public:
  // The part of a script without a part line.
  static constexpr const char* kDefault = "sample";

  // Builds the part of that name, every feature up to date; null when no part has that name.
  //   "sample"           the test kit's sample part: Pad.1 (the box) and Shaft.1 in PartBody
  //   "sample+cylinder"  the sample part with a second body, Body.2, whose Pad.2 is a cylinder
  //                      (faces "Lateral", "Top", "Bottom"; edges "TopCircle", "BottomCircle"),
  //                      Pad.2 the current feature, so that what a script makes on the cylinder
  //                      goes into its body
  //   "sample+userpattern"  the sample part with UserPattern.1 of Pad.1 at the corners of
  //                      Sketch.Corners, and the points Point.A and Point.B
  //   "sample+analysis"  the sample part with Hole.1 (simple, 8 mm) and Hole.2 (counterbored,
  //                      12 mm) on the box's top after Shaft.1, UserPattern.1 as above and
  //                      RectPattern.1 of Pad.1 (3 x 2), the part itself up to date
  //   "sample+circpattern"  the sample part with CircPattern.1 of Pad.1 about Line.Z
  //   "sample+threads"   the sample part with the threaded holes Hole.1 and Hole.2 and Thread.1
  //                      on the cylinder of a second body, up to date
  //   "sample+surface"   the sample part with Surface.1 above its box
  //   "sample+surfaces"  the sample part with Surface.Top and Surface.Tube
  static QARSpecObject* Build(const std::string& name);

  // The names of the parts, comma-separated, for a message.
  static std::string Names();
};
