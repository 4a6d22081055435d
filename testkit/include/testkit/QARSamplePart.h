// The sample part of the headless host and of scenario tests, stated with the scene builder:
// "Part1" with its main body "PartBody" holding "Sketch.1" (a 100 x 50 rectangle on the XY plane),
// "Pad.1" on it (20 long, its result the box of QARTestParts.h with its named faces, edges and
// vertices), "Sketch.2" (a 30 x 20 rectangle on the XZ plane, 10 above the box's "Bottom/Front"
// edge, which it carries as its axis) and "Shaft.1" on it (360 degrees). The pad and the shaft
// are made as their creation commands make them, so that editing either opens its full panel
// with OK available. Pad.1 is the current feature.
#pragma once

class QARSpecObject;

struct QARSamplePart {
  QARSpecObject* part;
  QARSpecObject* body;
  QARSpecObject* sketch;       // "Sketch.1"
  QARSpecObject* pad;          // "Pad.1"
  QARSpecObject* shaftSketch;  // "Sketch.2"
  QARSpecObject* shaft;        // "Shaft.1"
};

QARSamplePart QARBuildSamplePart();

// Adds to the sample part a user pattern "UserPattern.1" of Pad.1 after Shaft.1 (then current),
// placed at the four corners of "Sketch.Corners" (a 200 x 100 rectangle on the XY plane), and,
// beside it in the body, the zero-dimension points "Point.A" (300, 0, 0) and "Point.B"
// (0, 300, 0) that a user may pick as positions or anchor. Answers the pattern.
QARSpecObject* QARAddSampleUserPattern(const QARSamplePart& sample);
