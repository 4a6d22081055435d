// The feature-panel library's selector fields and generic table as a user drives them: each click
// dispatches its control's static event to the subscribers, a control refuses what it cannot
// offer, and the contents (objects, menus, deleted rows) are what the panel and the user made.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "qar/kstselectors.h"
#include "qar/ksttable.h"
#include "qar/vidcheck.h"
#include "testkit/QARSessionTest.h"

namespace {

// A command listening to the controls' events and to the selectors' notifications.
class Spy : public QARCommand {
 public:
  // The spy registers for the notification by class name with no sender named.
  // ChooseDefaultSelection on a selector whose father is the spy is what ends up in
  // OnNotification.
  Spy() : QARCommand(nullptr, "Spy") {
    AddAnalyseNotificationCB(nullptr, QARZVNUIDefaultSelNotification::ClassName(), &Spy::OnNotification, nullptr);
  }
  // One dispatch adds one entry to events, senders and texts, so equal indexes describe the same
  // event. The text "-" marks arguments that are not QARKstEventArgs, which keeps them apart from
  // a Kst event whose string is empty.
  void OnEvent(QARBaseUnknown* sender, QARSYPEventArgs* args) {
    events.push_back(args->GetEventName());
    senders.push_back(sender);
    auto* kstArgs = dynamic_cast<QARKstEventArgs*>(args);
    texts.push_back(kstArgs ? kstArgs->GetString().str() : "-");
  }
  // Only the class name is kept, so a test can check which notification came and how many times,
  // but not who sent it.
  void OnNotification(QARCommand*, QARNotification* notification, void*) {
    notifications.push_back(notification->IsA());
  }

  // Subscribes the spy to one event of one control. The control must outlive neither the handler's
  // use nor the spy: the handler calls back into this object, so controls are let go before the
  // spy is released.
  void Listen(QARVidWidget* control, const QARSYPEvent* event) {
    auto* handler = new QARSYPWRefMethEventHandler<Spy>(this, &Spy::OnEvent);
    control->AddHandler(event, handler, 0);
    // Gives up the creator's reference once the control has been handed the handler. Without this
    // the handler would keep a reference that nobody releases.
    handler->Release();
  }

  // Nothing here is emptied automatically. A test that clears events alone, as the selector click
  // test does, must not index senders or texts by an event's position afterwards.
  std::vector<std::string> events;
  std::vector<QARBaseUnknown*> senders;
  std::vector<std::string> texts;
  std::vector<std::string> notifications;
};

// Fixture whose spy is both the father command of the controls and their listener. Tests hold
// their controls in local handles, which end with the test body and so before TearDown releases
// the spy.
class KstSelectorsTest : public QARSessionTest {
 protected:
  void SetUp() override {
    // The session is set up before the spy is created, and TearDown goes the other way round, so
    // the command lives entirely within the session.
    QARSessionTest::SetUp();
    spy_ = new Spy();
  }
  void TearDown() override {
    spy_->Release();
    QARSessionTest::TearDown();
  }
  template <class Control>
  QARHandle<Control> Make(const char* name) {
    // Adopt takes over the reference that new gives, so the handle's end releases the control. A
    // Control type needs a constructor taking the father command and a name.
    return QARHandle<Control>::Adopt(new Control(spy_, name));
  }
  // Raw pointer with one owning reference: taken in SetUp, given back in TearDown.
  Spy* spy_ = nullptr;
};

// Each case pairs a click method with the accessor of the event it must raise, both as pointers,
// so a further kind of click needs just one more row.
TEST_F(KstSelectorsTest, SelectorClicksDispatchTheirOwnEvents) {
  struct Case {
    bool (QARKstVidSelector::*click)();
    QARSYPEvent* (*event)();
    const char* name;
  } cases[] = {
      {&QARKstVidSelector::ClickEditor, &QARKstVidSelector::QARKstClickOnSelectorEditor, "QARKstClickOnSelectorEditor"},
      {&QARKstVidSelector::DoubleClickEditor, &QARKstVidSelector::QARKstDoubleClickOnSelectorEditor,
       "QARKstDoubleClickOnSelectorEditor"},
      {&QARKstVidSelector::ClickIndicator, &QARKstVidSelector::QARKstClickOnSelectorIndicator,
       "QARKstClickOnSelectorIndicator"},
      {&QARKstVidSelector::ClickIndicatorRemoveButton, &QARKstVidSelector::QARKstClickOnSelectorIndicatorRemoveButton,
       "QARKstClickOnSelectorIndicatorRemoveButton"},
      {&QARKstVidSelector::ClickIndicatorReplaceButton, &QARKstVidSelector::QARKstClickOnSelectorIndicatorReplaceButton,
       "QARKstClickOnSelectorIndicatorReplaceButton"},
  };
  auto selector = Make<QARKstVidSelector>("ProfileSelector");
  // All five events are subscribed before the first click. A click that also raised another case's
  // event would then show up as a second entry and fail the comparison.
  for (const Case& c : cases) spy_->Listen(selector.get(), c.event());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    spy_->events.clear();
    EXPECT_TRUE(((*selector).*c.click)());
    EXPECT_EQ(spy_->events, std::vector<std::string>{c.name});
    // The senders are not cleared between cases, so the latest one is read from the end of the
    // list.
    EXPECT_EQ(spy_->senders.back(), selector.get());
  }
}

