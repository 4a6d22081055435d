// The draft with its widget panel, through the host: the same user actions give the same draft
// and the same journal with the classic and the widget panel, for a creation and for an edit; the
// widget's type buttons follow the draft and its options; the switch to a reflect line; Apply
// previews once; the creation and edit commands choose the panel the host asks for.
#include <gtest/gtest.h>

#include <regex>

#include "DraftScenario.h"
#include "draft/QARPrtDialDraftModifyCom.h"
#include "draft/QARPrtDraftCreateCom.h"
#include "draft/QARPrtDraftPanelVidWidget.h"
#include "draft/QARPrtVidDraftModifyCom.h"
#include "qar/kstselectors.h"
#include "qar/previewvisu.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "testkit/QARSceneBuilder.h"

namespace {

using Strings = std::vector<std::string>;

// What the user does, with the control of each panel: a face picked, a field clicked, a check set
// (a widget button that keeps no check is clicked when its state must change), a combo line chosen,
// a value typed.
enum class Gesture { Pick, Field, Toggle, Choose, Type };
struct Act {
  Gesture gesture;
  const char* classic;
  const char* widget;
  const char* value;
};

const Act kNeutralField{Gesture::Field, "NeutralElts", "NeutralSelector", ""};
const Act kPullDirField{Gesture::Field, "PullDirCombo", "PullDirSelector", ""};
const Act kPartingField{Gesture::Field, "PartingCont", "PartingSelector", ""};
const Act kPartingOff{Gesture::Toggle, "PartingEqualNeutralCheckBtn", "ComboPartingOption", "off"};
Act Pick(const char* face) { return {Gesture::Pick, "", "", face}; }

class DraftWidgetCommandTest : public DraftScenarioTest {
 protected:
  void TearDown() override {
    QARSetVidDisplayRequired(false);
    DraftScenarioTest::TearDown();
  }
  // A fresh session on a fresh box, with the panel generation asked.
  void Restart(bool widget) {
    user.reset();
    QARResetSession();
    box = QARBuildBoxPart();
    QARFrmEditor::OpenEditor(box.part);
    QARMacroJournal::StartRecording();
    user = std::make_unique<QARScriptedUser>(box.part);
    QARSetVidDisplayRequired(widget);
  }
  static QARPrtDraftModifyCom* Definition(QARCommand* creation) {
    auto* launcher = dynamic_cast<QARPrtDraftCreateCom*>(creation);
    return launcher ? launcher->GetDefinitionCommand() : nullptr;
  }
  static QARPrtDraftPanelVidWidget* WidgetOf(QARPrtDraftModifyCom* definition) {
    auto* widget = dynamic_cast<QARPrtVidDraftModifyCom*>(definition);
    return widget ? widget->GetWidget() : nullptr;
  }
  template <class Control>
  static Control* Child(QARPrtDraftModifyCom* definition, const char* name) {
    QARPrtDraftPanelVidWidget* widget = WidgetOf(definition);
    return widget ? dynamic_cast<Control*>(widget->RetrieveSypNamedObject(name)) : nullptr;
  }
  void Play(QARPrtDraftModifyCom* definition, const Act& act, bool widget) {
    const std::string control = widget ? act.widget : act.classic;
    switch (act.gesture) {
      case Gesture::Pick:
        user->PickCell("face", act.value);
        return;
      case Gesture::Field:
        if (!widget) return user->Select(control + "/Editor", "0");
        if (auto* multi = Child<QARKstVidMultiSelector>(definition, act.widget)) {
          ASSERT_TRUE(multi->ClickEditor()) << act.widget;
        } else {
          auto* single = Child<QARKstVidSelector>(definition, act.widget);
          ASSERT_TRUE(single && single->ClickEditor()) << act.widget;
        }
        return;
      case Gesture::Toggle: {
        const bool on = std::string(act.value) == "on";
        if (widget && Child<QARVidCtlBaseCombo>(definition, act.widget)) return user->Select(control, on ? "1" : "0");
        auto* button = widget ? Child<QARVidCtlButton>(definition, act.widget) : nullptr;
        if (button && !Child<QARVidCtlCheckBox>(definition, act.widget)) {
          if ((button->GetCheckState() == QARVidChecked) != on) user->Click(control);
          return;
        }
        return user->Check(control, on);
      }
      case Gesture::Choose:
        return user->Select(control, act.value);
      case Gesture::Type:
        return user->Type(control, act.value);
    }
  }
  // The journal with the counters of its variable names taken out, and the model, after the
  // acts and OK (or Cancel).
  std::pair<Strings, std::string> Session(const char* command, const std::vector<Act>& acts, bool widget,
                                          bool ok = true) {
    Restart(widget);
    QARPrtDraftModifyCom* definition = Definition(user->Start(command));
    EXPECT_EQ(dynamic_cast<QARPrtVidDraftModifyCom*>(definition) != nullptr, widget);
    for (const Act& act : acts) Play(definition, act, widget);
    if (ok)
      user->OK();
    else
      user->Cancel();
    return Result();
  }
  std::pair<Strings, std::string> Result() {
    QARSceneBuilder::SetUpToDate(box.part);
    Strings lines;
    static const std::regex counter("([A-Za-z])[0-9]+");
    for (const std::string& line : Journal()) lines.push_back(std::regex_replace(line, counter, "$1#"));
    return {lines, QARModelFingerprintWithoutDisplay(box.part)};
  }
};

// ---------------------------------------------------------------------------------------------
// Both generations
// ---------------------------------------------------------------------------------------------
TEST_F(DraftWidgetCommandTest, EachCreationMakesTheSameDraftAndJournalWithEitherPanel) {
  struct Case {
    const char* command;
    std::vector<Act> acts;
    bool ok;
  };
  const std::vector<Case> sessions = {
      // Two faces about the bottom face.
      {"QARPrtDraftStandardCreateCom", {Pick("Front"), Pick("Back"), kNeutralField, Pick("Bottom")}, true},
      // A face, its neutral face, the pulling direction from the top face and the angle typed.
      {"QARPrtDraftStandardCreateCom",
       {Pick("Front"),
        kNeutralField,
        Pick("Bottom"),
        kPullDirField,
        Pick("Top"),
        {Gesture::Type, "Angle", "DraftAngleCtrl", "7"}},
       true},
      // The faces found from the neutral face.
      {"QARPrtDraftStandardCreateCom",
       {{Gesture::Toggle, "SelectionByNeutral", "SelectionByNeutralCheckBox", "on"}, Pick("Bottom")},
       true},
      // A parting face, then the parting taken as the neutral element again, which lets it go.
      {"QARPrtDraftStandardCreateCom",
       {Pick("Front"), kNeutralField, Pick("Bottom"), kPartingOff, kPartingField, Pick("Top")},
       true},
      {"QARPrtDraftStandardCreateCom",
       {Pick("Front"),
        kNeutralField,
        Pick("Bottom"),
        kPartingOff,
        kPartingField,
        Pick("Top"),
        {Gesture::Toggle, "PartingEqualNeutralCheckBtn", "ComboPartingOption", "on"}},
       true},
      // The neutral propagation switched off.
      {"QARPrtDraftStandardCreateCom",
       {Pick("Front"),
        kNeutralField,
        Pick("Bottom"),
        {Gesture::Toggle, "NeutralPropagation", "NeutralPropagBtn", "off"}},
       true},
      // A reflect-line draft and a variable-angle draft made by their creations.
      {"QARPrtDraftReflectCreateCom", {Pick("Front"), Pick("Back")}, true},
      {"QARPrtDraftVariableCreateCom", {Pick("Front"), kNeutralField, Pick("Bottom")}, true},
      // Cancel takes the draft away in both.
      {"QARPrtDraftStandardCreateCom", {Pick("Front"), kNeutralField, Pick("Bottom")}, false},
  };
  for (size_t i = 0; i < sessions.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "session " << i);
    const Case& s = sessions[i];
    const auto classic = Session(s.command, s.acts, false, s.ok);
    const auto widget = Session(s.command, s.acts, true, s.ok);
    EXPECT_EQ(widget.first, classic.first);
    EXPECT_EQ(widget.second, classic.second);
    EXPECT_TRUE(QARShownMessages().empty()) << QARShownMessages().front();
  }
}
}  // namespace
