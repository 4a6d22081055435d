// A thickness made by its dictionary name in the classic panel: faces to thicken and faces with
// thicknesses of their own picked, toggled and refused from the other list; OK's sensitivity;
// the standards; Cancel, edit, the journal off.
#include <gtest/gtest.h>

#include "ThicknessScenario.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/zvnselector.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSceneBuilder.h"
#include "thickness/QARPrtCreateThickPanel.h"

namespace {

// The tests work the panel through the base's user, then read back the thickness, the journal and
// the keys of the messages shown. The class adds no state, so a test with several cases can renew
// the scene itself.
class ThicknessFacesTest : public ThicknessScenarioTest {};

TEST_F(ThicknessFacesTest, FacesPickedInBothFieldsGoToTheirListsWithTheirJournal) {
  QARPrtModifyThickCom* command = StartThickness();
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->GetOKSensitivity(), 16) << "OK waits for a face to thicken";
  user->PickCell("face", "Top");
  EXPECT_EQ(command->GetOKSensitivity(), 8);
  user->Click("ObjectMultiThickFrame");
  // The thickness is typed before the face is picked, so Front enters the list with 4 and its one
  // SetThicknessOfFace line already carries 4, not the default 1.
  user->Type("MultiOffsetFrame", "4");
  user->PickCell("face", "Front");
  user->OK();
  const QARIThick_var thick = Thick();
  ASSERT_TRUE(thick);
  EXPECT_EQ(Labels(thick->GetFacesToThicken()), std::vector<std::string>{"Top"});
  EXPECT_EQ(Labels(thick->GetOtherThicknessFaces()), std::vector<std::string>{"Front"});
  QARISpecObject_var face;
  QARIQvoParm_var thickness;
  ASSERT_EQ(thick->GetFaceAndThicknessParameter(1, face, thickness), S_OK);
  EXPECT_DOUBLE_EQ(thickness->GetRealValue(), 4.0);
  // The whole journal is compared, so an extra line or another order fails as well. References are
  // numbered by face in the order of the picks: Top is reference1, and Front is reference2 in both
  // lines that name it.
  EXPECT_EQ(Journal(), (std::vector<std::string>{
                           "thickness1 = part1.AddNewThickness(Nothing, 1)",
                           "thickness1.AddFaceToThicken ref(reference1)",
                           "thickness1.AddFaceWithDifferentThickness ref(reference2)",
                           "thickness1.SetThicknessOfFace ref(reference2), 4",
                       }));
  EXPECT_TRUE(ShownKeys().empty());
}

// A listed face picked in its own field leaves its list; picked in the other field it is refused
// and both lists stay as they were.
TEST_F(ThicknessFacesTest, AListedFaceIsToggledInItsFieldAndRefusedInTheOther) {
  struct Case {
    const char* name;
    bool firstAsOther;
    bool againInOtherField;
    const char* lastLine;
    const char* key;
    int left;
  };
  // Top is picked twice in each case. In defaultAgain both picks go to ObjectFrame: the second
  // withdraws the face, 0 faces are left and no message is shown. In defaultInOther the second
  // pick is refused: 1 face is left, PrtFilletInp12 is shown and the last journal line is still
  // the one the first pick wrote.
  const Case cases[] = {
      {"defaultAgain", false, false, "thickness1.WithdrawFaceToThicken ref(reference1)", "", 0},
      {"otherAgain", true, true, "thickness1.RemoveFaceWithDifferentThickness ref(reference1)", "", 0},
      {"defaultInOther", false, true, "thickness1.AddFaceToThicken ref(reference1)", "PrtFilletInp12", 1},
      {"otherInDefault", true, false, "thickness1.SetThicknessOfFace ref(reference1), 1", "PrtFilletInp12", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework calls SetUp before the test body and TearDown after it, so the loop closes one
    // scene before it opens the next and the pairs stay balanced.
    TearDown();
    SetUp();
    ASSERT_NE(StartThickness(), nullptr);
    if (c.firstAsOther) user->Click("ObjectMultiThickFrame");
    user->PickCell("face", "Top");
    user->Click(c.againInOtherField ? "ObjectMultiThickFrame" : "ObjectFrame");
    user->PickCell("face", "Top");
    const QARIThick_var thick = Thick();
    ASSERT_TRUE(thick);
    EXPECT_EQ(thick->GetFacesToThickenCount() + thick->GetOtherThicknessFacesCount(), c.left);
    EXPECT_EQ(Journal().back(), c.lastLine);
    EXPECT_EQ(ShownKeys(), c.key[0] ? std::vector<std::string>{c.key} : std::vector<std::string>{});
    user->Cancel();
  }
}

TEST_F(ThicknessFacesTest, ANewThicknessTakesTheStandardsAndOKLeavesThemAsTheyWere) {
  // The standards have to be set before the command starts, because the thickness takes them as it
  // is created: the first journal line already holds 3.
  QAR3DModelingStandardServices::SetStandard(strThick, strThick, 3.0);
  QAR3DModelingStandardServices::SetStandard(strThick, strThickSmoothing, 2);
  ASSERT_NE(StartThickness(), nullptr);
  user->PickCell("face", "Top");
  user->OK();
  ASSERT_TRUE(Thick());
  EXPECT_DOUBLE_EQ(Thick()->GetDefaultThickness(), 3.0);
  EXPECT_EQ(Thick()->GetSmoothingMode(), 2);
  // Still 0 after the two SetStandard calls above, so those are not counted, and a command that
  // saved its values as standards would show here.
  EXPECT_EQ(QAR3DModelingStandardServices::GetWriteCount(), 0);
  EXPECT_EQ(Journal().front(), "thickness1 = part1.AddNewThickness(Nothing, 3)");
}

TEST_F(ThicknessFacesTest, CancelTakesTheNewThicknessAwayAndAnEditCancelGivesItBack) {
  const std::string empty = QARModelFingerprint(box.part);
  ASSERT_NE(StartThickness(), nullptr);
  user->PickCell("face", "Top");
  user->Cancel();
  EXPECT_EQ(ThicknessFeature(), nullptr);
  EXPECT_EQ(QARModelFingerprint(box.part), empty);

  StartThickness();
  user->PickCell("face", "Top");
  user->OK();
  ASSERT_NE(ThicknessFeature(), nullptr);
  const std::string made = QARModelFingerprint(box.part);
  user->Edit(ThicknessFeature()->GetName().str());
  // The edit changes the faces and the default thickness before Cancel, so giving back just one of
  // them is not enough to reach the fingerprint taken after OK.
  user->PickCell("face", "Top");
  user->Click("ObjectMultiThickFrame");
  user->PickCell("face", "Front");
  user->Type("OffsetFrame", "5");
  user->Cancel();
  EXPECT_EQ(QARModelFingerprint(box.part), made);
}

TEST_F(ThicknessFacesTest, WithTheJournalOffTheThicknessIsMadeAlikeAndNothingIsWritten) {
  // Recording stops before the command starts, since starting it would already write the
  // AddNewThickness line.
  QARMacroJournal::StopRecording();
  ASSERT_NE(StartThickness(), nullptr);
  user->PickCell("face", "Top");
  user->Click("ObjectMultiThickFrame");
  user->PickCell("face", "Front");
  user->OK();
  ASSERT_TRUE(Thick());
  EXPECT_EQ(Labels(Thick()->GetFacesToThicken()), std::vector<std::string>{"Top"});
  EXPECT_EQ(Labels(Thick()->GetOtherThicknessFaces()), std::vector<std::string>{"Front"});
  EXPECT_TRUE(Journal().empty());
}

TEST_F(ThicknessFacesTest, AManualDeviationAtTheThicknessIsReported) {
  ASSERT_NE(StartThickness(), nullptr);
  user->Select("DeviationCombo", "1");
  user->Type("OffsetFrame", "1.5");
  // The deviation 2 is above the thickness 1.5, which brings the message; with the thickness at 3
  // the same deviation passes.
  user->Type("MaxDeviationFrame", "2");
  EXPECT_EQ(ShownKeys().back(), "PrtThicknessInp4");
  const size_t shown = ShownKeys().size();
  user->Type("OffsetFrame", "3");
  EXPECT_EQ(ShownKeys().size(), shown) << "a thickness above the deviation passes";
  user->Cancel();
}

}  // namespace

namespace {

// The face chosen for replacement in the default faces' list gives way to the next face picked in
// that field; the remove button of the other-thickness field takes its face away.
TEST_F(ThicknessFacesTest, TheListPanelsReplaceAndRemoveWhatTheUserChooses) {
  QARPrtModifyThickCom* command = StartThickness();
  ASSERT_NE(command, nullptr);
  user->PickCell("face", "Top");
  auto* list = dynamic_cast<QARZVNUISelectorMulti*>(command->GetPanel()->FindDialog("ObjectFrame"));
  ASSERT_TRUE(list && list->PushBag());
  // The selection list counts its lines from 0, unlike the rows of GetFaceAndThicknessParameter,
  // so 0 is Top, the one face in it.
  const int first = 0;
  list->GetZVNSelectorList()->SetSelect(&first, 1);
  ASSERT_TRUE(list->ReplaceSelected());
  user->PickCell("face", "Bottom");
  user->Click("ObjectMultiThickFrame");
  user->PickCell("face", "Front");
  user->Click("RemoveFaceBtn");
  user->OK();
  EXPECT_EQ(Labels(Thick()->GetFacesToThicken()), std::vector<std::string>{"Bottom"});
  EXPECT_EQ(Thick()->GetOtherThicknessFacesCount(), 0);
  // A replacement is journaled as a withdrawal of the old face, Top, followed by an addition of
  // the new one, Bottom. Front was picked with no thickness typed, so its line carries the default
  // 1.
  EXPECT_EQ(Journal(), (std::vector<std::string>{
                           "thickness1 = part1.AddNewThickness(Nothing, 1)",
                           "thickness1.AddFaceToThicken ref(reference1)",
                           "thickness1.WithdrawFaceToThicken ref(reference1)",
                           "thickness1.AddFaceToThicken ref(reference2)",
                           "thickness1.AddFaceWithDifferentThickness ref(reference3)",
                           "thickness1.SetThicknessOfFace ref(reference3), 1",
                           "thickness1.RemoveFaceWithDifferentThickness ref(reference3)",
                       }));
}

}  // namespace

namespace {

// A face a thickness made cannot be thickened again: it is refused with its message and nothing is
// added or journaled.
TEST_F(ThicknessFacesTest, AFaceMadeByAThicknessIsRefused) {
  QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.pad));
  QARSpecObject* first =
      QARSpecObject::From(QARIPrtFactory_var(box.part)->CreateThickness(QARListValQARISpecObject_var(), 1.0).get());
  ASSERT_NE(first, nullptr);
  first->SetAttribute("Body", QARBaseUnknown_var::Adopt(QARSceneBuilder::BoxBody(100.0, 50.0, 21.0)));
  first->Update();
  ASSERT_NE(StartThickness(), nullptr);
  // Counted after the command has started, because the creation of the second thickness is itself
  // journaled.
  const size_t journaled = Journal().size();
  user->PickCell("face", "Top", first->GetName().str());
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtThicknessInp3"});
  const QARIThick_var second = Thick();
  ASSERT_TRUE(second);
  // The first thickness was also created with an empty list of faces, so the count of 0 below
  // proves something only once Thick() is known to be the new one.
  EXPECT_NE(QARSpecObject::From(QARISpecObject_var(second).get()), first);
  EXPECT_EQ(second->GetFacesToThickenCount(), 0);
  EXPECT_EQ(Journal().size(), journaled);
  user->Cancel();
}

}  // namespace
