// The multi-pad definition command and its classic panel as the user drives them: the direction
// taken off the normal, picked, highlighted and given back to the normal, the reverse button, the
// first-limit row of a dimension, the profile's sketch given back as it was by an edition's Cancel, and the
// widget's direction field holding the focus only while a direction is awaited.
#include <gtest/gtest.h>

#include <cmath>

#include "../multiprism_fixture.h"
#include "framework/sketchbased/SelectorField.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dialog.h"
#include "qar/dlgmultilist.h"
#include "qar/editor.h"
#include "qar/features/prism.h"
#include "qar/graphicproperties.h"
#include "qar/knowledge.h"
#include "qar/selection.h"

namespace {

class MultiPrismDefinitionScenarioTest : public multiprismtest::MultiPrismSceneTest {
 protected:
  MultiPrismDefinitionScenarioTest() : MultiPrismSceneTest(false) {}
  static QARDialog* Control(const char* name) {
    auto* panel = Definition() ? dynamic_cast<QARDialog*>(Definition()->GiveMyPanel()) : nullptr;
    return panel ? panel->FindDialog(name) : nullptr;
  }
  static const char* State() { return Definition() ? Definition()->GetCurrentStateName() : "(no command)"; }
  static QARIMultiPrism_var Feature() { return QARIMultiPrism_var(Definition()->GiveMyFeature()); }
  static int Highlighted() { return QARFrmEditor::GetCurrentEditor()->GetHSO()->GetSize(); }
};

TEST_F(MultiPrismDefinitionScenarioTest, TheCommandsTextsAreLookedUpAlongItsClassChain) {
  StartMultiPad();
  EXPECT_STREQ(Definition()->GetResourceFilename(0), "QARPrtModifyMultiPrismCom");
  EXPECT_STREQ(Definition()->GetResourceFilename(1), "QARPrtModifySketchBasedFeatureCmd");
  EXPECT_STREQ(Definition()->GetResourceFilename(2), "QARPrtModifyCmd");
  auto* panel = dynamic_cast<QARDialog*>(Definition()->GiveMyPanel());
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->GetResourceFilename(0), QARString("QARPrtMultiPrismPanel"));
  EXPECT_EQ(panel->GetResourceFilename(1), QARString("QARPrtDialog"));
  user.Cancel();
}

// Unchecking the normal asks for a direction; the line picked becomes the direction, shown in its
// field and highlighted (once, also after Apply); checking the normal again gives it up and takes the highlight away.
TEST_F(MultiPrismDefinitionScenarioTest, ThePickedDirectionIsShownAndHighlightedUntilTheNormalComesBack) {
  StartMultiPad();
  auto* normal = dynamic_cast<QARDlgCheckButton*>(Control("ChkNormal"));
  auto* field = dynamic_cast<SelectorField*>(Control("FraDir2"));
  ASSERT_TRUE(normal && field);
  EXPECT_EQ(normal->GetState(), QARDlgCheck);
  EXPECT_STREQ(State(), "MultiPadNulState");
  const int before = Highlighted();

  user.Check("ChkNormal", false);
  EXPECT_STREQ(State(), "DirState");
  QARPickInTree(tilted);
  EXPECT_STREQ(State(), "MultiPadNulState");
  EXPECT_EQ(Feature()->GetDirectionElement().get(), QARISpecObject_var(tilted).get());
  EXPECT_EQ(normal->GetState(), QARDlgUncheck);
  EXPECT_EQ(QARSpecObject::From(field->GetFeature()), tilted);
  EXPECT_EQ(Highlighted(), before + 1);
  // Apply highlights the direction again, once.
  user.Apply();
  EXPECT_STREQ(State(), "MultiPadNulState");
  EXPECT_EQ(Highlighted(), before + 1);

  user.Check("ChkNormal", true);
  EXPECT_STREQ(State(), "MultiPadNulState");
  EXPECT_TRUE(QARIPrtMultiPrism_var(Feature())->IsNormalDirection());
  EXPECT_EQ(field->GetFeature(), nullptr);
  EXPECT_EQ(Highlighted(), before);
  user.Cancel();
}

// A click into the direction field asks for a direction as unchecking the normal does; the line
// picked then takes the normal's place.
TEST_F(MultiPrismDefinitionScenarioTest, AClickIntoTheDirectionFieldAsksForADirection) {
  StartMultiPad();
  auto* field = dynamic_cast<SelectorField*>(Control("FraDir2"));
  ASSERT_TRUE(field && field->GetEditor());
  ASSERT_TRUE(field->GetEditor()->SelectLine(0));
  EXPECT_STREQ(State(), "DirState");
  QARPickInTree(tilted);
  EXPECT_STREQ(State(), "MultiPadNulState");
  EXPECT_EQ(Feature()->GetDirectionElement().get(), QARISpecObject_var(tilted).get());
  EXPECT_FALSE(QARIPrtMultiPrism_var(Feature())->IsNormalDirection());
  EXPECT_EQ(dynamic_cast<QARDlgCheckButton*>(Control("ChkNormal"))->GetState(), QARDlgUncheck);
  user.Cancel();
}

// A plane picked for the direction gives its normal: the multi-pad extrudes across the plane.
TEST_F(MultiPrismDefinitionScenarioTest, APlanePickedForTheDirectionGivesItsNormal) {
  StartMultiPad();
  user.Check("ChkNormal", false);
  ASSERT_STREQ(State(), "DirState");
  QARPickInTree(above);
  EXPECT_STREQ(State(), "MultiPadNulState");
  EXPECT_EQ(Feature()->GetDirectionElement().get(), QARISpecObject_var(above).get());
  QARIPrtAxis1_var axis(Feature()->GetDirection());
  ASSERT_TRUE(axis);
  const QARMathVector direction = axis->GetDirection();
  EXPECT_NEAR(direction.GetX(), 0.0, 1e-9);
  EXPECT_NEAR(direction.GetY(), 0.0, 1e-9);
  EXPECT_NEAR(std::abs(direction.GetZ()), 1.0, 1e-9);
  EXPECT_EQ(dynamic_cast<QARDlgCheckButton*>(Control("ChkNormal"))->GetState(), QARDlgUncheck);
  user.Cancel();
}

// The reverse button turns the feature's direction over at once; the command stays at rest.
TEST_F(MultiPrismDefinitionScenarioTest, TheReverseButtonTurnsTheDirectionOver) {
  StartMultiPad();
  QARIPrtAxis1_var axis(Feature()->GetDirection());
  ASSERT_TRUE(axis);
  const QARMathVector before = axis->GetDirection();
  user.Click("PshRev");
  const QARMathVector after = axis->GetDirection();
  EXPECT_DOUBLE_EQ(after.GetX(), -before.GetX());
  EXPECT_DOUBLE_EQ(after.GetY(), -before.GetY());
  EXPECT_DOUBLE_EQ(after.GetZ(), -before.GetZ());
  EXPECT_STREQ(State(), "MultiPadNulState");
  user.Click("PshRev");
  EXPECT_DOUBLE_EQ(axis->GetDirection().GetZ(), before.GetZ());
  user.Cancel();
}

// A limit of a dimension: its length and label are offered, its up-to field and label are not;
// the offset labels never show.
TEST_F(MultiPrismDefinitionScenarioTest, ADimensionLimitOffersItsLengthAndNotItsUpToElement) {
  StartMultiPad();
  for (const char* row : {"End", "Start"}) {
    SCOPED_TRACE(row);
    const std::string prefix(row);
    auto* combo = dynamic_cast<QARDlgCombo*>(Control(("Cmb" + prefix).c_str()));
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->GetSelect(), 0);
    for (const std::string& name : {"Fra" + prefix + "2", "Lab" + prefix + "Value"}) {
      ASSERT_TRUE(Control(name.c_str())) << name;
      EXPECT_EQ(Control(name.c_str())->GetSensitivity(), QARDlgEnable) << name;
    }
    for (const std::string& name : {"Fra" + prefix + "3", "Lab" + prefix + "Lim"}) {
      ASSERT_TRUE(Control(name.c_str())) << name;
      EXPECT_EQ(Control(name.c_str())->GetSensitivity(), QARDlgDisable) << name;
    }
    QARDialog* offset = Control(("Lab" + prefix + "Offset").c_str());
    ASSERT_TRUE(offset);
    EXPECT_NE(offset->GetVisibility(), QARDlgShow);
  }
  user.Cancel();
}

// An edition remembers how the profile's sketch was shown when it started, and its Cancel gives the
// sketch that state back, whatever the command did with it meanwhile.
TEST_F(MultiPrismDefinitionScenarioTest, AnEditionsCancelGivesTheSketchTheShowStateItHad) {
  auto shown = [this] {
    QARShowAttr show = QARShow;
    QARIGraphicProperties_var(domains)->GetShowAttr(show);
    return show;
  };
  StartMultiPad();
  const std::string name = QARSpecObject::From(Definition()->GiveMyFeature().get())->GetName().str();
  user.OK();
  ASSERT_FALSE(Definition());
  for (QARShowAttr before : {QARShow, QARNoShow}) {
    SCOPED_TRACE(before == QARShow ? "shown" : "hidden");
    QARIGraphicProperties_var(domains)->SetShowAttr(before);
    user.Edit(name);
    ASSERT_TRUE(Definition());
    EXPECT_EQ(Definition()->GetCreateFlag(), 0);
    QARIGraphicProperties_var(domains)->SetShowAttr(before == QARShow ? QARNoShow : QARShow);
    user.Cancel();
    ASSERT_FALSE(Definition());
    EXPECT_EQ(shown(), before);
  }
}

class MultiPrismWidgetScenarioTest : public multiprismtest::MultiPrismSceneTest {
 protected:
  MultiPrismWidgetScenarioTest() : MultiPrismSceneTest(true) {}
};

// The direction field holds the focus while the command waits for a direction, and gives it up
// once the direction is picked.
TEST_F(MultiPrismWidgetScenarioTest, TheDirectionFieldHoldsTheFocusWhileADirectionIsAwaited) {
  StartMultiPad();
  QARKstVidSelector* selector = DirectionSelector();
  ASSERT_TRUE(selector);
  EXPECT_EQ(selector->GetHasFocus(), 0);
  Definition()->SendNotification(Definition(), new QARPrtAxisSelNotification);
  ASSERT_STREQ(Definition()->GetCurrentStateName(), "DirState");
  EXPECT_EQ(selector->GetHasFocus(), 1);
  QARPickInTree(tilted);
  EXPECT_STREQ(Definition()->GetCurrentStateName(), "MultiPadNulState");
  EXPECT_EQ(selector->GetHasFocus(), 0);
  EXPECT_EQ(QARSpecObject::From(selector->GetFeatureInSelector()), tilted);
  user.Cancel();
}

}  // namespace

namespace {

class MultiPrismPanelScenarioTest : public multiprismtest::MultiPrismSceneTest {
 protected:
  MultiPrismPanelScenarioTest() : MultiPrismSceneTest(false) {}
  static QARDialog* Control(const char* name) {
    auto* panel = Definition() ? dynamic_cast<QARDialog*>(Definition()->GiveMyPanel()) : nullptr;
    return panel ? panel->FindDialog(name) : nullptr;
  }
};

// A length computed by a formula cannot be typed over: while any selected domain's first length is
// driven by a relation, the first editor is off, the second stays on; a relation turned off still
// drives it.
TEST_F(MultiPrismPanelScenarioTest, AFirstLengthDrivenByARelationTurnsOnlyTheFirstEditorOff) {
  for (bool active : {true, false}) {
    SCOPED_TRACE(active ? "active relation" : "relation turned off");
    StartMultiPad();
    QARIQvoParm_var driven = Limit(3, 1)->GetLength();
    QARIQvoParm_var input = Limit(1, 2)->GetLength();
    QARListValQARIQvoParm_var inputs;
    inputs.Append(input);
    QARIQvoRelation_var relation =
        QARCreateRelation(driven.get(), inputs, [](const std::vector<double>& values) { return 2 * values[0]; });
    ASSERT_TRUE(relation);
    if (!active) relation->Activate(false);
    QARDialog* first = Control("FraEnd2");
    QARDialog* second = Control("FraStart2");
    ASSERT_TRUE(first && second);
    user.Select("DomainsList", "0");
    EXPECT_EQ(first->GetSensitivity(), QARDlgEnable);
    dynamic_cast<QARDlgMultiList*>(Control("DomainsList"))->AddLineToSelection(2);
    EXPECT_EQ(Selected(), (std::vector<int>{1, 3}));
    EXPECT_EQ(first->GetSensitivity(), QARDlgDisable);
    EXPECT_EQ(second->GetSensitivity(), QARDlgEnable);
    user.Cancel();
  }
}

}  // namespace
