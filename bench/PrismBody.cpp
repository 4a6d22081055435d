/*
 * Builds the prism in three passes, vertices, then edges, then faces, each using the pointers the
 * pass before it collected. Index i stands for the same corner in all the vectors, so they must be
 * filled in step. The body is allocated here and handed to the caller, who owns it. A solid needs
 * at least 3 sides.
 */
#include "PrismBody.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

QARBody* PrismBody(int sides) {
  auto* body = new QARBody;
  std::vector<QARVertex*> bottom, top;
  for (int i = 0; i < sides; ++i) {
    const double angle = 2.0 * std::numbers::pi * i / sides;
    const QARMathPoint at(100.0 * std::cos(angle), 100.0 * std::sin(angle), 0.0);
    bottom.push_back(body->AddVertex(at, ("Bottom." + std::to_string(i)).c_str()));
    top.push_back(body->AddVertex(at + QARMathVector(0, 0, 10.0), ("Top." + std::to_string(i)).c_str()));
  }
  std::vector<QAREdge*> vertical, low, high;
  for (int i = 0; i < sides; ++i) {
    // The last corner joins back to the first: with 4 sides, corner 3 gets next 0.
    const int next = (i + 1) % sides;
    vertical.push_back(body->AddLine(bottom[i], top[i], ("Edge." + std::to_string(i)).c_str()));
    low.push_back(body->AddLine(bottom[i], bottom[next], ("Low." + std::to_string(i)).c_str()));
    high.push_back(body->AddLine(top[i], top[next], ("High." + std::to_string(i)).c_str()));
  }
  for (int i = 0; i < sides; ++i) {
    const int next = (i + 1) % sides;
    const QARMathVector along = bottom[next]->GetPoint() - bottom[i]->GetPoint();
    body->AddFace(new QARPlane(QARMathPlane(bottom[i]->GetPoint(), along, QARMathVector(0, 0, 1))),
                  {vertical[i], vertical[next], low[i], high[i]}, ("Side." + std::to_string(i)).c_str());
  }
  body->AddFace(new QARPlane(QARMathPlane(QARMathPoint(0, 0, 10.0), QARMathVector(1, 0, 0), QARMathVector(0, 1, 0))),
                high, "Top");
  // The directions are swapped against the top's, so their cross product is -z and points out of
  // the solid, as the top's +z does.
  body->AddFace(new QARPlane(QARMathPlane(QARMathPoint(0, 0, 0), QARMathVector(0, 1, 0), QARMathVector(1, 0, 0))), low,
                "Bottom");
  return body;
}