// A refused click must do two things: return false and dispatch nothing. Both events are listened
// to from the start so that the final empty check covers every refusal.
TEST_F(KstSelectorsTest, SelectorRefusesClicksItCannotOffer) {
  auto selector = Make<QARKstVidSelector>("DirectionSelector");
  spy_->Listen(selector.get(), QARKstVidSelector::QARKstClickOnSelectorIndicator());
  spy_->Listen(selector.get(), QARKstVidSelector::QARKstClickOnSelectorEditor());

  selector->SetIndicatorVisibility(0);
  EXPECT_FALSE(selector->ClickIndicator());
  // The indicator is made visible again so that the next refusal can come only from the selector
  // having no indicator, not from the visibility flag left at 0.
  selector->SetIndicatorVisibility(1);
  selector->SetSelectorWithoutIndicator();
  EXPECT_FALSE(selector->ClickIndicator());
  selector->SetEnableFlag(0);
  EXPECT_FALSE(selector->ClickEditor());
  EXPECT_TRUE(spy_->events.empty());
}

TEST_F(KstSelectorsTest, SelectorShowsItsObjectOrItsNoSelectionText) {
  auto selector = Make<QARKstVidSelector>("LimitSelector");
  auto plane = QARSpecObject_var::Adopt(QARSpecObject::Create("Pad", "Plane.1"));
  selector->SetNoSelectionText("No selection", 125, 1, 0);
  EXPECT_EQ(selector->GetText().str(), "No selection");

  // The object and the displayed text are set by separate calls. A panel that changes one has to
  // change the other too, both when filling the selector and when emptying it.
  selector->AddElement(plane.get());
  selector->SetText("Plane.1");
  EXPECT_EQ(selector->GetFeatureInSelector(), plane.get());
  EXPECT_EQ(selector->GetText().str(), "Plane.1");

  selector->SetText("");
  // Adding a null element is how the selector is emptied: GetFeatureInSelector gives null again,
  // and with the text empty as well the no-selection text comes back.
  selector->AddElement(nullptr);
  EXPECT_EQ(selector->GetFeatureInSelector(), nullptr);
  EXPECT_EQ(selector->GetText().str(), "No selection");
}

