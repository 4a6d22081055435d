// The multi-pad widget panel driven as its definition command and the host drive it: a command
// that gives the dialog its feature, shows it and listens to the widget's three direction events.
// The domain table holds one row per domain with the editors of its two limit lengths (typing in
// one changes that domain only), the profile is read only, and the direction shows its element or
// the normal text with the menu that fits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/vid/QARPrtVidEventSubscription.h"
#include "multiprism/QARPrtMultiPrismPanelVid.h"
#include "multiprism/QARPrtMultiPrismPanelVidWidget.h"
#include "qar/features/multiprism.h"
#include "qar/features/part.h"
#include "qar/guimenus.h"
#include "qar/journal.h"
#include "testkit/QARMultiDomainSketch.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

using Strings = std::vector<std::string>;
using Widget = QARPrtMultiPrismPanelVidWidget;

// Event names noted by the listening command, in order of arrival. The list is static and outlives
// each test, so SetUp has to empty it.
Strings& Seen() {
  static Strings seen;
  return seen;
}

// What the multi-pad command does with the widget's events, reduced to noting them.
class ListeningCommand : public QARCommand {
 public:
  // Built without a father command: in these tests it is itself the father of the dialog.
  ListeningCommand() : QARCommand(nullptr, "ListeningCommand") {}
  void OnEvent(QARBaseUnknown*, QARSYPEventArgs* args) { Seen().push_back(args->GetEventName()); }
};

// Stands in for the multi-pad's definition command: it builds a part and a feature, opens the
// dialog on it and hands the widget to the test. Values are then read back from the feature, and
// the user's direction actions from the noted events.
class MultiPrismWidgetTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    Seen().clear();
    box_ = QARBuildBoxPart();
    command_ = new ListeningCommand();
  }
  void TearDown() override {
    // The dialog goes before the command, which is its father and the receiver of its widget's
    // events. The pointer is null when a test never started a dialog or has already released it.
    if (dialog_) dialog_->Release();
    command_->Release();
    // The handle is dropped before the base class ends the session that holds the feature.
    feature_ = nullptr;
    QARSessionTest::TearDown();
  }
  // A multi-pad on a new sketch of count squares.
  QARISpecObject_var MultiPad(int count) {
    QARSpecObject* sketch =
        QARAddMultiDomainSketch(("Sketch." + std::to_string(count)).c_str(), box_.body, QARMathPlane(), count);
    return QARIPrtMultiPrismFactory_var(box_.part)->CreateMultiPad(QARISpecObject_var(sketch));
  }
  // The command's start on feature: the dialog shown, the three events listened to.
  Widget* Start(const QARISpecObject_var& feature) {
    // Kept in the fixture so that the tests can compare the widget with the feature after the
    // start.
    feature_ = feature;
    dialog_ = new QARPrtMultiPrismPanelVid(command_);
    dialog_->SetFatherCommand(command_);
    // The feature is given before the panel is initialised and shown, and the widget is fetched
    // only afterwards. A caller gets null if the dialog's widget is of another type.
    dialog_->SetFeature(feature_);
    dialog_->InitializeWithOkCancelPreview();
    dialog_->SetVisibleFlag(1);
    auto* widget = dynamic_cast<Widget*>(dialog_->GetApplicativeWidget());
    if (!widget) return nullptr;
    for (QARSYPEvent* event :
         {Widget::QARPrtVidMultiPrismNotNormalDirectionClick(), Widget::QARPrtVidMultiPrismNormalDirectionClick(),
          Widget::QARPrtVidMultiPrismReverseDirectionClick()})
      QARPrtVidEventSubscription::Subscribe(widget, event, command_, &ListeningCommand::OnEvent);
    return widget;
  }
  // Null when the widget has no object of that name, or has one of another type.
  template <class Control>
  static Control* Child(Widget* widget, const char* name) {
    return dynamic_cast<Control*>(widget->RetrieveSypNamedObject(name));
  }
  // Domains and limits both count from 1. The handle leads to the feature's own parameter, which
  // allows the tests to compare addresses.
  static QARIQvoParm_var LengthOf(const QARISpecObject_var& feature, int domain, int limit) {
    return QARIPrtLimit_var(QARIMultiPrism_var(feature)->GetDomain(domain)->GetLimit(limit))->GetLength();
  }

  QARTestBoxPart box_{};
  ListeningCommand* command_ = nullptr;
  QARPrtMultiPrismPanelVid* dialog_ = nullptr;
  QARISpecObject_var feature_;
};

TEST_F(MultiPrismWidgetTest, TheTableHoldsOneRowPerDomainAndScrollsPastTen) {
  struct Case {
    int domains;
    float height;
  };
  // The height is 25 for the titles and 25 per row, up to ten rows: 3 domains give 25 + 75 = 100,
  // 12 give 25 + 250 = 275, and none leaves the titles' 25 alone.
  for (const Case& c : {Case{3, 100.0f}, Case{12, 275.0f}, Case{0, 25.0f}}) {
    SCOPED_TRACE(c.domains);
    Widget* widget = Start(MultiPad(c.domains));
    ASSERT_NE(widget, nullptr);
    auto* table = Child<QARKstVidGenericTable>(widget, "MPrismDomainList");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetNumberOfRows(), c.domains);
    EXPECT_FLOAT_EQ(table->GetWidgetListSize().x, 230.0f);
    EXPECT_FLOAT_EQ(table->GetWidgetListSize().y, c.height);
    EXPECT_EQ(table->GetColumnTitle("Auto_Index").str(), "Domain");
    EXPECT_EQ(table->GetColumnTitle("Limit_1").str(), "First limit");
    EXPECT_EQ(table->GetColumnTitle("Limit_2").str(), "Second limit");
    EXPECT_EQ(table->GetColumnWidth("Auto_Index"), 60);
    EXPECT_EQ(table->GetColumnWidth("Limit_2"), 80);
    for (int row = 1; row <= c.domains; ++row)
      for (int limit : {1, 2}) {
        auto* cell = dynamic_cast<QARVidCtl*>(table->GetItemAtRowWithProperty(row, limit == 1 ? "Limit_1" : "Limit_2"));
        // Compares addresses, not values: the cell must edit the feature's own length, since a
        // copy with an equal value would not carry the typing to the model.
        EXPECT_EQ(GetQvoParameterInVidFrameParameter(cell), LengthOf(feature_, row, limit).get());
      }
    // Released within the loop because the next case opens another dialog on the same command; the
    // null keeps TearDown from releasing this one twice.
    dialog_->Release();
    dialog_ = nullptr;
  }
}

TEST_F(MultiPrismWidgetTest, ALengthTypedInARowChangesThatDomainsLimitOnly) {
  Widget* widget = Start(MultiPad(3));
  auto* table = Child<QARKstVidGenericTable>(widget, "MPrismDomainList");
  auto* cell = dynamic_cast<QARKstVidParameterFrame*>(table->GetItemAtRowWithProperty(2, "Limit_2"));
  ASSERT_NE(cell, nullptr);
  ASSERT_EQ(cell->TypeValue(7.5), S_OK);
  // First limits start at 20 and second ones at 0, so after the typing only the second limit of
  // domain 2 may differ, at 7.5.
  for (int domain = 1; domain <= 3; ++domain) {
    EXPECT_DOUBLE_EQ(LengthOf(feature_, domain, 1)->GetRealValue(), 20.0);
    EXPECT_DOUBLE_EQ(LengthOf(feature_, domain, 2)->GetRealValue(), domain == 2 ? 7.5 : 0.0);
  }
  // The three events concern the direction, so a typed length must raise none of them.
  EXPECT_TRUE(Seen().empty());
}

TEST_F(MultiPrismWidgetTest, TheProfileIsShownReadOnly) {
  Widget* widget = Start(MultiPad(2));
  auto* profile = Child<QARKstVidSelector>(widget, "MPrismProfileSelector");
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->GetFeatureInSelector(), QARIMultiPrism_var(feature_)->GetSketch().get());
  // Read only shows in several ways at once: the selector is off, has no indicator and no button,
  // and its label is off with it.
  EXPECT_EQ(profile->GetEnableFlag(), 0);
  EXPECT_EQ(profile->HasIndicator(), 0);
  EXPECT_EQ(profile->GetButtonVisibility(), 0);
  EXPECT_EQ(profile->GetTooltipShortHelp().str(), "The sketch whose closed profiles are extruded");
  EXPECT_EQ(Child<QARVidGPLabel>(widget, "MPrismProfileLabel")->GetEnableFlag(), 0);
}

TEST_F(MultiPrismWidgetTest, TheDirectionShowsTheNormalTextOrItsElementWithTheMenuThatFits) {
  QARISpecObject_var made = MultiPad(2);
  QARSpecObject* line = QARSceneBuilder::AddLine("Line.z", box_.body, QARMathPoint(0, 0, 0), QARMathPoint(1, 0, 5));
  // Set before the start, so the panel opens on a picked direction and has to read it from the
  // feature.
  QARIMultiPrism_var(made)->SetDirectionElement(QARISpecObject_var(line));
  Widget* widget = Start(made);
  auto* direction = Child<QARKstVidSelector>(widget, "MPrismDirectionSelector");
  ASSERT_NE(direction, nullptr);
  EXPECT_EQ(direction->GetFeatureInSelector(), static_cast<QARBaseUnknown*>(line));
  std::vector<std::pair<std::string, std::string>> items = direction->GetContextualMenu().GetItems();
  // Ten entries with the default selection as the last. Once the direction is normal that entry
  // has nothing to do and goes, which leaves the nine counted below.
  ASSERT_EQ(items.size(), 10u);
  EXPECT_EQ(items.back().second, "QARZVNForceDefaultSelMenu");

  // The command makes the direction normal again and empties the field.
  QARIPrtMultiPrism_var(made)->SetNormalDirection();
  widget->SetDirectionSelector(QARISpecObject_var());
  EXPECT_EQ(direction->GetFeatureInSelector(), nullptr);
  EXPECT_EQ(direction->GetText().str(), "Normal to profile");
  EXPECT_EQ(direction->GetContextualMenu().GetItems().size(), 9u);

  widget->ManageSelectorFocus(true);
  EXPECT_EQ(direction->GetHasFocus(), 1);
  widget->ManageSelectorFocus(false);
  EXPECT_EQ(direction->GetHasFocus(), 0);
}

TEST_F(MultiPrismWidgetTest, TheUsersDirectionActionsReachTheCommandAsTheirEvents) {
  QARISpecObject_var made = MultiPad(2);
  Widget* widget = Start(made);
  auto* direction = Child<QARKstVidSelector>(widget, "MPrismDirectionSelector");
  // The default selection while the direction is normal means nothing.
  direction->SendNotification(direction, new QARZVNUIDefaultSelNotification());
  EXPECT_TRUE(direction->ClickEditor());
  EXPECT_TRUE(Child<QARVidCtlButton>(widget, "MPrismReverseDirectionBtn")->PerformClick());
  QARSpecObject* line = QARSceneBuilder::AddLine("Line.z", box_.body, QARMathPoint(0, 0, 0), QARMathPoint(1, 0, 5));
  // The listening command only notes events, so the test itself does what a pick would lead to: it
  // gives the line to the feature and then to the widget. Without this the default selection would
  // again mean nothing.
  QARIMultiPrism_var(made)->SetDirectionElement(QARISpecObject_var(line));
  widget->SetDirectionSelector(QARISpecObject_var(line));
  EXPECT_TRUE(direction->ChooseDefaultSelection());
  // Checks the order as well as the names: the editor's click, the reverse button, then the
  // default selection, one event each.
  EXPECT_EQ(Seen(), (Strings{"QARPrtVidMultiPrismNotNormalDirectionClick", "QARPrtVidMultiPrismReverseDirectionClick",
                             "QARPrtVidMultiPrismNormalDirectionClick"}));
}

}  // namespace
