// A pad or pocket is made in the object the host works in: with a working path, the creation's
// profile agents and the definition command's pick agents take nothing from another part.
#include <gtest/gtest.h>

#include "prism/QARPrtCreatePadCom.h"
#include "support/LaunchFixture.h"
#include "support/PrismFixture.h"

namespace prismlaunch {
namespace {

class LaunchActiveObjectTest : public LaunchTest {
 protected:
  QARHandle<QARPathElement> PartPath() const { return QARHandle<QARPathElement>::Adopt(new QARPathElement(box.part)); }
  static bool IsSketchAgent(const QARDialogAgent* taker) { return taker && std::string(taker->GetName()) == "Sketch"; }
};

TEST_F(LaunchActiveObjectTest, AProfileOfAnotherPartIsNotTakenInTheWorkingPathsPart) {
  QARTestBoxPart other = QARBuildBoxPart("Part2");
  struct Case {
    const char* name;
    bool workingPath;
    bool otherTaken;
  };
  for (const Case& c : {Case{"no working path", false, true}, Case{"working in Part1", true, false}}) {
    SCOPED_TRACE(c.name);
    auto* creation = new QARPrtCreatePadCom;
    if (c.workingPath) creation->SetWorkingPath(PartPath().get());
    Start(creation);
    ASSERT_STREQ(creation->GetCurrentStateName(), "CSOState");
    EXPECT_EQ(IsSketchAgent(Pick(other.sketch)), c.otherTaken);
    if (!c.otherTaken) {
      EXPECT_STREQ(creation->GetCurrentStateName(), "CSOState");
      EXPECT_TRUE(IsSketchAgent(Pick(sketch)));
      EXPECT_STREQ(creation->GetCurrentStateName(), "ModifState");
    }
    QARCommandSelector::Get().CancelInnermostCommand();
  }
}

}  // namespace
}  // namespace prismlaunch

namespace prismcmdtest {
namespace {

TEST_F(PrismCommandTest, TheDefinitionCommandTakesNoProfileFromAnotherPartOfItsWorkingPath) {
  QARTestBoxPart other = QARBuildBoxPart("Part2");
  Edit(NewPrism(0, nullptr, true));
  ASSERT_EQ(State(), "ProfState");
  command->SetWorkingPath(QARHandle<QARPathElement>::Adopt(new QARPathElement(box.part)).get());
  EXPECT_EQ(Pick(other.sketch), nullptr);
  EXPECT_EQ(State(), "ProfState");
  EXPECT_NE(Pick(sketch), nullptr);
  EXPECT_NE(State(), "ProfState");
  PushCancel();
}

}  // namespace
}  // namespace prismcmdtest
