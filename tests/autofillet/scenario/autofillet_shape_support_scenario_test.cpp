// The automatic fillet of the shape context with either panel, as the user goes from the start to
// a fillet and back into it: a face of a solid picked before the support is refused with its key
// and leaves OK and Preview as they were (waiting in the classic panel, which starts them so; the
// widget's own start request reaches no command, so its dialog starts them offered), a face of a
// surface gives the support and the first functional face, and the fillet edited afterwards holds
// them and starts again on its support field. A surface picked on the support
// field gives the support alone and goes on to the functional faces.
#include <gtest/gtest.h>

#include <string>

#include "autofillet/QARPrtAutoFilletPanel.h"
#include "autofillet/QARPrtAutoFilletPanelVidWidget.h"
#include "autofillet/QARPrtModifyAutoFilletCommand.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/autofillet.h"
#include "qar/kstselectors.h"
#include "qar/vidcontrols.h"
#include "qar/zvnselector.h"
#include "testkit/QARBoxPartUserTest.h"
#include "testkit/QARPanelGeneration.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

class AutoFilletShapeSupportScenarioTest : public QARBoxPartUserTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    QARBoxPartUserTest::SetUp();
    QARAddSurface(box.part, "Surface.1", QARMathPlane({0, 0, 10}, {1, 0, 0}, {0, 1, 0}), 40, 20);
    QARSetVidDisplayRequired(GetParam());
  }
  void TearDown() override {
    QARSetVidDisplayRequired(false);
    QARBoxPartUserTest::TearDown();
  }
  bool Widget() const { return GetParam(); }
  QARPrtModifyAutoFilletCommand* Current() const {
    return dynamic_cast<QARPrtModifyAutoFilletCommand*>(QARPrtModifyCmd::GetCurrent());
  }
  std::string State() const { return Current() ? Current()->GetCurrentStateName() : ""; }
  bool OkEnabled() const {
    QARPrtModifyAutoFilletCommand* command = Current();
    if (!command) return false;
    if (Widget()) return command->GiveMyVidPanel()->GetButtonEnableFlag(QARVidButtonOK) != 0;
    return command->GetPanel()->GetButtonSensitivity(QARDlgWndBtnOK) == QARDlgEnable;
  }
  bool PreviewEnabled() const {
    QARPrtModifyAutoFilletCommand* command = Current();
    if (!command) return false;
    if (Widget()) return command->GiveMyVidPanel()->GetButtonEnableFlag(QARVidButtonPreview) != 0;
    return command->GetPanel()->GetButtonSensitivity(QARDlgWndBtnPreview) == QARDlgEnable;
  }
  // The command started by its dictionary name with the shape context's argument.
  void StartInTheShapeContext() {
    auto* made = QARClassDictionary::Get().CreateByName("QARPrtModifyAutoFilletCommand", const_cast<char*>("SHAPE"));
    ASSERT_TRUE(made);
    QARCommandSelector::Get().StartCommand(dynamic_cast<QARCommand*>(made));
    ASSERT_TRUE(Current());
  }
  void ClickFunctionalFacesField() {
    if (Widget())
      ASSERT_TRUE(dynamic_cast<QARKstVidMultiSelector*>(
                      Current()->GetWidget()->RetrieveSypNamedObject("SelectorFunctionalFaces"))
                      ->ClickEditor());
    else
      Current()->GetPanel()->GetFuncSurfSelector()->Click();
  }
  QARIPrtAutoFillet_var AutoFillet() const {
    for (const auto& child : box.part->GetChildren())
      if (child->IsSubTypeOf("AutoFillet")) return QARIPrtAutoFillet_var(child.get());
    return FindInBody<QARIPrtAutoFillet>("AutoFillet");
  }
  int FunctionalFaces() const {
    QARListValQARISpecObject_var faces;
    if (AutoFillet()) AutoFillet()->GetFunctionalFaces(faces);
    return faces.Size();
  }
};

TEST_P(AutoFilletShapeSupportScenarioTest, ARefusedFaceLeavesOKWaitingForTheSupport) {
  ASSERT_NO_FATAL_FAILURE(StartInTheShapeContext());
  EXPECT_EQ(State(), "SuppSurfState");
  const bool okAtStart = OkEnabled();
  const bool previewAtStart = PreviewEnabled();
  EXPECT_EQ(okAtStart, Widget()) << "the classic panel starts waiting for the support";
  EXPECT_EQ(previewAtStart, Widget());

  ASSERT_NO_FATAL_FAILURE(ClickFunctionalFacesField());
  EXPECT_EQ(State(), "FuncSurfState");
  const size_t shown = QARShownMessages().size();
  user->PickCell("face", "Top", "Pad.1");
  ASSERT_EQ(QARShownMessages().size(), shown + 1);
  EXPECT_EQ(QARShownMessages().back(), QARErrorText("PrtAutoFilletInp4"));
  EXPECT_EQ(FunctionalFaces(), 0);
  EXPECT_FALSE(AutoFillet()->GetSupportSurface());
  EXPECT_EQ(OkEnabled(), okAtStart) << "the refused face changed nothing";
  EXPECT_EQ(PreviewEnabled(), previewAtStart);
  if (!Widget()) {
    EXPECT_THROW(user->OK(), ScriptFailure);
  }

  user->PickCell("face", "Face", "Surface.1");
  ASSERT_TRUE(AutoFillet()->GetSupportSurface());
  EXPECT_EQ(FunctionalFaces(), 1);
  EXPECT_EQ(State(), "FuncSurfState");
  EXPECT_TRUE(OkEnabled());
  EXPECT_TRUE(PreviewEnabled());
  user->OK();
  EXPECT_FALSE(Current());

  ASSERT_TRUE(user->Edit(QARISpecObject_var(AutoFillet())->GetName().str()));
  ASSERT_TRUE(Current());
  EXPECT_EQ(State(), "SuppSurfState");
  EXPECT_EQ(FunctionalFaces(), 1);
  EXPECT_TRUE(AutoFillet()->GetSupportSurface());
  EXPECT_TRUE(OkEnabled());
  user->Cancel();
}

TEST_P(AutoFilletShapeSupportScenarioTest, ASurfacePickedOnTheSupportFieldGoesOnToTheFunctionalFaces) {
  ASSERT_NO_FATAL_FAILURE(StartInTheShapeContext());
  ASSERT_EQ(State(), "SuppSurfState");
  user->Pick("Surface.1");
  ASSERT_TRUE(AutoFillet()->GetSupportSurface());
  EXPECT_EQ(QARISpecObject_var(AutoFillet()->GetSupportSurface())->GetName().str(), std::string("Surface.1"));
  EXPECT_EQ(FunctionalFaces(), 0);
  EXPECT_EQ(State(), "FuncSurfState");
  EXPECT_TRUE(OkEnabled());
  EXPECT_TRUE(PreviewEnabled());
  user->PickCell("face", "Face", "Surface.1");
  EXPECT_EQ(FunctionalFaces(), 1);
  EXPECT_EQ(State(), "FuncSurfState");
  user->OK();
  EXPECT_FALSE(Current());
  ASSERT_TRUE(user->Edit(QARISpecObject_var(AutoFillet())->GetName().str()));
  EXPECT_EQ(State(), "SuppSurfState");
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Panels, AutoFilletShapeSupportScenarioTest, testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace
