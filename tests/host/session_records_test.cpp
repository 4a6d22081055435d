// The session records: each kind readable alone and all of them together in the order they
// happened, windows named by the catalog, key and error id of their message, journal items with
// their flags and result position, kept only once switched on; and the catalog overlay that hides a
// shipped key.
#include <gtest/gtest.h>

#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/engine.h"
#include "qar/errors.h"
#include "qar/journal.h"
#include "qar/records.h"
#include "testkit/QARSessionTest.h"

namespace {

class SessionRecordsTest : public QARSessionTest {
 protected:
  static std::vector<std::string> Lines(QARRecordKind kind) {
    std::vector<std::string> lines;
    for (const QARRecord& record : QARGetRecords(kind)) lines.push_back(record.ToLine());
    return lines;
  }
};

TEST_F(SessionRecordsTest, AWindowIsRecordedWithTheCatalogKeyAndErrorIdOfItsMessage) {
  struct Case {
    const char* title;
    QARUnicodeString message;
    const char* catalog;
    const char* key;
    int errorId;
  };
  auto error = QARHandle<QARError>::Adopt(new QARError(0x20023, "PrtLimitInp8", "QARPrtErrorMsg"));
  const Case cases[] = {
      {"catalog", QARMsgCatalog::BuildMessage("QARPrtErrorMsg", "PrtInp9"), "QARPrtErrorMsg", "PrtInp9", 0},
      {"error", error->GetNLSMessage(), "QARPrtErrorMsg", "PrtLimitInp8", 0x20023},
      {"missing key", QARMsgCatalog::BuildMessage("QARPrtErrorMsg", "NoSuchKey"), "QARPrtErrorMsg", "NoSuchKey", 0},
      {"plain text", QARUnicodeString("Built by hand."), "", "", 0},
  };
  for (const Case& c : cases) {
    auto* window = new QARDlgNotify(nullptr, "ErrorWindow", QARDlgNfyOKButton);
    window->DisplayBlocked(c.message, c.title);
    window->Release();
  }

  const std::vector<QARRecord> windows = QARGetRecords(QARRecordKind::WindowShown);
  ASSERT_EQ(windows.size(), std::size(cases));
  for (size_t i = 0; i < windows.size(); ++i) {
    SCOPED_TRACE(cases[i].title);
    EXPECT_EQ(windows[i].name, cases[i].title);
    EXPECT_EQ(windows[i].text, cases[i].message.str());
    EXPECT_EQ(windows[i].catalog, cases[i].catalog);
    EXPECT_EQ(windows[i].key, cases[i].key);
    EXPECT_EQ(windows[i].code, cases[i].errorId);
    EXPECT_EQ(windows[i].answer, QARDlgOKAnswer);
  }
}

TEST_F(SessionRecordsTest, AJournalItemIsRecordedWithItsReceiverArgumentsFlagsAndResultPosition) {
  QARMacroJournal::StartRecording();
  auto item = QARHandle<QARICallTrac2>::Adopt(QARIExecLogEnv::QueryActiveLog2());
  item->SetMethod("AddNewPadFromRef", 2, 3);
  item->SetReceiver("OrvekShapeFactory", nullptr);
  item->SetRealArgument(2, 20.0);
  item->SetTextArgument(1, "Sketch", 0);
  QARIExecLogEnv::InsertLogItem(item.get());

  EXPECT_EQ(Lines(QARRecordKind::JournalItem),
            std::vector<std::string>{"journal OrvekShapeFactory.AddNewPadFromRef(\"Sketch\"/0, 20/1) result 3"});
}

// A command that sends what the test asks for and takes one class of notification.
class RecordingCommand : public QARCommand {
 public:
  RecordingCommand() : QARCommand(nullptr, "Recorder") {
    AddAnalyseNotificationCB(nullptr, "QARStateActivateNotification",
                             static_cast<QARNotificationMethod>(&RecordingCommand::Take), nullptr);
  }
  void Take(QARCommand*, QARNotification*, void*) {}
};

TEST_F(SessionRecordsTest, EveryKindReadsTogetherInTheOrderItHappened) {
  auto command = QARHandle<RecordingCommand>::Adopt(new RecordingCommand);
  auto* window = new QARDlgDialog(command.get(), "Panel", 0);
  window->SetVisibility(QARDlgShow);
  command->SendNotification(command.get(), new QARStateActivateNotification(QARActivateFirstStart));
  command->SendNotification(command.get(), new QARStateCancelNotification(QARCancelCancelled));
  window->SetVisibility(QARDlgShow);  // no change: nothing recorded
  window->SetVisibility(QARDlgHide);
  window->Release();

  // Meta-classes are made on first use: whether these notifications' are made here depends on
  // what ran before in the process.
  std::vector<std::string> lines;
  for (const QARRecord& record : QARGetRecords())
    if (record.kind != QARRecordKind::MetaClassCall) lines.push_back(record.ToLine());
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "shown Panel",
                       "sent QARStateActivateNotification Recorder -> Recorder",
                       "received QARStateActivateNotification Recorder",
                       "sent QARStateCancelNotification Recorder -> Recorder",
                       "untaken QARStateCancelNotification Recorder",
                       "hidden Panel",
                   }));
}

