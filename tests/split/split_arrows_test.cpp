// The split's side arrows on the faces of the splitting element's body (a sample of them on a body
// of many faces), the unresolved volumes of an edited partition, and the split the UI factory
// builds for other libraries.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "SplitTestScene.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/objectmodeler.h"
#include "qar/uifactory.h"
#include "testkit/QARTestParts.h"

namespace {

// A surface feature whose result is a fan of planar faces "Face.<i>" around the origin, all
// facing up.
QARSpecObject* FanSurface(QARSpecObject* part, const char* name, int faces) {
  QARSpecObject* surface = QARAddSurface(part, name, QARMathPlane({0, 0, 30}, {1, 0, 0}, {0, 1, 0}), 10, 10);
  auto* body = new QARBody;
  QARVertex* centre = body->AddVertex({0, 0, 30}, "Centre");
  std::vector<QARVertex*> rim;
  for (int i = 0; i < faces; ++i) {
    const double angle = 2.0 * std::numbers::pi * i / faces;
    rim.push_back(
        body->AddVertex({100.0 * std::cos(angle), 100.0 * std::sin(angle), 30}, ("Rim." + std::to_string(i)).c_str()));
  }
  std::vector<QAREdge*> spokes;
  for (int i = 0; i < faces; ++i)
    spokes.push_back(body->AddLine(centre, rim[i], ("Spoke." + std::to_string(i)).c_str()));
  for (int i = 0; i < faces; ++i) {
    const int next = (i + 1) % faces;
    QAREdge* outer = body->AddLine(rim[i], rim[next], ("Outer." + std::to_string(i)).c_str());
    body->AddFace(new QARPlane(QARMathPlane({0, 0, 30}, {1, 0, 0}, {0, 1, 0})), {spokes[i], outer, spokes[next]},
                  ("Face." + std::to_string(i)).c_str());
  }
  surface->SetAttribute("Body", QARBaseUnknown_var(body));
  body->Release();
  return surface;
}

class SplitArrowsTest : public SplitTestScene {};

// Below 50 faces every face has its arrow; from 50 on, faces 1, 1 + n/10, 1 + 2 n/10 and so on.
TEST_F(SplitArrowsTest, ABodyOfManyFacesGetsArrowsOnASampleOfThem) {
  const std::pair<int, int> cases[] = {{49, 49}, {50, 10}, {105, 11}};
  for (const auto& [faces, arrows] : cases) {
    SCOPED_TRACE(faces);
    Open();
    FanSurface(box.part, "Fan", faces);
    StartSplit("PART", false);
    user->Pick("Fan");
    ASSERT_EQ(command->GetSideArrows()->GetNbPoints(), arrows);
    for (int i = 1; i <= arrows; ++i) EXPECT_DOUBLE_EQ(command->GetSideArrows()->GetSubDirection(i).GetZ(), 1.0);
    user->Cancel();
  }
}

class SplitUnresolvedTest : public SplitTestScene {};

// Volumes whose result is gone leave the partition and are reported once, with their number.
TEST_F(SplitUnresolvedTest, UnresolvedVolumesOfAnEditedPartitionAreRemovedAndReportedOnce) {
  StartSplit("MANIFOLD", false);
  user->PickCell("face", "Top", "Pad.1");
  user->Click("SplitSurface");
  user->Pick("Plane.Mid");
  user->OK();
  const QARIPrtSplit_var partition = PrtSplit();
  for (const char* name : {"Lost.1", "Lost.2"})
    partition->AddVolume(QARISpecObject_var(QARAddTestFeature(box.part, "GSMFeature", name)));
  QARSetSessionMessage("QARPrtErrorMsg", "PrtSplitInp6", "{1} removed");
  user->Edit(QARISpecObject_var(Split().get())->GetName().str());
  QARListValQARISpecObject_var volumes;
  partition->GetVolumes(volumes);
  EXPECT_EQ(volumes.Size(), 1);
  std::vector<std::string> texts;
  for (const QARRecord& record : QARGetRecords(QARRecordKind::WindowShown))
    if (record.key == "PrtSplitInp6") texts.push_back(record.text);
  EXPECT_EQ(texts, std::vector<std::string>{"2 removed"});
  user->Cancel();
}

class SplitUIFactoryTest : public SplitTestScene {};

TEST_F(SplitUIFactoryTest, TheUIFactoryBuildsTheSplitWithoutExtrapolationAndOnAnExistingSplit) {
  QARIPrtUIFactory* raw = nullptr;
  ASSERT_EQ(QARInstantiateComponent("QAREPrtUIFactory", QARIPrtUIFactory::ClassId(), reinterpret_cast<void**>(&raw)),
            S_OK);
  const QARIPrtUIFactory_var factory = QARIPrtUIFactory_var::Adopt(raw);
  auto created = QARHandle<QARCommand>::Adopt(factory->CreateCommand("PrtSplit", QARCommandModeExclusive));
  auto* split = dynamic_cast<QARPrtModifySplitCom*>(created.get());
  ASSERT_TRUE(split);
  EXPECT_EQ(split->GetEditingFlag(), 0);
  EXPECT_EQ(split->GetExtrapolationAgent(), nullptr) << "the UI factory's context has none";
  StartSplit("PART", false);
  user->Pick("Plane.Mid");
  user->OK();
  QARBaseUnknown_var feature(Split().get());
  auto edited = QARHandle<QARCommand>::Adopt(factory->CreateEditCommand(feature, "PrtSplit", QARCommandModeShared));
  auto* edit = dynamic_cast<QARPrtModifySplitCom*>(edited.get());
  ASSERT_TRUE(edit);
  EXPECT_EQ(edit->GetEditingFlag(), 1);
}

}  // namespace
