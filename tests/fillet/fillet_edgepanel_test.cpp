// The edge fillet panel as the edge fillet definition commands build it: its controls by mode,
// context and switch, the propagation lines of each list type and the value of each line, the
// trimmed ribbons, and the fields the user makes current.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FilletHandleFixture.h"
#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "notifications/QARPrtChangeFilletVariationNotification.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dialog.h"
#include "qar/features/draftfillet.h"
#include "qar/features/facades.h"
#include "qar/features/fillet.h"
#include "qar/features/shape.h"
#include "qar/knowledge.h"
#include "qar/paramframe.h"
#include "qar/settings.h"
#include "qar/zvnctx.h"
#include "qar/zvnselector.h"

namespace {

// Builds the edge fillet panel over a real fillet on one edge of the test box and checks it in
// both directions. What is stored on the fillet, together with the global switches, has to be set
// before Open, because the panel takes its controls and first values from them while it is built.
// Gestures on the controls, or calls the commands would make, then change the panel, and the
// fixture's owner stands where the command would be. It counts in heard the notifications it was
// told to listen for, so tests subscribe first, reset the count, act, and compare.
class FilletEdgePanelTest : public FilletPanelTest<QARPrtCreateVarFilletPanel> {
 protected:
  // The base set-up has to come first: the owner written to here is the base fixture's. Giving the
  // owner the same fillet as the panel keeps both sides of a test on one feature.
  void SetUp() override {
    FilletPanelTest::SetUp();
    fillet = EdgeFillet({"Top/Front"}, 3.0);
    owner->feature = fillet;
  }
  // The panel was given the fillet, so it is closed before the fixture lets its own handle go, and
  // the base fixture is torn down last.
  void TearDown() override {
    Close();
    fillet = nullptr;
    for (auto& [value, saved] : switches) *value = saved;
    FilletPanelTest::TearDown();
  }
  // The switch takes the value for this test only.
  void Switch(int& value, int on) {
    switches.emplace_back(&value, value);
    value = on;
  }
  // SetFillet comes before Build so that the controls are created with the fillet already known; a
  // value written on the fillet after this call shows only once the panel is asked to refresh. The
  // tests use mode 1 for the edge panel with its variable radius controls and mode 0 for the one
  // titled "Fillet objects".
  QARPrtCreateVarFilletPanel* Open(const char* context, int mode) {
    Adopt(new QARPrtCreateVarFilletPanel("EdgeFilletPanel", context, mode))->SetFillet(fillet);
    panel->Build();
    return panel;
  }
  // Null means either that no control has this name or that it is not of the type asked for. With
  // the default type it is a plain test of existence, which is how the lists of absent controls
  // are checked; a typed call is dereferenced directly where the context and switches make the
  // control certain.
  template <class Control = QARDialog>
  Control* Find(const char* name) const {
    return dynamic_cast<Control*>(panel->FindDialog(name));
  }
  QARDlgCombo* Combo() const { return Find<QARDlgCombo>("PropagationCombo"); }
  QARDlgCheckButton* TrimRibbon() const { return Find<QARDlgCheckButton>("RelimitationMode"); }
  // The texts come in combo order from index 0, so a position in the result is also the line
  // number that SetSelect and SelectLine take.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < Combo()->GetLineCount(); ++i) {
      QARUnicodeString line;
      Combo()->GetLine(line, i);
      lines.push_back(line.ConvertToChar());
    }
    return lines;
  }
  QARIEdgeFillet_var Edge() const { return QARIEdgeFillet_var(fillet); }
  // A blend of the fillet, listed in its blends.
  QARISpecObject_var AddBlend() const {
    QARSpecObject& spec = *QARSpecObject::From(fillet.get());
    QARSpecObject* blend = QARAddTestFeature(&spec, "Blend", "Blend.1");
    QARListValQARBaseUnknown_var blends;
    // The list written holds the new blend alone; blends already on the fillet are not read and
    // carried over.
    blends.Append(QARBaseUnknown_var(blend));
    qar_facade::List::Set(spec, "Blends", blends);
    return QARISpecObject_var(blend);
  }

  QARISpecObject_var fillet;
  std::vector<std::pair<int*, int>> switches;
};

