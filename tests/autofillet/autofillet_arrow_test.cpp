// The arrow of an automatic fillet of the shape context: it stands at the centre of the support
// surface along its normal, turned to the material side, shows only while the rounds have their
// own radius, and a click on it or on the panel's material side button inverts the side. Each
// test runs with the classic panel and with the widget panel.
#include <gtest/gtest.h>

#include <string>

#include "autofillet/QARPrtAutoFilletInvertor.h"
#include "autofillet/QARPrtAutoFilletPanel.h"
#include "autofillet/QARPrtAutoFilletPanelVidWidget.h"
#include "autofillet/QARPrtModifyAutoFilletCommand.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/autofillet.h"
#include "qar/features/privatefactory.h"
#include "qar/widgets.h"
#include "testkit/QARBoxPartUserTest.h"
#include "testkit/QARPanelGeneration.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"

namespace {

class AutoFilletArrowTest : public QARBoxPartUserTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    QARBoxPartUserTest::SetUp();
    AddSupports();
  }
  void TearDown() override {
    fillet = QARIPrtAutoFillet_var();
    QARBoxPartUserTest::TearDown();
  }
  void AddSupports() {
    // A sheet 40 by 20 at height 10 whose normal is +Z: its centre is (20, 10, 10).
    surface = QARAddSurface(box.part, "Surface.1", QARMathPlane({0, 0, 10}, {1, 0, 0}, {0, 1, 0}), 40, 20);
    bodiless = QARAddTestFeature(box.part, "GSMFeature", "Bodiless.1");
  }
  // An automatic fillet of the shape context made by the part's factory on support with the
  // options (as a replay makes it), then edited with the panel of the test's generation.
  void EditOn(QARSpecObject* support, int sameRadius, int materialSide) {
    QARIPrtPrivateFactory_var factory(QARISpecObject_var(box.part)->GetFeatContainer().get());
    ASSERT_TRUE(factory);
    QARBaseUnknown_var first, second;
    fillet = factory->CreateAutoFillet(QARISpecObject_var(), 3.0, 3.0, QARISpecObject_var(), first, second, 1);
    ASSERT_TRUE(fillet);
    name = QARSpecObject::From(fillet.get())->GetName().str();
    fillet->SetSupportSurface(QARISpecObject_var(support));
    fillet->SetSameRadius(sameRadius);
    fillet->SetMaterialSide(materialSide);
    QARSetVidDisplayRequired(GetParam());
    command = dynamic_cast<QARPrtModifyAutoFilletCommand*>(user->Edit(name));
    ASSERT_TRUE(command);
    ASSERT_EQ(command->GetWidget() != nullptr, GetParam());
  }
  QARPrtAutoFilletInvertor* Arrow() const { return command->GetArrow(); }
  void ExpectArrow(const QARMathPoint& at, const QARMathDirection& along) const {
    ASSERT_TRUE(Arrow());
    EXPECT_EQ(Arrow()->GetVisibility(), 1);
    EXPECT_NEAR(Arrow()->GetPosition().DistanceTo(at), 0.0, 1e-9);
    EXPECT_NEAR(QARMathVector(Arrow()->GetDirection() - along).Norm(), 0.0, 1e-9);
  }
  bool MaterialSideSensitive() const {
    if (QARPrtAutoFilletPanelVidWidget* widget = command->GetWidget()) {
      auto* button = dynamic_cast<QARVidWidget*>(widget->RetrieveSypNamedObject("InvertMaterialBtn"));
      EXPECT_TRUE(button);
      return button && button->GetEnableFlag() != 0;
    }
    QARDialog* button = command->GetPanel()->FindDialog("_pMaterialSideButton");
    EXPECT_TRUE(button);
    return button && button->GetSensitivity() == QARDlgEnable;
  }
  void OwnRoundRadius(bool own) { user->Check(GetParam() ? "RoundRadiusChkBx" : "_pSameRadius", own); }

  QARSpecObject* surface = nullptr;
  QARSpecObject* bodiless = nullptr;
  QARPrtModifyAutoFilletCommand* command = nullptr;
  QARIPrtAutoFillet_var fillet;
  std::string name;
};

// Where the arrow stands: on the shell's centre along its normal, else at the origin along +X, and
// turned for the other material side.
TEST_P(AutoFilletArrowTest, TheArrowStandsOnTheSupportTurnedToTheMaterialSide) {
  struct Case {
    const char* support;
    int side;
    QARMathPoint at;
    QARMathDirection along;
  };
  for (const Case& c : {Case{"Surface.1", 0, {20, 10, 10}, {0, 0, 1}}, Case{"Surface.1", 1, {20, 10, 10}, {0, 0, -1}},
                        Case{"Sketch.1", 0, {0, 0, 0}, {1, 0, 0}}, Case{"Bodiless.1", 1, {0, 0, 0}, {-1, 0, 0}}}) {
    SCOPED_TRACE(std::string(c.support) + " side " + std::to_string(c.side));
    fillet = QARIPrtAutoFillet_var();
    Open();
    AddSupports();
    ASSERT_NO_FATAL_FAILURE(EditOn(box.part->FindByName(c.support), 0, c.side));
    ExpectArrow(c.at, c.along);
    user->Cancel();
  }
}

