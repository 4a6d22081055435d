// The sew command's panels of both generations: the faces list's remove and replace buttons, its
// clear and tangency-propagation items, the intersect-body and simplify-geometry rules, the
// deviation mode's rules and the OK button.
#include <gtest/gtest.h>

#include "SewingTestScene.h"
#include "qar/dialog.h"
#include "qar/dlgmenus.h"
#include "qar/features/algoconfig.h"
#include "qar/features/prism.h"
#include "testkit/QARUserGestures.h"

namespace {

class SewingPanelsTest : public SewingTestScene, public ::testing::WithParamInterface<bool> {
 protected:
  void StartWithFaces() {
    StartSewing(nullptr, GetParam());
    user->Pick("Surface.Top");
    ClickFacesField();
    user->PickCell("face", "Top", "Pad.1");
    user->PickCell("face", "Front", "Pad.1");
    ASSERT_EQ(FaceLabels(), (std::vector<std::string>{"Top", "Front"}));
  }
  bool SimplifyEnabled() const {
    if (command->GetWidget()) return Child<QARVidCtlCheckBox>("SewSurfaceSimplifyGeometryCheck")->GetEnableFlag() == 1;
    return command->GetPanel()->GetSimplifyCheck()->GetSensitivity() == QARDlgEnable;
  }
  void ClickIntersect() {
    if (command->GetWidget())
      user->Click("SewSurfaceIntersectBodyCheck");
    else
      user->Check("IntersectCheckBtn", command->GetPanel()->GetIntersectCheck()->GetState() != QARDlgCheck);
  }
  // An item of the faces field's menu: the classic panel's push item, or the widget's library item.
  bool ChooseFacesItem(const char* classicItem, const char* widgetItem) {
    if (command->GetWidget())
      return QARChooseMenuItem(Child<QARKstVidMultiSelector>("SewSurfaceFaceToRemoveSelector"), widgetItem);
    auto* menu = dynamic_cast<QARDlgContextualMenu*>(command->GetPanel()->FindDialog("CtxMenu"));
    return menu && menu->Choose(classicItem);
  }
  size_t JournaledSince(size_t mark, const char* method) const {
    size_t count = 0;
    const std::vector<std::string> lines = Journal();
    for (size_t i = mark; i < lines.size(); ++i)
      if (lines[i].find(method) != std::string::npos) ++count;
    return count;
  }
};

TEST_P(SewingPanelsTest, TheRemoveButtonTakesAFaceOutAndJournalsIt) {
  StartWithFaces();
  const size_t mark = Journal().size();
  RemoveFace(1);
  EXPECT_EQ(FaceLabels(), (std::vector<std::string>{"Front"}));
  EXPECT_EQ(JournaledSince(mark, ".RemoveFaceToRemove "), 1u);
}

// The face chosen for replacement leaves the list for the next face picked, which takes its place
// at the end of the list.
TEST_P(SewingPanelsTest, AReplacedFaceGivesWayToTheNextFacePicked) {
  StartWithFaces();
  ReplaceFace(1);
  user->PickCell("face", "Bottom", "Pad.1");
  EXPECT_EQ(FaceLabels(), (std::vector<std::string>{"Front", "Bottom"}));
  user->PickCell("face", "Back", "Pad.1");
  EXPECT_EQ(FaceLabels(), (std::vector<std::string>{"Front", "Bottom", "Back"})) << "a replace is used once";
}

TEST_P(SewingPanelsTest, TheClearItemEmptiesTheList) {
  StartWithFaces();
  ASSERT_TRUE(ChooseFacesItem("ItmClearRemove", "QAREKstVelmorClearAllCtxItem"));
  EXPECT_TRUE(FaceLabels().empty());
}

// Tangency propagation adds the faces that continue the listed ones smoothly: on the box none.
TEST_P(SewingPanelsTest, ThePropagationItemKeepsTheListedFacesOnABoxOfSharpEdges) {
  StartWithFaces();
  ASSERT_TRUE(ChooseFacesItem("ItmPropagation", "QARPrtSewingTanPropCtxMenu"));
  EXPECT_EQ(FaceLabels(), (std::vector<std::string>{"Top", "Front"}));
}

TEST_P(SewingPanelsTest, IntersectBodyTicksAndLocksSimplifyGeometryAndIsJournaled) {
  StartSewing(nullptr, GetParam());
  user->Pick("Surface.Top");
  EXPECT_TRUE(SimplifyEnabled());
  ClickIntersect();
  EXPECT_EQ(Sewing()->GetIntersectionMode(), 1);
  EXPECT_EQ(Sewing()->GetSimplifyMode(), 1);
  EXPECT_FALSE(SimplifyEnabled());
  ClickIntersect();
  EXPECT_EQ(Sewing()->GetIntersectionMode(), 0);
  EXPECT_TRUE(SimplifyEnabled());
  EXPECT_EQ(Sewing()->GetSimplifyMode(), 1) << "unticking intersect body leaves simplify geometry as it was";
  const std::vector<std::string> journal = Journal();
  EXPECT_NE(std::find(journal.begin(), journal.end(), "sewSurface1.put_SewingIntersectionMode True"), journal.end());
  EXPECT_NE(std::find(journal.begin(), journal.end(), "sewSurface1.put_SewingIntersectionMode False"), journal.end());
}

TEST_P(SewingPanelsTest, OKWaitsForTheSurfaceToSew) {
  StartSewing(nullptr, GetParam());
  EXPECT_ANY_THROW(user->OK());
  user->Pick("Surface.Top");
  user->OK();
  EXPECT_TRUE(Sewing());
}

// An OK that reaches the command without the surface to sew (or, on a support, without the
// support) is refused with its reason and the command stays open, the sew surface unchanged.
TEST_P(SewingPanelsTest, AnOKWithNothingToSewIsRefusedWithItsReason) {
  for (const char* context : {"PART", "Volume"}) {
    SCOPED_TRACE(context);
    StartSewing(context, GetParam());
    if (std::string(context) == "Volume") user->Pick("Surface.Top");
    command->SendNotification(command, new QARDlgDiaOKNotification);
    EXPECT_TRUE(QARCommandSelector::Get().IsRunning(command));
    ASSERT_FALSE(ShownKeys().empty());
    EXPECT_EQ(ShownKeys().back(), "PrtSewingNoSurface");
    user->Cancel();
  }
}

INSTANTIATE_TEST_SUITE_P(BothPanels, SewingPanelsTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Widget" : "Classic"; });

// The classic panel's deviation mode follows the feature's level: below 104 it cannot be changed.
class SewingClassicLayoutTest : public SewingTestScene {};

TEST_F(SewingClassicLayoutTest, TheDeviationModeIsLockedBelowLevel104) {
  for (const int level : {103, 104}) {
    SCOPED_TRACE(level);
    Open();
    const QARIPrtFactory_var factory(box.part);
    QARSpecObject* made = QARSpecObject::From(factory->CreateSewSurface(QARISpecObject_var(topSurface), 0).get());
    made->SetAttribute(QARMfAlgoConfigServices::CreationLevelAttribute(ModifSewing1), level);
    QARSetVidDisplayRequired(false);
    command = dynamic_cast<QARPrtModifySewingCom*>(user->Edit(made->GetName().str()));
    ASSERT_TRUE(command);
    EXPECT_EQ(command->GetPanel()->GetModeCombo()->GetSensitivity() == QARDlgEnable, level >= 104);
    user->Cancel();
  }
}

TEST_F(SewingClassicLayoutTest, TheSurfaceContextHasNoFacesFieldNorOptions) {
  StartSewing("SHAPE", false);
  EXPECT_EQ(command->GetPanel()->GetFacesField(), nullptr);
  EXPECT_EQ(command->GetPanel()->GetIntersectCheck(), nullptr);
  EXPECT_EQ(command->GetPanel()->GetSimplifyCheck(), nullptr);
  EXPECT_NE(command->GetPanel()->GetSupportField(), nullptr);
}

}  // namespace
