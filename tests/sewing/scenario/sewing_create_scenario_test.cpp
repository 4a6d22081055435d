// A sew surface as the user makes it, with either panel generation: started by its dictionary name,
// the command makes the feature at once and journals its creation for the context it was started
// in; the surface picked (a surface of the tree or a face of one) becomes the surface to sew, sets
// the side back to 0 and shows the side arrows; OK is offered once what the context needs is
// there; OK keeps the feature, Cancel takes it out and gives the part back as it was.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "SewingScenario.h"

namespace {

using SewingCreateScenarioTest = SewingScenarioTest;

// One row per context of the command.
struct ContextRow {
  const char* name;
  SewContext context;
  const char* creation;  // the creation's journal method
  int contextArgument;   // its first (whole number) argument; -1 for the part's entry, which has none
  const char* panel;     // the classic panel's name
  int sewingType;
  bool support;  // a support field
  bool faces;    // a faces-to-remove field, and the intersect and simplify checks
};

const ContextRow kContexts[] = {
    {"Part", SewContext::Part, "AddNewSewSurface", -1, "SewingPanel", 0, false, true},
    {"SurfaceSupport", SewContext::Surface, "AddNewSurfacicSewSurface", 1, "SewingPanelSurface", 1, true, false},
    {"Volume", SewContext::Volume, "AddNewVolumeSewSurface", 4, "SewingPanelVolume", 4, true, true},
};

class SewingContextScenarioTest : public SewingScene,
                                  public testing::WithParamInterface<std::tuple<Generation, ContextRow>> {
 protected:
  void SetUp() override {
    generation = std::get<0>(GetParam());
    SewingScene::SetUp();
    MakeScene(false, Row().context != SewContext::Part);
  }
  const ContextRow& Row() const { return std::get<1>(GetParam()); }
};

TEST_P(SewingContextScenarioTest, StartingTheCommandMakesASewSurfaceOfItsContextAndJournalsIt) {
  Start(Row().context);
  ASSERT_EQ(Sews().size(), 1u);
  EXPECT_EQ(SewingType(), Row().sewingType);
  EXPECT_STREQ(Definition()->IsA(), "QARPrtModifySewingCom");

  // One creation entry on the part's shape factory, which returns the new sew surface.
  EXPECT_EQ(SewMethods(), Strings{Row().creation});
  QARCallTrac2* creation = LastOf(Row().creation);
  ASSERT_NE(creation, nullptr);
  EXPECT_EQ(creation->GetReceiverInterface(), "OrvekShapeFactory");
  EXPECT_EQ(QARSpecObject::From(creation->GetReturnedObject()), SewFeature());
  if (Row().contextArgument >= 0) {
    const int* context = Argument<int>(creation, 1);
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(*context, Row().contextArgument);
    const int* option = Argument<int>(creation, 4);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(*option, 0);
  } else {
    const int* option = Argument<int>(creation, 2);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(*option, 0);
  }

  // The panel of the context, nothing yet to sew, nothing to validate.
  if (Widget()) {
    EXPECT_NE(QARShownWidgetPanel(), nullptr);
    EXPECT_EQ(QARShownClassicPanel(), nullptr);
  } else {
    ASSERT_NE(QARShownClassicPanel(), nullptr);
    EXPECT_EQ(QARShownClassicPanel()->GetName(), std::string(Row().panel));
  }
  EXPECT_EQ(Offers(Row().context == SewContext::Volume ? kVolumeSupportField : kSurfaceSupportField), Row().support);
  EXPECT_EQ(Offers(kFacesField), Row().faces);
  EXPECT_EQ(Offers(kIntersect), Row().faces);
  EXPECT_EQ(Offers(kSimplify), Row().faces);
  EXPECT_TRUE(HasControl(kDeviationMode));
  EXPECT_EQ(Surface(), nullptr);
  EXPECT_FALSE(OKOffered());
  EXPECT_FALSE(ArrowsShown());
  // A new sew surface deviates automatically: mode 2, the second line, the value out of reach.
  EXPECT_EQ(DeviationMode(), 2);
  EXPECT_EQ(ComboLine(kDeviationMode), 1);
  EXPECT_FALSE(Enabled(kMaxDeviation));
  EXPECT_GT(MaxDeviation(), 0.0);
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
  EXPECT_FALSE(Running());
}

TEST_P(SewingContextScenarioTest, CancelTakesTheSewSurfaceOutAndGivesThePartBackWithItsJournal) {
  const std::string before = Fingerprint();
  const Strings journal = Journal();
  Start(Row().context);
  ASSERT_EQ(Sews().size(), 1u);
  if (Row().support) {
    user->Pick(Row().context == SewContext::Volume ? "Volume.1" : "Surface.Box");
  }
  user->Pick("Surface.1");
  ASSERT_TRUE(Sews("Surface.1"));
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Sews().empty());
  EXPECT_EQ(Fingerprint(), before);
  EXPECT_EQ(Journal(), journal);
  EXPECT_FALSE(PanelShown());
  EXPECT_TRUE(ShownKeys().empty());
}

INSTANTIATE_TEST_SUITE_P(Contexts, SewingContextScenarioTest,
                         testing::Combine(testing::Values(Generation::Classic, Generation::Widget),
                                          testing::ValuesIn(kContexts)),
                         GenerationCaseName<ContextRow>);

// Each way of giving the surface to sew: a surface of the tree (one face or two), a face of a
// surface picked in the view.
const SurfaceElementPick kSurfacePicks[] = {
    {"OneFaceSurfaceInTheTree", "Surface.1", nullptr},
    {"TwoFaceSurfaceInTheTree", "Surface.2", nullptr},
    {"FaceOfASurface", "Surface.2", "Face.2"},
};

