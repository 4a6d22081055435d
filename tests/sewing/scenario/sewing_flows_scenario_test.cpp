// The user's paths through the sew surface from its start to its end, in either panel: the state
// the command is in, the field that takes the next pick, OK, the fields, the options, the side
// arrows and the journal lines of each step in their order, and the replay of what was made.
#include <gtest/gtest.h>

#include <string>

#include "SewingScenario.h"
#include "qar/statecommand.h"
#include "testkit/QARJournalReplay.h"
#include "testkit/QARStackedCommand.h"

namespace {

class SewingFlowsTest : public SewingScenarioTest {
 protected:
  // The state the sew-surface definition command is in.
  static std::string State() {
    auto* states = dynamic_cast<QARStateCommand*>(Definition());
    const char* name = states ? states->GetCurrentStateName() : nullptr;
    return name ? name : "(no state)";
  }
  // What the sew surface holds, compared before and after a replay.
  struct Sewn {
    std::string surface;
    Strings faces;
    int side, intersection, simplify, deviationMode;
    std::string volume;
    std::string support;
  };
  static std::string NameOf(QARSpecObject* object) { return object ? object->GetName().str() : ""; }
  Sewn Read() const {
    return {NameOf(Surface()),       FacesToRemove(),         Side(),
            IntersectionMode(),      SimplifyMode(),          DeviationMode(),
            NameOf(VolumeSupport()), NameOf(SurfaceSupport())};
  }
  // What the gestures made is made again by the journal replayed on a fresh scene.
  void ExpectTheJournalReplays(bool volumeCurrent = false) {
    ASSERT_FALSE(Running());
    ExpectEveryItemComplete();
    const Sewn made = Read();
    QARSetVidDisplayRequired(false);
    ExpectTheMacroReplaysOn([this, volumeCurrent] { MakeScene(false, volumeCurrent); });
    ASSERT_EQ(Sews().size(), 1u);
    const Sewn replayed = Read();
    EXPECT_EQ(replayed.surface, made.surface);
    EXPECT_EQ(replayed.faces, made.faces);
    EXPECT_EQ(replayed.side, made.side);
    EXPECT_EQ(replayed.intersection, made.intersection);
    EXPECT_EQ(replayed.simplify, made.simplify);
    EXPECT_EQ(replayed.deviationMode, made.deviationMode);
    EXPECT_EQ(replayed.volume, made.volume);
    EXPECT_EQ(replayed.support, made.support);
  }
};

// Started by its name in the part: the new sew surface is journaled, the surface field asks for the
// surface and OK waits. The surface picked is journaled, shown with its side arrows at side 0 and
// offers OK. The faces field asked for takes faces to remove, which force the simplify mode; a face
// picked again leaves them; the surface field asked for again takes the next surface. OK ends, and
// the journal replays.
TEST_P(SewingFlowsTest, TheCreationSewsTheSurfaceAndTogglesTheFacesToRemove) {
  Start();
  EXPECT_EQ(SewMethods(), Strings{"AddNewSewSurface"});
  QARCallTrac2* creation = LastOf("AddNewSewSurface");
  ASSERT_NE(creation, nullptr);
  EXPECT_EQ(QARSpecObject::From(creation->GetReturnedObject()), SewFeature());
  EXPECT_EQ(creation->GetReceiverInterface(), "OrvekShapeFactory");
  EXPECT_EQ(creation->GetReturnedPosition(), 3);
  ASSERT_NE(Argument<int>(creation, 2), nullptr);
  EXPECT_EQ(*Argument<int>(creation, 2), 0);
  EXPECT_EQ(State(), "InitialState");
  EXPECT_TRUE(Current(kSurfaceField));
  EXPECT_FALSE(Current(kFacesField));
  EXPECT_FALSE(OKOffered());
  EXPECT_EQ(DeviationMode(), 2);
  EXPECT_EQ(ComboLine(kDeviationMode), 1);
  EXPECT_FALSE(Enabled(kMaxDeviation));

  int mark = NextItem();
  user->Pick("Surface.1");
  EXPECT_TRUE(Sews("Surface.1"));
  EXPECT_EQ(Side(), 0);
  EXPECT_TRUE(ArrowsShown());
  EXPECT_EQ(ShownIn(kSurfaceField), Named("Surface.1"));
  EXPECT_EQ(State(), "InitialState");
  EXPECT_TRUE(OKOffered());
  EXPECT_EQ(SewMethods(mark), Strings{"put_Surface"});
  // The same surface picked again is taken again, side 0, and journaled again.
  ClickArrow();
  user->Pick("Surface.1");
  EXPECT_EQ(Side(), 0);
  EXPECT_EQ(SewMethods(mark), (Strings{"put_Surface", "put_SewingSide", "put_Surface"}));

  ClickField(kFacesField);
  EXPECT_EQ(State(), "RemoveState");
  EXPECT_TRUE(Current(kFacesField));
  EXPECT_FALSE(Current(kSurfaceField));
  PickFace("Top");
  PickFace("Front");
  EXPECT_EQ(FacesToRemove(), (Strings{"Top", "Front"}));
  EXPECT_EQ(FacesListed(), 2);
  EXPECT_EQ(SimplifyMode(), 1);
  EXPECT_TRUE(Checked(kSimplify));
  EXPECT_FALSE(Enabled(kSimplify));
  PickFace("Top");
  EXPECT_EQ(FacesToRemove(), Strings{"Front"});
  EXPECT_EQ(FacesListed(), 1);
  EXPECT_EQ(State(), "RemoveState");
  EXPECT_TRUE(Current(kFacesField));
  EXPECT_TRUE(OKOffered());

  ClickField(kSurfaceField);
  EXPECT_EQ(State(), "InitialState");
  EXPECT_TRUE(Current(kSurfaceField));
  mark = NextItem();
  user->Pick("Surface.2");
  EXPECT_TRUE(Sews("Surface.2"));
  EXPECT_EQ(FacesToRemove(), Strings{"Front"});
  EXPECT_EQ(SewMethods(mark), Strings{"put_Surface"});
  EXPECT_TRUE(ShownKeys().empty());

  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Sews("Surface.2"));
  ExpectTheJournalReplays();
}

// A face that cannot be removed is refused with its key and the field keeps asking.
TEST_P(SewingFlowsTest, AFaceBesideTheBodyIsRefusedAndTheFacesFieldKeepsAsking) {
  Start();
  user->Pick("Surface.1");
  ClickField(kFacesField);
  const int mark = NextItem();
  PickFace("Face.1", "Surface.2");
  EXPECT_EQ(ShownKeys(), Strings{"PrtFilletInp7"});
  EXPECT_TRUE(FacesToRemove().empty());
  EXPECT_EQ(State(), "RemoveState");
  EXPECT_TRUE(Current(kFacesField));
  EXPECT_EQ(QARMacroJournal::GetItemCount(), mark - 1);
}

// The side flipped by the arrows, the deviation made manual and given a value, intersect body
// ticked: each written and journaled with its value; the simplify option follows intersect body.
// Cancel takes the new sew surface away.
TEST_P(SewingFlowsTest, TheSideTheDeviationAndTheOptionsAreJournaledWithTheirValuesAndCancelUndoes) {
  Start();
  user->Pick("Surface.1");
  int mark = NextItem();
  ClickArrow();
  EXPECT_EQ(Side(), 1);
  EXPECT_EQ(SewMethods(mark), Strings{"put_SewingSide"});
  ASSERT_NE(Argument<int>(LastOf("put_SewingSide", mark), 1), nullptr);
  EXPECT_EQ(*Argument<int>(LastOf("put_SewingSide", mark), 1), 1);

  mark = NextItem();
  SelectDeviationMode(2);
  EXPECT_EQ(DeviationMode(), 3);
  EXPECT_EQ(ComboLine(kDeviationMode), 2);
  EXPECT_TRUE(Enabled(kMaxDeviation));
  EXPECT_EQ(SewMethods(mark), Strings{"put_DeviationMode"});
  ASSERT_NE(Argument<int>(LastOf("put_DeviationMode", mark), 1), nullptr);
  EXPECT_EQ(*Argument<int>(LastOf("put_DeviationMode", mark), 1), 3);

  mark = NextItem();
  TypeMaxDeviation("0.05mm");
  EXPECT_NEAR(MaxDeviation(), 0.05, 1e-9);
  EXPECT_EQ(SewMethods(mark), Strings{"put_Deviation"});

  mark = NextItem();
  CheckBox(kIntersect, true);
  EXPECT_EQ(IntersectionMode(), 1);
  EXPECT_TRUE(Checked(kIntersect));
  EXPECT_EQ(SimplifyMode(), 1);
  EXPECT_TRUE(Checked(kSimplify));
  EXPECT_FALSE(Enabled(kSimplify));
  EXPECT_EQ(SewMethods(mark), Strings{"put_SewingIntersectionMode"});
  ASSERT_NE(Argument<bool>(LastOf("put_SewingIntersectionMode", mark), 1), nullptr);
  EXPECT_TRUE(*Argument<bool>(LastOf("put_SewingIntersectionMode", mark), 1));

  CheckBox(kIntersect, false);
  EXPECT_EQ(IntersectionMode(), 0);
  EXPECT_TRUE(Enabled(kSimplify));
  EXPECT_EQ(State(), "InitialState");
  EXPECT_TRUE(ShownKeys().empty());

  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Sews().empty());
}

