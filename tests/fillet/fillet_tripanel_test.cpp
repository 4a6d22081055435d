// The tritangent fillet panel as its definition command builds it in each context: its controls,
// what it shows of the fillet, the fields the user makes current and what the command hears.
#include <string>
#include <utility>
#include <vector>

#include "FilletHandleFixture.h"
#include "fillet/panels/QARPrtCreateTriFilletPanel.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dialog.h"
#include "qar/features/fillet.h"
#include "qar/features/shape.h"
#include "qar/preferences.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"

namespace {

// Builds the tritangent fillet panel on a fillet of the box part and checks it through its named
// controls, its getters and the notifications its owner hears. SetUp creates an empty fillet; a
// test that needs content puts it on the fillet first and then calls Open, which hands the fillet
// to a new panel before building it. The context string given to Open decides which controls
// exist, so a lookup by name is also the test for a control's presence. The tests share the
// fillet, the current panel and the owner's count of heard notifications.
class FilletTriPanelTest : public FilletPanelTest<QARPrtCreateTriFilletPanel> {
 protected:
  void SetUp() override {
    FilletPanelTest::SetUp();
    // With all four arguments null the fillet starts without supports and without a face to
    // remove. One test opens it just so; the one that needs faces calls GiveFaces first.
    fillet = QARIPrtFilletFactory_var(box.part)->CreateSolidTritangentFillet(nullptr, nullptr, nullptr, nullptr);
    owner->feature = fillet;
  }
  // The panel was given the fillet, so it is closed while the fixture still holds that fillet; the
  // base fixture, set up first, is taken down last.
  void TearDown() override {
    Close();
    fillet = nullptr;
    FilletPanelTest::TearDown();
  }
  // SetFillet has to come before Build, since the tests read the fillet's faces and limiting
  // elements from the controls right after this call. Loops may call Open again without Close:
  // panel, and so Find, then refers to the one adopted last.
  QARPrtCreateTriFilletPanel* Open(const char* context) {
    Adopt(new QARPrtCreateTriFilletPanel("TriFilletPanel", context))->SetFillet(fillet);
    panel->Build();
    return panel;
  }
  template <class Control>
  Control* Find(const char* name) const {
    // The cast gives null both for a name the panel does not have and for a control of another
    // class, so a null result stands for "no such control of this type". A caller that uses the
    // result at once must have opened a context that builds the control.
    return dynamic_cast<Control*>(panel->FindDialog(name));
  }
  size_t FaceCount() const {
    return static_cast<size_t>(Find<QARZVNUISelectorMulti>("ObjectFrame")->GetFeatureCount());
  }
  void GiveFaces() {
    QARITritangentFillet_var tritangent(fillet);
    tritangent->SetFirstSupport(Featurized("Top"));
    tritangent->SetSecondSupport(Featurized("Bottom"));
    tritangent->SetFaceToRemove(Featurized("Front"));
  }