using SewingSurfaceScenarioTest = SurfaceElementPickTest<SewingScene>;

TEST_P(SewingSurfaceScenarioTest, ThePickedSurfaceIsSewnShowsTheSideArrowsAndOffersOK) {
  Start();
  const int mark = NextItem();
  PickTheElement();
  EXPECT_TRUE(Sews(Pick().feature));
  EXPECT_EQ(Side(), 0);
  EXPECT_TRUE(ArrowsShown());
  EXPECT_EQ(ShownIn(kSurfaceField), Surface());
  EXPECT_TRUE(OKOffered());
  // One entry: the surface, on the sew surface's automation object.
  EXPECT_EQ(SewMethods(mark), Strings{"put_Surface"});
  QARCallTrac2* entry = LastOf("put_Surface", mark);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->GetReceiverInterface(), "OrvekSewing");
  EXPECT_NE(Argument<QARBaseUnknown_var>(entry, 1), nullptr);
  EXPECT_TRUE(ShownKeys().empty());

  user->OK();
  EXPECT_FALSE(Running());
  ASSERT_EQ(Sews().size(), 1u);
  EXPECT_TRUE(Sews(Pick().feature));
  EXPECT_FALSE(PanelShown());
  EXPECT_TRUE(ShownKeys().empty());
}

INSTANTIATE_TEST_SUITE_P(Picks, SewingSurfaceScenarioTest,
                         testing::Combine(testing::Values(Generation::Classic, Generation::Widget),
                                          testing::ValuesIn(kSurfacePicks)),
                         GenerationCaseName<SurfaceElementPick>);

TEST_P(SewingCreateScenarioTest, ANewSurfaceTakesThePlaceOfTheFirstAndBringsTheSideBackToZero) {
  Start();
  user->Pick("Surface.1");
  ClickArrow();
  ASSERT_EQ(Side(), 1);
  const int mark = NextItem();
  user->Pick("Surface.2");
  EXPECT_TRUE(Sews("Surface.2"));
  EXPECT_FALSE(Sews("Surface.1"));
  EXPECT_EQ(Side(), 0);
  EXPECT_TRUE(ArrowsShown());
  EXPECT_EQ(SewMethods(mark), Strings{"put_Surface"});
  // The arrows shown for the new surface stand at side 0: a click makes it 1.
  ClickArrow();
  EXPECT_EQ(Side(), 1);
  user->OK();
  EXPECT_TRUE(Sews("Surface.2"));
  EXPECT_EQ(Side(), 1);
}

// OK may not be pressed before the sew surface has a surface to sew.
TEST_P(SewingCreateScenarioTest, OKIsOfferedOnlyOnceThereIsASurfaceToSew) {
  Start();
  EXPECT_FALSE(OKOffered());
  EXPECT_THROW(user->OK(), ScriptFailure);
  EXPECT_TRUE(Running());
  user->Pick("Surface.1");
  EXPECT_TRUE(OKOffered());
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Sews().size(), 1u);
}

TEST_P(SewingCreateScenarioTest, WithTheJournalOffTheSewSurfaceIsMadeAndNothingIsWritten) {
  QARMacroJournal::StopRecording();
  Start();
  ASSERT_EQ(Sews().size(), 1u);
  user->Pick("Surface.1");
  ClickArrow();
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Sews("Surface.1"));
  EXPECT_EQ(Side(), 1);
  EXPECT_EQ(QARMacroJournal::GetItemCount(), 0);
  EXPECT_TRUE(ShownKeys().empty());
}

// Any argument but "Volume" and "SHAPE" sews in the part, "HYBRID" too while a body is current.
TEST_P(SewingCreateScenarioTest, TheOtherArgumentsSewInThePart) {
  for (const char* argument : {"", "anything", "HYBRID"}) {
    SCOPED_TRACE(std::string("argument \"") + argument + "\"");
    MakeScene();
    StartWith(argument);
    ASSERT_NE(Definition(), nullptr);
    ASSERT_EQ(Sews().size(), 1u);
    EXPECT_EQ(SewingType(), 0);
    EXPECT_EQ(SewMethods(), Strings{"AddNewSewSurface"});
    EXPECT_TRUE(Offers(kFacesField));
    user->Pick("Surface.1");
    EXPECT_TRUE(Sews("Surface.1"));
    user->OK();
    EXPECT_FALSE(Running());
  }
}

// Every entry the command writes names its method and its receiver.
TEST_P(SewingCreateScenarioTest, NoEntryIsLeftWithoutAMethod) {
  Start();
  user->Pick("Surface.1");
  ClickArrow();
  ClickField(kFacesField);
  PickFace("Top");
  CheckBox(kIntersect, true);
  SelectDeviationMode(2);
  user->OK();
  ExpectEveryItemComplete();
  for (SewContext context : {SewContext::Surface, SewContext::Volume}) {
    SCOPED_TRACE(context == SewContext::Volume ? "volume" : "surface support");
    MakeScene(false, true);
    Start(context);
    user->Pick(context == SewContext::Volume ? "Volume.1" : "Surface.Box");
    user->Pick("Surface.1");
    user->OK();
    EXPECT_FALSE(Running());
    ExpectEveryItemComplete();
  }
}

// Closing the panel's window from its frame is a Cancel.
TEST_P(SewingCreateScenarioTest, ClosingTheWindowGivesThePartBackAsCancelDoes) {
  const PartAsItWas before = PartNow();
  Start();
  user->Pick("Surface.1");
  ClickArrow();
  ASSERT_EQ(Sews().size(), 1u);
  ExpectClosingTheWindowGivesThePartBack(before);
  EXPECT_TRUE(Sews().empty());
}

INSTANTIATE_TEST_SUITE_P(Generations, SewingCreateScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace
