// The profile of a new shaft edited in the stacked profile command and left by Escape or by its
// panel's Cancel: the edge picked meanwhile goes out of the profile, and what the shaft journaled
// of it goes out of the journal with it, so that the shaft confirmed afterwards replays to the
// shaft the user made, in both panel generations.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/revol.h"
#include "qar/journal.h"
#include "qar/profileservices.h"
#include "qar/sketch.h"
#include "qar/widgets.h"
#include "qar/zvnruncommand.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSamplePart.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

enum class Leaving { Escape, CancelButton };

class ShaftProfileLeftTest : public QARSessionTest, public testing::WithParamInterface<std::tuple<bool, Leaving>> {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    QARSetVidDisplayRequired(std::get<0>(GetParam()));
    sample = QARBuildSamplePart();
    QARFrmEditor::OpenEditor(sample.part);
    user = QARScriptedUser(sample.part);
    QARMacroJournal::StartRecording();
  }

  // The new shaft: the one the part holds besides the sample's own.
  QARSpecObject* NewShaft() const {
    for (const auto& child : QARSpecObject::From(sample.pad)->GetFatherObject()->GetChildren())
      if (child->IsSubTypeOf("Shaft") && child.get() != QARSpecObject::From(sample.shaft)) return child.get();
    return nullptr;
  }
  static QARIPrtProfile_var ProfileOf(QARSpecObject* shaft) {
    return QARIPrtProfile_var(QARIRevol_var(shaft)->GetProfile());
  }
  // The shaft's profile edited in the stacked profile command, as its run-command extension starts it.
  static QARCommand* EditProfileOf(QARSpecObject* shaft) {
    QARBaseUnknown_var edited(QARSpecObject::From(QARIRevol_var(shaft)->GetProfile().get()));
    QARCommand* edition = QARIZVNRunCommand_var(edited)->RunCommand(edited, nullptr, nullptr, QARCommandModeShared);
    if (edition) QARCommandSelector::Get().StartCommand(edition);
    return edition;
  }
  void PickEdge(const char* label) const {
    auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(sample.shaftSketch, label));
    ASSERT_TRUE(QARCommandSelector::Get().OfferPick(path.get())) << label;
  }
  static std::vector<std::string> ProfileLines() {
    std::vector<std::string> lines;
    for (const std::string& line : QARMacroJournal::GetLines())
      if (line.find(".SetProfileElement") != std::string::npos) lines.push_back(line);
    return lines;
  }

  QARSamplePart sample{};
  QARScriptedUser user{nullptr};
};

TEST_P(ShaftProfileLeftTest, TheEdgePickedLeavesTheProfileAndTheJournalAndTheConfirmedShaftReplays) {
  user.Start("QARPrtCreatePrtShaftCom");
  QARSpecObject* shaft = NewShaft();
  ASSERT_TRUE(shaft);
  ASSERT_EQ(ProfileOf(shaft)->GetElementCount(), 0);
  const std::string before = QARModelFingerprintWithoutDisplay(sample.part);
  const std::vector<std::string> journaledBefore = QARMacroJournal::GetLines();
  QARCommand* edition = EditProfileOf(shaft);
  ASSERT_TRUE(edition);

  PickEdge("Line.1");
  ASSERT_EQ(ProfileOf(shaft)->GetElementCount(), 1);
  ASSERT_EQ(ProfileLines().size(), 1u) << "the shaft journals the element it was given";
  if (std::get<1>(GetParam()) == Leaving::Escape)
    QARCommandSelector::Get().CancelInnermostCommand();
  else
    user.Cancel();

  EXPECT_FALSE(QARCommandSelector::Get().IsRunning(edition));
  EXPECT_EQ(ProfileOf(shaft)->GetElementCount(), 0);
  EXPECT_EQ(QARModelFingerprintWithoutDisplay(sample.part), before);
  EXPECT_EQ(QARMacroJournal::GetLines(), journaledBefore) << QARMacroJournal::Print();

  // The shaft is then given the sample's sketch, which carries its axis, and confirmed.
  user.Pick("Sketch.2");
  ASSERT_EQ(ProfileOf(shaft)->GetElementCount(), 1);
  user.OK();
  const std::string made = QARModelFingerprintWithoutDisplay(shaft);
  const QARMacroScript script = QARMacroScript::Capture(sample.part, 1);
  const QARSamplePart fresh = QARBuildSamplePart();
  ASSERT_EQ(script.Replay(fresh.part), "") << QARMacroJournal::Print();
  QARSpecObject* replayed = fresh.part->FindByName(shaft->GetName().str().c_str());
  ASSERT_TRUE(replayed);
  EXPECT_EQ(QARModelFingerprintWithoutDisplay(replayed), made) << QARMacroJournal::Print();
}

INSTANTIATE_TEST_SUITE_P(BothPanelGenerations, ShaftProfileLeftTest,
                         testing::Combine(testing::Bool(), testing::Values(Leaving::Escape, Leaving::CancelButton)),
                         [](const testing::TestParamInfo<std::tuple<bool, Leaving>>& info) {
                           return std::string(std::get<1>(info.param) == Leaving::Escape ? "Escape" : "Cancel") +
                                  (std::get<0>(info.param) ? "Widget" : "Classic");
                         });

}  // namespace
