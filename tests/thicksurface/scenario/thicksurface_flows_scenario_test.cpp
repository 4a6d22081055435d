// The user's paths through the thick surface from start to end, in either panel: the states the
// command walks through, the object it asks for and refuses, the OK and Preview it offers, the
// side arrows, the faces with offsets of their own, the journal lines each step writes in their
// order, and the macro that rebuilds what OK kept.
#include <string>
#include <utility>
#include <vector>

#include "ThickSurfaceScenario.h"
#include "qar/agents.h"
#include "qar/catalogs.h"
#include "qar/features/update.h"
#include "qar/importquery.h"
#include "qar/shapedesign.h"
#include "qar/statecommand.h"
#include "testkit/QARJournalReplay.h"

namespace {

using Strings = std::vector<std::string>;

class ThickSurfaceFlowsScenarioTest : public ThickSurfaceScenarioTest {
 protected:
  static std::string State() {
    auto* command = dynamic_cast<QARStateCommand*>(Definition());
    if (!command) return "(no thick-surface command)";
    const char* name = command->GetCurrentStateName();
    return name ? name : "(no state)";
  }
  // The OK and the Preview of the shown panel, each offered or not.
  std::pair<bool, bool> OKAndPreview() const {
    if (Widget()) {
      QARVidFraDialog* dialog = QARShownWidgetPanel();
      if (!dialog) return {false, false};
      return {dialog->GetButtonEnableFlag(2) != 0, dialog->GetButtonEnableFlag(0x80) != 0};
    }
    QARDlgDialog* dialog = QARShownClassicPanel();
    if (!dialog) return {false, false};
    return {OKOffered(), dialog->GetButtonSensitivity(QARDlgWndBtnPreview) != QARDlgDisable};
  }
  QARISpecObject* Object() const {
    return Offset() && Offset()->GetObjectToOffset() ? Offset()->GetObjectToOffset().get() : nullptr;
  }
  QARISpecObject* Named(const char* name) const { return QARISpecObject_var(box.part->FindByName(name)).get(); }
  // The macro of what was made replays on a fresh scene to the same model.
  void ExpectTheJournalReplays() {
    ExpectTheMacroReplaysOn([this] {
      MakeScene();
      QARMacroJournal::StopRecording();
    });
  }
};

// Started by its name: the new thick surface is journaled with the part's offsets and the object
// is asked for; a one-face plane is refused and writes nothing; a surface of several faces is
// journaled, shows its arrows and offers OK and Preview; OK keeps it and the macro rebuilds it.
TEST_P(ThickSurfaceFlowsScenarioTest, TheThickSurfaceRefusesAPlaneTakesASurfaceAndOKKeepsIt) {
  Start();
  ASSERT_EQ(ThickSurfaces().size(), 1u);
  EXPECT_EQ(ThickMethods(), Strings{"AddNewThickSurface"});
  EXPECT_NE(LineOf("AddNewThickSurface").find("AddNewThickSurface(Nothing, 0, 1, 0)"), std::string::npos)
      << LineOf("AddNewThickSurface");
  EXPECT_DOUBLE_EQ(FirstOffset(), 1.0);
  EXPECT_DOUBLE_EQ(SecondOffset(), 0.0);
  EXPECT_EQ(State(), "NulState");
  EXPECT_EQ(OKAndPreview(), std::make_pair(false, false));
  EXPECT_FALSE(ArrowsShown());
  EXPECT_EQ(ParameterOf(kFirstOffset), Offset()->GetFirstOffsetParm().get());
  EXPECT_EQ(ParameterOf(kSecondOffset), Offset()->GetSecondOffsetParm().get());

  int mark = NextItem();
  user->Pick("Flat");
  EXPECT_EQ(ShownKeys(), Strings{"PrtOffsetInp1"});
  EXPECT_EQ(Object(), nullptr);
  EXPECT_TRUE(ThickMethods(mark).empty());
  EXPECT_EQ(OKAndPreview(), std::make_pair(false, false));

  user->Pick("Strip");
  EXPECT_EQ(Object(), Named("Strip"));
  EXPECT_EQ(ShownObject(), static_cast<QARBaseUnknown*>(Object()));
  EXPECT_EQ(ThickMethods(mark), Strings{"put_Surface"});
  EXPECT_TRUE(ArrowsShown());
  EXPECT_EQ(Arrows()->GetNbPoints(), 3);
  EXPECT_EQ(OKAndPreview(), std::make_pair(true, true));
  EXPECT_TRUE(OtherFacesOffered());
  EXPECT_EQ(State(), "NulState");

  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Object(), Named("Strip"));
  EXPECT_EQ(ShownKeys(), Strings{"PrtOffsetInp1"});
  ExpectTheJournalReplays();
}