// The arrow goes with the rounds' own radius and comes back on the support when they get it again.
TEST_P(AutoFilletArrowTest, TheArrowExistsOnlyWhileTheRoundsHaveTheirOwnRadius) {
  ASSERT_NO_FATAL_FAILURE(EditOn(surface, 1, 0));
  ASSERT_TRUE(Arrow());
  EXPECT_EQ(Arrow()->GetVisibility(), 0) << "the rounds take the fillet radius";
  OwnRoundRadius(true);
  ExpectArrow({20, 10, 10}, {0, 0, 1});
  OwnRoundRadius(false);
  EXPECT_FALSE(Arrow());
  OwnRoundRadius(true);
  ExpectArrow({20, 10, 10}, {0, 0, 1});
  user->Cancel();
}

// The arrow redraws itself as the model changes: the one the command starts with and the one it
// builds again when the rounds get their own radius back both refresh automatically.
TEST_P(AutoFilletArrowTest, TheArrowRefreshesItselfWhenBuiltAndWhenBuiltAgain) {
  ASSERT_NO_FATAL_FAILURE(EditOn(surface, 0, 0));
  ASSERT_TRUE(Arrow());
  EXPECT_EQ(Arrow()->GetAutoRefresh(), 1);
  OwnRoundRadius(false);
  ASSERT_FALSE(Arrow());
  OwnRoundRadius(true);
  ASSERT_TRUE(Arrow());
  EXPECT_EQ(Arrow()->GetAutoRefresh(), 1);
  user->Cancel();
}

// The material side button takes a click only while the fillet has a support and the rounds have a
// radius of their own, and follows the round radius option.
TEST_P(AutoFilletArrowTest, TheMaterialSideButtonFollowsTheSupportAndTheRoundRadiusOption) {
  struct Case {
    const char* name;
    bool withSupport;
    int sameRadius;
    bool sensitive;
  };
  for (const Case& c : {Case{"own radius on a support", true, 0, true}, Case{"same radius", true, 1, false},
                        Case{"no support", false, 0, false}}) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(EditOn(c.withSupport ? surface : nullptr, c.sameRadius, 0));
    EXPECT_EQ(MaterialSideSensitive(), c.sensitive);
    if (c.withSupport) {
      OwnRoundRadius(c.sameRadius != 0);
      EXPECT_EQ(MaterialSideSensitive(), !c.sensitive) << "after the round radius option changed";
    }
    user->Cancel();
  }
}

// A click on the arrow, or on the panel's button, inverts the material side and the arrow turns
// with it; OK keeps the side.
TEST_P(AutoFilletArrowTest, AClickInvertsTheMaterialSideAndTheArrowFollows) {
  ASSERT_NO_FATAL_FAILURE(EditOn(surface, 0, 0));
  ASSERT_TRUE(Arrow()->Click());
  EXPECT_EQ(fillet->GetMaterialSide(), 1);
  ExpectArrow({20, 10, 10}, {0, 0, -1});
  user->Click(GetParam() ? "InvertMaterialBtn" : "_pMaterialSideButton");
  EXPECT_EQ(fillet->GetMaterialSide(), 0);
  ExpectArrow({20, 10, 10}, {0, 0, 1});
  user->OK();
  EXPECT_EQ(fillet->GetMaterialSide(), 0);
}

// An arrow that knows no automatic fillet keeps the rounds on the fillet radius: hidden on any
// support. Its activation asks the command for the inversion and leaves the arrow as it stands.
TEST_P(AutoFilletArrowTest, AnArrowWithoutItsFilletStaysHiddenAndAClickOnlyAsks) {
  ASSERT_NO_FATAL_FAILURE(EditOn(surface, 0, 0));
  auto* lone = new QARPrtAutoFilletInvertor(command);
  lone->Initialize();
  lone->SetSupport(QARBaseUnknown_var(QARISpecObject_var(surface).get()));
  EXPECT_EQ(lone->GetVisibility(), 0);
  // Its activation reaches the command, which inverts the side; the arrow itself does not turn.
  const QARMathDirection along = lone->GetDirection();
  lone->ActivateCB(nullptr, nullptr, nullptr);
  EXPECT_EQ(fillet->GetMaterialSide(), 1);
  EXPECT_EQ(lone->GetVisibility(), 0);
  EXPECT_NEAR(QARMathVector(lone->GetDirection() - along).Norm(), 0.0, 1e-9);
  lone->RequestDelayedDestruction();
  user->Cancel();
}

// A material side the feature holds that is neither side is left as it is by a click, and the
// arrow is not turned for it.
TEST_P(AutoFilletArrowTest, AClickLeavesAnUnknownMaterialSideAsItIs) {
  ASSERT_NO_FATAL_FAILURE(EditOn(surface, 0, 0));
  // As a feature read from a document may hold it: the feature's interface takes only 0 and 1.
  QARSpecObject::From(fillet.get())->SetAttribute("MaterialSide", 2);
  ASSERT_EQ(fillet->GetMaterialSide(), 2);
  ASSERT_TRUE(Arrow()->Click());
  EXPECT_EQ(fillet->GetMaterialSide(), 2);
  ExpectArrow({20, 10, 10}, {0, 0, 1});
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Panels, AutoFilletArrowTest, testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace
