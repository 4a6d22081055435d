// The shaft and groove creation commands driven as the host drives them: started by name with a
// preselected sketch, a planar face or nothing, OK and Cancel in the definition command, the
// creation's journal entries, the groove that would be the first feature of a main body and the
// sketches the revolution refuses.
#include <gtest/gtest.h>

#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/sketch.h"
#include "revollaunch_fixture.h"

namespace revollaunch {
namespace {

// Each test prepares the selection and any modal answer first, then starts a creation command by
// its dictionary name, because everything checked afterwards already happens during Start. The
// results are read from three places: the feature found by Created, the state the command stopped
// in and the journal lines. Tests with a table call SetUp and TearDown around each case, inside
// the pair that gtest runs itself, so that one case's selection, journal and dialogs do not count
// in the next.
TEST_F(RevolLaunchTest, AShaftAndAGrooveFromAPreselectedSketchAreJournaledAndOKKeepsThem) {
  struct Case {
    const char* command;
    const char* lateType;
    const char* creationLine;
  };
  // The first and third names are two dictionary entries for a shaft; both must give the same type
  // and the same creation line.
  const Case cases[] = {{"QARPrtCreatePrtShaftCom", "Shaft", "shaft1 = part1.AddNewShaft(sketch1)"},
                        {"QARPrtCreatePrtGrooveCom", "Groove", "groove1 = part1.AddNewGroove(sketch1)"},
                        {"QARPrtCreateShaftCom", "Shaft", "shaft1 = part1.AddNewShaft(sketch1)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    SetUp();
    Preselect(sketch);
    QARPrtCreateRevolCom* creation = Start(c.command);
    ASSERT_NE(creation, nullptr);

    // The definition command is already open at this point, which is why GetDefinitionCommand can
    // be used below without any further pick.
    EXPECT_STREQ(creation->GetCurrentStateName(), "ModifState");
    QARSpecObject* revol = Created();
    ASSERT_NE(revol, nullptr);
    EXPECT_TRUE(revol->IsSubTypeOf(c.lateType));
    EXPECT_EQ(QARIRevol_var(revol)->GetSketch().get(), QARISpecObject_var(sketch).get());
    EXPECT_EQ(creation->GetDefinitionCommand()->GiveMyFeature().get(), QARISpecObject_var(revol).get());
    // The creation, then the thin thicknesses the new revolution starts with.
    const Strings creationLines = {c.creationLine, "parameter1.put_Value 1", "parameter2.put_Value 0"};
    // The whole journal is compared, so an extra line fails the test just as a missing one does.
    EXPECT_EQ(Journal(), creationLines);

    ASSERT_TRUE(creation->GetDefinitionCommand()->PushOKButton());

    EXPECT_FALSE(IsRunning(creation));
    EXPECT_EQ(Created(), revol);
    // OK adds nothing: the journal still holds exactly the three lines written when the revolution
    // was made.
    EXPECT_EQ(Journal(), creationLines);
    // Checked first because back() on an empty vector is undefined. The last record has to be the
    // one that reports this revolution as done.
    ASSERT_FALSE(QARGetDPXRecords().empty());
    EXPECT_EQ(QARGetDPXRecords().back().kind, QARDPXRecord::Done);
    EXPECT_EQ(QARGetDPXRecords().back().feature, QARISpecObject_var(revol).get());
    TearDown();
  }
}

TEST_F(RevolLaunchTest, CancelInTheDefinitionCommandTakesTheRevolutionAndItsJournalAway) {
  struct Case {
    const char* command;
    bool preselectSketch;
  };
  // Each kind is cancelled once with a sketch and once without, so Cancel also has to remove a
  // revolution that never had a profile.
  const Case cases[] = {{"QARPrtCreatePrtShaftCom", true},
                        {"QARPrtCreatePrtShaftCom", false},
                        {"QARPrtCreatePrtGrooveCom", true},
                        {"QARPrtCreateGrooveCom", false}};
  for (const Case& c : cases) ExpectCancelTakesTheNewFeatureAndItsJournalAway(c.command, c.preselectSketch);
}

// A sketch is journaled by the direct form, AddNewGroove(sketch1). A planar face, or no selection,
// goes through the FromRef form, with a reference or with Nothing as its argument.
TEST_F(RevolLaunchTest, TheCreationEntryNamesTheProfileOrThePartsNullReference) {
  enum Selection { Nothing, TheSketch, APlanarFace };
  struct Case {
    const char* command;
    Selection selection;
    const char* creationLine;
  };
  const Case cases[] = {
      {"QARPrtCreatePrtShaftCom", Nothing, "shaft1 = part1.AddNewShaftFromRef(Nothing)"},
      {"QARPrtCreatePrtGrooveCom", Nothing, "groove1 = part1.AddNewGrooveFromRef(Nothing)"},
      {"QARPrtCreatePrtShaftCom", APlanarFace, "shaft1 = part1.AddNewShaftFromRef(ref(reference1))"},
      {"QARPrtCreatePrtGrooveCom", TheSketch, "groove1 = part1.AddNewGroove(sketch1)"},
  };
  for (const Case& c : cases) {
    // The selection is printed as its enum number, so a trace ending in "selection 2" is the
    // planar face.
    SCOPED_TRACE(std::string(c.command) + " on selection " + std::to_string(c.selection));
    SetUp();
    if (c.selection == TheSketch) Preselect(sketch);
    if (c.selection == APlanarFace) PreselectTopFace();
    QARPrtCreateRevolCom* creation = Start(c.command);
    ASSERT_TRUE(creation->GetCreatedFeature());
    ASSERT_FALSE(Journal().empty());
    // Only the first line is compared here; the parameter lines that follow a creation are covered
    // by the first test.
    EXPECT_EQ(Journal().front(), c.creationLine);
    TearDown();
  }
}

// The groove and the shaft are launched on the same empty body, which shows that the refusal
// depends on the kind of revolution and not on the body.
TEST_F(RevolLaunchTest, AGrooveAsFirstFeatureOfAnEmptyMainBodyShowsPrtInp9WhileAShaftIsCreated) {
  QARSpecObject* empty = QARCreatePart("Empty");
  QARFrmEditor::OpenEditor(empty);
  QARSpecObject* emptyBody = QARSpecObject::From(QARIPrtPart_var(empty)->GetMainTool().get());
  // Taken before the launch, so that the comparison below proves the refused groove left no trace
  // in the model.
  const std::string before = QARModelFingerprint(empty);

  // The command ends while it starts: the pointer is only compared.
  const QARCommand* groove = QARCommandSelector::Get().StartCommand("QARPrtCreatePrtGrooveCom");

  EXPECT_FALSE(IsRunning(groove));
  ASSERT_EQ(QARDlgModalRecords().size(), 1u);
  // The expected text is built from the catalogue key, so rewording the message does not break the
  // test.
  EXPECT_EQ(QARDlgModalRecords()[0].message, QARMsgCatalog::BuildMessage("QARPrtErrorMsg", "PrtInp9"));
  EXPECT_EQ(QARModelFingerprint(empty), before);
  EXPECT_EQ(Journal(), Strings{});

  QARPrtCreateRevolCom* shaft = Start("QARPrtCreatePrtShaftCom");
  ASSERT_NE(shaft, nullptr);
  EXPECT_TRUE(IsRunning(shaft));
  // Exactly one child: the shaft is there and the refused groove did not stay behind.
  ASSERT_EQ(emptyBody->GetChildren().size(), 1u);
  EXPECT_TRUE(emptyBody->GetChildren()[0]->IsSubTypeOf("Shaft"));
}

// The refusal raises a modal question while the command starts. Answering no makes the command go
// on as if nothing had been selected, so the revolution still exists but its profile has no
// element.
TEST_F(RevolLaunchTest, AProfileTheRevolutionRefusesIsDroppedWithItsKeyAndTheRevolutionWaitsForAProfile) {
  struct Case {
    bool planarFace;  // else the sketch
    int code;
    const char* key;
  };
  // Only a sketch is told that it crosses the axis or has none.
  const Case cases[] = {{false, PrtRevolCrossesAxis, "PrtRevolInp3"},
                        {false, PrtRevolNoAxis, "PrtRevolInp2"},
                        {false, PrtRevolFirstFeature, "PrtSketchInp7"},
                        {false, PrtRevolEmptyProfile, "PrtSketchInp6"},
                        {false, 0x20005, "PrtSketchInp1"},
                        {true, PrtRevolCrossesAxis, "PrtSketchInp1"},
                        {true, PrtRevolEmptyProfile, "PrtSketchInp6"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + (c.planarFace ? " for a planar face" : " for a sketch"));
    SetUp();
    // Queued before Start, since the question comes up inside it and takes its answer from this
    // queue.
    QARDlgQueueModalAnswer(QARDlgNoAnswer);  // do not keep the sketch
    if (c.planarFace) {
      // The attribute brings about the refusal, so the scene needs no geometry that really crosses
      // the axis. It is set after the face is selected, but still before the command starts.
      QARSpecObject::From(PreselectTopFace().get())->SetAttribute("RevolValidity", c.code);
    } else {
      sketch->SetAttribute("RevolValidity", c.code);
      Preselect(sketch);
    }

    QARPrtCreateRevolCom* creation = Start("QARPrtCreatePrtShaftCom");

    ASSERT_FALSE(QARDlgModalRecords().empty());
    // The catalogue text is searched for within the message, which may hold more than that text.
    EXPECT_NE(
        QARDlgModalRecords().front().message.str().find(QARMsgCatalog::BuildMessage("QARPrtErrorMsg", c.key).str()),
        std::string::npos);
    EXPECT_STREQ(creation->GetCurrentStateName(), "ModifState");
    ASSERT_NE(Created(), nullptr);
    EXPECT_EQ(QARIPrtProfile_var(QARIRevol_var(Created())->GetProfile())->GetElementCount(), 0)
        << "created without the refused profile";
    EXPECT_EQ(Journal().front(), "shaft1 = part1.AddNewShaftFromRef(Nothing)");
    TearDown();
  }
}

// This is the other answer to the same question: with yes, the refused sketch stays the profile,
// and the creation line names sketch1 instead of Nothing.
TEST_F(RevolLaunchTest, ARefusedSketchTheUserKeepsBecomesTheProfileToMendInTheDefinitionCommand) {
  sketch->SetAttribute("RevolValidity", PrtRevolCrossesAxis);
  QARDlgQueueModalAnswer(QARDlgYesAnswer);  // keep the sketch
  Preselect(sketch);

  QARPrtCreateRevolCom* creation = Start("QARPrtCreatePrtGrooveCom");

  // A single dialog: opening the definition command on the kept sketch does not raise the
  // complaint again.
  ASSERT_EQ(QARDlgModalRecords().size(), 1u);
  EXPECT_NE(
      QARDlgModalRecords()[0].message.str().find(QARMsgCatalog::BuildMessage("QARPrtErrorMsg", "PrtRevolInp3").str()),
      std::string::npos);
  EXPECT_STREQ(creation->GetCurrentStateName(), "ModifState");
  ASSERT_NE(Created(), nullptr);
  EXPECT_EQ(QARIRevol_var(Created())->GetSketch().get(), QARISpecObject_var(sketch).get());
  EXPECT_EQ(Journal().front(), "groove1 = part1.AddNewGroove(sketch1)");
}

TEST_F(RevolLaunchTest, AFacePickedAsSurfaceReferenceBecomesTheProfileOnceTheRevolutionExists) {
  QARPathElement* face = QARPickPathOfCell(box.pad, "Top");
  editor->GetCSO()->AddElement(face);
  // Path elements are reference counted; the test drops its own reference once the selection has
  // been given the path.
  face->Release();

  QARPrtCreateRevolCom* creation = Start("QARPrtCreatePrtShaftCom");

  ASSERT_NE(Created(), nullptr);
  // Nothing in this line does not mean that the profile stays empty. The face is added after the
  // creation has been journaled, as the element count below shows.
  EXPECT_EQ(Journal().front(), "shaft1 = part1.AddNewShaftFromRef(Nothing)") << "created without a profile";
  QARIPrtProfile_var profile(QARIRevol_var(Created())->GetProfile());
  ASSERT_EQ(profile->GetElementCount(), 1) << "then given the face";
  // Elements are numbered from 1. The handle tests false if the element lacks this interface, so
  // the line checks what kind of object the face became.
  EXPECT_TRUE(QARIPrtMonoDimPlanarResult_var(profile->GetElement(1)));
  EXPECT_STREQ(creation->GetCurrentStateName(), "ModifState");
}

TEST_F(RevolLaunchTest, TheLaunchersResourceFilesFollowTheirClassChains) {
  // Level 0 is the class itself, each further level is its next base, and the empty name ends the
  // chain.
  const Strings chain = {"QARPrtCreatePrtGrooveCom", "QARPrtCreateGrooveCom", "QARPrtCreateRevolCom", ""};
  auto* groove =
      dynamic_cast<QARPrtCreateRevolCom*>(QARClassDictionary::Get().CreateByName("QARPrtCreatePrtGrooveCom"));
  ASSERT_NE(groove, nullptr);
  Strings names;
  for (size_t level = 0; level < chain.size(); ++level) names.push_back(groove->GetResourceFilename(int(level)));
  EXPECT_EQ(names, chain);
  // The command was created but never started, so the test itself has to release it.
  groove->Release();
}

}  // namespace
}  // namespace revollaunch
