// The newer thickness (its modification at level 110 or more): every face picked gets a thickness
// of its own, the command stays in the other-thickness field, and one face's thickness is applied
// to all the faces; a lower level keeps the older behaviour.
#include <gtest/gtest.h>

#include "ThicknessScenario.h"
#include "qar/dialog.h"
#include "qar/features/algoconfig.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "thickness/QARPrtCreateThickPanel.h"

namespace {

class ThicknessNewerTest : public ThicknessScenarioTest {
 protected:
  // A thickness of the box made at level of its modification, edited.
  QARPrtModifyThickCom* EditThicknessAt(int level) {
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.pad));
    const QARISpecObject_var made = QARIPrtFactory_var(box.part)->CreateThickness(QARListValQARISpecObject_var(), 2.0);
    QARSpecObject* feature = QARSpecObject::From(made.get());
    feature->SetAttribute(QARMfAlgoConfigServices::CreationLevelAttribute(ModifThicknessID), level);
    feature->Update();
    return dynamic_cast<QARPrtModifyThickCom*>(user->Edit(feature->GetName().str()));
  }
};

TEST_F(ThicknessNewerTest, TheLevelOfTheThicknessChoosesTheNewerMode) {
  struct Case {
    const char* name;
    int level;
    bool newer;
  };
  for (const Case& c : {Case{"109", 109, false}, Case{"110", 110, true}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    QARPrtModifyThickCom* command = EditThicknessAt(c.level);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->IsNewerMode(), c.newer);
    EXPECT_EQ(command->GetPanel()->IsFullTable(), c.newer);
    EXPECT_EQ(command->GetPanel()->FindDialog("ObjectFrame") == nullptr, c.newer)
        << "the full table has no default-thickness faces";
    user->PickCell("face", "Top");
    const QARIThick_var thick = Thick();
    EXPECT_EQ(thick->GetOtherThicknessFacesCount(), c.newer ? 1 : 0);
    EXPECT_EQ(thick->GetFacesToThickenCount(), c.newer ? 0 : 1);
    user->Cancel();
  }
}

TEST_F(ThicknessNewerTest, TheCurrentFacesThicknessIsAppliedToAllTheFaces) {
  ASSERT_NE(EditThicknessAt(110), nullptr);
  user->PickCell("face", "Top");
  user->PickCell("face", "Front");
  user->Type("MultiOffsetFrame", "7");
  user->Click("ApplyToAll");
  user->OK();
  const QARIThick_var thick = Thick();
  ASSERT_EQ(thick->GetOtherThicknessFacesCount(), 2);
  for (int row = 1; row <= 2; ++row) {
    QARISpecObject_var face;
    QARIQvoParm_var thickness;
    thick->GetFaceAndThicknessParameter(row, face, thickness);
    EXPECT_DOUBLE_EQ(thickness->GetRealValue(), 7.0) << "row " << row;
  }
}

}  // namespace