  QARISpecObject_var fillet;
};

TEST_F(FilletTriPanelTest, TheControlsFollowTheContext) {
  struct Case {
    const char* context;
    bool more, reference, trim, contextButton;
    int code;
  };
  // PART and the unknown context share code 0, so the code alone does not tell them apart; the
  // more part does, being built for PART and not for Other. The reference column covers two
  // controls, the reference field and the boundary combo.
  const std::vector<Case> cases = {
      {"PART", true, false, false, false, 0},   {"SHAPE", true, true, true, false, 1},
      {"Volume", true, true, true, false, 4},   {"Functional", true, true, false, true, 5},
      {"Other", false, false, false, false, 0},
  };
  for (const Case& c : cases) {
    Open(c.context);
    EXPECT_EQ(panel->GetContextType(), c.code) << c.context;
    EXPECT_NE(Find<QARZVNUISelectorMulti>("ObjectFrame"), nullptr) << c.context;
    EXPECT_NE(Find<QARZVNUISelector>("RemoveFrame"), nullptr) << c.context;
    EXPECT_EQ(panel->GetMoreFrame() != nullptr, c.more) << c.context;
    EXPECT_EQ(Find<QARZVNUISelectorMulti>("PartingObjectFrame") != nullptr, c.more) << c.context;
    EXPECT_EQ(Find<QARZVNUISelector>("ReferenceElementFrame") != nullptr, c.reference) << c.context;
    EXPECT_EQ(Find<QARDlgCombo>("BoundaryCombo") != nullptr, c.reference) << c.context;
    EXPECT_EQ(Find<QARDlgCheckButton>("Trim") != nullptr, c.trim) << c.context;
    // PART and Other have no combo and skip this check. The four lines are the four relimitations
    // that a later test selects one by one.
    if (auto* combo = Find<QARDlgCombo>("BoundaryCombo")) {
      EXPECT_EQ(combo->GetLineCount(), 4);
    }
  }
}

// The limiting list offers the elements that may limit the fillet; the fields name their 3D labels
// under the modification switch; a volume keeps its trim and boundaries.
TEST_F(FilletTriPanelTest, TheLimitingMenuThe3DLabelsAndAVolumesLockedBoundaries) {
  // Both switches are globals that outlive the fixture, so their values are kept here and written
  // back after the loop.
  const int savedModification = prt_ui_modification;
  const int savedNoTrim = prt_Allowed_NoTrim_Volume;
  prt_ui_modification = 1;
  // The fillet itself is made a volume one, besides the context string, and this happens before
  // Open so that the panel is built on a fillet with that behavior.
  QARSpecObject::From(fillet.get())->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorVolume));
  // Trim follows the switch, disabled for 0 and enabled for 1, while the boundary combo stays
  // disabled in both rounds.
  for (const int noTrim : {0, 1}) {
    prt_Allowed_NoTrim_Volume = noTrim;
    Open("Volume");
    const auto& menu = Find<QARZVNUISelectorMulti>("PartingObjectFrame")->GetContextualItems();
    // A fatal check, because entries 10 and 13 are read next and 13 is the last index of a menu of
    // 14.
    ASSERT_EQ(menu.size(), 14u);
    EXPECT_EQ(menu[10], (std::pair<std::string, std::string>{"QARZVNRemoveMenu", ""}));
    EXPECT_EQ(menu[13], (std::pair<std::string, std::string>{"QARZVNSweepMenu", "QARZVNSurfacesCategory"}));
    EXPECT_EQ(std::string(Find<QARZVNUISelector>("RemoveFrame")->Get3DLabelText().ConvertToChar()), "Face to remove");
    EXPECT_EQ(Find<QARDialog>("BoundaryCombo")->GetSensitivity(), QARDlgDisable);
    EXPECT_EQ(Find<QARDialog>("Trim")->GetSensitivity(), noTrim ? QARDlgEnable : QARDlgDisable);
    Close();
  }
  prt_ui_modification = savedModification;
  prt_Allowed_NoTrim_Volume = savedNoTrim;
}

TEST_F(FilletTriPanelTest, TheFilletsFacesFaceToRemoveRelimitationAndTrimAreShown) {
  GiveFaces();
  QARIFilletBoundary_var(fillet)->SetBoundaryRelimitation(3);
  QARIFillet_var(fillet)->SetTrimSupport(1);
  Open("SHAPE");
  auto* faces = Find<QARZVNUISelectorMulti>("ObjectFrame");
  ASSERT_EQ(faces->GetFeatureCount(), 2);
  // Features in the list are counted from 1, so number 1 has to be the very object the fillet
  // returns as its first support.
  EXPECT_EQ(faces->GetFeature(1).get(), QARITritangentFillet_var(fillet)->GetFirstSupport().get());
  EXPECT_NE(panel->GetRemoveSelector()->GetShownElement(), nullptr);
  EXPECT_EQ(Find<QARDlgCombo>("BoundaryCombo")->GetSelect(), 2);
  EXPECT_EQ(panel->GetCurrentBoundaryRelimitation(), 3);
  EXPECT_EQ(panel->GetCurrentTrimMode(), 1);

  struct Removal {
    int which;
    size_t left;
  };
  // Number 3 goes past the two faces and leaves both; 1 and 2 each take one away. The 3 comes
  // first, while both faces are still listed.
  for (const Removal& r : std::vector<Removal>{{3, 2}, {1, 1}, {2, 1}}) {
    panel->SetFaceToFilletField("");
    panel->RemoveFaceToFilletField(r.which);
    EXPECT_EQ(FaceCount(), r.left) << r.which;
  }
  panel->ResetRemoveField();
  EXPECT_EQ(panel->GetRemoveSelector()->GetShownElement(), nullptr);
}

TEST_F(FilletTriPanelTest, AFilletWithoutFacesShowsNone) {
  Open("PART");
  EXPECT_EQ(FaceCount(), 0u);
  EXPECT_EQ(panel->GetRemoveSelector()->GetShownElement(), nullptr);
}

