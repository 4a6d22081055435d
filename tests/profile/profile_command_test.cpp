// The profile definition command driven through its classic panel as the user would: edges of the
// profile's sketch grouped into sub-elements, whole sketches taken in whole-geometry mode, edges
// of another sketch refused, the modes switched with the radio buttons, and the current command.
#include <gtest/gtest.h>

#include "profile/QARPrtGoToProfileDefRunCmd.h"
#include "profile_support.h"
#include "qar/catalogs.h"
#include "qar/errors.h"

namespace profiletest {
namespace {

// Runs the profile command as a user would and checks the profile's elements, the panel's lines
// and the command's state after each gesture. In SubState a picked edge makes an element or
// changes the last one; in ProfState a picked sketch becomes the element and the command moves to
// NulState. The choice between the two modes is static in QARPrtModifyProfileCom, so it outlives a
// command, and tests that depend on it set it before Start.
TEST_F(ProfileTest, AnEmptyProfileInSubElementModeGoesToEdgePickingAndGroupsTheEdgesOfOneSketch) {
  Start();
  EXPECT_STREQ(command->GiveMyClassName(), "ZVNGoToProfileDef");
  ASSERT_EQ(State(), "SubState");
  // OK is disabled while the profile is empty; the first edge picked enables it.
  EXPECT_EQ(Panel()->GetButtonSensitivity(QARDlgWndBtnOK), QARDlgDisable);
  EXPECT_EQ(Panel()->IsSubElementChecked(), 1);

  PickEdge(box.sketch, "Line.1");
  EXPECT_EQ(Elements(), (std::vector<std::string>{"Sketch.1:Line.1"}));
  EXPECT_EQ(Panel()->GetButtonSensitivity(QARDlgWndBtnOK), QARDlgEnable);
  // The count includes the edge named in the line: one pick reads 1 edge, three picks read 3
  // edges.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Sketch.1|\\Sketch.1:Line.1 and 1 edge"}));

  // With no current element, further edges go into the last element; the same edge twice leaves it.
  PickEdge(box.sketch, "Line.2");
  PickEdge(box.sketch, "Line.3");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Sketch.1|\\Sketch.1:Line.1 and 3 edges"}));
  PickEdge(box.sketch, "Line.3");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Sketch.1|\\Sketch.1:Line.1 and 2 edges"}));
  EXPECT_EQ(Elements().size(), 1u);
  // The new element, then each of the three toggles.
  EXPECT_EQ(pad->refreshes, 4);

  QARIMfSuperBRep_var element(QARIPrtProfile_var(profile)->GetElement(1));
  ASSERT_TRUE(element);
  EXPECT_TRUE(element->GetPropagation());
  // After a pick the selector is empty again and the state is unchanged, so the command is ready
  // for another edge.
  EXPECT_EQ(command->GetEdgeSelector()->IsOutputSet(), 0);
  EXPECT_STREQ(command->GetCurrentStateName(), "SubState");
}

TEST_F(ProfileTest, AddStartsANewElementForTheNextEdge) {
  Start();
  PickEdge(box.sketch, "Line.1");

  // Without Add, Line.2 would be grouped into the element of Line.1 and the panel would show one
  // line instead of two.
  ASSERT_TRUE(Panel()->GetAddButton()->Push());
  PickEdge(box.sketch, "Line.2");

  EXPECT_EQ(Elements(), (std::vector<std::string>{"Sketch.1:Line.1", "Sketch.1:Line.2"}));
  EXPECT_EQ(Lines().size(), 2u);
}

struct RefusedEdgeCase {
  const char* name;
  // The other-sketch case needs an element already in the profile, since that element fixes the
  // sketch the edges must come from. An edge of a solid is refused even when the profile is empty.
  bool profileHasElement;
  const char* owner;  // "Sketch.2" or "Pad.1"
  const char* edge;
};

TEST_F(ProfileTest, AnEdgeOfAnotherSketchOrOfASolidIsRefusedWithTheProfileInputError) {
  const std::vector<RefusedEdgeCase> cases = {
      {"edge of another sketch than the profile's", true, "Sketch.2", "Line.1"},
      {"edge of a solid", false, "Pad.1", "Top/Front"},
  };
  for (const RefusedEdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    if (c.profileHasElement)
      QARIPrtProfile_var(profile)->AddElement(QARISpecObject_var(SubElement(box.sketch, "Line.1").get()));
    // Read after the optional AddElement: one element is expected back in the first case and none
    // in the second.
    const std::vector<std::string> before = Elements();
    Start();
    // A profile that holds elements waits for Add before it takes edges.
    if (c.profileHasElement) {
      ASSERT_TRUE(Panel()->GetAddButton()->Push());
    }
    ASSERT_EQ(State(), "SubState");

    PickEdge(box.part->FindByName(c.owner), c.edge);

    EXPECT_EQ(Elements(), before);
    ASSERT_EQ(Modals().size(), 1u);
    EXPECT_EQ(Modals()[0].name, "QARPrtErrorPanel2");
    // The expected text is built from the catalog, so rewording the message there does not break
    // the test.
    EXPECT_EQ(Modals()[0].message.str(), QARMsgCatalog::BuildMessage("QARPrtErrorMsg", "PrtProfileInp1").str());
    EXPECT_EQ(command->GetEdgeSelector()->IsOutputSet(), 0);
    EXPECT_EQ(State(), "SubState");
    TearDown();
  }
}

TEST_F(ProfileTest, InWholeGeometryModeAPickedSketchBecomesTheOnlyElement) {
  QARPrtModifyProfileCom::SetSubElementMode(0);
  Start();
  ASSERT_EQ(State(), "ProfState");
  EXPECT_EQ(Panel()->GetWholeGeometryButton()->GetState(), QARDlgCheck);

  PickFeature(sketch2);

  EXPECT_EQ(Elements(), (std::vector<std::string>{"Sketch.2"}));
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Sketch.2|whole geometry"}));
  EXPECT_EQ(State(), "NulState");
  EXPECT_EQ(command->GetSketchSelector()->IsOutputSet(), 0);

  // An element must be removed before another sketch can be taken.
  ASSERT_TRUE(Panel()->GetAddButton()->Push());
  // Add leaves the command in NulState here, while in sub-element mode it leads to SubState, so
  // the pick of Sketch.1 that follows changes nothing.
  EXPECT_EQ(State(), "NulState");
  PickFeature(box.sketch);
  EXPECT_EQ(Elements(), (std::vector<std::string>{"Sketch.2"}));
}

struct ModeSwitchCase {
  const char* name;
  // Both startMode and mode use 1 for sub-elements and 0 for whole geometry, the values
  // SetSubElementMode takes.
  int startMode;
  bool clickSubElements;
  const char* state;
  int mode;
};

TEST_F(ProfileTest, TheRadioButtonsSwitchTheModeOnlyWhenItChanges) {
  const std::vector<ModeSwitchCase> cases = {
      {"sub-elements to whole geometry", 1, false, "ProfState", 0},
      {"whole geometry to sub-elements", 0, true, "SubState", 1},
      {"sub-elements clicked again", 1, true, "SubState", 1},
  };
  for (const ModeSwitchCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // Set for each case because the static mode carries over: the first case ends with 0.
    QARPrtModifyProfileCom::SetSubElementMode(c.startMode);
    Start();

    QARDlgRadioButton* button = c.clickSubElements ? Panel()->GetSubElementButton() : Panel()->GetWholeGeometryButton();
    button->Click();

    EXPECT_EQ(State(), c.state);
    EXPECT_EQ(QARPrtModifyProfileCom::GetSubElementMode(), c.mode);
    TearDown();
  }
}

TEST_F(ProfileTest, AProfileWithElementsOpensInTheModeOfItsFirstElementAndTheModeIsKeptAfterwards) {
  // Starts from the mode that contradicts the edge element added next, so reading 1 after Start
  // shows that the element decided and that the static mode was changed with it.
  QARPrtModifyProfileCom::SetSubElementMode(0);
  QARIPrtProfile_var(profile)->AddElement(QARISpecObject_var(SubElement(box.sketch, "Line.1").get()));
  Start();
  EXPECT_EQ(QARPrtModifyProfileCom::GetSubElementMode(), 1);
  EXPECT_EQ(Panel()->IsSubElementChecked(), 1);
  ASSERT_TRUE(Panel()->PushCancel());

  // The next command on an empty profile opens in the mode the previous one left.
  QARPrtModifyProfileCom::SetSubElementMode(0);
  QARSpecObject_var empty = QARSpecObject_var::Adopt(QARSpecObject::Create("Profile", "Profile.2"));
  box.pad->InsertChild(empty.get());
  // Start takes no argument, so the new profile reaches it through the fixture's member. The local
  // handle keeps Profile.2 alive until the test ends.
  profile = empty.get();
  Start();
  EXPECT_EQ(State(), "ProfState");
  EXPECT_EQ(Panel()->IsSubElementChecked(), 0);
}

TEST_F(ProfileTest, TheCommandStackStartsTheCommandThroughTheProfilesRunCommand) {
  QARIZVNRunCommand_var run(profile);
  ASSERT_TRUE(run);
  // CreateCommand gives null on this extension; RunCommand is the call that makes the command.
  EXPECT_EQ(run->CreateCommand(nullptr, nullptr, nullptr, QARCommandModeShared), nullptr);
  pad = new PadCommand(box.pad);
  QARCommandSelector::Get().StartCommand(pad);
  QARBaseUnknown_var feature(profile);

  // RunCommand returns the command without starting it, so the caller hands it to the selector,
  // which stacks it on the pad command.
  command = dynamic_cast<QARPrtModifyProfileCom*>(run->RunCommand(feature, nullptr, nullptr, QARCommandModeShared));
  ASSERT_NE(command, nullptr);
  QARCommandSelector::Get().StartCommand(command);

  EXPECT_EQ(State(), "SubState");
  // The pad command stays the current QARPrtModifyCmd while the profile command runs above it;
  // internal feature commands keep a current of their own.
  EXPECT_EQ(QARPrtModifyCmd::GetCurrent(), pad);
  PickEdge(box.sketch, "Line.4");
  EXPECT_EQ(Elements(), (std::vector<std::string>{"Sketch.1:Line.4"}));
}

TEST_F(ProfileTest, BuildingTheCommandWithoutAProfileRaisesTheNullHandleError) {
  bool raised = false;
  try {
    auto* unused = new QARPrtModifyProfileCom(1, QARISpecObject_var(), QARCommandModeShared);
    // Reached only if the constructor does not throw; the command is then released and the test
    // fails because raised is still false.
    unused->Release();
  } catch (QARError* error) {
    raised = true;
    error->Flush();
  }
  EXPECT_TRUE(raised);
  // A constructor that throws leaves no object, so a current command registered before the error
  // would be a dangling pointer.
  EXPECT_EQ(QARPrtModifyInternalFeatureCmd::GetCurrent(), nullptr);
}

TEST_F(ProfileTest, TheCurrentInternalFeatureCommandIsClearedWhenItGoesUnlessAnotherWasMadeSince) {
  Start();
  EXPECT_EQ(QARPrtModifyInternalFeatureCmd::GetCurrent(), command);
  ASSERT_TRUE(Panel()->PushCancel());
  // Destruction is delayed, so the current command is read only after the pending ones have been
  // processed.
  QARProcessDelayedDestructions();
  EXPECT_EQ(QARPrtModifyInternalFeatureCmd::GetCurrent(), nullptr);

  auto* first = new QARPrtModifyProfileCom(1, QARISpecObject_var(profile), QARCommandModeShared);
  auto* second = new QARPrtModifyProfileCom(1, QARISpecObject_var(profile), QARCommandModeShared);
  // The second command has replaced the first as current, so the first may clear the current only
  // if it is still the one registered; otherwise its end would wipe out the second.
  first->Release();
  QARProcessDelayedDestructions();
  EXPECT_EQ(QARPrtModifyInternalFeatureCmd::GetCurrent(), second);
  second->Release();
  QARProcessDelayedDestructions();
  EXPECT_EQ(QARPrtModifyInternalFeatureCmd::GetCurrent(), nullptr);
}

TEST_F(ProfileTest, TheResourceChainNamesTheCommandThenItsBase) {
  Start();
  EXPECT_STREQ(command->GetResourceFilename(0), "QARPrtModifyProfileCom");
  EXPECT_STREQ(command->GetResourceFilename(1), "QARPrtModifyInternalFeatureCmd");
  // Compared with the base's own answer at index 0, not with a literal: two names come first, so
  // the base's chain begins at index 2.
  EXPECT_STREQ(command->GetResourceFilename(2), command->QARMMUIPanelStateCmd::GetResourceFilename(0));
}

}  // namespace
}  // namespace profiletest
