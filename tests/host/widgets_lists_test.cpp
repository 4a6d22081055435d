// List views over a model of data blocks, as the profile panel drives them: rows made by a data
// block factory, the user's selection dispatched with its indexes, a row's button calling the
// block's handler with the row's view element as sender, and the typed properties of a block.
#include <gtest/gtest.h>

#include <vector>

#include "qar/vidmodels.h"
#include "testkit/QARSessionTest.h"

namespace {

// The subscriber of the list's events: it keeps what it was told.
class ListOwner : public QARCommand {
 public:
  ListOwner() : QARCommand(nullptr, "ListOwner") {}
  void OnRowSelectionChanged(QARBaseUnknown*, QARVidMdlSelectionChangedEventArgs* args) {
    // Stores a copy of the indexes per dispatch, empty selections included, so the size of the
    // outer vector counts the events received.
    selections.push_back(args->GetSelectedItems());
  }
  void OnRemoveGeometry(QARBaseUnknown* sender, QARSYPEventArgs* args) {
    // A plain pointer with no reference taken, meant for comparison while the view still has the
    // row element.
    removeSender = sender;
    removeEvent = args->GetEventName();
  }
  std::vector<std::vector<QARVidMdlIndex>> selections;
  QARBaseUnknown* removeSender = nullptr;
  std::string removeEvent;
};

class WidgetListsTest : public QARSessionTest {
 protected:
  void SetUp() override {
    // The base set-up comes first so that the session exists before any object is made in it.
    QARSessionTest::SetUp();
    owner = new ListOwner();
    view = new QARVidCtlListView(nullptr, "StructureListView");
    model = new QARVidMdlStandardList();
    factory = new QARSYPDataBlockFactory();
    // Blocks made by this factory start with an empty boxed string in SupportProp, and the
    // property's type name decides which values they accept.
    factory->AddProperty("SupportProp", "QARUnicodeString", 0, "", QARBoxingOfQARUnicodeString::Box(""), 1, 0, "");
    auto* remove = new QARSYPWRefMethEventHandler<ListOwner>(owner, &ListOwner::OnRemoveGeometry);
    // The handler is registered under a name, and ActivateRowHandler later looks it up by that
    // same name.
    factory->AddEventHandler("OnRemoveGeometry", remove);
    remove->Release();
    // The second template argument names the arguments class, which lets the method receive the
    // selection without casting.
    auto* selection = new QARSYPWRefMethEventHandler<ListOwner, QARVidMdlSelectionChangedEventArgs>(
        owner, &ListOwner::OnRowSelectionChanged);
    view->AddHandler(QARVidCtlAbstractItemsView::SelectionChanged(), selection, 0);
    selection->Release();
    view->SetSourceModel(model);
  }
  void TearDown() override {
    factory->Release();
    model->Release();
    view->Release();
    owner->Release();
    // The base tear-down comes last, so the objects are released while their session is still
    // there.
    QARSessionTest::TearDown();
  }
  void AppendRow(const char* text) {
    QARSYPDataBlock* block = factory->CreateDataBlock();
    // The value is written inside a transaction and before the block joins the model, so the row
    // is complete when it appears.
    block->BeginUpdateTransaction();
    EXPECT_TRUE(block->SetProperty("SupportProp", QARBoxingOfQARUnicodeString::Box(text)));
    block->EndUpdateTransaction(1);
    model->Append(block);
    // A default index addresses the whole list. Each call adds one to the update count, so three
    // appended rows give a count of 3.
    model->Update(QARVidMdlIndex());
    // The model holds its own reference after Append, so the row lives on.
    block->Release();
  }
  QARUnicodeString RowText(int row) const {
    QARUnicodeString text;
    // A row that does not exist gives a null element, the cast keeps it null, and the text stays
    // empty. This is why RowText(0) is "" after a reset.
    auto* block = dynamic_cast<QARSYPDataBlock*>(model->GetElement(model->CreateIndex(row, 0, model->GetRoot())));
    if (block) QARBoxingOfQARUnicodeString::Unbox(block->GetProperty("SupportProp"), text);
    return text;
  }
  ListOwner* owner = nullptr;
  QARVidCtlListView* view = nullptr;
  QARVidMdlStandardList* model = nullptr;
  QARSYPDataBlockFactory* factory = nullptr;
};

TEST_F(WidgetListsTest, RowsShowTheirBlocksAndAResetEmptiesTheModel) {
  for (const char* text : {"Sketch.1", "Pad.1\\Face.2", "Sketch.3"}) AppendRow(text);
  EXPECT_EQ(view->GetRowCount(), 3);
  EXPECT_EQ(model->GetRowNumber(model->GetRoot()), 3);
  EXPECT_EQ(RowText(1), QARUnicodeString("Pad.1\\Face.2"));
  EXPECT_EQ(model->GetUpdateCount(), 3);
  // The view reads its rows from the model, so emptying the model brings its row count to 0 with
  // no call on the view.
  model->Reset();
  EXPECT_EQ(view->GetRowCount(), 0);
  EXPECT_EQ(RowText(0), QARUnicodeString(""));
}

TEST_F(WidgetListsTest, AnIndexIsValidOnlyOnARowOfTheModel) {
  AppendRow("Sketch.1");
  AppendRow("Sketch.2");
  struct Case {
    int row, column;
    bool valid;
  };
  // With two rows, 0 and 1 are valid, and row 2 is the first past the end. Negative rows and
  // columns give an invalid index, for which the model returns no element.
  for (const Case& c :
       {Case{0, 0, true}, Case{1, 0, true}, Case{2, 0, false}, Case{-1, 0, false}, Case{0, -1, false}}) {
    const QARVidMdlIndex index = model->CreateIndex(c.row, c.column, model->GetRoot());
    EXPECT_EQ(index.IsValid(), c.valid) << c.row << "," << c.column;
    EXPECT_EQ(model->GetElement(index) != nullptr, c.valid) << c.row << "," << c.column;
  }
  // The root serves as parent when creating row indexes, yet it is not itself a valid index.
  EXPECT_FALSE(model->GetRoot().IsValid());
  EXPECT_EQ(model->GetRowNumber(model->CreateIndex(0, 0, model->GetRoot())), 0) << "rows have no rows";
}

TEST_F(WidgetListsTest, TheUserSelectionIsDispatchedWithTheRowsThatExist) {
  for (const char* text : {"A", "B", "C"}) AppendRow(text);
  // The model has rows 0 to 2, so 7 is dropped and the event carries the single index of row 2.
  ASSERT_TRUE(view->SelectRows({2, 7}));
  ASSERT_TRUE(view->SelectRows({}));
  ASSERT_EQ(owner->selections.size(), 2u);
  // Sizes are asserted before indexing, since reading a missing entry would be undefined.
  ASSERT_EQ(owner->selections[0].size(), 1u);
  EXPECT_EQ(owner->selections[0][0].GetRow(), 2);
  EXPECT_TRUE(owner->selections[0][0].IsValid());
  EXPECT_TRUE(owner->selections[1].empty()) << "a selection that leaves nothing selected is dispatched too";
}

TEST_F(WidgetListsTest, ARowButtonCallsItsBlocksHandlerFromTheRowElement) {
  for (const char* text : {"A", "B", "C"}) AppendRow(text);
  ASSERT_TRUE(view->ActivateRowHandler(1, "OnRemoveGeometry"));
  ASSERT_NE(owner->removeSender, nullptr);
  EXPECT_EQ(owner->removeSender, view->GetRowElement(1));
  EXPECT_EQ(owner->removeEvent, "OnRemoveGeometry");
  // The element received as sender leads back to its row number, which is how a handler shared by
  // the rows can tell which one was pressed.
  EXPECT_EQ(view->RetrieveIndexFromViewElement(owner->removeSender).GetRow(), 1);
  EXPECT_FALSE(view->RetrieveIndexFromViewElement(view).IsValid()) << "not a row element";

  // An unknown handler name and a row past the end are both answered with false.
  EXPECT_FALSE(view->ActivateRowHandler(1, "OnNoSuchHandler"));
  EXPECT_FALSE(view->ActivateRowHandler(5, "OnRemoveGeometry"));
}

TEST_F(WidgetListsTest, ABlockTakesOnlyValuesOfItsPropertysType) {
  QARSYPDataBlock* block = factory->CreateDataBlock();
  // A starting text that differs from the default shows that Unbox really wrote the empty string.
  QARUnicodeString text = "unchanged";
  ASSERT_TRUE(QARBoxingOfQARUnicodeString::Unbox(block->GetProperty("SupportProp"), text));
  EXPECT_EQ(text, QARUnicodeString("")) << "the factory's default";
  // Adopt takes over the new list's reference, so the rejected value is freed with the temporary.
  EXPECT_FALSE(block->SetProperty("SupportProp", QARBaseUnknown_var::Adopt(new QARVidMdlStandardList())));
  EXPECT_FALSE(block->SetProperty("NoSuchProp", QARBoxingOfQARUnicodeString::Box("x")));
  // Null is accepted whatever the property's type, and it replaces the value: reading gives null
  // afterwards, not the factory's default.
  EXPECT_TRUE(block->SetProperty("SupportProp", nullptr));
  EXPECT_EQ(block->GetProperty("SupportProp"), nullptr);
  EXPECT_FALSE(QARBoxingOfQARUnicodeString::Unbox(block, text));

  block->BeginUpdateTransaction();
  block->BeginUpdateTransaction();
  // Transactions nest. The first end closes the inner one and leaves the count at 0; the second
  // closes the outer one and makes it 1.
  block->EndUpdateTransaction(1);
  EXPECT_EQ(block->GetCommittedTransactionCount(), 0) << "the outer transaction is still open";
  block->EndUpdateTransaction(1);
  EXPECT_EQ(block->GetCommittedTransactionCount(), 1);
  block->Release();
}

}  // namespace
