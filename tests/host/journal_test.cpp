// The macro journal: off by default, lines in order with their objects named, references, logging
// forbidden in nested scopes, items rolled back with the model, and the part's automation object.
#include "qar/journal.h"

#include <gtest/gtest.h>

#include "qar/features/part.h"
#include "qar/undo.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

// Each test starts from a box part and a second body, built while the journal is still off. The
// building therefore leaves no items, and item 1 is the first one a test inserts itself.
class JournalTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box_ = QARBuildBoxPart();
    second_ = QARAddSecondBody(box_.part);
  }

  // Journals "put_InWorkObject" of a tool on the part, as the in-work object manager does.
  static void JournalInWorkObject(QARSpecObject* part, QARSpecObject* tool) {
    // The query hands over an item that the caller must release, and it gives null while the
    // journal is off or logging is forbidden. Releasing it after the insertion does not lose the
    // line, since the journal holds on to what was inserted.
    QARICallTrac2* item = QARIExecLogEnv::QueryActiveLog2();
    ASSERT_TRUE(item);
    OrvekPart_var automation(part);
    OrvekBase_var argument(tool);
    ASSERT_TRUE(automation && argument);
    item->SetMethod("put_InWorkObject", 1);
    item->SetReceiver(OrvekPart::ClassName(), automation);
    item->SetObjectArgument(1, argument, 1, 1);
    EXPECT_EQ(QARIExecLogEnv::InsertLogItem(item), S_OK);
    item->Release();
  }

  QARTestBoxPart box_{};
  QARTestSecondBody second_{};
};

TEST_F(JournalTest, NothingIsJournaledUntilATestSwitchesTheJournalOn) {
  EXPECT_FALSE(QARMacroJournal::IsRecording());
  EXPECT_EQ(QARIExecLogEnv::QueryActiveLog2(), nullptr);
  QARMacroJournal::StartRecording();
  QARICallTrac2* item = QARIExecLogEnv::QueryActiveLog2();
  ASSERT_TRUE(item);
  // The item is obtained while recording but inserted after the stop. What counts is the state at
  // insertion: the insert answers E_FAIL, the count stays 0, and the item is still the caller's to
  // release.
  QARMacroJournal::StopRecording();
  EXPECT_EQ(QARIExecLogEnv::InsertLogItem(item), E_FAIL) << "the journal stopped meanwhile";
  item->Release();
  EXPECT_EQ(QARMacroJournal::GetItemCount(), 0);
}

TEST_F(JournalTest, LinesComeInOrderWithEveryObjectNamedOnceByItsFamily) {
  QARMacroJournal::StartRecording();
  // The second body is mentioned first, so it becomes body1 and the box's own body becomes body2:
  // numbers follow the first mention in the journal, not the order in the model. Each family
  // counts apart, which is why the pads below start again at pad1.
  JournalInWorkObject(box_.part, second_.body);
  JournalInWorkObject(box_.part, box_.body);

  QARICallTrac2* item = QARIExecLogEnv::QueryActiveLog2();
  // One argument of each kind fixes its printed form: a cell as its owner and label, a boolean as
  // True, numbers without padding and text in double quotes.
  item->SetMethod("SetLimits", 5);
  item->SetReceiver("OrvekPad", box_.pad);
  item->SetObjectArgument(1, GetReferenceFromSpec(QARBRepDecode(box_.part, box_.box->FindCell("Top"))));
  item->SetBooleanArgument(2, true);
  item->SetIntegerArgument(3, 3);
  item->SetRealArgument(4, 2.5);
  item->SetTextArgument(5, "Up to next");
  QARIExecLogEnv::InsertLogItem(item);
  item->Release();

  item = QARIExecLogEnv::QueryActiveLog2();
  item->SetMethod("AddNewPad", 2);
  item->SetReceiver("OrvekShapeFactory", box_.part);
  item->SetObjectArgument(1, GetReferenceFromSpec(box_.sketch));
  item->SetObjectArgument(2, OrvekPart_var(box_.part)->GetNullReference());
  // Position 3 is the slot right after the two arguments, so the line needs nothing beyond the
  // assignment in front of the call.
  item->SetReturnedObject(3, second_.pad);
  QARIExecLogEnv::InsertLogItem(item);
  item->Release();

  EXPECT_EQ(QARMacroJournal::GetLines(), (std::vector<std::string>{
                                             "part1.put_InWorkObject body1",
                                             "part1.put_InWorkObject body2",
                                             "pad1.SetLimits ref(pad1:Top), True, 3, 2.5, \"Up to next\"",
                                             "pad2 = part1.AddNewPad(ref(sketch1), Nothing)",
                                         }));
  // The first line has 28 characters, so 30 take in the line break and the first letter of the
  // second line, which shows how Print joins the lines.
  EXPECT_EQ(QARMacroJournal::Print().substr(0, 30), "part1.put_InWorkObject body1\np");
  EXPECT_EQ(QARMacroJournal::GetItem(1)->GetReceiverInterface(), "OrvekPart");
  // Items are numbered from 1 and four were inserted, so 5 is the first index past the end and
  // gives null.
  EXPECT_EQ(QARMacroJournal::GetItem(5), nullptr);
}