TEST_F(KstSelectorsTest, MenusJoinInOrderAndANewMenuReplacesTheOld) {
  const QARGuiContextualMenuData menu =
      QARGuiContextualMenuData("QARZVNWireframeCategory", "QARZVNPlaneMenu") |
      QARGuiContextualMenuData(nullptr, nullptr) |
      QARGuiContextualMenuData(nullptr, "QARZVNSketchBased", "I_Sketcher", "ZVNSketchStacked", "");
  using Items = std::vector<std::pair<std::string, std::string>>;
  // Three operands give two items, because the entry built from two nulls adds nothing. A null
  // first name with a real second one is kept, and reads back as an empty string.
  EXPECT_EQ(menu.GetItems(), (Items{{"QARZVNWireframeCategory", "QARZVNPlaneMenu"}, {"", "QARZVNSketchBased"}}));
  // GetEntries counts from 0, unlike the toolkit lists in these tests, which count from 1. Index 1
  // is therefore the sketch entry, whose fourth constructor argument is read back as text1.
  EXPECT_EQ(menu.GetEntries()[1].text1.str(), "ZVNSketchStacked");
  EXPECT_TRUE(QARGuiContextualMenuData(nullptr, nullptr).IsEmpty());

  auto selector = Make<QARKstVidSelector>("LimitSelector");
  selector->SetContextualMenu(menu);
  selector->SetContextualMenu(QARGuiContextualMenuData(nullptr, "QARZVNRemoveMenu"));
  EXPECT_EQ(selector->GetContextualMenu().GetItems(), (Items{{"", "QARZVNRemoveMenu"}}));
  selector->ResetContextualMenu();
  EXPECT_TRUE(selector->GetContextualMenu().IsEmpty());
}

// With no menu the choice is refused and no notification goes out. With QARZVNForceDefaultSelMenu
// in the menu it returns true and the father command is notified once.
TEST_F(KstSelectorsTest, DefaultSelectionIsAskedOfTheCommandOnlyWhenTheMenuOffersIt) {
  auto selector = Make<QARKstVidSelector>("DirectionSelector");
  EXPECT_FALSE(selector->ChooseDefaultSelection());
  EXPECT_TRUE(spy_->notifications.empty());

  selector->SetContextualMenu(QARGuiContextualMenuData(nullptr, "QARZVNForceDefaultSelMenu"));
  EXPECT_TRUE(selector->ChooseDefaultSelection());
  EXPECT_EQ(spy_->notifications, std::vector<std::string>{"QARZVNUIDefaultSelNotification"});
}

TEST_F(KstSelectorsTest, MultiSelectorRemoveAndReplaceButtonsDesignateEntries) {
  auto faces = Make<QARKstVidMultiSelector>("FacesSelector");
  auto a = QARSpecObject_var::Adopt(QARSpecObject::Create("Pad", "Face.1"));
  auto b = QARSpecObject_var::Adopt(QARSpecObject::Create("Pad", "Face.2"));
  // The flag label is taken when an entry is added. Changing it later affects only the additions
  // that follow, so entry 1 keeps "Face" while entry 3 gets "Other face".
  faces->SetFlagLabel("Face");
  faces->AddObjectToMultiSelector(a.get());
  // A null object is still an entry and takes position 2, so Face.2 lands at position 3 and the
  // list has three items.
  faces->AddObjectToMultiSelector(nullptr);
  faces->SetFlagLabel("Other face");
  faces->AddObjectToMultiSelector(b.get());
  // Each entry is shown by an item selector of its own, with the flag label of its addition.
  const QARListPtr<QARVidWidget> items = faces->GetItemList();
  // Stops the test here if the count is wrong, since the lines below index items up to 3.
  ASSERT_EQ(items.Size(), 3);
  auto* third = dynamic_cast<QARKstVidSelector*>(items[3]);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->GetFeatureInSelector(), b.get());
  EXPECT_EQ(third->GetFlagLabel().str(), "Other face");
  EXPECT_EQ(static_cast<QARKstVidSelector*>(items[1])->GetFlagLabel().str(), "Face");
  spy_->Listen(faces.get(), QARKstVidMultiSelector::QARKstClickOnMultiSelectorRemoveButton());
  spy_->Listen(faces.get(), QARKstVidMultiSelector::QARKstClickOnMultiSelectorReplaceButton());
  spy_->Listen(faces.get(), QARKstVidMultiSelector::QARKstVidMultiSelectorOpenList());

  EXPECT_TRUE(faces->OpenList());
  EXPECT_EQ(faces->GetPopUpListVisibility(), 1);
  // Positions count from 1: 3 designates Face.2. The replace button only designates the entry, and
  // the list still holds all three afterwards.
  EXPECT_TRUE(faces->ClickReplaceButton(3));
  EXPECT_EQ(faces->GetFeatureToReplace(), b.get());

  QARRawCollint positions;
  positions.Append(1);
  positions.Append(2);
  // From the entries Face.1, null, Face.2, removing positions 1 and 2 leaves only Face.2, which
  // becomes entry 1.
  EXPECT_TRUE(faces->ClickRemoveButton(positions));
  EXPECT_EQ(faces->GetFeatureToRemove(), a.get());
  ASSERT_EQ(faces->GetObjectList().Size(), 1);
  EXPECT_EQ(faces->GetObjectList()[1].get(), b.get());
  QARListValQARBaseUnknown_var deleted;
  QARListValQARUnicodeString names;
  // Both lists are filled by the call and stay in step. The removed null entry is counted too,
  // with an empty name, so two names come back.
  faces->GetListOfDeletedObjectInMultiTable(deleted, names);
  ASSERT_EQ(names.Size(), 2);
  EXPECT_EQ(names[1].str(), "Face.1");
  EXPECT_EQ(names[2].str(), "");
  EXPECT_EQ(spy_->events,
            (std::vector<std::string>{"QARKstVidMultiSelectorOpenList", "QARKstClickOnMultiSelectorReplaceButton",
                                      "QARKstClickOnMultiSelectorRemoveButton"}));

  // Emptying the list also closes the pop-up that OpenList had shown.
  faces->EmptyListObject();
  EXPECT_EQ(faces->GetObjectList().Size(), 0);
  EXPECT_EQ(faces->GetPopUpListVisibility(), 0);
}

// The remove button given an entry twice removes it once: the others stay, and the deleted
// objects are the entries removed, each once.
TEST_F(KstSelectorsTest, MultiSelectorRemoveButtonTakesAnEntryGivenTwiceOnce) {
  auto faces = Make<QARKstVidMultiSelector>("FacesSelector");
  auto a = QARSpecObject_var::Adopt(QARSpecObject::Create("Pad", "Face.1"));
  auto b = QARSpecObject_var::Adopt(QARSpecObject::Create("Pad", "Face.2"));
  auto c = QARSpecObject_var::Adopt(QARSpecObject::Create("Pad", "Face.3"));
  for (QARSpecObject* face : {a.get(), b.get(), c.get()}) faces->AddObjectToMultiSelector(face);
  QARRawCollint positions;
  // Positions refer to the list as it stood before the click. If 2, 2, 1 were applied one after
  // the other to a shrinking list, the second 2 would take Face.3, the entry that must stay.
  for (const int position : {2, 2, 1}) positions.Append(position);
  EXPECT_TRUE(faces->ClickRemoveButton(positions));
  ASSERT_EQ(faces->GetObjectList().Size(), 1);
  EXPECT_EQ(faces->GetObjectList()[1].get(), c.get());
  // The feature to remove is the one at the first position given, not the lowest: 2 comes first,
  // so it is Face.2.
  EXPECT_EQ(faces->GetFeatureToRemove(), b.get());
  QARListValQARBaseUnknown_var deleted;
  QARListValQARUnicodeString names;
  faces->GetListOfDeletedObjectInMultiTable(deleted, names);
  ASSERT_EQ(deleted.Size(), 2);
  // Deleted objects follow the order of the positions given, with the repeat dropped: Face.2 is
  // first and Face.1 second.
  EXPECT_EQ(deleted[2].get(), a.get());
}

TEST_F(KstSelectorsTest, MultiTableShowsTheListInItsMainSelectorColumn) {
  auto faces = Make<QARKstVidMultiSelector>("FaceToLimitSelector");
  auto a = QARSpecObject_var::Adopt(QARSpecObject::Create("Pad", "Face.1"));
  auto b = QARSpecObject_var::Adopt(QARSpecObject::Create("Pad", "Face.2"));
  faces->AddObjectToMultiSelector(a.get());
  faces->AddObjectToMultiSelector(b.get());
  QARKstVidGenericTable* table = faces->GetMultiTable();
  table->AddAutoIndexColumn();
  table->AddColumnForSelector("Face", "Face_To_Limit", 90);
  table->AddColumnForButton("Invert", "Invert_Direction", "");
  // Each call puts a selector in the next free row of that column, so three calls make three rows.
  for (int row = 0; row < 3; ++row) faces->AddSelectorInColumn("Face_To_Limit");
  // The button column is still empty, so its first button goes in row 1 and the row count stays at
  // 3.
  EXPECT_NE(faces->AddButtonInColumn("Invert_Direction"), nullptr);
  EXPECT_EQ(faces->GetNumberOfRowsInMultiTable(), 3);

  faces->RefreshMainSelectorInMultiTable(2);
  // Looks the cell up afresh at each call. The cast is unchecked, so the property must be that of
  // a selector column and the row must exist.
  auto cell = [&](int row) {
    return static_cast<QARKstVidSelector*>(faces->GetItemAtRowWithPropertyInMultiTable(row, "Face_To_Limit"));
  };
  EXPECT_EQ(cell(1)->GetFeatureInSelector(), a.get());
  EXPECT_EQ(cell(2)->GetFeatureInSelector(), b.get());
  // The list has two entries for three rows; the row beyond the end of the list shows an empty
  // selector.
  EXPECT_EQ(cell(3)->GetFeatureInSelector(), nullptr);

  spy_->Listen(faces.get(), QARKstVidMultiSelector::QARKstVidMultiSelectorRemoveRowInMultiTable());
  EXPECT_TRUE(faces->RemoveRowByUser(1));
  EXPECT_EQ(faces->GetDeletedRowInMultiTable(), 1);
  ASSERT_EQ(faces->GetListOfDeletedItemContentInMultiTable().Size(), 1);
  // The deleted content is what the selector cell showed, Face.1, rather than the cell widget
  // itself.
  EXPECT_EQ(faces->GetListOfDeletedItemContentInMultiTable()[1].get(), a.get());
  EXPECT_EQ(spy_->events, std::vector<std::string>{"QARKstVidMultiSelectorRemoveRowInMultiTable"});

  // An associated table of the panel is held weakly.
  auto layout = Make<QARKstVidGenericTable>("LimitedFacesTable");
  faces->SetAssociatedGenericTable(layout.get());
  EXPECT_EQ(faces->GetAssociatedGenericTable(), layout.get());
  // This drops the handle that kept the table alive. The multi-selector then answers null instead
  // of a dangling pointer, so callers have to test the result.
  layout = nullptr;
  EXPECT_EQ(faces->GetAssociatedGenericTable(), nullptr);
}

// A panel lays out the multi-table through the multi-selector itself, as the remove-face panel's
// limited faces: the columns come in the order added, each of its kind, title and width.
TEST_F(KstSelectorsTest, MultiSelectorAddsTheColumnsOfItsMultiTable) {
  auto faces = Make<QARKstVidMultiSelector>("FaceToLimitSelector");
  faces->AddAutoIndexColumn("No.", 20);
  faces->AddColumnForSelector("Face", "Face_To_Limit", 90);
  faces->AddColumnForLabel("Kind", "Kind", 60);
  faces->AddColumnForParameter("Offset", "Offset", 70);
  faces->AddColumnForButton("Invert", "Invert_Direction", 40);
  QARKstVidGenericTable* table = faces->GetMultiTable();
  using Kind = QARKstVidGenericTable::ColumnKind;
  const std::vector<std::pair<Kind, std::string>> expected = {{Kind::AutoIndexColumn, "Auto_Index"},
                                                              {Kind::SelectorColumn, "Face_To_Limit"},
                                                              {Kind::LabelColumn, "Kind"},
                                                              {Kind::ParameterColumn, "Offset"},
                                                              {Kind::ButtonColumn, "Invert_Direction"}};
  ASSERT_EQ(table->GetNumberOfColumns(), 5);
  for (int column = 1; column <= 5; ++column) {
    // Columns count from 1 and the vector from 0, hence column - 1. The auto-index column is given
    // no property by the caller; it answers to "Auto_Index".
    EXPECT_EQ(table->GetColumnKind(column), expected[column - 1].first) << column;
    EXPECT_EQ(table->GetColumnProperty(column).str(), expected[column - 1].second) << column;
  }
  EXPECT_EQ(table->GetColumnWidth("Auto_Index"), 20);
  EXPECT_EQ(table->GetColumnWidth("Invert_Direction"), 40);
  faces->InitializeAllTitlesOfColumnsInMultiTable();
  EXPECT_EQ(table->GetColumnTitle("Face_To_Limit").str(), "Face");

  EXPECT_TRUE(dynamic_cast<QARKstVidLabel*>(faces->AddLabelInColumn("Kind")));
  EXPECT_TRUE(dynamic_cast<QARKstVidParameterFrame*>(faces->AddParameterInColumn("Offset")));
  // A cell is made only if its kind matches the column's. A label asked for in a selector column
  // gives null and adds no row, as the count below shows.
  EXPECT_EQ(faces->AddLabelInColumn("Face_To_Limit"), nullptr);
  // The label and the parameter are each the first cell of their own column, so they share row 1.
  EXPECT_EQ(faces->GetNumberOfRowsInMultiTable(), 1);
  // Nobody added this cell: the auto-index column has one as soon as the row exists.
  EXPECT_NE(faces->GetItemAtRowWithPropertyInMultiTable(1, "Auto_Index"), nullptr);
}

// Adds a table with three columns to the spy fixture: auto-index is column 1, "Elt" column 2 and
// "Limit_1" column 3. It starts with no rows, so each test builds its own.
class KstTableTest : public KstSelectorsTest {
 protected:
  void SetUp() override {
    KstSelectorsTest::SetUp();
    table_ = Make<QARKstVidGenericTable>("DomainTable");
    table_->AddAutoIndexColumn();
    table_->AddColumnForSelector("Element", "Elt", 80);
    table_->AddColumnForParameter("Depth", "Limit_1", 60);
    for (auto* event : {QARKstVidGenericTable::QARKstVidGenericTableClickInselector(),
                        QARKstVidGenericTable::QARKstVidGenericTableClickInSpinner(),
                        QARKstVidGenericTable::QARKstVidGenericTableRemoveRow(),
                        QARKstVidGenericTable::QARKstVidGenericTableMultiSelection()})
      spy_->Listen(table_.get(), event);
  }
  void TearDown() override {
    // The table is a fixture member and outlives the test body, so it has to be dropped by hand
    // before the base class releases the spy, its father command.
    table_ = nullptr;
    KstSelectorsTest::TearDown();
  }
  QARHandle<QARKstVidGenericTable> table_;
};

TEST_F(KstTableTest, CellsAreAddedColumnByColumnAndOfTheColumnsKind) {
  EXPECT_NE(table_->AddSelectorInColumn("Elt"), nullptr);
  EXPECT_NE(table_->AddSelectorInColumn("Elt"), nullptr);
  EXPECT_NE(table_->AddParameterInColumn("Limit_1"), nullptr);
  EXPECT_EQ(table_->AddSelectorInColumn("Limit_1"), nullptr);
  EXPECT_EQ(table_->AddButtonInColumn("Missing"), nullptr);
  // The number of rows is that of the longest column: two selectors against one parameter make 2,
  // and the two refused additions do not count.
  EXPECT_EQ(table_->GetNumberOfRows(), 2);

  QARString property;
  int row = -1;
  ASSERT_TRUE(table_->GetPropertyAndRowOfItem(table_->GetItemAtRowWithProperty(2, "Elt"), property, row));
  EXPECT_EQ(property.str(), "Elt");
  EXPECT_EQ(row, 2);
  EXPECT_TRUE(dynamic_cast<QARKstVidParameterFrame*>(table_->GetItemAtRowWithProperty(1, "Limit_1")));
  // Rows count from 1 here, so row 0 has no item and the lookup gives null.
  EXPECT_EQ(table_->GetItemAtRowWithProperty(0, "Elt"), nullptr);

  // The auto-index cells number the rows; the comment stands in the current cell's row.
  EXPECT_EQ(table_->GetCommentInAutoIndexCell(1).str(), "1");
  // The comment calls take no row and work on the current item's, so a current cell must be set
  // first. The comment stands in place of the row number until it is reset.
  table_->SetCurrentItem(table_->GetItemAtRowWithProperty(2, "Elt"));
  table_->AddCommentInAutoIndexCell("*");
  EXPECT_EQ(table_->GetCommentInAutoIndexCell(2).str(), "*");
  EXPECT_EQ(table_->GetCommentInAutoIndexCell(1).str(), "1");
  table_->ResetCommentInAutoIndexCell();
  EXPECT_EQ(table_->GetCommentInAutoIndexCell(2).str(), "2");
  // A title given with AddColumnForSelector is not shown at once; it reads as empty until
  // InitializeAllTitlesOfColumns has run.
  EXPECT_EQ(table_->GetColumnTitle("Elt").str(), "");
  table_->InitializeAllTitlesOfColumns();
  EXPECT_EQ(table_->GetColumnTitle("Elt").str(), "Element");
}

TEST_F(KstTableTest, ClickingACellMakesItCurrentAndRaisesTheEventOfItsKind) {
  table_->AddSelectorInColumn("Elt");
  table_->AddParameterInColumn("Limit_1");

  EXPECT_TRUE(table_->ClickCell(1, "Limit_1"));
  EXPECT_TRUE(table_->ClickCell(1, "Elt", "RightClick"));
  // Row 2 does not exist, so the click is refused: no third event is recorded and the current item
  // stays the selector clicked before.
  EXPECT_FALSE(table_->ClickCell(2, "Elt"));
  EXPECT_EQ(spy_->events,
            (std::vector<std::string>{"QARKstVidGenericTableClickInSpinner", "QARKstVidGenericTableClickInselector"}));
  // The optional third argument of ClickCell travels as the event's string. When it is left out
  // the string is empty.
  EXPECT_EQ(spy_->texts, (std::vector<std::string>{"", "RightClick"}));
  EXPECT_EQ(table_->GetCurrentItem(), table_->GetItemAtRowWithProperty(1, "Elt"));
  int row = -1, column = -1;
  ASSERT_TRUE(table_->GetRowAndColumnItem(row, column));
  EXPECT_EQ(row, 1);
  // The auto-index column is counted, which makes "Elt" column 2.
  EXPECT_EQ(column, 2);
}

// A row of a button column takes a button, then a label: the label is the button's caption, in
// the same row, not a cell of its own; a click on the row is the button's, and the caption goes
// with its row.
TEST_F(KstTableTest, ALabelAddedToAButtonColumnIsTheCaptionOfItsLastButton) {
  table_->AddColumnForButton("Type", "Type", 60);
  spy_->Listen(table_.get(), QARKstVidGenericTable::QARKstVidGenericTableClickInButton());
  EXPECT_EQ(table_->AddLabelInColumn("Type"), nullptr);  // no button to caption yet
  QARVidWidget* first = table_->AddButtonInColumn("Type");
  auto* caption = dynamic_cast<QARKstVidLabel*>(table_->AddLabelInColumn("Type"));
  ASSERT_NE(caption, nullptr);
  caption->SetText("Simple");
  EXPECT_EQ(table_->AddLabelInColumn("Type"), nullptr);  // that button has its caption
  // The caption is a child of its button, so the row lookup finds the button and the caption needs
  // GetLabelOfButtonAtRow.
  EXPECT_EQ(caption->GetFather(), first);
  EXPECT_EQ(table_->GetNumberOfRows(), 1);
  EXPECT_EQ(table_->GetItemAtRowWithProperty(1, "Type"), first);
  EXPECT_EQ(table_->GetLabelOfButtonAtRow(1, "Type"), caption);

  QARVidWidget* second = table_->AddButtonInColumn("Type");
  EXPECT_EQ(table_->GetLabelOfButtonAtRow(2, "Type"), nullptr);
  EXPECT_EQ(table_->GetNumberOfRows(), 2);
  EXPECT_TRUE(table_->ClickCell(1, "Type"));
  EXPECT_EQ(spy_->events, std::vector<std::string>{"QARKstVidGenericTableClickInButton"});

  // RemoveRow counts from 0, whereas RemoveRowByUser, ClickCell and the lookups count from 1. Row
  // 0 is thus the captioned first button, and the second one moves up to row 1.
  table_->RemoveRow(0);
  EXPECT_EQ(table_->GetItemAtRowWithProperty(1, "Type"), second);
  EXPECT_EQ(table_->GetLabelOfButtonAtRow(1, "Type"), nullptr);
  // The remaining button has no caption yet, so a label is accepted again and goes to it.
  EXPECT_NE(table_->AddLabelInColumn("Type"), nullptr);
  table_->DeleteAllRows();
  EXPECT_EQ(table_->GetLabelOfButtonAtRow(1, "Type"), nullptr);
}

TEST_F(KstTableTest, RemovingARowKeepsWhatItHeldAsDeletedContent) {
  auto edge = QARSpecObject_var::Adopt(QARSpecObject::Create("Pad", "Edge.1"));
  for (int i = 0; i < 2; ++i) table_->AddSelectorInColumn("Elt");
  static_cast<QARKstVidSelector*>(table_->GetItemAtRowWithProperty(2, "Elt"))->AddElement(edge.get());
  QARVidWidget* kept = table_->GetItemAtRowWithProperty(1, "Elt");

  // 0 means that no row has been deleted, which is unambiguous because deleted rows are numbered
  // from 1.
  EXPECT_EQ(table_->GetDeletedRow(), 0);
  EXPECT_TRUE(table_->RemoveRowByUser(2));
  EXPECT_EQ(spy_->events, std::vector<std::string>{"QARKstVidGenericTableRemoveRow"});
  EXPECT_EQ(table_->GetDeletedRow(), 2);
  ASSERT_EQ(table_->GetListOfDeletedItemContent().Size(), 1);
  EXPECT_EQ(table_->GetListOfDeletedItemContent()[1].get(), edge.get());
  EXPECT_EQ(table_->GetNumberOfRows(), 1);
  // The row that stays keeps its own widget; cells are not rebuilt when another row goes.
  EXPECT_EQ(table_->GetItemAtRowWithProperty(1, "Elt"), kept);
  // One row is left, so row 4 is refused.
  EXPECT_FALSE(table_->RemoveRowByUser(4));
}

TEST_F(KstTableTest, SeveralRowsAreSelectedOnlyWhenTheTableAllowsIt) {
  QARRawCollint rows;
  rows.Append(3);
  rows.Append(1);
  // Refused while multiple selection is off, and without an event: the single event checked at the
  // end comes from the second call.
  EXPECT_FALSE(table_->SelectRows(rows));
  table_->SetAllowMultiSelection(1);
  EXPECT_TRUE(table_->SelectRows(rows));
  const QARRawCollint selected = table_->GetSelected();
  ASSERT_EQ(selected.Size(), 2);
  // The selection comes back in ascending order, whatever the order given: 3, 1 is read as 1, 3.
  EXPECT_EQ(selected[1], 1);
  EXPECT_EQ(selected[2], 3);
  EXPECT_EQ(spy_->events, std::vector<std::string>{"QARKstVidGenericTableMultiSelection"});
}

TEST_F(KstSelectorsTest, EventsNeedTheToolkitsFactoryAndAreMadeOnce) {
  QARVidSetEventFactoryAbsent(true);
  // Without the factory the accessor returns null and files a check report naming the failed
  // expression, so a caller must be ready for a null event.
  EXPECT_EQ(QARKstVidSelector::QARKstClickOnSelectorEditor(), nullptr);
  ASSERT_FALSE(QARVidCheckReports().empty());
  EXPECT_EQ(QARVidCheckReports().back().expression.str(), "pEventFactory");

  QARVidSetEventFactoryAbsent(false);
  QARSYPEvent* event = QARKstVidSelector::QARKstClickOnSelectorEditor();
  ASSERT_NE(event, nullptr);
  EXPECT_STREQ(event->GetName(), "QARKstClickOnSelectorEditor");
  // The earlier failure is not remembered: the event is made once the factory is back, and later
  // calls return the same object. Subscribers and dispatch can therefore identify it by its
  // address.
  EXPECT_EQ(QARKstVidSelector::QARKstClickOnSelectorEditor(), event);
}

}  // namespace
