// The test kit's parts: a box part (a pad on a sketch, with named faces, edges and vertices), a
// second body holding a cylinder, a sketch with a closed rectangular profile, and a helper that adds
// a feature of any late type. Every object a builder makes is up to date; the session holds the
// parts, so the pointers stay valid until the session is reset.
//
// Box of length L (x), width W (y) and height H (z) from the origin. Faces: "Bottom" (z = 0),
// "Top" (z = H), "Front" (y = 0), "Back" (y = W), "Left" (x = 0), "Right" (x = L), each with its
// outward normal. Edges are named by their two faces, a cap (Top, Bottom) or else Front/Back
// first: "Top/Front", "Top/Back", "Top/Left", "Top/Right", the same four for "Bottom", then
// "Front/Left", "Front/Right", "Back/Left", "Back/Right". Vertices are named by their three faces,
// cap first, e.g. "Top/Front/Left".
#pragma once

#include <string>
#include <vector>

#include "qar/brep.h"
#include "qar/features/spec.h"
#include "qar/mathematics.h"
#include "qar/path.h"

struct QARTestBoxPart {
  QARSpecObject* part;    // "Part1"
  QARSpecObject* body;    // "PartBody", the main body
  QARSpecObject* sketch;  // "Sketch.1", the pad's profile on the XY plane
  QARSpecObject* pad;     // "Pad.1", whose result is the box; its parameter "Length" is H
  QARBody* box;           // the pad's B-rep body
};

// The box part; Pad.1 is its current feature.
QARTestBoxPart QARBuildBoxPart(const char* partName = "Part1", double length = 100.0, double width = 50.0,
                               double height = 20.0);

struct QARTestSecondBody {
  QARSpecObject* body;  // "Body.2", a body after the main body
  QARSpecObject* pad;   // "Pad.2", whose result is the cylinder
  QARBody* cylinder;    // faces "Lateral" (cylindrical), "Top", "Bottom"; edges "TopCircle", "BottomCircle"
};

// Adds a second body to a part: a cylinder of radius 10 and height 30 standing on the XY plane
// at (150, 25, 0). The current feature does not change.
QARTestSecondBody QARAddSecondBody(QARSpecObject* part);

// Adds a sketch named name to father (appended) on plane, holding a closed rectangle of width by
// height from the plane's origin: lines "Line.1" to "Line.4", vertices "Point.1" to "Point.4".
QARSpecObject* QARAddSketch(QARSpecObject* father, const char* name, const QARMathPlane& plane, double width,
                            double height);

// Adds a surface named name to father (appended, up to date): a shape-design feature whose result
// is one planar face "Face" of width by height from the plane's origin, its normal the plane's,
// bounded by the lines "Edge.1" to "Edge.4". Its centre is the rectangle's.
QARSpecObject* QARAddSurface(QARSpecObject* father, const char* name, const QARMathPlane& plane, double width,
                             double height);

// Adds an up-to-date feature of a late type to father (appended, or at a 1-based position).
// The object that follows object among its father's children; null for the last or without father.
QARSpecObject* QARNextSibling(const QARSpecObject* object);
QARSpecObject* QARAddTestFeature(QARSpecObject* father, const char* lateType, const char* name, int position = 0);

// What a pick in the tree gives: the path from the part down to the feature. One reference for
// the caller.
QARPathElement* QARPickPathOfFeature(QARSpecObject* feature);
// What a pick in the view on a cell of a feature's result (attribute "Body") gives: the feature's
// path followed by the access to the cell (QARIBRepAccess; QARIRSur for a face, QARIREdge for an
// edge). One reference for the caller; null when the result has no cell of that label.
QARPathElement* QARPickPathOfCell(QARSpecObject* feature, const char* cellLabel);
// What one pick in the view on a chain of edges of a feature's result gives: the feature's path
// followed by the access to the whole chain (QARBRepDecodeChain), the first label the edge the
// pointer met. One reference for the caller; null when a label names no edge of the result.
QARPathElement* QARPickPathOfEdgeChain(QARSpecObject* feature, const std::vector<std::string>& edgeLabels);
