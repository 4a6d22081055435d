// The drafted-filleted creation commands: the prism, its draft and its three fillets made as one
// group after the current feature, only the prism's creation journaled, Cancel taking the whole
// group away and leaving the journal writable; sketches only, and the first-feature refusal of
// the part-context pocket.
#include <gtest/gtest.h>

#include "qar/catalogs.h"
#include "qar/features/prism.h"
#include "support/LaunchFixture.h"

namespace prismlaunch {
namespace {

class LaunchDraftedFilletedTest : public LaunchTest {
 protected:
  // The late types of the main body's children after Pad.1, up to Sketch.2.
  Strings GroupAfterPad() const {
    Strings types;
    const auto& children = box.body->GetChildren();
    for (size_t i = static_cast<size_t>(box.body->GetChildPosition(box.pad)); i < children.size(); ++i) {
      if (children[i].get() == sketch) break;
      types.push_back(children[i]->GetType().CastToCharPtr());
    }
    return types;
  }
};

TEST_F(LaunchDraftedFilletedTest, ThePrismItsDraftAndItsFilletsAreOneGroupThatCancelTakesAwayWithTheJournalWritable) {
  struct Case {
    const char* command;
    const char* prism;
    const char* line;
  };
  const Case cases[] = {{"QARPrtCreatePrtPadDFCom", "Pad", "pad1 = part1.AddNewPad(sketch1, 20)"},
                        {"QARPrtCreatePadDFCom", "Pad", "pad1 = part1.AddNewPad(sketch1, 20)"},
                        {"QARPrtCreatePrtPocketDFCom", "Pocket", "pocket1 = part1.AddNewPocket(sketch1, 20)"},
                        {"QARPrtCreatePocketDFCom", "Pocket", "pocket1 = part1.AddNewPocket(sketch1, 20)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    SetUp();
    const std::string before = QARModelFingerprint(box.part);
    Preselect(sketch);
    QARPrtCreatePrismCom* creation = Start(c.command);
    ASSERT_NE(creation, nullptr);

    EXPECT_STREQ(creation->GetCurrentStateName(), "ModifState");
    EXPECT_EQ(GroupAfterPad(),
              (Strings{c.prism, "Draft", "ConstRadEdgeFillet", "ConstRadEdgeFillet", "ConstRadEdgeFillet"}));
    QARIPrism_var prism(creation->GetCreatedFeature());
    ASSERT_TRUE(prism);
    EXPECT_EQ(prism->GetLimitType(2), PrtLimitUpToSurface) << "the group waits for its second limit's surface";
    EXPECT_EQ(Journal(), Strings{c.line}) << "the dress-ups are not journaled";
    prism = nullptr;

    ASSERT_TRUE(creation->GetDefinitionCommand()->PushCancelButton());

    EXPECT_FALSE(IsRunning(creation));
    EXPECT_EQ(QARModelFingerprint(box.part), before);
    EXPECT_EQ(Journal(), Strings{});
    QARICallTrac2_var item = QARICallTrac2_var::Adopt(QARIExecLogEnv::QueryActiveLog2());
    EXPECT_TRUE(item) << "the cancelled group left the journal forbidden";
    item = nullptr;
    TearDown();
  }
}

TEST_F(LaunchDraftedFilletedTest, OnlyASketchStartsTheGroup) {
  // A planar face selected (as a plain pad would take it): the group's graph waits, offering
  // no planar element, and creates nothing without a profile.
  PreselectTopFace();
  QARPrtCreatePrismCom* creation = Start("QARPrtCreatePrtPadDFCom");
  EXPECT_STREQ(creation->GetCurrentStateName(), "CSOState");
  EXPECT_EQ(GroupAfterPad(), Strings{});

  Pick(sketch);

  EXPECT_STREQ(creation->GetCurrentStateName(), "ModifState");
  EXPECT_EQ(GroupAfterPad().size(), 5u);
}

TEST_F(LaunchDraftedFilletedTest, APocketGroupAsFirstFeatureOfAnEmptyMainBodyShowsPrtInp9) {
  QARSpecObject* empty = QARCreatePart("Empty");
  QARFrmEditor::OpenEditor(empty);
  const std::string before = QARModelFingerprint(empty);

  const QARCommand* creation = QARCommandSelector::Get().StartCommand("QARPrtCreatePrtPocketDFCom");

  EXPECT_FALSE(IsRunning(creation));
  ASSERT_EQ(Modals().size(), 1u);
  EXPECT_EQ(Modals()[0].message, QARMsgCatalog::BuildMessage("QARPrtErrorMsg", "PrtInp9"));
  EXPECT_EQ(QARModelFingerprint(empty), before);
}

}  // namespace
}  // namespace prismlaunch
