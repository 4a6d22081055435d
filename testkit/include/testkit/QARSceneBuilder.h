// A scene of named objects, stated in a few lines (the operations that only append to a father
// given are static, so that they also serve a part made elsewhere): a part with its main body, further bodies and
// geometrical sets, sketches on a plane, off a face's plane or inside a geometrical set, geometric
// lines and planes, boxes and cylinders in any body, pads and shafts made as their creation
// commands make them (profile, direction, limits), display names. Every object the builder makes
// is up to date; the session holds the part, so the pointers stay valid until the session is
// reset.
#pragma once

#include <array>

#include "qar/brep.h"
#include "qar/features/spec.h"
#include "qar/mathematics.h"

class QARSceneBuilder {
 public:
  // A new part named partName with its main body "PartBody" current.
  explicit QARSceneBuilder(const char* partName = "Part1");

  QARSpecObject* Part() const { return part_; }
  QARSpecObject* MainBody() const { return mainBody_; }
  // The object of that name anywhere in the part; null when there is none.
  QARSpecObject* Find(const char* name) const;

  // A body after the part's other tools.
  QARSpecObject* AddBody(const char* name);
  // A geometrical set in father (the part when null).
  QARSpecObject* AddGeometricalSet(const char* name, QARSpecObject* father = nullptr);

  // A sketch at the end of father on plane, holding a closed width by height rectangle from the
  // plane's origin: lines "Line.1" to "Line.4", vertices "Point.1" to "Point.4".
  static QARSpecObject* AddSketch(const char* name, QARSpecObject* father, const QARMathPlane& plane, double width,
                                  double height);
  // The same on the plane of a planar face of a feature's result.
  static QARSpecObject* AddSketchOnFace(const char* name, QARSpecObject* father, QARSpecObject* feature,
                                        const char* faceLabel, double width, double height);
  // The sketch carries an axis: the edge of that label of a feature's result, featurized as a
  // pick makes it.
  static void SetSketchAxis(QARSpecObject* sketch, QARSpecObject* feature, const char* edgeLabel);

  // Geometric line and plane features (qar/features/geometricelements.h) at the end of father.
  static QARSpecObject* AddLine(const char* name, QARSpecObject* father, const QARMathPoint& start,
                                const QARMathPoint& end);
  static QARSpecObject* AddPlane(const char* name, QARSpecObject* father, const QARMathPlane& plane);

  // A solid at the end of body whose result is a box of length (x), width (y) and height (z)
  // from the origin, with the faces, edges and vertices QARTestParts.h names.
  static QARSpecObject* AddBox(const char* name, QARSpecObject* body, double length, double width, double height);
  // A solid at the end of body whose result is a box as AddBox makes it but with its top made of
  // two faces, "TopLeft" (x below length / 2) and "TopRight", that continue each other across
  // the edge "Top/Seam": the one edge of the box where two faces meet smoothly (not sharp). The
  // caps' edges along x are split at the seam ("Top/Front/Left", "Top/Front/Right", and the same
  // for "Top/Back").
  static QARSpecObject* AddSeamedBox(const char* name, QARSpecObject* body, double length, double width, double height);
  // The temporary colour the view shows over the face label of solid (red, green, blue), or
  // {-1, -1, -1} when the face has none.
  static std::array<int, 3> TemporaryColourOf(QARSpecObject* solid, const char* label);
  // A solid at the end of body built on base (its input result), whose result is a 10 x 10 box
  // from the origin whose top face "Top" lies at z = 40.
  static QARSpecObject* AddSolidBuiltOn(const char* name, QARSpecObject* body, QARSpecObject* base);
  // A solid at the end of body whose result is a cylinder standing on the XY plane at base: faces
  // "Lateral", "Top", "Bottom"; edges "TopCircle", "BottomCircle".
  static QARSpecObject* AddCylinder(const char* name, QARSpecObject* body, const QARMathPoint& base, double radius,
                                    double height);

  // A pad on profile, made as the pad command makes it: by the part's factory after the current
  // feature (then current), with its profile, direction and limits, its first length set. With a
  // result, the pad's result is that body (adopted); without, the host extrudes the profile.
  QARSpecObject* AddPad(QARSpecObject* profile, double length, QARBody* result = nullptr);
  // A shaft on profile (a sketch carrying an axis), made as the shaft command makes it, its first
  // angle set (degrees).
  QARSpecObject* AddShaft(QARSpecObject* profile, double angle);

  // The name the tree shows for object in place of its own.
  static void SetDisplayName(QARSpecObject* object, const char* displayName);
  void MakeCurrent(QARSpecObject* feature) const;
  // The object and everything under it up to date, as an update would leave them.
  static void SetUpToDate(QARSpecObject* object);

  // The bodies the box and cylinder solids hold: a test can name their cells.
  static QARBody* BoxBody(double length, double width, double height);
  static QARBody* CylinderBody(const QARMathPoint& base, double radius, double height);
  static QARBody* SeamedBoxBody(double length, double width, double height);
  // A sheet of count planar faces "Face.1", "Face.2", ... in a row along x at z = height, facing up,
  // each 10 wide and 70 deep: face i spans x from 10 (i - 1) - 10 to 10 i - 10 and y from -10 to
  // 60, its corners "A.i" to "D.i" and its edges "Edge.i.1" to "Edge.i.4".
  static QARBody* StripBody(int count, double height);

 private:
  QARSpecObject* part_;
  QARSpecObject* mainBody_;
};
