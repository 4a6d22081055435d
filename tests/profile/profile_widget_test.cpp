// The profile definition command through its widget dialog, shown when the host asks for widget
// panels on a pad's profile: the choice of the dialog, edges and sketches taken through the
// widget's rows and mode buttons, a row's remove button and the restoring Cancel.
#include <gtest/gtest.h>

#include "profile/QARPrtProfilePanelVid.h"
#include "profile/QARPrtProfilePanelVidWidget.h"
#include "profile_support.h"
#include "qar/sypintrospection.h"
#include "qar/vidcheck.h"
#include "qar/widgets.h"

namespace profiletest {
namespace {

// The command picks its panel when Start() runs, so SetUp() does no more than prepare the choice,
// and a test calls Start() itself once its profile and flags are as it wants them. Dialog() and
// Widget() read the running command without checks: they are for use after Start() with the widget
// panel, and Widget() may not be called while the classic panel is up.
class ProfileWidgetTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    QARSetVidDisplayRequired(true);
    // The host enters the widget's description from the builder registered under its name, as
    // a style's class factory asks for it.
    QARBaseUnknown_var made = QARBaseUnknown_var::Adopt(
        QARClassDictionary::Get().CreateByName("QARPrtProfilePanelVidWidgetSYPMetaClassBuilder"));
    // The dictionary gives the base type, so the cast also tells whether the name leads to a
    // builder at all. The raw pointer is good as long as made holds the object.
    auto* builder = dynamic_cast<QARSYPMetaClassBuilder*>(made.get());
    ASSERT_NE(builder, nullptr);
    builder->CreateMetaClass();
  }
  QARPrtProfilePanelVid* Dialog() const { return static_cast<QARPrtProfilePanelVid*>(command->GiveMyVidPanel()); }
  QARPrtProfilePanelVidWidget* Widget() const { return Dialog()->GetWidget(); }
  // The rows' texts as the list view shows them.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    QARVidMdlStandardList* model = Widget()->GetListView()->GetSourceModel();
    for (int row = 0; row < model->GetRowNumber(model->GetRoot(0)); ++row) {
      // A row without a data block adds an empty text instead of being skipped, so the result has
      // as many entries as the list has rows, which the tests on Rows().size() need.
      auto* block = dynamic_cast<QARSYPDataBlock*>(model->GetElement(model->CreateIndex(row, 0, model->GetRoot(0))));
      QARUnicodeString text;
      if (block) QARBoxingOfQARUnicodeString::Unbox(block->GetProperty("SupportProp"), text);
      rows.push_back(text.str());
    }
    return rows;
  }
};

struct PanelChoiceCase {
  const char* name;
  bool widgetRequired;
  bool profileOfPad;
  bool widget;
};

TEST_F(ProfileWidgetTest, TheWidgetDialogIsShownForAPadsProfileWhenTheHostAsksForIt) {
  const std::vector<PanelChoiceCase> cases = {
      {"widgets asked, pad", true, true, true},
      {"classic panels asked", false, true, false},
      {"widgets asked, a feature the widget does not serve", true, false, false},
  };
  for (const PanelChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp() turns the widget flag on, so the case's own value is set after it, and before
    // Start(), where the command chooses its panel.
    SetUp();
    QARSetVidDisplayRequired(c.widgetRequired);
    // Putting the profile under feature takes the case away from the pad, so the classic panel is
    // expected although the host asks for widgets.
    if (!c.profileOfPad) feature->InsertChild(profile);
    Start();

    // The two panels exclude each other: the one not chosen is null, which is why Dialog() and
    // Widget() are used in the branch below alone.
    EXPECT_EQ(command->GiveMyVidPanel() != nullptr, c.widget);
    EXPECT_EQ(command->GiveMyPanel() != nullptr, !c.widget);
    EXPECT_EQ(command->GetVIDPanelVisibilityFlag(), c.widget);
    if (c.widget) {
      EXPECT_TRUE(QARVidCheckReports().empty());
      EXPECT_EQ(Dialog()->GetVisibleFlag(), 1);
      EXPECT_EQ(Dialog()->GetStandardButtons(), QARVidButtonOK | QARVidButtonCancel);
      EXPECT_EQ(Dialog()->GetTitle().str(), "Profile Definition");
      EXPECT_EQ(Widget()->GetSubElementButton()->GetCheckState(), QARVidChecked);
      EXPECT_EQ(Widget()->GetWholeGeometryButton()->GetCheckState(), QARVidUnchecked);
    }
    TearDown();
  }
}

