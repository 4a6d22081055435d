// The test kit's part builders.
#include "testkit/QARTestParts.h"

#include <string>

#include "qar/features/part.h"
#include "qar/knowledge.h"

namespace {

QARSpecObject_var makeFeature(const char* lateType, const char* name) {
  return QARSpecObject_var::Adopt(QARSpecObject::Create(lateType, name));
}

QARBody* boxBody(double l, double w, double h) {
  QARBody* box = new QARBody;
  const char* zs[2] = {"Bottom", "Top"};
  const char* ys[2] = {"Front", "Back"};
  const char* xs[2] = {"Left", "Right"};
  QARVertex* v[2][2][2];
  for (int k = 0; k < 2; ++k)
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 2; ++i) {
        const std::string label = std::string(zs[k]) + "/" + ys[j] + "/" + xs[i];
        v[k][j][i] = box->AddVertex({i * l, j * w, k * h}, label.c_str());
      }
  auto line = [box](QARVertex* a, QARVertex* b, const std::string& label) { return box->AddLine(a, b, label.c_str()); };
  // Horizontal edges, per cap: along x at each y side, along y at each x side.
  QAREdge *alongX[2][2], *alongY[2][2], *vertical[2][2];
  for (int k = 0; k < 2; ++k) {
    for (int j = 0; j < 2; ++j) alongX[k][j] = line(v[k][j][0], v[k][j][1], std::string(zs[k]) + "/" + ys[j]);
    for (int i = 0; i < 2; ++i) alongY[k][i] = line(v[k][0][i], v[k][1][i], std::string(zs[k]) + "/" + xs[i]);
  }
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 2; ++i) vertical[j][i] = line(v[0][j][i], v[1][j][i], std::string(ys[j]) + "/" + xs[i]);

  auto plane = [](QARMathPoint origin, QARMathVector u, QARMathVector vv) {
    return new QARPlane(QARMathPlane(origin, u, vv));
  };
  // Each plane's first ^ second points outward.
  box->AddFace(plane({0, 0, 0}, {0, 1, 0}, {1, 0, 0}), {alongX[0][0], alongX[0][1], alongY[0][0], alongY[0][1]},
               "Bottom");
  box->AddFace(plane({0, 0, h}, {1, 0, 0}, {0, 1, 0}), {alongX[1][0], alongX[1][1], alongY[1][0], alongY[1][1]}, "Top");
  box->AddFace(plane({0, 0, 0}, {1, 0, 0}, {0, 0, 1}), {alongX[0][0], alongX[1][0], vertical[0][0], vertical[0][1]},
               "Front");
  box->AddFace(plane({0, w, 0}, {0, 0, 1}, {1, 0, 0}), {alongX[0][1], alongX[1][1], vertical[1][0], vertical[1][1]},
               "Back");
  box->AddFace(plane({0, 0, 0}, {0, 0, 1}, {0, 1, 0}), {alongY[0][0], alongY[1][0], vertical[0][0], vertical[1][0]},
               "Left");
  box->AddFace(plane({l, 0, 0}, {0, 1, 0}, {0, 0, 1}), {alongY[0][1], alongY[1][1], vertical[0][1], vertical[1][1]},
               "Right");
  return box;
}

QARBody* cylinderBody(const QARMathPoint& base, double radius, double height) {
  QARBody* cylinder = new QARBody;
  const QARMathDirection z(0, 0, 1);
  const QARMathPoint top = base + height * z;
  QAREdge* bottomCircle = cylinder->AddCircle(base, z, radius, "BottomCircle");
  QAREdge* topCircle = cylinder->AddCircle(top, z, radius, "TopCircle");
  cylinder->AddFace(new QARCylinder(QARMathLine(base, z), radius), {bottomCircle, topCircle}, "Lateral");
  cylinder->AddFace(new QARPlane(QARMathPlane(top, {1, 0, 0}, {0, 1, 0})), {topCircle}, "Top");
  cylinder->AddFace(new QARPlane(QARMathPlane(base, {0, 1, 0}, {1, 0, 0})), {bottomCircle}, "Bottom");
  return cylinder;
}

