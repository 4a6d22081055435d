// A solid of a test's box whose result is one open square face, with nothing to fillet on it.
#pragma once

#include <vector>

#include "qar/brep.h"
#include "testkit/QARSceneBuilder.h"

// A solid built on base whose result is one square face "Sheet", bounded by four edges that bound
// no other face ("Sheet/Front" ...).
inline QARSpecObject* AddSheet(QARSpecObject* body, QARSpecObject* base) {
  QARSpecObject* sheet = QARSceneBuilder::AddSolidBuiltOn("Sheet", body, base);
  auto* result = new QARBody;
  QARVertex* a = result->AddVertex({0, 0, 50}, "A");
  QARVertex* b = result->AddVertex({10, 0, 50}, "B");
  QARVertex* c = result->AddVertex({10, 10, 50}, "C");
  QARVertex* d = result->AddVertex({0, 10, 50}, "D");
  std::vector<QAREdge*> edges = {result->AddLine(a, b, "Sheet/Front"), result->AddLine(b, c, "Sheet/Right"),
                                 result->AddLine(c, d, "Sheet/Back"), result->AddLine(d, a, "Sheet/Left")};
  result->AddFace(new QARPlane(QARMathPlane({0, 0, 50}, {1, 0, 0}, {0, 1, 0})), edges, "Sheet");
  sheet->SetAttribute("Body", QARBaseUnknown_var::Adopt(result));
  return sheet;
}
