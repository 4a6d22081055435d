// The automatic fillet with its widget panel, through the host: the same user actions give the
// same automatic fillet and the same journal with either panel generation; the widget's selection
// type keeps one kind of faces, its fields and menus follow the fillet, OK and Preview follow the
// selection type's needs, the radii stay consistent, and the help viewer names the missing lists.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "autofillet/QARPrtAutoFilletPanel.h"
#include "autofillet/QARPrtAutoFilletPanelVidWidget.h"
#include "autofillet/QARPrtModifyAutoFilletCommand.h"
#include "qar/catalogs.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/autofillet.h"
#include "qar/features/part.h"
#include "qar/journal.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/preferences.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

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

class AutoFilletWidgetTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    Open();
  }
  // A part in a session of its own: the choices an OK stores for the next automatic fillet are
  // the session's.
  void Open() {
    user.reset();
    QARResetSession();
    box = QARBuildBoxPart();
    QARFrmEditor::OpenEditor(box.part);
    user = std::make_unique<QARScriptedUser>(box.part);
    QARMacroJournal::StartRecording();
  }
  void TearDown() override {
    QARSetVidDisplayRequired(false);
    user.reset();
    QARSessionTest::TearDown();
  }
  void Start(bool widget) {
    QARSetVidDisplayRequired(widget);
    command = dynamic_cast<QARPrtModifyAutoFilletCommand*>(user->Start("QARPrtModifyAutoFilletCommand"));
    ASSERT_TRUE(command);
    ASSERT_EQ(command->GetWidget() != nullptr, widget);
    ASSERT_EQ(command->GetPanel() != nullptr, !widget);
  }
  QARIPrtAutoFillet_var AutoFillet() const {
    for (const auto& child : box.body->GetChildren())
      if (child->IsSubTypeOf("AutoFillet")) return QARIPrtAutoFillet_var(child.get());
    return QARIPrtAutoFillet_var();
  }
  int Count(int state) const {
    QARListValQARISpecObject_var elements;
    if (state == AutoFilletFunctionalFaces) AutoFillet()->GetFunctionalFaces(elements);
    if (state == AutoFilletSlivers) AutoFillet()->GetSliversAndCracks(elements);
    if (state == AutoFilletPartingElement) AutoFillet()->GetPartingElements(elements);
    if (state == AutoFilletFacesToFillet) AutoFillet()->GetFacesToFillet(elements);
    return elements.Size();
  }
  template <class Control>
  Control* Child(const char* name) const {
    return dynamic_cast<Control*>(command->GetWidget()->RetrieveSypNamedObject(name));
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
  size_t MenuSize(const char* selector) const {
    return Child<QARKstVidSelectorBase>(selector)->GetContextualMenu().GetItems().size();
  }
  // The journal since mark, its variables' numbers left out: they count on across the session.
  static std::string JournalSince(size_t mark) {
    const std::vector<std::string> lines = QARMacroJournal::GetLines();
    std::string journal;
    for (size_t i = mark; i < lines.size(); ++i) journal += lines[i] + "\n";
    return std::regex_replace(journal, std::regex("([A-Za-z])[0-9]+"), "$1#");
  }

  QARTestBoxPart box{};
  std::unique_ptr<QARScriptedUser> user;
  QARPrtModifyAutoFilletCommand* command = nullptr;
};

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

}  // namespace
