// The OK of a hole whose update stops on the pad it is drilled in: the pad is left in error, and the
// update's report shows the user why.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HoleScenario.h"
#include "qar/features/part.h"
#include "qar/features/update.h"
#include "qar/updateui.h"

namespace {

using HoleCreateUpdateFailureTest = HoleScenarioTest;

TEST_F(HoleCreateUpdateFailureTest, AnOKWhoseUpdateStopsOnThePadShowsTheUserThePadsError) {
  ASSERT_NE(CreateOnTop(), nullptr);
  ASSERT_NE(Hole(), nullptr);
  QARMfUpdateControl::FailNextUpdates(sample.pad, QARUnicodeString("The pad cannot be built."));
  const size_t reports = QARGetUpdateReports().size();
  user.OK();
  EXPECT_TRUE(QARSpecObject::From(sample.pad)->GetUpdateError());
  Lines shown;
  for (size_t i = reports; i < QARGetUpdateReports().size(); ++i)
    if (const QARUpdateReport& report = QARGetUpdateReports()[i]; report.reportMode == 1 && report.inError)
      shown.push_back(report.element + ": " + report.diagnostic.str());
  EXPECT_EQ(shown, Lines{"Hole.1: The pad cannot be built."});
}

}  // namespace
