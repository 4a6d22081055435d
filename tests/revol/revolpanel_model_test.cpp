// The classic shaft and groove panel in step with the model: what it shows of the profile and the
// axis, how it follows the revolution's events (profile, axis, limit kinds and elements) and
// stops following them, the selectors' context menus, and the texts it takes from its catalog.
#include <gtest/gtest.h>

#include "revolpanel_fixture.h"

namespace revolpaneltest {
namespace {

const Strings kFullProfileMenu = {"QARZVNSketchMenu",         "QARZVNSketchPosMenu", "QARZVNSketchBased",
                                  "QARZVNGoToProfileDefMenu", "QARZVNAssembleMenu",  "QARZVNExtractMenu",
                                  "QARZVNTesselateMenu"};
const Strings kReducedProfileMenu = {"QARZVNSketchMenu",   "QARZVNSketchPosMenu", "QARZVNSketchBased",
                                     "QARZVNAssembleMenu", "QARZVNExtractMenu",   "QARZVNTesselateMenu"};
const Strings kAxisMenu = {"QARZVNLineMenu",          "QARZVNRefXAxisMenu",      "QARZVNRefYAxisMenu",
                           "QARZVNRefZAxisMenu",      "QARZVNRefLocalXAxisMenu", "QARZVNRefLocalYAxisMenu",
                           "QARZVNRefLocalZAxisMenu", "QARZVNRefCompassDirMenu", "QARZVNRemoveMenu"};

Strings Plus(Strings items, const char* last) {
  items.push_back(last);
  return items;
}

// ---------------------------------------------------------------------------------------------
// Texts
// ---------------------------------------------------------------------------------------------
TEST_F(RevolPanelTest, TheTitlesComeFromThePanelsCatalog) {
  struct Case {
    int kind;
    const char* title;
    const char* thinTitle;
  };
  for (const Case& c :
       {Case{kShaft, "Shaft Definition", "Thin Shaft"}, Case{kGroove, "Groove Definition", "Thin Groove"}}) {
    SCOPED_TRACE(c.title);
    Edit(NewRevol(c.kind), c.kind);
    EXPECT_EQ(panel->GetTitle().str(), c.title);
    EXPECT_EQ(Window("FrmThin")->GetTitle().str(), c.thinTitle);
    EXPECT_EQ(Window("ProfileFrame")->GetTitle().str(), "Profile/Surface");
    EXPECT_EQ(panel->GetResourceFilename(0).str(), std::string("QARPrtRevolPanel"));
    ASSERT_TRUE(panel->PushCancel());
  }
}

TEST_F(RevolPanelTest, ATextOfTheSketchBasedDialogsCatalogDoesNotReachTheRevolutionPanel) {
  // The pad's panel reads this catalog; every text the revolution panel reads comes from its own,
  // then from the toolkit's.
  QARSetSessionMessage("QARPrtDialog", "TextOfTheDialogOnly", "Dialog text");
  Edit(NewRevol());
  QARUnicodeString text("unread");
  EXPECT_EQ(panel->GetResourceValueFromKey("TextOfTheDialogOnly", text), 0);
  EXPECT_EQ(text.str(), "unread");
  EXPECT_EQ(panel->GetResourceValueFromKey("SketchAxis", text), 1);
  EXPECT_EQ(text.str(), "Sketch axis");
  ASSERT_TRUE(panel->PushCancel());
}

TEST_F(RevolPanelTest, UnderTheNewLookTheSelectorsNameTheirElementsInTheView) {
  SwitchOn look(prt_ui_modification);
  SwitchOn upto(prt_revol_upto);
  Edit(NewRevol());
  EXPECT_EQ(Selector("Profile")->Get3DLabelText().str(), "Profile/Surface");
  EXPECT_EQ(Selector("Axis")->Get3DLabelText().str(), "Axis");
  EXPECT_EQ(Selector("FraEndLim")->Get3DLabelText().str(), "First Limit");
  EXPECT_EQ(Selector("FraStartLim")->Get3DLabelText().str(), "Second Limit");
}

// ---------------------------------------------------------------------------------------------
// Profile and axis
// ---------------------------------------------------------------------------------------------
TEST_F(RevolPanelTest, TheProfileFieldShowsTheSketchAndFollowsAProfileChange) {
  QARSpecObject* revol = NewRevol();
  Edit(revol);
  EXPECT_EQ(Shown(Selector("Profile")), "Sketch.2");
  EXPECT_EQ(MenuItems(Selector("Profile")), kFullProfileMenu);

  QARSpecObject* other = OpenSketch("Open.1", {{0, 5}, {10, 15}});
  ASSERT_EQ(Revol(revol)->SetProfileElement(QARISpecObject_var(other)), S_OK);
  EXPECT_EQ(Shown(Selector("Profile")), "Open.1");
  EXPECT_EQ(panel->GetReverseSideMode(), 1);
}

// A face as the profile: the field names the profile, and under the new look its 3D label sits
// on the face; without a sketch behind it the menu has no way to the profile's definition.
TEST_F(RevolPanelTest, AFaceProfileIsShownThroughTheProfile) {
  SwitchOn look(prt_ui_modification);
  QARISpecObject_var face = Featurized("Front");
  QARSpecObject* revol = NewRevol(kShaft, QARSpecObject::From(face.get()));
  Edit(revol);
  QARISpecObject_var profile = Revol(revol)->GetProfile();
  EXPECT_EQ(Selector("Profile")->GetFeature(), profile.get());
  EXPECT_EQ(Selector("Profile")->Get3DLabelElement(), face.get());
  EXPECT_EQ(MenuItems(Selector("Profile")), kReducedProfileMenu);
}

TEST_F(RevolPanelTest, TheProfileMenuEndsWithFillUnderItsSwitchAndIsFullForAnEmptyProfile) {
  SwitchOn fill(prt_submenu_fill);
  QARSpecObject* revol = NewRevol();
  Edit(revol);
  EXPECT_EQ(MenuItems(Selector("Profile")), Plus(kFullProfileMenu, "QARZVNFillMenu"));
  ASSERT_EQ(Revol(revol)->SetProfileElement(QARISpecObject_var(QARSpecObject::From(Featurized("Top").get()))), S_OK);
  panel->SetProfileCtxMenu();
  EXPECT_EQ(MenuItems(Selector("Profile")), Plus(kReducedProfileMenu, "QARZVNFillMenu"));
  ASSERT_EQ(Revol(revol)->SetProfileElement(QARISpecObject_var()), S_OK);
  panel->SetProfileCtxMenu();
  EXPECT_EQ(MenuItems(Selector("Profile")), Plus(kFullProfileMenu, "QARZVNFillMenu"));
}

// The sketch's own axis has no element: the field says so. An axis element is shown by name.
TEST_F(RevolPanelTest, TheAxisFieldShowsTheAxisOrTheSketchsOwnAxis) {
  QARSpecObject* revol = NewRevol();
  Edit(revol);
  EXPECT_EQ(MenuItems(Selector("Axis")), kAxisMenu);
  EXPECT_FALSE(Shows(Window("LabAxisIcon")));
  EXPECT_TRUE(Enabled(Button("PshRev")));
  EXPECT_EQ(Selector("Axis")->GetFeature(), axis.get());

  sketch->EraseAttribute("Axis");
  QARISpecObject_var edge = Featurized("Bottom/Left");
  ASSERT_EQ(Revol(revol)->SetAxis(edge), S_OK);
  EXPECT_EQ(Selector("Axis")->GetFeature(), edge.get());
}

TEST_F(RevolPanelTest, WithoutAValidAxisTheFieldWarnsAndTheAxisCannotBeReversed) {
  sketch->EraseAttribute("Axis");
  Edit(NewRevol());
  EXPECT_TRUE(Shows(Window("LabAxisIcon")));
  EXPECT_EQ(Window("LabAxisIcon")->GetIconName().str(), std::string("I_Warning"));
  EXPECT_FALSE(Enabled(Button("PshRev")));
  EXPECT_EQ(Selector("Axis")->GetFeature(), nullptr);
}

// The command hands the selection focus to the field of the state it waits in; the limits' fields
// exist only with the up-to limits.
TEST_F(RevolPanelTest, TheFocusGoesToTheFieldTheCommandNames) {
  SwitchOn upto(prt_revol_upto);
  Edit(NewRevol());
  const char* fields[] = {"Profile", "Axis", "FraEndLim", "FraStartLim"};
  for (int field = 1; field <= 4; ++field) {
    SCOPED_TRACE(fields[field - 1]);
    for (const char* name : fields) Selector(name)->ClearSelect();
    panel->ManageSelectorFocus(field, 1);
    for (int other = 1; other <= 4; ++other)
      EXPECT_EQ(Selector(fields[other - 1])->IsSelected(), other == field) << fields[other - 1];
    panel->ManageSelectorFocus(field, 0);
    EXPECT_FALSE(Selector(fields[field - 1])->IsSelected());
  }
  panel->ManageSelectorFocus(5, 1);
  for (const char* name : fields) EXPECT_FALSE(Selector(name)->IsSelected()) << name;
}

// ---------------------------------------------------------------------------------------------
// Model events
// ---------------------------------------------------------------------------------------------
TEST_F(RevolPanelTest, ALimitKindChangedInTheModelSelectsItsLine) {
  SwitchOn upto(prt_revol_upto);
  QARSpecObject* revol = NewRevol(kGroove);
  Edit(revol, kGroove);
  ASSERT_EQ(Revol(revol)->SetLimitType(1, PrtLimitUpToNextPocket), S_OK);
  EXPECT_EQ(Combo("CmbEnd")->GetSelect(), PrtLimitUpToNext);
  EXPECT_FALSE(Shows(Selector("FraEndLim")));
  ASSERT_EQ(Revol(revol)->SetLimitType(2, PrtLimitUpToPlane), S_OK);
  EXPECT_EQ(Combo("CmbStart")->GetSelect(), PrtLimitUpToPlane);
  EXPECT_TRUE(Shows(Selector("FraStartLim")));

  // The element given in the model shows in the field, and the offset counts from it.
  QARISpecObject_var plane(QARSpecObject::From(Featurized("Left").get()));
  ASSERT_EQ(Revol(revol)->SetLimitingElement(2, plane), S_OK);
  EXPECT_EQ(Selector("FraStartLim")->GetFeature(), plane.get());
  EXPECT_TRUE(Enabled(Editor("FraStartOffFrmSurf")));
  EXPECT_TRUE(Enabled(Window("LabStartOffset")));
}

TEST_F(RevolPanelTest, AnElementLimitIsShownWhenThePanelOpens) {
  SwitchOn upto(prt_revol_upto);
  QARSpecObject* revol = NewRevol();
  QARISpecObject_var plane = Featurized("Right");
  Revol(revol)->SetLimitType(1, PrtLimitUpToPlane);
  Revol(revol)->SetLimitingElement(1, plane);
  Edit(revol);
  EXPECT_EQ(Combo("CmbEnd")->GetSelect(), PrtLimitUpToPlane);
  EXPECT_EQ(Selector("FraEndLim")->GetFeature(), plane.get());
  EXPECT_TRUE(Shows(Selector("FraEndLim")));
  EXPECT_TRUE(Enabled(Window("FraEndOffsetFrame")));
  EXPECT_FALSE(Enabled(Window("FraStartOffsetFrame")));
}

// The panel's subscriptions go with it: the revolution's dispatchers hold none of its callbacks.
TEST_F(RevolPanelTest, ThePanelStopsFollowingTheRevolutionWhenItIsGivenNoneOrDestroyed) {
  SwitchOn upto(prt_revol_upto);
  QARSpecObject* revol = NewRevol();
  auto callbacks = [&] {
    int count = 0;
    const QARIRevol_var r = Revol(revol);
    for (QARBaseUnknown* object : std::initializer_list<QARBaseUnknown*>{
             revol, r->GetProfile().get(), r->GetFirstLimit().get(), r->GetSecondLimit().get()})
      if (QARIModelEvents_var events{object}) count += events->GetDispatcher()->GetCallbackCount();
    return count;
  };
  const int without = callbacks();
  auto* alone = new QARPrtRevolPanel("RevolPanel", kShaft);
  alone->SetRevol(QARISpecObject_var(revol));
  alone->Initialize();
  EXPECT_EQ(callbacks(), without + 6);
  alone->SetRevol(QARISpecObject_var());
  EXPECT_EQ(callbacks(), without);
  alone->SetRevol(QARISpecObject_var(revol));
  alone->Initialize();
  alone->RequestDelayedDestruction();
  QARProcessDelayedDestructions();
  EXPECT_EQ(callbacks(), without);
}

}  // namespace
}  // namespace revolpaneltest