// A click in a field makes it current, clears the others and tells the command.
TEST_F(FilletTriPanelTest, AClickedFieldBecomesCurrentAndTheCommandHearsIt) {
  // Of the contexts, PART would not do here, as it lacks the reference field that is clicked last.
  Open("SHAPE");
  struct Click {
    const char* field;
    const char* notification;
  };
  const std::vector<Click> clicks = {{"ObjectFrame", QARPrtObjectNotification::ClassName()},
                                     {"RemoveFrame", QARPrtSelectElementNotification::ClassName()},
                                     {"PartingObjectFrame", QARPrtLimitingElementNotification::ClassName()},
                                     {"ReferenceElementFrame", QARPrtReference1Notification::ClassName()}};
  for (const Click& click : clicks) {
    // The count adds up over everything listened for, so it is set back before each click; 1 then
    // means that the click sent exactly one of the notifications subscribed to so far.
    owner->heard = 0;
    owner->Listen(click.notification);
    // The lookup by the plain selector class finds the multi-element fields too, as they derive
    // from it, so one call serves all four fields.
    ASSERT_TRUE(Find<QARZVNUISelector>(click.field)->Click()) << click.field;
    EXPECT_EQ(owner->heard, 1) << click.field;
    EXPECT_TRUE(Find<QARZVNUISelector>(click.field)->IsSelected()) << click.field;
  }
  // The last click went to the reference field, so the fields clicked before it must have lost
  // their selection.
  EXPECT_FALSE(Find<QARZVNUISelector>("ObjectFrame")->IsSelected());
  EXPECT_FALSE(Find<QARZVNUISelector>("RemoveFrame")->IsSelected());
}

// The boundary combo tells its choice in every context that shows it.
TEST_F(FilletTriPanelTest, TheBoundaryChoiceReachesTheCommandWhereverTheComboIsShown) {
  const std::vector<std::pair<int, const char*>> lines = {{0, QARPrtConnectRelimitationNotification::ClassName()},
                                                          {1, QARPrtUVRelimitationNotification::ClassName()},
                                                          {2, QARPrtMaxRelimitationNotification::ClassName()},
                                                          {3, QARPrtMinRelimitationNotification::ClassName()}};
  const int modes[] = {2, 1, 3, 4};
  // Subscribed once, outside the loop over contexts, because the owner stays while the panels
  // change. The count shows that one notification came; the mode read after it shows that the
  // chosen line took effect.
  for (const auto& [line, notification] : lines) owner->Listen(notification);
  for (const char* context : {"SHAPE", "Volume", "Functional"}) {
    Open(context);
    for (const auto& [line, notification] : lines) {
      owner->heard = 0;
      ASSERT_TRUE(Find<QARDlgCombo>("BoundaryCombo")->SelectLine(line));
      EXPECT_EQ(owner->heard, 1) << context << " line " << line;
      EXPECT_EQ(panel->GetCurrentBoundaryRelimitation(), modes[line]) << context;
    }
  }
}

TEST_F(FilletTriPanelTest, LimitingElementsOpenTheMorePartUnlessTheStoredVisibilityClosesIt) {
  QARListValQARBaseUnknown_var elements;
  elements.Append(QARBaseUnknown_var(box.sketch));
  QARIFillet_var(fillet)->SetLimitingElements(elements);
  for (const auto& [stored, shown] : std::vector<std::pair<int, bool>>{{1, true}, {0, false}}) {
    // The setting is written before Open, since the panel's more part already has to obey it when
    // the panel is looked at. With 0 stored the part stays closed although the fillet has a
    // limiting element.
    QARSysPreferenceRepository::GetPreferenceRepository("FilletMore")->WriteSetting("FilletMoreVisible", stored);
    Open("PART");
    // The list is filled in both rounds, so a closed more part hides the element without dropping
    // it.
    EXPECT_EQ(Find<QARZVNUISelectorMulti>("PartingObjectFrame")->GetFeatureCount(), 1);
    EXPECT_EQ(panel->GetMoreFrame()->GetVisibility() == QARDlgShow, shown) << stored;
  }
  // This still works on the panel of the last round, whose more part is closed; the list follows
  // removal and addition all the same, from 1 to 0 and back to 1.
  panel->RemoveLimitingElement(QARISpecObject_var(box.sketch), 1);
  EXPECT_EQ(Find<QARZVNUISelectorMulti>("PartingObjectFrame")->GetFeatureCount(), 0);
  panel->AddLimitingElement(QARISpecObject_var(box.pad));
  EXPECT_EQ(Find<QARZVNUISelectorMulti>("PartingObjectFrame")->GetFeatureCount(), 1);
}

}  // namespace
