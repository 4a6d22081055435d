// The solid combine classic panel driven as its definition command drives it: built on a solid
// combine with the command as its father, it shows each component's profile and direction, turns
// the user's picks and checks into the command's notifications, makes a direction normal in the
// feature when its check is checked, and follows the feature's direction and profile changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/sketchbased/SelectorField.h"
#include "qar/brep.h"
#include "qar/features/part.h"
#include "qar/features/solidcombine.h"
#include "qar/sketch.h"
#include "solidcombine/QARPrtSolidCombinePanel.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARSketchSceneTest.h"
#include "testkit/QARTestParts.h"

namespace {

using Strings = std::vector<std::string>;

// What the definition command receives from its panel, reduced to noting it.
class ListeningCommand : public QARCommand {
 public:
  ListeningCommand() : QARCommand(nullptr, "ListeningCommand") {
    AddAnalyseNotificationCB(nullptr, "QARPrtNotification", &ListeningCommand::OnNotification, nullptr);
  }
  void OnNotification(QARCommand*, QARNotification* notification, void*) { seen.emplace_back(notification->IsA()); }
  Strings seen;
};

class SolidCombinePanelTest : public QARSketchSceneTest {
 protected:
  void SetUp() override {
    QARSketchSceneTest::SetUp();
    second =
        QARAddSketch(box.body, "Sketch.3",
                     QARMathPlane(QARMathPoint(0, 0, 0), QARMathVector(1, 0, 0), QARMathVector(0, 0, 1)), 30.0, 20.0);
    Part()->SetCurrentFeature(QARISpecObject_var(box.pad));
    feature = QARIPrtSolidCombineFactory_var(box.part)->CreateSolidCombine(QARISpecObject_var(sketch),
                                                                           QARISpecObject_var(second));
    command = new ListeningCommand();
    panel = new QARPrtSolidCombinePanel("SolidCombinePanel", 0x4040000);
    panel->SetFatherCommand(command);
    panel->SetFather(command);
    panel->SetFeature(feature);
  }
  void TearDown() override {
    panel->Release();
    command->Release();
    feature = nullptr;
    QARSketchSceneTest::TearDown();
  }
  SelectorField* Field(const char* name) const { return dynamic_cast<SelectorField*>(panel->FindDialog(name)); }
  QARDlgCheckButton* Check(int component) const {
    return dynamic_cast<QARDlgCheckButton*>(panel->FindDialog(component == 1 ? "FCChkNormal" : "SCChkNormal"));
  }
  SelectorField* Direction(int component) const { return Field(component == 1 ? "FCDirection" : "SCDirection"); }
  QARSpecObject* Line(const char* name) const {
    return QARSceneBuilder::AddLine(name, box.body, QARMathPoint(0, 0, 0), QARMathPoint(1, 1, 5));
  }

