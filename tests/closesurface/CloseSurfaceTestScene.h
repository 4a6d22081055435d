// What the close-surface tests share: the box part with three surfaces beside it, "Surface.Flat"
// (one planar face, which cannot be closed), "Surface.Fold" (two planar faces along an edge),
// "Surface.Pieces" (two faces apart) and "Surface.Wire" (two edges and no face, which close no
// solid), a recording journal and the
// close-surface command started by its dictionary name in either panel generation.
#pragma once

#include <string>
#include <vector>

#include "closesurface/QARPrtClosePanel.h"
#include "closesurface/QARPrtCloseSurfacePanelVidWidget.h"
#include "closesurface/QARPrtModifyCloseCom.h"
#include "qar/brep.h"
#include "qar/features/closesurface.h"
#include "qar/journal.h"
#include "qar/records.h"
#include "testkit/QARPanelGenerationsTest.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestParts.h"

class CloseSurfaceTestScene : public QARPanelGenerationsTest<QARPrtModifyCloseCom> {
 protected:
  void DressScene() override { AddSurfaces(); }
  void StartClose(const char* argument, bool widget) { StartWith("QARPrtModifyCloseCom", widget, argument); }
  QARIClose_var Closing() const { return FindInBody<QARIClose>("CloseSurface"); }
  static std::vector<std::string> Journal() { return QARMacroJournal::GetLines(); }
  static std::vector<std::string> ShownKeys() { return QARShownMessageKeys(); }

  QARSpecObject* flat = nullptr;
  QARSpecObject* fold = nullptr;
  QARSpecObject* pieces = nullptr;
  QARSpecObject* wire = nullptr;

 private:
  // A quad of the four corners, with its edges, in body.
  static void AddQuad(QARBody& body, const QARMathPoint (&corners)[4], const char* label) {
    QARVertex* v[4];
    for (int i = 0; i < 4; ++i) v[i] = body.AddVertex(corners[i], "");
    std::vector<QAREdge*> edges;
    for (int i = 0; i < 4; ++i) edges.push_back(body.AddLine(v[i], v[(i + 1) % 4], ""));
    const QARMathVector u = corners[1] - corners[0];
    const QARMathVector w = corners[3] - corners[0];
    body.AddFace(new QARPlane(QARMathPlane(corners[0], u, w)), edges, label);
  }
  static QARSpecObject* AddSheet(QARSpecObject* part, const char* name, QARBody* body) {
    QARSpecObject* sheet = QARAddTestFeature(part, "GSMFeature", name);
    sheet->SetAttribute("Body", QARBaseUnknown_var::Adopt(body));
    return sheet;
  }
  void AddSurfaces() {
    flat = QARAddSurface(box.part, "Surface.Flat", QARMathPlane({0, 0, 50}, {1, 0, 0}, {0, 1, 0}), 40, 20);
    auto* folded = new QARBody;
    QARVertex* a = folded->AddVertex({0, 0, 60}, "");
    QARVertex* b = folded->AddVertex({40, 0, 60}, "");
    QARVertex* c = folded->AddVertex({40, 20, 60}, "");
    QARVertex* d = folded->AddVertex({0, 20, 60}, "");
    QARVertex* e = folded->AddVertex({40, 0, 80}, "");
    QARVertex* f = folded->AddVertex({40, 20, 80}, "");
    QAREdge* shared = folded->AddLine(b, c, "Fold");
    folded->AddFace(new QARPlane(QARMathPlane({0, 0, 60}, {1, 0, 0}, {0, 1, 0})),
                    {folded->AddLine(a, b, ""), shared, folded->AddLine(c, d, ""), folded->AddLine(d, a, "")}, "Base");
    folded->AddFace(new QARPlane(QARMathPlane({40, 0, 60}, {0, 1, 0}, {0, 0, 1})),
                    {shared, folded->AddLine(c, f, ""), folded->AddLine(f, e, ""), folded->AddLine(e, b, "")}, "Wall");
    fold = AddSheet(box.part, "Surface.Fold", folded);
    auto* apart = new QARBody;
    AddQuad(*apart, {{0, 0, 100}, {10, 0, 100}, {10, 10, 100}, {0, 10, 100}}, "First");
    AddQuad(*apart, {{50, 0, 100}, {60, 0, 100}, {60, 10, 100}, {50, 10, 100}}, "Second");
    pieces = AddSheet(box.part, "Surface.Pieces", apart);
    auto* edges = new QARBody;
    QARVertex* start = edges->AddVertex({0, 0, 150}, "");
    QARVertex* middle = edges->AddVertex({10, 0, 150}, "");
    edges->AddLine(start, middle, "First");
    edges->AddLine(middle, edges->AddVertex({10, 10, 150}, ""), "Second");
    wire = AddSheet(box.part, "Surface.Wire", edges);
  }
};
