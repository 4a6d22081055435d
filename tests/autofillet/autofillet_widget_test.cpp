// The automatic fillet with its widget panel, through the host: the same user actions give the
// same automatic fillet and the same journal with either panel generation; the widget's selection
// type keeps one kind of faces, its fields and menus follow the fillet, OK and Preview follow the
// selection type's needs, the radii stay consistent, and the help viewer names the missing lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "autofillet/QARPrtAutoFilletPanel.h"
#include "autofillet/QARPrtAutoFilletPanelVidWidget.h"
#include "autofillet/QARPrtModifyAutoFilletCommand.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/autofillet.h"
#include "qar/features/part.h"
#include "qar/graphicproperties.h"
#include "qar/guimenus.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/layout.h"
#include "qar/preferences.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"
#include "testkit/QARBoxPartUserTest.h"
#include "testkit/QARJournalReplay.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARPanelGenerationsTest.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARTestPictureFolder.h"
#include "testkit/QARUserGestures.h"
#include "testkit/ScriptFailure.h"

namespace {

enum class Act {
  FuncField,
  SliversField,
  PartingField,
  FacesSelection,
  SolidSelection,
  OwnRound,
  SameRound,
  ThresholdOn,
  ThresholdOff,
  TypeFillet,
  TypeRound,
  Pick
};

struct Step {
  Act act;
  const char* text;  // the face picked, or the value typed
};

class AutoFilletWidgetTest : public QARPanelGenerationsTest<QARPrtModifyAutoFilletCommand> {
 protected:
  void Start(bool widget) { StartWith("QARPrtModifyAutoFilletCommand", widget); }
  QARIPrtAutoFillet_var AutoFillet() const { return FindInBody<QARIPrtAutoFillet>("AutoFillet"); }
  int Count(int state) const {
    QARListValQARISpecObject_var elements;
    if (state == AutoFilletFunctionalFaces) AutoFillet()->GetFunctionalFaces(elements);
    if (state == AutoFilletSlivers) AutoFillet()->GetSliversAndCracks(elements);
    if (state == AutoFilletPartingElement) AutoFillet()->GetPartingElements(elements);
    if (state == AutoFilletFacesToFillet) AutoFillet()->GetFacesToFillet(elements);
    return elements.Size();
  }
  // The act with the gesture of the panel shown.
  void Play(const Step& step) {
    const bool widget = command->GetWidget() != nullptr;
    QARPrtAutoFilletPanel* panel = command->GetPanel();
    switch (step.act) {
      case Act::FuncField:
        if (widget)
          EXPECT_TRUE(Child<QARKstVidMultiSelector>("SelectorFunctionalFaces")->ClickEditor());
        else
          panel->GetFuncSurfSelector()->Click();
        break;
      case Act::SliversField:
        if (widget)
          EXPECT_TRUE(Child<QARKstVidMultiSelector>("SelectorSliversCracks")->ClickEditor());
        else
          panel->GetSliversSelector()->Click();
        break;
      case Act::PartingField:
        if (widget)
          EXPECT_TRUE(Child<QARKstVidSelector>("SelectorPartingElement")->ClickEditor());
        else
          panel->GetPartElemSelector()->Click();
        break;
      case Act::FacesSelection:
      case Act::SolidSelection:
        user->Select(widget ? "ComboSelectionType" : "_CmbSelectionType", step.act == Act::FacesSelection ? "1" : "0");
        break;
      case Act::OwnRound:
      case Act::SameRound:
        user->Check(widget ? "RoundRadiusChkBx" : "_pSameRadius", step.act == Act::OwnRound);
        break;
      case Act::ThresholdOn:
      case Act::ThresholdOff:
        user->Check(widget ? "CurvatureRadiusChkBx" : "_pThresholdAnalysis", step.act == Act::ThresholdOn);
        break;
      case Act::TypeFillet:
        user->Type(widget ? "FilletRadiusParm" : "AutoFilletFilletRadius", step.text);
        break;
      case Act::TypeRound:
        user->Type(widget ? "RoundRadiusParm" : "AutoFilletRoundRadius", step.text);
        break;
      case Act::Pick:
        user->PickCell("face", step.text, "Pad.1");
        break;
    }
  }
  bool OkEnabled() const {
    if (QARVidFraDialog* dialog = command->GiveMyVidPanel()) {
      const bool ok = dialog->GetButtonEnableFlag(QARVidButtonOK) != 0;
      EXPECT_EQ(ok, dialog->GetButtonEnableFlag(QARVidButtonPreview) != 0) << "OK and Preview go together";
      return ok;
    }
    return command->GetPanel()->GetButtonSensitivity(QARDlgWndBtnOK) == QARDlgEnable;
  }
};

// A command the user starts over the automatic fillet hides its panel, of either generation,
// until the user escapes it.
TEST_F(AutoFilletWidgetTest, AStackedCommandHidesEitherPanelUntilItEnds) {
  for (bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget panel" : "classic panel");
    ASSERT_NO_FATAL_FAILURE(Start(widget));
    ASSERT_NO_FATAL_FAILURE(ExpectPanelHiddenUnderAStackedCommand());
    user->Cancel();
    EXPECT_FALSE(QARCommandSelector::Get().IsRunning(command));
  }
}

TEST_F(AutoFilletWidgetTest, TheSameActsGiveTheSameAutoFilletAndJournalWithEitherPanel) {
  struct Scenario {
    const char* name;
    std::vector<Step> steps;
    bool ok;                                     // OK, else Cancel
    int functional, slivers, parting, toFillet;  // the lists of the automatic fillet kept
    double fillet, round;
  };
  const Scenario scenarios[] = {
      {"functional faces and a sliver",
       {{Act::Pick, "Top"}, {Act::Pick, "Front"}, {Act::SliversField, nullptr}, {Act::Pick, "Left"}},
       true,
       2,
       1,
       0,
       0,
       3.0,
       3.0},
      {"faces to fillet with rounds of their own",
       {{Act::FacesSelection, nullptr},
        {Act::Pick, "Top"},
        {Act::Pick, "Front"},
        {Act::OwnRound, nullptr},
        {Act::TypeFillet, "5"},
        {Act::TypeRound, "2"}},
       true,
       0,
       0,
       0,
       2,
       5.0,
       2.0},
      {"a parting element, the threshold on, the fillet radius typed",
       {{Act::Pick, "Top"},
        {Act::PartingField, nullptr},
        {Act::Pick, "Bottom"},
        {Act::ThresholdOn, nullptr},
        {Act::TypeFillet, "4"}},
       true,
       1,
       0,
       1,
       0,
       4.0,
       4.0},
      {"back to the solid, the faces to fillet go",
       {{Act::FacesSelection, nullptr}, {Act::Pick, "Top"}, {Act::SolidSelection, nullptr}, {Act::Pick, "Front"}},
       true,
       1,
       0,
       0,
       0,
       3.0,
       3.0},
      {"own rounds taken back: the round radius follows again",
       {{Act::OwnRound, nullptr}, {Act::TypeRound, "1"}, {Act::SameRound, nullptr}, {Act::TypeFillet, "6"}},
       true,
       0,
       0,
       0,
       0,
       6.0,
       6.0},
      {"cancelled",
       {{Act::Pick, "Top"}, {Act::FacesSelection, nullptr}, {Act::Pick, "Front"}},
       false,
       0,
       0,
       0,
       0,
       0,
       0},
  };
  for (const Scenario& scenario : scenarios) {
    SCOPED_TRACE(scenario.name);
    std::string played[2];
    for (bool widget : {false, true}) {
      SCOPED_TRACE(widget ? "widget panel" : "classic panel");
      Open();
      const std::string before = QARModelFingerprint(box.part);
      const size_t mark = QARMacroJournal::GetLines().size();
      ASSERT_NO_FATAL_FAILURE(Start(widget));
      for (const Step& step : scenario.steps) Play(step);
      if (scenario.ok)
        user->OK();
      else
        user->Cancel();
      EXPECT_FALSE(QARCommandSelector::Get().IsRunning(command));
      played[widget ? 1 : 0] = QARModelFingerprint(box.part) + JournalSince(mark);
      if (scenario.ok) {
        ASSERT_TRUE(AutoFillet());
        EXPECT_EQ(Count(AutoFilletFunctionalFaces), scenario.functional);
        EXPECT_EQ(Count(AutoFilletSlivers), scenario.slivers);
        EXPECT_EQ(Count(AutoFilletPartingElement), scenario.parting);
        EXPECT_EQ(Count(AutoFilletFacesToFillet), scenario.toFillet);
        EXPECT_DOUBLE_EQ(AutoFillet()->GetFilletRadius(), scenario.fillet);
        EXPECT_DOUBLE_EQ(AutoFillet()->GetRoundRadius(), scenario.round);
      } else {
        EXPECT_EQ(QARModelFingerprint(box.part), before) << "Cancel takes the new automatic fillet back";
      }
    }
    EXPECT_EQ(played[1], played[0]);
  }
}

// The radii and the threshold a user leaves at OK start the next automatic fillet; a cancelled
// one leaves what the next one starts from as it was. OK in the part context journals the round
// radius activation once, last.
TEST_F(AutoFilletWidgetTest, OKKeepsTheRadiiForTheNextAutoFilletAndCancelKeepsNothing) {
  // The fillet radius, round radius and threshold of the automatic fillet made last.
  const auto started = [this]() {
    QARIPrtAutoFillet_var found;
    for (const auto& child : box.body->GetChildren())
      if (child->IsSubTypeOf("AutoFillet")) found = QARIPrtAutoFillet_var(child.get());
    return std::array<double, 3>{found->GetFilletRadius(), found->GetRoundRadius(), found->GetThreshold()};
  };
  const std::array<double, 3> standard = {3.0, 3.0, 1.5};
  for (bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Open();
    QARMacroJournal::StartRecording();
    Start(widget);
    EXPECT_EQ(started(), standard);
    Play({Act::Pick, "Top"});
    Play({Act::TypeFillet, "5"});
    user->Cancel();
    Start(widget);
    EXPECT_EQ(started(), standard) << "after a Cancel";
    Play({Act::Pick, "Top"});
    Play({Act::ThresholdOn, nullptr});
    Play({Act::TypeFillet, "4"});
    const std::array<double, 3> chosen = started();
    EXPECT_EQ(chosen[0], 4.0);
    user->OK();
    const std::vector<std::string> lines = QARMacroJournal::GetLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "autoFillet1.put_RoundRadiusActivation True");
    EXPECT_EQ(std::count_if(
                  lines.begin(), lines.end(),
                  [](const std::string& line) { return line.find("put_RoundRadiusActivation") != std::string::npos; }),
              1);
    Start(widget);
    EXPECT_EQ(started(), chosen) << "after OK";
    user->Cancel();
  }
}

// A functional face picked again leaves the list; picked once more it comes back with a new
// journal entry; the journal replays to the same automatic fillet. With either panel.
TEST_F(AutoFilletWidgetTest, AFunctionalFacePickedAgainLeavesAndPickedOnceMoreComesBackJournaled) {
  for (bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Open();
    QARMacroJournal::StartRecording();
    Start(widget);
    for (const char* face : {"Top", "Front", "Top", "Top"}) Play({Act::Pick, face});
    EXPECT_EQ(Count(AutoFilletFunctionalFaces), 2);
    const std::vector<std::string> lines = QARMacroJournal::GetLines();
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& line) { return line.find(".put_FunctionalFace ") != std::string::npos; }),
        3);
    EXPECT_TRUE(QARShownMessages().empty());
    user->OK();
    QARReplayJournalOnAFreshScene(box.part,
                                  [this] {
                                    Open();
                                    return box.part;
                                  },
                                  {.fingerprint = QARModelFingerprintWithoutDisplay, .upToDate = false});
  }
}

// The widget opens with the keyboard in the fillet radius, and each face picked brings it back
// there, so that the radius is typed right after the picks.
TEST_F(AutoFilletWidgetTest, EachPickGivesTheKeyboardBackToTheFilletRadius) {
  Start(true);
  // The editor bound in the radius frame, by its name.
  const std::function<QARKstVidParameterFrame*(QARCommand&)> editor = [&editor](QARCommand& from) {
    for (QARCommand* child : from.GetChildren()) {
      auto* frame = dynamic_cast<QARKstVidParameterFrame*>(child);
      if (frame && std::string(frame->GetName()) == "FilletRadiusParm") return frame;
      if (QARKstVidParameterFrame* found = editor(*child)) return found;
    }
    return static_cast<QARKstVidParameterFrame*>(nullptr);
  };
  QARKstVidParameterFrame* radius = editor(*command->GetWidget());
  ASSERT_TRUE(radius);
  EXPECT_TRUE(radius->HasFocus()) << "at start";
  command->GetWidget()->SetFocusInMainParameterEditor(false);
  ASSERT_FALSE(radius->HasFocus());
  Play({Act::Pick, "Top"});
  EXPECT_TRUE(radius->HasFocus()) << "after a pick";
  user->Cancel();
}

// In a part the round radius option only gives the rounds their own radius: no arrow is made and
// the command stays in its field, with either panel.
TEST_F(AutoFilletWidgetTest, TheRoundRadiusOptionOfAPartMakesNoArrow) {
  for (bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget panel" : "classic panel");
    Open();
    ASSERT_NO_FATAL_FAILURE(Start(widget));
    Play({Act::OwnRound, nullptr});
    EXPECT_EQ(AutoFillet()->GetSameRadius(), 0);
    EXPECT_FALSE(command->GetArrow());
    EXPECT_EQ(std::string(command->GetCurrentStateName()), "FuncSurfState");
    Play({Act::SameRound, nullptr});
    EXPECT_EQ(AutoFillet()->GetSameRadius(), 1);
    EXPECT_FALSE(command->GetArrow());
    user->Cancel();
  }
}

// After a preview the widget's removal offers the preview again, even when it found nothing to
// remove (the empty parting element field).
TEST_F(AutoFilletWidgetTest, ARemovalInTheWidgetOffersThePreviewAgainEvenWhenNothingWasRemoved) {
  ASSERT_NO_FATAL_FAILURE(Start(true));
  Play({Act::Pick, "Top"});
  user->Apply();
  QARVidFraDialog* dialog = command->GiveMyVidPanel();
  ASSERT_FALSE(dialog->GetButtonEnableFlag(QARVidButtonPreview)) << "previewed already";
  ASSERT_TRUE(Child<QARKstVidSelector>("SelectorPartingElement")->ClickIndicatorRemoveButton());
  EXPECT_EQ(Count(AutoFilletPartingElement), 0);
  EXPECT_EQ(Count(AutoFilletFunctionalFaces), 1);
  EXPECT_TRUE(dialog->GetButtonEnableFlag(QARVidButtonPreview));
  EXPECT_TRUE(QARShownMessages().empty());
  user->Cancel();
}

