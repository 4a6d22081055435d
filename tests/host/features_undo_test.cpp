// Undo of the feature model: every change made since a mark rolls back so exactly that the model
// fingerprint is the one taken at the mark; changes to objects outside an open part record nothing.
#include <gtest/gtest.h>

#include <string>

#include "qar/features/events.h"
#include "qar/features/part.h"
#include "qar/features/update.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/undo.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

class ModelUndoTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box_ = QARBuildBoxPart();
    second_ = QARAddSecondBody(box_.part);
  }
  QARTestBoxPart box_{};
  QARTestSecondBody second_{};
};

TEST_F(ModelUndoTest, ARollBackRestoresThePartExactly) {
  const std::string before = QARModelFingerprint(box_.part);
  const QARUndoLog::Mark mark = QARUndoLog::Get().GetMark();

  // What a command can do to a part, each of a different kind.
  QARIQvoParm_var length(box_.pad->GetObject("Length"));
  length->Valuate(35.0);
  length->SetReadOnly(QARQvo::True);
  length->SetUserAccessMode(QARParmAccessEditing);
  QARIParmManipulator_var range = QARIQvoParmFactory_var(box_.part)->CreateParmManipulator();
  range->SetRange(1.0, QARParmLimitIncluded, 100.0, QARParmLimitExcluded);
  length->SetManipulator(range);
  length->Rename("Depth");

  box_.pad->SetName("Pad.Renamed");
  box_.pad->SetAttribute("Contextual", 1);
  box_.pad->SetAttribute("Inputs", QARSpecObjectList{QARBaseUnknown_var(box_.body)});
  box_.sketch->EraseAttribute("Plane");
  QARSpecObject* added = QARAddTestFeature(box_.body, "Pocket", "Pocket.1", 1);
  added->SetAttribute("Depth", QARBaseUnknown_var::Adopt(QARCreateParameter("Depth", QARParmLength, 5.0)));
  second_.body->InsertChild(box_.sketch);  // moved to the second body
  box_.part->RemoveChild(second_.body);
  QARIPrtPart_var(box_.part)->SetCurrentFeature(QARISpecObject_var(added));

  QARMfUpdateControl::FailNextUpdates(box_.pad, "Rolled back");
  try {
    box_.part->Update();
  } catch (QARError* error) {
    error->Flush();
  }

  QARMacroJournal::StartRecording();
  QARICallTrac2* item = QARIExecLogEnv::QueryActiveLog2();
  item->SetMethod("Update", 0);
  item->SetReceiver("OrvekPart", box_.part);
  QARIExecLogEnv::InsertLogItem(item);
  item->Release();

  ASSERT_NE(QARModelFingerprint(box_.part), before);
  QARUndoLog::Get().RollbackTo(mark);
  EXPECT_EQ(QARModelFingerprint(box_.part), before);
  EXPECT_EQ(QARMacroJournal::GetItemCount(), 0) << "the journal is rolled back with the model";
  EXPECT_EQ(box_.sketch->GetFatherObject(), box_.body);
  EXPECT_EQ(second_.body->GetFatherObject(), box_.part);
}

TEST_F(ModelUndoTest, ChangesOutsideAnOpenPartAreNotRecordedButAttachingIs) {
  const QARUndoLog::Mark mark = QARUndoLog::Get().GetMark();
  QARSpecObject_var loose = QARSpecObject_var::Adopt(QARSpecObject::Create("Pad", "Loose.1"));
  loose->SetAttribute("Contextual", 1);
  loose->SetName("Loose.2");
  QARIQvoParm_var parm = QARIQvoParm_var::Adopt(QARCreateParameter("Length", QARParmLength, 1.0));
  loose->SetAttribute("Length", QARBaseUnknown_var(parm.get()));
  parm->Valuate(2.0);
  EXPECT_EQ(QARUndoLog::Get().GetMark(), mark);

  const std::string before = QARModelFingerprint(box_.part);
  box_.body->InsertChild(loose.get());
  parm->Valuate(3.0);
  EXPECT_GT(QARUndoLog::Get().GetMark(), mark);
  QARUndoLog::Get().RollbackTo(mark);
  EXPECT_EQ(QARModelFingerprint(box_.part), before);
  EXPECT_EQ(loose->GetFatherObject(), nullptr);
  EXPECT_EQ(parm->GetRealValue(), 2.0) << "the value it had when it was attached";
}

TEST_F(ModelUndoTest, EachObjectAChangeOfWhichIsUndoneAnnouncesItOnceTheModelIsWhole) {
  box_.sketch->SetAttribute("Contextual", 0);
  const QARUndoLog::Mark mark = QARUndoLog::Get().GetMark();
  box_.sketch->SetAttribute("Contextual", 1);
  box_.sketch->SetName("Sketch.Renamed");
  box_.pad->SetAttribute("Contextual", 1);
  box_.pad->SetAttribute("_Bookkeeping", 1);
  box_.sketch->SetAttribute("Contextual", 2);

  // What each object's subscriber saw: the object each restored event is about, and the sketch's
  // attribute and name at that time.
  std::vector<std::string> seen;
  auto watch = [&seen, this](QARSpecObject* object) {
    return QARIModelEvents_var(object)->GetDispatcher()->AddCallback([&seen, object, this](QARNotification* event) {
      auto* restored = dynamic_cast<QARRestored*>(event);
      if (!restored) return;
      seen.push_back(object->GetName().str() + " <- " + QARSpecObject::From(restored->GetObject())->GetName().str() +
                     " " + std::to_string(box_.sketch->GetInteger("Contextual")));
    });
  };
  watch(box_.sketch);
  watch(box_.body);
  QARUndoLog::Get().RollbackTo(mark);
  const std::string body = box_.body->GetName().str();
  EXPECT_EQ(seen, (std::vector<std::string>{"Sketch.1 <- Sketch.1 0", body + " <- Sketch.1 0", body + " <- Pad.1 0"}));

  // A bookkeeping change alone is nobody's: its undo is silent.
  seen.clear();
  const QARUndoLog::Mark quiet = QARUndoLog::Get().GetMark();
  box_.pad->SetAttribute("_Bookkeeping", 2);
  QARUndoLog::Get().RollbackTo(quiet);
  EXPECT_TRUE(seen.empty());
}

// The update error a command forgot stays forgotten through a roll-back of the changes around the
// reset, whether the error was there before the mark or came after it, and whether the feature
// changed again after the reset; the rest of the model rolls back as ever.
TEST_F(ModelUndoTest, AForgottenUpdateErrorStaysForgottenThroughARollBack) {
  const auto fail = [this] {
    QARMfUpdateControl::FailNextUpdates(box_.pad, "broken");
    try {
      box_.pad->Update();
    } catch (QARError* error) {
      error->Flush();
    }
    ASSERT_NE(QARIUpdateError_var(box_.pad)->IsInError(), 0);
  };
  for (bool before : {true, false}) {
    for (bool changedAfter : {false, true}) {
      SCOPED_TRACE(std::string(before ? "error before the mark" : "error after it") +
                   (changedAfter ? ", renamed after the reset" : ""));
      if (before) fail();
      const QARUndoLog::Mark mark = QARUndoLog::Get().GetMark();
      box_.pad->SetName("Pad.Renamed");
      if (!before) fail();
      QARIUpdateError_var(box_.pad)->ResetUpdateError();
      if (changedAfter) box_.pad->SetName("Pad.Again");
      QARUndoLog::Get().RollbackTo(mark);
      EXPECT_EQ(QARIUpdateError_var(box_.pad)->IsInError(), 0);
      EXPECT_EQ(box_.pad->GetName().str(), "Pad.1");
    }
  }
}

}  // namespace
