// The drafted-filleted pad and pocket through their widget panel: the dialog framed for the kind,
// the widget filled from the prism and the dress-ups, the second limit asked for by a click in its
// selector, the check boxes and the neutral-element combo read by the command, the reverse button,
// the Preview button laying the group, OK and Cancel through the dialog.
#include <gtest/gtest.h>

#include "prism/QARPrtModifyPrismDFCom.h"
#include "prism/QARPrtPrismDFPanelVid.h"
#include "prism/QARPrtPrismDFPanelVidWidget.h"
#include "prismdf_fixture.h"
#include "qar/features/draftfillet.h"
#include "qar/features/update.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/vidcontrols.h"
#include "qar/vidstyles.h"
#include "qar/widgets.h"

namespace prismlaunch {
namespace {

// Drives a drafted-filleted group through its widget panel instead of the classic one: the fixture
// finds a control by name in the widget, acts on it as the user would, and the tests then compare
// the panel, the features of the group and the journal. The lookups start from the running
// command, so StartGroup has to come before them. Preview, OK and Cancel are pressed on the dialog
// that frames the widget, not on the widget itself.
class PrismDFWidgetTest : public prismdftest::PrismDFTest {
 protected:
  void SetUp() override {
    PrismDFTest::SetUp();
    // Has to be set before a group starts, since the command already has its panel when StartGroup
    // returns.
    QARSetVidDisplayRequired(true);
  }
  // Hides the base version, which is not virtual, so the widget checks run only when the call is
  // made on this fixture type.
  void StartGroup(const char* command) {
    PrismDFTest::StartGroup(command);
    // A fatal assertion in the base StartGroup leaves only that function, so the definition is
    // checked again here before Widget() goes through it.
    ASSERT_NE(definition, nullptr);
    ASSERT_NE(Widget(), nullptr);
  }
  QARVidFraDialog* Dialog() const { return definition->GiveMyVidPanel(); }
  QARPrtPrismDFPanelVidWidget* Widget() const { return definition->GetDFVidWidget(); }
  template <class Control>
  Control* Child(const char* name) const {
    // Gives null both for a name the widget does not have and for a child of another type; the
    // test of the reduced style relies on this to show that a frame is absent.
    return dynamic_cast<Control*>(Widget()->RetrieveSypNamedObject(name));
  }
  bool Type(const char* frame, double value) const {
    auto* parameterFrame = Child<QARKstVidParameterFrame>(frame);
    // A missing frame counts as a failed entry, so callers need a single check for both cases.
    return parameterFrame && SUCCEEDED(parameterFrame->TypeValue(value));
  }
  // Serves the check boxes as well as the push buttons, so a check box has to be reachable as a
  // QARVidCtlButton. The name must exist in the style in use, because the result is used directly.
  bool Click(const char* button) const { return Child<QARVidCtlButton>(button)->PerformClick(); }
  // True only when both buttons are enabled; a false result says that at least one is disabled,
  // not which.
  bool OkAndPreviewEnabled() const {
    return Dialog()->GetButtonEnableFlag(QARVidButtonOK) && Dialog()->GetButtonEnableFlag(QARVidButtonPreview);
  }
};

TEST_F(PrismDFWidgetTest, TheDialogIsFramedForItsKindAndTheWidgetFilledFromTheGroup) {
  struct Case {
    const char* command;
    const char* icon;
  };
  for (const Case& c :
       {Case{"QARPrtCreatePadDFCom", "I_PadDF.png"}, Case{"QARPrtCreatePocketDFCom", "I_PocketDF.png"}}) {
    SCOPED_TRACE(c.command);
    // Each case gets its own scene by calling SetUp and TearDown by hand. The framework's own
    // SetUp has already run before the first case and its TearDown follows the last, so both must
    // bear being called twice in a row.
    SetUp();
    StartGroup(c.command);

    EXPECT_EQ(definition->GiveMyPanel(), nullptr) << "the widget panel replaces the classic one";
    EXPECT_EQ(Dialog()->GetIconName(), QARString(c.icon));
    const QARUnicodeString name = creation->GetCreatedFeature()->GetDisplayName();
    // The title is built from the feature's display name, so the test does not depend on the
    // number the new prism receives.
    EXPECT_EQ(Dialog()->GetTitle(), QARUnicodeString("Drafted Filleted ") + name);
    // Equality on the whole mask also rules out any further standard button.
    EXPECT_EQ(Dialog()->GetStandardButtons(), QARVidButtonOK | QARVidButtonCancel | QARVidButtonPreview);
    EXPECT_EQ(Dialog()->GetButtonLabel(QARVidButtonPreview), QARUnicodeString("Preview"));
    EXPECT_EQ(Dialog()->GetVisibleFlag(), 1);
    EXPECT_FALSE(OkAndPreviewEnabled()) << "the second limit is missing";

    auto* length = Child<QARKstVidParameterFrame>("PrismDFFirstLengthParm");
    EXPECT_EQ(length->GetEditorName(), QARString("FirstLengthEditor"));
    EXPECT_EQ(length->HasFocus(), 1) << "the main editor has the focus";
    // Pointers are compared, not values: the frame must edit the draft's own angle parameter, and
    // an equal copy would not pass. The radii below are checked the same way.
    EXPECT_EQ(Child<QARKstVidParameterFrame>("PrismDFDrafAngleParm")->GetParameter(),
              QARIDraft_var(definition->GetDraft())->GetAngleParameter(1).get());
    // The order follows the fillet indices: 0 lateral, 1 top, 2 bottom.
    const char* const radii[] = {"PrismDFFilletLatParm", "PrismDFFilletTopParm", "PrismDFFilletBotParm"};
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(Child<QARKstVidParameterFrame>(radii[i])->GetParameter(),
                QARIEdgeFillet_var(definition->GetFillet(i))->GetRadiusParameter().get())
          << radii[i];
    auto* combo = Child<QARVidCtlSimpleCombo>("PrismDFDraftAngleCombo");
    ASSERT_EQ(combo->GetLineCount(), 2);
    EXPECT_EQ(combo->GetLineText(0), QARUnicodeString("First Limit"));
    EXPECT_EQ(combo->GetSelectedIndex(), 0);
    EXPECT_EQ(Child<QARVidGPLabel>("PrismDFFilletTopLabel")->GetText(), QARUnicodeString("First Limit Radius:"));
    // This flag is set while the first length frame also reports the focus, so the two are
    // independent: one marks the awaited selection, the other the editor that takes typing.
    EXPECT_EQ(Child<QARKstVidSelector>("PrismDFSecondLengthSelector")->GetHasFocus(), 1)
        << "the command waits for the second limit";
    TearDown();
  }
}

TEST_F(PrismDFWidgetTest, TheSecondLimitIsShownAndAClickInItsSelectorAsksForItAgain) {
  StartGroup("QARPrtCreatePadDFCom");
  auto* selector = Child<QARKstVidSelector>("PrismDFSecondLengthSelector");

  PickFace(box.pad, "Bottom");

  // The pick supplies the missing limit, so the command leaves the state that waits for it; the
  // click further down brings it back to StartState and raises the selector's flag again.
  EXPECT_STREQ(definition->GetCurrentStateName(), "PadNulState");
  EXPECT_EQ(selector->GetFeatureInSelector(),
            QARIPrism_var(creation->GetCreatedFeature())->GetLimitingElement(2).get());
  EXPECT_EQ(selector->GetHasFocus(), 0);
  EXPECT_TRUE(OkAndPreviewEnabled());

  ASSERT_TRUE(selector->ClickEditor());

  EXPECT_STREQ(definition->GetCurrentStateName(), "StartState");
  EXPECT_EQ(selector->GetHasFocus(), 1);
}

TEST_F(PrismDFWidgetTest, TheCommandReadsTheWidgetsChecksAndNeutralElementAtPreview) {
  StartGroup("QARPrtCreatePadDFCom");
  PickFace(box.pad, "Bottom");
  ASSERT_TRUE(Type("PrismDFDrafAngleParm", 4.0));
  ASSERT_TRUE(Child<QARVidCtlSimpleCombo>("PrismDFDraftAngleCombo")->SelectLine(1));
  // Every box starts checked: the user unchecks the bottom fillet.
  for (const char* check :
       {"PrismDFDraftAngleCheck", "PrismDFFilletLatCheck", "PrismDFFilletTopCheck", "PrismDFFilletBotCheck"})
    EXPECT_EQ(Child<QARVidCtlCheckBox>(check)->GetCheckState(), QARVidChecked) << check;
  ASSERT_TRUE(Click("PrismDFFilletBotCheck"));
  EXPECT_TRUE(OkAndPreviewEnabled());
  EXPECT_EQ(Child<QARKstVidParameterFrame>("PrismDFFirstLengthParm")->HasFocus(), 1)
      << "a check box gives the focus back to the first length";

  ASSERT_TRUE(Dialog()->PressPreview());

  const QARISpecObject_var secondLimit = QARIPrism_var(creation->GetCreatedFeature())->GetLimitingElement(2);
  EXPECT_EQ(QARIDraft_var(definition->GetDraft())->GetNeutralElement().get(), secondLimit.get())
      << "the neutral element is the second limit's element";
  EXPECT_TRUE(IsInactive(definition->GetFillet(2))) << "the unchecked bottom fillet is switched off";
  for (int kept : {0, 1}) EXPECT_FALSE(IsInactive(definition->GetFillet(kept)));
  EXPECT_FALSE(IsInactive(definition->GetDraft()));
}

TEST_F(PrismDFWidgetTest, AStyleWithoutSomeChildrenStillServesAndTheCommandReadsItsDefaults) {
  // No neutral-element combo, no top radius frame, no check boxes at all.
  QARVidSetSessionStyle("QARPrtPrismDFPanelVidWidget.sypstyle",
                        "[Default]\n"
                        "PrismDFFirstLengthParm = QARKstVidParameterFrame\n"
                        "PrismDFSecondLengthSelector = QARKstVidSelector\n"
                        "PrismDFFilletLatParm = QARKstVidParameterFrame\n"
                        "PrismDFFilletBotParm = QARKstVidParameterFrame\n");
  StartGroup("QARPrtCreatePadDFCom");
  // Both variables start with values the getters must overwrite, 0 becoming -1 and 1 becoming 0,
  // so a getter that left its argument alone would be caught.
  int line = 0;
  Widget()->GetNeutralElementCheck(line);
  EXPECT_EQ(line, -1);
  unsigned char checked = 1;
  Widget()->GetFilletTopCheck(checked);
  EXPECT_EQ(checked, 0);
  // The frames the style does keep must still be connected to their parameters.
  EXPECT_TRUE(Child<QARKstVidParameterFrame>("PrismDFFilletLatParm")->GetParameter());
  EXPECT_EQ(Child<QARKstVidParameterFrame>("PrismDFFilletTopParm"), nullptr);

  PickFace(box.pad, "Bottom");
  ASSERT_TRUE(Dialog()->PressPreview());

  // Nothing is checked: every dress-up is switched off, the neutral element stays on the top face.
  EXPECT_TRUE(IsInactive(definition->GetDraft()));
  for (int fillet = 0; fillet < 3; ++fillet) EXPECT_TRUE(IsInactive(definition->GetFillet(fillet)));
  EXPECT_NE(QARIDraft_var(definition->GetDraft())->GetNeutralElement().get(),
            QARIPrism_var(creation->GetCreatedFeature())->GetLimitingElement(2).get());

  // OK deletes the four of them; the pad, left alone, becomes the part's current feature.
  const QARISpecObject_var pad = creation->GetCreatedFeature();
  // The pad's handle is taken before this press, because OK ends the creation command it is read
  // from.
  ASSERT_TRUE(Dialog()->PressOK());
  Strings types;
  for (const auto& child : box.body->GetChildren()) types.push_back(child->GetType().CastToCharPtr());
  // The first sketch and Pad.1, then the new pad and the second sketch: no draft or fillet is left
  // between them.
  EXPECT_EQ(types, (Strings{"Sketch", "Pad", "Pad", "Sketch"}));
  EXPECT_EQ(Part()->GetCurrentFeature().get(), pad.get());
}

TEST_F(PrismDFWidgetTest, TheReverseButtonReversesThePrism) {
  StartGroup("QARPrtCreatePadDFCom");
  QARIPrism_var prism(creation->GetCreatedFeature());
  const double before = prism->GetDirectionVector().GetZ();

  // The handle is held across the click, so the direction is read again from the same prism and
  // only its sign may differ along Z.
  ASSERT_TRUE(Click("PrismDFInvertDir"));

  EXPECT_DOUBLE_EQ(prism->GetDirectionVector().GetZ(), -before);
}

TEST_F(PrismDFWidgetTest, OkThroughTheDialogKeepsTheGroupAndCancelTakesItAway) {
  for (bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    SetUp();
    // Taken before the group starts, so the comparison after Cancel covers everything the command
    // created, the pocket included.
    const std::string before = QARModelFingerprint(box.part);
    StartGroup("QARPrtCreatePocketDFCom");
    PickFace(box.pad, "Bottom");
    ASSERT_TRUE(Click("PrismDFDraftAngleCheck"));  // every box starts checked: the draft is not wanted

    EXPECT_TRUE(ok ? Dialog()->PressOK() : Dialog()->PressCancel());

    EXPECT_FALSE(IsRunning(creation));
    if (ok) {
      // The draft, unchecked, is deleted with its journal; the three fillets stay.
      Strings types;
      for (const auto& child : box.body->GetChildren()) types.push_back(child->GetType().CastToCharPtr());
      EXPECT_EQ(types, (Strings{"Sketch", "Pad", "Pocket", "ConstRadEdgeFillet", "ConstRadEdgeFillet",
                                "ConstRadEdgeFillet", "Sketch"}));
      // The pocket, its limits and its reversed direction, the part's update, then three fillets
      // of four edges each: 5 + 1 + 3 * 5 lines, none of them about the draft.
      EXPECT_EQ(Journal().size(), 21u);
      // The count alone could hide a draft line replacing another, so each line is searched as
      // well.
      for (const std::string& line : Journal()) EXPECT_EQ(line.find("Draft"), std::string::npos) << line;
    } else {
      EXPECT_EQ(QARModelFingerprint(box.part), before);
      EXPECT_EQ(Journal(), Strings{});
    }
    TearDown();
  }
}

TEST_F(PrismDFWidgetTest, AnOkWhoseGroupFailsBeforeItsJournalIsRefusedAndTheNextOkJournalsTheWholeGroup) {
  // The feature whose update fails once, at OK: 0 the prism, 1 the draft, 2 to 4 the fillets.
  for (int failing : {0, 1, 4}) {
    // Each failing member is tried with both endings, which makes six runs, each on a new scene.
    for (bool retry : {true, false}) {
      SCOPED_TRACE(std::to_string(failing) + (retry ? " then OK" : " then Cancel"));
      SetUp();
      const std::string before = QARModelFingerprint(box.part);
      StartGroup("QARPrtCreatePadDFCom");
      PickFace(box.pad, "Bottom");
      // With failing at 4 the index becomes 4 - 2 = 2, the bottom fillet and last of the group; 0
      // and 1 take the prism and the draft.
      QARISpecObject_var member = failing == 0   ? creation->GetCreatedFeature()
                                  : failing == 1 ? definition->GetDraft()
                                                 : definition->GetFillet(failing - 2);
      QARMfUpdateControl::FailNextUpdates(member.get(), "The feature cannot be built.");

      // The return value is left unchecked; the refusal is judged by the command still running and
      // by the journal.
      Dialog()->PressOK();

      EXPECT_TRUE(IsRunning(creation)) << "the part would keep dress-ups the journal never heard of";
      // Only the pad's creation may be journaled at this point, whichever member failed: no limit,
      // draft or fillet line.
      EXPECT_EQ(Journal(), Strings{"pad1 = part1.AddNewPad(sketch1, 20)"});
      if (retry) {
        // No failure is cleared first: the one requested above was used up by the refused OK, so
        // this one can update the whole group.
        ASSERT_TRUE(Dialog()->PressOK());
        EXPECT_FALSE(IsRunning(creation));
        // The last fillet becomes current when the dress-ups are kept. In the journal count below,
        // three fillets of five lines and one update line make 16 of the 27, leaving 11 for the
        // pad, its limits and the draft.
        EXPECT_EQ(Part()->GetCurrentFeature()->GetName().str(), "ConstRadEdgeFillet.3");
        // The pad, its limits, the draft on four faces, the part's update, three fillets of four edges.
        EXPECT_EQ(Journal().size(), 27u);
      } else {
        ASSERT_TRUE(Dialog()->PressCancel());
        EXPECT_FALSE(IsRunning(creation));
        // A refused OK must not weaken Cancel: the part returns to its state before the group.
        EXPECT_EQ(QARModelFingerprint(box.part), before);
      }
      // Checked after both endings, since the refused OK comes before each of them.
      EXPECT_TRUE(IsJournalWritable()) << "the journal stayed forbidden";
      // Releases the feature before TearDown, so the handle does not outlive the scene it belongs
      // to.
      member = nullptr;
      TearDown();
    }
  }
}

}  // namespace
}  // namespace prismlaunch
