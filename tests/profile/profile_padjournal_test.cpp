// The profile of a new pad edited in the stacked profile command: an edge picked, then picked
// again, takes the element it made out with it; edges picked into an element, or taken out of it
// again, its own first edge among them; the journal of the pad then replays to the pad the user
// made, in both panel generations.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/prism.h"
#include "qar/journal.h"
#include "qar/profileservices.h"
#include "qar/sketch.h"
#include "qar/widgets.h"
#include "qar/zvnruncommand.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARPanelGeneration.h"
#include "testkit/QARSamplePart.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

// A new pad started on the sample part, the journal recording, in the panel generation given.
class NewPadFixture : public QARSessionTest {
 protected:
  void Open(bool widget) {
    QARSetVidDisplayRequired(widget);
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

  // The pad's profile edited in the stacked profile command, as its run-command extension starts it.
  QARCommand* EditProfileOf(QARSpecObject* pad) const {
    QARBaseUnknown_var edited(QARSpecObject::From(QARIPrism_var(pad)->GetProfile().get()));
    QARCommand* edition = QARIZVNRunCommand_var(edited)->RunCommand(edited, nullptr, nullptr, QARCommandModeShared);
    if (edition) QARCommandSelector::Get().StartCommand(edition);
    return edition;
  }

  QARSamplePart sample{};
  QARScriptedUser user{nullptr};
};

class ProfileOfANewPadTest : public NewPadFixture, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    Open(GetParam());
  }
};

TEST_P(ProfileOfANewPadTest, AnEdgePickedTwiceTakesItsElementOutAndThePadsJournalReplays) {
  user.Start("QARPrtCreatePrtPadCom");
  QARSpecObject* pad = NewPad();
  ASSERT_TRUE(pad);
  QARCommand* edition = EditProfileOf(pad);
  ASSERT_TRUE(edition);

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
                         GenerationNameOfWidgetFlag);

// The edges picked one after the other into the pad's new element, and the edges it then holds:
// its own edges first, then those grouped with them.
struct EdgePicks {
  const char* name;
  std::vector<const char*> picked;
  std::vector<std::string> held;
};

void PrintTo(const EdgePicks& picks, std::ostream* out) { *out << picks.name; }

const EdgePicks edgePicks[] = {
    {"OneEdge", {"Line.1"}, {"Line.1"}},
    {"TwoEdges", {"Line.1", "Line.2"}, {"Line.1", "Line.2"}},
    {"TheSecondOfThreeTakenOut", {"Line.1", "Line.2", "Line.3", "Line.2"}, {"Line.1", "Line.3"}},
    {"TheFirstTakenOut", {"Line.1", "Line.2", "Line.1"}, {"Line.2"}},
    {"TheFirstOfThreeTakenOut", {"Line.1", "Line.2", "Line.3", "Line.1"}, {"Line.2", "Line.3"}},
};

class ProfileEdgePicksTest : public NewPadFixture, public testing::WithParamInterface<std::tuple<bool, EdgePicks>> {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    Open(std::get<0>(GetParam()));
  }

  // The labels of the edges the pad's only element designates.
  static std::vector<std::string> EdgesOf(QARSpecObject* pad) {
    std::vector<std::string> labels;
    if (ProfileOf(pad)->GetElementCount() != 1) return labels;
    QARIMfSuperBRep_var element(ProfileOf(pad)->GetElement(1));
    QARListPtrQARCell own;
    element->GetCells(1, nullptr, own);
    for (int i = 1; i <= own.Size(); ++i) labels.push_back(own[i]->GetLabel());
    for (int i = 1; i <= element->GetCount(); ++i) {
      QARListValQARBaseUnknown_var cells;
      QARIWireREdge_var(element->GetItem(i))->GetCells(cells);
      for (int j = 1; j <= cells.Size(); ++j) labels.push_back(dynamic_cast<QARCell*>(cells[j].get())->GetLabel());
    }
    return labels;
  }
  // The late type of the propagation the pad's only element carries; empty without one.
  static std::string PropagationOf(QARSpecObject* pad) {
    if (ProfileOf(pad)->GetElementCount() != 1) return "";
    const QARISpecObject_var propagation = QARIMfSuperBRep_var(ProfileOf(pad)->GetElement(1))->GetPropagation();
    return propagation ? std::string(propagation->GetType().str()) : "";
  }
};

TEST_P(ProfileEdgePicksTest, ThePadsJournalReplaysTheEdgesItsElementHolds) {
  const EdgePicks& picks = std::get<1>(GetParam());
  user.Start("QARPrtCreatePrtPadCom");
  QARSpecObject* pad = NewPad();
  ASSERT_TRUE(pad);
  ASSERT_TRUE(EditProfileOf(pad));
  for (const char* label : picks.picked) PickEdge(label);
  EXPECT_EQ(EdgesOf(pad), picks.held);
  user.OK();
  user.OK();
  const std::string made = QARModelFingerprintWithoutDisplay(ProfileOf(pad).get());

  const QARMacroScript script = QARMacroScript::Capture(sample.part, 1);
  const QARSamplePart fresh = QARBuildSamplePart();
  ASSERT_EQ(script.Replay(fresh.part), "") << QARMacroJournal::Print();
  QARSpecObject* replayed = fresh.part->FindByName(pad->GetName().str().c_str());
  ASSERT_TRUE(replayed);
  EXPECT_EQ(EdgesOf(replayed), picks.held);
  EXPECT_EQ(PropagationOf(pad), strEdgeWirePropagation);
  EXPECT_EQ(PropagationOf(replayed), PropagationOf(pad)) << "the replayed element propagates as the one made";
  EXPECT_EQ(QARModelFingerprintWithoutDisplay(ProfileOf(replayed).get()), made);
}

INSTANTIATE_TEST_SUITE_P(BothPanelGenerations, ProfileEdgePicksTest,
                         testing::Combine(testing::Bool(), testing::ValuesIn(edgePicks)),
                         [](const testing::TestParamInfo<std::tuple<bool, EdgePicks>>& info) {
                           return std::string(std::get<1>(info.param).name) +
                                  (std::get<0>(info.param) ? "Widget" : "Classic");
                         });

}  // namespace
