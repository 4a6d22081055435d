// What the thick-surface tests share: the box part (100 x 50 x 20) with a skin "Skin.1" in the
// part (a surface whose body is a box of 40 x 20 x 10, six faces), a recording journal, the
// thick-surface command started by its dictionary name in either panel generation, the thick
// surface it made and the keys of the messages shown.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "qar/features/shape.h"
#include "qar/features/thicksurface.h"
#include "qar/records.h"
#include "testkit/QARPanelGenerationsTest.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestParts.h"
#include "thicksurface/QARPrtModifyOffsetCom.h"
#include "thicksurface/QARPrtOffsetMultiInvertor.h"
#include "thicksurface/QARPrtOffsetPanel.h"
#include "thicksurface/QARPrtSubElemPanel.h"
#include "thicksurface/QARPrtThickSurfacePanelVid.h"
#include "thicksurface/QARPrtThickSurfacePanelVidWidget.h"

class ThickSurfaceTestScene : public QARPanelGenerationsTest<QARPrtModifyOffsetCom> {
 protected:
  void SetUp() override {
    QARPanelGenerationsTest::SetUp();
    AddSkin();
  }
  // A part in a session of its own, its records and journal kept.
  void Open() {
    QARPanelGenerationsTest::Open();
    QARStartSessionRecords();
    AddSkin();
  }
  void TearDown() override {
    QARSetVidDisplayRequired(false);
    QARPanelGenerationsTest::TearDown();
  }
  void StartThickSurface(bool widget, const char* context = nullptr) {
    StartWith("QARPrtModifyOffsetCom", widget, context);
  }
  QARISpecObject_var Feature() const { return FindInBody<QARISpecObject>("ThickSurface"); }
  QARIOffset_var Offset() const { return FindInBody<QARIOffset>("ThickSurface"); }
  QARIPrtOffset_var PrtOffset() const { return FindInBody<QARIPrtOffset>("ThickSurface"); }
  static std::vector<std::string> Journal() { return QARMacroJournal::GetLines(); }
  static std::vector<std::string> ShownKeys() { return QARShownMessageKeys(); }
  // The labels of the cells the faces with offsets of their own designate, in order.
  std::vector<std::string> SubElementLabels() const {
    std::vector<std::string> labels;
    const QARIPrtOffset_var prt = PrtOffset();
    for (int i = 1; prt && i <= prt->GetSubElementCount(); ++i) {
      QARISpecObject_var face;
      QARIQvoParm_var first;
      QARIQvoParm_var second;
      prt->GetSubElement(i, face, first, second);
      QARListValQARBaseUnknown_var cells;
      if (QARIMfBRep_var brep{face}) brep->GetBRepElements(cells);
      for (int c = 1; c <= cells.Size(); ++c)
        if (QARIBRepAccess_var access{cells[c].get()}) labels.push_back(access->GetCell()->GetLabel());
    }
    return labels;
  }
  // The skin as the object to offset, picked as a surface.
  void PickSkin() { user->Pick("Skin.1"); }

  // A surface feature whose result is a fan of planar faces "Face.<i>" around a centre at z = 30,
  // all facing up.
  QARSpecObject* AddFan(const char* name, int faces) {
    QARSpecObject* fan = QARAddTestFeature(box.part, "GSMFeature", name);
    fan->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorSurface));
    auto* body = new QARBody;
    QARVertex* centre = body->AddVertex({0, 0, 30}, "Centre");
    std::vector<QARVertex*> rim;
    for (int i = 0; i < faces; ++i) {
      const double angle = 2.0 * 3.14159265358979323846 * i / faces;
      rim.push_back(body->AddVertex({100.0 * std::cos(angle), 100.0 * std::sin(angle), 30},
                                    ("Rim." + std::to_string(i)).c_str()));
    }
    std::vector<QAREdge*> spokes;
    for (int i = 0; i < faces; ++i)
      spokes.push_back(body->AddLine(centre, rim[i], ("Spoke." + std::to_string(i)).c_str()));
    for (int i = 0; i < faces; ++i) {
      const int next = (i + 1) % faces;
      QAREdge* outer = body->AddLine(rim[i], rim[next], ("Outer." + std::to_string(i)).c_str());
      body->AddFace(new QARPlane(QARMathPlane({0, 0, 30}, {1, 0, 0}, {0, 1, 0})), {spokes[i], outer, spokes[next]},
                    ("Face." + std::to_string(i + 1)).c_str());
    }
    fan->SetAttribute("Body", QARBaseUnknown_var::Adopt(body));
    QARSceneBuilder::SetUpToDate(fan);
    return fan;
  }

  QARSpecObject* skin = nullptr;

 private:
  void AddSkin() {
    skin = QARAddTestFeature(box.part, "GSMFeature", "Skin.1");
    skin->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorSurface));
    skin->SetAttribute("Body", QARBaseUnknown_var::Adopt(QARSceneBuilder::BoxBody(40, 20, 10)));
    QARSceneBuilder::SetUpToDate(skin);
  }
};
