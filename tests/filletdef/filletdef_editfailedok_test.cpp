// The OK of a fillet's edit whose update fails is refused and says why: the edit's update report
// is kept silently, so the error panel shows the fillet's update error, in either panel generation
// and in the older constant-radius command too. The user has been told, whatever ends the command
// next, as another command started over it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EdgeFilletCommandTest.h"
#include "LostInputScene.h"
#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/dialog.h"
#include "qar/engine.h"
#include "qar/features/update.h"
#include "qar/records.h"
#include "qar/settings.h"
#include "qar/widgets.h"
#include "testkit/QARScriptedUser.h"

namespace {

class FilletEditFailedOKTest : public EdgeFilletCommandTest<QARPrtModifyCmd> {
 protected:
  void TearDown() override {
    CancelRunningCommands();
    QARSetVidDisplayRequired(false);
    force_old_cst_fillet_cmd = 0;
    EdgeFilletCommandTest::TearDown();
  }
  // The texts of the windows shown.
  static Lines ShownTexts() {
    Lines texts;
    for (const QARRecord& record : QARGetRecords(QARRecordKind::WindowShown)) texts.push_back(record.text);
    return texts;
  }
};

TEST_F(FilletEditFailedOKTest, AnOKWhoseUpdateFailsIsRefusedWithTheUpdateErrorShown) {
  struct Case {
    const char* name;
    bool widget;
    bool older;
  };
  for (const Case& c : {Case{"classic", false, false}, Case{"widget", true, false}, Case{"older", false, true}}) {
    SCOPED_TRACE(c.name);
    Renew(c.widget);
    force_old_cst_fillet_cmd = c.older ? 1 : 0;
    QARSpecObject* fillet = ConstantFilletOn(box, {FeatureOf(box.pad, "Top/Front")}, 2.0);
    QARCommand* edition = Edit(fillet);
    ASSERT_TRUE(edition);
    QARMfUpdateControl::FailNextUpdates(fillet, QARUnicodeString("Ribbons overlap"));
    QARScriptedUser(box.part).OK();
    EXPECT_TRUE(QARCommandSelector::Get().IsRunning(edition));
    EXPECT_EQ(ShownTexts(), Lines{"Ribbons overlap"});
    // Another command started over the edit ends it; the user was told, and nothing more is shown.
    auto* next = dynamic_cast<QARCommand*>(
        QARClassDictionary::Get().CreateByName("QARPrtCreateFilletCommand", const_cast<char*>("PART")));
    ASSERT_TRUE(next && QARCommandSelector::Get().StartCommand(next));
    EXPECT_FALSE(QARCommandSelector::Get().IsRunning(edition));
    EXPECT_EQ(ShownTexts(), Lines{"Ribbons overlap"});
  }
}

}  // namespace
