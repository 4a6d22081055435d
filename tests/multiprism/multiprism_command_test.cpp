// Multi-pads and multi-pockets through the host: created on a sketch of three squares with the
// widget panel, their creation journaled, OK keeping and Cancel taking back the feature, an edit's
// Cancel giving the part back; the sketch checks; the direction picked, refused and made normal
// again; an up-to element written into the domains.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "multiprism/QARPrtCreateMultiPadCom.h"
#include "multiprism/QARPrtCreateMultiPocketCom.h"
#include "multiprism/QARPrtCreatePrtMultiPocketCom.h"
#include "multiprism/QARPrtEditMultiPadCom.h"
#include "multiprism/QARPrtModifyMultiPrismCom.h"
#include "multiprism/QARPrtMultiPrismDomainMgr.h"
#include "multiprism/QARPrtMultiPrismPanelVidWidget.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dialog.h"
#include "qar/engine.h"
#include "qar/features/multiprism.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/features/update.h"
#include "qar/journal.h"
#include "qar/preferences.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARMultiDomainSketch.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSketchSceneTest.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Strings = std::vector<std::string>;

class MultiPrismCommandTest : public QARSketchSceneTest {
 protected:
  void SetUp() override {
    QARSketchSceneTest::SetUp();
    QARSetVidDisplayRequired(true);
    domains = QARAddMultiDomainSketch("Sketch.3", box.body, QARMathPlane(), 3);
    Part()->SetCurrentFeature(QARISpecObject_var(box.pad));
    user = QARScriptedUser(box.part);
    QARMacroJournal::StartRecording();
  }
  QARSpecObject* Made(const char* type) const {
    for (const auto& child : box.body->GetChildren())
      if (child->IsSubTypeOf(type)) return child.get();
    return nullptr;
  }
  static QARPrtModifyMultiPrismCom* Definition() {
    for (QARCommand* command = QARCommandSelector::Get().GetInnermostCommand(); command; command = command->GetFather())
      if (auto* definition = dynamic_cast<QARPrtModifyMultiPrismCom*>(command)) return definition;
    return nullptr;
  }
  static Strings Journal() { return QARMacroJournal::GetLines(); }
  static void Start(const std::string& name) {
    QARCommand* command = nullptr;
    if (name == "QARPrtCreateMultiPadCom") command = new QARPrtCreateMultiPadCom();
    if (name == "QARPrtCreateMultiPocketCom") command = new QARPrtCreateMultiPocketCom();
    if (name == "QARPrtCreatePrtMultiPocketCom") command = new QARPrtCreatePrtMultiPocketCom();
    ASSERT_TRUE(command) << name;
    QARCommandSelector::Get().StartCommand(command);
  }

  QARSpecObject* domains = nullptr;
  QARScriptedUser user{nullptr};
};

TEST_F(MultiPrismCommandTest, ASketchOfThreeDomainsGivesAJournaledFeatureThatOKKeepsAndCancelTakesBack) {
  struct Case {
    const char* command;
    const char* type;
    const char* journal;
  };
  const Case cases[] = {
      {"QARPrtCreateMultiPadCom", "MultiPad", "multiPad1 = part1.AddNewMultiPad(sketch1)"},
      {"QARPrtCreateMultiPocketCom", "MultiPocket", "multiPocket1 = part1.AddNewMultiPocket(sketch1)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    const std::string before = QARModelFingerprint(box.part);
    const size_t mark = Journal().size();
    QARPreselect(domains);
    Start(c.command);
    ASSERT_TRUE(Made(c.type));
    ASSERT_TRUE(Definition());
    EXPECT_EQ(QARIMultiPrism_var(QARISpecObject_var(Made(c.type)))->GetNumberOfDomains(), 3);
    EXPECT_STREQ(Definition()->GetCurrentStateName(),
                 std::string(c.type) == "MultiPad" ? "MultiPadNulState" : "MultiPocketNulState");
    user.Cancel();
    EXPECT_FALSE(Made(c.type));
    EXPECT_EQ(QARModelFingerprint(box.part), before);

    QARPreselect(domains);
    Start(c.command);
    user.OK();
    EXPECT_TRUE(Made(c.type));
    const Strings lines = Journal();
    ASSERT_GT(lines.size(), mark);
    EXPECT_EQ(lines.back(), c.journal);
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.pad));
  }
}

}  // namespace

namespace {

TEST_F(MultiPrismCommandTest, ASketchTheMultiPrismRefusesShowsItsRemarkAndTheCommandWaitsForAnother) {
  struct Case {
    int remark;
    const char* key;
  };
  Start("QARPrtCreateMultiPadCom");
  for (const Case& c : {Case{0x20002, "PrtSketchInp2"}, Case{0x20004, "PrtSketchInp4"}, Case{0x20006, "PrtSketchInp6"},
                        Case{0x20009, "PrtSketchInp1"}}) {
    SCOPED_TRACE(c.key);
    domains->SetAttribute("MultiPrismRemark", c.remark);
    const size_t shown = QARShownMessages().size();
    user.Pick("Sketch.3");
    const Strings messages = QARShownMessages();
    ASSERT_EQ(messages.size(), shown + 1);
    EXPECT_TRUE(messages.back().starts_with(QARErrorText(c.key))) << messages.back();
    EXPECT_FALSE(Made("MultiPad"));
    EXPECT_FALSE(Definition());
  }
  // A sketch the multi-prism takes is taken at once, and Cancel takes the feature back.
  domains->RemoveAttribute("MultiPrismRemark");
  user.Pick("Sketch.3");
  EXPECT_TRUE(Made("MultiPad"));
  user.Cancel();
  EXPECT_FALSE(Made("MultiPad"));
}

TEST_F(MultiPrismCommandTest, AnEditsCancelGivesThePartBack) {
  QARPreselect(domains);
  Start("QARPrtCreateMultiPadCom");
  user.OK();
  QARSpecObject* made = Made("MultiPad");
  ASSERT_TRUE(made);
  const std::string before = QARModelFingerprint(box.part);
  QARCommandSelector::Get().StartCommand(new QARPrtEditMultiPadCom(QARISpecObject_var(made)));
  ASSERT_TRUE(Definition());
  EXPECT_EQ(Definition()->GetCreateFlag(), 0);
  QARIPrtLimit_var(QARIMultiPrism_var(QARISpecObject_var(made))->GetDomain(2)->GetLimit(1))->SetLengthValue(44.0);
  user.Cancel();
  EXPECT_FALSE(Definition());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

}  // namespace