  QARSpecObject* second = nullptr;
  QARISpecObject_var feature;
  ListeningCommand* command = nullptr;
  QARPrtSolidCombinePanel* panel = nullptr;
};

TEST_F(SolidCombinePanelTest, BuiltOnANewSolidCombineItShowsBothProfilesAlongTheirNormals) {
  panel->Build();
  EXPECT_EQ(panel->GetVisibility(), QARDlgShow);
  EXPECT_EQ(panel->GetTitle().str(), "SolidCombine definition");
  EXPECT_EQ(Field("FCProfile")->GetFeature(), static_cast<QARBaseUnknown*>(sketch));
  EXPECT_EQ(Field("SCProfile")->GetFeature(), static_cast<QARBaseUnknown*>(second));
  for (int component : {1, 2}) {
    SCOPED_TRACE(component);
    EXPECT_EQ(Check(component)->GetState(), QARDlgCheck);
    EXPECT_EQ(Check(component)->GetSensitivity(), QARDlgEnable);
    EXPECT_EQ(Direction(component)->GetSensitivity(), QARDlgDisable);
    EXPECT_EQ(Direction(component)->GetContextualMenu().GetItems().size(), 9u);
  }
  EXPECT_TRUE(command->seen.empty());
}

TEST_F(SolidCombinePanelTest, AProfileOfAFaceOrOfSeveralElementsShowsTheProfileItself) {
  QARISpecObject_var profileObject;
  QARISolidCombine_var(feature)->GetProfile(1, profileObject);
  QARIPrtProfile_var profile(profileObject);
  profile->AddElement(QARISpecObject_var(box.sketch));
  panel->Build();
  EXPECT_EQ(Field("FCProfile")->GetFeature(), profileObject.get());
  // The command replaces the profile by a face: the panel follows the feature's profile event.
  QARIFeaturize_var face(QARBRepDecode(box.pad, box.box->FindCell("Top"), box.box));
  ASSERT_TRUE(face);
  QARISpecObject_var featurized(face->Featurize(MfMonoFond).get());
  QARISolidCombine_var(feature)->SetProfile(2, featurized);
  QARISpecObject_var secondProfile;
  QARISolidCombine_var(feature)->GetProfile(2, secondProfile);
  EXPECT_EQ(Field("SCProfile")->GetFeature(), secondProfile.get());
  // An empty profile gives no normal: its check cannot be taken.
  QARISolidCombine_var(feature)->SetProfile(2, QARISpecObject_var());
  EXPECT_EQ(Check(2)->GetSensitivity(), QARDlgDisable);
}

TEST_F(SolidCombinePanelTest, EachPickAndCheckBecomesTheCommandsNotificationOfItsComponent) {
  panel->Build();
  struct Case {
    int component;
    const char* profile;
    Strings sent;
  };
  const Case cases[] = {
      {1,
       "FCProfile",
       {"QARPrtProfileNotification", "QARPrtAxisSelNotification", "QARPrtAxisNoNormalNotification",
        "QARPrtAxisNormalNotification"}},
      {2,
       "SCProfile",
       {"QARPrtProfile2Notification", "QARPrtAxisSel2Notification", "QARPrtAxisNoNormal2Notification",
        "QARPrtAxisNormal2Notification"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component);
    command->seen.clear();
    Field(c.profile)->GetEditor()->SelectLine(0);
    EXPECT_FALSE(Direction(c.component)->GetEditor()->SelectLine(0)) << "an insensitive field takes no pick";
    ASSERT_TRUE(Check(c.component)->Click());  // unchecked: the direction is to be picked
    EXPECT_EQ(Direction(c.component)->GetSensitivity(), QARDlgEnable);
    Direction(c.component)->GetEditor()->SelectLine(0);
    // The command sets a picked direction; the user checks normal to profile again.
    QARISolidCombine_var(feature)->SetDirection(c.component, QARISpecObject_var(Line(c.profile)));
    ASSERT_TRUE(Check(c.component)->Click());
    EXPECT_EQ(QARIPrtSolidCombine_var(feature)->IsDirectionNormal(c.component), 1);
    EXPECT_EQ(Direction(c.component)->GetFeature(), nullptr);
    EXPECT_EQ(Direction(c.component)->GetSensitivity(), QARDlgDisable);
    EXPECT_EQ(panel->GetNormalComponent(), c.component);
    EXPECT_EQ(command->seen, c.sent);
  }
}

TEST_F(SolidCombinePanelTest, ADirectionTheCommandSetsShowsInTheComponentLastMadeNormal) {
  panel->Build();
  QARSpecObject* line = Line("Line.1");
  // No component made normal yet: the fields stay as they are.
  QARISolidCombine_var(feature)->SetDirection(1, QARISpecObject_var(line));
  EXPECT_EQ(Check(1)->GetState(), QARDlgCheck);
  panel->SetNormalComponent(1);
  QARISolidCombine_var(feature)->SetDirection(1, QARISpecObject_var(line));
  EXPECT_EQ(Check(1)->GetState(), QARDlgUncheck);
  EXPECT_EQ(Direction(1)->GetFeature(), static_cast<QARBaseUnknown*>(line));
  QARIPrtSolidCombine_var(feature)->SetDirectionNormal(1);
  EXPECT_EQ(Check(1)->GetState(), QARDlgCheck);
  EXPECT_EQ(Direction(1)->GetFeature(), nullptr);
  // Once the panel has let the feature go, its changes reach the panel no more.
  panel->SetFeature(QARISpecObject_var());
  QARISolidCombine_var(feature)->SetDirection(1, QARISpecObject_var(line));
  EXPECT_EQ(Check(1)->GetState(), QARDlgCheck);
}

TEST_F(SolidCombinePanelTest, TheFocusGoesToTheNumberedFieldOnlyAndToNoneForAnotherNumber) {
  panel->Build();
  const char* names[] = {"FCProfile", "SCProfile", "FCDirection", "SCDirection"};
  struct Case {
    int on, number, selected;  // selected: 0 none
  };
  for (const Case& c : {Case{1, 3, 3}, Case{1, 2, 2}, Case{0, 2, 0}, Case{1, 5, 0}, Case{1, 0, 0}}) {
    SCOPED_TRACE(c.number);
    panel->ManageSelectorFocus(1, 1);
    panel->ManageSelectorFocus(c.on, c.number);
    for (int field = 1; field <= 4; ++field) EXPECT_EQ(Field(names[field - 1])->IsSelected(), field == c.selected);
  }
}

}  // namespace
