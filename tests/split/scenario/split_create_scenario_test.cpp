// A split as the user makes it, with either panel generation: started by its dictionary name, the
// command makes the split at once and journals it; a plane, a surface or a face of a surface picked
// becomes the splitting element, resets the side and shows the side arrows; OK keeps the split,
// Cancel takes it out and gives the part back as it was; the creation works with the journal off.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "SplitScenario.h"

namespace {

using SplitCreateScenarioTest = SplitScenarioTest;
using Strings = std::vector<std::string>;

TEST_P(SplitCreateScenarioTest, StartingTheCommandMakesASplitAfterThePadAndJournalsIt) {
  StartSplit();
  ASSERT_EQ(Splits().size(), 1u);
  EXPECT_EQ(SplitType(), 0);
  // The split is made in the main body, after its current feature.
  const Strings children = QARChildNames(box.body);
  const auto pad = std::find(children.begin(), children.end(), "Pad.1");
  ASSERT_NE(pad, children.end());
  ASSERT_NE(pad + 1, children.end());
  EXPECT_EQ(*(pad + 1), SplitName());
  // Made with a null splitting element and side 0; nothing to split by yet.
  EXPECT_EQ(SplitMethods(), Strings{"AddNewSplit"});
  EXPECT_NE(QARJournalLineOf("AddNewSplit").find("AddNewSplit(Nothing, 0)"), std::string::npos)
      << QARJournalLineOf("AddNewSplit");
  EXPECT_EQ(Splitting(), nullptr);
  EXPECT_TRUE(Widget() ? QARShownWidgetPanel() != nullptr : QARShownClassicPanel() != nullptr);
  EXPECT_FALSE(OKOffered());
  EXPECT_FALSE(ArrowsShown());
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

// Each way of giving the element: a plane of the tree, a surface of the tree, a face of a surface
// picked in the view.
using SplitElementScenarioTest = SurfaceElementPickTest<SplitScene>;

TEST_P(SplitElementScenarioTest, ThePickedElementSplitsThePartAndShowsTheSideArrows) {
  StartSplit();
  const int mark = NextItem();
  PickTheElement();
  EXPECT_TRUE(SplitsBy(Pick().feature));
  EXPECT_EQ(Side(), 0);
  EXPECT_TRUE(ArrowsShown());
  ASSERT_NE(Arrows(), nullptr);
  EXPECT_GE(Arrows()->GetNbPoints(), 1);
  // The panel shows what the split is made by, and the split may now be validated.
  EXPECT_EQ(ShownElement(), Splitting());
  EXPECT_TRUE(OKOffered());
  const Strings calls = SplitCalls(mark);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(std::regex_match(calls[0], std::regex("put_Surface ref\\(.+\\)"))) << calls[0];
  EXPECT_TRUE(ShownKeys().empty());

  user->OK();
  EXPECT_FALSE(Running());
  ASSERT_EQ(Splits().size(), 1u);
  EXPECT_TRUE(SplitsBy(Pick().feature));
  EXPECT_EQ(Side(), 0);
  EXPECT_TRUE(ShownKeys().empty());
  // The arrows and the panel went with the command.
  EXPECT_FALSE(PanelShown());
}

const SurfaceElementPick kElementPicks[] = {
    {"PlaneInTheTree", "Plane.1", nullptr},
    {"SurfaceInTheTree", "Surface.1", nullptr},
    {"FaceOfASurface", "Surface.1", "Face"},
    {"SurfaceOfTwoFaces", "Surface.2", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Picks, SplitElementScenarioTest,
                         testing::Combine(testing::Values(Generation::Classic, Generation::Widget),
                                          testing::ValuesIn(kElementPicks)),
                         GenerationCaseName<SurfaceElementPick>);

TEST_P(SplitCreateScenarioTest, ANewElementTakesThePlaceOfTheFirstAndBringsTheSideBackToZero) {
  StartSplit();
  user->Pick("Plane.1");
  ClickArrow();
  ASSERT_EQ(Side(), 1);
  const int mark = NextItem();
  user->Pick("Surface.2");
  EXPECT_TRUE(SplitsBy("Surface.2"));
  EXPECT_FALSE(SplitsBy("Plane.1"));
  EXPECT_EQ(Side(), 0);
  EXPECT_TRUE(ArrowsShown());
  EXPECT_EQ(SplitMethods(mark), Strings{"put_Surface"});
  // The arrows shown for the new element point to side 0: a click makes it 1.
  ClickArrow();
  EXPECT_EQ(Side(), 1);
  user->OK();
  EXPECT_TRUE(SplitsBy("Surface.2"));
  EXPECT_EQ(Side(), 1);
}

TEST_P(SplitCreateScenarioTest, CancelTakesTheSplitOutAndGivesThePartBackWithItsJournal) {
  const std::string before = QARModelFingerprint(box.part);
  const Strings journal = Journal();
  StartSplit();
  user->Pick("Plane.1");
  ClickArrow();
  ASSERT_EQ(Splits().size(), 1u);
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Splits().empty());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(Journal(), journal);
  EXPECT_FALSE(PanelShown());
  EXPECT_TRUE(ShownKeys().empty());
}

TEST_P(SplitCreateScenarioTest, WithTheJournalOffTheSplitIsMadeAndNothingIsWritten) {
  QARMacroJournal::StopRecording();
  StartSplit();
  ASSERT_EQ(Splits().size(), 1u);
  user->Pick("Plane.1");
  ClickArrow();
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(SplitsBy("Plane.1"));
  EXPECT_EQ(Side(), 1);
  EXPECT_EQ(QARMacroJournal::GetItemCount(), 0);
  EXPECT_TRUE(ShownKeys().empty());
}

// OK may not be pressed before the split has an element: the split cannot be made empty.
TEST_P(SplitCreateScenarioTest, OKIsOfferedOnlyOnceTheSplitHasAnElement) {
  StartSplit();
  EXPECT_FALSE(OKOffered());
  EXPECT_THROW(user->OK(), ScriptFailure);
  EXPECT_TRUE(Running());
  user->Pick("Surface.1");
  EXPECT_TRUE(OKOffered());
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Splits().size(), 1u);
}

// The argument the UI factory passes ("Split"), an empty one and none at all make a split too.
TEST_P(SplitCreateScenarioTest, TheOtherContextsOfThePartMakeASplitAsWell) {
  for (const char* argument : {"Split", "", static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(argument ? std::string("argument \"") + argument + "\"" : std::string("no argument"));
    MakeScene();
    Start(argument);
    ASSERT_EQ(Splits().size(), 1u);
    EXPECT_EQ(SplitType(), 0);
    EXPECT_TRUE(HasControl(kElementField));
    EXPECT_FALSE(HasControl(kVolumesField));
    user->Pick("Plane.1");
    EXPECT_TRUE(SplitsBy("Plane.1"));
    user->OK();
    EXPECT_FALSE(Running());
  }
}

INSTANTIATE_TEST_SUITE_P(Generations, SplitCreateScenarioTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

}  // namespace
