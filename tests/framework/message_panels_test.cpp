// Message panels: the window each message function shows (name, title, text, buttons), the
// answers of questions, the window that cannot be made, panels hidden and destroyed later, and
// the texts of the catalog-and-key functions with a key present and missing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/panels/QARPrtErrorPanel.h"
#include "framework/panels/QARPrtMessagePanels.h"
#include "framework/panels/QARPrtWarningPanel.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "testkit/QARSessionTest.h"

namespace {

constexpr const char* kCatalog = "QARPrtMessagePanelsTest";
constexpr int kNoResult = -1;  // what a call of a function without result gives in the table

struct PanelCall {
  const char* function;
  std::function<int()> call;
  const char* name;
  const char* title;
  const char* message;
  QARDlgStyle style;
  int visibleWhileShown;
};

const PanelCall kCalls[] = {
    {"ManageErrorOKPanel", [] { return ManageErrorOKPanel("ErrPanel", "Bad face."), kNoResult; }, "ErrPanel",
     "Feature Definition Error", "Bad face.", 0x8100200, QARDlgHide},
    {"ManageErrorOKPanel (empty message)", [] { return ManageErrorOKPanel("ErrPanel", ""), kNoResult; }, "ErrPanel",
     "Feature Definition Error", "", 0x8100200, QARDlgHide},
    {"ManageErrorMessageYesNoPanel", [] { return ManageErrorMessageYesNoPanel("ErrQuestion", "Go on?"); },
     "ErrQuestion", "Feature Definition Error", "Go on?", 0x8800200, QARDlgHide},
    {"ManageErrorYesNoPanel", [] { return ManageErrorYesNoPanel("ErrKey", kCatalog, "KeepSketch"); }, "ErrKey",
     "Feature Definition Error", "Keep the sketch?", 0x8800200, QARDlgHide},
    {"ManageWarningOKPanel", [] { return ManageWarningOKPanel("WarnPanel", "Careful."), kNoResult; }, "WarnPanel",
     "Title", "Careful.", 0x8100200, QARDlgHide},
    {"ManageWarningMessageYesNoPanel", [] { return ManageWarningMessageYesNoPanel("WarnQuestion", "Upgrade?"); },
     "WarnQuestion", "Title", "Upgrade?", 0x8800200, QARDlgHide},
    {"ManageWarningYesNoPanel", [] { return ManageWarningYesNoPanel("WarnKey", kCatalog, "KeepSketch"); }, "WarnKey",
     "Title", "Keep the sketch?", 0x8800200, QARDlgHide},
    {"ThrowWarningPanel", [] { return static_cast<int>(ThrowWarningPanel(kCatalog, "KeepSketch")); }, "Warning",
     "Title", "Keep the sketch?", 0x8100200, QARDlgShow},
};

bool IsQuestion(const PanelCall& c) { return c.style == 0x8800200; }

class MessagePanelsTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    QARSetSessionMessage(kCatalog, "KeepSketch", "Keep the sketch?");
    QARApplicationFrame::GetFrame();
  }

  // The windows now on the main window that the message functions made.
  static std::vector<QARFrmNotify*> OpenPanels() {
    std::vector<QARFrmNotify*> panels;
    for (QARCommand* child : QARApplicationFrame::GetFrame()->GetMainWindow()->GetChildren())
      if (auto* panel = dynamic_cast<QARFrmNotify*>(child)) panels.push_back(panel);
    return panels;
  }
};

TEST_F(MessagePanelsTest, EachFunctionShowsItsWindowOnceThenHidesItForDelayedDestruction) {
  for (const PanelCall& c : kCalls) {
    QARResetSession();
    QARSetSessionMessage(kCatalog, "KeepSketch", "Keep the sketch?");
    QARApplicationFrame::GetFrame();  // the frame lives for the session, not for the message
    long liveBefore = QARLiveObjectCount();
    c.call();

    ASSERT_EQ(QARDlgModalRecords().size(), 1u) << c.function;
    const QARDlgModalRecord& shown = QARDlgModalRecords()[0];
    EXPECT_EQ(shown.name, c.name) << c.function;
    EXPECT_EQ(shown.title.str(), c.title) << c.function;
    EXPECT_EQ(shown.message.str(), c.message) << c.function;
    EXPECT_EQ(shown.style, c.style) << c.function;
    EXPECT_EQ(shown.visibility, c.visibleWhileShown) << c.function;

    std::vector<QARFrmNotify*> panels = OpenPanels();
    ASSERT_EQ(panels.size(), 1u) << c.function;
    EXPECT_STREQ(panels[0]->GetName(), c.name) << c.function;
    EXPECT_EQ(panels[0]->GetVisibility(), QARDlgHide) << c.function;
    EXPECT_EQ(QARPendingDelayedDestructions(), 1u) << c.function;

    QARProcessDelayedDestructions();
    EXPECT_TRUE(OpenPanels().empty()) << c.function;
    EXPECT_EQ(QARLiveObjectCount(), liveBefore) << c.function << ": the panel outlived its destruction";
  }
}

TEST_F(MessagePanelsTest, QuestionsAnswerTheButtonThatClosedTheWindow) {
  struct Answer {
    const char* what;
    int queued;  // 0: nothing queued, the window's default
    int expected;
  };
  const Answer answers[] = {{"Yes", QARDlgYesAnswer, 3}, {"No", QARDlgNoAnswer, 4}, {"default", 0, 3}};
  for (const PanelCall& c : kCalls) {
    if (!IsQuestion(c)) continue;
    for (const Answer& a : answers) {
      if (a.queued) QARDlgQueueModalAnswer(a.queued);
      EXPECT_EQ(c.call(), a.expected) << c.function << " answered " << a.what;
      EXPECT_EQ(QARDlgModalRecords().back().answer, a.expected) << c.function << " answered " << a.what;
    }
  }
}

TEST_F(MessagePanelsTest, ThrowWarningPanelAnswersSOkWhateverButtonClosedIt) {
  EXPECT_EQ(ThrowWarningPanel(kCatalog, "KeepSketch"), S_OK);
  EXPECT_EQ(QARDlgModalRecords().back().answer, QARDlgOKAnswer);
  QARDlgQueueModalAnswer(QARDlgNoAnswer);
  EXPECT_EQ(ThrowWarningPanel(kCatalog, "KeepSketch"), S_OK);
  EXPECT_EQ(QARDlgModalRecords().back().answer, QARDlgNoAnswer);
}

TEST_F(MessagePanelsTest, NoWindowMeansNoMessageAndAFailureAnswerOnce) {
  for (const PanelCall& c : kCalls) {
    long liveBefore = QARLiveObjectCount();
    size_t shownBefore = QARDlgModalRecords().size();
    QARDlgFailNextWindowCreation();
    int result = c.call();
    int expected = std::string(c.function) == "ThrowWarningPanel" ? static_cast<int>(E_FAIL)
                   : IsQuestion(c)                                ? 0
                                                                  : kNoResult;
    EXPECT_EQ(result, expected) << c.function;
    EXPECT_EQ(QARDlgModalRecords().size(), shownBefore) << c.function;
    EXPECT_EQ(QARPendingDelayedDestructions(), 0u) << c.function;
    EXPECT_EQ(QARLiveObjectCount(), liveBefore) << c.function;

    c.call();
    EXPECT_EQ(QARDlgModalRecords().size(), shownBefore + 1) << c.function << ": the failure is for one window only";
    QARProcessDelayedDestructions();
  }
}

TEST_F(MessagePanelsTest, CatalogFunctionsShowTheRecognisableTextOfAMissingKey) {
  ManageErrorYesNoPanel("ErrKey", kCatalog, "NoSuchKey");
  ManageWarningYesNoPanel("WarnKey", "NoSuchCatalog", "KeepSketch");
  ThrowWarningPanel(kCatalog, "NoSuchKey");
  ASSERT_EQ(QARDlgModalRecords().size(), 3u);
  EXPECT_EQ(QARDlgModalRecords()[0].message.str(), "[QARPrtMessagePanelsTest.NoSuchKey]");
  EXPECT_EQ(QARDlgModalRecords()[1].message.str(), "[NoSuchCatalog.KeepSketch]");
  EXPECT_EQ(QARDlgModalRecords()[2].message.str(), "[QARPrtMessagePanelsTest.NoSuchKey]");
}

TEST_F(MessagePanelsTest, PanelsStartHiddenOnTheMainWindowWithTheirDefaultsAndResourceChain) {
  struct Made {
    QARFrmNotify* panel;
    const char* title;
    const char* resource;
  };
  const Made made[] = {{new QARPrtErrorPanel("ErrorPanel", 0x10100000), "Feature Definition Error", "QARPrtErrorPanel"},
                       {new QARPrtWarningPanel("WarningPanel", 0x8100200), "Title", "QARPrtWarningPanel"}};
  for (const Made& m : made) {
    EXPECT_EQ(m.panel->GetFather(), QARApplicationFrame::GetFrame()->GetMainWindow()) << m.resource;
    EXPECT_EQ(m.panel->GetTitle().str(), m.title) << m.resource;
    EXPECT_EQ(m.panel->GetText().str(), "Problem.") << m.resource;
    EXPECT_EQ(m.panel->GetVisibility(), QARDlgHide) << m.resource;
    EXPECT_EQ(m.panel->GetResourceFilename(-1), m.resource);
    EXPECT_EQ(m.panel->GetResourceFilename(0), m.resource);
    EXPECT_TRUE(m.panel->GetResourceFilename(1).IsNull()) << m.resource;
    m.panel->RequestDelayedDestruction();
  }
}

}  // namespace