// The journal keeps the position a call gives its returned object: the line shows the object in
// the slot after its arguments, the slots before it empty, and tells a position among them.
TEST_F(JournalTest, TheReturnedObjectsPositionIsKeptAndShown) {
  QARMacroJournal::StartRecording();
  struct Case {
    int position;
    const char* line;
  };
  // The arguments fill slots 1 and 2. Position 3 is the next slot and prints nothing more, 5
  // leaves slots 3 and 4 empty, hence the two extra commas, and 2 falls on an argument, so the
  // line has to say it in words.
  for (const Case& c :
       {Case{3, "pad1 = part1.AddNewPad(ref(sketch1), 20)"}, Case{5, "pad1 = part1.AddNewPad(ref(sketch1), 20, , )"},
        Case{2, "pad1 = part1.AddNewPad(ref(sketch1), 20) returned at 2"}}) {
    SCOPED_TRACE(c.position);
    QARICallTrac2* item = QARIExecLogEnv::QueryActiveLog2();
    // The count given is 0 although two arguments follow, and both are still expected in the line.
    item->SetMethod("AddNewPad", 0);
    item->SetReceiver("OrvekShapeFactory", box_.part);
    item->SetObjectArgument(1, GetReferenceFromSpec(box_.sketch));
    item->SetRealArgument(2, 20.0);
    item->SetReturnedObject(c.position, box_.pad);
    QARIExecLogEnv::InsertLogItem(item);
    item->Release();
    const int last = QARMacroJournal::GetItemCount();
    EXPECT_EQ(QARMacroJournal::GetItem(last)->GetReturnedPosition(), c.position);
    EXPECT_EQ(QARMacroJournal::GetLines().back(), c.line);
  }
}

TEST_F(JournalTest, ForbiddenLoggingNestsAndInsertedItemsRollBackWithTheModel) {
  QARMacroJournal::StartRecording();
  // Two forbids need two authorizations: after the first one the query still gives null, and only
  // the second lets the helper below get an item.
  QARIExecLogEnv::LogForbidden();
  QARIExecLogEnv::LogForbidden();
  QARIExecLogEnv::LogAuthorized();
  EXPECT_EQ(QARIExecLogEnv::QueryActiveLog2(), nullptr) << "still forbidden once";
  QARIExecLogEnv::LogAuthorized();

  JournalInWorkObject(box_.part, box_.body);
  // The mark is taken after the first insertion, so the rollback removes the two later items and
  // leaves that one.
  const QARUndoLog::Mark mark = QARUndoLog::Get().GetMark();
  JournalInWorkObject(box_.part, second_.body);
  JournalInWorkObject(box_.part, box_.body);
  ASSERT_EQ(QARMacroJournal::GetItemCount(), 3);
  QARUndoLog::Get().RollbackTo(mark);
  EXPECT_EQ(QARMacroJournal::GetLines(), (std::vector<std::string>{"part1.put_InWorkObject body1"}));
}

TEST_F(JournalTest, ThePartsAutomationObjectSetsTheInWorkObject) {
  OrvekPart_var automation(box_.part);
  ASSERT_TRUE(automation);
  EXPECT_EQ(automation->put_InWorkObject(OrvekBase_var(second_.body)), S_OK);
  // The value is read back through the part's other interface, so the test sees the model change
  // and not just the S_OK.
  EXPECT_EQ(QARSpecObject::From(QARIPrtPart_var(box_.part)->GetInWorkObject().get()), second_.body);
  EXPECT_EQ(automation->put_InWorkObject(OrvekBase_var(box_.pad)), E_INVALIDARG) << "a feature is no tool";
  QARUnicodeString name;
  OrvekBase_var(second_.body)->get_Name(name);
  EXPECT_EQ(name, QARUnicodeString("Body.2"));
  // The null reference is itself an object that can be called; only what it refers to is null.
  EXPECT_EQ(automation->GetNullReference()->GetReferencedObject(), nullptr);
}

}  // namespace
