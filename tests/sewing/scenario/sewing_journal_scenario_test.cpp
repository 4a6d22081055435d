// The journal of a sew surface: whatever the user did (surfaces, supports, faces picked and picked
// again, taken out by the remove button or the clear item, replaced, options changed, an edit after
// the creation), the macro replayed on a fresh copy of the scene makes the same model; both panel
// generations write the same journal for the same acts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SewingScenario.h"
#include "testkit/QARJournalReplay.h"

namespace {

// The gestures of a scenario, played on the scene with the panel generation of the test.
struct Gestures {
  // Ends up in the gtest case names, so each entry needs its own, made of letters, digits and
  // underscores only.
  const char* name;
  // Handed to MakeScene both before the gestures and before the replay; the two scenes must agree,
  // or the macro would run on a different model.
  bool volumeCurrent;
  // Has to end the command itself: both tests below stop if it is still running when the gestures
  // return.
  std::function<void(SewingScene&)> play;
};

const Gestures kGestures[] = {
    {"SurfaceAndSide", false,
     [](SewingScene& t) {
       t.Start();
       t.user->Pick("Surface.2");
       t.ClickArrow();
       t.user->OK();
     }},
    {"FacesPickedAndPickedAgain", false,
     [](SewingScene& t) {
       t.Start();
       t.user->Pick("Surface.1");
       t.ClickField(kFacesField);
       t.PickFace("Top");
       t.PickFace("Front");
       // Top is already listed, so this pick takes it out: the list goes from Top, Front to Front
       // alone, and the next pick makes it Front, Back.
       t.PickFace("Top");
       t.PickFace("Back");
       t.user->OK();
     }},
    {"FacesTakenOutByTheRemoveButton", false,
     [](SewingScene& t) {
       t.Start();
       t.user->Pick("Surface.1");
       t.ClickField(kFacesField);
       t.PickFace("Top");
       t.PickFace("Front");
       t.PickFace("Back");
       // Rows count from 1, so this takes out Front and leaves Top and Back.
       t.RemoveListed(2);
       t.user->OK();
     }},
    {"FacesCleared", false,
     [](SewingScene& t) {
       t.Start();
       t.user->Pick("Surface.1");
       t.ClickField(kFacesField);
       t.PickFace("Top");
       t.PickFace("Front");
       t.ChooseClearFaces();
       // Clearing leaves the faces field current, so this pick needs no new click on the field.
       t.PickFace("Bottom");
       t.user->OK();
     }},
    {"FaceReplaced", false,
     [](SewingScene& t) {
       t.Start();
       t.user->Pick("Surface.1");
       t.ClickField(kFacesField);
       t.PickFace("Top");
       t.PickFace("Front");
       // Marks Top; the next pick drops it and is listed at the end, which gives Front, Left.
       t.ReplaceListed(1);
       t.PickFace("Left");
       t.user->OK();
     }},
    {"Options", false,
     [](SewingScene& t) {
       t.Start();
       t.user->Pick("Surface.1");
       // Comes before the intersect option, which forces simplify on and puts its check out of
       // reach.
       t.CheckBox(kSimplify, true);
       t.CheckBox(kIntersect, true);
       t.SelectDeviationMode(2);
       t.TypeMaxDeviation("0.05");
       t.user->OK();
     }},
    {"OptionsTakenBack", false,
     [](SewingScene& t) {
       t.Start();
       t.user->Pick("Surface.1");
       t.CheckBox(kIntersect, true);
       t.CheckBox(kIntersect, false);
       // Within reach again only because intersect was unticked just before.
       t.CheckBox(kSimplify, false);
       t.SelectDeviationMode(0);
       t.user->OK();
     }},
    {"VolumeSupport", true,
     [](SewingScene& t) {
       t.Start(SewContext::Volume);
       t.user->Pick("Volume.1");
       t.user->Pick("Surface.1");
       t.ClickField(kFacesField);
       // The face is picked on the support itself, so it joins the faces to remove and the support
       // stays Volume.1.
       t.user->PickCell("face", "Top", "Volume.1");
       t.user->OK();
     }},
    {"SurfaceSupport", true,
     [](SewingScene& t) {
       t.Start(SewContext::Surface);
       t.user->Pick("Surface.Box");
       t.user->Pick("Surface.1");
       // This context's panel offers neither the faces field nor the intersect and simplify
       // options, so the side is what is left to vary besides the deviation.
       t.ClickArrow();
       t.user->OK();
     }},
    {"EditAfterTheCreation", false,
     [](SewingScene& t) {
       t.MakeSewInPart({"Top", "Front"});
       t.Edit();
       t.user->Pick("Surface.2");
       t.ClickField(kFacesField);
       // Takes out Top, the first of the two faces made with the sew surface; with the next pick
       // the list is Front, Bottom.
       t.RemoveListed(1);
       t.PickFace("Bottom");
       t.CheckBox(kIntersect, true);
       t.user->OK();
     }},
};

class SewingJournalScenarioTest : public SewingScene,
                                  public testing::WithParamInterface<std::tuple<Generation, Gestures>> {
 protected:
  void SetUp() override {
    // Set before the base set-up, so the panel generation is already chosen when that runs.
    generation = std::get<0>(GetParam());
    SewingScene::SetUp();
  }
  const Gestures& Play() const { return std::get<1>(GetParam()); }
  // What the sew surface holds, read through its interfaces.
  struct Sewn {
    std::string surface;
    Strings faces;
    int side, intersection, simplify, deviationMode;
    std::string volume;
    std::string support;
  };
  // Names are compared because the replay runs on a fresh scene, where the objects are others. A
  // missing support gives an empty name, which matches only if it is missing after the replay too.
  static std::string NameOf(QARSpecObject* object) { return object ? object->GetName().str() : ""; }
  Sewn Read() const {
    QARSpecObject* surface = Surface();
    // The values follow the order of the fields in Sewn; two of the four ints swapped here would
    // still compile.
    return {NameOf(surface),         FacesToRemove(),         Side(),
            IntersectionMode(),      SimplifyMode(),          DeviationMode(),
            NameOf(VolumeSupport()), NameOf(SurfaceSupport())};
  }
};

TEST_P(SewingJournalScenarioTest, TheMacroRebuildsWhatTheUserMade) {
  MakeScene(false, Play().volumeCurrent);
  Play().play(*this);
  ASSERT_FALSE(Running());
  ExpectEveryItemComplete();
  QARSetVidDisplayRequired(false);
  // Read before the replay, which puts a fresh scene in place of this one.
  const Sewn made = Read();
  // Kept out of Sewn because it is a floating-point length, compared with a tolerance and not for
  // equality.
  const double deviation = MaxDeviation();
  ExpectTheMacroReplaysOn([this] { MakeScene(false, Play().volumeCurrent); });
  // One sew surface is expected even when the gestures include an edit, since the edit changes the
  // existing one. Stopping here keeps the reads below from running without it.
  ASSERT_EQ(Sews().size(), 1u);
  const Sewn replayed = Read();
  EXPECT_EQ(replayed.faces, made.faces);
  EXPECT_EQ(replayed.side, made.side);
  EXPECT_EQ(replayed.intersection, made.intersection);
  EXPECT_EQ(replayed.simplify, made.simplify);
  EXPECT_EQ(replayed.deviationMode, made.deviationMode);
  EXPECT_NEAR(MaxDeviation(), deviation, 1e-9);
  EXPECT_EQ(replayed.surface, made.surface);
  EXPECT_EQ(replayed.volume, made.volume);
  EXPECT_EQ(replayed.support, made.support);
}

// Each of the ten gestures runs with both generations, which makes twenty cases.
INSTANTIATE_TEST_SUITE_P(Gestures, SewingJournalScenarioTest,
                         testing::Combine(testing::Values(Generation::Classic, Generation::Widget),
                                          testing::ValuesIn(kGestures)),
                         GenerationCaseName<Gestures>);

// The same acts on either panel write the same journal, line for line.
class SewingGenerationsJournalTest : public SewingScene, public testing::WithParamInterface<Gestures> {};

TEST_P(SewingGenerationsJournalTest, BothPanelGenerationsJournalTheSame) {
  std::vector<Strings> journals;
  for (const Generation played : {Generation::Classic, Generation::Widget}) {
    // Chosen before the scene is made and the gestures are played, since the same gestures act on
    // whichever panel is set here.
    generation = played;
    MakeScene(false, GetParam().volumeCurrent);
    GetParam().play(*this);
    ASSERT_FALSE(Running());
    // Copied within the pass, before the next one makes its scene; index 0 is the classic panel
    // and 1 the widget panel.
    journals.push_back(Journal());
  }
  // Two empty journals would compare equal, so the first must hold something for the comparison to
  // mean anything.
  EXPECT_FALSE(journals[0].empty());
  EXPECT_EQ(journals[1], journals[0]);
}

INSTANTIATE_TEST_SUITE_P(Gestures, SewingGenerationsJournalTest, testing::ValuesIn(kGestures),
                         [](const testing::TestParamInfo<Gestures>& info) { return std::string(info.param.name); });

}  // namespace
