// Existing boolean operations: their edit in both panel generations, the no-simplification box
// with one polarity, the update that runs even without a progress task, and the undo titles.
#include <gtest/gtest.h>

#include "BooleanScene.h"
#include "boolean/QARPrtBoolPanel.h"
#include "boolean/QARPrtBooleanPanelVidWidget.h"
#include "qar/dialog.h"
#include "qar/features/facades.h"
#include "qar/features/update.h"
#include "qar/undo.h"
#include "qar/updateui.h"
#include "qar/vidcontrols.h"

// An add in this test binary answers the interrupt interface, as a host that interrupts long
// updates gives it, without a progress task until one is given.
class BooleanTestInterrupt : public QARExtInterrupt {
  QAR_DECLARE_CLASS(BooleanTestInterrupt)
};
QAR_IMPLEMENT_CLASS(BooleanTestInterrupt, QARExtInterrupt, TypeOfClass_CodeExtension, "Add", "VelmorTests")
const QARFacadeRegistration<BooleanTestInterrupt, QARIInterrupt> booleanInterruptRegistration;

namespace {

class BooleanEditTest : public BooleanSceneTest, public ::testing::WithParamInterface<bool> {
 protected:
  // An add of Body.2 to Pad.1 made by the part's factory, as the command makes it.
  QARSpecObject* MakeAdd(int noSimplification = 0) {
    const QARIPrtBooleanFactory_var factory(box.part);
    const QARISpecObject_var made = factory->CreateAdd(QARISpecObject_var(box.pad), QARISpecObject_var(second.body), 1);
    QARIBooleanSimplification_var(made.get())->SetNoSimplificationMode(noSimplification);
    QARMacroJournal::StartRecording();
    return QARSpecObject::From(made.get());
  }
  QARPrtBoolCom* EditWith(const char* feature, bool widget) {
    QARSetVidDisplayRequired(widget);
    return dynamic_cast<QARPrtBoolCom*>(user->Edit(feature));
  }
  // The simplification box as the panel shows it: true when checked (the result simplified).
  static bool BoxChecked(QARPrtBoolCom* command) {
    if (auto* widget = command->GetWidget()) return widget->GetSimplifyCheck()->GetCheckState() == QARVidChecked;
    auto* box = dynamic_cast<QARDlgCheckButton*>(command->GetPanel()->FindDialog("Simplify geometry"));
    return box && box->GetState() == QARDlgCheck;
  }
};

// The box means "simplify": an operation kept unsimplified opens with it unchecked, and checking
// it writes mode 0, unchecking it mode 1 again.
TEST_P(BooleanEditTest, TheSimplificationBoxIsCheckedWhenTheResultIsSimplified) {
  const bool widget = GetParam();
  QARSpecObject* add = MakeAdd(1);
  auto* command = EditWith("Add.1", widget);
  ASSERT_NE(command, nullptr);
  EXPECT_FALSE(BoxChecked(command));
  if (widget) {
    int mode = -1;
    command->GetWidget()->GetNoSimplificationMode(mode);
    EXPECT_EQ(mode, 1);
  }
  const char* box = widget ? "BooleanCheckSimplif" : "Simplify geometry";
  user->Check(box, true);
  EXPECT_EQ(QARIBooleanSimplification_var(add)->GetNoSimplificationMode(), 0);
  user->Check(box, false);
  EXPECT_EQ(QARIBooleanSimplification_var(add)->GetNoSimplificationMode(), 1);
  user->OK();
  EXPECT_EQ(QARIBooleanSimplification_var(add)->GetNoSimplificationMode(), 1);
}

// A new body picked in the edit becomes the operation's operand, journaled on the operation.
TEST_P(BooleanEditTest, ANewOperandIsWrittenAndJournaled) {
  const bool widget = GetParam();
  QARSpecObject* add = MakeAdd();
  ASSERT_NE(EditWith("Add.1", widget), nullptr);
  user->Pick("Body.3");
  user->OK();
  EXPECT_EQ(QARSpecObject::From(QARIBooleanOperation_var(add)->GetSecondOperand().get()), third);
  EXPECT_EQ(Journal(), std::vector<std::string>{"add1.SetOperatedObject ref(body1)"});
  EXPECT_TRUE(ShownKeys().empty());
}

// A new operand of an edited intersect is journaled on the intersect's own interface, so that the
// macro makes the change again.
TEST_P(BooleanEditTest, AnOperandChangeOfAnIntersectReplays) {
  const QARIPrtBooleanFactory_var factory(box.part);
  QARSpecObject* intersect = QARSpecObject::From(
      factory->CreateIntersect(QARISpecObject_var(box.pad), QARISpecObject_var(second.body), 1).get());
  QARMacroJournal::StartRecording();
  ASSERT_NE(EditWith("Intersect.1", GetParam()), nullptr);
  user->Pick("Body.3");
  user->OK();
  ASSERT_EQ(Journal(), std::vector<std::string>{"intersect1.SetOperatedObject ref(body1)"});
  const QARMacroScript script = QARMacroScript::Capture(box.part, 1);
  const QARTestBoxPart fresh = QARBuildBoxPart();
  const QARTestSecondBody freshSecond = QARAddSecondBody(fresh.part);
  QARSceneBuilder::AddBox("Pad.3", QARAddTestFeature(fresh.part, "Body", "Body.3"), 10, 10, 10);
  QARIPrtBooleanFactory_var(fresh.part)
      ->CreateIntersect(QARISpecObject_var(fresh.pad), QARISpecObject_var(freshSecond.body), 1);
  ASSERT_EQ(script.Replay(fresh.part), "");
  EXPECT_EQ(
      QARSpecObject::From(QARIBooleanOperation_var(fresh.part->FindByName("Intersect.1"))->GetSecondOperand().get()),
      fresh.part->FindByName("Body.3"));
  EXPECT_EQ(QARSpecObject::From(QARIBooleanOperation_var(intersect)->GetSecondOperand().get()), third);
}

// An operation that answers the interrupt interface but has no progress task is updated all the
// same: what the report says was done, was done.
TEST_P(BooleanEditTest, AnOperationWithoutProgressTaskIsStillUpdated) {
  QARSpecObject* add = MakeAdd();
  add->SetAttribute("Linear", 1);  // a change: the operation needs its update
  ASSERT_FALSE(add->IsSelfUpToDate());
  ASSERT_TRUE(QARIInterrupt_var(add));
  ASSERT_NE(EditWith("Add.1", GetParam()), nullptr);
  const int before = static_cast<int>(QARGetUpdateReports().size());
  user->OK();
  EXPECT_TRUE(add->IsSelfUpToDate()) << "the update ran";
  ASSERT_GT(static_cast<int>(QARGetUpdateReports().size()), before);
  EXPECT_FALSE(QARGetUpdateReports().back().inError);
}

// A failed update of an edited operation shows the hidden operand bodies again and reports the
// error.
TEST_P(BooleanEditTest, AFailedUpdateIsReportedAsAFailure) {
  QARSpecObject* add = MakeAdd();
  QARMfUpdateControl::FailNextUpdates(add, "no result", -1);
  ASSERT_NE(EditWith("Add.1", GetParam()), nullptr);
  user->Pick("Body.3");
  user->OK();
  ASSERT_FALSE(QARGetUpdateReports().empty());
  EXPECT_TRUE(QARGetUpdateReports().back().inError);
  QARMfUpdateControl::ClearFailures(add);
}

// The OK of an edit whose update fails keeps the command running: the user is shown why.
TEST_P(BooleanEditTest, AnOKWhoseUpdateFailsShowsTheErrorAndKeepsTheEdit) {
  QARSpecObject* add = MakeAdd();
  ASSERT_NE(EditWith("Add.1", GetParam()), nullptr);
  QARCommand* edit = QARCommandSelector::Get().GetInnermostCommand();
  const size_t reports = QARGetUpdateReports().size();
  QARMfUpdateControl::FailNextUpdates(add, "no result");
  user->OK();
  EXPECT_TRUE(QARCommandSelector::Get().IsRunning(edit));
  ASSERT_GT(QARGetUpdateReports().size(), reports);
  EXPECT_TRUE(QARGetUpdateReports().back().inError);
  EXPECT_EQ(QARGetUpdateReports().back().reportMode, 1);
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(BothPanels, BooleanEditTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Widget" : "Classic"; });

class BooleanUndoTitleTest : public BooleanSceneTest {};

// The undo of a creation names its operation; an assemble's is empty, as is that of an edit of one.
TEST_F(BooleanUndoTitleTest, TheUndoTitleNamesTheOperation) {
  const struct {
    const char* operation;
    const char* title;
  } cases[] = {{"ADD", "Add"}, {"REMOVE", "Remove"}, {"INTERSECT", "Intersect"}, {"ASSEMBLE", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.operation);
    auto* command = StartBoolean(c.operation);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(QARUndoTitles::Get(command).str(), c.title);
    user->Cancel();
  }
  const QARIPrtBooleanFactory_var factory(box.part);
  factory->CreateRemove(QARISpecObject_var(box.pad), QARISpecObject_var(second.body), 1);
  auto* edit = dynamic_cast<QARPrtBoolCom*>(user->Edit("Remove.1"));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(QARUndoTitles::Get(edit).str(), "Remove");
}

}  // namespace
