// The widget panel of the mirror of a list as the user finds it: its fields, labels, box and hidden
// warning button, the menus of its two selectors, the current solid's text, the box of a mirror
// whose specifications are kept, and the clicks that move between the element and the objects.
#include <gtest/gtest.h>

#include "MirrorScenario.h"

namespace {

using Strings = std::vector<std::string>;

class MirrorWidgetScenarioTest : public MirrorScene {
 protected:
  void SetUp() override {
    generation = Generation::Widget;
    MirrorScene::SetUp();
  }
  // The items of a selector's contextual menu, each "category:item".
  Strings MenuOf(const char* selector) const {
    Strings items;
    if (auto* field = WidgetChild<QARKstVidSelectorBase>(selector))
      for (const auto& entry : field->GetContextualMenu().GetEntries())
        items.push_back(entry.category + ":" + entry.item);
    return items;
  }
  // The text the objects selector shows.
  std::string ObjectsText() const {
    auto* field = WidgetChild<QARKstVidMultiSelector>("MirrorObjectSelector");
    return field ? field->GetText().str() : "";
  }
};

TEST_F(MirrorWidgetScenarioTest, ThePanelShowsItsFieldsAndHidesItsWarning) {
  Start();
  ASSERT_NE(WidgetDialog(), nullptr);
  EXPECT_EQ(ClassicPanel(), nullptr);
  EXPECT_NE(WidgetChild<QARVidGPLabel>("MirroringEltLabel"), nullptr);
  EXPECT_NE(WidgetChild<QARVidGPLabel>("ObjToMirrorLabel"), nullptr);
  EXPECT_NE(WidgetChild<QARKstVidSelector>("MirroringEltSelector"), nullptr);
  EXPECT_NE(WidgetChild<QARKstVidMultiSelector>("MirrorObjectSelector"), nullptr);
  EXPECT_NE(WidgetChild<QARVidCtlCheckBox>("CheckSpec"), nullptr);
  auto* warning = WidgetChild<QARVidCtlButton>("MirrorWarningBtn");
  ASSERT_NE(warning, nullptr);
  EXPECT_FALSE(warning->GetVisibleFlag());
  user->Cancel();
}

TEST_F(MirrorWidgetScenarioTest, TheSelectorsOfferThePlanesAndTheObjectsItems) {
  Start();
  const std::string wireframe = "QARZVNWireframeCategory:";
  EXPECT_EQ(MenuOf("MirroringEltSelector"),
            (Strings{wireframe + "QARZVNPlaneMenu", wireframe + "QARZVNRefXYPlaneMenu",
                     wireframe + "QARZVNRefYZPlaneMenu", wireframe + "QARZVNRefZXPlaneMenu",
                     wireframe + "QARZVNRefLocalXYPlaneMenu", wireframe + "QARZVNRefLocalYZPlaneMenu",
                     wireframe + "QARZVNRefLocalZXPlaneMenu", wireframe + "QARZVNRefPlaneBrowserMenu"}));
  EXPECT_EQ(MenuOf("MirrorObjectSelector"),
            (Strings{":QAREKstVelmorClearAllCtxItem", ":QAREKstVelmorGetCurrentSolidCtxItem"}));
  user->Cancel();
}

// The current solid chosen: the objects field reads as the current solid, and the box is
// unchecked and disabled.
TEST_F(MirrorWidgetScenarioTest, TheCurrentSolidIsShownInTheObjectsField) {
  Start();
  user->Pick("Plane.YZ");
  user->Pick("Pad.1");
  ChooseCurrentSolid();
  EXPECT_TRUE(Listed().empty());
  EXPECT_TRUE(Says(ObjectsText(), "Current")) << ObjectsText();
  auto* box = WidgetChild<QARVidCtlCheckBox>("CheckSpec");
  ASSERT_NE(box, nullptr);
  EXPECT_NE(box->GetCheckState(), QARVidChecked);
  EXPECT_FALSE(box->GetEnableFlag());
  EXPECT_TRUE(OKOffered());
  // A feature picked again gives the objects field its list back.
  user->Pick("Boss");
  EXPECT_EQ(Listed(), std::vector<QARBaseUnknown*>{Named("Boss")});
  EXPECT_TRUE(OKOffered());
  user->Cancel();
}

// OK and Preview wait for what the mirror needs: with a mirroring element and no object, the
// current solid not chosen, neither can be pressed; an object enables both; the objects cleared
// disable them again; the current solid chosen enables them.
TEST_F(MirrorWidgetScenarioTest, OKAndPreviewWaitForAnObjectOrTheCurrentSolid) {
  Start();
  user->Pick("Plane.YZ");
  ASSERT_EQ(Element(), Named("Plane.YZ"));
  ASSERT_TRUE(Listed().empty());
  EXPECT_FALSE(OKOffered());
  EXPECT_FALSE(PreviewOffered());
  user->Pick("Pad.1");
  EXPECT_TRUE(OKOffered());
  EXPECT_TRUE(PreviewOffered());
  ChooseClearObjects();
  EXPECT_FALSE(OKOffered());
  EXPECT_FALSE(PreviewOffered());
  ChooseCurrentSolid();
  EXPECT_TRUE(OKOffered());
  EXPECT_TRUE(PreviewOffered());
  user->Cancel();
}

// The mirroring element picked, the objects field is the current one: the next pick is an object.
TEST_F(MirrorWidgetScenarioTest, AfterTheElementTheObjectsFieldTakesTheNextPick) {
  Start();
  user->Pick("Plane.YZ");
  auto* objects = WidgetChild<QARKstVidMultiSelector>("MirrorObjectSelector");
  ASSERT_NE(objects, nullptr);
  EXPECT_TRUE(objects->GetHasFocus());
  user->Pick("Plane.Mid");
  EXPECT_EQ(Element(), Named("Plane.YZ"));
  user->Pick("Pad.1");
  EXPECT_EQ(Objects(), std::vector<QARBaseUnknown*>{box.pad});
  // The element's editor clicked: the next plane is the element.
  user->Click("MirroringEltSelector");
  user->Pick("Plane.Mid");
  EXPECT_EQ(Element(), Named("Plane.Mid"));
  EXPECT_EQ(Objects(), std::vector<QARBaseUnknown*>{box.pad});
  user->Cancel();
}

// A click on the element selector's indicator leaves the objects field its focus; a click on its
// editor takes it.
TEST_F(MirrorWidgetScenarioTest, AnIndicatorClickKeepsTheObjectsFocusAnEditorClickTakesIt) {
  Start();
  user->Pick("Plane.YZ");
  auto* element = WidgetChild<QARKstVidSelector>("MirroringEltSelector");
  auto* objects = WidgetChild<QARKstVidMultiSelector>("MirrorObjectSelector");
  ASSERT_NE(element, nullptr);
  ASSERT_NE(objects, nullptr);
  ASSERT_TRUE(objects->GetHasFocus());
  ASSERT_TRUE(element->ClickIndicator());
  EXPECT_TRUE(objects->GetHasFocus());
  ASSERT_TRUE(element->ClickEditor());
  EXPECT_FALSE(objects->GetHasFocus());
  user->Cancel();
}

// The objects cleared, the box loses the option it showed and cannot be used until there are
// objects again.
TEST_F(MirrorWidgetScenarioTest, ClearedObjectsUncheckAndDisableTheBox) {
  Start();
  user->Pick("Plane.YZ");
  user->Pick("Pad.1");
  user->Check("CheckSpec", true);
  auto* box = WidgetChild<QARVidCtlCheckBox>("CheckSpec");
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->GetCheckState(), QARVidChecked);
  ChooseClearObjects();
  EXPECT_NE(box->GetCheckState(), QARVidChecked);
  EXPECT_FALSE(box->GetEnableFlag());
  user->Pick("Boss");
  EXPECT_TRUE(box->GetEnableFlag());
  user->Cancel();
}

// A click on the objects editor forgets the object chosen for replacement: the next pick joins
// the list.
TEST_F(MirrorWidgetScenarioTest, AnObjectsEditorClickForgetsThePendingReplacement) {
  Start();
  user->Pick("Plane.YZ");
  user->Pick("Pad.1");
  user->Pick("Boss");
  ASSERT_NE(ListedPosition(box.pad), 0);
  ReplaceListed(ListedPosition(box.pad));
  user->Click("MirrorObjectSelector");
  user->Pick("Stud");
  EXPECT_EQ(ObjectSet(), SetOf({"Pad.1", "Boss", "Stud"}));
  user->Cancel();
}

// A mirror whose specifications are kept shows its box checked when it is edited.
TEST_F(MirrorWidgetScenarioTest, TheEditOfAMirrorThatKeepsItsSpecificationsShowsTheBoxChecked) {
  QARSpecObject* mirror = MakeMirrorOfPadAndBoss();
  ASSERT_NE(mirror, nullptr);
  ASSERT_EQ(KeepSpecOf(mirror), 1);
  prt_mirror_as_result = 1;
  QARZwZqLevelServices::SetKeepsOlderCompatibility(false);
  OpenEdit(mirror->GetName().str());
  auto* box = WidgetChild<QARVidCtlCheckBox>("CheckSpec");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetCheckState(), QARVidChecked);
  EXPECT_EQ(QARSpecObject::From(WidgetChild<QARKstVidSelector>("MirroringEltSelector")->GetFeatureInSelector()),
            Named("Plane.YZ"));
  EXPECT_FALSE(WidgetChild<QARVidCtlButton>("MirrorWarningBtn")->GetVisibleFlag());
  user->Cancel();
}

}  // namespace
