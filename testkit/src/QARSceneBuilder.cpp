// The scene builder: parts, tools, sketches, geometric elements, solids, and the pads and shafts
// made through the part's factory as their creation commands make them.
#include "testkit/QARSceneBuilder.h"

#include <string>

#include "qar/features/geometricelements.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/features/revol.h"
#include "qar/graphicproperties.h"
#include "qar/knowledge.h"

namespace {

// Appends what the caller made (one reference, given up here) to father, up to date.
QARSpecObject* appended(QARSpecObject* father, QARSpecObject* made) {
  QARSpecObject_var feature = QARSpecObject_var::Adopt(made);
  father->InsertChild(feature.get());
  QARSceneBuilder::SetUpToDate(feature.get());
  // The local reference ends here. The raw pointer stays valid because the father holds the child,
  // so callers must not release it.
  return feature.get();
}

// Makes a pad directly from a finished body, without a profile or the part's factory. It takes
// over the caller's reference to result. The length is stored as a parameter next to the body and
// is not checked against it.
QARSpecObject* solid(QARSpecObject* body, const char* name, QARBody* result, double length) {
  QARSpecObject* made = QARSpecObject::Create("Pad", name);
  made->SetAttribute("Body", QARBaseUnknown_var::Adopt(result));
  made->SetAttribute("Length", QARBaseUnknown_var::Adopt(QARCreateParameter("Length", QARParmLength, length)));
  return appended(body, made);
}

}  // namespace

// The main body is read from part_, so the class must declare part_ before mainBody_.
QARSceneBuilder::QARSceneBuilder(const char* partName)
    : part_(QARCreatePart(partName)), mainBody_(QARSpecObject::From(QARIPrtPart_var(part_)->GetMainTool().get())) {}

QARSpecObject* QARSceneBuilder::Find(const char* name) const { return part_->FindByName(name); }

QARSpecObject* QARSceneBuilder::AddBody(const char* name) {
  return appended(part_, QARSpecObject::Create("Body", name));
}

// A null father puts the set directly under the part.
QARSpecObject* QARSceneBuilder::AddGeometricalSet(const char* name, QARSpecObject* father) {
  return appended(father ? father : part_, QARSpecObject::Create("GeometricalSet", name));
}

// Draws a closed rectangle with one corner at the plane's origin, width along the plane's first
// direction and height along its second. The four points follow each other around the contour,
// which the line loop relies on.
QARSpecObject* QARSceneBuilder::AddSketch(const char* name, QARSpecObject* father, const QARMathPlane& plane,
                                          double width, double height) {
  QARSpecObject* sketch = QARSpecObject::Create("Sketch", name);
  QARISketch_var(sketch)->SetPlane(plane);
  auto* wire = new QARBody;
  QARVertex* p[4] = {wire->AddVertex(plane.EvalPoint(0, 0), "Point.1"),
                     wire->AddVertex(plane.EvalPoint(width, 0), "Point.2"),
                     wire->AddVertex(plane.EvalPoint(width, height), "Point.3"),
                     wire->AddVertex(plane.EvalPoint(0, height), "Point.4")};
  // Line.1 joins Point.1 to Point.2, and Line.4 closes the contour from Point.4 to Point.1.
  for (int i = 0; i < 4; ++i) wire->AddLine(p[i], p[(i + 1) % 4], ("Line." + std::to_string(i + 1)).c_str());
  sketch->SetAttribute("Body", QARBaseUnknown_var::Adopt(wire));
  // Appending comes last because it also marks the sketch up to date, with its plane and body
  // already set.
  return appended(father, sketch);
}

// Lays a sketch on a planar face of a feature's result, found by its label. The rectangle starts
// at the origin of the face's plane and follows that plane's directions, not those of the part: on
// the "Bottom" face of a BoxBody the width runs along y, on "Top" along x.
QARSpecObject* QARSceneBuilder::AddSketchOnFace(const char* name, QARSpecObject* father, QARSpecObject* feature,
                                                const char* faceLabel, double width, double height) {
  auto* body = dynamic_cast<QARBody*>(feature->GetObject("Body"));
  auto* face = body ? dynamic_cast<QARFace*>(body->FindCell(faceLabel)) : nullptr;
  auto* plane = face ? dynamic_cast<QARPlane*>(face->GetSurface()) : nullptr;
  // One null stands for several cases: the feature has no body, the label is unknown, the cell is
  // no face, or the face is not planar. Nothing has been created by then.
  if (!plane) return nullptr;
  return AddSketch(name, father, plane->GetMathPlane(), width, height);
}