// Started on a volume: the volume sew surface is journaled, the support field asks first; the
// volume picked becomes the support and the surface field asks next; OK waits for both; the
// journal replays.
TEST_P(SewingFlowsTest, OnAVolumeTheSupportComesFirstThenTheSurface) {
  MakeScene(false, true);
  Start(SewContext::Volume);
  EXPECT_EQ(SewMethods(), Strings{"AddNewVolumeSewSurface"});
  ASSERT_NE(Argument<int>(LastOf("AddNewVolumeSewSurface"), 1), nullptr);
  EXPECT_EQ(*Argument<int>(LastOf("AddNewVolumeSewSurface"), 1), 4);
  EXPECT_EQ(State(), "SewSupportState");
  EXPECT_TRUE(Current(kVolumeSupportField));
  EXPECT_FALSE(OKOffered());

  int mark = NextItem();
  user->Pick("Volume.2");
  EXPECT_EQ(VolumeSupport(), volume2);
  EXPECT_EQ(ShownIn(kVolumeSupportField), volume2);
  EXPECT_EQ(SewMethods(mark), Strings{"SetVolumeSupport"});
  EXPECT_EQ(State(), "SewSurfaceState");
  EXPECT_TRUE(Current(kSurfaceField));
  EXPECT_FALSE(Current(kVolumeSupportField));
  EXPECT_FALSE(OKOffered());

  mark = NextItem();
  user->Pick("Surface.1");
  EXPECT_TRUE(Sews("Surface.1"));
  EXPECT_EQ(SewMethods(mark), Strings{"put_Surface"});
  EXPECT_EQ(State(), "SewSurfaceState");
  EXPECT_TRUE(OKOffered());
  // The classic display names the support in the view.
  EXPECT_EQ(IndicatorTexts(), Widget() ? Strings{} : Strings{"Volume Support: "});

  // A face of the support becomes a face to remove, and the support can no longer be changed; a
  // face of another volume is then refused as a new support.
  ClickField(kFacesField);
  EXPECT_EQ(State(), "RemoveState");
  EXPECT_TRUE(Enabled(kVolumeSupportField));
  PickFace("Top", "Volume.2");
  EXPECT_EQ(FacesToRemove(), Strings{"Top"});
  EXPECT_FALSE(Enabled(kVolumeSupportField));
  PickFace("Top", "Volume.1");
  EXPECT_EQ(ShownKeys(), Strings{"PrtShellInp5"});
  EXPECT_EQ(VolumeSupport(), volume2);
  EXPECT_EQ(FacesToRemove(), Strings{"Top"});
  EXPECT_EQ(State(), "RemoveState");
  user->OK();
  EXPECT_FALSE(Running());

  // The edit of a sew surface with faces to remove on its volume goes straight to the surface; its
  // support cannot be changed while the faces are listed; Cancel leaves it as it was.
  const std::string before = Fingerprint();
  Edit();
  EXPECT_EQ(State(), "SewSurfaceState");
  EXPECT_TRUE(Current(kSurfaceField));
  EXPECT_EQ(ShownIn(kVolumeSupportField), volume2);
  EXPECT_FALSE(Enabled(kVolumeSupportField));
  EXPECT_EQ(FacesListed(), 1);
  EXPECT_TRUE(OKOffered());
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Fingerprint(), before);
  ExpectTheJournalReplays(true);
}

// The edit shows the sew surface's surface and faces, journals no new feature, and takes a new
// face; OK keeps it; the creation and the edit replay together.
TEST_P(SewingFlowsTest, TheEditShowsTheSewSurfaceAndChangesItsFaces) {
  MakeSewInPart({"Top"});
  const int mark = NextItem();
  Edit();
  EXPECT_EQ(State(), "InitialState");
  EXPECT_EQ(ShownIn(kSurfaceField), Named("Surface.1"));
  EXPECT_EQ(FacesListed(), 1);
  EXPECT_TRUE(OKOffered());
  EXPECT_TRUE(ArrowsShown());
  ClickField(kFacesField);
  PickFace("Front");
  EXPECT_EQ(FacesToRemove(), (Strings{"Top", "Front"}));
  EXPECT_EQ(SewMethods(mark), Strings{});
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Sews().size(), 1u);
  EXPECT_TRUE(ShownKeys().empty());
  ExpectTheJournalReplays();
}

// A command stacked over the sew surface while it takes faces to remove: when it ends the command
// goes on in the faces field with its surface, its faces and its arrows; OK keeps them.
TEST_P(SewingFlowsTest, AfterACommandStackedOverItTheSewSurfaceGoesOnWhereItWas) {
  Start();
  user->Pick("Surface.1");
  ClickField(kFacesField);
  PickFace("Top");
  QARStackedCommand::StartOverRunning();
  QARCommandSelector::Get().CancelInnermostCommand();
  EXPECT_TRUE(Running());
  EXPECT_EQ(State(), "RemoveState");
  EXPECT_TRUE(PanelShown());
  EXPECT_TRUE(ArrowsShown());
  EXPECT_EQ(ShownIn(kSurfaceField), Named("Surface.1"));
  EXPECT_EQ(FacesListed(), 1);
  EXPECT_TRUE(OKOffered());
  PickFace("Front");
  EXPECT_EQ(FacesToRemove(), (Strings{"Top", "Front"}));
  user->OK();
  EXPECT_FALSE(Running());
  ExpectTheJournalReplays();
}

// Started on a support surface: the surfacic sew surface is journaled; the panel offers no faces to
// remove and no options on them; the support is asked first, then the surface; OK waits for both;
// the journal replays.
TEST_P(SewingFlowsTest, OnASupportSurfaceTheSupportComesFirstThenTheSurface) {
  Start(SewContext::Surface);
  EXPECT_EQ(SewMethods(), Strings{"AddNewSurfacicSewSurface"});
  ASSERT_NE(Argument<int>(LastOf("AddNewSurfacicSewSurface"), 1), nullptr);
  EXPECT_EQ(*Argument<int>(LastOf("AddNewSurfacicSewSurface"), 1), 1);
  EXPECT_EQ(State(), "SewSupportState");
  EXPECT_TRUE(Current(kSurfaceSupportField));
  EXPECT_FALSE(Offers(kFacesField));
  EXPECT_FALSE(Offers(kIntersect));
  EXPECT_FALSE(Offers(kSimplify));
  EXPECT_TRUE(Offers(kDeviationMode));
  EXPECT_FALSE(OKOffered());

  int mark = NextItem();
  user->Pick("Surface.Box");
  EXPECT_EQ(SurfaceSupport(), Named("Surface.Box"));
  EXPECT_EQ(SewMethods(mark), Strings{"SetSurfaceSupport"});
  EXPECT_EQ(State(), "SewSurfaceState");
  EXPECT_TRUE(Current(kSurfaceField));
  EXPECT_FALSE(OKOffered());
  mark = NextItem();
  user->Pick("Surface.1");
  EXPECT_TRUE(Sews("Surface.1"));
  EXPECT_EQ(SewMethods(mark), Strings{"put_Surface"});
  EXPECT_TRUE(OKOffered());
  EXPECT_TRUE(ShownKeys().empty());
  user->OK();
  EXPECT_FALSE(Running());
  ExpectTheJournalReplays();
}

INSTANTIATE_TEST_SUITE_P(Generations, SewingFlowsTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

}  // namespace
