// Sequences of the random user that once took the draft commands down, played again: each ends
// without a fault; and what the random user found wrong in a draft's journal, played as a user.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ReplayScenarioTest.h"
#include "RobustnessRun.h"
#include "RobustnessScenes.h"
#include "qar/engine.h"
#include "qar/features/draft.h"
#include "qar/features/spec.h"
#include "qar/kstselectors.h"
#include "qar/settings.h"
#include "qar/widgets.h"
#include "testkit/QARSessionTest.h"

namespace {

struct FoundSequence {
  const char* name;
  const char* scene;
  const char* command;
  uint32_t seed;
};

class DraftReplayScenarioTest : public QARSessionTest, public ::testing::WithParamInterface<FoundSequence> {};

// The user picks a feature while the both-sides draft asks for points and later clicks a check
// button: the pick is placed (or refused) while it is still held.
const FoundSequence kSequences[] = {
    {"BothSidesPointOnTheEditedPart", "edited part", "QARPrtDraftBothSidesCreateCom", 1001569},
    {"BothSidesPointAmongAThousandFeatures", "thousand features", "QARPrtDraftBothSidesCreateCom", 1000410},
};

TEST_P(DraftReplayScenarioTest, TheSequenceEndsWithoutAFault) {
  const robustness::SceneKind* scene = robustness::FindScene(GetParam().scene);
  ASSERT_TRUE(scene);
  const robustness::SequenceResult result = robustness::RunSequence(*scene, GetParam().command, GetParam().seed);
  EXPECT_FALSE(result.failure) << robustness::Describe(*scene, GetParam().command, GetParam().seed, result);
}

INSTANTIATE_TEST_SUITE_P(FoundSequences, DraftReplayScenarioTest, ::testing::ValuesIn(kSequences),
                         [](const ::testing::TestParamInfo<FoundSequence>& info) { return info.param.name; });

class DraftJournalReplayTest : public ReplayScenarioTest {
 protected:
  QARSpecObject* Scene() override { return robustness::FindScene("sample part")->build().part; }
  // The widget field of that name in the open panels.
  template <class Field>
  static Field* OpenField(const char* name) {
    std::vector<QARCommand*> pending(QARCommandSelector::Get().GetRunningCommands().begin(),
                                     QARCommandSelector::Get().GetRunningCommands().end());
    while (!pending.empty()) {
      QARCommand* next = pending.back();
      pending.pop_back();
      if (auto* field = dynamic_cast<Field*>(next); field && field->GetName() == std::string_view(name)) return field;
      for (QARCommand* child : next->GetChildren()) pending.push_back(child);
    }
    return nullptr;
  }
  static std::vector<std::string> Neutrals(QARSpecObject* part) {
    std::vector<std::string> names;
    QARIPrtDraft_var draft(part->FindByName("Draft.1"));
    if (!draft) return names;
    const QARListValQARISpecObject_var neutrals = draft->GetNeutralElements(1);
    for (int i = 1; i <= neutrals.Size(); ++i) names.push_back(QARSpecObject::From(neutrals[i].get())->GetName().str());
    return names;
  }
};

// The neutral face the user replaces in the widget panel's neutral field leaves the draft, and its
// journal says so: the replay has the new face alone, as the model has.
TEST_F(DraftJournalReplayTest, ANeutralFaceReplacedInTheFieldReplacesItInTheReplayToo) {
  std::vector<std::string> made;
  Record([&made](QARScriptedUser& user, QARSpecObject* part) {
    QARSetVidDisplayRequired(true);
    user.Start("QARPrtDraftStandardCreateCom");
    user.Click("SelectionByNeutralCheckBox");
    user.PickCell("face", "Right", "Pad.1");
    auto* neutral = OpenField<QARKstVidMultiSelector>("NeutralSelector");
    ASSERT_TRUE(neutral);
    ASSERT_TRUE(neutral->ClickReplaceButton(1));
    user.PickCell("face", "Top", "Pad.1");
    made = Neutrals(part);
    user.OK();
  });
  EXPECT_EQ(made.size(), 1u);
  EXPECT_EQ(Replayed([&made](QARSpecObject* part) { EXPECT_EQ(Neutrals(part), made); }), "");
}

}  // namespace

namespace {

class DraftEditReplayTest : public ReplayScenarioTest {
 protected:
  QARSpecObject* Scene() override { return robustness::FindScene("edited part")->build().part; }
};

// The edited part's draft edited in the widget panel, both sides chosen as the parting option,
// applied, then validated: the replay gives the draft the pulling direction the model has.
TEST_F(DraftEditReplayTest, BothSidesChosenAppliedThenValidatedReplaysThePullingDirection) {
  Record([](QARScriptedUser& user, QARSpecObject*) {
    QARSetVidDisplayRequired(true);
    user.Edit("Draft.1");
    user.Select("ComboPartingOption", "2");
    user.Apply();
    user.OK();
    QARSetVidDisplayRequired(false);
  });
  EXPECT_EQ(Replayed(), "");
}

}  // namespace