TEST_F(SessionRecordsTest, RecordsAreKeptOnlyOnceSwitchedOnInTheSession) {
  QARResetSession();
  auto command = QARHandle<RecordingCommand>::Adopt(new RecordingCommand);
  command->SendNotification(command.get(), new QARStateCancelNotification(QARCancelCancelled));
  EXPECT_FALSE(QARSessionRecordsOn());
  EXPECT_TRUE(QARGetRecords().empty());

  QARStartSessionRecords();
  command->SendNotification(command.get(), new QARStateCancelNotification(QARCancelCancelled));
  EXPECT_EQ(QARGetRecords(QARRecordKind::NotificationUntaken).size(), 1u);
}

TEST_F(SessionRecordsTest, MetaClassCallsAreRecordedInOrder) {
  QARMetaClass* meta =
      fct_RetrieveMetaObject("RecordsTestExtension", TypeOfClass_CodeExtension, nullptr, "RecordsTestType", "Tests", 0);
  meta->SetExtensionOf(QARDeclareLateType("RecordsTestOtherType"));
  AddDictionary(QARDeriveIID("RecordsTestExtension"), CLSID_QARMetaClass, "RecordsTestExtension", "MetaObject", nullptr,
                meta, nullptr, nullptr, 1, 0, 2, nullptr);

  std::vector<std::string> lines;
  for (const QARRecord& record : QARGetRecords(QARRecordKind::MetaClassCall))
    if (record.subject.starts_with("RecordsTest")) lines.push_back(record.ToLine());
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "meta Retrieve RecordsTestExtension RecordsTestType",
                       "meta Retrieve RecordsTestOtherType RecordsTestOtherType",
                       "meta LateType RecordsTestExtension RecordsTestOtherType",
                       "meta DictionaryEntry RecordsTestExtension",
                   }));
}

TEST_F(SessionRecordsTest, TheOverlayHidesAShippedMessageAndResourceForTheSessionOnly) {
  const QARUnicodeString shipped = QARMsgCatalog::BuildMessage("QARPrtErrorMsg", "PrtInp9");
  ASSERT_NE(shipped.str(), "[QARPrtErrorMsg.PrtInp9]");

  QARHideSessionMessage("QARPrtErrorMsg", "PrtInp9");
  QARHideSessionResource("SysNoSuchCatalog", "Key");

  EXPECT_EQ(QARMsgCatalog::BuildMessage("QARPrtErrorMsg", "PrtInp9").str(), "[QARPrtErrorMsg.PrtInp9]");
  QARMsgCatalog catalog;
  EXPECT_EQ(catalog.LoadMsgCatalog("QARPrtErrorMsg"), S_OK) << "the catalog's other keys are still there";
  EXPECT_EQ(catalog.GetCatalogMsg("PrtInp9").GetText().str(), "[QARPrtErrorMsg.PrtInp9]");
  EXPECT_EQ(QARRscCatalog::BuildResource("SysNoSuchCatalog", "Key", "default").str(), "default");
  EXPECT_EQ(catalog.LoadMsgCatalog("SysNoSuchCatalog"), E_FAIL) << "hiding a key makes no catalog";

  QARResetSession();
  EXPECT_EQ(QARMsgCatalog::BuildMessage("QARPrtErrorMsg", "PrtInp9").str(), shipped.str());
}

}  // namespace