// Controls are looked up by name in a freshly opened panel, so absent means the control was not
// built at all, which is stronger than disabled or hidden.
TEST_F(FilletEdgePanelTest, TheControlsFollowTheModeTheContextAndTheSwitches) {
  // One value of switchesOn drives five switches together. The contextCode is this test's own
  // condensed answer of the panel's three context questions: 1 for shape, 4 for volume, 5 for
  // functional and 0 when none of them says yes.
  struct Case {
    const char* context;
    int mode;
    int switchesOn;
    int contextCode;
    std::vector<const char*> present, absent;
  };
  const std::vector<const char*> variableOnly = {"PointFrame", "VariationCombo", "ButtonFrame", "SpineObjectFrame",
                                                 "CircleFillet"};
  // The context is recognised with a suffix too: "SHAPECHORDAL" still answers as shape and
  // "VolumeCHORDAL" as volume. "PART" and "Other" both give code 0, yet in mode 1 "Other" has no
  // limiting element list and no spine field, so the code alone does not tell which controls
  // exist.
  const std::vector<Case> cases = {
      {"PART",
       1,
       0,
       0,
       {"ObjectFrameMulti", "PropagationCombo", "RelimitationMode", "SelectedFeaturesFrame", "PointFrame",
        "VariationCombo", "ButtonFrame", "pConstButton", "pVarButton", "SpineObjectFrame", "PartingObjectElementFrame",
        "PartingObjectFrame", "RelimitObjectFrameMulti", "SharpEdgeRemove", "RadiusFrame", "pChordButton"},
       {"ReferenceElementFrame", "BoundaryCombo", "Trim", "EditValuesPanel", "G1_Button", "pPiecesButton",
        "TracksCreation"}},
      {"PART",
       0,
       0,
       0,
       {"ObjectFrameMulti", "PartingObjectElementFrame", "PartingObjectFrame"},
       {"PointFrame", "VariationCombo", "ButtonFrame", "SpineObjectFrame", "SharpEdgeRemove", "G1_Button",
        "EditValuesPanel"}},
      {"SHAPECHORDAL",
       1,
       1,
       1,
       {"ReferenceElementFrame", "BoundaryCombo", "Trim", "SharpEdgeRemove", "EditValuesPanel", "G1_Button",
        "pPiecesButton", "TracksCreation"},
       {"PartingObjectElementFrame", "RadiusFrame", "pChordButton"}},
      {"VolumeCHORDAL",
       1,
       0,
       4,
       {"ReferenceElementFrame", "BoundaryCombo", "Trim", "PartingObjectFrame"},
       {"SharpEdgeRemove", "PartingObjectElementFrame"}},
      {"Functional",
       0,
       1,
       5,
       {"ReferenceElementFrame", "BoundaryCombo", "PartingObjectFrame", "TracksCreation"},
       {"SelectedFeaturesFrame", "Trim", "PartingObjectElementFrame", "EditValuesPanel"}},
      {"Other", 1, 0, 0, {"ObjectFrameMulti", "PointFrame"}, {"PartingObjectFrame", "SpineObjectFrame"}},
  };
  for (const Case& c : cases) {
    Switch(prt_edit_variable_fillet, c.switchesOn);
    Switch(prt_G1_Fillet, c.switchesOn);
    Switch(prt_Constant_By_Pieces, c.switchesOn);
    Switch(TarvelTracks, c.switchesOn);
    // This switch works the other way round from the four above: turned on, it takes RadiusFrame
    // away, as the "SHAPECHORDAL" row expects, while the others add controls.
    Switch(force_old_frame_radius, c.switchesOn);
    Open(c.context, c.mode);
    const std::string what = std::string(c.context) + " mode " + std::to_string(c.mode);
    // The first question answered yes decides, and 0 is left for a panel that is in none of the
    // three contexts.
    const int code = panel->IsInShapeContext()        ? 1
                     : panel->IsInVolumeContext()     ? 4
                     : panel->IsInFunctionalContext() ? 5
                                                      : 0;
    EXPECT_EQ(code, c.contextCode) << what;
    for (const char* name : c.present) EXPECT_NE(Find(name), nullptr) << what << " " << name;
    for (const char* name : c.absent) EXPECT_EQ(Find(name), nullptr) << what << " " << name;
    // The title follows the mode and not the context: mode 1 reads "Fillet edges" in part, shape
    // and volume alike.
    QARUnicodeString title = Find<QARZVNUISelectorMulti>("ObjectFrameMulti")->GetTitle();
    EXPECT_EQ(std::string(title.ConvertToChar()), c.mode ? "Fillet edges" : "Fillet objects") << what;
    // SetUp made the fillet on a single edge, so one entry is expected whatever the context or
    // mode.
    EXPECT_EQ(Find<QARZVNUISelectorMulti>("ObjectFrameMulti")->GetFeatureCount(), 1) << what;
  }
}

// The lines of each list type, and the value the command reads back from each line.
TEST_F(FilletEdgePanelTest, EachListTypeOffersItsLinesAndEachLineStandsForItsPropagation) {
  // The two vectors run in parallel: values[i] is the propagation expected back when lines[i] is
  // selected.
  struct Case {
    const char* context;
    int internal;
    int listType;
    std::vector<std::string> lines;
    std::vector<int> values;
  };
  const std::vector<Case> cases = {
      {"PART",
       0,
       5,
       {"Tangency", "Minimal", "Against current", "Against selected features", "Against core", "Against cavity"},
       {0, 1, 4, 7, 5, 6}},
      {"PART",
       1,
       5,
       {"Tangency", "Minimal", "Against current", "Free edges", "Against selected features", "Against core",
        "Against cavity"},
       {0, 1, 4, 3, 7, 5, 6}},
      {"SHAPE", 0, 3, {"Tangency", "Minimal", "Generated edges"}, {0, 1, 8}},
      {"SHAPE", 1, 4, {"Tangency", "Minimal", "Free edges"}, {0, 1, 3}},
      {"PART", 0, 2, {"Tangency", "Minimal", "Against current result"}, {0, 1, 4}},
  };
  for (const Case& c : cases) {
    Switch(f_internal_edges, c.internal);
    Open(c.context, 1);
    // An empty combo answers 0, the same value as the Tangency line, so callers cannot tell from
    // the value alone that no lines have been set yet.
    EXPECT_EQ(panel->GetCurrentPropagation(), 0) << "no lines yet";
    panel->UpdateComboCurrentPropagation(c.listType);
    EXPECT_EQ(Lines(), c.lines) << c.context << " type " << c.listType;
    // The comparison above has already matched the texts, so walking the values reaches each line
    // the combo offers.
    for (size_t line = 0; line < c.values.size(); ++line) {
      Combo()->SetSelect(static_cast<int>(line), 0);
      EXPECT_EQ(panel->GetCurrentPropagation(), c.values[line]) << c.context << " line " << line;
    }
  }
}

TEST_F(FilletEdgePanelTest, APropagationSelectsItsLineAndShowsTheSelectedFeaturesAgainstThem) {
  Open("PART", 1);
  panel->UpdateComboCurrentPropagation(5);
  struct Case {
    int propagation, line;
    bool featuresShown;
  };
  for (const Case& c : std::vector<Case>{{7, 3, true}, {5, 4, false}, {6, 5, false}, {1, 1, false}, {12, 1, false}}) {
    // The panel is handed a modifiable copy, which leaves the constant row intact for the failure
    // messages below.
    int propagation = c.propagation;
    panel->SetComboCurrentPropagation(propagation);
    EXPECT_EQ(Combo()->GetSelect(), c.line) << c.propagation;
    EXPECT_EQ(Find("SelectedFeaturesFrame")->GetVisibility() == QARDlgShow, c.featuresShown) << c.propagation;
  }
  // A fillet that follows its objects by itself takes no list of them from the user.
  auto* objects = Find<QARZVNUISelectorMulti>("ObjectFrameMulti");
  int follows = 9;
  panel->SetComboCurrentPropagation(follows);
  EXPECT_EQ(Combo()->GetSelect(), 0);
  EXPECT_FALSE(objects->PushBag());
  int tangency = 0;
  panel->SetComboCurrentPropagation(tangency);
  EXPECT_TRUE(objects->PushBag());
}

// Types 2 and 3 have as many lines but not the same ones: the new lines replace the old.
TEST_F(FilletEdgePanelTest, ANewListTypeReplacesLinesThatNameOtherPropagations) {
  // Type 2 ends with "Against current result", which reads 4, and type 3 with "Generated edges",
  // which reads 8. A panel that compared only the number of lines, 3 in both, would keep the old
  // text and hand the command the wrong propagation.
  Open("SHAPE", 1);
  panel->UpdateComboCurrentPropagation(2);
  panel->UpdateComboCurrentPropagation(3);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Tangency", "Minimal", "Generated edges"}));
  EXPECT_EQ(Combo()->GetVisibleTextHeight(), 3);
  Combo()->SetSelect(2, 0);
  panel->UpdateComboCurrentPropagation(3);  // the very same lines: the user's choice stays
  EXPECT_EQ(Combo()->GetSelect(), 2);
  panel->UpdateComboCurrentPropagation(8);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Tangency", "Minimal"}));
  EXPECT_EQ(Combo()->GetSelect(), 1);
  EXPECT_EQ(Combo()->GetSensitivity(), QARDlgDisable);
}

// A stored tangency with trimmed ribbons opens as tangency with the check checked, and opening the
// panel leaves the fillet as it was; minimal propagation always trims, so its check is inert.
TEST_F(FilletEdgePanelTest, TheTrimmedRibbonsShowTheStoredPropagationWithoutRewritingTheFillet) {
  // The first two members are stored on the fillet before the panel opens; the others are what its
  // combo and its check should then show.
  struct Case {
    int propagation, trimRibbon;
    int line;
    bool checked, enabled;
  };
  // Stored propagation 2 with trim 0 and stored propagation 0 with trim 1 look identical on the
  // panel: Tangency, checked and enabled. That is why the stored values are read again at the end
  // of the loop; a panel that rewrote 2 as 0 with trimming would pass the checks on the controls.
  const std::vector<Case> cases = {
      {2, 0, 0, true, true}, {1, 0, 1, true, false}, {0, 1, 0, true, true}, {0, 0, 0, false, true}};
  for (const Case& c : cases) {
    Edge()->SetPropagation(c.propagation);
    Edge()->SetTrimRibbon(c.trimRibbon);
    Open("PART", 1);
    panel->UpdateComboCurrentPropagation(0);
    EXPECT_EQ(Combo()->GetSelect(), c.line) << c.propagation;
    EXPECT_EQ(TrimRibbon()->GetState() == QARDlgCheck, c.checked) << c.propagation;
    EXPECT_EQ(TrimRibbon()->GetSensitivity() == QARDlgEnable, c.enabled) << c.propagation;
    // For stored minimal propagation the panel answers true although the fillet holds 0: the
    // answer follows the check shown, not the stored flag.
    EXPECT_EQ(panel->GetTrimRibbon(), c.checked) << c.propagation;
    EXPECT_EQ(Edge()->GetPropagation(), c.propagation);
    EXPECT_EQ(Edge()->GetTrimRibbon(), c.trimRibbon);
  }
}

TEST_F(FilletEdgePanelTest, ChoosingAPropagationTellsTheCommandAndMinimalLocksTheTrimmedRibbons) {
  Open("PART", 1);
  panel->UpdateComboCurrentPropagation(5);
  struct Choice {
    int line;
    const char* notification;
    bool trimEnabled;
  };
  // Minimal comes first on purpose of the check that follows it: choosing Tangency next must
  // enable the trimmed ribbons again, which would prove nothing if they had never been locked.
  const std::vector<Choice> choices = {
      {1, QARPrtMinimalPropagNotification::ClassName(), false},
      {0, QARPrtTangencyPropagNotification::ClassName(), true},
      {4, QARPrtFilletSelectedFeaturesNotification::ClassName(), true},
  };
  for (const Choice& choice : choices) {
    // The count runs on across choices, so it is cleared before each one and the expected 1
    // belongs to this choice alone.
    owner->heard = 0;
    owner->Listen(choice.notification);
    ASSERT_TRUE(Combo()->SelectLine(choice.line));
    EXPECT_EQ(owner->heard, 1) << choice.line;
    EXPECT_EQ(TrimRibbon()->GetSensitivity() == QARDlgEnable, choice.trimEnabled) << choice.line;
    if (choice.line == 1) {
      EXPECT_FALSE(panel->GetTrimRibbon());
    }
  }
}

// A click in a field makes that field alone current, in both modes, and tells the command.
TEST_F(FilletEdgePanelTest, AClickedFieldAloneBecomesCurrent) {
  for (const char* notification :
       {QARPrtObjectNotification::ClassName(), QARPrtReference1Notification::ClassName(),
        QARPrtLimitingElementNotification::ClassName(), QARPrtPartingNotification::ClassName(),
        QARPrtSelAgainstFeaturesPanelNotification::ClassName(), QARPrtPosNotification::ClassName()})
    owner->Listen(notification);
  // The fields are clicked in the order given, and after each click the whole list is examined, so
  // from the second click on the field that was current before must have given up its selection.
  struct Case {
    const char* context;
    int mode;
    std::vector<const char*> fields;
  };
  const std::vector<Case> cases = {
      {"SHAPE", 0, {"ObjectFrameMulti", "ReferenceElementFrame", "PartingObjectFrame", "SelectedFeaturesFrame"}},
      {"SHAPE", 1, {"ObjectFrameMulti", "ReferenceElementFrame", "PartingObjectFrame", "RelimitObjectFrameMulti"}},
      {"PART", 1, {"PartingObjectElementFrame", "ObjectFrameMulti", "SelectedFeaturesFrame", "PartingObjectFrame"}},
  };
  for (const Case& c : cases) {
    Open(c.context, c.mode);
    for (const char* clicked : c.fields) {
      owner->heard = 0;
      ASSERT_TRUE(Find<QARZVNUISelector>(clicked)->Click()) << clicked;
      // The owner listens for all six notifications during the whole test, so exactly 1 also rules
      // out a click that announces a second field.
      EXPECT_EQ(owner->heard, 1) << clicked;
      for (const char* other : c.fields)
        EXPECT_EQ(Find<QARZVNUISelector>(other)->IsSelected(), std::string(other) == clicked)
            << c.context << " mode " << c.mode << " clicked " << clicked << " " << other;
    }
  }
}

// What the commands have the panel show again: the fillet's points (none while it has several
// constant values), its selected features with the edit-values button, the tangency with its
// trimmed ribbons, and the radius.
TEST_F(FilletEdgePanelTest, TheCommandsHaveThePanelShowTheFilletAgain) {
  // Without this switch the part panel has no EditValuesPanel button, and the lookups below would
  // dereference null.
  Switch(prt_edit_variable_fillet, 1);
  Open("PART", 1);
  auto* points = Find<QARZVNUISelectorMulti>("PointFrame");
  auto* features = Find<QARZVNUISelectorMulti>("SelectedFeaturesFrame");
  // The points are added after the panel was opened, so they reach its list through SetPointList
  // and not through the build.
  for (const char* name : {"Point.1", "Point.2"})
    Edge()->AddVariationPoint(QARISpecObject_var(QARAddTestFeature(box.body, "GSMFeature", name)), 4.0);
  panel->SetPointList();
  EXPECT_EQ(points->GetFeatureCount(), 2);
  // Variation type 2 is the one with several constant values. The two points are still on the
  // fillet; the panel merely stops listing them, hence 0 entries.
  QARIPrtEdgeFillet_var(fillet)->SetVariationType(2);
  panel->SetPointList();
  EXPECT_EQ(points->GetFeatureCount(), 0);

  QARListValQARBaseUnknown_var selected;
  selected.Append(QARBaseUnknown_var(box.pad));
  qar_facade::List::Set(*QARSpecObject::From(fillet.get()), "IntersectedFeatures", selected);
  EXPECT_EQ(Find("EditValuesPanel")->GetSensitivity(), QARDlgEnable);
  // The button was enabled already, so it is disabled by hand; otherwise finding it enabled after
  // UpdatePanel would not show that the refresh did it.
  Find("EditValuesPanel")->SetSensitivity(QARDlgDisable);
  panel->UpdatePanel();
  EXPECT_EQ(features->GetFeatureCount(), 1);
  EXPECT_EQ(Find("EditValuesPanel")->GetSensitivity(), QARDlgEnable);

  owner->Listen(QARPrtTangencyPropagNotification::ClassName());
  owner->Listen(QARPrtRadNotification::ClassName());
  // Disabled by hand for the same reason: SetTangencyPropagation has to enable it again.
  TrimRibbon()->SetSensitivity(QARDlgDisable);
  panel->SetTangencyPropagation();
  EXPECT_EQ(TrimRibbon()->GetSensitivity(), QARDlgEnable);
  panel->SendRadiusNotification();
  // The count is not reset between the two calls, so 2 is the tangency notification plus the
  // radius one.
  EXPECT_EQ(owner->heard, 2);
}

// What the fillet's mode mask leaves to the user, control by control.
TEST_F(FilletEdgePanelTest, TheModeMaskDecidesWhatTheUserMayChange) {
  // The switch is needed for pPiecesButton to exist, since the rows below read its sensitivity
  // without testing the pointer.
  Switch(prt_Constant_By_Pieces, 1);
  struct Case {
    int mask;
    std::vector<const char*> enabled, disabled;
  };
  // Bits are read together, not one by one. Mask 0x4 alone enables the sharp edge removal, while
  // 0x806, which is 0x800 + 0x4 + 0x2, contains that same bit and still leaves its frame disabled.
  // Masks 0x8 and 0x20 mirror each other: the first leaves the constant radio usable, the second
  // the variable one.
  const std::vector<Case> cases = {
      {0,
       {"pChordButton", "Conic", "VariationCombo", "PointFrame", "RelimitObjectFrameMulti", "pVarButton",
        "pConstButton", "pPiecesButton", "PartingObjectElementFrame", "pRadButton"},
       {"SharpEdgeRemove", "ChkSharpEdgeRemoveFrame", "CircleFillet", "SpineObjectFrame"}},
      {0x4, {"SharpEdgeRemove", "ChkSharpEdgeRemoveFrame", "CircleFillet"}, {"SpineObjectFrame"}},
      {0x8, {"pConstButton"}, {"pChordButton", "VariationCombo", "PointFrame", "pVarButton", "pPiecesButton"}},
      {0x20,
       {"pVarButton"},
       {"pChordButton", "pConstButton", "pPiecesButton", "RelimitObjectFrameMulti", "PartingObjectElementFrame"}},
      {0x10000, {"pPiecesButton", "pConstButton"}, {"pVarButton"}},
      {0x806, {"pChordButton", "pVarButton"}, {"pConstButton", "pRadButton", "ChkSharpEdgeRemoveFrame"}},
  };
  for (const Case& c : cases) {
    // A new panel for each mask keeps the sensitivities set by one row from leaking into the next.
    Open("PART", 1);
    int mask = c.mask;
    panel->UpdatePanelDisplay(mask);
    for (const char* name : c.enabled) EXPECT_EQ(Find(name)->GetSensitivity(), QARDlgEnable) << c.mask << " " << name;
    for (const char* name : c.disabled) EXPECT_EQ(Find(name)->GetSensitivity(), QARDlgDisable) << c.mask << " " << name;
  }
}

// Each check, radio and combo of the panel tells the command what the user changed.
TEST_F(FilletEdgePanelTest, TheUsersChoicesReachTheCommand) {
  // The three switches bring in G1_Button, EditValuesPanel and TracksCreation, which the choices
  // below click without testing for null.
  Switch(prt_G1_Fillet, 1);
  Switch(prt_edit_variable_fillet, 1);
  Switch(TarvelTracks, 1);
  Open("PART", 1);
  // The act returns whether the control accepted the gesture, so a disabled control fails on the
  // ASSERT instead of looking like a notification that was not sent.
  struct Choice {
    const char* notification;
    std::function<bool()> act;
  };
  const std::vector<Choice> choices = {
      {QARPrtTrimRibbonNotification::ClassName(), [&] { return TrimRibbon()->Click(); }},
      {QARPrtTracksNotification::ClassName(), [&] { return Find<QARDlgCheckButton>("TracksCreation")->Click(); }},
      {QARPrtG1Notification::ClassName(), [&] { return Find<QARDlgCheckButton>("G1_Button")->Click(); }},
      {QARPrtModeStandardNotification::ClassName(), [&] { return Find<QARDlgCombo>("VariationCombo")->SelectLine(1); }},
      {QARPrtChangeFilletTypeNotification::ClassName(),
       [&] { return Find<QARDlgRadioButton>("pChordButton")->Click(); }},
      {QARPrtChangeFilletVariationNotification::ClassName(),
       [&] { return Find<QARDlgRadioButton>("pConstButton")->Click(); }},
      {QARPrtSelectElementNotification::ClassName(), [&] { return Find<QARZVNUISelector>("PointFrame")->Click(); }},
      {QARPrtFilletSpineNotification::ClassName(), [&] { return Find<QARZVNUISelector>("SpineObjectFrame")->Click(); }},
      {QARPrtPosNotification::ClassName(), [&] { return Find<QARZVNUISelector>("RelimitObjectFrameMulti")->Click(); }},
      {QARPrtEditValuesNotification::ClassName(), [&] { return Find<QARDlgPushButton>("EditValuesPanel")->Push(); }},
  };
  // Subscribing to everything before the first gesture makes the count of 1 strict: a gesture that
  // also sent one of the other notifications in the table would give 2.
  for (const Choice& choice : choices) owner->Listen(choice.notification);
  for (const Choice& choice : choices) {
    owner->heard = 0;
    ASSERT_TRUE(choice.act()) << choice.notification;
    EXPECT_EQ(owner->heard, 1) << choice.notification;
  }
  EXPECT_EQ(panel->GetCurrentVariationMode(), 1);
  bool tracks = false;
  bool g1 = false;
  panel->GetTracks(tracks);
  panel->GetG1Ribbon(g1);
  EXPECT_TRUE(tracks && g1);
}

// The fitted boundary is offered only under its switch; chosen, it tells the command and reads 5,
// and a fitted fillet shows it when the panel opens.
TEST_F(FilletEdgePanelTest, TheFittedBoundaryIsOfferedUnderItsSwitch) {
  owner->Listen(QARPrtFittedRelimitationNotification::ClassName());
  for (const int fitted : {0, 1}) {
    Switch(prt_NewSheetRelimitation, fitted);
    QARIFilletBoundary_var(fillet)->SetBoundaryRelimitation(5);
    Open("SHAPE", 1);
    auto* boundary = Find<QARDlgCombo>("BoundaryCombo");
    ASSERT_TRUE(boundary);
    ASSERT_EQ(boundary->GetLineCount(), fitted ? 5 : 4);
    EXPECT_EQ(boundary->GetSelect(), fitted ? 4 : -1) << fitted;
    owner->heard = 0;
    EXPECT_EQ(boundary->SelectLine(4), fitted != 0);
    EXPECT_EQ(owner->heard, fitted);
    EXPECT_EQ(panel->GetCurrentBoundaryRelimitation(), fitted ? 5 : 0);
    Close();
  }
}

TEST_F(FilletEdgePanelTest, TheRadiosShowAndAnswerTheRadiusKindAndTheVariation) {
  // Needed for the radio of the several constant values, which the variation types set at the end
  // include.
  Switch(prt_Constant_By_Pieces, 1);
  Open("PART", 1);
  auto label = [&] { return std::string(Find("Chord")->GetTitle().ConvertToChar()); };
  EXPECT_EQ(label(), "Radius:");
  // Clicking the chord radio changes the label and makes the type read 0, so 0 is the chord and 1
  // the radius.
  ASSERT_TRUE(Find<QARDlgRadioButton>("pChordButton")->Click());
  EXPECT_EQ(label(), "Chord:");
  // The start value -1 is no valid kind; a getter that left it alone would be noticed.
  int type = -1;
  panel->GetChordalRadiusType(type);
  EXPECT_EQ(type, 0);
  // The chord is current at this point, so starting with 1 makes both steps real changes.
  for (int set : {1, 0}) {
    int given = set;
    panel->SetChordalRadiusType(given);
    panel->GetChordalRadiusType(type);
    EXPECT_EQ(type, set);
  }
  for (int set : {2, 1, 0}) {
    int given = set;
    panel->SetButtonVariationType(given);
    int read = -1;
    panel->GetButtonVariationType(read);
    EXPECT_EQ(read, set);
  }
}

// The contextual items offered on the blend list: a blend by vertex only without its switch, and
// what acts on blends only once the fillet has one.
TEST_F(FilletEdgePanelTest, TheBlendMenuOffersWhatTheBlendsAndTheVertexSwitchAllow) {
  Switch(prt_blend_corner_ui, 1);
  using Menu = std::vector<std::string>;
  struct Case {
    int byVertex;
    bool blends;
    Menu menu;
  };
  // The whole menu is compared, order included. The vertex switch swaps one way of reaching blends
  // for another: turned on, it removes the create-by-vertex item from the menu and brings the
  // "..." button.
  const std::vector<Case> cases = {
      {1, false, {"QARPrtFilletCreateByEdgesCtxMenu"}},
      {0, false, {"QARPrtFilletCreateByEdgesCtxMenu", "QARPrtFilletCreateByVertexCtxMenu"}},
      {1,
       true,
       {"QARPrtFilletReframeBlendCtxMenu", "QARPrtFilletCreateByEdgesCtxMenu", "QARPrtFilletEditBlendCtxMenu",
        "QARPrtFilletRemoveBlendCtxMenu"}},
      {0,
       true,
       {"QARPrtFilletReframeBlendCtxMenu", "QARPrtFilletCreateByEdgesCtxMenu", "QARPrtFilletCreateByVertexCtxMenu",
        "QARPrtFilletEditBlendCtxMenu", "QARPrtFilletRemoveBlendCtxMenu"}},
  };
  for (const Case& c : cases) {
    Switch(prt_create_by_vertex, c.byVertex);
    // The blend is added to the fixture's fillet, which outlives the row, so the rows without
    // blends have to stay before those with them.
    if (c.blends) AddBlend();
    Open("PART", 1);
    EXPECT_EQ(Find<QARZVNUISelectorList>("BlendObjectFrame")->GetContextualMenu(), c.menu)
        << c.byVertex << " " << c.blends;
    EXPECT_EQ(Find("...") != nullptr, c.byVertex != 0);
  }
}

