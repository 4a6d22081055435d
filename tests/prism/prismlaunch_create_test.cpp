// The pad and pocket creation commands driven as the host drives them: started by name with a
// preselected sketch or with nothing selected, OK and Cancel in the definition command, the
// creation's journal entries, the pocket that would be the first feature of a main body, the plain
// graph that waits for a pick and the stacked start that keeps the current feature aside.
#include <gtest/gtest.h>

#include "../framework/sketchbased/SketchBasedSteps.h"
#include "prism/QARPrtCreatePadCom.h"
#include "prism/QARPrtCreatePrtPadCom.h"
#include "prism/QARPrtCreatePrtPocketCom.h"
#include "qar/catalogs.h"
#include "qar/features/prism.h"
#include "qar/graphicproperties.h"
#include "qar/sketch.h"
#include "support/LaunchFixture.h"

namespace prismlaunch {
namespace {

// Drives the pad and pocket creation commands on a small part and reads the outcome from outside:
// the child next to Pad.1, the journal lines, the modal messages and the DPX records. A test
// prepares the selection and the current feature first and starts the command afterwards, because
// both decide what the start does. It then goes on through the definition command's OK and Cancel
// buttons or through a pick. Created() is the shared probe: null means that no prism stands right
// after Pad.1.
class LaunchCreationScene : public LaunchTest {
 protected:
  // The prism the creation made: the child of the main body right after Pad.1, or null.
  QARSpecObject* Created() const {
    // GetChildPosition counts from 1 and the vector from 0, so the pad's position is already the
    // index of the child after it: with Pad.1 at position 3, children[3] is the fourth child.
    // Position 0 gives null, and so does a pad that is the last child, where the position equals
    // the size.
    const int position = box.body->GetChildPosition(box.pad);
    const auto& children = box.body->GetChildren();
    QARSpecObject* next =
        position > 0 && position < static_cast<int>(children.size()) ? children[position].get() : nullptr;
    // The neighbour can be a feature that was there before, such as the second sketch, so it
    // counts as created only if it is a prism.
    return next && next->IsSubTypeOf("Prism") ? next : nullptr;
  }
};
class LaunchCreationTest : public CreationCancelTest<LaunchCreationScene> {};

TEST_F(LaunchCreationTest, APadFromAPreselectedSketchLandsAfterTheCurrentFeatureIsJournaledAndOKKeepsIt) {
  Preselect(sketch);
  QARPrtCreatePrismCom* creation = Start("QARPrtCreatePrtPadCom");
  ASSERT_NE(creation, nullptr);

  EXPECT_STREQ(creation->GetCurrentStateName(), "ModifState");
  QARSpecObject* pad = Created();
  ASSERT_NE(pad, nullptr);
  EXPECT_TRUE(pad->IsSubTypeOf("Pad"));
  // Both sides are brought to QARISpecObject before the pointers are compared, since sketch itself
  // is a pointer of another type.
  EXPECT_EQ(QARIPrism_var(pad)->GetSketch().get(), QARISpecObject_var(sketch).get());
  EXPECT_EQ(creation->GetDefinitionCommand()->GiveMyFeature().get(), QARISpecObject_var(pad).get());
  // Pad.1 is the current feature: the pad goes after it, with no change of in-work object.
  const Strings creationLines = {"pad1 = part1.AddNewPad(sketch1, 20)"};
  EXPECT_EQ(Journal(), creationLines);

  ASSERT_TRUE(creation->GetDefinitionCommand()->PushOKButton());

  // OK has ended the command, so from here creation serves only as a value to compare.
  EXPECT_FALSE(IsRunning(creation));
  EXPECT_EQ(Created(), pad);
  EXPECT_EQ(Journal(), creationLines) << "a pad of the default length journals no limit mode";
  ASSERT_FALSE(QARGetDPXRecords().empty());
  EXPECT_EQ(QARGetDPXRecords().back().kind, QARDPXRecord::Done);
  EXPECT_EQ(QARGetDPXRecords().back().feature, QARISpecObject_var(pad).get());
}

TEST_F(LaunchCreationTest, CancelInTheDefinitionCommandTakesTheNewPrismAndItsJournalAway) {
  struct Case {
    const char* command;
    bool preselectSketch;
  };
  // The second row starts with nothing selected. A pad is created even then, with Nothing as its
  // profile, so Cancel still has a feature to take away.
  const Case cases[] = {
      {"QARPrtCreatePrtPadCom", true}, {"QARPrtCreatePrtPadCom", false}, {"QARPrtCreatePrtPocketCom", true}};
  for (const Case& c : cases) ExpectCancelTakesTheNewFeatureAndItsJournalAway(c.command, c.preselectSketch);
}

TEST_F(LaunchCreationTest, TheCreationEntryNamesTheProfileAndOnlyThePadMovesTheInWorkObject) {
  // Unscoped, so that std::to_string takes it as a number: the trace shows 0 for Nothing, 1 for
  // TheSketch and 2 for APlanarFace.
  enum Selection { Nothing, TheSketch, APlanarFace };
  struct Case {
    const char* command;
    Selection selection;
    bool bodyCurrent;  // the main body, not Pad.1, is the part's current feature
    Strings journal;
  };
  // The selection decides the call: a sketch gives AddNewPad or AddNewPocket, while a face or no
  // selection gives the FromRef form. A current body adds the put_InWorkObject line before a pad
  // only; the two pocket rows on the sketch expect the same single line whichever feature is
  // current.
  const Case cases[] = {
      {"QARPrtCreatePrtPadCom", TheSketch, false, {"pad1 = part1.AddNewPad(sketch1, 20)"}},
      {"QARPrtCreatePrtPadCom",
       TheSketch,
       true,
       {"part1.put_InWorkObject body1", "pad1 = part1.AddNewPad(sketch1, 20)"}},
      {"QARPrtCreatePrtPadCom",
       Nothing,
       true,
       {"part1.put_InWorkObject body1", "pad1 = part1.AddNewPadFromRef(Nothing, 20)"}},
      {"QARPrtCreatePrtPadCom",
       APlanarFace,
       true,
       {"part1.put_InWorkObject body1", "pad1 = part1.AddNewPadFromRef(ref(reference1), 20)"}},
      {"QARPrtCreatePrtPocketCom", TheSketch, false, {"pocket1 = part1.AddNewPocket(sketch1, 20)"}},
      {"QARPrtCreatePrtPocketCom", TheSketch, true, {"pocket1 = part1.AddNewPocket(sketch1, 20)"}},
      {"QARPrtCreatePrtPocketCom", Nothing, false, {"pocket1 = part1.AddNewPocketFromRef(Nothing, 20)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " on selection " + std::to_string(c.selection) +
                 (c.bodyCurrent ? ", the body current" : ", Pad.1 current"));
    // Each row needs a fresh scene and journal. GoogleTest also calls SetUp before the body and
    // TearDown after it, so the fixture has to bear both being called twice in a row.
    SetUp();
    if (c.bodyCurrent) Part()->SetCurrentFeature(QARISpecObject_var(box.body));
    if (c.selection == TheSketch) Preselect(sketch);
    if (c.selection == APlanarFace) PreselectTopFace();
    QARPrtCreatePrismCom* creation = Start(c.command);
    EXPECT_EQ(Journal(), c.journal);
    EXPECT_TRUE(creation->GetCreatedFeature());
    TearDown();
  }
}

TEST_F(LaunchCreationTest, APlanarFaceProfileIsHiddenWhileThePadIsDefinedAndShownAgainOnCancel) {
  QARISpecObject_var face = PreselectTopFace();
  QARIGraphicProperties_var properties(face);
  ASSERT_TRUE(properties);
  QARPrtCreatePrismCom* creation = Start("QARPrtCreatePrtPadCom");
  ASSERT_NE(Created(), nullptr);
  // Starts at the value that is not expected, so the check fails if GetShowAttr writes nothing.
  // The second read works the same way, as show then still holds QARNoShow.
  QARShowAttr show = QARShow;
  properties->GetShowAttr(show);
  EXPECT_EQ(show, QARNoShow);

  creation->GetDefinitionCommand()->PushCancelButton();

  properties->GetShowAttr(show);
  EXPECT_EQ(show, QARShow);
}

TEST_F(LaunchCreationTest, AFaceOfAnotherBodyIsRefusedWithPrtFilletInp7AndThePadWaitsForItsProfile) {
  const QARTestSecondBody second = QARAddSecondBody(box.part);
  QARPathElement* face = QARPickPathOfCell(second.pad, "Lateral");
  editor->GetCSO()->AddElement(face);
  // The test gives up its own reference only after the selection has received the path.
  face->Release();

  QARPrtCreatePrismCom* creation = Start("QARPrtCreatePrtPadCom");

  // The count is asserted first because the next line reads element 0.
  ASSERT_EQ(Modals().size(), 1u);
  EXPECT_EQ(Modals()[0].message, QARMsgCatalog::BuildMessage("QARPrtErrorMsg", "PrtFilletInp7"));
  ASSERT_NE(Created(), nullptr) << "created without a profile, for the user to pick one";
  EXPECT_EQ(QARIPrtProfile_var(QARIPrism_var(Created())->GetProfile())->GetElementCount(), 0);
  EXPECT_STREQ(creation->GetCurrentStateName(), "ModifState");
}

TEST_F(LaunchCreationTest, WithoutARecordingJournalTheCreationIsTheSame) {
  // Has to come before the start, since the creation would otherwise be journaled while the
  // command starts.
  QARMacroJournal::StopRecording();
  Preselect(sketch);
  QARPrtCreatePrismCom* creation = Start("QARPrtCreatePrtPadCom");
  ASSERT_NE(Created(), nullptr);
  EXPECT_TRUE(creation->GetDefinitionCommand()->PushOKButton());
  EXPECT_EQ(QARMacroJournal::GetItemCount(), 0);
  EXPECT_NE(Created(), nullptr);
}

TEST_F(LaunchCreationTest, APocketAsFirstFeatureOfAnEmptyMainBodyShowsPrtInp9AndCreatesNothing) {
  QARSpecObject* empty = QARCreatePart("Empty");
  QARFrmEditor::OpenEditor(empty);
  QARSpecObject* emptyBody = QARSpecObject::From(QARIPrtPart_var(empty)->GetMainTool().get());
  // Taken after the editor is opened and before the command starts, so that a difference can come
  // only from the command.
  const std::string before = QARModelFingerprint(empty);

  // The command ends while it starts: the pointer is only compared.
  const QARCommand* creation = QARCommandSelector::Get().StartCommand("QARPrtCreatePrtPocketCom");

  EXPECT_FALSE(IsRunning(creation));
  ASSERT_EQ(Modals().size(), 1u);
  EXPECT_EQ(Modals()[0].message, QARMsgCatalog::BuildMessage("QARPrtErrorMsg", "PrtInp9"));
  EXPECT_EQ(Children(emptyBody), Strings{});
  EXPECT_EQ(QARModelFingerprint(empty), before);
  EXPECT_EQ(Journal(), Strings{});
}

TEST_F(LaunchCreationTest, ACreationWhoseFactoryGivesNothingEndsCancelledAtOnceLeavingModelAndJournal) {
  struct Case {
    const char* command;
    const char* shown;  // the null handle that reaches the creation's guard; the plain pad discards it
  };
  const Case cases[] = {{"QARPrtCreatePrtPadCom", nullptr},
                        {"QARPrtCreatePrtPocketCom", "QARIPocket"},
                        {"QARPrtCreatePrtPadDFCom", "QARIPad"},
                        {"QARPrtCreatePrtPocketDFCom", "QARIPocket"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    SetUp();
    Preselect(sketch);
    const std::string before = QARModelFingerprint(box.part);
    // Armed last before the start, so that the single refusal meets the command's own creation. It
    // is armed again for each row because it covers one creation.
    QARPrtFactoryControl::RefuseNextCreations(1);

    // The command ends while it starts: the pointer is only compared.
    const QARCommand* creation = QARCommandSelector::Get().StartCommand(c.command);

    EXPECT_FALSE(IsRunning(creation));
    EXPECT_EQ(Created(), nullptr);
    EXPECT_EQ(QARModelFingerprint(box.part), before);
    EXPECT_EQ(Journal(), Strings{}) << "the in-work object entry goes with the cancelled creation";
    ASSERT_FALSE(QARGetDPXRecords().empty());
    EXPECT_EQ(QARGetDPXRecords().back().kind, QARDPXRecord::Cancel);
    EXPECT_EQ(QARGetDPXRecords().back().command, creation);
    // The plain pad row expects no modal at all, and the others exactly one, whose text names the
    // interface: the QARPrtCreatePrtPadDFCom row gives "An empty handle of interface QARIPad was
    // used."
    ASSERT_EQ(Modals().size(), c.shown ? 1u : 0u);
    if (c.shown) {
      const std::string text = std::string("An empty handle of interface ") + c.shown + " was used.";
      EXPECT_EQ(Modals()[0].message, QARUnicodeString(text.c_str()));
    }
    TearDown();
  }
}

TEST_F(LaunchCreationTest, ThePlainGraphWaitsForASketchPickWhileThePartContextGraphCreatesAtOnce) {
  // Nothing is preselected here. QARPrtCreatePrtPadCom would create a pad without a profile in
  // that situation, whereas this graph stays in CSOState until a profile is picked.
  auto* plain = Start(new QARPrtCreatePadCom(QARCommandModeExclusive));
  EXPECT_STREQ(plain->GetCurrentStateName(), "CSOState");
  EXPECT_EQ(Created(), nullptr);

  // Pick returns the agent that took the element, so null would mean that the waiting state
  // accepts no sketch.
  EXPECT_NE(Pick(sketch), nullptr);

  EXPECT_STREQ(plain->GetCurrentStateName(), "ModifState");
  ASSERT_NE(Created(), nullptr);
  EXPECT_EQ(QARIPrism_var(Created())->GetSketch().get(), QARISpecObject_var(sketch).get());
}

TEST_F(LaunchCreationTest, AStackedCreationWorksBeforeTheCurrentFeatureUntilItIsCancelled) {
  // The second sketch stands after Pad.1. With it as the current feature, a pad found directly
  // after Pad.1 shows that the stacked start did not simply insert after the current feature.
  Part()->SetCurrentFeature(QARISpecObject_var(sketch));
  QARString name("PrismInStackedContext");
  auto* creation = Start(new QARPrtCreatePrtPadCom(&name, QARCommandModeExclusive));
  EXPECT_EQ(creation->GetDefinitionCommand()->GetStackedStatus(), 1);
  ASSERT_NE(Created(), nullptr) << "the new pad comes right after Pad.1, before the sketch that was current";

  creation->GetDefinitionCommand()->PushCancelButton();

  EXPECT_EQ(Part()->GetCurrentFeature().get(), QARISpecObject_var(sketch).get());
  EXPECT_EQ(Created(), nullptr);
}

TEST_F(LaunchCreationTest, ASketchThePrismRefusesIsDroppedWithItsKeySoThatTheUserPicksAgain) {
  struct Case {
    int code;
    const char* key;
  };
  const Case cases[] = {{PrtProfileOpen, "PrtSketchInp10"},
                        {PrtProfileIntersecting, "PrtSketchInp4"},
                        {PrtProfileEmpty, "PrtSketchInp6"},
                        {PrtProfileInvalid, "PrtSketchInp1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    SetUp();
    // Set before the pick, which is when the profile is judged. SetUp builds a new sketch for each
    // row, so the code of the previous row does not carry over.
    sketch->SetAttribute("ProfileValidity", c.code);
    // The answer must be queued before Pick, because the question is asked while the pick is being
    // handled.
    QARDlgQueueModalAnswer(QARDlgNoAnswer);  // do not keep the sketch
    auto* plain = Start(new QARPrtCreatePadCom(QARCommandModeExclusive));

    Pick(sketch);

    EXPECT_STREQ(plain->GetCurrentStateName(), "CSOState");
    EXPECT_EQ(Created(), nullptr) << "no prism was created";
    ASSERT_FALSE(Modals().empty());
    // Searches for the catalog text instead of comparing the whole message, so the message may
    // carry other text around it.
    EXPECT_NE(Modals().back().message.str().find(QARMsgCatalog::BuildMessage("QARPrtErrorMsg", c.key).str()),
              std::string::npos);
    TearDown();
  }
}

}  // namespace
}  // namespace prismlaunch