// Offsets that cancel out are told and take OK and Preview away until a valid one is typed; the
// side reversed by the panel's button and by the arrows is journaled each time and turns the
// arrows over; the macro rebuilds the offsets and the side.
TEST_P(ThickSurfaceFlowsScenarioTest, CancellingOffsetsTakeOKAwayAndEachReversalIsJournaled) {
  Start();
  user->Pick("Strip");
  Type(kFirstOffset, "5mm");
  EXPECT_DOUBLE_EQ(FirstOffset(), 5.0);
  EXPECT_EQ(OKAndPreview(), std::make_pair(true, true));
  Type(kSecondOffset, "-5mm");
  EXPECT_EQ(ShownKeys(), Strings{"PrtShellInp2"});
  EXPECT_EQ(OKAndPreview(), std::make_pair(false, false));
  EXPECT_TRUE(Running());
  Type(kSecondOffset, "2mm");
  EXPECT_DOUBLE_EQ(SecondOffset(), 2.0);
  EXPECT_EQ(OKAndPreview(), std::make_pair(true, true));
  EXPECT_EQ(ShownKeys(), Strings{"PrtShellInp2"});

  // Preview stays in the command and is offered again by the next change.
  user->Apply();
  EXPECT_TRUE(Running());
  EXPECT_EQ(State(), "NulState");
  EXPECT_EQ(OKAndPreview(), std::make_pair(true, false));

  ASSERT_FALSE(ArrowDirections().empty());
  const double up = ArrowDirections()[0].GetZ();
  const int mark = NextItem();
  Click(kReverse);
  EXPECT_TRUE(SideSwapped());
  EXPECT_NEAR(ArrowDirections()[0].GetZ(), -up, 1e-9);
  EXPECT_EQ(OKAndPreview(), std::make_pair(true, true));
  ClickArrow();
  EXPECT_FALSE(SideSwapped());
  EXPECT_NEAR(ArrowDirections()[0].GetZ(), up, 1e-9);
  Click(kReverse);
  EXPECT_TRUE(SideSwapped());
  EXPECT_EQ(ThickMethods(mark), (Strings{"swap_OffsetSide", "swap_OffsetSide", "swap_OffsetSide"}));
  EXPECT_EQ(State(), "NulState");

  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_DOUBLE_EQ(FirstOffset(), 5.0);
  EXPECT_DOUBLE_EQ(SecondOffset(), 2.0);
  EXPECT_TRUE(SideSwapped());
  ExpectTheJournalReplays();
}

// The smoothing lines: Manual and Automatic bring the constant thickness and the regularisation
// their controls show, the maximum deviation in Manual only; None takes them back. The macro
// rebuilds what OK kept.
TEST_P(ThickSurfaceFlowsScenarioTest, TheSmoothingLinesSetTheirOptionsAndTheMacroRebuildsThem) {
  Start();
  user->Pick("Strip");
  ASSERT_EQ(Smoothing(), 0);
  EXPECT_FALSE(Enabled(kMaxDeviation));
  EXPECT_FALSE(Enabled(kConstantThickness));

  SelectLine(kSmoothing, 1);
  EXPECT_EQ(Smoothing(), 1);
  EXPECT_EQ(ComboLine(kSmoothing), 1);
  EXPECT_TRUE(Enabled(kMaxDeviation));
  EXPECT_TRUE(Enabled(kConstantThickness));
  EXPECT_TRUE(Enabled(kLocal));
  if (!Widget()) {
    // The classic panel writes the options with the mode from the first choice on.
    EXPECT_EQ(ConstantThickness(), 1);
    EXPECT_EQ(Regularization(), Checked(kLocal) ? 1 : 2);
  }
  EXPECT_EQ(Checked(kConstantThickness), ConstantThickness() == 1);

  SelectLine(kSmoothing, 2);
  EXPECT_EQ(Smoothing(), 2);
  EXPECT_FALSE(Enabled(kMaxDeviation));
  EXPECT_TRUE(Enabled(kConstantThickness));
  EXPECT_EQ(ConstantThickness(), 1);
  EXPECT_EQ(Regularization(), Checked(kLocal) ? 1 : 2);
  EXPECT_TRUE(Checked(kConstantThickness));

  SelectLine(kSmoothing, 0);
  EXPECT_EQ(Smoothing(), 0);
  EXPECT_EQ(ConstantThickness(), 0);
  EXPECT_EQ(Regularization(), 0);
  EXPECT_FALSE(Enabled(kMaxDeviation));
  EXPECT_FALSE(Enabled(kConstantThickness));
  EXPECT_FALSE(Enabled(kLocal));

  SelectLine(kSmoothing, 2);
  EXPECT_EQ(OKAndPreview(), std::make_pair(true, true));
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Smoothing(), 2);
  EXPECT_EQ(ConstantThickness(), 1);
  ExpectTheJournalReplays();
}