// Choosing a blend opens the blend panel on the first blend and leaves the other fields; it
// makes no blend by vertex, which asks the command for nothing else.
TEST_F(FilletEdgePanelTest, ChoosingTheBlendListOpensTheBlendPanelOnTheFirstBlend) {
  Switch(prt_blend_corner_ui, 1);
  const QARISpecObject_var blend = AddBlend();
  Open("PART", 1);
  panel->SetBlend(blend);
  owner->Listen(QARPrtBlendPanelNotification::ClassName());
  owner->Listen(QARPrtObjectNotification::ClassName());
  // Another field is made current first, so that the click on the blend list has a selection to
  // take away; the reset that follows drops the notification this click sends.
  ASSERT_TRUE(Find<QARZVNUISelector>("ObjectFrameMulti")->Click());
  owner->heard = 0;
  auto* blends = Find<QARZVNUISelectorList>("BlendObjectFrame");
  ASSERT_TRUE(blends->Click());
  // The objects notification is listened for as well, so 1 shows that the click announces the
  // blend panel and does not announce the objects field too.
  EXPECT_EQ(owner->heard, 1);
  EXPECT_EQ(blends->GetEditor()->GetSelectCount(), 1);
  EXPECT_FALSE(Find<QARZVNUISelector>("ObjectFrameMulti")->IsSelected());
  ASSERT_TRUE(Find<QARZVNUISelector>("ObjectFrameMulti")->Click());  // another field takes the blend's place
  EXPECT_EQ(blends->GetEditor()->GetSelectCount(), 0);
  ASSERT_TRUE(blends->Click());
  // This clears the selection and leaves the blend listed; UnsetBlend below is what empties the
  // list.
  panel->ResetBlendSelection();
  EXPECT_EQ(blends->GetEditor()->GetSelectCount(), 0);
  panel->UnsetBlend();
  EXPECT_EQ(blends->GetElementCount(), 0);
}

TEST_F(FilletEdgePanelTest, BlendsCannotBeChangedBeyondMinimalPropagation) {
  struct Case {
    int propagation, mask;
    bool enabled;
  };
  // Either cause locks the blends by itself: propagations 2 and 7 do it with an empty mask, and
  // bit 0x2 does it under propagation 0. Propagation 2 is shown as Tangency on the combo, yet it
  // locks the blends where 0 does not.
  for (const Case& c : std::vector<Case>{{0, 0, true}, {1, 0, true}, {2, 0, false}, {7, 0, false}, {0, 0x2, false}}) {
    Edge()->SetPropagation(c.propagation);
    Open("PART", 1);
    int mask = c.mask;
    panel->UpdatePanelDisplay(mask);
    EXPECT_EQ(Find("BlendObjectFrame")->GetSensitivity() == QARDlgEnable, c.enabled) << c.propagation;
    EXPECT_EQ(Find("SetbackValueLabel")->GetSensitivity() == QARDlgEnable, c.enabled) << c.propagation;
  }
  // A later mask that no longer locks them gives the blends back.
  Edge()->SetPropagation(0);
  Open("PART", 1);
  // Both masks go to the same panel, so the second call has to enable the controls actively; a
  // fresh panel would hide an update that can lock but not unlock.
  for (int mask : {0x2, 0}) panel->UpdatePanelDisplay(mask);
  for (const char* name : {"BlendObjectFrame", "BlendVertex", "SetbackValueLabel"})
    EXPECT_EQ(Find(name)->GetSensitivity(), QARDlgEnable) << name;
}

// The support given by the command comes with the variation radios' texts and the icons of what
// the fillet makes.
TEST_F(FilletEdgePanelTest, TheVariationRadiosShowWhatTheFilletMakes) {
  Switch(prt_Constant_By_Pieces, 1);
  struct Case {
    int behavior;
    const char* variable;
    const char* constant;
  };
  // The variable radio has an icon of its own for each behavior, whereas the radio for several
  // constant values shares the constant one's, which is why two lookups below expect the same
  // name.
  for (const Case& c : std::vector<Case>{{QARMfBehaviorSolid, "I_FilletVariable", "I_FilletEdge"},
                                         {QARMfBehaviorSurface, "I_FilletVarCub", "I_Fillet"},
                                         {QARMfBehaviorVolume, "I_FilletVariableVolume", "I_FilletEdgeVolume"}}) {
    QARSpecObject::From(fillet.get())->SetAttribute("Behavior", c.behavior);
    Open("PART", 1);
    // Passing no support is accepted: texts and icons are set all the same, and the icons differ
    // between the rows by the fillet's Behavior alone.
    panel->SetSupportElement(nullptr);
    EXPECT_EQ(Find("pVarButton")->GetIconName(), c.variable) << c.behavior;
    EXPECT_EQ(Find("pConstButton")->GetIconName(), c.constant) << c.behavior;
    EXPECT_EQ(Find("pPiecesButton")->GetIconName(), c.constant) << c.behavior;
    EXPECT_EQ(Find<QARDlgLabel>("LabVarButton")->GetTitle().ConvertToChar(), std::string("Variable"));
    EXPECT_EQ(Find<QARDlgLabel>("LabConstButton")->GetTitle().ConvertToChar(), std::string("Constant"));
    EXPECT_EQ(Find<QARDlgLabel>("LabPiecesButton")->GetTitle().ConvertToChar(), std::string("Multi values constant"));
  }
}

// A stored circle fillet opens with its spine shown; unchecking the circle takes the spine off the
// fillet and gives the objects the focus, checking it again hands the focus to the spine.
TEST_F(FilletEdgePanelTest, TheCircleCheckKeepsTheFilletsCircleAndSpine) {
  // Circle and spine are stored before the panel opens, because the first checks are about what
  // the opening shows.
  Edge()->SetCircle(1);
  Edge()->SetSpine(QARISpecObject_var(box.sketch));
  Open("PART", 1);
  auto* circle = Find<QARDlgCheckButton>("CircleFillet");
  auto* spine = Find<QARZVNUISelector>("SpineObjectFrame");
  EXPECT_EQ(circle->GetState(), QARDlgCheck);
  EXPECT_NE(spine->GetShownElement(), nullptr);
  owner->Listen(QARPrtFilletTypeNotification::ClassName());
  owner->Listen(QARPrtObjectNotification::ClassName());
  struct Step {
    int circleFlag;
    bool spineKept, spineCurrent, objectsCurrent;
    int heard;
  };
  // The rows are two clicks on the same check. The first unchecks it: the spine leaves the fillet,
  // the objects become current and 2 notifications are heard. The second checks it again: the
  // spine field becomes current, but the fillet's spine stays empty until the user picks one, and
  // 1 is heard.
  for (const Step& step : std::vector<Step>{{0, false, false, true, 2}, {1, false, true, false, 1}}) {
    owner->heard = 0;
    ASSERT_TRUE(circle->Click());
    EXPECT_EQ(Edge()->GetCircle(), step.circleFlag);
    EXPECT_EQ(Edge()->GetSpine() != nullptr, step.spineKept) << step.circleFlag;
    EXPECT_EQ(spine->IsSelected(), step.spineCurrent) << step.circleFlag;
    EXPECT_EQ(Find<QARZVNUISelector>("ObjectFrameMulti")->IsSelected(), step.objectsCurrent) << step.circleFlag;
    EXPECT_EQ(owner->heard, step.heard) << step.circleFlag;
  }
}

