// The user's paths through the thread and tap command from start to end, in either panel: the
// states it walks through, the field it asks for, the buttons it offers, the handles it shows and
// the journal lines each step writes, in their order.
#include <algorithm>
#include <string>
#include <utility>

#include "ThreadScenario.h"
#include "framework/sketchbased/SelectorField.h"
#include "qar/handles.h"
#include "qar/manipulators.h"
#include "qar/mmui.h"
#include "qar/settings.h"
#include "qar/statecommand.h"
#include "testkit/QARStackedCommand.h"

namespace {

const ThreadControl kDepth{"FrmThreadThDepth", "ParmThreadDepth"};

// The shaft of the shared scene, with the states of the command, the field it asks for, its OK
// and Preview buttons and its depth handle.
class ThreadFlowsScenarioTest : public ThreadScenario {
 protected:
  static std::string State() {
    auto* command = RunningHandle<QARStateCommand>("ModifyThread");
    if (!command) return "(no thread command)";
    const char* name = command->GetCurrentStateName();
    return name ? name : "(no state)";
  }
  // The OK and the Preview buttons of the shown panel, each enabled or not.
  std::pair<bool, bool> OKAndPreview() const {
    if (Widget()) {
      QARVidFraDialog* dialog = QARShownWidgetPanel();
      if (!dialog) return {false, false};
      return {dialog->GetButtonEnableFlag(2), dialog->GetButtonEnableFlag(0x80)};
    }
    QARDlgDialog* dialog = QARShownClassicPanel();
    if (!dialog) return {false, false};
    auto* command = dynamic_cast<QARMMUIPanelStateCmd*>(dialog->GetFather());
    return {QARShownOKOffered(), command && command->GetPREVIEWSensitivity() == QARDlgEnable};
  }
  // Whether a selector is the field being filled.
  bool Asks(const ThreadControl& selector) const {
    if (Widget()) {
      auto* field = QARWidgetControl<QARKstVidSelector>(selector.widget);
      return field && field->GetHasFocus();
    }
    auto* field = QARClassicControl<QARZVNUISelector>(selector.classic);
    return field && field->IsSelected();
  }
  static int Sensitivity(const char* classicControl) {
    QARDialog* control = QARShownClassicControl(classicControl);
    return control ? control->GetSensitivity() : 0;
  }
  // The picture of thread or tap: the widget dialog's icon, the classic panel's icon label.
  std::string Icon() const {
    if (Widget()) {
      QARVidFraDialog* dialog = QARShownWidgetPanel();
      return dialog ? dialog->GetIconName().str() : "";
    }
    QARDialog* label = QARShownClassicControl("LabThread");
    return label ? label->GetIconName().str() : "";
  }
  static bool DepthHandleShown() {
    auto* handle = RunningHandle<QARAuiBasicHandle>("BottomAgent");
    return handle && handle->GetVisibility();
  }
  static std::string Argument(const char* method, int n = 1) {
    return QARJournalFirstArgument(QARJournalLineOf(method, n));
  }
};

// Started by its name: the new thread is journaled, the support is asked for. A planar support
// and a curved limit are refused with their messages and write nothing; the lateral face leads to
// the limit, the limit to the modification, each journaled with the diameter it gives; OK ends.
TEST_P(ThreadFlowsScenarioTest, TheCreationAsksForTheSupportThenTheLimitAndRefusesTheWrongShapes) {
  Start();
  ASSERT_NE(Thread(), nullptr);
  EXPECT_EQ(Calls(1), (Strings{"AddNewThreadWithOutRef", "put_Side", "put_Diameter", "put_Pitch", "put_Depth"}));
  EXPECT_EQ(State(), "SupportState");
  EXPECT_TRUE(Asks(kLateralFace));
  EXPECT_EQ(OKAndPreview(), std::make_pair(false, false));

  int mark = Mark();
  user->PickCell("face", "Top", "Block");
  EXPECT_EQ(QARShownMessageKeys(), Strings{"PrtThreadInp1"});
  EXPECT_EQ(State(), "SupportState");
  EXPECT_FALSE(ThreadFeature()->GetLateralFace());
  EXPECT_EQ(Calls(mark), Strings{});

  PickShaft("Lateral");
  EXPECT_EQ(State(), "LimitState");
  EXPECT_TRUE(ThreadFeature()->GetLateralFace());
  EXPECT_EQ(Calls(mark), (Strings{"put_LateralFaceElement", "put_Diameter"}));
  EXPECT_EQ(Argument("put_Diameter", 2), "20") << QARJournalLineOf("put_Diameter", 2);
  EXPECT_TRUE(Shows(kLateralFace));
  EXPECT_FALSE(Asks(kLateralFace));
  EXPECT_TRUE(Asks(kLimitFace));
  EXPECT_EQ(OKAndPreview(), std::make_pair(false, false));

  mark = Mark();
  PickShaft("Lateral");
  EXPECT_EQ(QARShownMessageKeys(), (Strings{"PrtThreadInp1", "PrtThreadInp10"}));
  EXPECT_EQ(State(), "LimitState");
  EXPECT_FALSE(ThreadFeature()->GetLimitFace());
  EXPECT_EQ(Calls(mark), Strings{});

  PickShaft("Top");
  EXPECT_EQ(State(), "ModifyState");
  EXPECT_TRUE(ThreadFeature()->GetLimitFace());
  EXPECT_EQ(Calls(mark), (Strings{"put_LimitFaceElement", "put_Diameter"}));
  EXPECT_TRUE(Shows(kLimitFace));
  EXPECT_FALSE(Asks(kLimitFace));
  EXPECT_EQ(OKAndPreview(), std::make_pair(true, true));

  user->OK();
  EXPECT_TRUE(QARCommandSelector::Get().GetRunningCommands().empty());
  ASSERT_NE(Thread(), nullptr);
  EXPECT_TRUE(ThreadFeature()->GetLateralFace());
  EXPECT_TRUE(ThreadFeature()->GetLimitFace());
  EXPECT_EQ(QARShownMessageKeys().size(), 2u);
}

// A left-handed side and a tap, each written and journaled with its value; Preview keeps the
// command where it is; Cancel takes the new thread away.
TEST_P(ThreadFlowsScenarioTest, SideAndTapAreJournaledWithTheirValuesAndCancelUndoesTheCreation) {
  StartOnShaft();
  EXPECT_EQ(Icon(), Widget() ? "I_Thread" : "F_Thread00001Ext");
  if (Widget()) {
    auto* threadButton = QARWidgetControl<QARVidCtlButton>("ThreadBtn");
    ASSERT_NE(threadButton, nullptr);
    EXPECT_TRUE(threadButton->GetCheckState());
  }
  const int mark = Mark();
  ChooseLeftSide();
  EXPECT_EQ(ThreadFeature()->GetSide(), 1);
  ChooseTap();
  EXPECT_EQ(QARIPrtThread_var(Thread())->GetPolarity(), 1);
  EXPECT_EQ(Calls(mark), (Strings{"put_Side", "SetExplicitPolarity"}));
  EXPECT_EQ(Argument("put_Side", 2), "1") << QARJournalLineOf("put_Side", 2);
  EXPECT_EQ(Argument("SetExplicitPolarity"), "1") << QARJournalLineOf("SetExplicitPolarity");
  EXPECT_EQ(Icon(), Widget() ? "I_Tap" : "F_Tap00001Ext");

  user->Apply();
  EXPECT_EQ(State(), "ModifyState");
  EXPECT_TRUE(QARShownMessageKeys().empty());

  user->Cancel();
  EXPECT_TRUE(QARCommandSelector::Get().GetRunningCommands().empty());
  EXPECT_EQ(Thread(), nullptr);
}

// Up to a plane: the bottom field is asked for and the depth handle goes; a curved face is no
// bottom; a plane gives the depth down to it. Dimension gives the bottom up and the handle back;
// the support's depth takes the whole shaft.
TEST_P(ThreadFlowsScenarioTest, TheDepthModesAskForTheBottomAndGiveTheDepth) {
  StartOnShaft();
  EXPECT_TRUE(DepthHandleShown());
  int mark = Mark();
  user->Select(Name(kDepthMode), "2");
  EXPECT_EQ(ThreadFeature()->GetLimitMode(), 2);
  EXPECT_EQ(State(), "BottomLimState");
  EXPECT_TRUE(Asks(kBottomLimit));
  EXPECT_FALSE(DepthHandleShown());
  if (!Widget()) {
    EXPECT_EQ(Sensitivity("SelBottomLim"), QARDlgEnable);
    EXPECT_EQ(Sensitivity("LabBottomLimit"), QARDlgEnable);
    EXPECT_EQ(Sensitivity("LabThreadThDepth"), QARDlgDisable);
  }
  EXPECT_EQ(Calls(mark), Strings{});

  PickShaft("Lateral");
  EXPECT_EQ(State(), "BottomLimState");
  EXPECT_FALSE(ThreadFeature()->GetBottomLimit());
  EXPECT_EQ(Calls(mark), Strings{});

  user->PickCell("face", "Top", "Block");
  EXPECT_EQ(State(), "ModifyState");
  EXPECT_TRUE(ThreadFeature()->GetBottomLimit());
  EXPECT_TRUE(Shows(kBottomLimit));
  EXPECT_FALSE(Asks(kBottomLimit));
  EXPECT_DOUBLE_EQ(ThreadFeature()->GetDepth(), 20.0);
  EXPECT_EQ(Calls(mark), Strings{"put_Depth"});
  EXPECT_EQ(Argument("put_Depth", 2), "20") << QARJournalLineOf("put_Depth", 2);

  mark = Mark();
  user->Select(Name(kDepthMode), "0");
  EXPECT_EQ(ThreadFeature()->GetLimitMode(), 0);
  EXPECT_FALSE(ThreadFeature()->GetBottomLimit());
  EXPECT_FALSE(Shows(kBottomLimit));
  EXPECT_TRUE(DepthHandleShown());
  EXPECT_EQ(State(), "ModifyState");
  if (!Widget()) {
    EXPECT_EQ(Sensitivity("SelBottomLim"), QARDlgDisable);
    EXPECT_EQ(Sensitivity("LabBottomLimit"), QARDlgDisable);
    EXPECT_EQ(Sensitivity("LabThreadThDepth"), QARDlgEnable);
  }
  EXPECT_EQ(Calls(mark), Strings{});

  user->Select(Name(kDepthMode), "1");
  EXPECT_EQ(ThreadFeature()->GetLimitMode(), 1);
  EXPECT_DOUBLE_EQ(ThreadFeature()->GetDepth(), 30.0);
  EXPECT_FALSE(DepthHandleShown());
  EXPECT_EQ(State(), "ModifyState");
  if (!Widget()) {
    EXPECT_EQ(Sensitivity("SelBottomLim"), QARDlgDisable);
    EXPECT_EQ(Sensitivity("LabBottomLimit"), QARDlgDisable);
    EXPECT_EQ(Sensitivity("LabThreadThDepth"), QARDlgDisable);
  }
  EXPECT_EQ(Calls(mark), Strings{"put_Depth"});
  EXPECT_TRUE(QARShownMessageKeys().empty());
}

// The edit of a thread opens on its faces with OK offered; a typed depth is written and
// journaled; Cancel gives the thread its depth back.
TEST_P(ThreadFlowsScenarioTest, TheEditOpensOnTheThreadsFacesAndCancelGivesTheTypedDepthBack) {
  StartOnShaft();
  user->OK();
  ASSERT_NE(Thread(), nullptr);
  const double depth = ThreadFeature()->GetDepth();
  QARSetVidDisplayRequired(Widget());
  const int mark = Mark();
  ASSERT_NE(user->Edit(Thread()->GetName().str()), nullptr);
  EXPECT_EQ(State(), "SupportState");
  EXPECT_TRUE(Shows(kLateralFace));
  EXPECT_TRUE(Shows(kLimitFace));
  EXPECT_EQ(OKAndPreview(), std::make_pair(true, true));
  EXPECT_EQ(Calls(mark), Strings{});

  user->Type(Name(kDepth), "12");
  EXPECT_DOUBLE_EQ(ThreadFeature()->GetDepth(), 12.0);
  EXPECT_EQ(Calls(mark), Strings{"put_Depth"});
  EXPECT_EQ(Argument("put_Depth", 2), "12") << QARJournalLineOf("put_Depth", 2);

  user->Cancel();
  EXPECT_TRUE(QARCommandSelector::Get().GetRunningCommands().empty());
  EXPECT_DOUBLE_EQ(ThreadFeature()->GetDepth(), depth);
  EXPECT_TRUE(QARShownMessageKeys().empty());
}

// The limit asked for first by its field: picked while no support is held, it is written and the
// support is asked for; the support then leads to the modification.
TEST_P(ThreadFlowsScenarioTest, ALimitPickedFirstIsWrittenAndTheSupportIsAskedForThen) {
  Start();
  ClickField(kLimitFace);
  EXPECT_EQ(State(), "LimitState");
  EXPECT_TRUE(Asks(kLimitFace));
  EXPECT_FALSE(Asks(kLateralFace));

  int mark = Mark();
  PickShaft("Top");
  EXPECT_EQ(State(), "SupportState");
  EXPECT_TRUE(ThreadFeature()->GetLimitFace());
  EXPECT_FALSE(ThreadFeature()->GetLateralFace());
  EXPECT_EQ(Calls(mark), Strings{"put_LimitFaceElement"});
  EXPECT_TRUE(Shows(kLimitFace));
  EXPECT_TRUE(Asks(kLateralFace));
  EXPECT_FALSE(Asks(kLimitFace));
  EXPECT_EQ(OKAndPreview(), std::make_pair(false, false));

  mark = Mark();
  PickShaft("Lateral");
  EXPECT_EQ(State(), "ModifyState");
  EXPECT_TRUE(ThreadFeature()->GetLateralFace());
  EXPECT_EQ(Calls(mark), (Strings{"put_LateralFaceElement", "put_Diameter"}));
  EXPECT_FALSE(Asks(kLateralFace));
  EXPECT_EQ(OKAndPreview(), std::make_pair(true, true));
  EXPECT_TRUE(QARShownMessageKeys().empty());
}

// Back to the limit by its field, a plane feature is taken as the new limit: the thread starts on
// it and the support's height follows.
TEST_P(ThreadFlowsScenarioTest, APlaneTakenAsTheNewLimitThroughItsFieldIsWrittenAndJournaled) {
  StartOnShaft();
  ClickField(kLimitFace);
  EXPECT_EQ(State(), "LimitState");
  EXPECT_TRUE(Asks(kLimitFace));

  const int mark = Mark();
  user->Pick("Plane.1");
  EXPECT_EQ(State(), "ModifyState");
  EXPECT_EQ(Calls(mark), (Strings{"put_LimitFaceElement", "put_Diameter"}));
  EXPECT_DOUBLE_EQ(PartThread()->GetSupportHeightParm()->GetRealValue(), 15.0);
  EXPECT_FALSE(Asks(kLimitFace));
  EXPECT_EQ(OKAndPreview(), std::make_pair(true, true));
  EXPECT_TRUE(QARShownMessageKeys().empty());
}

// A bottom plane along the axis is refused by the thread and leaves the bottom field asked for;
// the one taken then is where the edit of the thread opens again, with the depth given by it.
TEST_P(ThreadFlowsScenarioTest, ARefusedBottomPlaneIsAskedAgainAndTheEditOpensUpToTheOneTaken) {
  StartOnShaft();
  user->Select(Name(kDepthMode), "2");
  ASSERT_EQ(State(), "BottomLimState");
  const int mark = Mark();
  user->PickCell("face", "Front", "Block");
  EXPECT_EQ(QARShownMessageKeys(), Strings{"PrtThreadInp18"});
  EXPECT_EQ(State(), "BottomLimState");
  EXPECT_FALSE(ThreadFeature()->GetBottomLimit());
  EXPECT_TRUE(Asks(kBottomLimit));
  EXPECT_EQ(Calls(mark), Strings{});

  user->PickCell("face", "Top", "Block");
  EXPECT_EQ(State(), "ModifyState");
  EXPECT_DOUBLE_EQ(ThreadFeature()->GetDepth(), 20.0);
  user->OK();
  ASSERT_NE(Thread(), nullptr);

  QARSetVidDisplayRequired(Widget());
  ASSERT_NE(user->Edit(Thread()->GetName().str()), nullptr);
  EXPECT_EQ(State(), "SupportState");
  EXPECT_EQ(SelectedLine(kDepthMode), 2);
  EXPECT_TRUE(Shows(kBottomLimit));
  EXPECT_FALSE(DepthHandleShown());
  if (!Widget()) {
    EXPECT_EQ(Sensitivity("SelBottomLim"), QARDlgEnable);
    EXPECT_EQ(Sensitivity("FrmThreadDepth"), QARDlgDisable);
    EXPECT_EQ(Sensitivity("LabThreadThDepth"), QARDlgDisable);
  }
  user->Cancel();
  EXPECT_EQ(ThreadFeature()->GetLimitMode(), 2);
  EXPECT_TRUE(ThreadFeature()->GetBottomLimit());
  EXPECT_DOUBLE_EQ(ThreadFeature()->GetDepth(), 20.0);
  EXPECT_EQ(QARShownMessageKeys().size(), 1u);
}

// A command stacked over a thread whose depth follows its support: when it ends, the thread
// command goes on where it was, without the depth handle, and OK keeps the mode and the depth.
TEST_P(ThreadFlowsScenarioTest, AfterACommandStackedOverItTheThreadGoesOnWithoutTheDepthHandle) {
  StartOnShaft();
  user->Select(Name(kDepthMode), "1");
  ASSERT_DOUBLE_EQ(ThreadFeature()->GetDepth(), 30.0);
  ASSERT_FALSE(DepthHandleShown());
  QARStackedCommand::StartOverRunning();
  QARCommandSelector::Get().CancelInnermostCommand();
  EXPECT_EQ(State(), "ModifyState");
  EXPECT_FALSE(DepthHandleShown());
  EXPECT_TRUE(ThreadFeature()->GetLateralFace());
  EXPECT_TRUE(ThreadFeature()->GetLimitFace());
  user->OK();
  EXPECT_TRUE(QARCommandSelector::Get().GetRunningCommands().empty());
  EXPECT_EQ(ThreadFeature()->GetLimitMode(), 1);
  EXPECT_DOUBLE_EQ(ThreadFeature()->GetDepth(), 30.0);
  EXPECT_TRUE(QARShownMessageKeys().empty());
}

// In the edit, a support of the wrong shape is refused: the thread keeps its own and OK stays.
TEST_P(ThreadFlowsScenarioTest, ARefusedSupportInTheEditLeavesTheThreadAndItsOK) {
  StartOnShaft();
  user->OK();
  ASSERT_NE(Thread(), nullptr);
  const QARISpecObject_var support = ThreadFeature()->GetLateralFace();
  QARSetVidDisplayRequired(Widget());
  ASSERT_NE(user->Edit(Thread()->GetName().str()), nullptr);
  EXPECT_EQ(State(), "SupportState");
  EXPECT_TRUE(Asks(kLateralFace));
  const int mark = Mark();
  user->PickCell("face", "Top", "Block");
  EXPECT_EQ(QARShownMessageKeys(), Strings{"PrtThreadInp1"});
  EXPECT_EQ(State(), "SupportState");
  EXPECT_EQ(ThreadFeature()->GetLateralFace(), support);
  EXPECT_EQ(OKAndPreview(), std::make_pair(true, true));
  EXPECT_EQ(Calls(mark), Strings{});
  user->OK();
  EXPECT_TRUE(QARCommandSelector::Get().GetRunningCommands().empty());
  EXPECT_EQ(ThreadFeature()->GetLateralFace(), support);
}

// A tap chosen before its support: the support gives it a diameter a tenth wider than the shaft's,
// and a depth the support allows; the limit then changes neither.
TEST_P(ThreadFlowsScenarioTest, ATapChosenBeforeItsSupportTakesItsDiameterFromTheSupport) {
  Start();
  int mark = Mark();
  ChooseTap();
  EXPECT_EQ(Calls(mark), Strings{"SetExplicitPolarity"});
  EXPECT_EQ(Argument("SetExplicitPolarity"), "1");

  mark = Mark();
  PickShaft("Lateral");
  EXPECT_EQ(State(), "LimitState");
  EXPECT_DOUBLE_EQ(ThreadFeature()->GetDiameter(), 22.0);
  EXPECT_EQ(Calls(mark), (Strings{"put_LateralFaceElement", "put_Diameter", "put_Depth", "put_Depth"}));
  EXPECT_EQ(Argument("put_Diameter", 2), "22") << QARJournalLineOf("put_Diameter", 2);

  mark = Mark();
  PickShaft("Top");
  EXPECT_EQ(State(), "ModifyState");
  EXPECT_EQ(Calls(mark), Strings{"put_LimitFaceElement"});
  EXPECT_DOUBLE_EQ(ThreadFeature()->GetDiameter(), 22.0);
  EXPECT_EQ(QARIPrtThread_var(Thread())->GetPolarity(), 1);
  EXPECT_TRUE(QARShownMessageKeys().empty());
}

// Asked for the bottom limit, the user clicks the support field instead: the command goes to the
// support, and the bottom field is no longer the one asked for.
TEST_P(ThreadFlowsScenarioTest, TheSupportFieldClickedWhileTheBottomIsAskedForLeadsToTheSupport) {
  StartOnShaft();
  user->Select(Name(kDepthMode), "2");
  ASSERT_EQ(State(), "BottomLimState");
  ASSERT_TRUE(Asks(kBottomLimit));
  const int mark = Mark();
  ClickField(kLateralFace);
  EXPECT_EQ(State(), "SupportState");
  EXPECT_FALSE(Asks(kBottomLimit));
  EXPECT_TRUE(Asks(kLateralFace));
  EXPECT_EQ(Calls(mark), Strings{});
  EXPECT_TRUE(QARShownMessageKeys().empty());
}

// A thread up to a plane made and validated: its journal replays to the same model.
TEST_P(ThreadFlowsScenarioTest, AThreadUpToAPlaneReplaysFromItsJournal) {
  StartOnShaft();
  user->Select(Name(kDepthMode), "2");
  user->PickCell("face", "Top", "Block");
  ASSERT_EQ(State(), "ModifyState");
  user->OK();
  ASSERT_NE(Thread(), nullptr);
  QARSetVidDisplayRequired(false);
  ExpectTheJournalReplays();
}

// A new thread opens its panel on a thread (not a tap), right-handed, of a depth by value and of
// no standard, its diameter row showing the diameter.
TEST_P(ThreadFlowsScenarioTest, TheNewThreadsPanelOpensOnAThreadByValueOfNoStandard) {
  Start();
  const auto lines = [this](const ThreadControl& combo) {
    Strings texts;
    if (Widget()) {
      if (auto* control = QARWidgetControl<QARVidCtlBaseCombo>(combo.widget))
        for (int i = 0; i < control->GetLineCount(); ++i) texts.push_back(control->GetLineText(i).str());
      return texts;
    }
    if (auto* control = QARClassicControl<QARDlgCombo>(combo.classic))
      for (int i = 0; i < control->GetLineCount(); ++i) {
        QARUnicodeString line;
        control->GetLine(line, i);
        texts.push_back(line.str());
      }
    return texts;
  };
  EXPECT_EQ(lines(kDepthMode), (Strings{"Dimension", "Support Depth", "Up-To-Plane"}));
  EXPECT_EQ(SelectedLine(kDepthMode), 0);
  const Strings standards = lines(kStandard);
  ASSERT_FALSE(standards.empty());
  EXPECT_EQ(standards.back(), "No Standard");
  EXPECT_EQ(SelectedLine(kStandard), static_cast<int>(standards.size()) - 1);
  if (Widget()) {
    auto* threadButton = QARWidgetControl<QARVidCtlButton>("ThreadBtn");
    auto* tapButton = QARWidgetControl<QARVidCtlButton>("TapBtn");
    ASSERT_TRUE(threadButton && tapButton);
    EXPECT_TRUE(threadButton->GetCheckState());
    EXPECT_EQ(threadButton->GetTooltipShortHelp().str(), "Thread");
    EXPECT_EQ(tapButton->GetTooltipShortHelp().str(), "Tap");
    const ThreadControl side{"", "ComboThreadSide"};
    EXPECT_EQ(lines(side), (Strings{"Right-Threaded", "Left-Threaded"}));
    EXPECT_EQ(SelectedLine(side), 0);
    EXPECT_EQ(QARWidgetControl<QARVidWidget>("ComboThreadSide")->GetTooltipShortHelp().str(), "The thread turns right");
    return;
  }
  EXPECT_EQ(QARShownClassicPanel()->GetTitle().str(), "Thread Definition");
  EXPECT_EQ(Sensitivity("SelBottomLim"), QARDlgDisable);
  EXPECT_EQ(Sensitivity("LabBottomLimit"), QARDlgDisable);
  EXPECT_EQ(Sensitivity("LabThreadDiam"), QARDlgDisable);
  EXPECT_EQ(Sensitivity("LabThreadDepth"), QARDlgDisable);
  EXPECT_EQ(QARClassicControl<QARDlgRadioButton>("ThreadPolarity")->GetState(), QARDlgCheck);
  EXPECT_EQ(QARClassicControl<QARDlgRadioButton>("ComboSens1")->GetState(), QARDlgCheck);
  EXPECT_EQ(QARClassicControl<QARDialog>("FrmThreadThDiam")->GetVisibility(), QARDlgShow);
  EXPECT_NE(QARClassicControl<QARDialog>("FrmThreadThDesc")->GetVisibility(), QARDlgShow);
  EXPECT_EQ(QARClassicControl<QARDialog>("LabThreadThDiam")->GetTitle().str(), "Thread Diameter:");
  EXPECT_EQ(Icon(), "F_Thread00001Ext");
}

// The depth dragged on its handle is written and journaled at each move that changes it.
TEST_P(ThreadFlowsScenarioTest, EachMoveOfTheDepthHandleWritesAndJournalsTheDepth) {
  StartOnShaft();
  ASSERT_DOUBLE_EQ(ThreadFeature()->GetDepth(), 10.0);
  auto* handle = RunningHandle<QARAuiTranslator>("BottomAgent");
  ASSERT_NE(handle, nullptr);
  ASSERT_TRUE(handle->GetVisibility());
  const int mark = Mark();
  {
    QARScriptedUser::Drag<QARAuiTranslator> drag(*handle);
    drag.By(-2.0);
    EXPECT_DOUBLE_EQ(ThreadFeature()->GetDepth(), 8.0);
    drag.By(-3.0).By(-1.0);
  }
  EXPECT_DOUBLE_EQ(ThreadFeature()->GetDepth(), 4.0);
  EXPECT_EQ(Calls(mark), (Strings{"put_Depth", "put_Depth", "put_Depth"}));
  EXPECT_EQ(Argument("put_Depth", 2), "8") << QARJournalLineOf("put_Depth", 2);
  EXPECT_EQ(Argument("put_Depth", 3), "5") << QARJournalLineOf("put_Depth", 3);
  EXPECT_EQ(Argument("put_Depth", 4), "4") << QARJournalLineOf("put_Depth", 4);
  EXPECT_EQ(State(), "ModifyState");
}

// The edit of a thread whose limit face is no longer there says so and empties the limit; a new
// limit picked then makes the thread whole again.
TEST_P(ThreadFlowsScenarioTest, AnEditedThreadWhoseLimitIsGoneAsksForANewOne) {
  Start();
  PickShaft("Lateral");
  user->PickCell("face", "Top", "Block");
  ASSERT_EQ(State(), "ModifyState");
  user->OK();
  ASSERT_NE(Thread(), nullptr);
  QARSpecObject* block = nullptr;
  for (const auto& child : body->GetChildren())
    if (child->GetName().str() == "Block") block = child.get();
  ASSERT_NE(block, nullptr);
  block->SetAttribute("Body", QARBaseUnknown_var::Adopt(QARSceneBuilder::BoxBody(40, 40, 10)));

  QARSetVidDisplayRequired(Widget());
  ASSERT_NE(user->Edit(Thread()->GetName().str()), nullptr);
  EXPECT_EQ(QARShownMessageKeys(), Strings{"PrtThreadInp7"});
  EXPECT_FALSE(ThreadFeature()->GetLimitFace());
  EXPECT_TRUE(ThreadFeature()->GetLateralFace());
  EXPECT_EQ(State(), "SupportState");
  EXPECT_EQ(OKAndPreview(), std::make_pair(false, false));

  ClickField(kLimitFace);
  EXPECT_EQ(State(), "LimitState");
  const int mark = Mark();
  PickShaft("Top");
  EXPECT_TRUE(ThreadFeature()->GetLimitFace());
  EXPECT_EQ(State(), "SupportState");
  EXPECT_EQ(Calls(mark), (Strings{"put_LimitFaceElement", "put_Diameter"}));
  EXPECT_EQ(OKAndPreview(), std::make_pair(true, true));
  user->OK();
  EXPECT_TRUE(QARCommandSelector::Get().GetRunningCommands().empty());
  EXPECT_TRUE(ThreadFeature()->GetLimitFace());
  EXPECT_EQ(QARShownMessageKeys().size(), 1u);
}

// A new support of a diameter the thread's standard has no row for: the thread takes the new
// diameter, says the standard does not fit and gives the standard up.
TEST_P(ThreadFlowsScenarioTest, ANewSupportWithoutARowInTheStandardGivesTheStandardUp) {
  QARSceneBuilder::AddCylinder("Shaft2", body, QARMathPoint(150, 0, 0), 10.5, 30);
  StartOnShaft();
  user->Select(Name(kStandard), "Metric Thick Pitch");
  ASSERT_EQ(StandardOf(), "Metric_Thick_Pitch");
  ClickField(kLateralFace);
  ASSERT_EQ(State(), "SupportState");

  const int mark = Mark();
  user->PickCell("face", "Lateral", "Shaft2");
  EXPECT_EQ(State(), "ModifyState");
  EXPECT_EQ(Calls(mark), (Strings{"put_LateralFaceElement", "put_Diameter"}));
  const Strings all = Calls(1);
  const int last = static_cast<int>(std::count(all.begin(), all.end(), "put_Diameter"));
  EXPECT_EQ(Argument("put_Diameter", last), "21") << QARJournalLineOf("put_Diameter", last);
  EXPECT_EQ(QARShownMessageKeys(), Strings{"PrtThreadInp14"});
  EXPECT_EQ(StandardOf(), "");
  EXPECT_EQ(SelectedLine(kStandard), LineCount(kStandard) - 1);
  EXPECT_DOUBLE_EQ(ThreadFeature()->GetDiameter(), 21.0);
}

// An edit that made the thread go up to a plane, cancelled: the thread is as it was.
TEST_P(ThreadFlowsScenarioTest, ACancelledEditGivesTheThreadItsDepthModeBack) {
  StartOnShaft();
  user->OK();
  ASSERT_NE(Thread(), nullptr);
  QARSetVidDisplayRequired(Widget());
  ASSERT_NE(user->Edit(Thread()->GetName().str()), nullptr);
  user->Select(Name(kDepthMode), "2");
  user->PickCell("face", "Top", "Block");
  ASSERT_EQ(ThreadFeature()->GetLimitMode(), 2);
  ASSERT_DOUBLE_EQ(ThreadFeature()->GetDepth(), 20.0);
  user->Cancel();
  EXPECT_TRUE(QARCommandSelector::Get().GetRunningCommands().empty());
  EXPECT_EQ(ThreadFeature()->GetLimitMode(), 0);
  EXPECT_FALSE(ThreadFeature()->GetBottomLimit());
  EXPECT_DOUBLE_EQ(ThreadFeature()->GetDepth(), 10.0);
  EXPECT_TRUE(QARShownMessageKeys().empty());
}

// A tap chosen and then a thread again: each choice is one line with the polarity it gives, and
// the panel's picture follows.
TEST_P(ThreadFlowsScenarioTest, ATapAndThenAThreadAgainAreJournaledOnceEach) {
  StartOnShaft();
  const int mark = Mark();
  ChooseTap();
  EXPECT_EQ(Icon(), Widget() ? "I_Tap" : "F_Tap00001Ext");
  ChooseThread();
  EXPECT_EQ(Icon(), Widget() ? "I_Thread" : "F_Thread00001Ext");
  EXPECT_EQ(QARIPrtThread_var(Thread())->GetPolarity(), 0);
  EXPECT_EQ(Calls(mark), (Strings{"SetExplicitPolarity", "SetExplicitPolarity"}));
  EXPECT_EQ(Argument("SetExplicitPolarity", 1), "1");
  EXPECT_EQ(Argument("SetExplicitPolarity", 2), "0");
  if (!Widget()) return;
  user->Select("ComboThreadSide", "1");
  EXPECT_EQ(QARWidgetControl<QARVidWidget>("ComboThreadSide")->GetTooltipShortHelp().str(), "The thread turns left");
}

// Each selector names its field where the user looks: the classic fields their 3D labels (with
// the modification switch on), the widget's selectors their flag labels.
TEST_P(ThreadFlowsScenarioTest, EachSelectorNamesItsFieldWhereTheUserLooks) {
  prt_ui_modification = 1;  // the session's reset turns it off again
  Start();
  struct Label {
    ThreadControl selector;
    const char* classic;
    const char* widget;
  };
  const Label labels[] = {{kLateralFace, "Lateral Face:", "Lateral Face:"},
                          {kLimitFace, "Limit Face:", "Limit Face:"},
                          {kBottomLimit, "Bottom Limit:", "Bottom Limit"}};
  for (const Label& label : labels) {
    SCOPED_TRACE(Name(label.selector));
    if (Widget()) {
      auto* selector = QARWidgetControl<QARKstVidSelector>(label.selector.widget);
      ASSERT_NE(selector, nullptr);
      EXPECT_EQ(selector->GetFlagLabel().str(), label.widget);
    } else {
      auto* field = dynamic_cast<SelectorField*>(QARShownClassicControl(label.selector.classic));
      ASSERT_NE(field, nullptr);
      EXPECT_EQ(field->Get3DLabelText().str(), label.classic);
    }
  }
}

// From a plane across the shaft both directions lie in it: each click of the panel's reverse
// button turns the thread round and is journaled.
TEST_P(ThreadFlowsScenarioTest, FromAMidPlaneEachReversalByThePanelsButtonIsJournaled) {
  Start();
  PickShaft("Lateral");
  user->Pick("Plane.1");
  ASSERT_EQ(State(), "ModifyState");
  const int before = ThreadFeature()->GetDirection();
  const int mark = Mark();
  const char* reverse = Widget() ? "ReverseBtn" : "ReverseDir";
  user->Click(reverse);
  EXPECT_NE(ThreadFeature()->GetDirection(), before);
  EXPECT_EQ(Calls(mark), Strings{"ReverseDirection"});
  EXPECT_EQ(State(), "ModifyState");
  user->Click(reverse);
  EXPECT_EQ(ThreadFeature()->GetDirection(), before);
  EXPECT_EQ(Calls(mark), (Strings{"ReverseDirection", "ReverseDirection"}));
  EXPECT_EQ(State(), "ModifyState");
  EXPECT_TRUE(QARShownMessageKeys().empty());
}

// Cancelled while it asks for the bottom limit, the creation leaves no thread.
TEST_P(ThreadFlowsScenarioTest, ACreationCancelledWhileTheBottomIsAskedForLeavesNoThread) {
  StartOnShaft();
  user->Select(Name(kDepthMode), "2");
  ASSERT_EQ(State(), "BottomLimState");
  user->Cancel();
  EXPECT_TRUE(QARCommandSelector::Get().GetRunningCommands().empty());
  EXPECT_EQ(Thread(), nullptr);
}

// Up to a plane, the bottom field clicked again takes another plane, and the depth follows it; up
// to a plane chosen once more asks for the bottom again.
TEST_P(ThreadFlowsScenarioTest, TheBottomFieldClickedAgainTakesAnotherPlaneAndTheDepthFollows) {
  StartOnShaft();
  user->Select(Name(kDepthMode), "2");
  user->PickCell("face", "Top", "Block");
  ASSERT_EQ(State(), "ModifyState");
  ASSERT_DOUBLE_EQ(ThreadFeature()->GetDepth(), 20.0);
  ClickField(kBottomLimit);
  EXPECT_EQ(State(), "BottomLimState");
  EXPECT_TRUE(Asks(kBottomLimit));
  const int mark = Mark();
  user->Pick("Plane.1");
  EXPECT_EQ(State(), "ModifyState");
  EXPECT_DOUBLE_EQ(ThreadFeature()->GetDepth(), 15.0);
  EXPECT_EQ(Calls(mark), Strings{"put_Depth"});
  EXPECT_TRUE(Shows(kBottomLimit));
  EXPECT_FALSE(Asks(kBottomLimit));
  // Dimension, then up to a plane once more: the bottom limit is asked for again.
  user->Select(Name(kDepthMode), "0");
  user->Select(Name(kDepthMode), "2");
  EXPECT_EQ(State(), "BottomLimState");
  EXPECT_TRUE(Asks(kBottomLimit));
  EXPECT_TRUE(QARShownMessageKeys().empty());
}

INSTANTIATE_TEST_SUITE_P(BothPanels, ThreadFlowsScenarioTest, ::testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace
