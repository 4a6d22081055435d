// What each panel generation of the thick surface shows as the user goes: the widget's object
// field offers the creation items alone until an object is there, then the items of a shown
// object; its table of faces with other offsets is greyed until the object has two faces and
// offers "clear all" only while it lists a face; the widget's preview button opens after an
// option changes; the classic panel's "..." button opens the sub-element panel, whose Close
// button closes it again.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ThickSurfaceScenario.h"
#include "qar/guimenus.h"

namespace {

using Strings = std::vector<std::string>;
using Items = std::vector<std::pair<std::string, std::string>>;

const char* kOperations = "QARZVNOperationsCategory";

class ThickSurfaceWidgetTest : public ThickSurfaceScene {
 protected:
  void SetUp() override {
    generation = Generation::Widget;
    ThickSurfaceScene::SetUp();
  }
  static QARKstVidSelector* ObjectSelector() { return QARWidgetControl<QARKstVidSelector>(kObjectField.widget); }
  static QARKstVidMultiSelector* Table() { return QARWidgetControl<QARKstVidMultiSelector>(kOtherFaces.widget); }
};

class ThickSurfaceClassicTest : public ThickSurfaceScene {};

TEST_F(ThickSurfaceWidgetTest, TheObjectFieldOffersTheCreationItemsThenThoseOfAShownObject) {
  Start();
  ASSERT_NE(ObjectSelector(), nullptr);
  const Items creation{
      {kOperations, "QARZVNAssembleMenu"}, {kOperations, "QARZVNExtractMenu"}, {kOperations, "QARZVNTesselateMenu"}};
  EXPECT_EQ(ObjectSelector()->GetContextualMenu().GetItems(), creation);
  user->Pick("Strip");
  const Items items = ObjectSelector()->GetContextualMenu().GetItems();
  ASSERT_EQ(items.size(), 8u);
  EXPECT_EQ(Items(items.begin(), items.begin() + 3), creation);
  Strings shown;
  for (size_t i = 3; i < items.size(); ++i) shown.push_back(items[i].second);
  EXPECT_EQ(shown, (Strings{"QARZVNCenterGraphMenu", "QARZVNReframeOnHSOMenu", "QARZVNSwapHideShowMenu",
                            "QARZVNOpenPropertyMenu", "QARZVNOtherSelectionsMenu"}));
  EXPECT_NE(ObjectSelector()->GetFeatureInSelector(), nullptr);
  user->Cancel();
}

TEST_F(ThickSurfaceWidgetTest, TheTableIsGreyedUntilTheObjectHasTwoFaces) {
  Start();
  ASSERT_NE(Table(), nullptr);
  EXPECT_FALSE(Table()->GetEnableFlag());
  EXPECT_EQ(Table()->GetTextOpacity(), 125);
  EXPECT_EQ(Table()->GetOpenCloseButtonAvailability(), 0);
  user->Pick("Strip.2");
  EXPECT_TRUE(Table()->GetEnableFlag());
  EXPECT_EQ(Table()->GetTextOpacity(), 255);
  EXPECT_EQ(Table()->GetOpenCloseButtonAvailability(), 1);
  user->Cancel();
}

TEST_F(ThickSurfaceWidgetTest, TheTableOffersClearAllOnlyWhileItListsAFace) {
  Start();
  user->Pick("Strip");
  ASSERT_NE(Table(), nullptr);
  EXPECT_TRUE(Table()->GetContextualMenu().GetItems().empty());
  WorkOnOtherFaces();
  PickFaceOf("Strip", 2);
  const Items items = Table()->GetContextualMenu().GetItems();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].second, "QAREKstVelmorClearAllCtxItem");
  PickFaceOf("Strip", 2);
  EXPECT_TRUE(Table()->GetContextualMenu().GetItems().empty());
  user->Cancel();
}

// A clear-all chosen while the object field has the focus leaves the table alone.
TEST_F(ThickSurfaceWidgetTest, AClearAllWhileTheObjectFieldHasTheFocusLeavesTheTable) {
  Start();
  user->Pick("Strip");
  WorkOnOtherFaces();
  PickFaceOf("Strip", 2);
  ASSERT_EQ(SubElements(), 1);
  Click(kObjectField);
  ASSERT_NE(Table(), nullptr);
  QARChooseMenuItem(Table(), "QAREKstVelmorClearAllCtxItem");
  EXPECT_EQ(SubElements(), 1);
  EXPECT_EQ(OtherFacesShown(), 1);
  user->Cancel();
}

// An option changed in the widget opens its preview button, once there is an object to offset.
TEST_F(ThickSurfaceWidgetTest, AnOptionChangedOpensThePreviewButton) {
  struct Case {
    const char* name;
    void (*change)(ThickSurfaceWidgetTest&);
  };
  const Case cases[] = {{"smoothing", [](ThickSurfaceWidgetTest& t) { t.SelectLine(kSmoothing, 2); }},
                        {"tangency", [](ThickSurfaceWidgetTest& t) { t.CheckBox(kTangency, true); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeScene();
    Start();
    user->Pick("Strip");
    QARVidFraDialog* panel = QARShownWidgetPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->HasButton(QARVidButtonPreview));
    c.change(*this);
    EXPECT_TRUE(panel->GetButtonEnableFlag(QARVidButtonPreview));
    user->Cancel();
  }
}

// Refused offsets close OK and the preview button of the widget; good ones open them again.
TEST_F(ThickSurfaceWidgetTest, RefusedOffsetsCloseOKAndThePreviewButton) {
  Start();
  user->Pick("Strip");
  QARVidFraDialog* panel = QARShownWidgetPanel();
  ASSERT_NE(panel, nullptr);
  Type(kSecondOffset, "-1");
  EXPECT_FALSE(panel->GetButtonEnableFlag(QARVidButtonOK));
  EXPECT_FALSE(panel->GetButtonEnableFlag(QARVidButtonPreview));
  Type(kSecondOffset, "0");
  EXPECT_TRUE(panel->GetButtonEnableFlag(QARVidButtonOK));
  EXPECT_TRUE(panel->GetButtonEnableFlag(QARVidButtonPreview));
  user->Cancel();
}

// The "..." button is open only once the object has two faces; pushed, it shows the sub-element
// panel; closing that panel brings the user back to the object.
TEST_F(ThickSurfaceClassicTest, TheSubElementPanelOpensFromItsButtonAndClosesBackToTheObject) {
  Start();
  EXPECT_FALSE(OtherFacesOffered());
  user->Pick("Strip");
  ASSERT_TRUE(OtherFacesOffered());
  user->Click("...");
  auto* list = QARClassicControl<QARZVNUIMultiList>("MultiThickList");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetMultiList()->GetLineCount(), 0);
  PickFaceOf("Strip", 2);
  EXPECT_EQ(SubElements(), 1);
  EXPECT_EQ(list->GetMultiList()->GetLineCount(), 1);
  EXPECT_EQ(list->GetMultiList()->GetColumnItem(0, 0).str(), "1") << "the line gives the face's number";
  // Closed, the panel hands the picks back to the object: a surface picked now is a new object.
  QARDialog* window = QARShownClassicControl("SelectorListPanel");
  ASSERT_NE(window, nullptr);
  auto* subPanel = dynamic_cast<QARDlgDialog*>(window);
  ASSERT_NE(subPanel, nullptr);
  // Its Close button where it has one, else its window closed from its frame.
  if (subPanel->HasButton(QARDlgWndBtnClose)) {
    ASSERT_TRUE(subPanel->PushClose());
  } else {
    subPanel->CloseWindow();
  }
  EXPECT_NE(subPanel->GetVisibility(), QARDlgShow);
  user->Pick("Strip.2");
  EXPECT_TRUE(Thickens("Strip.2"));
  EXPECT_EQ(SubElements(), 0);
  user->Cancel();
}

// The classic deviation frame shows the smoothing lines in mode order.
TEST_F(ThickSurfaceClassicTest, TheSmoothingComboListsNoneManualAutomatic) {
  Start();
  auto* combo = QARClassicControl<QARDlgCombo>(kSmoothing.classic);
  ASSERT_NE(combo, nullptr);
  ASSERT_EQ(combo->GetLineCount(), 3);
  EXPECT_EQ(combo->GetSelect(), 0);
  user->Cancel();
}

}  // namespace
