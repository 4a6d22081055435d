// A close surface as the user makes it, with either panel generation: started by its dictionary
// name, the command makes the feature at once (a volume one with "Volume") and journals it; a
// surface picked becomes the object to close, is journaled and makes OK available; a single plane
// face cannot be closed and is not taken; OK keeps the feature, Cancel takes it out and gives the
// part back as it was.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "CloseSurfaceScenario.h"

namespace {

using CloseSurfaceCreateScenarioTest = CloseSurfaceScenarioTest;

struct ContextRow {
  const char* name;
  const char* argument;
  const char* creation;
};
const ContextRow kContexts[] = {
    {"Part", nullptr, "AddNewCloseSurface"},
    {"OtherArgument", "Part", "AddNewCloseSurface"},
    {"Volume", "Volume", "AddNewVolumeCloseSurface"},
};

class CloseSurfaceContextScenarioTest : public CloseSurfaceScene,
                                        public testing::WithParamInterface<std::tuple<Generation, ContextRow>> {
 protected:
  void SetUp() override {
    generation = std::get<0>(GetParam());
    CloseSurfaceScene::SetUp();
    MakeScene(Row().argument && std::string(Row().argument) == "Volume");
  }
  const ContextRow& Row() const { return std::get<1>(GetParam()); }
};

TEST_P(CloseSurfaceContextScenarioTest, StartingTheCommandMakesTheFeatureAndJournalsItsCreation) {
  Start(Row().argument);
  ASSERT_NE(Definition(), nullptr);
  EXPECT_STREQ(Definition()->IsA(), "QARPrtModifyCloseCom");
  ASSERT_EQ(Closes().size(), 1u);
  EXPECT_EQ(CloseMethods(), Strings{Row().creation});
  QARCallTrac2* creation = LastOf(Row().creation);
  ASSERT_NE(creation, nullptr);
  EXPECT_EQ(creation->GetReceiverInterface(), "OrvekShapeFactory");
  EXPECT_EQ(QARSpecObject::From(creation->GetReturnedObject()), CloseFeature());
  // Nothing to close yet: the field is empty and OK waits.
  EXPECT_EQ(Surface(), nullptr);
  EXPECT_EQ(Shown(), nullptr);
  if (Widget()) {
    EXPECT_NE(QARShownWidgetPanel(), nullptr);
    EXPECT_EQ(QARShownClassicPanel(), nullptr);
  } else {
    ASSERT_NE(QARShownClassicPanel(), nullptr);
    EXPECT_EQ(QARShownClassicPanel()->GetName(), std::string("ClosePanel"));
  }
  EXPECT_FALSE(OKOffered());
  EXPECT_TRUE(ShownKeys().empty());

  const int mark = NextItem();
  user->Pick("Surface.Box");
  EXPECT_TRUE(Closes("Surface.Box"));
  EXPECT_EQ(Shown(), Named("Surface.Box"));
  EXPECT_TRUE(OKOffered());
  EXPECT_EQ(CloseMethods(mark), Strings{"put_Surface"});
  QARCallTrac2* surface = LastOf("put_Surface", mark);
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->GetReceiverInterface(), "OrvekCloseSurface");
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Closes("Surface.Box"));
  EXPECT_FALSE(PanelShown());
  EXPECT_TRUE(ShownKeys().empty());
}

TEST_P(CloseSurfaceContextScenarioTest, CancelTakesTheFeatureOutAndGivesThePartBackWithItsJournal) {
  const std::string before = Fingerprint();
  const Strings journal = Journal();
  Start(Row().argument);
  user->Pick("Surface.Box");
  ASSERT_EQ(Closes().size(), 1u);
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Closes().empty());
  EXPECT_EQ(Fingerprint(), before);
  EXPECT_EQ(Journal(), journal);
  EXPECT_FALSE(PanelShown());
}

INSTANTIATE_TEST_SUITE_P(Contexts, CloseSurfaceContextScenarioTest,
                         testing::Combine(testing::Values(Generation::Classic, Generation::Widget),
                                          testing::ValuesIn(kContexts)),
                         GenerationCaseName<ContextRow>);

// Which surfaces may be closed: a single plane face may not; a single round face, a surface of two
// faces and a closed surface may.
struct SurfaceRow {
  const char* surface;
  bool taken;
};
const SurfaceRow kSurfaces[] = {
    {"Surface.1", false},
    {"Surface.Round", true},
    {"Surface.2", true},
    {"Surface.Box", true},
};

TEST_P(CloseSurfaceCreateScenarioTest, ASinglePlaneFaceIsNotTakenOtherSurfacesAre) {
  for (const SurfaceRow& row : kSurfaces) {
    SCOPED_TRACE(row.surface);
    MakeScene();
    Start();
    const int mark = NextItem();
    user->Pick(row.surface);
    EXPECT_EQ(Closes(row.surface), row.taken);
    EXPECT_EQ(OKOffered(), row.taken);
    EXPECT_EQ(CloseMethods(mark), row.taken ? Strings{"put_Surface"} : Strings{});
    // A refusal says nothing.
    EXPECT_TRUE(ShownKeys().empty());
    user->Cancel();
  }
}

// After a refusal, and after a first surface, the field still takes the next pick.
TEST_P(CloseSurfaceCreateScenarioTest, ANewPickReplacesTheSurfaceToClose) {
  Start();
  user->Pick("Surface.1");
  user->Pick("Surface.2");
  EXPECT_TRUE(Closes("Surface.2"));
  const int mark = NextItem();
  user->Pick("Surface.Box");
  EXPECT_TRUE(Closes("Surface.Box"));
  EXPECT_EQ(Shown(), Named("Surface.Box"));
  EXPECT_EQ(CloseMethods(mark), Strings{"put_Surface"});
  user->OK();
  EXPECT_TRUE(Closes("Surface.Box"));
}

TEST_P(CloseSurfaceCreateScenarioTest, OKIsOfferedOnlyOnceThereIsASurfaceToClose) {
  Start();
  EXPECT_THROW(user->OK(), ScriptFailure);
  EXPECT_TRUE(Running());
  user->Pick("Surface.Box");
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Closes().size(), 1u);
}

// The field's menu offers the operations that make a surface on the spot, and the view items once
// the field shows a surface (widget display).
TEST_P(CloseSurfaceCreateScenarioTest, TheFieldsMenuOffersTheOperationsAndTheViewItemsOnceFilled) {
  Start();
  EXPECT_EQ(FieldMenu(), kOperationItems);
  user->Pick("Surface.Box");
  if (Widget()) {
    Strings expected = kViewItems;
    expected.insert(expected.end(), kOperationItems.begin(), kOperationItems.end());
    EXPECT_EQ(FieldMenu(), expected);
  } else {
    EXPECT_EQ(FieldMenu(), kOperationItems);
  }
  user->Cancel();
}

TEST_P(CloseSurfaceCreateScenarioTest, WithTheJournalOffTheFeatureIsMadeAndNothingIsWritten) {
  QARMacroJournal::StopRecording();
  MakeClose();
  EXPECT_TRUE(Closes("Surface.Box"));
  EXPECT_EQ(QARMacroJournal::GetItemCount(), 0);
}

// OK of a close surface that its update did not mark for extraction asks nothing.
TEST_P(CloseSurfaceCreateScenarioTest, OKWithoutTheExtractionMarkAsksNothing) {
  MakeClose();
  EXPECT_FALSE(QARShownWindowNamed("Extract Geometry"));
  EXPECT_TRUE(ShownKeys().empty());
}

// Closing the panel's window from its frame is a Cancel.
TEST_P(CloseSurfaceCreateScenarioTest, ClosingTheWindowGivesThePartBackAsCancelDoes) {
  const PartAsItWas before = PartNow();
  Start();
  user->Pick("Surface.Box");
  ASSERT_EQ(Closes().size(), 1u);
  ExpectClosingTheWindowGivesThePartBack(before);
  EXPECT_TRUE(Closes().empty());
}

INSTANTIATE_TEST_SUITE_P(Generations, CloseSurfaceCreateScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace
