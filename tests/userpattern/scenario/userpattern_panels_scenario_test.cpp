// The user pattern's panels as the user finds them: the classic panel's fields (a single positions
// field without the 3D positions, a list of them with), the contextual menus of the positions,
// anchor and objects fields by the host's switches, the widget's focus on opening and the order in
// which its remove buttons tell the command what they do; and the objects field with the current
// solid and the pick of another feature.
#include <gtest/gtest.h>

#include "UserPatternScenario.h"
#include "qar/dlgmenus.h"

namespace {

using Items = std::vector<std::string>;

// The item names of a classic field's contextual menu, in order.
Items ClassicMenu(QARZVNUISelector* field) {
  Items items;
  if (!field) return items;
  if (auto* list = dynamic_cast<QARZVNUISelectorList*>(field); list && !list->GetContextualMenu().empty())
    return list->GetContextualMenu();
  for (const auto& [item, category] : field->GetContextualItems()) items.push_back(item);
  return items;
}
// The item names of a widget field's contextual menu, in order.
Items WidgetMenu(QARKstVidSelectorBase* field) {
  Items items;
  if (field)
    for (const auto& [category, item] : field->GetContextualMenu().GetItems()) items.push_back(item);
  return items;
}

const Items kViewEntries = {"QARZVNCenterGraphMenu", "QARZVNReframeOnHSOMenu", "QARZVNSwapHideShowMenu",
                            "QARZVNOpenPropertyMenu", "QARZVNOtherSelectionsMenu"};
Items Joined(Items first, const Items& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

const Items kAnchorMenu = {"QARZVNEndpointMenu",
                           "QARZVNExtractMenu",
                           "QARZVNTesselateMenu",
                           "QARZVNExtremumMenu",
                           "QARZVNIntersectMenu",
                           "QARZVNMidpointMenu",
                           "QARZVNPointMenu",
                           "QARZVNProjectMenu",
                           "QARZVNSRSPointMenu",
                           "QARZVNAxisSystemMenu",
                           "QARZVNAxisSystemFromRobotMenu",
                           "QARZVNRemoveMenu"};

struct MenuCase {
  const char* name;
  int pattern3D;
  int axisRepeat;
  Items positions;  // the positions field's own items, before the view entries of the widget
};

const Items kSketchItems = {"QARZVNSketchMenu", "QARZVNSketchPosMenu", "QARZVNSketchBased"};
const MenuCase kMenus[] = {
    {"Sketches", 0, 0, kSketchItems},
    {"SketchesWhateverTheRepetitions", 0, 1, kSketchItems},
    {"PointsAndAxisSystems", 1, 0,
     Joined(kSketchItems, {"QARZVNPointMenu", "QARZVNAxisSystemMenu", "QARZVNAxisSystemFromRobotMenu"})},
    {"PointsAxisSystemsAndRepetitions", 1, 1,
     Joined(kSketchItems, {"QARZVNPointMenu", "QARZVNAxisSystemMenu", "QARZVNAxisSystemFromRobotMenu",
                           "QARZVNAxisSystemRepetitionMenu"})},
};

class UserPatternMenusScenarioTest : public UserPatternScene,
                                     public testing::WithParamInterface<std::tuple<Generation, MenuCase>> {
 protected:
  void SetUp() override {
    generation = std::get<0>(GetParam());
    const MenuCase& c = std::get<1>(GetParam());
    QARSessionTest::SetUp();
    MakeScene(true, {{&prt_pattern_3d, c.pattern3D}, {&prt_userpatt_axisrepeat, c.axisRepeat}});
  }
};

TEST_P(UserPatternMenusScenarioTest, TheFieldsOfferTheirItemsInTheirContextualMenus) {
  const MenuCase& c = std::get<1>(GetParam());
  OpenEdit();
  if (Widget()) {
    EXPECT_EQ(WidgetMenu(WidgetChild<QARKstVidMultiSelector>("PositionSelector")), Joined(c.positions, kViewEntries));
    EXPECT_EQ(WidgetMenu(WidgetChild<QARKstVidSelector>("AnchorSelector")), kAnchorMenu);
    EXPECT_EQ(WidgetMenu(WidgetChild<QARKstVidMultiSelector>("ObjToPattSelector")),
              Joined({"QAREKstVelmorGetCurrentSolidCtxItem", "QAREKstVelmorPadCtxItem", "QAREKstVelmorPocketCtxItem",
                      "QAREKstVelmorShaftCtxItem", "QAREKstVelmorGrooveCtxItem", "QAREKstVelmorHoleCtxItem"},
                     kViewEntries));
  } else {
    EXPECT_EQ(ClassicMenu(ClassicControl<QARZVNUISelector>("FraRefPos")), c.positions);
    EXPECT_EQ(ClassicMenu(ClassicControl<QARZVNUISelector>("AnchorSel")), kAnchorMenu);
  }
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Switches, UserPatternMenusScenarioTest,
                         testing::Combine(testing::Values(Generation::Classic, Generation::Widget),
                                          testing::ValuesIn(kMenus)),
                         [](const testing::TestParamInfo<std::tuple<Generation, MenuCase>>& info) {
                           return QARTestCaseName({std::get<0>(info.param) == Generation::Widget ? "Widget" : "Classic",
                                                   std::get<1>(info.param).name});
                         });

// ---- The classic panel --------------------------------------------------------------------------
class UserPatternClassicPanelScenarioTest : public UserPatternScene {};

// The classic panel's fields: the positions field is a single field without the 3D positions and a
// list with them; the anchor, the count and the objects fields are there either way.
TEST_F(UserPatternClassicPanelScenarioTest, ThePositionsFieldFollowsThe3DPositions) {
  for (const int pattern3D : {0, 1}) {
    SCOPED_TRACE(pattern3D);
    MakeScene(true, {{&prt_pattern_3d, pattern3D}});
    OpenEdit();
    auto* field = ClassicControl<QARZVNUISelector>("FraRefPos");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(dynamic_cast<QARZVNUISelectorMulti*>(field) != nullptr, pattern3D == 1);
    EXPECT_EQ(dynamic_cast<QARZVNUISelectorList*>(field) != nullptr, pattern3D == 0);
    EXPECT_NE(ClassicControl<QARZVNUISelector>("AnchorSel"), nullptr);
    EXPECT_NE(ClassicControl<QARQvoParamFrame>("Number"), nullptr);
    EXPECT_NE(ClassicControl<QARZVNUISelectorMulti>("FraItem"), nullptr);
    EXPECT_NE(ClassicControl<QARDialog>("RefDefinitionFrame"), nullptr);
    user->Cancel();
  }
}

// A pattern of several position elements, shown by a panel without the 3D positions: its single
// field shows the first one, and the pattern keeps them all.
TEST_F(UserPatternClassicPanelScenarioTest, WithoutThe3DPositionsTheFieldShowsTheFirstPosition) {
  MakeScene(true, {{&prt_pattern_3d, 1}});
  OpenEdit();
  PickPosition("Points.2");
  user->OK();
  prt_pattern_3d = 0;
  OpenEdit();
  EXPECT_EQ(ShownPositions(), NamedList({"Points.1"}));
  user->Cancel();
  prt_pattern_3d = 1;
  EXPECT_EQ(StoredInPattern().positions, NamedList({"Points.1", "Points.2"}));
}

// ---- The widget panel ---------------------------------------------------------------------------
class UserPatternWidgetPanelScenarioTest : public UserPatternScene {
 protected:
  void SetUp() override {
    generation = Generation::Widget;
    QARSessionTest::SetUp();
    MakeScene(true, {{&prt_pattern_3d, 1}});
  }
  // The widget events raised since mark, by name, those of the pattern widget only.
  static Items EventsSince(size_t mark) {
    Items events;
    const std::vector<QARRecord> all = QARGetRecords(QARRecordKind::WidgetEvent);
    for (size_t i = mark; i < all.size(); ++i)
      if (all[i].name.rfind("QARPrt", 0) == 0 || all[i].name.rfind("QARObjToPattern", 0) == 0)
        events.push_back(all[i].name);
    return events;
  }
  static size_t EventMark() { return QARGetRecords(QARRecordKind::WidgetEvent).size(); }
  // The first two of events: what follows them is the command's answer (a recount, say).
  static Items FirstTwo(Items events) {
    if (events.size() > 2) events.resize(2);
    return events;
  }
};

// Editing in the part context, the positions field has the focus, as a click on it gives it.
TEST_F(UserPatternWidgetPanelScenarioTest, TheEditOpensWithThePositionsField) {
  const size_t mark = EventMark();
  OpenEdit();
  auto* positions = WidgetChild<QARKstVidMultiSelector>("PositionSelector");
  auto* objects = WidgetChild<QARKstVidMultiSelector>("ObjToPattSelector");
  auto* anchor = WidgetChild<QARKstVidSelector>("AnchorSelector");
  ASSERT_NE(positions, nullptr);
  ASSERT_NE(objects, nullptr);
  ASSERT_NE(anchor, nullptr);
  EXPECT_EQ(positions->GetHasFocus(), 1);
  EXPECT_EQ(objects->GetHasFocus(), 0);
  EXPECT_EQ(anchor->GetHasFocus(), 0);
  const Items events = EventsSince(mark);
  EXPECT_NE(std::find(events.begin(), events.end(), "QARPrtPositionEditorClickEvent"), events.end());
  // The field takes the first pick.
  user->Pick("Points.2");
  EXPECT_EQ(ShownPositions(), NamedList({"Points.1", "Points.2"}));
  user->Cancel();
}

// The widget's texts come from its own catalog, the keep box's from the rectangular
// pattern widget's, which the pattern widgets share; an anchor field without anchor says so.
TEST_F(UserPatternWidgetPanelScenarioTest, TheTextsComeFromTheirCatalogs) {
  OpenEdit();
  const auto origin = [](const QARUnicodeString& text) {
    std::string catalog, key;
    int id = 0;
    QARFindMessageOrigin(text, catalog, key, id);
    return catalog + "/" + key;
  };
  for (const char* label : {"ObjToPattLabel", "AnchorLabel", "PositionLabel", "NumberLabel"}) {
    SCOPED_TRACE(label);
    auto* shown = WidgetChild<QARVidGPLabel>(label);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(origin(shown->GetText()), std::string("QARPrtUserPatternPanelVidWidget/") + label);
  }
  auto* keepSpec = WidgetChild<QARVidCtlCheckBox>("KeepSpec");
  ASSERT_NE(keepSpec, nullptr);
  EXPECT_EQ(origin(keepSpec->GetLabel()), "QARPrtRectPatternPanelVidWidget/KeySpecification");
  auto* anchor = WidgetChild<QARKstVidSelector>("AnchorSelector");
  ASSERT_NE(anchor, nullptr);
  EXPECT_EQ(anchor->GetFeatureInSelector(), nullptr);
  EXPECT_EQ(origin(anchor->GetNoSelectionText()), "QARPrtUserPatternPanelVidWidget/Key_NoMandatorySelector");
  user->Cancel();
}

// A click on a field moves the focus to it alone.
TEST_F(UserPatternWidgetPanelScenarioTest, AClickOnAFieldGivesItTheFocus) {
  OpenEdit();
  auto* positions = WidgetChild<QARKstVidMultiSelector>("PositionSelector");
  auto* objects = WidgetChild<QARKstVidMultiSelector>("ObjToPattSelector");
  auto* anchor = WidgetChild<QARKstVidSelector>("AnchorSelector");
  ASSERT_TRUE(positions && objects && anchor);
  const std::pair<const char*, QARKstVidSelectorBase*> clicks[] = {
      {"AnchorSelector", anchor}, {"ObjToPattSelector", objects}, {"PositionSelector", positions}};
  for (const auto& [name, clicked] : clicks) {
    SCOPED_TRACE(name);
    user->Click(name);
    for (QARKstVidSelectorBase* field : std::vector<QARKstVidSelectorBase*>{positions, objects, anchor})
      EXPECT_EQ(field->GetHasFocus(), field == clicked ? 1 : 0);
  }
  user->Cancel();
}

// Once the anchor is picked, the focus goes back to the positions field.
TEST_F(UserPatternWidgetPanelScenarioTest, TheAnchorPickedGivesTheFocusBackToThePositions) {
  OpenEdit();
  auto* positions = WidgetChild<QARKstVidMultiSelector>("PositionSelector");
  auto* anchor = WidgetChild<QARKstVidSelector>("AnchorSelector");
  ASSERT_TRUE(positions && anchor);
  user->Click("AnchorSelector");
  ASSERT_EQ(anchor->GetHasFocus(), 1);
  user->Pick("Point.A");
  EXPECT_EQ(anchor->GetFeatureInSelector(), Named("Point.A"));
  EXPECT_EQ(positions->GetHasFocus(), 1);
  EXPECT_EQ(anchor->GetHasFocus(), 0);
  user->Cancel();
}

// A remove button tells the command first which list it acts on, then what it removes.
TEST_F(UserPatternWidgetPanelScenarioTest, TheRemoveButtonsNameTheirListFirst) {
  OpenEdit();
  PickPosition("Points.2");
  size_t mark = EventMark();
  RemovePosition(2);
  EXPECT_EQ(FirstTwo(EventsSince(mark)),
            (Items{"QARPrtPositionEditorClickEvent", "QARPrtMultiSelPositionRemoveButtonClick"}));
  EXPECT_EQ(ShownPositions(), NamedList({"Points.1"}));
  user->Click("ObjToPattSelector");
  user->Pick("Boss.1");
  auto* objects = WidgetChild<QARKstVidMultiSelector>("ObjToPattSelector");
  ASSERT_NE(objects, nullptr);
  mark = EventMark();
  QARRawCollint first;
  first.Append(1);
  ASSERT_TRUE(objects->ClickRemoveButton(first));
  EXPECT_EQ(FirstTwo(EventsSince(mark)),
            (Items{"QARObjToPatternClickEditorEvent", "QARPrtMultiSelectorRemoveButtonClick"}));
  user->Cancel();
}

// A replacement asked in the objects field is forgotten by a click on the positions field: the
// next pick is a position, and the objects stay as they were.
TEST_F(UserPatternWidgetPanelScenarioTest, AClickOnThePositionsFieldForgetsAnObjectToReplace) {
  OpenEdit();
  auto* objects = WidgetChild<QARKstVidMultiSelector>("ObjToPattSelector");
  ASSERT_NE(objects, nullptr);
  ASSERT_TRUE(objects->ClickReplaceButton(1));
  PickPosition("Points.2");
  EXPECT_EQ(ShownItems(), std::vector<QARBaseUnknown*>{box.pad});
  EXPECT_EQ(ShownPositions(), NamedList({"Points.1", "Points.2"}));
  user->Cancel();
}

// ---- The objects field, either panel ------------------------------------------------------------
class UserPatternItemsScenarioTest : public UserPatternScenarioTest {};

TEST_P(UserPatternItemsScenarioTest, TheCurrentSolidTakesThePlaceOfTheItem) {
  OpenEdit();
  ChooseCurrentSolid();
  EXPECT_TRUE(ShownItems().empty());
  EXPECT_TRUE(Says(EmptyObjectsText(), "CurrentSolid", "Current Solid")) << EmptyObjectsText();
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_TRUE(EditRunning());
  // The positions stay as they were.
  EXPECT_EQ(ShownPositions(), NamedList({"Points.1"}));
  user->Cancel();
  OpenEdit();
  EXPECT_EQ(ShownItems(), std::vector<QARBaseUnknown*>{box.pad});
  user->Cancel();
}

// A pattern of a list that holds one object takes the current solid in its place: the list is
// given up for the current solid, with no message.
TEST_P(UserPatternItemsScenarioTest, AListOfOneObjectTakesTheCurrentSolid) {
  QARIPrtPattern_var(pattern)->SetListMode(1);
  QARIPrtPatternObj_var(pattern)->AppendToList(QARISpecObject_var(box.pad));
  OpenEdit();
  ASSERT_EQ(ShownItems(), std::vector<QARBaseUnknown*>{box.pad});
  ChooseCurrentSolid();
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_TRUE(ShownItems().empty());
  EXPECT_TRUE(EditRunning());
  user->Cancel();
}

// After a click on the objects field the next pick is an object; a click on the positions field
// makes the next pick a position again.
TEST_P(UserPatternItemsScenarioTest, EachFieldTakesThePicksAfterAClickOnIt) {
  OpenEdit();
  user->Click(ObjectsFieldName());
  user->Pick("Boss.1");
  const std::vector<QARBaseUnknown*> items = ShownItems();
  EXPECT_NE(std::find(items.begin(), items.end(), Named("Boss.1")), items.end());
  EXPECT_EQ(ShownPositions(), NamedList({"Points.1"}));
  PickPosition("Points.2");
  EXPECT_EQ(ShownPositions(), NamedList({"Points.2"}));
  const std::vector<QARBaseUnknown*> after = ShownItems();
  EXPECT_EQ(std::find(after.begin(), after.end(), Named("Points.2")), after.end());
  EXPECT_TRUE(OKSensitive());
  user->Cancel();
}

// A pattern of a list holding a pad and a sketch, in the part context: the objects field lists the
// pad alone, sketches being listed only in the shape context.
TEST_P(UserPatternItemsScenarioTest, SketchesAmongTheObjectsAreNotListedInThePartContext) {
  QARIPrtPattern_var(pattern)->SetListMode(1);
  QARIPrtPatternObj_var(pattern)->AppendToList(QARISpecObject_var(box.pad));
  QARIPrtPatternObj_var(pattern)->AppendToList(QARISpecObject_var(box.sketch));
  OpenEdit();
  EXPECT_EQ(ShownItems(), std::vector<QARBaseUnknown*>{box.pad});
  EXPECT_TRUE(EditRunning());
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Generations, UserPatternItemsScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace
