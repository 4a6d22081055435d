// What the sew command shows besides its fields, with either panel generation: the error elements
// a failed sewing left on the feature, as numbered indicators on the surface that a click clears;
// the tangency-propagation item of the faces field; in the widget display the OK button, which
// waits for what the context needs, and the fields' indicators, shown while the command is active.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SewingScenario.h"
#include "qar/zvnctx.h"

namespace {

class SewingDisplayScenarioTest : public SewingScenarioTest {
 protected:
  void SetUp() override {
    SewingScenarioTest::SetUp();
    QARSetSessionMessage("QARPrtModifySewingCom", "ErrorFace", QARUnicodeString("Faulty face "));
    QARSetSessionMessage("QARPrtModifySewingCom", "ErrorEdge", QARUnicodeString("Faulty edge "));
  }
  // The texts of the error indicators shown, in order.
  static Strings ErrorTexts() {
    Strings texts;
    for (const std::string& text : LabelTexts())
      if (text.rfind("Faulty face ", 0) == 0 || text.rfind("Faulty edge ", 0) == 0) texts.push_back(text);
    return texts;
  }
  static std::vector<QARZVNUIRep*> ErrorIndicators() {
    std::vector<QARZVNUIRep*> found;
    for (QARZVNUIRep* label : QARZVNUIRep::GetLiveLabels())
      if (label->GetEntryCount() > 0 && label->GetFirstText(1).str().rfind("Faulty ", 0) == 0) found.push_back(label);
    return found;
  }
};

// The error elements of the feature, numbered from 1 in the order of its list: a face with the
// face message, an edge with the edge message, each drawn as an information.
TEST_P(SewingDisplayScenarioTest, TheErrorElementsAreShownNumberedWhenAFieldIsEntered) {
  Start();
  user->Pick("Surface.2");
  LeaveErrorGeometry({{1, 2}, {2, 1}});
  ClickField(kFacesField);
  EXPECT_EQ(ErrorTexts(), (Strings{"Faulty face 1", "Faulty edge 2"}));
  for (QARZVNUIRep* label : ErrorIndicators()) {
    const QARFeatureIndicatorRecord* record = label->GetRecord(1);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->icon, "I_StInfoP2.bmp");
    EXPECT_EQ(record->colour, 246);
    EXPECT_TRUE(label->GetReferenceSpec(1)) << "the label stands on the error element";
  }
  // Entering another field shows them again, once.
  ClickField(kSurfaceField);
  EXPECT_EQ(ErrorTexts(), (Strings{"Faulty face 1", "Faulty edge 2"}));
  user->Cancel();
  EXPECT_TRUE(ErrorTexts().empty()) << "Cancel takes the indicators away";
}

// A click on an error indicator takes them all away, forgets the error elements and makes the
// surface field current again.
TEST_P(SewingDisplayScenarioTest, AClickOnAnErrorIndicatorClearsThemAll) {
  Start();
  user->Pick("Surface.2");
  LeaveErrorGeometry({{1, 2}, {2, 2}, {1, 1}});
  ClickField(kFacesField);
  const std::vector<QARZVNUIRep*> labels = ErrorIndicators();
  ASSERT_EQ(labels.size(), 3u);
  {
    QARUserEvent click;
    labels[1]->UserActivates();
  }
  EXPECT_TRUE(ErrorTexts().empty());
  QARISpecAttrAccess_var access(SewFeature());
  ASSERT_TRUE(access);
  const QARSpecAttrKey key = access->GetAttrKey("listErrorGeom1");
  EXPECT_TRUE(key.str().empty() || access->GetListSize(key) == 0) << "the error elements are forgotten";
  EXPECT_TRUE(Running());
  EXPECT_TRUE(Sews("Surface.2"));
  // Entering a field again shows nothing more.
  ClickField(kFacesField);
  EXPECT_TRUE(ErrorTexts().empty());
  user->OK();
  EXPECT_FALSE(Running());
}

// The error elements of an edited sew surface are shown as its edit opens.
TEST_P(SewingDisplayScenarioTest, TheEditOfAFailedSewSurfaceShowsItsErrorElements) {
  Start();
  user->Pick("Surface.2");
  user->OK();
  ASSERT_FALSE(Running());
  LeaveErrorGeometry({{2, 2}});
  Edit();
  EXPECT_EQ(ErrorTexts(), Strings{"Faulty face 1"});
  user->Cancel();
  EXPECT_TRUE(ErrorTexts().empty());
}

