// The profile of a new pad edited in the stacked profile command: an edge picked, then picked
// again, takes the element it made out with it; the journal of the pad then replays to the pad the
// user made, in both panel generations.
#include <gtest/gtest.h>

#include <string>

#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/prism.h"
#include "qar/journal.h"
#include "qar/sketch.h"
#include "qar/widgets.h"
#include "qar/zvnruncommand.h"
#include "testkit/QARSamplePart.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

class ProfileOfANewPadTest : public QARSessionTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    QARSetVidDisplayRequired(GetParam());
    sample = QARBuildSamplePart();
    QARFrmEditor::OpenEditor(sample.part);
    user = QARScriptedUser(sample.part);
    QARMacroJournal::StartRecording();
  }

  // The new pad: the one the part's body holds besides the sample's own.
  QARSpecObject* NewPad() const {
    for (const auto& child : QARSpecObject::From(sample.pad)->GetFatherObject()->GetChildren())
      if (child->IsSubTypeOf("Pad") && child.get() != QARSpecObject::From(sample.pad)) return child.get();
    return nullptr;
  }
  static QARIPrtProfile_var ProfileOf(QARSpecObject* pad) {
    return QARIPrtProfile_var(QARIPrism_var(pad)->GetProfile());
  }
  void PickEdge(const char* label) const {
    auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(sample.shaftSketch, label));
    ASSERT_TRUE(QARCommandSelector::Get().OfferPick(path.get())) << label;
  }

  QARSamplePart sample{};
  QARScriptedUser user{nullptr};
};

TEST_P(ProfileOfANewPadTest, AnEdgePickedTwiceTakesItsElementOutAndThePadsJournalReplays) {
  user.Start("QARPrtCreatePrtPadCom");
  QARSpecObject* pad = NewPad();
  ASSERT_TRUE(pad);
  QARSpecObject* profile = QARSpecObject::From(QARIPrism_var(pad)->GetProfile().get());
  ASSERT_TRUE(profile);
  QARBaseUnknown_var edited(profile);
  QARCommand* edition = QARIZVNRunCommand_var(profile)->RunCommand(edited, nullptr, nullptr, QARCommandModeShared);
  ASSERT_TRUE(edition);
  QARCommandSelector::Get().StartCommand(edition);

  PickEdge("Line.2");
  ASSERT_EQ(ProfileOf(pad)->GetElementCount(), 1);
  PickEdge("Line.2");
  EXPECT_EQ(ProfileOf(pad)->GetElementCount(), 0) << "the element made by the pick goes with its edge";
  EXPECT_THROW(user.OK(), ScriptFailure) << "an empty profile cannot be confirmed";

  PickEdge("Line.1");
  ASSERT_EQ(ProfileOf(pad)->GetElementCount(), 1);
  const std::string designated = QARSpecObject::From(ProfileOf(pad)->GetElement(1).get())->GetName().str();
  user.OK();
  EXPECT_FALSE(QARCommandSelector::Get().IsRunning(edition));
  user.OK();

  const QARMacroScript script = QARMacroScript::Capture(sample.part, 1);
  const QARSamplePart fresh = QARBuildSamplePart();
  QARMacroScript::Renaming made;
  ASSERT_EQ(script.Replay(fresh.part, &made), "") << QARMacroJournal::Print();
  ASSERT_EQ(made.size(), 1u);
  QARSpecObject* replayed = fresh.part->FindByName(made[0].second.c_str());
  ASSERT_TRUE(replayed);
  ASSERT_EQ(ProfileOf(replayed)->GetElementCount(), 1);
  EXPECT_EQ(QARSpecObject::From(ProfileOf(replayed)->GetElement(1).get())->GetName().str(), designated);
}

INSTANTIATE_TEST_SUITE_P(BothPanelGenerations, ProfileOfANewPadTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Widget" : "Classic"; });

}  // namespace
