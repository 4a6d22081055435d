// The context menus of the pad and pocket widget's selectors: the profile menu offers the profile's
// definition only for a profile drawn on a sketch, the direction menu offers the default direction
// only while the direction is not the profile's normal, the limit menus follow the limit type, and
// the two special items come back to the command as it expects them.
#include <gtest/gtest.h>

#include "prismwidget_fixture.h"
#include "qar/mmui.h"

namespace prismwidgettest {
namespace {

// Both helpers build an expected menu from the fixture's shared lists. They take the list by
// value, so a constant such as kDirectionMenu is never changed, and they keep its order, which
// counts because the menus are compared as vectors, entry by entry.
class PrismWidgetMenuTest : public PrismWidgetTest {
 protected:
  // Matches the item name alone and ignores the category. Taking QARZVNGoToProfileDefMenu out of
  // the eight profile entries leaves seven; a name that is not in the list leaves it as it was.
  static Items Without(Items items, const std::string& item) {
    std::erase_if(items, [&](const auto& entry) { return entry.second == item; });
    return items;
  }
  // Appends at the end, so the argument order is the menu order: With(kSurfaceMenu, kPlaneMenu)
  // expects the two surface entries first, then the eight plane entries.
  static Items With(Items items, const Items& more) {
    items.insert(items.end(), more.begin(), more.end());
    return items;
  }
};

TEST_F(PrismWidgetMenuTest, TheProfileMenuOffersTheProfilesDefinitionOnlyForASketchOrNoProfileYet) {
  struct Case {
    const char* name;
    bool goToProfile;
  };
  for (const Case& c : {Case{"sketch", true}, Case{"face of the box", false}, Case{"no profile", true}}) {
    SCOPED_TRACE(c.name);
    // Held as a std::string so that the comparisons below compare text and not pointers.
    const std::string name = c.name;
    QARSpecObject* pad = name == "no profile" ? NewPrism(0, nullptr, true) : NewPrism();
    // The profile is swapped before the edit starts, so the panel opens on the face and never
    // shows the sketch first.
    if (name == "face of the box")
      Prism(pad)->SetProfileElement(QARIFeaturize_var(QARBRepDecode(box.part, box.box->FindCell("Top")))->Featurize());
    Edit(pad);
    const QARGuiContextualMenuData& menu = Selector("ProfileSelector")->GetContextualMenu();
    EXPECT_EQ(menu.GetItems(),
              c.goToProfile ? kProfileMenuWithGoTo : Without(kProfileMenuWithGoTo, "QARZVNGoToProfileDefMenu"));
    // Creating a sketch from the field opens the sketcher stacked over the command.
    const QARGuiContextualMenuData::Entry& sketchBased = menu.GetEntries()[2];
    // Index 2 is the QARZVNSketchBased entry. It stands before the go-to-definition entry at index
    // 3, so it keeps its place in all three cases, whether that entry is offered or not.
    EXPECT_EQ(sketchBased.icon.str(), "I_Sketcher");
    EXPECT_EQ(sketchBased.text1.str(), "ZVNSketchStacked");
    EXPECT_EQ(sketchBased.text2.str(), "");
    PressCancel();
  }
}

TEST_F(PrismWidgetMenuTest, TheDefaultDirectionIsOfferedOnlyWhileTheDirectionIsNotTheProfilesNormal) {
  QARSpecObject* pad = NewPrism();
  Edit(pad);
  QARKstVidSelector* direction = Selector("DirectionEltSelector");
  EXPECT_EQ(MenuItems(direction), kDirectionMenu);
  EXPECT_EQ(direction->GetText().str(), "Normal to profile");
  EXPECT_FALSE(direction->ChooseDefaultSelection()) << "the menu has no such item";

  // The click puts the command in DirState, and only then is the picked edge taken as the
  // direction.
  direction->ClickEditor();
  ASSERT_EQ(State(), "DirState");
  ASSERT_NE(PickCell(box.pad, "Front/Left"), nullptr);
  ASSERT_TRUE(Prism(pad)->GetDirectionElement());
  EXPECT_EQ(direction->GetFeatureInSelector(), Prism(pad)->GetDirectionElement().get());
  // The extra item comes last and has no category, like the other special items of the profile
  // menu.
  EXPECT_EQ(MenuItems(direction), With(kDirectionMenu, {{"", "QARZVNForceDefaultSelMenu"}}));

  // The same call that failed above succeeds now that the item is in the menu. It must clear the
  // direction element, set the normal flag again, empty the selector and take its own item out of
  // the menu.
  EXPECT_TRUE(direction->ChooseDefaultSelection());
  EXPECT_FALSE(Prism(pad)->GetDirectionElement());
  EXPECT_EQ(QARIPrtPrism_var(pad)->IsNormalToProfile(), 1);
  EXPECT_EQ(direction->GetFeatureInSelector(), nullptr);
  EXPECT_EQ(MenuItems(direction), kDirectionMenu);
  EXPECT_TRUE(PressOK());
}

TEST_F(PrismWidgetMenuTest, WithoutAProfileToBeNormalToTheDirectionFieldAsksForADirection) {
  // With no profile the edit starts out waiting for one, which is why the sketch can be picked
  // further down without clicking the profile field first.
  Edit(NewPrism(0, nullptr, true));
  QARKstVidSelector* direction = Selector("DirectionEltSelector");
  EXPECT_EQ(direction->GetNoSelectionText().str(), "Select a direction");
  EXPECT_EQ(direction->GetNoSelectionOpacity(), 125);
  EXPECT_EQ(MenuItems(direction), kDirectionMenu);
  EXPECT_EQ(Button("CheckThick")->GetEnableFlag(), 0) << "no thin extrusion without a normal";

  ASSERT_NE(Pick(sketch), nullptr);
  EXPECT_EQ(direction->GetText().str(), "Normal to profile");
  EXPECT_EQ(Button("CheckThick")->GetEnableFlag(), 1);
  EXPECT_EQ(MenuItems(Selector("ProfileSelector")), kProfileMenuWithGoTo);
  EXPECT_TRUE(PressOK());
}

TEST_F(PrismWidgetMenuTest, TheDefaultSelectionArrivingWhileTheDirectionIsNormalChangesNothing) {
  QARSpecObject* pad = NewPrism();
  Edit(pad);
  // Recording starts after the edit has opened, so an empty journal speaks for the notification
  // alone.
  QARMacroJournal::StartRecording();
  const std::string before = QARModelFingerprint(box.part);
  QARKstVidSelector* direction = Selector("DirectionEltSelector");
  // Sent straight to the selector, because ChooseDefaultSelection fails while the menu lacks the
  // item and would never deliver the notification.
  direction->SendNotification(direction, new QARZVNUIDefaultSelNotification());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(Journal(), Strings{});
  PressCancel();
}

TEST_F(PrismWidgetMenuTest, TheLimitMenusFollowTheLimitTypeAndBlindKeepsTheLastOne) {
  Edit(NewPrism());
  // Before a combo line is chosen, each limit selector carries both lists, surfaces first.
  for (const char* name : {"LimitTopEltSelector", "LimitBottomEltSelector"})
    EXPECT_EQ(MenuItems(Selector(name)), With(kSurfaceMenu, kPlaneMenu)) << name;
  struct Step {
    int limit;
    int line;
    Items menu;
  };
  const Step steps[] = {{1, 3, kPlaneMenu},   {1, 4, kSurfaceMenu}, {1, 0, kSurfaceMenu},
                        {2, 4, kSurfaceMenu}, {2, 3, kPlaneMenu},   {2, 2, kPlaneMenu}};
  for (const Step& s : steps) {
    SCOPED_TRACE("limit " + std::to_string(s.limit) + ", line " + std::to_string(s.line));
    Combo(s.limit)->SelectLine(s.line);
    EXPECT_EQ(MenuItems(Selector(s.limit == 1 ? "LimitTopEltSelector" : "LimitBottomEltSelector")), s.menu);
  }
  PressCancel();
}

// Stands for the widget's father command: notes the command-stack notifications it receives.
class CommandStackProbe : public QARCommand {
 public:
  // The callback is registered for the stack notification's class name.
  CommandStackProbe() : QARCommand(nullptr, "Probe") {
    AddAnalyseNotificationCB(nullptr, QARGuiCommandStackNotification::ClassName(), &CommandStackProbe::Note, nullptr);
  }
  // A notification without an info is skipped, so each entry in infos can be dereferenced without
  // a null check.
  void Note(QARCommand*, QARNotification* notification, void*) {
    auto* stack = dynamic_cast<QARGuiCommandStackNotification*>(notification);
    if (stack && stack->GetInfo()) infos.emplace_back(stack->GetInfo());
  }
  // In order of arrival, which lets the test tell the two requests apart by index.
  std::vector<QARHandle<QARGuiCommandStackInfo>> infos;
};

TEST_F(PrismWidgetMenuTest, TheGoToProfileItemReachesTheCommandAsAStackRequestNamingTheProfile) {
  QARSpecObject* pad = NewPrism();
  Edit(pad);
  auto probe = QARHandle<CommandStackProbe>::Adopt(new CommandStackProbe());
  // The probe takes the place of the definition command, so what the widget sends upwards is noted
  // and not acted on.
  Widget()->SetFatherCommand(probe.get());

  // The widget turns this notification into a stack request of its own, while the one after it
  // already carries an info and must arrive with that very object.
  Widget()->SendNotification(Widget(), new QARGuiCommandStackGoToProfileNotification());
  auto info = QARHandle<QARGuiCommandStackInfo>::Adopt(new QARGuiCommandStackInfo(0, nullptr, "ZVNLine"));
  Widget()->SendNotification(Widget(), new QARGuiCommandStackNotification(info.get()));

  ASSERT_EQ(probe->infos.size(), 2u);
  EXPECT_EQ(probe->infos[0]->GetCreationMode(), 1);
  EXPECT_EQ(probe->infos[0]->GetFeature().get(), Prism(pad)->GetProfile().get());
  EXPECT_EQ(probe->infos[0]->GetStartUpName().str(), "");
  EXPECT_EQ(probe->infos[0]->GetItemName().str(), "ItemGoToProfileDef");
  EXPECT_EQ(probe->infos[1].get(), info.get()) << "other stack notifications are handed on as they are";

  // Without a father command there is nobody to tell.
  Widget()->SetFatherCommand(nullptr);
  // Both kinds are sent again, since each takes its own way through the widget. The probe's count
  // staying at 2 shows that neither reached the former father.
  Widget()->SendNotification(Widget(), new QARGuiCommandStackGoToProfileNotification());
  Widget()->SendNotification(Widget(), new QARGuiCommandStackNotification(info.get()));
  EXPECT_EQ(probe->infos.size(), 2u);
  // The real father goes back before the cancel, so the edit ends with the widget connected as it
  // was at the start.
  Widget()->SetFatherCommand(command);
  PressCancel();
}

}  // namespace
}  // namespace prismwidgettest
