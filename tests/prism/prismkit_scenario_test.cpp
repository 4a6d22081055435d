// Scenarios stated with the test kit: the sample part, the scripted user and the session records.
// Editing the sample pad, typing its length and pressing OK; dragging its limit handle in several
// steps in one bracket; choosing an item of the handle's contextual menu.
#include <gtest/gtest.h>

#include "framework/commands/QARPrtModifyCmd.h"
#include "prism/QARPrtEditPrismCom.h"
#include "prism/QARPrtModifyPrismCom.h"
#include "prism/QARPrtPrismHandle.h"
#include "qar/editor.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/journal.h"
#include "qar/records.h"
#include "qar/sketch.h"
#include "qar/widgets.h"
#include "qar/zvnruncommand.h"
#include "testkit/QARSamplePart.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"

namespace {

using Lines = std::vector<std::string>;

class PrismKitScenarioTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    sample = QARBuildSamplePart();
    QARFrmEditor::OpenEditor(sample.part);
    QARMacroJournal::StartRecording();
    user = QARScriptedUser(sample.part);
  }

  // The definition command the edit of the sample pad runs.
  QARPrtModifyPrismCom* EditPad() {
    auto* edit = dynamic_cast<QARPrtEditPrismCom*>(user.Edit("Pad.1"));
    return edit ? edit->GetDefinitionCommand() : nullptr;
  }
  double Length() const { return QARIPrism_var(sample.pad)->GetLength(1); }

  static Lines RecordLines(std::initializer_list<QARRecordKind> kinds) {
    Lines lines;
    for (const QARRecord& record : QARGetRecords())
      for (QARRecordKind kind : kinds)
        if (record.kind == kind) lines.push_back(record.ToLine());
    return lines;
  }

  QARSamplePart sample{};
  QARScriptedUser user{nullptr};
};

TEST_F(PrismKitScenarioTest, ALengthTypedInTheEditedPadsPanelIsKeptByOK) {
  ASSERT_NE(EditPad(), nullptr);
  user.Type("FraEnd2", "35");
  user.OK();

  EXPECT_DOUBLE_EQ(Length(), 35.0);
  EXPECT_EQ(QARMacroJournal::GetLines(), Lines{"parameter1.put_Value 35"});
  EXPECT_EQ(RecordLines({QARRecordKind::CommandActivated, QARRecordKind::CommandCancelled, QARRecordKind::DialogShown,
                         QARRecordKind::DialogHidden}),
            (Lines{"activate QARPrtEditPadCom 0", "shown PrismPanel", "activate ModifyPrism 0",
                   "cancel QARPrtEditPadCom 2", "hidden PrismPanel"}))
      << "the definition command completed in the edit's state gets no Cancel of its own";
}

TEST_F(PrismKitScenarioTest, InTheWidgetPanelTheTypedLengthRaisesWidgetEventsAndIsKept) {
  QARSetVidDisplayRequired(true);
  ASSERT_NE(EditPad(), nullptr);
  user.Type("DepthTopParmCtrl", "35");
  user.OK();
  QARSetVidDisplayRequired(false);

  EXPECT_DOUBLE_EQ(Length(), 35.0);
  EXPECT_FALSE(QARGetRecords(QARRecordKind::WidgetEvent).empty());
  // A widget dialog is made visible, hides itself while it is built, then is shown.
  EXPECT_EQ(RecordLines({QARRecordKind::DialogShown, QARRecordKind::DialogHidden}),
            (Lines{"hidden QARPrtPrismPanelVid", "shown QARPrtPrismPanelVid", "hidden QARPrtPrismPanelVid"}));
}

TEST_F(PrismKitScenarioTest, ADragInSeveralStepsIsOnePressAndOneReleaseOfTheLimitHandle) {
  QARPrtModifyPrismCom* definition = EditPad();
  ASSERT_NE(definition, nullptr);
  QARPrtPrismHandle* handle = definition->GetLimitHandle(1);
  const size_t before = QARGetRecords().size();
  {
    QARScriptedUser::Drag drag(*handle);
    drag.By(5.0).By(10.0);
    EXPECT_DOUBLE_EQ(Length(), 35.0) << "each step moves the limit on while the button is down";
  }
  Lines sent;
  for (size_t i = before; i < QARGetRecords().size(); ++i) {
    const QARRecord& record = QARGetRecords()[i];
    if (record.kind == QARRecordKind::NotificationSent && record.name.find("Manipulate") != std::string::npos)
      sent.push_back(record.name);
  }
  EXPECT_EQ(sent, (Lines{"QARBeginManipulate", "QARManipulate", "QARManipulate", "QAREndManipulate"}));
  user.OK();
  EXPECT_DOUBLE_EQ(Length(), 35.0);
}

TEST_F(PrismKitScenarioTest, AnItemOfTheHandlesMenuChangesTheLimitKind) {
  QARPrtModifyPrismCom* definition = EditPad();
  ASSERT_NE(definition, nullptr);
  user.MenuItem(*definition->GetLimitHandle(1), "ItemNext");
  EXPECT_EQ(QARIPrism_var(sample.pad)->GetLimitType(1), PrtLimitUpToNext);
  EXPECT_THROW(user.MenuItem(*definition->GetLimitHandle(1), "NoSuchItem"), ScriptFailure);
  user.Cancel();
  EXPECT_EQ(QARIPrism_var(sample.pad)->GetLimitType(1), PrtLimitDimension) << "Cancel gives the kind back";
}

// A new pad whose only profile element the profile command takes out: the pad cannot be
// validated while its profile is empty; the profile command's Cancel gives the element back and
// the pad is then made.
TEST_F(PrismKitScenarioTest, ANewPadIsValidatedOnlyWhileItHasAProfile) {
  user.Pick("Sketch.1");
  ASSERT_NE(user.Start("QARPrtCreatePrtPadCom"), nullptr);
  QARPrtModifyCmd* definition = QARPrtModifyCmd::GetCurrent();
  ASSERT_NE(definition, nullptr);
  auto okEnabled = [&] { return definition->GiveMyPanel()->GetButtonSensitivity(QARDlgWndBtnOK) == QARDlgEnable; };
  ASSERT_TRUE(okEnabled());
  QARIPrism_var pad(definition->GiveMyFeature());
  QARSpecObject* profile = QARSpecObject::From(pad->GetProfile().get());
  ASSERT_NE(profile, nullptr);
  QARBaseUnknown_var edited(profile);
  QARCommand* profileCommand =
      QARIZVNRunCommand_var(profile)->RunCommand(edited, nullptr, nullptr, QARCommandModeShared);
  ASSERT_NE(QARCommandSelector::Get().StartCommand(profileCommand), nullptr);

  user.Select("CtrList", "0");
  user.Click("PshRem");
  EXPECT_EQ(QARIPrtProfile_var(profile)->GetElementCount(), 0);
  EXPECT_FALSE(okEnabled());

  user.Cancel();
  EXPECT_TRUE(okEnabled());
  user.OK();
  EXPECT_EQ(QARIPrtProfile_var(profile)->GetElementCount(), 1);
  EXPECT_FALSE(QARCommandSelector::Get().GetActiveCommand());
}

}  // namespace