// The radius editor shows the parameter the command gives; another one takes its place, with or
// without the radius frame, and the command reads the value back in the variable mode only.
TEST_F(FilletEdgePanelTest, TheRadiusEditorShowsTheParameterTheCommandGives) {
  const QARIQvoParm_var given = QARIQvoParm_var::Adopt(QARCreateParameter("Value.1", QARParmLength, 7.0));
  const QARIQvoParm_var other = QARIQvoParm_var::Adopt(QARCreateParameter("Value.2", QARParmLength, 9.0));
  for (int oldFrame : {0, 1}) {
    Switch(force_old_frame_radius, oldFrame);
    for (int mode : {0, 1}) {
      // Open is not used here because the radius parameter has to be given between SetFillet and
      // Build, so that the editor is created on it.
      Adopt(new QARPrtCreateVarFilletPanel("EdgeFilletPanel", "PART", mode))->SetFillet(fillet);
      panel->SetRadiusParameter(given);
      panel->SetRadiusParameter(nullptr);  // ignored
      panel->Build();
      // The search is done anew at each call, since ModifyRadiusParameter replaces the editor and
      // a pointer kept from before would name the old one. The parent differs too: the main frame
      // with the old radius frame switch, RadiusFrame without it.
      auto editors = [&] {
        std::vector<QARQvoParamFrame*> found;
        QARDialog* parent = oldFrame ? static_cast<QARDialog*>(panel->GetMainFrame()) : Find("RadiusFrame");
        for (QARDialog* child : parent->GetDialogChildren())
          if (auto* editor = dynamic_cast<QARQvoParamFrame*>(child);
              editor && std::string(editor->GetName()) == "RadiusEditor")
            found.push_back(editor);
        return found;
      };
      // Mode 1 edits the parameter given by the command and reads 7.0. Mode 0 ignores it, shows
      // the fillet's own radius parameter and reads 0.0, so the value cannot be taken from the
      // panel there.
      const QARIQvoParm_var expected = mode ? given : Edge()->GetRadiusParameter();
      ASSERT_EQ(editors().size(), 1u);
      EXPECT_EQ(editors()[0]->GetParameter().get(), expected.get()) << oldFrame << " " << mode;
      EXPECT_DOUBLE_EQ(panel->GetCurrentValue(), mode ? given->GetRealValue() : 0.0);
      panel->ModifyRadiusParameter(other);
      // The replaced editor is destroyed later, not inside the call. Running the pending
      // destructions here lets the count of 1 tell replacement from a second editor added beside
      // the first.
      QARProcessDelayedDestructions();
      ASSERT_EQ(editors().size(), 1u) << oldFrame << " " << mode;
      EXPECT_EQ(editors()[0]->GetParameter().get(), other.get());
      EXPECT_EQ(panel->GetRadiusParameter().get(), other.get());
    }
  }
}

// A limiting element goes off the list by itself or by its line; with the modification switch the
// list shows again what the fillet holds.
TEST_F(FilletEdgePanelTest, ALimitingElementGoesByItselfOrByItsLine) {
  const QARISpecObject_var first = Featurized("Top");
  const QARISpecObject_var second = Featurized("Front");
  struct Case {
    bool byElement;
    int line;
    int uiModification;
    int listed;
  };
  const std::vector<Case> cases = {
      {true, 0, 0, 1}, {false, 2, 0, 1}, {false, 0, 0, 2}, {false, 9, 0, 2}, {true, 0, 1, 0}};
  for (const Case& c : cases) {
    Switch(prt_ui_modification, c.uiModification);
    Open("PART", 1);
    // These calls fill the panel's list and write nothing on the fillet.
    panel->AddLimitingElement(first);
    panel->AddLimitingElement(second);
    panel->RemoveLimitingElement(c.byElement ? first : nullptr, c.line);
    auto* list = Find<QARZVNUISelectorMulti>("PartingObjectFrame");
    EXPECT_EQ(list->GetFeatureCount(), c.listed) << c.byElement << " " << c.line << " " << c.uiModification;
    if (c.listed == 1) {
      EXPECT_EQ(list->GetFeature(1).get(), (c.byElement ? second : first).get());
    }
  }
}

// The objects list shows the fillet's edges for the tangency and minimal propagations, the last
// one labelled in 3D under the modification switch; other propagations keep the list as it is.
TEST_F(FilletEdgePanelTest, TheObjectsListShowsTheFilletsEdgesForTangencyAndMinimal) {
  struct Case {
    int propagation, uiModification;
    int listed;
    bool labelled;
  };
  // The fillet has its one edge in all three rows. Under propagation 7 the list nevertheless stays
  // empty, and with nothing listed there is no label even though the switch is on.
  for (const Case& c : std::vector<Case>{{0, 0, 1, false}, {1, 1, 1, true}, {7, 1, 0, false}}) {
    Switch(prt_ui_modification, c.uiModification);
    Edge()->SetPropagation(c.propagation);
    Open("PART", 1);
    auto* objects = Find<QARZVNUISelectorMulti>("ObjectFrameMulti");
    EXPECT_EQ(objects->GetFeatureCount(), c.listed) << c.propagation;
    EXPECT_EQ(objects->Get3DLabelElement() != nullptr, c.labelled) << c.propagation;
  }
}

// What the fillet holds beyond its edges shows when the panel opens: its conic section with the
// section's parameter, its variation law and its parting element; a volume fillet keeps its
// boundaries, and its supports unless untrimmed volumes are allowed; under the modification
// switch the fields name their labels in the 3D view.
TEST_F(FilletEdgePanelTest, WhatTheFilletHoldsShowsWhenThePanelOpens) {
  QARSpecObject& spec = *QARSpecObject::From(fillet.get());
  // The parameter is attached once for all rows, so the ConicParm editor exists even where the
  // conic mode is 0; there it is merely disabled.
  spec.SetAttribute("ConicParameter", QARBaseUnknown_var::Adopt(QARCreateParameter("Conic", QARParmLength, 0.5)));
  const QARISpecObject_var parting = Featurized("Top");
  QARIPrtEdgeFillet_var(fillet)->SetPartingElement(parting);
  struct Case {
    const char* context;
    int conic, law, behavior, noTrimVolume, uiModification;
    bool trimEnabled, boundaryEnabled;
    std::string objectsLabel;
  };
  // For a volume, allowing untrimmed volumes frees the Trim check but not the boundary combo,
  // which stays disabled in both volume rows.
  const std::vector<Case> cases = {
      {"PART", 1, 1, QARMfBehaviorSolid, 0, 1, true, true, "Edge to fillet"},
      {"PART", 0, 0, QARMfBehaviorSolid, 0, 0, true, true, ""},
      {"SHAPE", 0, 0, QARMfBehaviorSurface, 0, 0, true, true, ""},
      {"Volume", 0, 0, QARMfBehaviorVolume, 0, 0, false, false, ""},
      {"Volume", 0, 0, QARMfBehaviorVolume, 1, 0, true, false, ""},
  };
  for (const Case& c : cases) {
    Switch(prt_Allowed_NoTrim_Volume, c.noTrimVolume);
    Switch(prt_ui_modification, c.uiModification);
    QARIPrtEdgeFillet_var(fillet)->SetConicMode(c.conic);
    Edge()->SetVariationLaw(c.law);
    spec.SetAttribute("Behavior", c.behavior);
    Open(c.context, 1);
    const std::string trace = std::string(c.context) + " behaviour " + std::to_string(c.behavior);
    EXPECT_EQ(Find<QARDlgCheckButton>("Conic")->GetState() == QARDlgCheck, c.conic != 0) << trace;
    ASSERT_TRUE(Find("ConicParm"));
    EXPECT_EQ(Find("ConicParm")->GetSensitivity() == QARDlgEnable, c.conic != 0) << trace;
    EXPECT_EQ(Find<QARDlgCombo>("VariationCombo")->GetSelect(), c.law) << trace;
    // The part panel has this field but neither Trim nor BoundaryCombo, and the shape and volume
    // panels the reverse, hence the tests for null. The trimEnabled and boundaryEnabled values of
    // the part rows are therefore not compared with anything.
    if (auto* partingField = Find<QARZVNUISelector>("PartingObjectElementFrame")) {
      EXPECT_EQ(partingField->GetShownElement(), parting.get()) << trace;
      EXPECT_EQ(partingField->Get3DLabelText().str(), c.uiModification ? "Parting element" : "") << trace;
    }
    if (auto* trim = Find("Trim")) {
      EXPECT_EQ(trim->GetSensitivity() == QARDlgEnable, c.trimEnabled) << trace;
    }
    if (auto* boundary = Find("BoundaryCombo")) {
      EXPECT_EQ(boundary->GetSensitivity() == QARDlgEnable, c.boundaryEnabled) << trace;
    }
    EXPECT_EQ(Find<QARZVNUISelector>("ObjectFrameMulti")->Get3DLabelText().str(), c.objectsLabel) << trace;
  }
}

// The setback editor shows the fillet's setback, then the parameter the command gives; the
// setback type check takes and answers the relative setback; the keep-edge list shows the edges
// the fillet keeps.
TEST_F(FilletEdgePanelTest, TheSetbackAndTheKeptEdgesFollowTheFilletAndTheCommand) {
  Switch(prt_RelativeSetback, 1);
  QARSpecObject& spec = *QARSpecObject::From(fillet.get());
  // Stored before the panel opens, so that the editor starts on the fillet's 2.0 and the later 4.0
  // can come only from the command's parameter.
  spec.SetAttribute("SetbackParameter", QARBaseUnknown_var::Adopt(QARCreateParameter("Setback", QARParmLength, 2.0)));
  const QARISpecObject_var kept = Featurized("Top/Back");
  QARListValQARBaseUnknown_var keptEdges;
  keptEdges.Append(QARBaseUnknown_var(kept.get()));
  qar_facade::List::Set(spec, "KeepEdges", keptEdges);
  Open("PART", 1);
  EXPECT_DOUBLE_EQ(panel->GetSetbackValue(), 2.0);
  const QARBaseUnknown_var other = QARBaseUnknown_var::Adopt(QARCreateParameter("Setback", QARParmLength, 4.0));
  // The value read changes from 2.0 to 4.0, and the editor must hold this very parameter object,
  // not a copy of its value, for the user's edits to reach the command.
  panel->ModifySetbackParm(other);
  EXPECT_DOUBLE_EQ(panel->GetSetbackValue(), 4.0);
  QARQvoParamFrame* editor = nullptr;
  for (QARDialog* child : Find("BlendFrame")->GetDialogChildren())
    if (auto* frame = dynamic_cast<QARQvoParamFrame*>(child)) editor = frame;
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->GetParameter().get(), QARIQvoParm_var(other).get());
  EXPECT_EQ(Find<QARDlgLabel>("SetbackValueLabel")->GetTitle().str(), "Setback value");
  // Both values are set on the same panel, so the second pass shows that the relative setback can
  // be switched off again.
  for (int relative : {1, 0}) {
    panel->SetSetbackMode(relative);
    int read = -1;
    panel->GetSetbackMode(read);
    EXPECT_EQ(read, relative);
  }
  // The list is filled from the KeepEdges stored above. The removal that follows is checked on the
  // panel's list alone, not on what the fillet keeps.
  panel->SetKeepEdgeList();
  auto* keep = Find<QARZVNUISelectorMulti>("RelimitObjectFrameMulti");
  ASSERT_EQ(keep->GetFeatureCount(), 1);
  EXPECT_EQ(keep->GetFeature(1).get(), kept.get());
  panel->RemoveElementFromKeepEdgeList(kept);
  EXPECT_EQ(keep->GetFeatureCount(), 0);
}

}  // namespace
