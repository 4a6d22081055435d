// The split's two panels as the user sees them: the same acts on either panel write the same
// journal; the classic panel's layouts, their titles (also when the catalog has none) and the
// contextual menus of the splitting-element field; the widget panel's icon, its menus and the 3D
// indicators of its fields.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "SplitScenario.h"
#include "qar/catalogs.h"
#include "testkit/QARStackedCommand.h"

namespace {

using Strings = std::vector<std::string>;

// Tests here are not parameterized by generation: each one names its panels through Use, so a
// single test can play both and compare them, or look at a layout that just one of them has. Use
// must come before the first StartSplit or StartPartition.
class SplitPanelsScenarioTest : public SplitScene {
 protected:
  // The generation is set before the scene is made. Tests call this again midway to begin afresh,
  // after the running command has ended by OK or Cancel; switches and catalog messages are set
  // between this call and the start of the command.
  void Use(Generation panels) {
    generation = panels;
    MakeScene();
  }
  // The items of the splitting-element field's contextual menu, in order, each with its category
  // ("" for none) before it.
  Strings ElementMenu() const {
    // Stays empty when the field is not found, so a missing control shows up as a failed
    // comparison with the expected menu rather than as a null dereference.
    Strings items;
    if (Widget()) {
      if (auto* selector = QARWidgetControl<QARKstVidSelectorBase>(kElementField.widget))
        for (const auto& [category, item] : selector->GetContextualMenu().GetItems())
          items.push_back(category + " " + item);
    } else if (auto* field = QARClassicControl<QARZVNUISelector>(kElementField.classic)) {
      // The classic field gives its pairs as item then category, the reverse of the widget's. Both
      // branches write the category first, which lets the same expected lists serve either panel.
      for (const auto& [item, category] : field->GetContextualItems()) items.push_back(category + " " + item);
    }
    return items;
  }
};

// Builds expected entries in the form ElementMenu gives. The space is added even without a
// category, so Items("", {"QARZVNCenterGraphMenu"}) gives " QARZVNCenterGraphMenu" with its
// leading space.
Strings Items(const char* category, const Strings& names) {
  Strings items;
  for (const std::string& name : names) items.push_back(std::string(category) + " " + name);
  return items;
}
// Keeps the order of the parts. The menus are compared as whole vectors, so the same items in
// another order of groups fail the test.
Strings Joined(std::initializer_list<Strings> parts) {
  Strings all;
  for (const Strings& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

const Strings kWireframe =
    Items("QARZVNWireframeCategory", {"QARZVNPlaneMenu", "QARZVNRefXYPlaneMenu", "QARZVNRefYZPlaneMenu",
                                      "QARZVNRefZXPlaneMenu", "QARZVNRefLocalXYPlaneMenu", "QARZVNRefLocalYZPlaneMenu",
                                      "QARZVNRefLocalZXPlaneMenu", "QARZVNRefPlaneBrowserMenu"});
const Strings kSurfaces = Items("QARZVNSurfacesCategory", {"QARZVNExtrudeMenu", "QARZVNFillMenu", "QARZVNLoftMenu",
                                                           "QARZVNOffsetMenu", "QARZVNRevolMenu", "QARZVNSweepMenu"});
const Strings kSplitOperations =
    Items("QARZVNOperationsCategory", {"QARZVNExtractMenu", "QARZVNTesselateMenu", "QARZVNAssembleMenu"});
// Holds the three split operations and four more, but spelled out in full: QARZVNAssembleMenu
// comes after the C0, C1 and Multi extractions, so appending the extra items to kSplitOperations
// would give the wrong order.
const Strings kPartitionOperations =
    Items("QARZVNOperationsCategory",
          {"QARZVNExtractMenu", "QARZVNTesselateMenu", "QARZVNExtractC0Menu", "QARZVNExtractC1Menu",
           "QARZVNExtractMultiMenu", "QARZVNAssembleMenu", "QARZVNExtrapolMenu"});
const Strings kViewItems = Items("", {"QARZVNCenterGraphMenu", "QARZVNReframeOnHSOMenu", "QARZVNSwapHideShowMenu",
                                      "QARZVNOpenPropertyMenu", "QARZVNOtherSelectionsMenu"});

// ---------------------------------------------------------------------------------------------
// Both generations
// ---------------------------------------------------------------------------------------------

// What a user does in a split and a partition, on either panel.
void PlayASplitAndAPartition(SplitScene& test) {
  // The acts go through the scene's helpers alone, with no branch on the generation, so a
  // difference between the two journals comes from the panels and not from the script.
  test.StartSplit();
  test.user->Pick("Plane.1");
  test.ClickArrow();
  // The choice of a line adds nothing to the split's own methods: the list expected at the end
  // goes straight from the first put_SplitSide to the second put_Surface.
  test.SelectLine(kExtrapolation, 1);
  // A second pick while the split still runs replaces its element, which accounts for the second
  // put_Surface and, after the next arrow click, the second put_SplitSide of the same split.
  test.user->Pick("Surface.2");
  test.ClickArrow();
  test.user->OK();
  test.StartPartition();
  test.PickVolume("Top");
  // A partition takes volumes first, so the element field has to be clicked before the surface is
  // picked.
  test.ClickField(kElementField);
  test.user->Pick("Surface.1");
  test.ClickArrow();
  test.user->OK();
}

TEST_F(SplitPanelsScenarioTest, BothPanelGenerationsWriteTheSameJournalAndModelForTheSameActs) {
  std::string journals[2];
  std::string models[2];
  for (const Generation panels : {Generation::Classic, Generation::Widget}) {
    Use(panels);
    PlayASplitAndAPartition(*this);
    EXPECT_FALSE(Running());
    // Two on each pass, one split and one partition. The second pass would count four if Use did
    // not start from a fresh scene.
    EXPECT_EQ(Splits().size(), 2u);
    EXPECT_TRUE(ShownKeys().empty());
    // The comparison serves as the index: false puts the classic journal in slot 0, true puts the
    // widget's in slot 1.
    journals[panels == Generation::Widget] = JournalFrom(1);
    models[panels == Generation::Widget] = QARModelFingerprintOfWhatWasMade(box.part);
  }
  // With the journals equal, the last check of this test can read the scene of the widget pass
  // alone: its eight methods, five for the split and three for the partition, then stand for both
  // panels.
  EXPECT_EQ(journals[0], journals[1]);
  // And the same split and partition.
  EXPECT_EQ(models[0], models[1]);
  // The split's own calls, in the order of the acts.
  EXPECT_EQ(SplitMethods(), (Strings{"AddNewSplit", "put_Surface", "put_SplitSide", "put_Surface", "put_SplitSide",
                                     "AddNewSplit", "put_Surface", "put_SplitSide"}));
}

// ---------------------------------------------------------------------------------------------
// The classic panel
// ---------------------------------------------------------------------------------------------

TEST_F(SplitPanelsScenarioTest, TheClassicSplitLayoutHoldsTheElementAndTheExtrapolation) {
  Use(Generation::Classic);
  StartSplit();
  for (const char* control : {"SplitSurface", "SplitSurfaceLbl", "ExtrapolationCombo", "ExtrapolationLabel"})
    EXPECT_NE(QARShownClassicControl(control), nullptr) << control;
  // These controls belong to the partition layout. The element field itself, SplitSurface, is
  // common to both layouts, but its label is not: SplitSurfaceLbl here, SplitSurfacePLbl there.
  for (const char* control : {"SplitVolume", "SplitVolumeLbl", "SplitSurfacePLbl", "LimitCombo", "LimitLabel",
                              "CreationActivation", "AutoPartitioning"})
    EXPECT_EQ(QARShownClassicControl(control), nullptr) << control;
  auto* combo = QARClassicControl<QARDlgCombo>("ExtrapolationCombo");
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->GetLineCount(), 3);
  user->Cancel();
}

TEST_F(SplitPanelsScenarioTest, TheClassicPartitionLayoutHoldsItsOptionsOnlyWithTheirSwitches) {
  struct Case {
    int forceCreation, autoPartitioning;
  };
  // All four combinations are played, so that each switch is seen to govern its own control alone,
  // whatever the other one is set to.
  for (const Case c : {Case{0, 0}, Case{1, 0}, Case{0, 1}, Case{1, 1}}) {
    SCOPED_TRACE(testing::Message() << "switches " << c.forceCreation << ", " << c.autoPartitioning);
    Use(Generation::Classic);
    // Both switches are set before StartPartition, and the controls are looked up once the panel
    // is open.
    prt_UIForceCreation = c.forceCreation;
    prt_AutoPartitioning = c.autoPartitioning;
    StartPartition();
    for (const char* control :
         {"SplitVolume", "SplitVolumeLbl", "SplitSurface", "SplitSurfacePLbl", "LimitCombo", "LimitLabel"})
      EXPECT_NE(QARShownClassicControl(control), nullptr) << control;
    for (const char* control : {"ExtrapolationCombo", "ExtrapolationLabel", "SplitSurfaceLbl"})
      EXPECT_EQ(QARShownClassicControl(control), nullptr) << control;
    // Compares presence with the switch in both directions: for the case {1, 0} CreationActivation
    // must be there and AutoPartitioning must not.
    EXPECT_EQ(QARShownClassicControl("CreationActivation") != nullptr, c.forceCreation != 0);
    EXPECT_EQ(QARShownClassicControl("AutoPartitioning") != nullptr, c.autoPartitioning != 0);
    auto* combo = QARClassicControl<QARDlgCombo>("LimitCombo");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetLineCount(), 3);
    user->Cancel();
  }
}

// The title comes from the panel's catalog; without it, each layout says what it defines.
TEST_F(SplitPanelsScenarioTest, EachClassicLayoutIsTitledForWhatItDefines) {
  struct Case {
    bool partition;
    const char* key;
    const char* fallback;
  };
  // The fallback titles are compared letter for letter with what the panel shows, so a change to
  // the panel's own wording has to be made here too.
  const Case cases[] = {{false, "SplitPanel", "Split definition non non non !"},
                        {true, "PartitionPanel", "Partition definition non non non !"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Use(Generation::Classic);
    // Replaces the catalog's text with one found nowhere else in this test, so the title seen can
    // only have come from the message under this key.
    QARSetSessionMessage("QARPrtSplitPanel", c.key, "Title of the test");
    c.partition ? StartPartition() : StartSplit();
    ASSERT_NE(QARShownClassicPanel(), nullptr);
    EXPECT_EQ(QARShownClassicPanel()->GetTitle().str(), "Title of the test");
    user->Cancel();

    Use(Generation::Classic);
    // The key is hidden in both catalogs, leaving neither of them with a message that could stand
    // in place of the fallback.
    for (const char* catalog : {"QARPrtSplitPanel", "QARPrtDialog"}) QARHideSessionMessage(catalog, c.key);
    c.partition ? StartPartition() : StartSplit();
    ASSERT_NE(QARShownClassicPanel(), nullptr);
    EXPECT_EQ(QARShownClassicPanel()->GetTitle().str(), c.fallback);
    user->Cancel();
  }
}

TEST_F(SplitPanelsScenarioTest, TheClassicElementFieldOffersTheMenuOfItsLayout) {
  Use(Generation::Classic);
  StartSplit();
  EXPECT_EQ(ElementMenu(), Joined({kWireframe, kSplitOperations}));
  user->Cancel();
  Use(Generation::Classic);
  StartPartition();
  // The groups come in another order than in the widget panel: operations, surfaces, wireframe
  // here, against wireframe, operations, surfaces there. The split layout's order is the same in
  // both.
  EXPECT_EQ(ElementMenu(), Joined({kPartitionOperations, kSurfaces, kWireframe}));
  user->Cancel();
}

TEST_F(SplitPanelsScenarioTest, TheClassicFieldsLabelTheirElementsInTheViewWithTheUIModification) {
  Use(Generation::Classic);
  prt_ui_modification = 1;
  StartPartition();
  auto* element = QARClassicControl<QARZVNUISelector>("SplitSurface");
  auto* volumes = QARClassicControl<QARZVNUISelectorMulti>("SplitVolume");
  ASSERT_NE(element, nullptr);
  ASSERT_NE(volumes, nullptr);
  // The expected text is built from the catalog rather than written out, so the test does not
  // depend on the wording. The element takes the title of its separate label, SplitSurfacePLbl,
  // while the volumes take that of the SplitVolume field itself.
  EXPECT_EQ(element->Get3DLabelText().str(),
            QARMsgCatalog::BuildMessage("QARPrtSplitPanel", "FrmRoot.FrmMain.SplitSurfacePLbl.FraEdt.Lab.Title").str());
  EXPECT_EQ(volumes->Get3DLabelText().str(),
            QARMsgCatalog::BuildMessage("QARPrtSplitPanel", "FrmRoot.FrmMain.SplitVolume.FraEdt.Lab.Title").str());
  user->Cancel();
}

// ---------------------------------------------------------------------------------------------
// The widget panel
// ---------------------------------------------------------------------------------------------

TEST_F(SplitPanelsScenarioTest, TheWidgetPanelBearsTheIconOfItsLayout) {
  Use(Generation::Widget);
  StartSplit();
  ASSERT_NE(QARShownWidgetPanel(), nullptr);
  EXPECT_EQ(std::string(QARShownWidgetPanel()->GetIconName()), "I_Split");
  user->Cancel();
  Use(Generation::Widget);
  StartPartition();
  ASSERT_NE(QARShownWidgetPanel(), nullptr);
  EXPECT_EQ(std::string(QARShownWidgetPanel()->GetIconName()), "I_PrtPartition");
  user->Cancel();
}

// The widget's element field offers the view items once it shows an element, then the creation
// items of its layout.
TEST_F(SplitPanelsScenarioTest, TheWidgetElementFieldOffersTheMenuOfItsLayout) {
  Use(Generation::Widget);
  StartSplit();
  // No element is shown yet, so the view items are absent; after the pick they come ahead of the
  // creation items.
  EXPECT_EQ(ElementMenu(), Joined({kWireframe, kSplitOperations}));
  user->Pick("Plane.1");
  EXPECT_EQ(ElementMenu(), Joined({kViewItems, kWireframe, kSplitOperations}));
  user->Cancel();

  Use(Generation::Widget);
  StartPartition();
  EXPECT_EQ(ElementMenu(), Joined({kWireframe, kPartitionOperations, kSurfaces}));
  // Without this click the pick would go to the volumes field, which the partition fills first,
  // and the element's menu would not gain its view items.
  ClickField(kElementField);
  user->Pick("Surface.2");
  EXPECT_EQ(ElementMenu(), Joined({kViewItems, kWireframe, kPartitionOperations, kSurfaces}));
  user->Cancel();
}

TEST_F(SplitPanelsScenarioTest, TheWidgetVolumesFieldKeepsTheViewItemsOnceItListedAVolume) {
  Use(Generation::Widget);
  StartPartition();
  auto* volumes = QARWidgetControl<QARKstVidMultiSelector>(kVolumesField.widget);
  ASSERT_NE(volumes, nullptr);
  PickVolume("Top");
  // Reads the menu anew on each call through the captured pointer, so the same lambda serves
  // before and after the volume leaves the list.
  auto menu = [volumes] {
    Strings items;
    for (const auto& [category, item] : volumes->GetContextualMenu().GetItems()) items.push_back(category + " " + item);
    return items;
  };
  EXPECT_EQ(menu(), kViewItems);
  // Picking a listed volume again removes it. The list is empty from here on, yet the menu must
  // still hold the view items.
  PickVolume("Top");
  ASSERT_TRUE(Volumes().empty());
  EXPECT_EQ(menu(), kViewItems);
  user->Cancel();
}

// The 3D indicators of the widget's fields show while the command runs, unless the feature
// library takes the flags away, and hide while another command runs over it.
TEST_F(SplitPanelsScenarioTest, TheWidgetFieldsShowTheirIndicatorsWhileTheCommandIsActive) {
  for (const int removeFlags : {0, 1}) {
    SCOPED_TRACE("prt_Remove_Flags " + std::to_string(removeFlags));
    Use(Generation::Widget);
    prt_Remove_Flags = removeFlags;
    StartPartition();
    auto* element = QARWidgetControl<QARKstVidSelector>(kElementField.widget);
    auto* volumes = QARWidgetControl<QARKstVidMultiSelector>(kVolumesField.widget);
    ASSERT_NE(element, nullptr);
    ASSERT_NE(volumes, nullptr);
    // The expected value is the reverse of the switch: with prt_Remove_Flags at 0 the visibility
    // is 1, with it at 1 the visibility is 0.
    EXPECT_EQ(element->GetIndicatorVisibility(), removeFlags ? 0 : 1);
    EXPECT_EQ(volumes->GetIndicatorVisibility(), removeFlags ? 0 : 1);
    // In the partition layout the flags go with the fields' indicators themselves.
    EXPECT_EQ(element->HasIndicator(), removeFlags ? 0 : 1);
    EXPECT_EQ(volumes->HasIndicator(), removeFlags ? 0 : 1);
    // While the other command is on top, both fields must give 0 whatever the switch says, so
    // these two checks do not depend on removeFlags.
    QARStackedCommand::StartOverRunning();
    EXPECT_EQ(element->GetIndicatorVisibility(), 0);
    EXPECT_EQ(volumes->GetIndicatorVisibility(), 0);
    // Ends just the command on top. The partition comes back with its indicator as it was before,
    // and still has to be cancelled below.
    QARCommandSelector::Get().CancelInnermostCommand();
    EXPECT_EQ(element->GetIndicatorVisibility(), removeFlags ? 0 : 1);
    EXPECT_TRUE(Running());
    user->Cancel();
  }
}

// The split layout's element field keeps its indicator whatever the feature library says.
TEST_F(SplitPanelsScenarioTest, TheWidgetSplitFieldKeepsItsIndicatorWithoutTheFlags) {
  Use(Generation::Widget);
  prt_Remove_Flags = 1;
  StartSplit();
  auto* element = QARWidgetControl<QARKstVidSelector>(kElementField.widget);
  ASSERT_NE(element, nullptr);
  // The same switch value makes HasIndicator give 0 for this field in the partition layout, so the
  // expected 1 is what sets the split layout apart.
  EXPECT_EQ(element->HasIndicator(), 1);
  user->Cancel();
}

}  // namespace
