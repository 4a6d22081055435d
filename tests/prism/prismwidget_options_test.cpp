// The options of the pad and pocket widget panel: plain or thin as a pair of which one stays
// pressed, neutral fibre and merge ends, symmetry, reverse direction and side, the side buttons
// the profile and the feature call for, and the second limit's frame remembered as a preference.
#include <gtest/gtest.h>

#include "prismwidget_fixture.h"

namespace prismwidgettest {
namespace {

class PrismWidgetOptionTest : public PrismWidgetTest {
 protected:
  // An open profile: a sketch whose wire is one line.
  QARSpecObject* OpenSketch() {
    // The sketch is made the usual way first; writing the one-line wire to its Body attribute
    // below is what makes the profile open.
    QARSpecObject* open = QARAddSketch(box.body, "Sketch.Open", QARMathPlane(), 30.0, 20.0);
    auto* wire = new QARBody;
    // Two distinct end points 30 apart and a single line between them, so the wire does not close.
    wire->AddLine(wire->AddVertex(QARMathPoint(0, 0, 0), "Point.1"), wire->AddVertex(QARMathPoint(30, 0, 0), "Point.2"),
                  "Line.1");
    open->SetAttribute("Body", QARBaseUnknown_var::Adopt(wire));
    return open;
  }
  // The repository the panel itself uses: a value written here decides how the frame opens, and OK
  // leaves its value here to be read.
  static QARSysPreferenceRepository* Preferences() {
    return QARSysPreferenceRepository::GetPreferenceRepository("VelmorVid");
  }
};

TEST_F(PrismWidgetOptionTest, PlainAndThinBehaveAsOneChoiceAndOnlyAChangeReachesThePrism) {
  QARSpecObject* pad = NewPrism();
  Edit(pad);
  QARMacroJournal::StartRecording();
  ASSERT_TRUE(Pressed("SimplePrism"));
  ASSERT_FALSE(Pressed("CheckThick"));

  // Clicking the button that is already pressed must neither release it nor write to the prism, so
  // the journal stays empty.
  Button("SimplePrism")->PerformClick();
  EXPECT_TRUE(Pressed("SimplePrism")) << "the pressed button stays pressed";
  EXPECT_EQ(Prism(pad)->IsThin(), 0);
  EXPECT_EQ(Journal(), Strings{});

  Button("CheckThick")->PerformClick();
  EXPECT_TRUE(Pressed("CheckThick"));
  EXPECT_FALSE(Pressed("SimplePrism"));
  EXPECT_EQ(Prism(pad)->IsThin(), 1);
  EXPECT_FALSE(Visible("Spacer_03"));
  EXPECT_EQ(Journal(), (Strings{"pad1.put_IsThin True"}));

  // Going back to plain is a real change again and adds the second journal line.
  Button("SimplePrism")->PerformClick();
  EXPECT_EQ(Prism(pad)->IsThin(), 0);
  EXPECT_TRUE(Visible("Spacer_03"));
  EXPECT_EQ(Journal().size(), 2u);
  EXPECT_TRUE(PressOK());
}

TEST_F(PrismWidgetOptionTest, EachOptionButtonChangesThePrismOnceAndJournalsIt) {
  struct Case {
    const char* control;
    const char* journal;  // the start of the one line journaled
  };
  const Case cases[] = {{"CheckSym", "pad1.put_IsSymmetric"},
                        {"ReverseDirection", "pad1.put_DirectionOrientation"},
                        {"ReverseSide", "pad1.ReverseInnerSide"},
                        {"CheckNeutral", "pad1.put_NeutralFiber"},
                        {"CheckMerge", "pad1.put_MergeEnd"}};
  QARSpecObject* open = OpenSketch();
  // Each case edits a new prism, so a button toggled in one case cannot alter the starting values
  // of the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    // The side of the material is offered for an open profile only.
    QARSpecObject* pad = NewPrism(0, std::string(c.control) == "ReverseSide" ? open : sketch);
    QARIPrism_var prism = Prism(pad);
    Edit(pad);
    QARMacroJournal::StartRecording();
    // The values before the click. Each check below compares a property with its own old value, so
    // a case proves both that its button changed the right one and that the other properties
    // stayed put: for CheckSym only the symmetry may differ.
    const int symmetric = prism->IsSymmetric(), side = prism->GetSide(), neutral = prism->IsNeutralFiber(),
              merge = prism->IsMergeEnd();
    const double z = prism->GetDirectionVector().GetZ();
    Button(c.control)->PerformClick();
    const std::string control = c.control;
    EXPECT_EQ(prism->IsSymmetric() != symmetric, control == "CheckSym");
    EXPECT_EQ(prism->GetSide() != side, control == "ReverseSide");
    EXPECT_EQ(prism->IsNeutralFiber() != neutral, control == "CheckNeutral");
    EXPECT_EQ(prism->IsMergeEnd() != merge, control == "CheckMerge");
    // Needs a direction with a Z part. With z at 0 the comparison would hold for every button, and
    // the cases other than ReverseDirection would fail.
    EXPECT_EQ(prism->GetDirectionVector().GetZ() == -z, control == "ReverseDirection");
    ASSERT_EQ(Journal().size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; the value written after the name is left open.
    EXPECT_EQ(Journal()[0].rfind(c.journal, 0), 0u) << Journal()[0];
    PressCancel();
  }
}

TEST_F(PrismWidgetOptionTest, OnTheNeutralFibreTheSecondThicknessFollowsTheFirst) {
  QARSpecObject* pad = NewPrism();
  Edit(pad);
  // Fetched once and asked again after each click, so both answers come from the same parameter:
  // mode 0 with the neutral fibre on, 3 once it is off.
  QARIQvoParm_var second = Prism(pad)->GetThinThickness(2);
  Button("CheckNeutral")->PerformClick();
  EXPECT_EQ(second->GetUserAccessMode(), 0);
  Button("CheckNeutral")->PerformClick();
  EXPECT_EQ(second->GetUserAccessMode(), 3);
  PressCancel();
}

TEST_F(PrismWidgetOptionTest, TheSideButtonsShownFollowTheProfileTheThinFlagAndTheFeature) {
  struct Case {
    const char* name;
    int pocket;
    bool open;
    bool thin;
    bool outer;
    bool reverse;
  };
  // In these cases an open profile calls for the reverse side button unless the prism is thin, and
  // the outer button appears only for a pocket on a closed sketch. No case shows both.
  const Case cases[] = {{"pad on an open sketch", 0, true, false, false, true},
                        {"thin pad on an open sketch", 0, true, true, false, false},
                        {"pad on a closed sketch", 0, false, false, false, false},
                        {"pocket on a closed sketch", 1, false, false, true, false},
                        {"pocket on an open sketch", 1, true, false, false, true}};
  QARSpecObject* open = OpenSketch();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QARSpecObject* prism = NewPrism(c.pocket, c.open ? open : sketch);
    // Set before the edit, so this covers what the panel shows on opening; the next test changes
    // the flag while the panel is open.
    Prism(prism)->SetThin(c.thin ? 1 : 0);
    Edit(prism, c.pocket);
    EXPECT_EQ(Visible("CheckOuter"), c.outer);
    EXPECT_EQ(Visible("ReverseSide"), c.reverse);
    // The profile selector's third grid value narrows it for a side button beside it.
    const bool narrow = c.outer || c.reverse;
    // For the thin pad on an open sketch both flags are false, so the selector gets the value 3
    // and the spacing column is hidden. The closed pocket shows its outer button, which gives 1
    // and a visible column.
    EXPECT_EQ(Widget()->GetProfileGridCst()->GetRowSpan(), narrow ? 1 : 3);
    EXPECT_EQ(Visible("ColumnSpacing_011"), narrow);
    PressCancel();
  }
}

TEST_F(PrismWidgetOptionTest, TheReverseSideButtonFollowsThePlainOrThinChoice) {
  Edit(NewPrism(0, OpenSketch()));
  ASSERT_TRUE(Visible("ReverseSide"));
  // Thin hides the button although the profile is still open, and the selector takes back the
  // room. Returning to plain must undo both.
  Button("CheckThick")->PerformClick();
  EXPECT_FALSE(Visible("ReverseSide"));
  EXPECT_EQ(Widget()->GetProfileGridCst()->GetRowSpan(), 3);
  Button("SimplePrism")->PerformClick();
  EXPECT_TRUE(Visible("ReverseSide"));
  EXPECT_EQ(Widget()->GetProfileGridCst()->GetRowSpan(), 1);
  PressCancel();
}

TEST_F(PrismWidgetOptionTest, TheSecondLimitFrameOpensAsStoredOrElseAsTheSecondLimitCallsFor) {
  struct Case {
    const char* name;
    int stored;  // -1: nothing stored
    bool symmetric;
    int kind;
    double length;
    bool expanded;
  };
  // A stored value wins over the prism: stored 0 keeps the frame closed even for an up-to-last
  // limit. With nothing stored, the frame opens for a length other than 0 or for another kind of
  // limit, but a symmetrical prism keeps it closed even with a length of 10.
  const Case cases[] = {{"nothing stored, a length of 0", -1, false, PrtLimitDimension, 0.0, false},
                        {"nothing stored, a length of 10", -1, false, PrtLimitDimension, 10.0, true},
                        {"nothing stored, up to last", -1, false, PrtLimitUpToLast, 0.0, true},
                        {"nothing stored, symmetrical", -1, true, PrtLimitDimension, 10.0, false},
                        {"stored open", 1, false, PrtLimitDimension, 0.0, true},
                        {"stored closed", 0, false, PrtLimitUpToLast, 0.0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own scene by running the fixture's SetUp and TearDown by hand. Both
    // therefore run again inside the pair that gtest runs around the whole body, and have to bear
    // it.
    SetUp();
    // Written before the edit starts, because the stored value decides how the panel opens.
    if (c.stored >= 0) Preferences()->WriteSetting("Prism_SecondLimitExp", c.stored);
    QARSpecObject* pad = NewPrism();
    Prism(pad)->SetSymmetric(c.symmetric ? 1 : 0);
    Prism(pad)->SetLimitType(2, c.kind);
    Prism(pad)->SetLength(2, c.length);
    Edit(pad);
    EXPECT_EQ(Child<QARVidCtlExpander>("SecondLimitExpander")->GetExpandedFlag(), c.expanded ? 1 : 0);
    PressCancel();
    TearDown();
  }
}

TEST_F(PrismWidgetOptionTest, OKRemembersTheSecondLimitFrameAndARecordedSessionIgnoresIt) {
  Edit(NewPrism());
  Child<QARVidCtlExpander>("SecondLimitExpander")->Toggle();
  ASSERT_TRUE(PressOK());
  // Starts at a value that is neither open nor closed, so the 1 expected below can only come from
  // the repository.
  int stored = -1;
  EXPECT_EQ(Preferences()->ReadSetting("Prism_SecondLimitExp", stored), S_OK);
  EXPECT_EQ(stored, 1);

  // The stored 1 is still there and would open the frame. Finding it closed shows that the setting
  // is passed over and that the new pad's second limit decides.
  QARSetSoftwareRecordLevelForVidPanelKst(5, 1);
  Edit(NewPrism());
  EXPECT_EQ(Child<QARVidCtlExpander>("SecondLimitExpander")->GetExpandedFlag(), 0);
  PressCancel();
}

TEST_F(PrismWidgetOptionTest, TheMainEditorTakesTheFocusOnceWhenTheFirstProfileIsShown) {
  // Starts without a profile, so the first one arrives while the panel is already open.
  QARSpecObject* pad = NewPrism(0, nullptr, true);
  Edit(pad);
  auto* mainEditor = Child<QARKstVidParameterFrame>("DepthTopParmCtrl");
  ASSERT_EQ(State(), "ProfState");
  ASSERT_NE(Pick(sketch), nullptr);
  // The sketch is converted to the interface the selector hands out, so that the two pointers can
  // be compared.
  EXPECT_EQ(Selector("ProfileSelector")->GetFeatureInSelector(), QARISpecObject_var(sketch).get());
  EXPECT_EQ(mainEditor->HasFocus(), 1);

  // The focus is moved off the main editor by hand; otherwise it could still be there from the
  // first pick and the last check would prove nothing. The click then brings the command back to
  // ProfState, so the same sketch can be picked again.
  Selector("ProfileSelector")->SetFocus(1);
  Selector("ProfileSelector")->ClickEditor();
  ASSERT_EQ(State(), "ProfState");
  ASSERT_NE(Pick(sketch), nullptr);
  EXPECT_EQ(mainEditor->HasFocus(), 0) << "the focus moves only the first time";
  EXPECT_TRUE(PressOK());
}

}  // namespace
}  // namespace prismwidgettest