// Turns an edge of a feature's result into a reference and stores it as the sketch's axis. If no
// reference can be made, the sketch keeps the axis it had. The update state is not restored here;
// a caller who needs the sketch up to date marks it afterwards.
void QARSceneBuilder::SetSketchAxis(QARSpecObject* sketch, QARSpecObject* feature, const char* edgeLabel) {
  auto* body = dynamic_cast<QARBody*>(feature->GetObject("Body"));
  QARIFeaturize_var featurize(QARBRepDecode(feature, body ? body->FindCell(edgeLabel) : nullptr, body));
  if (featurize) sketch->SetAttribute("Axis", QARBaseUnknown_var(featurize->Featurize(MfMonoFond).get()));
}

QARSpecObject* QARSceneBuilder::AddLine(const char* name, QARSpecObject* father, const QARMathPoint& start,
                                        const QARMathPoint& end) {
  return appended(father, QARCreateGeometricLine(name, start, end));
}

QARSpecObject* QARSceneBuilder::AddPlane(const char* name, QARSpecObject* father, const QARMathPlane& plane) {
  return appended(father, QARCreateGeometricPlane(name, plane));
}

QARSpecObject* QARSceneBuilder::AddBox(const char* name, QARSpecObject* body, double length, double width,
                                       double height) {
  // The height goes in twice, as geometry and as the Length parameter, so that both agree. The box
  // has a corner at the origin, so boxes added to one part overlap.
  return solid(body, name, BoxBody(length, width, height), height);
}

QARSpecObject* QARSceneBuilder::AddSeamedBox(const char* name, QARSpecObject* body, double length, double width,
                                             double height) {
  return solid(body, name, SeamedBoxBody(length, width, height), height);
}

// Makes a pad that names another feature as the result it builds on. Its body is a fixed box of 10
// by 10 by 40 and is not combined with the base's body. Unlike the pads from solid, it is given no
// Length parameter here.
QARSpecObject* QARSceneBuilder::AddSolidBuiltOn(const char* name, QARSpecObject* body, QARSpecObject* base) {
  QARSpecObject* made = QARSpecObject::Create("Pad", name);
  made->SetAttribute("ResultIN", QARBaseUnknown_var(base));
  made->SetAttribute("Body", QARBaseUnknown_var::Adopt(BoxBody(10.0, 10.0, 40.0)));
  return appended(body, made);
}

QARSpecObject* QARSceneBuilder::AddCylinder(const char* name, QARSpecObject* body, const QARMathPoint& base,
                                            double radius, double height) {
  return solid(body, name, CylinderBody(base, radius, height), height);
}

// Creates the pad through the part's factory. It owns result from the call on, whether or not the
// creation succeeds; with a null result the Body attribute is left as the factory made it.
QARSpecObject* QARSceneBuilder::AddPad(QARSpecObject* profile, double length, QARBody* result) {
  QARSpecObject* pad = QARSpecObject::From(QARIPrtFactory_var(part_)->CreatePad(QARISpecObject_var(profile)).get());
  if (!pad) {
    // No pad will adopt the body, so the caller's reference is given up here and does not leak.
    if (result) result->Release();
    return nullptr;
  }
  QARIPrism_var(pad)->SetLength(1, length);
  if (result) pad->SetAttribute("Body", QARBaseUnknown_var::Adopt(result));
  // The length and the body are set first, so the pad ends up to date whatever those changes did
  // to its state.
  SetUpToDate(pad);
  return pad;
}

// No result body is given to the shaft: it is marked up to date without geometry from here.
QARSpecObject* QARSceneBuilder::AddShaft(QARSpecObject* profile, double angle) {
  QARSpecObject* shaft = QARSpecObject::From(QARIPrtFactory_var(part_)->CreateShaft(QARISpecObject_var(profile)).get());
  if (!shaft) return nullptr;
  QARIRevol_var(shaft)->SetAngle(1, angle);
  SetUpToDate(shaft);
  return shaft;
}

// Marks an object and all its descendants up to date and clears their errors. Nothing is computed,
// so the geometry must already be what the test wants. The object's father keeps its own state.
void QARSceneBuilder::SetUpToDate(QARSpecObject* object) {
  object->SetUpdateState(true, nullptr);
  for (const auto& child : object->GetChildren()) SetUpToDate(child.get());
}