// Without a surface to sew there is nothing to show the error elements on.
TEST_P(SewingDisplayScenarioTest, WithoutASurfaceTheErrorElementsAreNotShown) {
  Start();
  LeaveErrorGeometry({{1, 2}});
  ClickField(kFacesField);
  EXPECT_TRUE(ErrorTexts().empty());
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Generations, SewingDisplayScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

// The widget display's OK button: in the part once the surface is there, on a support once the
// support and the surface both are.
TEST_F(SewingScene, TheWidgetOKButtonWaitsForWhatTheContextNeeds) {
  generation = Generation::Widget;
  Start();
  EXPECT_FALSE(OKOffered());
  user->Pick("Surface.1");
  EXPECT_TRUE(OKOffered());
  user->Cancel();

  for (const SewContext context : {SewContext::Volume, SewContext::Surface}) {
    SCOPED_TRACE(context == SewContext::Volume ? "volume" : "surface support");
    MakeScene(false, true);
    Start(context);
    EXPECT_FALSE(OKOffered());
    user->Pick(context == SewContext::Volume ? "Volume.1" : "Surface.Box");
    EXPECT_FALSE(OKOffered());
    user->Pick("Surface.1");
    EXPECT_TRUE(OKOffered());
    user->OK();
    EXPECT_FALSE(Running());
  }
}

// The widget fields' 3D indicators are shown while the command is active.
TEST_F(SewingScene, TheWidgetFieldsIndicatorsAreShownWhileTheCommandIsActive) {
  generation = Generation::Widget;
  MakeScene(false, true);
  Start(SewContext::Volume);
  for (const char* field : {kSurfaceField.widget, kFacesField.widget, kVolumeSupportField.widget}) {
    auto* selector = QARWidgetControl<QARKstVidSelectorBase>(field);
    ASSERT_NE(selector, nullptr) << field;
    EXPECT_TRUE(selector->GetIndicatorVisibility()) << field;
  }
  user->Cancel();
}

// The tangency-propagation item of the widget's faces field.
TEST_F(SewingScene, TheTangencyItemIsAlwaysOfferedAndHandsOverItsNotification) {
  QARSetSessionMessage("QARPrtSewSurfacePanelVidWidget", "TangencyPropagation", QARUnicodeString("<Tangency>"));
  QARIZVNCtxItem_var item(
      QARBaseUnknown_var::Adopt(QARClassDictionary::Get().CreateByName("QARPrtSewingTanPropCtxMenu")).get());
  ASSERT_TRUE(item);
  QARString name;
  EXPECT_EQ(item->GetName(name), S_OK);
  EXPECT_EQ(name.str(), "TanPropCtxMenu");
  QARUnicodeString title;
  EXPECT_EQ(item->GetTitle(title), S_OK);
  EXPECT_EQ(title.str(), "<Tangency>");
  QARString icon("unset");
  EXPECT_EQ(item->GetIconName(icon), S_OK);
  EXPECT_EQ(icon.str(), "");
  QARListValQARISpecObject_var none, some;
  some.Append(QARISpecObject_var(box.pad));
  for (const auto& selection : {none, some}) {
    unsigned char available = 0;
    unsigned long reserved = 7;
    EXPECT_EQ(item->IsAvailable(available, reserved, selection), S_OK);
    EXPECT_TRUE(available);
  }
  unsigned char separator = 1;
  EXPECT_EQ(item->IsSeparatorNeededBefore(separator), S_OK);
  EXPECT_FALSE(separator);
  QARIZVNCtxItem::QARZVNItemType type = QARIZVNCtxItem::QARZVNItemSubMenu;
  EXPECT_EQ(item->GetItemType(type), S_OK);
  EXPECT_EQ(type, QARIZVNCtxItem::QARZVNItemNotification);
  QARNotification* notification = nullptr;
  EXPECT_EQ(item->GetNotification(notification), S_OK);
  ASSERT_NE(notification, nullptr);
  EXPECT_STREQ(notification->IsA(), "QARPrtRemoveFaceTanPropNotification");
}

}  // namespace