// Picks gather into one element until a row of the list is clicked: Line.1 and Line.2 make one row
// whose text counts the edges, and after the click Line.3 becomes an element of its own.
// Elements() names an element by its first edge, so Line.2 does not show there.
TEST_F(ProfileWidgetTest, EdgesMakeRowsAndAClickOnTheListStartsANewElement) {
  Start();
  ASSERT_EQ(State(), "SubState");
  EXPECT_FALSE(Dialog()->GetButtonEnableFlag(QARVidButtonOK));

  PickEdge(box.sketch, "Line.1");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Sketch.1\\Sketch.1:Line.1 and 1 edge"}));
  PickEdge(box.sketch, "Line.2");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Sketch.1\\Sketch.1:Line.1 and 2 edges"}));
  EXPECT_TRUE(Dialog()->GetButtonEnableFlag(QARVidButtonOK));

  ASSERT_TRUE(Widget()->GetListView()->SelectRows({0}));
  int row = 0;
  // The list view counts its rows from 0 and the widget from 1, so selecting row 0 gives 1.
  // Starting at 0 shows that the widget wrote the value.
  Widget()->GetCurrentIndexList(row);
  EXPECT_EQ(row, 1);
  PickEdge(box.sketch, "Line.3");

  EXPECT_EQ(Elements(), (std::vector<std::string>{"Sketch.1:Line.1", "Sketch.1:Line.3"}));
  EXPECT_EQ(Rows().size(), 2u);
}

TEST_F(ProfileWidgetTest, TheWholeGeometryButtonTakesSketchesAndARowsRemoveButtonTakesThemOut) {
  Start();
  ASSERT_TRUE(Widget()->GetWholeGeometryButton()->PerformClick());
  ASSERT_EQ(State(), "ProfState");
  EXPECT_EQ(QARPrtModifyProfileCom::GetSubElementMode(), 0);

  PickFeature(sketch2);
  // A sketch taken whole is shown by its plain name, without the path and the edge count of a row
  // of edges.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Sketch.2"}));

  ASSERT_TRUE(Widget()->GetListView()->ActivateRowHandler(0, "OnRemoveGeometry"));
  int row = 0;
  // Row 0 of the view is row 1 here as well, and the index stays readable after the row itself has
  // gone.
  Widget()->GetFlyingOverIndexList(row);
  EXPECT_EQ(row, 1);
  EXPECT_TRUE(Elements().empty());
  EXPECT_TRUE(Rows().empty());
  EXPECT_FALSE(Dialog()->GetButtonEnableFlag(QARVidButtonOK));
}

// The two elements are added separately before the command starts, so they keep a row each, unlike
// two edges picked one after the other. The list before is read ahead of Start() and holds what
// Cancel must restore, the order included.
TEST_F(ProfileWidgetTest, CancelAfterARemovalThroughTheWidgetGivesTheProfileBack) {
  QARIPrtProfile_var(profile)->AddElement(QARISpecObject_var(SubElement(box.sketch, "Line.1").get()));
  QARIPrtProfile_var(profile)->AddElement(QARISpecObject_var(SubElement(box.sketch, "Line.2").get()));
  const std::vector<std::string> before = Elements();
  Start();
  ASSERT_EQ(Rows().size(), 2u);

  ASSERT_TRUE(Widget()->GetListView()->ActivateRowHandler(1, "OnRemoveGeometry"));
  EXPECT_EQ(Elements(), (std::vector<std::string>{"Sketch.1:Line.1"}));
  EXPECT_EQ(Rows().size(), 1u);

  ASSERT_TRUE(command->PushCancelButton());

  EXPECT_EQ(Elements(), before);
}

TEST_F(ProfileWidgetTest, AnEmptySelectionGreysTheSketchButtonKeepsTheCurrentRowAndStillStartsANewElement) {
  QARIPrtProfile_var(profile)->AddElement(QARISpecObject_var(SubElement(box.sketch, "Line.1").get()));
  Start();
  // A profile that already has an element opens in NulState, an empty one in SubState; selecting a
  // row is what moves the command on to SubState here.
  ASSERT_EQ(State(), "NulState");
  ASSERT_TRUE(Widget()->GetListView()->SelectRows({0}));
  ASSERT_EQ(State(), "SubState");

  ASSERT_TRUE(Widget()->GetListView()->SelectRows({}));

  EXPECT_EQ(Widget()->GetSketchEditionButton()->GetEnableFlag(), 0);
  EXPECT_EQ(Widget()->GetSketchEditionLabel()->GetEnableFlag(), 0);
  int row = 0;
  Widget()->GetCurrentIndexList(row);
  // Clearing the selection leaves the index at the 1 of the selection before, and yet the next
  // edge makes a second element instead of joining the first.
  EXPECT_EQ(row, 1);
  PickEdge(box.sketch, "Line.2");
  EXPECT_EQ(Elements().size(), 2u);
}

TEST_F(ProfileWidgetTest, TheStyleReadsTheFirstColumnsTitleAndBindsEachHandlerWithItsOwnArguments) {
  const QARSYPIntrospectionClass* description = QARSYPFindIntrospectionClass("QARPrtProfilePanelVidWidget");
  ASSERT_NE(description, nullptr);
  Start();

  const QARSYPIntrospectionClass::Property* title = description->FindProperty("NlsFirstColumnName");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->typeName.str(), "QARUnicodeString");
  QARUnicodeString text;
  ASSERT_TRUE(
      QARBoxingOfQARUnicodeString::Unbox(description->GetPropertyValue(Widget(), "NlsFirstColumnName").get(), text));
  EXPECT_EQ(text.str(), "Elements");
  EXPECT_FALSE(
      description->SetPropertyValue(Widget(), "NlsFirstColumnName", QARBoxingOfQARUnicodeString::Box("x").get()))
      << "the title is only read";

  struct Handler {
    const char* name;
    const char* arguments;
  };
  // The table is matched by position, so it follows the order in which the description lists its
  // handlers. The size is asserted first because the loop indexes both lists.
  const Handler expected[] = {{"OnClickSketchEdition", "QARSYPEventArgs"},
                              {"OnRowSelectionChanged", "QARVidMdlSelectionChangedEventArgs"},
                              {"OnClickSubElem", "QARSYPEventArgs"},
                              {"OnClickWholeGeom", "QARSYPEventArgs"},
                              {"OnRemoveGeometry", "QARSYPEventArgs"}};
  ASSERT_EQ(description->GetHandlers().size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(description->GetHandlers()[i].methodName.str(), expected[i].name);
    ASSERT_NE(description->GetHandlers()[i].argsMeta, nullptr);
    EXPECT_STREQ(description->GetHandlers()[i].argsMeta->GetName(), expected[i].arguments);
  }
}

TEST_F(ProfileWidgetTest, TheModeButtonsFollowTheModeTheCommandGives) {
  Start();
  // The states are given for the whole geometry button first, then the sub-element button. Mode 2
  // clears both, so InitializeRadioButton() also has to uncheck what the mode before had checked.
  const std::vector<std::pair<int, std::pair<int, int>>> cases = {{0, {QARVidChecked, QARVidUnchecked}},
                                                                  {1, {QARVidUnchecked, QARVidChecked}},
                                                                  {2, {QARVidUnchecked, QARVidUnchecked}}};
  for (const auto& [mode, states] : cases) {
    SCOPED_TRACE(mode);
    Widget()->InitializeRadioButton(mode);
    EXPECT_EQ(Widget()->GetWholeGeometryButton()->GetCheckState(), states.first);
    EXPECT_EQ(Widget()->GetSubElementButton()->GetCheckState(), states.second);
  }
}

TEST_F(ProfileWidgetTest, LayingTheDialogOutAgainShowsANewWidget) {
  Start();
  QARPrtProfilePanelVidWidget* first = Widget();

  // A widget pointer taken before BuildLayout() is out of date afterwards, so first is compared by
  // address and not used. Widget() asks the dialog again on each call and gets the new one.
  Dialog()->BuildLayout();

  EXPECT_NE(Widget(), first);
  EXPECT_EQ(Dialog()->GetApplicativeWidget(), Widget());
  EXPECT_STREQ(Widget()->GetResourceFilename(0).CastToCharPtr(), "QARPrtProfilePanelVidWidget");
}

}  // namespace
}  // namespace profiletest