// Faces with offsets of their own: the user turns to them, a face of the object is listed with
// the offsets the panel gives and coloured, a face elsewhere is refused, the same face picked
// again leaves; back to the object, OK keeps the face and the macro rebuilds it.
TEST_P(ThickSurfaceFlowsScenarioTest, AFaceOfTheObjectGetsItsOwnOffsetsAndTheMacroRebuildsIt) {
  Start();
  user->Pick("Strip");
  ASSERT_TRUE(OtherFacesOffered());
  EXPECT_FALSE(Enabled(kPropagation));
  WorkOnOtherFaces();
  EXPECT_EQ(State(), "SecondState");
  if (!Widget()) {
    EXPECT_DOUBLE_EQ(ValueOf(kRowFirst), 1.0);
    EXPECT_DOUBLE_EQ(ValueOf(kRowSecond), 0.0);
  }

  const int mark = NextItem();
  PickFaceOf("Strip", 2);
  ASSERT_EQ(SubElements(), 1);
  EXPECT_EQ(OtherFacesShown(), 1);
  EXPECT_EQ(ColourOf("Strip", 2), (std::array<int, 3>{200, 100, 100}));
  EXPECT_TRUE(Enabled(kPropagation));
  EXPECT_EQ(State(), "SecondState");
  if (!Widget()) {
    QARISpecObject_var face;
    QARIQvoParm_var first, second;
    PrtOffset()->GetSubElement(1, face, first, second);
    ASSERT_TRUE(first && second);
    EXPECT_DOUBLE_EQ(first->GetRealValue(), 1.0);
    EXPECT_DOUBLE_EQ(second->GetRealValue(), 0.0);
  }

  PickFaceOf("Strip.2", 1);
  EXPECT_EQ(ShownKeys(), Strings{"PrtOffsetInp6"});
  EXPECT_EQ(SubElements(), 1);
  EXPECT_EQ(State(), "SecondState");

  PickFaceOf("Strip", 2);
  EXPECT_EQ(SubElements(), 0);
  EXPECT_EQ(OtherFacesShown(), 0);
  EXPECT_FALSE(Enabled(kPropagation));
  EXPECT_NE(ColourOf("Strip", 2), (std::array<int, 3>{200, 100, 100}));
  PickFaceOf("Strip", 3);
  EXPECT_EQ(SubElements(), 1);
  EXPECT_TRUE(ThickMethods(mark).empty());

  Click(kObjectField);
  EXPECT_EQ(State(), "NulState");
  EXPECT_EQ(OKAndPreview(), std::make_pair(true, true));
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(SubElements(), 1);
  EXPECT_EQ(ColourOf("Strip", 3), (std::array<int, 3>{-1, -1, -1})) << "OK takes the colours away";
  ExpectTheJournalReplays();
}

// A new object takes every face with its own offsets away, from the feature and from the panel's
// list, and journals the object.
TEST_P(ThickSurfaceFlowsScenarioTest, ANewObjectTakesTheFacesWithTheirOwnOffsetsAway) {
  Start();
  user->Pick("Strip");
  WorkOnOtherFaces();
  PickFaceOf("Strip", 1);
  PickFaceOf("Strip", 3);
  ASSERT_EQ(SubElements(), 2);
  Click(kObjectField);
  ASSERT_EQ(State(), "NulState");
  const int mark = NextItem();
  user->Pick("Strip.2");
  EXPECT_EQ(Object(), Named("Strip.2"));
  EXPECT_EQ(SubElements(), 0);
  EXPECT_EQ(OtherFacesShown(), 0);
  EXPECT_EQ(ThickMethods(mark), Strings{"put_Surface"});
  EXPECT_EQ(Arrows()->GetNbPoints(), 2);
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(SubElements(), 0);
  ExpectTheJournalReplays();
}

// A thick surface that cannot be computed: OK asks whether to extract its geometry; Yes keeps it
// deactivated beside a set holding the offset of its object, and the macro rebuilds both.
TEST_P(ThickSurfaceFlowsScenarioTest, YesToTheExtractionKeepsTheFeatureInactiveBesideItsSetAndReplays) {
  Start();
  user->Pick("Strip");
  Type(kFirstOffset, "3mm");
  QARMfUpdateControl::FailNextUpdates(Feature(), "The thick surface cannot be built here.", -1);
  QARScriptedUser::Answer(true);
  user->OK();
  EXPECT_FALSE(Running());
  ASSERT_EQ(ThickSurfaces().size(), 1u);
  EXPECT_EQ(box.part->CountDescendantsOfType(QAROffsetType), 1);
  const std::string setName = QARMsgCatalog::BuildMessage("VelmorNLS", "ExtractGeometry").str() + " (" +
                              QARIAlias_var(Feature())->GetAlias().str() + ")";
  EXPECT_NE(box.part->FindByName(setName.c_str()), nullptr) << setName;
  ExpectTheJournalReplays();
}

// In the volume context the creation is the volume's, and the macro rebuilds the thick volume.
TEST_P(ThickSurfaceFlowsScenarioTest, TheVolumeContextJournalsTheVolumeCreationAndReplays) {
  QARSetVidDisplayRequired(Widget());
  started = user->Start("QARPrtModifyOffsetCom", "Volume");
  ASSERT_NE(Definition(), nullptr);
  EXPECT_EQ(ThickMethods(), Strings{"AddNewVolumeThickSurface"});
  user->Pick("Strip");
  EXPECT_EQ(Object(), Named("Strip"));
  Type(kFirstOffset, "2mm");
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(ThickMethods(), (Strings{"AddNewVolumeThickSurface", "put_Surface"}));
  EXPECT_DOUBLE_EQ(FirstOffset(), 2.0);
  ExpectTheJournalReplays();
}

// The edit of a thick surface writes no creation, shows its object, offsets and arrows and offers
// OK; Cancel gives it back as it was.
TEST_P(ThickSurfaceFlowsScenarioTest, TheEditShowsTheThickSurfaceAndCancelGivesItBack) {
  MakeThickSurface("Strip", "3mm");
  ASSERT_DOUBLE_EQ(FirstOffset(), 3.0);
  const std::string before = QARModelFingerprint(box.part);
  const int mark = NextItem();
  Edit();
  EXPECT_EQ(State(), "NulState");
  EXPECT_EQ(ShownObject(), static_cast<QARBaseUnknown*>(Object()));
  EXPECT_DOUBLE_EQ(ValueOf(kFirstOffset), 3.0);
  EXPECT_TRUE(ArrowsShown());
  EXPECT_EQ(OKAndPreview(), std::make_pair(true, true));
  Type(kFirstOffset, "4mm");
  Click(kReverse);
  EXPECT_DOUBLE_EQ(FirstOffset(), 4.0);
  EXPECT_EQ(ThickMethods(mark), Strings{"swap_OffsetSide"});
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_DOUBLE_EQ(FirstOffset(), 3.0);
  EXPECT_FALSE(SideSwapped());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

// A face picked as the object: the import query of the pick tells whether it stands for the
// feature that holds it (an element the part imports whole, as a test makes it) or for the face
// alone, made a feature; a face outside the main body is refused unless it is imported.
TEST_P(ThickSurfaceFlowsScenarioTest, TheImportQueryTellsWhetherAPickedFaceStandsForItsFeature) {
  QARAddSecondBody(box.part);
  MakePadCurrent();
  Start();
  user->PickCell("face", "Top", "Pad.1");
  ASSERT_NE(Object(), nullptr);
  EXPECT_NE(Object(), Named("Pad.1"));
  EXPECT_TRUE(Thickens("Pad.1")) << "the face of the pad, made a feature";

  QARSetImportAnswer(box.pad, 1);
  user->PickCell("face", "Top", "Pad.1");
  EXPECT_EQ(Object(), Named("Pad.1"));
  EXPECT_EQ(ThickMethods(), (Strings{"AddNewThickSurface", "put_Surface", "put_Surface"}));

  user->PickCell("face", "Top", "Pad.2");
  EXPECT_EQ(ShownKeys(), Strings{"PrtFilletInp7"});
  EXPECT_EQ(Object(), Named("Pad.1"));
  // An imported element is taken at once, wherever it lies.
  QARSetImportAnswer(box.part->FindByName("Pad.2"), 1);
  user->PickCell("face", "Top", "Pad.2");
  EXPECT_EQ(Object(), Named("Pad.2"));
  EXPECT_EQ(ShownKeys(), Strings{"PrtFilletInp7"});
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Generations, ThickSurfaceFlowsScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace
