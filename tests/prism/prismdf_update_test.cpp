// The drafted-filleted group when an update fails: the host's update command shows the diagnosis
// on the feature of the group that failed, OK is refused while that feature is in error or while
// the group failed before its journal, and the journal is writable again once the command ends.
#include <gtest/gtest.h>

#include "prismdf_fixture.h"
#include "qar/features/update.h"
#include "qar/updateui.h"

namespace prismdftest {
namespace {

class PrismDFUpdateTest : public PrismDFClassicTest {
 protected:
  void StartCompleteGroup() {
    StartGroup("QARPrtCreatePadDFCom");
    PickFace(box.pad, "Bottom");
  }
  // The group's feature that a case makes fail: 0 the prism, 1 the draft, 2 to 4 the fillets.
  QARISpecObject_var Member(int index) const {
    return index == 0 ? Prism() : index == 1 ? definition->GetDraft() : definition->GetFillet(index - 2);
  }
};

TEST_F(PrismDFUpdateTest, TheUpdateCommandShowsTheDiagnosisOnTheFeatureThatFailed) {
  struct Case {
    const char* name;
    int failing;
  };
  for (const Case& c : {Case{"prism", 0}, Case{"draft", 1}, Case{"lateral fillet", 2}, Case{"bottom fillet", 4}}) {
    SCOPED_TRACE(c.name);
    SetUp();
    StartCompleteGroup();
    QARISpecObject_var failing = Member(c.failing);
    QARMfUpdateControl::FailNextUpdates(failing.get(), "The feature cannot be built.");

    ASSERT_TRUE(definition->PushApplyButton());

    ASSERT_EQ(QARPrtUpdateCom::GetStarts().size(), 1u);
    EXPECT_EQ(QARPrtUpdateCom::GetStarts()[0].get(), failing.get());
    ASSERT_FALSE(QARGetUpdateReports().empty());
    EXPECT_EQ(QARGetUpdateReports().back().element, failing->GetName().str());
    EXPECT_TRUE(IsRunning(creation)) << "nothing of the error escaped the command";
    failing = nullptr;
    TearDown();
  }
}

TEST_F(PrismDFUpdateTest, OkIsRefusedWhileADressUpIsInError) {
  StartCompleteGroup();
  QARMfUpdateControl::FailNextUpdates(definition->GetDraft().get(), "No draft.", -1);
  ASSERT_TRUE(definition->PushApplyButton());
  ASSERT_TRUE(QARIUpdateError_var(definition->GetDraft())->GetCurrentError());

  definition->PushOKButton();

  EXPECT_TRUE(IsRunning(creation));
  // Once the draft builds again, OK goes through.
  QARMfUpdateControl::ClearFailures(definition->GetDraft().get());
  QARIUpdateError_var(definition->GetDraft())->ResetUpdateError();
  ASSERT_TRUE(definition->PushOKButton());
  EXPECT_FALSE(IsRunning(creation));
}

TEST_F(PrismDFUpdateTest, AGroupThatFailsAtOkBeforeItsJournalIsRefusedAndCancelLeavesTheJournalWritable) {
  StartCompleteGroup();
  const Strings group = Group();
  QARMfUpdateControl::FailNextUpdates(Prism().get(), "The pad cannot be built.");

  definition->PushOKButton();

  EXPECT_TRUE(IsRunning(creation)) << "the dress-ups were kept unjournaled";
  EXPECT_EQ(Journal().size(), 1u);
  ASSERT_TRUE(definition->PushCancelButton());
  EXPECT_FALSE(IsRunning(creation));
  EXPECT_NE(Group(), group) << "the group went with the Cancel";
  EXPECT_TRUE(IsJournalWritable()) << "the journal stayed forbidden";
}

}  // namespace
}  // namespace prismdftest