void QARSceneBuilder::SetDisplayName(QARSpecObject* object, const char* displayName) {
  // A new name changes nothing the update computes.
  const bool upToDate = object->IsSelfUpToDate();
  object->SetAttribute("Alias", QARUnicodeString(displayName));
  // The state was read before the alias was set and is put back only if it was up to date; a
  // feature that needed an update still needs it.
  if (upToDate) object->SetUpdateState(true, nullptr);
}

void QARSceneBuilder::MakeCurrent(QARSpecObject* feature) const {
  QARIPrtPart_var(part_)->SetCurrentFeature(QARISpecObject_var(feature));
}

// Builds a box from the origin to (l, w, h) with 8 vertices, 12 edges and 6 faces. Tests find its
// cells by label, so the label words and their order (z side, then y, then x) must stay as they
// are.
QARBody* QARSceneBuilder::BoxBody(double l, double w, double h) {
  auto* box = new QARBody;
  const char* zs[2] = {"Bottom", "Top"};
  const char* ys[2] = {"Front", "Back"};
  const char* xs[2] = {"Left", "Right"};
  QARVertex* v[2][2][2];
  for (int k = 0; k < 2; ++k)
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 2; ++i) {
        // The indices run z, y, x, and 0 or 1 picks the near or far side: v[1][0][1] is
        // "Top/Front/Right" at (l, 0, h), which is (100, 0, 20) for a box of 100 by 50 by 20.
        const std::string label = std::string(zs[k]) + "/" + ys[j] + "/" + xs[i];
        v[k][j][i] = box->AddVertex({i * l, j * w, k * h}, label.c_str());
      }
  auto line = [box](QARVertex* a, QARVertex* b, const std::string& label) { return box->AddLine(a, b, label.c_str()); };
  // Horizontal edges, per cap: along x at each y side, along y at each x side.
  QAREdge *alongX[2][2], *alongY[2][2], *vertical[2][2];
  for (int k = 0; k < 2; ++k) {
    // An edge is labelled by the two faces that meet there: alongX[1][0] is "Top/Front" and runs
    // from left to right.
    for (int j = 0; j < 2; ++j) alongX[k][j] = line(v[k][j][0], v[k][j][1], std::string(zs[k]) + "/" + ys[j]);
    for (int i = 0; i < 2; ++i) alongY[k][i] = line(v[k][0][i], v[k][1][i], std::string(zs[k]) + "/" + xs[i]);
  }
  // The uprights join the two caps: vertical[1][0] is "Back/Left", from the bottom vertex to the
  // top one.
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 2; ++i) vertical[j][i] = line(v[0][j][i], v[1][j][i], std::string(ys[j]) + "/" + xs[i]);

  auto plane = [](QARMathPoint origin, QARMathVector u, QARMathVector vv) {
    return new QARPlane(QARMathPlane(origin, u, vv));
  };
  // Each plane's first ^ second points outward.
  box->AddFace(plane({0, 0, 0}, {0, 1, 0}, {1, 0, 0}), {alongX[0][0], alongX[0][1], alongY[0][0], alongY[0][1]},
               "Bottom");
  // For the top, x ^ y gives +z. The bottom takes the same two directions swapped, so that its
  // normal is -z.
  box->AddFace(plane({0, 0, h}, {1, 0, 0}, {0, 1, 0}), {alongX[1][0], alongX[1][1], alongY[1][0], alongY[1][1]}, "Top");
  // Faces that meet are given the same edge object and not a copy: alongX[1][0] bounds both the
  // top and the front. This sharing is what joins the faces into one solid.
  box->AddFace(plane({0, 0, 0}, {1, 0, 0}, {0, 0, 1}), {alongX[0][0], alongX[1][0], vertical[0][0], vertical[0][1]},
               "Front");
  // Here z ^ x gives +y, outward at y = w; the front uses x ^ z, which gives -y.
  box->AddFace(plane({0, w, 0}, {0, 0, 1}, {1, 0, 0}), {alongX[0][1], alongX[1][1], vertical[1][0], vertical[1][1]},
               "Back");
  // z ^ y gives -x, outward on the left; y ^ z below gives +x for the right.
  box->AddFace(plane({0, 0, 0}, {0, 0, 1}, {0, 1, 0}), {alongY[0][0], alongY[1][0], vertical[0][0], vertical[1][0]},
               "Left");
  box->AddFace(plane({l, 0, 0}, {0, 1, 0}, {0, 0, 1}), {alongY[0][1], alongY[1][1], vertical[0][1], vertical[1][1]},
               "Right");
  return box;
}