// Given its automatic fillet again, the widget holds it once: the session's leak check at the end
// of the test finds nothing left alive.
TEST_F(AutoFilletWidgetTest, TheWidgetGivenItsAutoFilletTwiceHoldsItOnce) {
  ASSERT_NO_FATAL_FAILURE(Start(true));
  const QARISpecObject_var fillet(AutoFillet());
  command->GetWidget()->SetFeature(fillet);
  command->GetWidget()->SetFeature(fillet);
  Play({Act::Pick, "Top"});
  EXPECT_EQ(Count(AutoFilletFunctionalFaces), 1) << "the widget still works on it";
  user->OK();
}

// A face another list holds is refused with that list's key, shown once, with either panel; the
// lists stay as they were.
TEST_F(AutoFilletWidgetTest, AFaceAnotherListHoldsIsRefusedWithItsKeyWithEitherPanel) {
  struct Case {
    Act holder, target;
    int held, refused;
    const char* key;
  };
  for (const Case& c :
       {Case{Act::SliversField, Act::FuncField, AutoFilletSlivers, AutoFilletFunctionalFaces, "PrtAutoFilletInp1"},
        Case{Act::FuncField, Act::SliversField, AutoFilletFunctionalFaces, AutoFilletSlivers, "PrtAutoFilletInp2"},
        Case{Act::SliversField, Act::PartingField, AutoFilletSlivers, AutoFilletPartingElement, "PrtAutoFilletInp3"}}) {
    SCOPED_TRACE(c.key);
    for (bool widget : {false, true}) {
      SCOPED_TRACE(widget ? "widget panel" : "classic panel");
      Open();
      ASSERT_NO_FATAL_FAILURE(Start(widget));
      Play({c.holder, nullptr});
      Play({Act::Pick, "Top"});
      Play({c.target, nullptr});
      const size_t shown = QARShownMessages().size();
      Play({Act::Pick, "Top"});
      ASSERT_EQ(QARShownMessages().size(), shown + 1);
      EXPECT_EQ(QARShownMessages().back(), QARErrorText(c.key));
      EXPECT_EQ(Count(c.held), 1);
      EXPECT_EQ(Count(c.refused), 0);
      user->Cancel();
    }
  }
}

}  // namespace

namespace {

class AutoFilletWidgetPanelTest : public AutoFilletWidgetTest {
 protected:
  void StartWidget() { ASSERT_NO_FATAL_FAILURE(Start(true)); }
  bool HasFocus(const char* selector) const { return Child<QARKstVidSelectorBase>(selector)->GetHasFocus() != 0; }
  int Shown(const char* selector) const { return Child<QARKstVidMultiSelector>(selector)->GetObjectList().Size(); }
  std::string State() const { return command->GetCurrentStateName(); }
};

// Each selection type takes the faces of the other out of the fillet and leads to its own field;
// faces selection without a face to fillet leaves OK and Preview off; the menus follow the counts.
TEST_F(AutoFilletWidgetPanelTest, TheSelectionTypeKeepsOneKindOfFaces) {
  ASSERT_NO_FATAL_FAILURE(StartWidget());
  EXPECT_EQ(Child<QARVidCtlSimpleCombo>("ComboSelectionType")->GetLineCount(), 2);
  EXPECT_TRUE(HasFocus("SelectorFunctionalFaces"));
  EXPECT_FALSE(Child<QARKstVidSelector>("SupportSelector")->GetVisibleFlag()) << "a solid's fillet has no support";
  EXPECT_TRUE(OkEnabled());
  Play({Act::Pick, "Top"});
  Play({Act::Pick, "Front"});
  EXPECT_EQ(Shown("SelectorFunctionalFaces"), 2);
  EXPECT_EQ(MenuSize("SelectorFunctionalFaces"), 1u) << "the remove item alone";

  Play({Act::FacesSelection, nullptr});
  EXPECT_EQ(Count(AutoFilletFunctionalFaces), 0);
  EXPECT_EQ(Shown("SelectorFunctionalFaces"), 0);
  EXPECT_EQ(MenuSize("SelectorFunctionalFaces"), 0u);
  EXPECT_TRUE(HasFocus("SelectorFacesToFillet"));
  EXPECT_EQ(State(), "FacesToFilletState");
  EXPECT_FALSE(OkEnabled()) << "no face to fillet yet";
  EXPECT_THROW(user->OK(), ScriptFailure);

  Play({Act::Pick, "Left"});
  EXPECT_TRUE(OkEnabled());
  EXPECT_EQ(MenuSize("SelectorFacesToFillet"), 6u) << "the element items and remove";
  Play({Act::Pick, "Right"});
  QARRawCollint first;
  first.Append(1);
  ASSERT_TRUE(Child<QARKstVidMultiSelector>("SelectorFacesToFillet")->ClickRemoveButton(first));
  EXPECT_EQ(Count(AutoFilletFacesToFillet), 1);
  EXPECT_EQ(Shown("SelectorFacesToFillet"), 1);

  Play({Act::SolidSelection, nullptr});
  EXPECT_EQ(Count(AutoFilletFacesToFillet), 0);
  EXPECT_EQ(Shown("SelectorFacesToFillet"), 0);
  EXPECT_EQ(State(), "FuncSurfState");
  EXPECT_TRUE(OkEnabled());
  user->Cancel();
}

// A face marked for replacement gives its place only to a face its field takes; the parting
// field's remove button clears it, and then offers the planes.
TEST_F(AutoFilletWidgetPanelTest, TheFieldsReplaceAndRemoveTheirElements) {
  ASSERT_NO_FATAL_FAILURE(StartWidget());
  Play({Act::Pick, "Top"});
  Play({Act::Pick, "Front"});
  Play({Act::PartingField, nullptr});
  EXPECT_EQ(MenuSize("SelectorPartingElement"), 9u) << "the planes and the operations";
  Play({Act::Pick, "Bottom"});
  EXPECT_EQ(Count(AutoFilletPartingElement), 1);
  EXPECT_EQ(MenuSize("SelectorPartingElement"), 6u + 9u);
  ASSERT_TRUE(Child<QARKstVidSelector>("SelectorPartingElement")->ClickIndicatorRemoveButton());
  EXPECT_EQ(Count(AutoFilletPartingElement), 0);
  EXPECT_EQ(MenuSize("SelectorPartingElement"), 9u);

  Play({Act::FuncField, nullptr});
  auto* faces = Child<QARKstVidMultiSelector>("SelectorFunctionalFaces");
  ASSERT_TRUE(faces->ClickReplaceButton(1));
  EXPECT_EQ(Count(AutoFilletFunctionalFaces), 2) << "kept until its successor is taken";
  Play({Act::Pick, "Left"});
  QARListValQARISpecObject_var kept;
  AutoFillet()->GetFunctionalFaces(kept);
  ASSERT_EQ(kept.Size(), 2);
  EXPECT_EQ(QARModelFingerprint(box.part).find("Pad.1:Top"), std::string::npos) << "the replaced face went";
  user->Cancel();
}

// A face chosen for replacement is forgotten when the user goes to another list: the face picked
// there is added to that list, and the chosen face stays among the functional faces.
TEST_F(AutoFilletWidgetPanelTest, AnotherListsFieldForgetsTheFaceChosenForReplacement) {
  ASSERT_NO_FATAL_FAILURE(StartWidget());
  Play({Act::Pick, "Top"});
  Play({Act::Pick, "Front"});
  ASSERT_TRUE(Child<QARKstVidMultiSelector>("SelectorFunctionalFaces")->ClickReplaceButton(1));
  Play({Act::SliversField, nullptr});
  Play({Act::Pick, "Left"});
  EXPECT_EQ(Count(AutoFilletSlivers), 1);
  EXPECT_EQ(Count(AutoFilletFunctionalFaces), 2);
  EXPECT_NE(QARModelFingerprint(box.part).find("Pad.1:Top"), std::string::npos) << "the chosen face stays";
  user->Cancel();
}

// The consistency rule of the radii, whoever changes one: the rounds follow the fillet radius
// while they have none of their own, the threshold stays within both radii and is half the
// smaller one while it is off. Typed values are stored as typed, once.
TEST_F(AutoFilletWidgetPanelTest, TheRadiiStayConsistent) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
    double fillet, round, threshold, upper;  // upper: the threshold's range
    int same;
  };
  const Case cases[] = {
      {"own rounds, threshold on above the smaller radius",
       {{Act::OwnRound, nullptr}, {Act::TypeRound, "8"}, {Act::ThresholdOn, nullptr}, {Act::TypeFillet, "5"}},
       5.0,
       8.0,
       1.5,
       5.0,
       0},
      {"own rounds, threshold off",
       {{Act::OwnRound, nullptr}, {Act::TypeRound, "8"}, {Act::TypeFillet, "5"}},
       5.0,
       8.0,
       2.5,
       5.0,
       0},
      {"rounds taken back follow the fillet radius",
       {{Act::OwnRound, nullptr}, {Act::TypeRound, "7"}, {Act::TypeFillet, "4"}, {Act::SameRound, nullptr}},
       4.0,
       4.0,
       2.0,
       4.0,
       1},
      {"the same radius for both", {{Act::TypeFillet, "6"}}, 6.0, 6.0, 3.0, 6.0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    ASSERT_NO_FATAL_FAILURE(StartWidget());
    for (const Step& step : c.steps) Play(step);
    QARIPrtAutoFillet_var fillet = AutoFillet();
    EXPECT_DOUBLE_EQ(fillet->GetFilletRadius(), c.fillet);
    EXPECT_DOUBLE_EQ(fillet->GetRoundRadius(), c.round);
    EXPECT_DOUBLE_EQ(fillet->GetThreshold(), c.threshold);
    EXPECT_EQ(fillet->GetSameRadius(), c.same);
    double lower = -1, upper = -1;
    int lowerKind = 0, upperKind = 0;
    fillet->GetThresholdParameter()->GetManipulator()->GetRange(lower, lowerKind, upper, upperKind);
    EXPECT_DOUBLE_EQ(upper, c.upper);
    EXPECT_EQ(Child<QARVidCtlCheckBox>("RoundRadiusChkBx")->GetCheckState(), 1 - c.same);
    user->Cancel();
  }
}

}  // namespace

namespace {

class AutoFilletHelpViewerTest : public AutoFilletWidgetPanelTest {
 protected:
  void SetUp() override {
    AutoFilletWidgetPanelTest::SetUp();
    Prepare();
  }
  // The help viewer opens when its stored state is 1; its labels read their texts and positions
  // from the classic panel's catalog.
  void Prepare() {
    QARSysPreferenceRepository::GetPreferenceRepository("VelmorVid")->WriteSetting("AutoFillet_HelpPictureExp", 1);
    QARSetSessionResource("QARPrtAutoFilletPanel", "NlsSliverCrackXPosId", "12.5");
    QARSetSessionResource("QARPrtAutoFilletPanel", "NlsSliverCrackYPosId", "high");
  }
  const QARPrtVidHelpViewerReps& Reps() const { return command->GetWidget()->GetHelpViewer().GetReps(); }
  // 'r' missing, 'g' present, 'k' neutral, '-' not shown, for each label id.
  std::string Colours(std::initializer_list<const char*> ids) const {
    std::string colours;
    for (const char* id : ids) {
      int position = 0, r = -1, g = -1, b = -1, a = -1;
      QAR2DRep* rep = Reps().FindRep(id, &position);
      if (rep) rep->GetColorRGBA(r, g, b, a);
      colours += !rep ? '-' : r == 221 && g == 0 ? 'r' : r == 0 && g == 221 ? 'g' : r == 0 && g == 0 ? 'k' : '?';
    }
    return colours;
  }
};

TEST_F(AutoFilletHelpViewerTest, TheLabelsNameTheListsTheSelectionTypeStillNeeds) {
  QARTestPictureFolder pictures;
  pictures.WritePicture("Zw_AutoFillet_FS1_FITTED_3D.bmp", 680, 330);
  ASSERT_NO_FATAL_FAILURE(StartWidget());
  ASSERT_EQ(Child<QARVidCtlExpander>("HelpingPictureExpander")->GetExpandedFlag(), 1);
  const auto ids = {"TextFuncSurfRepId", "TextSliverCrackId", "TextFacesToFilletId", "TextPreviewId",
                    "TextCurvatureWarnRepId"};
  EXPECT_EQ(Colours(ids), "rr-k-") << "the solid's picture without picture file: labels only";
  EXPECT_EQ(Reps().GetRepCount(), 8);
  Play({Act::Pick, "Top"});
  EXPECT_EQ(Colours(ids), "gr-k-");
  Play({Act::ThresholdOn, nullptr});
  EXPECT_EQ(Colours(ids), "gr-kg") << "the threshold's warning joins";
  Play({Act::ThresholdOff, nullptr});
  Play({Act::FacesSelection, nullptr});
  EXPECT_EQ(Colours(ids), "-grk-") << "faces selection: the slivers are not asked for";
  EXPECT_EQ(Reps().GetRepCount(), 9) << "the background and eight labels";
  int position = 0;
  auto* background = dynamic_cast<QAR2DImagePixelRep*>(Reps().FindRep("BackgroundImageRepId", &position));
  ASSERT_TRUE(background);
  EXPECT_EQ(position, 1);
  auto* sliver = dynamic_cast<QAR2DAnnotationTextRep*>(Reps().FindRep("TextSliverCrackId", &position));
  ASSERT_TRUE(sliver);
  EXPECT_FLOAT_EQ(sliver->GetPosition().x, 12.5f);
  EXPECT_FLOAT_EQ(sliver->GetPosition().y, 12.5f) << "an unreadable y stays where the x put it";
  Play({Act::Pick, "Left"});
  EXPECT_EQ(Colours(ids), "-ggk-");

  Child<QARVidCtlExpander>("HelpingPictureExpander")->SetExpandedFlag(0);
  EXPECT_EQ(command->GetWidget()->RefreshUpdate(), E_FAIL);
  EXPECT_EQ(Reps().GetRepCount(), 9) << "a collapsed viewer keeps its content";
  user->Cancel();
}

// The expander opens exactly on a stored 1, whatever the host records, and OK stores its state.
TEST_F(AutoFilletHelpViewerTest, TheExpanderIsKeptAtOK) {
  struct Case {
    int stored;
    int level;
    unsigned char recording;
    int expanded;
  };
  const Case cases[] = {{1, 0, 0, 1}, {2, 0, 0, 0}, {0, 0, 0, 0}, {1, 6, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored * 100 + c.level * 10 + c.recording);
    Open();
    QARSysPreferenceRepository* repository = QARSysPreferenceRepository::GetPreferenceRepository("VelmorVid");
    repository->WriteSetting("AutoFillet_HelpPictureExp", c.stored);
    QARSetSoftwareRecordLevelForVidPanelKst(c.level, c.recording);
    ASSERT_NO_FATAL_FAILURE(StartWidget());
    auto* expander = Child<QARVidCtlExpander>("HelpingPictureExpander");
    EXPECT_EQ(expander->GetExpandedFlag(), c.expanded);
    expander->SetExpandedFlag(1 - c.expanded);
    user->OK();
    int saved = -1;
    repository->ReadSetting("AutoFillet_HelpPictureExp", saved);
    EXPECT_EQ(saved, 1 - c.expanded);
  }
}

}  // namespace

namespace {

// A fillet that holds both kinds of faces (made before the two excluded each other) opens on the
// faces selection; the panel starts before the command listens, so the fillet keeps both kinds and
// the fields show both; Cancel gives it back as it was.
TEST_F(AutoFilletWidgetPanelTest, AnEditionOfBothKindsKeepsThemAndCancelGivesTheFilletBack) {
  ASSERT_NO_FATAL_FAILURE(Start(false));
  Play({Act::FacesSelection, nullptr});
  Play({Act::Pick, "Top"});
  Play({Act::Pick, "Front"});
  user->OK();
  QARIPrtAutoFillet_var fillet = AutoFillet();
  ASSERT_TRUE(fillet);
  QARListValQARISpecObject_var faces;
  fillet->GetFacesToFillet(faces);
  ASSERT_EQ(faces.Size(), 2);
  const QARISpecObject_var front = faces[2];
  fillet->RemoveFaceToFillet(front);
  QARListValQARISpecObject_var functional;
  functional.Append(front);
  fillet->AddFunctionalFaces(functional);
  const std::string before = QARModelFingerprint(box.part);

  QARSetVidDisplayRequired(true);
  command = dynamic_cast<QARPrtModifyAutoFilletCommand*>(user->Edit("AutoFillet.1"));
  ASSERT_TRUE(command);
  ASSERT_TRUE(command->GetWidget());
  EXPECT_EQ(Child<QARVidCtlSimpleCombo>("ComboSelectionType")->GetSelectedIndex(), 1);
  EXPECT_EQ(Count(AutoFilletFunctionalFaces), 1);
  EXPECT_EQ(Count(AutoFilletFacesToFillet), 1);
  EXPECT_EQ(Shown("SelectorFacesToFillet"), 1);
  EXPECT_EQ(Shown("SelectorFunctionalFaces"), 1);
  user->Cancel();
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

}  // namespace

namespace {

// The help picture does not move: once the host gives the viewer its graphic window, every move of
// its viewpoint is locked.
TEST_F(AutoFilletWidgetPanelTest, TheHelpPictureCannotBeMoved) {
  ASSERT_NO_FATAL_FAILURE(StartWidget());
  ExpectTheHelpPictureCannotBeMoved();
  user->Cancel();
}

}  // namespace

namespace {

// The radius parameters outlive the panel: once the command ended, a change of the fillet radius
// reaches no widget, and the round radius is left as it was.
TEST_F(AutoFilletWidgetPanelTest, TheRadiusCallbacksGoWithThePanel) {
  for (bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "made" : "made, then edited and cancelled");
    Open();
    ASSERT_NO_FATAL_FAILURE(StartWidget());
    if (ok) {
      user->OK();
    } else {
      user->OK();
      QARSetVidDisplayRequired(true);
      ASSERT_TRUE(user->Edit("AutoFillet.1"));
      user->Cancel();
    }
    QARIPrtAutoFillet_var fillet = AutoFillet();
    ASSERT_TRUE(fillet);
    for (const QARIQvoParm_var& parameter :
         {fillet->GetFilletRadiusParameter(), fillet->GetRoundRadiusParameter(), fillet->GetThresholdParameter()})
      EXPECT_EQ(QARIParmEvents_var(parameter)->GetDispatcher()->GetCallbackCount(), 0);
    ASSERT_TRUE(SUCCEEDED(fillet->GetFilletRadiusParameter()->Valuate(9.0)));
    EXPECT_DOUBLE_EQ(fillet->GetRoundRadius(), 3.0);
  }
}

}  // namespace

namespace {

using Colour = std::array<int, 3>;
constexpr Colour kNone{-1, -1, -1};

// A solid whose top is made of two faces that continue each other, "TopLeft" and "TopRight": a
// listed face reaches the other by tangency.
class AutoFilletColourTest : public AutoFilletWidgetTest {};

// The face a listed face reaches takes the list's colour while the listed face keeps its
// highlight; listed too, it loses the colour; taken out of the list the colour goes.
TEST_F(AutoFilletColourTest, TheFacesAListedFaceReachesShowTheListsColourWithEitherPanel) {
  struct Case {
    const char* name;
    Act field;  // the act that leads to the list's field
    Colour colour;
  };
  const Case cases[] = {{"functional faces", Act::FuncField, {200, 0, 120}},
                        {"slivers", Act::SliversField, {0, 150, 0}},
                        {"faces to fillet", Act::FacesSelection, {200, 140, 140}}};
  for (const Case& c : cases)
    for (bool widget : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (widget ? ", widget panel" : ", classic panel"));
      ASSERT_NO_FATAL_FAILURE(StartOnSeamedSolid("QARPrtModifyAutoFilletCommand", widget));
      Play({c.field, nullptr});
      PickOnSeamedSolid("TopLeft");
      EXPECT_EQ(SeamedSolidColourOf("TopRight"), c.colour);
      EXPECT_EQ(SeamedSolidColourOf("TopLeft"), kNone) << "a listed face keeps its highlight colour";
      EXPECT_EQ(SeamedSolidColourOf("Front"), kNone) << "no face reached";
      PickOnSeamedSolid("TopRight");
      EXPECT_EQ(SeamedSolidColourOf("TopRight"), kNone) << "listed itself";
      PickOnSeamedSolid("TopRight");
      EXPECT_EQ(SeamedSolidColourOf("TopRight"), c.colour) << "taken out, reached again";
      PickOnSeamedSolid("TopLeft");
      EXPECT_EQ(SeamedSolidColourOf("TopRight"), kNone) << "no listed face reaches it any more";
      user->Cancel();
    }
}

// A parting element has no colour; a pick refused as a sliver leaves the colour of the list that
// holds the face, and clearing that list takes it away.
TEST_F(AutoFilletColourTest, APartingElementIsNotColouredAndARefusalKeepsTheColours) {
  for (bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget panel" : "classic panel");
    ASSERT_NO_FATAL_FAILURE(StartOnSeamedSolid("QARPrtModifyAutoFilletCommand", widget));
    Play({Act::PartingField, nullptr});
    PickOnSeamedSolid("TopLeft");
    EXPECT_EQ(Count(AutoFilletPartingElement), 1);
    EXPECT_EQ(SeamedSolidColourOf("TopRight"), kNone);
    PickOnSeamedSolid("TopLeft");
    Play({Act::FuncField, nullptr});
    PickOnSeamedSolid("TopLeft");
    Play({Act::SliversField, nullptr});
    PickOnSeamedSolid("TopLeft");
    EXPECT_EQ(Count(AutoFilletSlivers), 0) << "a functional face is refused as a sliver";
    EXPECT_EQ(SeamedSolidColourOf("TopRight"), (Colour{200, 0, 120}));
    // The field's clear takes the colour away with the list.
    Play({Act::FuncField, nullptr});
    command->SendNotification(command, new QARZVNUISelectorRemoveNotification());
    EXPECT_EQ(Count(AutoFilletFunctionalFaces), 0);
    EXPECT_EQ(SeamedSolidColourOf("TopRight"), kNone);
    user->Cancel();
  }
}

}  // namespace

namespace {

// The element last asked for, by a field's button or by the widget's own operations, is read back
// the same to remove and to replace, with its field.
TEST_F(AutoFilletWidgetPanelTest, TheLastFaceAskedForReadsTheSameToRemoveAndToReplace) {
  ASSERT_NO_FATAL_FAILURE(StartWidget());
  Play({Act::Pick, "Top"});
  QARListValQARISpecObject_var faces;
  AutoFillet()->GetFunctionalFaces(faces);
  ASSERT_EQ(faces.Size(), 1);
  QARPrtAutoFilletPanelVidWidget* widget = command->GetWidget();
  auto expectLast = [widget](const QARISpecObject_var& face, QARPrtAutoFilletPanelStateEnum field) {
    QARISpecObject_var removed, replaced;
    QARPrtAutoFilletPanelStateEnum removedField = AutoFilletSupport, replacedField = AutoFilletSupport;
    widget->GetFaceToRemove(removed, removedField);
    widget->GetFaceToReplace(replaced, replacedField);
    EXPECT_EQ(removed.get(), face.get());
    EXPECT_EQ(replaced.get(), face.get());
    EXPECT_EQ(removedField, field);
    EXPECT_EQ(replacedField, field);
  };
  widget->ReplaceFace(faces[1], AutoFilletSlivers);
  expectLast(faces[1], AutoFilletSlivers);
  widget->RemoveFace(QARISpecObject_var(), AutoFilletPartingElement);
  expectLast(QARISpecObject_var(), AutoFilletPartingElement);
  EXPECT_EQ(Count(AutoFilletFunctionalFaces), 1) << "recording alone changes nothing";
  ASSERT_TRUE(Child<QARKstVidMultiSelector>("SelectorFunctionalFaces")->ClickReplaceButton(1));
  expectLast(faces[1], AutoFilletFunctionalFaces);
  user->Cancel();
}

}  // namespace
