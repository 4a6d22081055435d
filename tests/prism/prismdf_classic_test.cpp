// The drafted-filleted pad and pocket through their classic panel, as the user drives them: the
// group waits for its second limit, the first length, the draft angle and the three radii are typed
// in the panel, a dress-up is unchecked, Apply lays the group again, OK journals it and deletes the
// unwanted dress-up, Cancel takes the whole group away with its journal lines.
#include <gtest/gtest.h>

#include "prism/QARPrtPrismAxis.h"
#include "prism/QARPrtPrismHandle.h"
#include "prismdf_fixture.h"
#include "qar/catalogs.h"
#include "qar/handles.h"

namespace prismlaunch {
namespace {

using PrismDFClassicTest = prismdftest::PrismDFClassicTest;

// Runs from the launch to the first pick. The group opens without a second limit, so every button
// is off. One face picked in the view, with nothing pressed in the panel, is enough to complete it
// and turn OK and Apply on.
TEST_F(PrismDFClassicTest, ANewGroupWaitsForItsSecondLimitWithEveryDressUpWanted) {
  StartGroup("QARPrtCreatePadDFCom");

  EXPECT_STREQ(definition->GetCurrentStateName(), "StartState");
  EXPECT_EQ(OkSensitivity(), QARDlgDisable);
  EXPECT_EQ(ApplySensitivity(), QARDlgDisable);
  EXPECT_EQ(panel->GetButtonSensitivity(QARDlgWndBtnPreview), QARDlgDisable);
  // RadNeutral1 is a radio button, read through the same state call as the check boxes. It stands
  // for the neutral choice the panel opens with, and the next check holds that RadNeutral2 is off
  // at the same time.
  for (const char* check : {"ChkDraft", "ChkFillet1", "ChkFillet2", "ChkFillet3", "RadNeutral1"})
    EXPECT_EQ(StateOf(check), QARDlgCheck) << check;
  EXPECT_EQ(StateOf("RadNeutral2"), QARDlgUncheck);
  // This label goes with the missing limit: it shows while the second limit has no element and
  // must be hidden once the face is picked, as checked at the end.
  EXPECT_EQ(Find<QARDlgLabel>("LabStartLimIcon")->GetVisibility(), QARDlgShow);
  // The new group shares the session's defaults.
  EXPECT_DOUBLE_EQ(QARIDraft_var(definition->GetDraft())->GetAngle(1), 5.0);
  // GetFillet counts from 0 (0 lateral, 1 top, 2 bottom), while the panel's controls and the
  // prism's limits count from 1. ChkFillet2 therefore drives GetFillet(1).
  for (int fillet = 0; fillet < 3; ++fillet)
    EXPECT_DOUBLE_EQ(QARIEdgeFillet_var(definition->GetFillet(fillet))->GetRadius(), 2.0);
  // The panel shows none of the pad panel's other options.
  for (const char* absent : {"ChkSym", "ChkNormal", "FraProf", "ChkThin", "CmbEnd", "CmbStart"})
    EXPECT_EQ(panel->FindDialog(absent), nullptr) << absent;

  // The second limit is the bottom face of the box: the group is complete.
  PickFace(box.pad, "Bottom");

  EXPECT_STREQ(definition->GetCurrentStateName(), "PadNulState");
  EXPECT_TRUE(QARIPrism_var(Prism())->GetLimitingElement(2));
  EXPECT_EQ(OkSensitivity(), QARDlgEnable);
  EXPECT_EQ(ApplySensitivity(), QARDlgEnable);
  EXPECT_EQ(Find<QARDlgLabel>("LabStartLimIcon")->GetVisibility(), QARDlgHide);
}

// The third case repeats the pocket with one text replaced in the panel's own catalog. Only the
// length label may change to it; the title stays that of the second case.
TEST_F(PrismDFClassicTest, TheTitleAndTheLengthLabelComeFromThePanelsResources) {
  struct Case {
    const char* command;
    const char* overrideKey;  // a text of the panel's own catalog, or null
    const char* title;
    const char* label;
  };
  const Case cases[] = {
      {"QARPrtCreatePadDFCom", nullptr, "Drafted Filleted Pad Definition", "Length: "},
      {"QARPrtCreatePocketDFCom", nullptr, "Drafted Filleted Pocket Definition", "Depth: "},
      {"QARPrtCreatePocketDFCom", "PocketLabDim", "Drafted Filleted Pocket Definition", "Own text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Each case needs a new model and a new command, so the fixture is set up and torn down by
    // hand inside the loop. GoogleTest also runs SetUp before the body and TearDown after it, so
    // both must bear being run repeatedly.
    SetUp();
    // The text has to be in the catalog before the group starts, because the label is read from
    // the panel that StartGroup opens.
    if (c.overrideKey) QARSetSessionMessage("QARPrtPrismDFPanel", c.overrideKey, "Own text");
    StartGroup(c.command);

    EXPECT_EQ(panel->GetTitle(), QARUnicodeString(c.title));
    EXPECT_EQ(Find<QARDlgLabel>("LabEndValue")->GetTitle(), QARUnicodeString(c.label));
    TearDown();
  }
}

// Two separate rules are tested: a check box switches the sensitivity of its own frames, and each
// change in the panel makes the command recompute the buttons. The first part needs no second
// limit, the second part does.
TEST_F(PrismDFClassicTest, TheCheckBoxesEnableTheirFieldsAndRefreshTheButtonsAtOnce) {
  StartGroup("QARPrtCreatePadDFCom");
  struct Case {
    const char* check;
    // A list because one box can govern several frames: ChkDraft switches both the angle frame and
    // FraDraft2, each fillet box a single one.
    std::vector<const char*> fields;  // disabled while unchecked
  };
  const Case cases[] = {{"ChkDraft", {"FraDraftAngle", "FraDraft2"}},
                        {"ChkFillet1", {"FraFillet1"}},
                        {"ChkFillet2", {"FraFillet2"}},
                        {"ChkFillet3", {"FraFillet3"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.check);
    auto* check = Find<QARDlgCheckButton>(c.check);
    ASSERT_NE(check, nullptr);
    // Every box starts checked, so the first click unchecks it and the second checks it again. The
    // loop thus leaves all the dress-ups wanted for the steps that follow.
    ASSERT_TRUE(check->Click());
    for (const char* field : c.fields) EXPECT_EQ(Find<QARDialog>(field)->GetSensitivity(), QARDlgDisable) << field;
    ASSERT_TRUE(check->Click());
    for (const char* field : c.fields) EXPECT_EQ(Find<QARDialog>(field)->GetSensitivity(), QARDlgEnable) << field;
  }

  // Buttons follow the command's flags at each click: once the second limit is given, a click
  // that follows a stale state brings the buttons back.
  PickFace(box.pad, "Bottom");
  // OK is forced off by hand before each action. Without this it would already be on from the
  // pick, and the checks below would pass even if the action refreshed nothing.
  panel->SetOKSensitivity(QARDlgDisable);
  // This click leaves the third fillet unchecked, and OK still comes on: an unwanted dress-up does
  // not make the group incomplete.
  ASSERT_TRUE(Find<QARDlgCheckButton>("ChkFillet3")->Click());
  EXPECT_EQ(OkSensitivity(), QARDlgEnable);
  panel->SetOKSensitivity(QARDlgDisable);
  ASSERT_TRUE(Find<QARDlgRadioButton>("RadNeutral2")->Click());
  EXPECT_EQ(OkSensitivity(), QARDlgEnable);
  EXPECT_EQ(panel->GetNeutralState(), static_cast<unsigned long>(QARDlgCheck)) << "the second limit";
  panel->SetOKSensitivity(QARDlgDisable);
  Type("FraRadius1", 4.0);
  EXPECT_EQ(OkSensitivity(), QARDlgEnable) << "a radius typed refreshes the buttons";
}

TEST_F(PrismDFClassicTest, ThePanelsSecondLimitSelectorTakesTheCommandBackToTheSecondLimit) {
  StartGroup("QARPrtCreatePadDFCom");
  PickFace(box.pad, "Bottom");
  ASSERT_STREQ(definition->GetCurrentStateName(), "PadNulState");

  auto* selector = Find<SelectorField>("FraStart3");
  ASSERT_TRUE(selector && selector->GetEditor());
  // Selecting the only line of the field's editor plays the user's click in it. The command must
  // leave the nul state and wait for a limit again, although the prism already has one.
  ASSERT_TRUE(selector->GetEditor()->SelectLine(0));

  EXPECT_STREQ(definition->GetCurrentStateName(), "StartState");
}

// Apply only makes an unchecked fillet inactive and keeps the feature, which is what lets the next
// Apply bring back the same one. Deletion is left to OK.
TEST_F(PrismDFClassicTest, AFilletUncheckedAtOneApplyAndCheckedAtTheNextComesBack) {
  StartGroup("QARPrtCreatePadDFCom");
  PickFace(box.pad, "Bottom");
  auto* check = Find<QARDlgCheckButton>("ChkFillet2");

  ASSERT_TRUE(check->Click());
  ASSERT_TRUE(definition->PushApplyButton());
  EXPECT_TRUE(IsInactive(definition->GetFillet(1)));

  ASSERT_TRUE(check->Click());
  ASSERT_TRUE(definition->PushApplyButton());
  EXPECT_FALSE(IsInactive(definition->GetFillet(1)));
  EXPECT_EQ(QARIEdgeFillet_var(definition->GetFillet(1))->GetEdges().Size(), 4) << "on the four top edges";
}

TEST_F(PrismDFClassicTest, TheHandlesOfferNoKindAndTheStartHandleAsksForTheSecondLimit) {
  StartGroup("QARPrtCreatePadDFCom");
  PickFace(box.pad, "Bottom");
  // Gives the item names of the menu last built for a handle. No menu and an empty menu both give
  // an empty list, so the right clicks on the limit handles are asserted separately.
  auto names = [](const QARAuiBasicHandle* handle) {
    Strings items;
    if (const QARDlgContextualMenu* menu = handle->GetLastContextualMenu())
      for (const QARDialog* item : menu->GetDialogChildren()) items.push_back(item->GetName());
    return items;
  };

  definition->GetDirectionArrow()->RightClick();
  EXPECT_EQ(names(definition->GetDirectionArrow()), Strings{}) << "the direction keeps its kind";
  ASSERT_TRUE(definition->GetLimitHandle(1)->RightClick());
  EXPECT_EQ(names(definition->GetLimitHandle(1)), Strings{});
  ASSERT_TRUE(definition->GetLimitHandle(2)->RightClick());
  EXPECT_EQ(names(definition->GetLimitHandle(2)), Strings{"ItemSel"});

  // Passing an item's name also chooses that item. It leads to the same state as the panel's
  // second limit selector.
  ASSERT_TRUE(definition->GetLimitHandle(2)->RightClick("ItemSel"));
  EXPECT_STREQ(definition->GetCurrentStateName(), "StartState");
}

TEST_F(PrismDFClassicTest, OkLaysTheGroupJournalsItAndDeletesTheUncheckedFillet) {
  StartGroup("QARPrtCreatePadDFCom");
  PickFace(box.pad, "Bottom");
  // The typed values differ from one another, so the journal shows where each one went: 35 in
  // put_Value, 7 in AddNewDraft, 1 and 3 in the two fillets. The 1.5 belongs to the unchecked top
  // fillet and must appear nowhere.
  Type("FraEnd2", 35.0);
  Type("FraDraftAngle", 7.0);
  Type("FraRadius1", 1.0);
  Type("FraRadius2", 1.5);
  Type("FraRadius3", 3.0);
  ASSERT_TRUE(Find<QARDlgCheckButton>("ChkFillet2")->Click());

  ASSERT_TRUE(definition->PushApplyButton());

  // The features are fetched while the definition command is still running, since the draft,
  // lateral and bottom ones are read again after OK has ended the creation.
  const QARISpecObject_var draft = definition->GetDraft();
  const QARISpecObject_var lateral = definition->GetFillet(0);
  const QARISpecObject_var top = definition->GetFillet(1);
  const QARISpecObject_var bottom = definition->GetFillet(2);
  EXPECT_TRUE(IsInactive(top)) << "the unchecked fillet is switched off";
  for (const QARISpecObject_var& kept : {draft, lateral, bottom}) EXPECT_FALSE(IsInactive(kept));
  EXPECT_EQ(QARIDraft_var(draft)->GetFaces().Size(), 4) << "one lateral face per line of the sketch";
  EXPECT_EQ(QARIEdgeFillet_var(lateral)->GetEdges().Size(), 4);
  EXPECT_EQ(QARIEdgeFillet_var(bottom)->GetEdges().Size(), 4);
  double x = 0, y = 0, z = 0;
  ASSERT_EQ(QARIDraft_var(draft)->GetPullingDirection(x, y, z), S_OK);
  EXPECT_DOUBLE_EQ(z, 1.0) << "a pad pulls along its direction";
  // The one line present is the creation of the pad with its starting length of 20. The typed 35
  // is already applied to the group but is written only by OK.
  EXPECT_EQ(Journal(), Strings{"pad1 = part1.AddNewPad(sketch1, 20)"}) << "Apply journals nothing";

  ASSERT_TRUE(definition->PushOKButton());

  EXPECT_FALSE(IsRunning(creation));
  // ConstRadEdgeFillet.2 is gone and the third fillet keeps its number: OK deletes the unwanted
  // feature without renaming the others.
  EXPECT_EQ(Group(), (Strings{"Pad.2", "Draft.1", "ConstRadEdgeFillet.1", "ConstRadEdgeFillet.3"}));
  // The prism and its kept dress-ups are what the user has selected afterwards.
  Strings selected;
  // The selection set counts from 1, so the loop includes GetSize() itself. Elements that are not
  // paths are passed over.
  for (int i = 1; i <= editor->GetCSO()->GetSize(); ++i)
    if (auto* path = dynamic_cast<QARPathElement*>(editor->GetCSO()->GetElement(i)))
      selected.push_back(QARSpecObject::From(path->GetLeafElement())->GetName().str());
  EXPECT_EQ(selected, (Strings{"Pad.2", "Draft.1", "ConstRadEdgeFillet.1", "ConstRadEdgeFillet.3"}));
  // The prism's limits, the draft on its four lateral faces, the lateral and bottom fillets on
  // their four edges each; nothing of the top fillet.
  EXPECT_EQ(Journal(), (Strings{"pad1 = part1.AddNewPad(sketch1, 20)",
                                "limit1.put_LimitMode 4",
                                "limit1.put_LimitingElement ref(reference1)",
                                "parameter1.put_Value 35",
                                "draft1 = part1.AddNewDraft(Nothing, ref(reference2), 0, Nothing, 0, 0, 1, 0, 7, 0)",
                                "draft1.SetPullingDirection 0, 0, 1",
                                "draft1.put_PullingDirectionElement ref(reference3)",
                                "draft1.AddFaceToDraft ref(reference4)",
                                "draft1.AddFaceToDraft ref(reference5)",
                                "draft1.AddFaceToDraft ref(reference6)",
                                "draft1.AddFaceToDraft ref(reference7)",
                                "part1.Update",
                                "constRadEdgeFillet1 = part1.AddNewSolidEdgeFilletWithConstantradius(Nothing, 1, 1)",
                                "constRadEdgeFillet1.AddObjectToFillet ref(reference8)",
                                "constRadEdgeFillet1.AddObjectToFillet ref(reference9)",
                                "constRadEdgeFillet1.AddObjectToFillet ref(reference10)",
                                "constRadEdgeFillet1.AddObjectToFillet ref(reference11)",
                                "constRadEdgeFillet2 = part1.AddNewSolidEdgeFilletWithConstantradius(Nothing, 1, 3)",
                                "constRadEdgeFillet2.AddObjectToFillet ref(reference12)",
                                "constRadEdgeFillet2.AddObjectToFillet ref(reference13)",
                                "constRadEdgeFillet2.AddObjectToFillet ref(reference14)",
                                "constRadEdgeFillet2.AddObjectToFillet ref(reference15)"}));
  // The next group starts from this one's angle and lateral radius.
  EXPECT_DOUBLE_EQ(QARIPrtDraft_var(draft)->GetDefaultAngle(), 7.0);
  EXPECT_DOUBLE_EQ(QARIPrtEdgeFillet_var(lateral)->GetDefaultRadius(), 1.0);
  // The part was updated from the group's end, the bottom fillet.
  ASSERT_FALSE(QARPrtUpdateCom::GetStarts().empty());
  // The start must be the last feature kept. Starting from an earlier one, such as the draft,
  // would fail here.
  EXPECT_EQ(QARPrtUpdateCom::GetStarts().back().get(), bottom.get());
}

TEST_F(PrismDFClassicTest, ThePullingDirectionFollowsAPadAndOpposesAPocket) {
  struct Case {
    const char* command;
    double z;
  };
  for (const Case& c : {Case{"QARPrtCreatePadDFCom", 1.0}, Case{"QARPrtCreatePocketDFCom", -1.0}}) {
    SCOPED_TRACE(c.command);
    SetUp();
    StartGroup(c.command);
    PickFace(box.pad, "Bottom");
    // The expected pull is relative to the prism's own direction, not a fixed sign. For a pocket
    // whose direction has z = -1, the factor -1 gives a pull of +1; for a pad the two are equal.
    const double along = QARIPrism_var(Prism())->GetDirectionVector().GetZ();

    ASSERT_TRUE(definition->PushApplyButton());

    double x = 0, y = 0, z = 0;
    ASSERT_EQ(QARIDraft_var(definition->GetDraft())->GetPullingDirection(x, y, z), S_OK);
    EXPECT_DOUBLE_EQ(z, c.z * along);
    TearDown();
  }
}

TEST_F(PrismDFClassicTest, CancelTakesTheWholeGroupAwayAndLeavesTheJournalWritable) {
  for (const char* command : {"QARPrtCreatePadDFCom", "QARPrtCreatePocketDFCom"}) {
    SCOPED_TRACE(command);
    SetUp();
    const std::string before = QARModelFingerprint(box.part);
    StartGroup(command);
    PickFace(box.pad, "Bottom");
    Type("FraDraftAngle", 9.0);
    // Apply is pushed first so that Cancel has a group already laid to remove, not just a panel to
    // close.
    ASSERT_TRUE(definition->PushApplyButton());

    ASSERT_TRUE(definition->PushCancelButton());

    EXPECT_FALSE(IsRunning(creation));
    EXPECT_EQ(QARModelFingerprint(box.part), before);
    // Even the AddNewPad line, which is in the journal while the group is being defined, has to be
    // gone.
    EXPECT_EQ(Journal(), Strings{});
    EXPECT_TRUE(IsJournalWritable()) << "the cancelled group left the journal forbidden";
    TearDown();
  }
}

TEST_F(PrismDFClassicTest, ASecondLimitOnAnotherBodyIsRefusedWithPrtLimitInp6) {
  QARTestSecondBody second = QARAddSecondBody(box.part);
  StartGroup("QARPrtCreatePadDFCom");

  PickFace(second.pad, "Top");

  // Exactly one message box is expected, so a refusal told twice would fail too. The size is
  // asserted first because the next line reads element 0.
  ASSERT_EQ(Modals().size(), 1u);
  EXPECT_EQ(Modals()[0].message, QARMsgCatalog::BuildMessage("QARPrtErrorMsg", "PrtLimitInp6"));
  EXPECT_FALSE(QARIPrism_var(Prism())->GetLimitingElement(2));
  // The nul state alone does not mean a complete group: it is also reached after a refusal, with
  // no limiting element and OK off.
  EXPECT_EQ(OkSensitivity(), QARDlgDisable);
  // The graph is back in its nul state: the selector asks for the second limit again.
  EXPECT_STREQ(definition->GetCurrentStateName(), "PadNulState");
  // The selector puts the command back to waiting for the limit; the pick that follows relies on
  // it. The refusal must not prevent a valid face from being taken afterwards.
  ASSERT_TRUE(Find<SelectorField>("FraStart3")->GetEditor()->SelectLine(0));
  PickFace(box.pad, "Bottom");
  EXPECT_TRUE(QARIPrism_var(Prism())->GetLimitingElement(2));
}

}  // namespace
}  // namespace prismlaunch
