// The draft with its widget panel, through the host: the same user actions give the same draft
// and the same journal with the classic and the widget panel, for a creation and for an edit; the
// widget's type buttons follow the draft and its options; the switch to a reflect line; Apply
// previews once; the creation and edit commands choose the panel the host asks for.
#include <gtest/gtest.h>

#include <regex>

#include "DraftScenario.h"
#include "draft/commands/QARPrtDialDraftModifyCom.h"
#include "draft/commands/QARPrtVidDraftModifyCom.h"
#include "draft/launchers/QARPrtDraftCreateCom.h"
#include "draft/panels/QARPrtDraftBothSidesPanel.h"
#include "draft/vid/QARPrtDraftPanelVid.h"
#include "draft/vid/QARPrtDraftPanelVidWidget.h"
#include "qar/brep.h"
#include "qar/features/draft.h"
#include "qar/graphicproperties.h"
#include "qar/kstselectors.h"
#include "qar/previewvisu.h"
#include "qar/settings.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "qar/zvnctx.h"
#include "qar/zvnselector.h"
#include "testkit/QARJournalReplay.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARShownPanels.h"
#include "testkit/TakeBackDressupServices.h"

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

const Act kNeutralField{Gesture::Field, "NeutralCont", "NeutralSelector", ""};
const Act kPullDirField{Gesture::Field, "PullingDirCont", "PullDirSelector", ""};
const Act kPartingField{Gesture::Field, "PartingCont", "PartingSelector", ""};
const Act kFaceField{Gesture::Field, "ElementContMulti", "FaceToDraftSelectorSyp", ""};
const Act kPartingOff{Gesture::Toggle, "PartingEqNeutral/PartingEqNeutral", "ComboPartingOption", "off"};
Act Pick(const char* face) { return {Gesture::Pick, "", "", face}; }

class DraftWidgetCommandTest : public DraftScenarioTest {
 protected:
  static QARPrtDraftModifyCom* Definition(QARCommand* creation) {
    auto* launcher = dynamic_cast<QARPrtDraftCreateCom*>(creation);
    return launcher ? launcher->GetDefinitionCommand() : nullptr;
  }
  void Play(QARPrtDraftModifyCom* definition, const Act& act, bool widget) {
    const std::string control = widget ? act.widget : act.classic;
    switch (act.gesture) {
      case Gesture::Pick:
        user->PickCell("face", act.value);
        return;
      case Gesture::Field:
        return ClickField(definition, act.classic, act.widget, widget);
      case Gesture::Toggle: {
        const bool on = std::string(act.value) == "on";
        // The neutral propagation is a combo of the classic panel, a button of the widget.
        if (widget ? Child<QARVidCtlBaseCombo>(definition, act.widget) != nullptr : control.ends_with("Combo"))
          return user->Select(control, on ? "1" : "0");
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
    return PlayAndEnd(Definition(user->Start(command)), acts, widget, ok);
  }
  std::pair<Strings, std::string> PlayAndEnd(QARPrtDraftModifyCom* definition, const std::vector<Act>& acts,
                                             bool widget, bool ok) {
    EXPECT_EQ(dynamic_cast<QARPrtVidDraftModifyCom*>(definition) != nullptr, widget);
    for (const Act& act : acts) Play(definition, act, widget);
    if (ok)
      user->OK();
    else
      user->Cancel();
    return Result();
  }
  // Draft.1 of the front face about the bottom face, made with the classic panel in a new session.
  std::string MakeClassicDraft() {
    Session("QARPrtDraftStandardCreateCom", {Pick("Front"), kNeutralField, Pick("Bottom")}, false, true);
    return QARModelFingerprintWithoutDisplay(box.part);
  }
  // That draft edited with the panel asked.
  std::pair<Strings, std::string> EditSession(const std::vector<Act>& acts, bool widget, bool ok) {
    MakeClassicDraft();
    QARSetVidDisplayRequired(widget);
    QARMacroJournal::StartRecording();
    user->Edit("Draft.1");
    return PlayAndEnd(Running(), acts, widget, ok);
  }
  bool Enabled(QARPrtDraftModifyCom* definition, const char* button) {
    auto* control = Child<QARVidCtlButton>(definition, button);
    return control && control->GetEnableFlag();
  }
  bool Checked(QARPrtDraftModifyCom* definition, const char* button) {
    auto* control = Child<QARVidCtlButton>(definition, button);
    return control && control->GetCheckState() == QARVidChecked;
  }
  // Whether the view shows a face of the box in a colour of the command's.
  bool Coloured(const char* label) const {
    QARIMmiTemporaryVisProperties_var properties(QARBRepDecode(nullptr, box.box->FindCell(label), box.box));
    QARVisPropertiesValues values;
    return properties && properties->GetTemporaryVisProperties(values) == S_OK && values.HasColor();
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
       {{Gesture::Toggle, "SelectionByNeutral/SelectionByNeutral", "SelectionByNeutralCheckBox", "on"}, Pick("Bottom")},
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
        {Gesture::Toggle, "PartingEqNeutral/PartingEqNeutral", "ComboPartingOption", "on"}},
       true},
      // The neutral propagation switched off.
      {"QARPrtDraftStandardCreateCom",
       {Pick("Front"),
        kNeutralField,
        Pick("Bottom"),
        {Gesture::Toggle, "NeutralPropagationCombo", "NeutralPropagBtn", "off"}},
       true},
      // The square form, and material removed (a parting element first, which both panels ask for).
      {"QARPrtDraftStandardCreateCom",
       {Pick("Front"), kNeutralField, Pick("Bottom"), {Gesture::Choose, "DraftFormCombo", "ComboDraftForm", "1"}},
       true},
      {"QARPrtDraftStandardCreateCom",
       {kPartingOff,
        Pick("Front"),
        kNeutralField,
        Pick("Bottom"),
        {Gesture::Choose, "MaterialOptionCombo", "ComboAddRemoveOption", "2"}},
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

// Editing the same draft with either panel: a face added and OK, or Cancel, give the same draft
// and the same journal.
TEST_F(DraftWidgetCommandTest, EachEditGivesTheSameDraftAndJournalWithEitherPanel) {
  const std::string unchanged = MakeClassicDraft();
  const std::vector<Act> addBack = {kFaceField, Pick("Back")};
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    const auto classic = EditSession(addBack, false, ok);
    const auto widget = EditSession(addBack, true, ok);
    EXPECT_EQ(widget.first, classic.first);
    EXPECT_EQ(widget.second, classic.second);
    EXPECT_EQ(widget.second == unchanged, !ok);
    EXPECT_TRUE(QARShownMessages().empty()) << QARShownMessages().front();
  }
}

// The faces found from the neutral element follow from a face only: a plane taken as neutral
// goes when that choice is made, in the journal too, so that the macro makes the same draft.
TEST_F(DraftWidgetCommandTest, FindingTheFacesFromTheNeutralDropsANeutralPlaneInTheJournalToo) {
  const auto withPlane = [this](bool widget) {
    Restart(widget);
    QARSpecObject* set = QARAddTestFeature(box.part, "GeometricalSet", "Geometrical Set.1");
    QARSceneBuilder::AddPlane("Plane.1", set, QARMathPlane({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    return box.part;
  };
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    withPlane(widget);
    QARPrtDraftModifyCom* definition = Definition(user->Start("QARPrtDraftStandardCreateCom"));
    ASSERT_TRUE(definition);
    Play(definition, kNeutralField, widget);
    user->Pick("Plane.1");
    ASSERT_EQ(Draft()->GetNeutralElements(1).Size(), 1);
    Play(definition, {Gesture::Toggle, "SelectionByNeutral/SelectionByNeutral", "SelectionByNeutralCheckBox", "on"},
         widget);
    EXPECT_EQ(Draft()->GetNeutralElements(1).Size(), 0);
    EXPECT_EQ(Journal().back(), "draft1.put_MultiselectionMode 1");
    EXPECT_EQ(Journal().end()[-2], "draft1.put_NeutralElement Nothing");
    // Back to picked faces: a face drafted about a neutral face.
    Play(definition, {Gesture::Toggle, "SelectionByNeutral/SelectionByNeutral", "SelectionByNeutralCheckBox", "off"},
         widget);
    Play(definition, kFaceField, widget);
    user->PickCell("face", "Front");
    Play(definition, kNeutralField, widget);
    user->PickCell("face", "Bottom");
    EXPECT_EQ(Labels(Draft()->GetNeutralElements(1)), Strings{"Bottom"});
    user->OK();
    EXPECT_TRUE(QARShownMessages().empty()) << QARShownMessages().front();
    ASSERT_EQ(Drafts().size(), 1u);
    QARReplayJournalOnAFreshScene(box.part, [&] { return withPlane(widget); },
                                  {.fingerprint = QARModelFingerprintOfWhatWasMade});
  }
}

// ---------------------------------------------------------------------------------------------
// The widget's draft types
// ---------------------------------------------------------------------------------------------
// The variable and reflect-line buttons follow what the draft still allows.
TEST_F(DraftWidgetCommandTest, TheTypeButtonsAreEnabledAsTheDraftAllows) {
  struct Case {
    const char* what;
    std::vector<Act> acts;
    bool variable;
    bool reflect;
  };
  const Act partingEqNeutral{Gesture::Choose, "", "ComboPartingOption", "1"};
  const Act bothSides{Gesture::Choose, "", "ComboPartingOption", "2"};
  const Act addMaterial{Gesture::Choose, "", "ComboAddRemoveOption", "1"};
  const Act partingElement{Gesture::Choose, "", "ComboPartingOption", "0"};
  const std::vector<Case> cases = {
      {"one face", {partingElement, Pick("Front")}, true, true},
      {"two faces", {partingElement, Pick("Front"), Pick("Back")}, false, true},
      {"parting equals neutral", {Pick("Front"), partingEqNeutral}, true, false},
      {"both sides", {Pick("Front"), bothSides}, false, false},
      {"adding material", {partingElement, Pick("Front"), addMaterial}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart(true);
    QARPrtDraftModifyCom* definition = Definition(user->Start("QARPrtDraftStandardCreateCom"));
    for (const Act& act : c.acts) Play(definition, act, true);
    EXPECT_EQ(Enabled(definition, "VariableDraft"), c.variable);
    EXPECT_EQ(Enabled(definition, "ReflectDraft"), c.reflect);
    user->Cancel();
  }
  // A draft whose faces come from its neutral element opens with both buttons disabled.
  Restart(false);
  Session("QARPrtDraftStandardCreateCom",
          {{Gesture::Toggle, "SelectionByNeutral/SelectionByNeutral", "", "on"}, Pick("Bottom")}, false, true);
  QARSetVidDisplayRequired(true);
  user->Edit("Draft.1");
  EXPECT_FALSE(Enabled(Running(), "VariableDraft"));
  EXPECT_FALSE(Enabled(Running(), "ReflectDraft"));
  user->Cancel();
}

// The material option writes side 1's mode and the journal says so; choosing no option again
// gives the cone form back.
TEST_F(DraftWidgetCommandTest, TheMaterialOptionWritesSideOnesModeWithItsJournal) {
  Restart(true);
  QARPrtDraftModifyCom* definition = Definition(user->Start("QARPrtDraftStandardCreateCom"));
  Play(definition, {Gesture::Choose, "", "ComboPartingOption", "0"}, true);
  Play(definition, Pick("Front"), true);
  for (const auto& [line, mode] : std::vector<std::pair<const char*, int>>{{"1", 4}, {"2", 5}, {"0", 0}}) {
    user->Select("ComboAddRemoveOption", line);
    EXPECT_EQ(Draft()->GetMode(1), mode) << line;
    EXPECT_EQ(Journal().back(), "draft1.put_Mode " + std::to_string(mode));
  }
  user->Cancel();
}

// The classic panel offers the form, the material and the variable angle as side 1's mode allows:
// a square draft cannot add material, a draft that adds material has no form to choose, no
// parting-equals-neutral choice and no variable angle.
TEST_F(DraftWidgetCommandTest, TheClassicPanelOffersTheFormAndMaterialAsSideOnesModeAllows) {
  struct Case {
    const char* what;
    std::vector<Act> acts;
    int mode;
    int material, form, variable, partingOption;
  };
  const Act square{Gesture::Choose, "DraftFormCombo", "", "1"};
  const Act addMaterial{Gesture::Choose, "MaterialOptionCombo", "", "1"};
  const Act noMaterial{Gesture::Choose, "MaterialOptionCombo", "", "0"};
  const int on = QARDlgEnable;
  const int off = QARDlgDisable;
  const std::vector<Case> cases = {
      // A new draft's side 1 has no mode yet: a cone.
      {"cone", {}, -1, on, on, on, on},
      {"square", {square}, 3, off, on, on, on},
      {"adding material", {addMaterial}, 4, on, off, off, off},
      {"material given up", {addMaterial, noMaterial}, 0, on, on, on, on},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart(false);
    QARPrtDraftModifyCom* definition = Definition(user->Start("QARPrtDraftStandardCreateCom"));
    for (const Act& act : {kPartingOff, Pick("Front"), kNeutralField, Pick("Bottom")}) Play(definition, act, false);
    for (const Act& act : c.acts) Play(definition, act, false);
    EXPECT_EQ(Draft()->GetMode(1), c.mode);
    QARDialog* panel = dynamic_cast<QARPrtDialDraftModifyCom*>(definition)->GetPanel();
    for (const auto& [control, sensitivity] :
         std::vector<std::pair<const char*, int>>{{"MaterialOptionFrame", c.material},
                                                  {"DraftFormCombo", c.form},
                                                  {"DraftVariableButton", c.variable},
                                                  {"PartingEqNeutral", c.partingOption}}) {
      QARDialog* found = panel->FindDialog(control);
      ASSERT_TRUE(found) << control;
      EXPECT_EQ(found->GetSensitivity(), sensitivity) << control;
    }
    user->Cancel();
  }
}

// The classic panel's both-sides check is offered while the parting is the neutral element;
// checking it splits the draft in two sides, journaled, and takes the variable angle away.
TEST_F(DraftWidgetCommandTest, TheClassicBothSidesCheckSplitsTheDraftWhileThePartingIsTheNeutral) {
  Restart(false);
  QARPrtDraftModifyCom* definition = Definition(user->Start("QARPrtDraftStandardCreateCom"));
  for (const Act& act : {Pick("Front"), kNeutralField, Pick("Bottom")}) Play(definition, act, false);
  QARDialog* panel = dynamic_cast<QARPrtDialDraftModifyCom*>(definition)->GetPanel();
  // The check sits in a frame of its own name.
  auto sensitivity = [&](const char* control) {
    QARDialog* found = panel->FindDialog(control);
    if (found && std::string(control) == "BothSides") found = found->FindDialog(control);
    return found ? found->GetSensitivity() : -1;
  };
  ASSERT_EQ(Draft()->GetPartingOption(), 1);
  EXPECT_EQ(sensitivity("BothSides"), QARDlgEnable);
  user->Check("BothSides/BothSides", true);
  EXPECT_EQ(Draft()->GetBothSidesOption(), 2);
  EXPECT_EQ(Journal().back(), "draft1.put_BothSidesOption 2");
  EXPECT_EQ(sensitivity("DraftVariableButton"), QARDlgDisable);
  user->Check("BothSides/BothSides", false);
  EXPECT_EQ(Draft()->GetBothSidesOption(), 1);
  EXPECT_EQ(sensitivity("DraftVariableButton"), QARDlgEnable);
  Play(definition, kPartingOff, false);
  EXPECT_EQ(sensitivity("BothSides"), QARDlgDisable);
  user->Cancel();
}

// An edit shows the draft's material and square form on either panel.
TEST_F(DraftWidgetCommandTest, TheEditShowsTheMaterialAndFormOfTheDraft) {
  struct Case {
    int mode;
    int material, form;
  };
  for (const Case& c : {Case{4, 1, 0}, Case{5, 2, 0}, Case{3, 0, 1}}) {
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(testing::Message() << "mode " << c.mode << (widget ? " widget" : " classic"));
      MakeClassicDraft();
      Draft()->SetMode(c.mode, 1);
      QARSetVidDisplayRequired(widget);
      user->Edit("Draft.1");
      QARPrtDraftModifyCom* definition = Running();
      ASSERT_NE(definition, nullptr);
      EXPECT_EQ(definition->GetPanelAddRemoveOption(), c.material);
      EXPECT_EQ(definition->GetPanelDraftForm(), c.form);
      EXPECT_EQ(Draft()->GetMode(1), c.mode) << "opening the panel changes nothing";
      user->Cancel();
    }
  }
}

// Clicking the current type button only checks it again; a standard draft opens on the simple
// button, a variable one on the variable button.
TEST_F(DraftWidgetCommandTest, TheCurrentTypeButtonIsCheckedAgainAndChangesNothing) {
  for (const auto& [command, button] : std::vector<std::pair<const char*, const char*>>{
           {"QARPrtDraftStandardCreateCom", "SimpleDraft"}, {"QARPrtDraftVariableCreateCom", "VariableDraft"}}) {
    SCOPED_TRACE(command);
    Restart(true);
    QARPrtDraftModifyCom* definition = Definition(user->Start(command));
    Play(definition, Pick("Front"), true);
    EXPECT_TRUE(Checked(definition, button));
    const Strings before = Journal();
    const int angleMode = Draft()->GetAngleMode();
    user->Click(button);
    EXPECT_TRUE(Checked(definition, button));
    EXPECT_EQ(Journal(), before);
    EXPECT_EQ(Draft()->GetAngleMode(), angleMode);
    user->Cancel();
  }
}

// A variable draft switched to a reflect line loses its points and its neutral element with its
// colour, keeps its faces, and each change is journaled.
TEST_F(DraftWidgetCommandTest, SwitchingAVariableDraftToAReflectLineKeepsOnlyItsFaces) {
  Restart(true);
  QARPrtDraftModifyCom* definition = Definition(user->Start("QARPrtDraftVariableCreateCom"));
  for (const Act& act :
       {Act{Gesture::Choose, "", "ComboPartingOption", "0"}, Pick("Front"), kNeutralField, Pick("Bottom")})
    Play(definition, act, true);
  ASSERT_GT(Draft()->GetVariablePoints().Size(), 0);
  ASSERT_TRUE(Coloured("Bottom"));
  user->Click("ReflectDraft");
  EXPECT_FALSE(Coloured("Bottom"));
  QARIPrtDraft_var draft = Draft();
  EXPECT_EQ(draft->GetVariablePoints().Size(), 0);
  EXPECT_EQ(draft->GetNeutralElements(1).Size(), 0);
  EXPECT_EQ(Labels(QARIDraft_var(draft)->GetFaces()), Strings{"Front"});
  EXPECT_EQ(draft->GetAngleMode(), 0);
  EXPECT_EQ(draft->GetMode(1), 1);
  EXPECT_EQ(definition->GetDraftType(), QARPrtDraftModifyCom::kReflectLine);
  EXPECT_TRUE(Checked(definition, "ReflectDraft"));
  const Strings lines = Journal();
  for (const char* line : {"draft1.put_AngleMode 0", "draft1.put_NeutralElement Nothing", "draft1.put_Mode 1"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  user->Cancel();
  EXPECT_TRUE(Drafts().empty());
}

// Apply builds the preview once and leaves the Preview button insensitive.
TEST_F(DraftWidgetCommandTest, ApplyPreviewsOnce) {
  Restart(true);
  QARPrtDraftModifyCom* definition = Definition(user->Start("QARPrtDraftStandardCreateCom"));
  for (const Act& act : {Pick("Front"), kNeutralField, Pick("Bottom")}) Play(definition, act, true);
  auto builds = [] {
    const auto& records = QARGetPreviewRecords();
    return std::count_if(records.begin(), records.end(), [](const QARPreviewRecord& r) { return r.step == "Build"; });
  };
  const auto before = builds();
  user->Apply();
  EXPECT_EQ(builds(), before + 1);
  auto* panel = dynamic_cast<QARPrtVidDraftModifyCom*>(definition)->GetPanel();
  EXPECT_FALSE(panel->GetButtonEnableFlag(QARVidButtonPreview));
  user->Cancel();
}

// ---------------------------------------------------------------------------------------------
// The creation and edit commands
// ---------------------------------------------------------------------------------------------
// Each creation hands its draft type to the panel the host asks for, and the context by the
// string: "SHAPE" is a shape context for the standard draft only.
TEST_F(DraftWidgetCommandTest, EachCreationChoosesThePanelAndTheContextOfItsDefinition) {
  struct Case {
    const char* command;
    int type;
    int shapeContext;
  };
  for (const Case& c : {Case{"QARPrtDraftStandardCreateCom", 0, 1}, Case{"QARPrtDraftReflectCreateCom", 1, 0},
                        Case{"QARPrtDraftVariableCreateCom", 5, 0}}) {
    for (const bool widget : {false, true}) {
      for (const char* context : {static_cast<const char*>(nullptr), "SHAPE", "Volume"}) {
        SCOPED_TRACE(testing::Message() << c.command << (widget ? " widget " : " classic ")
                                        << (context ? context : "null"));
        Restart(widget);
        auto* creation = dynamic_cast<QARPrtDraftCreateCom*>(
            QARClassDictionary::Get().CreateByName(c.command, const_cast<char*>(context)));
        ASSERT_NE(creation, nullptr);
        EXPECT_STREQ(creation->GetResourceFilename(1), "QARPrtDraftCreateCom");
        QARPrtDraftModifyCom* definition = creation->GetDefinitionCommand();
        ASSERT_NE(definition, nullptr);
        EXPECT_EQ(dynamic_cast<QARPrtVidDraftModifyCom*>(definition) != nullptr, widget);
        EXPECT_EQ(dynamic_cast<QARPrtDialDraftModifyCom*>(definition) != nullptr, !widget);
        EXPECT_EQ(definition->GetDraftType(), c.type);
        const int expected = !context ? 0 : std::string(context) == "SHAPE" ? c.shapeContext : 4;
        EXPECT_EQ(definition->GetContextType(), expected);
        creation->Release();
      }
    }
  }
}

// A draft set on both sides without a second side's type is edited as a both-sides draft, which
// keeps the classic panel; any other draft takes the panel the host asks for.
TEST_F(DraftWidgetCommandTest, TheEditTakesTheWidgetPanelButForADraftOnBothSides) {
  for (const bool bothSides : {false, true}) {
    SCOPED_TRACE(bothSides ? "both sides" : "one side");
    MakeClassicDraft();
    if (bothSides) {
      Draft()->SetBothSidesMode(2);
      Draft()->SetMode(-1, 2);
    }
    QARSetVidDisplayRequired(true);
    user->Edit("Draft.1");
    QARPrtDraftModifyCom* definition = Running();
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(dynamic_cast<QARPrtVidDraftModifyCom*>(definition) != nullptr, !bothSides);
    EXPECT_EQ(definition->GetDraftType(),
              bothSides ? QARPrtDraftModifyCom::kBothSides : QARPrtDraftModifyCom::kStandard);
    user->Cancel();
  }
}

// The pulling-direction field's "default pulling direction" entry: the host sends the entry's
// notification, and the draft lets its pulling-direction element go, keeping the direction, with
// the journal entry that lets a replay do the same.
TEST_F(DraftWidgetCommandTest, TheDefaultPullingDirectionEntryLetsThePullingElementGo) {
  Restart(true);
  QARPrtDraftModifyCom* definition = Definition(user->Start("QARPrtDraftStandardCreateCom"));
  for (const Act& act : {Pick("Front"), kPullDirField, Pick("Left")}) Play(definition, act, true);
  ASSERT_TRUE(Draft()->GetPullingDirectionElement(1));
  QARMathVector before;
  Draft()->GetPullingDirection(1, before);

  QARIZVNCtxItem_var item(
      QARBaseUnknown_var::Adopt(QARClassDictionary::Get().CreateByName("QARPrtDraftDefaultPullDirCtxMenu")).get());
  QARNotification* chosen = nullptr;
  ASSERT_TRUE(item && SUCCEEDED(item->GetNotification(chosen)) && chosen);
  chosen->AddRef();  // the item keeps its own
  auto* selector = Child<QARKstVidSelector>(definition, "PullDirSelector");
  ASSERT_NE(selector, nullptr);
  selector->SendNotification(selector, chosen);

  EXPECT_FALSE(Draft()->GetPullingDirectionElement(1));
  QARMathVector after;
  Draft()->GetPullingDirection(1, after);
  EXPECT_NEAR(after.GetX(), before.GetX(), 1e-9);
  EXPECT_NEAR(after.GetY(), before.GetY(), 1e-9);
  EXPECT_NEAR(after.GetZ(), before.GetZ(), 1e-9);
  EXPECT_EQ(Journal().back(), "draft1.put_PullingDirectionElement Nothing");
  user->Cancel();
}

// Reopened with the widget panel, a draft whose pulling-direction face no longer resolves shows
// an empty pulling-direction field once the face is dropped.
TEST_F(DraftWidgetCommandTest, AReopenedDraftsDroppedPullingDirectionLeavesTheWidgetsFieldEmpty) {
  Restart(true);
  QARPrtDraftModifyCom* creation = Definition(user->Start("QARPrtDraftStandardCreateCom"));
  for (const Act& act : {Pick("Front"), kNeutralField, Pick("Bottom"), kPullDirField, Pick("Top")})
    Play(creation, act, true);
  user->OK();
  QARIPrtDraft_var draft = Draft();
  ASSERT_TRUE(draft);
  QARSpecObject* element = QARSpecObject::From(draft->GetPullingDirectionElement(1).get());
  ASSERT_TRUE(element);
  // The face's support no longer makes it.
  element->SetAttribute("Support", QARBaseUnknown_var(box.sketch));
  user->Edit("Draft.1");
  auto* definition = dynamic_cast<QARPrtDraftModifyCom*>(QARPrtModifyCmd::GetCurrent());
  ASSERT_TRUE(definition);
  EXPECT_FALSE(draft->GetPullingDirectionElement(1));
  EXPECT_EQ(QARShownMessages().back(), QARErrorText("PrtDraftInp19"));
  auto* selector = Child<QARKstVidSelector>(definition, "PullDirSelector");
  ASSERT_NE(selector, nullptr);
  EXPECT_EQ(selector->GetFeatureInSelector(), nullptr);
  user->Cancel();
}

// A draft inside a functional draft is edited in the functional context, with the widget panel
// whenever the host asks for it, also on both sides.
TEST_F(DraftWidgetCommandTest, AFunctionalDraftIsEditedInTheFunctionalContext) {
  for (const bool bothSides : {false, true}) {
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(testing::Message() << (bothSides ? "both sides" : "one side") << (widget ? " widget" : " classic"));
      MakeClassicDraft();
      QARSpecObject* draft = Drafts().back();
      if (bothSides) {
        Draft()->SetBothSidesMode(2);
        Draft()->SetMode(-1, 2);
      }
      auto functional = QARSpecObject_var::Adopt(QARSpecObject::Create("FunctionalDraft", "Functional Draft.1"));
      box.body->InsertChild(functional.get());
      functional->InsertChild(draft);
      QARSetVidDisplayRequired(widget);
      user->Edit("Draft.1");
      QARPrtDraftModifyCom* definition = Running();
      ASSERT_NE(definition, nullptr);
      EXPECT_EQ(dynamic_cast<QARPrtVidDraftModifyCom*>(definition) != nullptr, widget);
      EXPECT_EQ(definition->GetContextType(), 5);
      EXPECT_EQ(definition->GetDraftType(),
                bothSides ? QARPrtDraftModifyCom::kBothSides : QARPrtDraftModifyCom::kStandard);
      // The panel shows what the draft works on: the feature of its face to draft.
      if (!bothSides) {
        QARBaseUnknown* reference = nullptr;
        if (widget) {
          auto* field = Child<QARKstVidSelector>(definition, "ReferenceEltSelector");
          reference = field ? field->GetFeatureInSelector() : nullptr;
        } else {
          auto* classic = dynamic_cast<QARPrtDialDraftModifyCom*>(definition);
          auto* field = dynamic_cast<QARZVNUISelector*>(classic->GetPanel()->FindDialog("ReferenceElement"));
          ASSERT_TRUE(field);
          EXPECT_EQ(field->GetSensitivity(), QARDlgDisable);
          reference = field->GetShownElement();
        }
        ASSERT_TRUE(reference);
        EXPECT_EQ(reference->GetImpl(), box.pad->GetImpl());
      }
      user->Cancel();
    }
  }
}

// The edit of a functional draft gives its functional element back to the functional design; at OK
// the functional draft is updated by the functional design and keeps the show state it had when
// the edit opened, with either panel.
TEST_F(DraftWidgetCommandTest, AFunctionalDraftGivesItsElementBackAndKeepsItsShowState) {
  for (const bool widget : {false, true}) {
    for (const QARShowAttr state : {QARNoShow, QARShow}) {
      SCOPED_TRACE(testing::Message() << (widget ? "widget" : "classic") << " show " << state);
      TakeBackDressupServices::TakenBack().clear();
      TakeBackDressupServices::Updated().clear();
      MakeClassicDraft();
      // The new session has no services of its own.
      QARInstallService("QARIPrtFunctionalServices", []() -> QARBaseUnknown* { return new TakeBackDressupServices; });
      auto functional = QARSpecObject_var::Adopt(QARSpecObject::Create("FunctionalDraft", "Functional Draft.1"));
      box.body->InsertChild(functional.get());
      functional->InsertChild(Drafts().back());
      QARIGraphicProperties_var(functional.get())->SetShowAttr(state);
      QARSpecObject* element = QARAddTestFeature(box.body, "FunctionalElement", "Element.1");
      QARIPrtFunctionalDraft_var(functional.get())->SetFunctionalElement(QARISpecObject_var(element));
      QARSetVidDisplayRequired(widget);
      user->Edit("Draft.1");
      ASSERT_NE(Running(), nullptr);
      EXPECT_EQ(TakeBackDressupServices::TakenBack(), std::vector<QARBaseUnknown*>{element});
      user->OK();
      EXPECT_EQ(TakeBackDressupServices::Updated(), std::vector<QARBaseUnknown*>{functional->GetImpl()});
      QARShowAttr shown = state == QARShow ? QARNoShow : QARShow;
      QARIGraphicProperties_var(functional.get())->GetShowAttr(shown);
      EXPECT_EQ(shown, state);
    }
  }
  QARInstallService("QARIPrtFunctionalServices", nullptr);
}

// The type the edit hands on: under the old interface switch side 1's type as it is (a square
// form as standard); otherwise an angle of an unknown kind is taken as a constant angle.
TEST_F(DraftWidgetCommandTest, TheEditedTypeFollowsSideOneAndTheAngleKind) {
  struct Case {
    int oldInterface;
    int sideMode;
    int angleMode;
    int type;
  };
  const int saved = draft_old_ui;
  for (const Case& c :
       {Case{1, 3, 0, QARPrtDraftModifyCom::kStandard}, Case{1, 1, 0, QARPrtDraftModifyCom::kReflectLine},
        Case{0, 0, 2, QARPrtDraftModifyCom::kStandard}, Case{0, 2, 0, 2},
        Case{0, 0, 1, QARPrtDraftModifyCom::kVariable}}) {
    SCOPED_TRACE(testing::Message() << c.oldInterface << " " << c.sideMode << " " << c.angleMode);
    MakeClassicDraft();
    Draft()->SetMode(c.sideMode, 1);
    Draft()->SetAngleMode(c.angleMode);
    ASSERT_EQ(Draft()->GetAngleMode(), c.angleMode);
    draft_old_ui = c.oldInterface;
    user->Edit("Draft.1");
    draft_old_ui = saved;
    ASSERT_NE(Running(), nullptr);
    EXPECT_EQ(Running()->GetDraftType(), c.type);
    user->Cancel();
  }
}
}  // namespace