void setUpToDate(QARSpecObject* object) {
  object->SetUpdateState(true, nullptr);
  for (const auto& child : object->GetChildren()) setUpToDate(child.get());
}

QARSpecObject* addPad(QARSpecObject* father, const char* name, QARBody* result, double length, QARSpecObject* profile) {
  QARSpecObject_var pad = makeFeature("Pad", name);
  pad->SetAttribute("Body", QARBaseUnknown_var::Adopt(result));
  pad->SetAttribute("Length", QARBaseUnknown_var::Adopt(QARCreateParameter("Length", QARParmLength, length)));
  if (profile) {
    pad->SetAttribute("Inputs", QARSpecObjectList{QARBaseUnknown_var(profile)});
    pad->SetAttribute("InputKind", static_cast<int>(1));
    pad->SetAttribute("ContextualReference", QARBaseUnknown_var(profile));
  }
  father->InsertChild(pad.get());
  setUpToDate(pad.get());
  return pad.get();
}

}  // namespace

QARSpecObject* QARAddTestFeature(QARSpecObject* father, const char* lateType, const char* name, int position) {
  QARSpecObject_var feature = makeFeature(lateType, name);
  if (FAILED(father->InsertChild(feature.get(), position))) return nullptr;
  setUpToDate(feature.get());
  return feature.get();
}

QARSpecObject* QARAddSketch(QARSpecObject* father, const char* name, const QARMathPlane& plane, double width,
                            double height) {
  QARSpecObject_var sketch = makeFeature("Sketch", name);
  QARISketch_var(sketch.get())->SetPlane(plane);
  QARBody* wire = new QARBody;
  QARVertex* p[4] = {wire->AddVertex(plane.EvalPoint(0, 0), "Point.1"),
                     wire->AddVertex(plane.EvalPoint(width, 0), "Point.2"),
                     wire->AddVertex(plane.EvalPoint(width, height), "Point.3"),
                     wire->AddVertex(plane.EvalPoint(0, height), "Point.4")};
  for (int i = 0; i < 4; ++i) wire->AddLine(p[i], p[(i + 1) % 4], ("Line." + std::to_string(i + 1)).c_str());
  sketch->SetAttribute("Body", QARBaseUnknown_var::Adopt(wire));
  father->InsertChild(sketch.get());
  setUpToDate(sketch.get());
  return sketch.get();
}

QARTestBoxPart QARBuildBoxPart(const char* partName, double length, double width, double height) {
  QARTestBoxPart box{};
  box.part = QARCreatePart(partName);
  box.body = QARSpecObject::From(QARIPrtPart_var(box.part)->GetMainTool().get());
  box.sketch = QARAddSketch(box.body, "Sketch.1", QARMathPlane(), length, width);
  box.box = boxBody(length, width, height);
  box.pad = addPad(box.body, "Pad.1", box.box, height, box.sketch);
  QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.pad));
  return box;
}

QARPathElement* QARPickPathOfFeature(QARSpecObject* feature) {
  auto* path = new QARPathElement;
  for (QARSpecObject* o = feature; o; o = o->GetFatherObject()) path->AddFatherElement(o);
  return path;
}

QARPathElement* QARPickPathOfCell(QARSpecObject* feature, const char* cellLabel) {
  auto* body = dynamic_cast<QARBody*>(feature->GetObject("Body"));
  QARCell* cell = body ? body->FindCell(cellLabel) : nullptr;
  if (!cell) return nullptr;
  QARPathElement* path = QARPickPathOfFeature(feature);
  path->AddChildElement(QARBRepDecode(feature, cell, body));
  return path;
}

QARTestSecondBody QARAddSecondBody(QARSpecObject* part) {
  QARTestSecondBody second{};
  second.body = QARAddTestFeature(part, "Body", "Body.2");
  second.cylinder = cylinderBody({150, 25, 0}, 10.0, 30.0);
  second.pad = addPad(second.body, "Pad.2", second.cylinder, 30.0, nullptr);
  return second;
}