// Builds an upright cylinder of three faces. The axis is always the z direction, and base is the
// centre of the lower circle.
QARBody* QARSceneBuilder::CylinderBody(const QARMathPoint& base, double radius, double height) {
  auto* cylinder = new QARBody;
  const QARMathDirection z(0, 0, 1);
  const QARMathPoint top = base + height * z;
  QAREdge* bottomCircle = cylinder->AddCircle(base, z, radius, "BottomCircle");
  QAREdge* topCircle = cylinder->AddCircle(top, z, radius, "TopCircle");
  // The lateral face is bounded by both circles, and each cap reuses one of them, so the three
  // faces are joined along shared edges.
  cylinder->AddFace(new QARCylinder(QARMathLine(base, z), radius), {bottomCircle, topCircle}, "Lateral");
  cylinder->AddFace(new QARPlane(QARMathPlane(top, {1, 0, 0}, {0, 1, 0})), {topCircle}, "Top");
  // The directions are swapped against the top cap: y ^ x gives -z, which is outward at the
  // bottom.
  cylinder->AddFace(new QARPlane(QARMathPlane(base, {0, 1, 0}, {1, 0, 0})), {bottomCircle}, "Bottom");
  return cylinder;
}

// Builds the same box with its top split at half the length into two coplanar faces that meet at a
// seam, giving 10 vertices, 15 edges and 7 faces. There is no "Top" face here, but "TopLeft" and
// "TopRight", so labels taken from BoxBody do not all find a cell.
QARBody* QARSceneBuilder::SeamedBoxBody(double l, double w, double h) {
  auto* box = new QARBody;
  auto vertex = [box](double x, double y, double z, const char* label) { return box->AddVertex({x, y, z}, label); };
  auto line = [box](QARVertex* a, QARVertex* b, const char* label) { return box->AddLine(a, b, label); };
  auto plane = [](QARMathPoint origin, QARMathVector u, QARMathVector v) {
    return new QARPlane(QARMathPlane(origin, u, v));
  };
  QARVertex* b00 = vertex(0, 0, 0, "Bottom/Front/Left");
  QARVertex* b10 = vertex(l, 0, 0, "Bottom/Front/Right");
  QARVertex* b01 = vertex(0, w, 0, "Bottom/Back/Left");
  QARVertex* b11 = vertex(l, w, 0, "Bottom/Back/Right");
  QARVertex* t00 = vertex(0, 0, h, "Top/Front/Left");
  // The seam's ends lie halfway along the length: for a length of 100 they are at x = 50.
  QARVertex* tm0 = vertex(l / 2, 0, h, "Top/Front/Seam");
  QARVertex* t10 = vertex(l, 0, h, "Top/Front/Right");
  QARVertex* t01 = vertex(0, w, h, "Top/Back/Left");
  QARVertex* tm1 = vertex(l / 2, w, h, "Top/Back/Seam");
  QARVertex* t11 = vertex(l, w, h, "Top/Back/Right");
  QAREdge* bottomFront = line(b00, b10, "Bottom/Front");
  QAREdge* bottomBack = line(b01, b11, "Bottom/Back");
  QAREdge* bottomLeft = line(b00, b01, "Bottom/Left");
  QAREdge* bottomRight = line(b10, b11, "Bottom/Right");
  // The top front and back edges are made in two pieces each, so that the seam ends on vertices
  // and not in the middle of an edge.
  QAREdge* topFrontLeft = line(t00, tm0, "Top/Front/Left");
  QAREdge* topFrontRight = line(tm0, t10, "Top/Front/Right");
  QAREdge* topBackLeft = line(t01, tm1, "Top/Back/Left");
  QAREdge* topBackRight = line(tm1, t11, "Top/Back/Right");
  QAREdge* topLeft = line(t00, t01, "Top/Left");
  QAREdge* topRight = line(t10, t11, "Top/Right");
  QAREdge* seam = line(tm0, tm1, "Top/Seam");
  QAREdge* frontLeft = line(b00, t00, "Front/Left");
  QAREdge* frontRight = line(b10, t10, "Front/Right");
  QAREdge* backLeft = line(b01, t01, "Back/Left");
  QAREdge* backRight = line(b11, t11, "Back/Right");
  // Each plane's first ^ second points outward.
  box->AddFace(plane({0, 0, 0}, {0, 1, 0}, {1, 0, 0}), {bottomFront, bottomBack, bottomLeft, bottomRight}, "Bottom");
  // The seam bounds both halves of the top. Their planes have the same height and normal and
  // differ only in their origin, 0 against l / 2.
  box->AddFace(plane({0, 0, h}, {1, 0, 0}, {0, 1, 0}), {topFrontLeft, topBackLeft, topLeft, seam}, "TopLeft");
  box->AddFace(plane({l / 2, 0, h}, {1, 0, 0}, {0, 1, 0}), {topFrontRight, topBackRight, topRight, seam}, "TopRight");
  // The front has five edges, because its upper side is in two pieces; the back is made likewise.
  box->AddFace(plane({0, 0, 0}, {1, 0, 0}, {0, 0, 1}),
               {bottomFront, topFrontLeft, topFrontRight, frontLeft, frontRight}, "Front");
  box->AddFace(plane({0, w, 0}, {0, 0, 1}, {1, 0, 0}), {bottomBack, topBackLeft, topBackRight, backLeft, backRight},
               "Back");
  box->AddFace(plane({0, 0, 0}, {0, 0, 1}, {0, 1, 0}), {bottomLeft, topLeft, frontLeft, backLeft}, "Left");
  box->AddFace(plane({l, 0, 0}, {0, 1, 0}, {0, 0, 1}), {bottomRight, topRight, frontRight, backRight}, "Right");
  return box;
}

// Reads the temporary colour of one cell of a solid's result, as three components. Three times -1
// means that there is none to read: no solid, no body, no properties for the cell, or properties
// without a colour.
std::array<int, 3> QARSceneBuilder::TemporaryColourOf(QARSpecObject* solid, const char* label) {
  std::array<int, 3> colour{-1, -1, -1};
  auto* body = solid ? dynamic_cast<QARBody*>(solid->GetObject("Body")) : nullptr;
  if (!body) return colour;
  QARIMmiTemporaryVisProperties_var properties(QARBRepDecode(nullptr, body->FindCell(label), body));
  QARVisPropertiesValues values;
  // The values are looked at only after the call has succeeded, since the test stops at the first
  // condition that fails.
  if (!properties || properties->GetTemporaryVisProperties(values) != S_OK || !values.HasColor()) return colour;
  values.GetColor(colour[0], colour[1], colour[2]);
  return colour;
}

// Builds a flat sheet of count rectangular faces side by side at the given height. They are 10
// wide along x and run from -10 to 60 along y. A count of zero gives an empty body.
QARBody* QARSceneBuilder::StripBody(int count, double height) {
  auto* sheet = new QARBody;
  for (int i = 1; i <= count; ++i) {
    // The first strip starts at -10, the second at 0 and the third at 10, so three strips cover x
    // from -10 to 20.
    const double x0 = 10.0 * (i - 1) - 10.0;
    const std::string tag = std::to_string(i);
    // Each strip gets its own vertices and edges, even where it touches the next: B.1 and A.2 are
    // two vertices at the same place, x = 0 and y = -10. The faces lie side by side without a
    // shared edge.
    QARVertex* p[4] = {sheet->AddVertex(QARMathPoint(x0, -10, height), ("A." + tag).c_str()),
                       sheet->AddVertex(QARMathPoint(x0 + 10, -10, height), ("B." + tag).c_str()),
                       sheet->AddVertex(QARMathPoint(x0 + 10, 60, height), ("C." + tag).c_str()),
                       sheet->AddVertex(QARMathPoint(x0, 60, height), ("D." + tag).c_str())};
    std::vector<QAREdge*> edges;
    for (int e = 0; e < 4; ++e)
      edges.push_back(sheet->AddLine(p[e], p[(e + 1) % 4], ("Edge." + tag + "." + std::to_string(e + 1)).c_str()));
    // x ^ y gives +z, so all the strips face upward.
    sheet->AddFace(
        new QARPlane(QARMathPlane(QARMathPoint(x0, -10, height), QARMathVector(1, 0, 0), QARMathVector(0, 1, 0))),
        edges, ("Face." + tag).c_str());
  }
  return sheet;
}
