// The multi-domain sketch: squares in a row drawn on the sketch's plane.
#include "testkit/QARMultiDomainSketch.h"

#include <string>

#include "qar/brep.h"
#include "qar/sketch.h"
#include "testkit/QARSceneBuilder.h"

namespace {

// Reads the plane back from the sketch, so that later drawing lands on the plane the sketch was
// made with.
QARMathPlane planeOf(QARSpecObject* sketch) {
  QARMathPlane plane;
  QARISketch_var(sketch)->GetPlane(plane);
  return plane;
}

// The third side of the second square is label("Line", 2, 3), which gives "Line.2.3".
std::string label(const char* kind, int profile, int index) {
  return std::string(kind) + "." + std::to_string(profile) + "." + std::to_string(index);
}

// Draws count closed squares, starting at the plane's origin and going along its first direction.
// The step is twice the size, which leaves a gap of one size between neighbours and keeps the
// contours apart: with size 10 they start at 0, 20 and 40. The caller receives the reference to
// the new body.
QARBody* squaresOn(const QARMathPlane& plane, int count, double size) {
  auto* wire = new QARBody;
  for (int k = 1; k <= count; ++k) {
    const double u = 2.0 * size * (k - 1);
    const double corners[4][2] = {{u, 0.0}, {u + size, 0.0}, {u + size, size}, {u, size}};
    QARVertex* p[4];
    for (int i = 0; i < 4; ++i)
      p[i] = wire->AddVertex(plane.EvalPoint(corners[i][0], corners[i][1]), label("Point", k, i + 1).c_str());
    // The remainder closes the square: the fourth line runs from point 4 back to point 1.
    for (int i = 0; i < 4; ++i) wire->AddLine(p[i], p[(i + 1) % 4], label("Line", k, i + 1).c_str());
  }
  return wire;
}

}  // namespace

QARSpecObject* QARAddMultiDomainSketch(const char* name, QARSpecObject* father, const QARMathPlane& plane, int count,
                                       double size) {
  QARSpecObject* sketch = QARSceneBuilder::AddSketch(name, father, plane, size, size);
  // AddSketch has already drawn one rectangle; the squares replace it as the sketch's body.
  sketch->SetAttribute("Body", QARBaseUnknown_var::Adopt(squaresOn(plane, count, size)));
  QARSceneBuilder::SetUpToDate(sketch);
  return sketch;
}

void QARRedrawSketchDomains(QARSpecObject* sketch, int count, double size) {
  sketch->SetAttribute("Body", QARBaseUnknown_var::Adopt(squaresOn(planeOf(sketch), count, size)));
  // The redrawn sketch is left needing an update, with no error, unlike the new one above.
  sketch->SetUpdateState(false, nullptr);
}

// Adds two joined lines that do not close, to the left of the squares. With size 10 they span -20
// to -10, one size clear of the first square at 0. The existing body is extended in place; a
// sketch without one stays untouched.
void QARAddOpenProfile(QARSpecObject* sketch, double size) {
  auto* wire = dynamic_cast<QARBody*>(sketch->GetObject("Body"));
  if (!wire) return;
  const QARMathPlane plane = planeOf(sketch);
  const double u = -2.0 * size;
  QARVertex* a = wire->AddVertex(plane.EvalPoint(u, 0.0), "Point.open.1");
  QARVertex* b = wire->AddVertex(plane.EvalPoint(u + size, 0.0), "Point.open.2");
  QARVertex* c = wire->AddVertex(plane.EvalPoint(u + size, size), "Point.open.3");
  wire->AddLine(a, b, "Line.open.1");
  wire->AddLine(b, c, "Line.open.2");
  sketch->SetUpdateState(false, nullptr);
}
