// The stiffener's classic panel through the host: it opens on the stiffener's mode and neutral
// fibre, the neutral-fibre check and the mode buttons move the other controls as the user acts,
// a mode button already checked changes nothing, and the profile field shows a sketch as itself
// and a face as the profile, its 3D label on the face under the new look until the panel goes.
#include <gtest/gtest.h>

#include "framework/sketchbased/SelectorField.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"
#include "stiffener/QARPrtStiffenerPanel.h"
#include "stiffener_fixture.h"

namespace stiffenertest {
namespace {

class StiffenerPanelTest : public StiffenerTest {
 protected:
  static QARDialog* Control(const char* name) {
    QARPrtStiffenerPanel* panel = Definition() ? Definition()->GetPanel() : nullptr;
    return panel ? panel->FindDialog(name) : nullptr;
  }
  static bool Enabled(const char* name) { return Control(name)->GetSensitivity() == QARDlgEnable; }
  static bool Checked(const char* name) {
    if (auto* radio = dynamic_cast<QARDlgRadioButton*>(Control(name))) return radio->GetState() == QARDlgCheck;
    return dynamic_cast<QARDlgCheckButton*>(Control(name))->GetState() == QARDlgCheck;
  }
  static QARZVNUISelector* ProfileField() { return dynamic_cast<QARZVNUISelector*>(Control("Profile")); }
  // A stiffener from the side on Sketch.3, confirmed.
  QARSpecObject* MakeStiffener() {
    QARPreselect(open);
    user.Start("QARPrtStiffenerCmd");
    user.OK();
    return Stiffener();
  }
};

TEST_F(StiffenerPanelTest, ThePanelOpensOnTheStiffenersModeAndNeutralFibre) {
  QARSpecObject* made = MakeStiffener();
  ASSERT_TRUE(made);
  struct Case {
    int fromTop;  // as stored; 2 is a mode the panel does not know
    int neutral;
    bool sideChecked, topChecked, reverseEnabled, secondEnabled;
  };
  const Case cases[] = {
      {0, 0, true, false, true, true},   {0, 1, true, false, false, false}, {1, 0, false, true, false, true},
      {1, 1, false, true, false, false}, {2, 0, false, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from top " << c.fromTop << ", neutral " << c.neutral);
    made->SetAttribute("FromTop", c.fromTop);
    QARIStiffener_var(made)->SetNeutralFiber(c.neutral);
    user.Edit(made->GetName().str());
    ASSERT_TRUE(Control("ComboSide"));
    EXPECT_EQ(Checked("ComboSide"), c.sideChecked);
    EXPECT_EQ(Checked("ComboTop"), c.topChecked);
    EXPECT_EQ(Checked("ChkThicknsSym"), c.neutral == 1);
    EXPECT_EQ(Enabled("PshThicknsDir"), c.reverseEnabled);
    EXPECT_EQ(Enabled("Thickness2"), c.secondEnabled);
    EXPECT_EQ(Enabled("FrmThick1"), c.secondEnabled);
    EXPECT_TRUE(Control("SpnThickns"));
    user.Cancel();
  }
}

TEST_F(StiffenerPanelTest, TheNeutralFibreAndTheModeMoveTheOtherControlsAndACheckedModeChangesNothing) {
  QARSpecObject* made = MakeStiffener();
  ASSERT_TRUE(made);
  QARIStiffener_var stiffener(made);
  user.Edit(made->GetName().str());
  const size_t mark = Journal().size();

  user.Check("ComboSide", true);  // already the mode
  EXPECT_EQ(stiffener->IsFromTop(), 0);
  EXPECT_EQ(Journal().size(), mark);

  user.Check("ChkThicknsSym", true);
  EXPECT_EQ(stiffener->IsNeutralFiber(), 1);
  EXPECT_FALSE(Enabled("PshThicknsDir"));
  EXPECT_FALSE(Enabled("Thickness2"));
  EXPECT_FALSE(Enabled("FrmThick1"));

  user.Check("ComboTop", true);
  EXPECT_EQ(stiffener->IsFromTop(), 1);
  EXPECT_FALSE(Enabled("PshThicknsDir"));
  user.Check("ChkThicknsSym", false);
  EXPECT_FALSE(Enabled("PshThicknsDir")) << "never from the top";
  EXPECT_TRUE(Enabled("Thickness2"));
  EXPECT_TRUE(Enabled("FrmThick1"));
  user.Check("ComboSide", true);
  EXPECT_TRUE(Enabled("PshThicknsDir"));
  user.OK();
  const Strings lines = Journal();
  EXPECT_EQ(Strings(lines.begin() + static_cast<long>(mark), lines.end()),
            (Strings{"stiffener1.put_IsSymmetric True", "stiffener1.put_IsFromTop True",
                     "stiffener1.put_IsSymmetric False", "stiffener1.put_IsFromTop False"}));
}

TEST_F(StiffenerPanelTest, TheProfileFieldShowsASketchAsItselfAndAFaceAsTheProfileWithItsLabelOnTheFace) {
  user.Start("QARPrtStiffenerCmd");
  user.Pick("Sketch.3");
  ASSERT_TRUE(ProfileField());
  QARISpecObject_var shown(dynamic_cast<SelectorField*>(ProfileField())->GetFeature());
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->GetName(), QARUnicodeString("Sketch.3"));
  user.OK();
  QARSpecObject* made = Stiffener();
  ASSERT_TRUE(made);
  QARIStiffener_var stiffener(made);

  struct Case {
    int look;
    bool labelOnFace;
  };
  for (const Case& c : {Case{0, false}, Case{1, true}}) {
    SCOPED_TRACE(c.look);
    const int saved = prt_ui_modification;
    prt_ui_modification = c.look;
    QARISpecObject_var face = QARIFeaturize_var(QARBRepDecode(box.part, box.box->FindCell("Top")))->Featurize();
    QARIPrtProfile_var profile(stiffener->GetProfile());
    ASSERT_TRUE(profile);
    while (profile->GetElementCount() > 0) profile->RemoveElement(1);
    profile->AddElement(face);
    user.Edit(made->GetName().str());
    QARZVNUISelector* field = ProfileField();
    ASSERT_TRUE(field);
    EXPECT_EQ(dynamic_cast<SelectorField*>(field)->GetFeature(), stiffener->GetProfile().get());
    EXPECT_EQ(field->Get3DLabelElement(), c.labelOnFace ? QARBaseUnknown_var(face).get() : nullptr);
    const QARHandle<QARZVNUISelector> held(field);
    user.Cancel();
    EXPECT_EQ(held->Get3DLabelElement(), nullptr) << "the label goes with the panel";
    prt_ui_modification = saved;
  }
}

// Opening an edition, the profile field names the profile's one sketch and still holds the profile
// object, the object its menu and picks edit.
TEST_F(StiffenerPanelTest, AnEditionShowsTheSketchOfAOneSketchProfileWhileItsFieldHoldsTheProfile) {
  QARSpecObject* made = MakeStiffener();
  ASSERT_TRUE(made);
  user.Edit(made->GetName().str());
  auto* field = dynamic_cast<SelectorField*>(ProfileField());
  ASSERT_TRUE(field);
  QARUnicodeString line;
  field->GetEditor()->GetLine(line, 0);
  EXPECT_EQ(line, QARUnicodeString("Sketch.3"));
  EXPECT_EQ(field->GetFeature(), QARIStiffener_var(made)->GetProfile().get());
  user.Cancel();
}

// A new stiffener has no profile yet: its field shows nothing, not the profile object's name.
TEST_F(StiffenerPanelTest, ANewStiffenersProfileFieldShowsNothing) {
  user.Start("QARPrtStiffenerCmd");
  auto* field = dynamic_cast<SelectorField*>(ProfileField());
  ASSERT_TRUE(field);
  QARUnicodeString line;
  field->GetEditor()->GetLine(line, 0);
  EXPECT_EQ(line.str(), "No selection");
  EXPECT_EQ(field->GetFeature(), nullptr);
  user.Cancel();
}

}  // namespace
}  // namespace stiffenertest
