// The checks of a rectangular pattern's edit as it opens: an item that makes no solid, or is
// inactive, is shown in error with "PrtPattInp1" and the panels and arrows are not filled from the
// pattern; a direction given by an edge whose cells are gone is shown unresolved, taken out of the
// pattern with "PrtPattInp2" while the other direction stays; Cancel gives the pattern back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RectPatternScene.h"
#include "pattern/handles/QARPrtPatternAxis.h"
#include "qar/brep.h"
#include "qar/features/draftfillet.h"
#include "qar/journal.h"
#include "qar/profileservices.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARTestParts.h"

namespace {

enum class Fault { HollowItem, InactiveItem, FirstDirectionLost, SecondDirectionLost };

struct OpeningCase {
  const char* name;
  Fault fault;
  const char* key;
  int unresolved;                    // the references shown unresolved
  bool itemInError;                  // the item's attribute marked in error
  int directionsLeft;                // 1: the first direction is left, 2: the second, 3: both
  std::vector<std::string> journal;  // what the opening journals
};

class RectPatternOpeningTest : public RectPatternTest,
                               public testing::WithParamInterface<std::tuple<OpeningCase, bool>> {
 protected:
  // A direction given by an edge of the pad, which the pad then no longer makes.
  void LoseDirection(int d) {
    QARBody* body = QARResultBodyOf(sample.pad);
    ASSERT_TRUE(body && !body->GetEdges().empty());
    QARIFeaturize_var edge(QARBRepDecode(sample.part, body->GetEdges().front(), body));
    ASSERT_TRUE(edge);
    const QARISpecObject_var reference = edge->Featurize(MfMonoFond);
    ASSERT_TRUE(QARIMfBRep_var(reference.get()));
    ASSERT_EQ(d == 1 ? Rect()->SetFirstDirection(reference) : Rect()->SetSecondDirection(reference), S_OK);
    sample.pad->SetAttribute("Body", QARBaseUnknown_var::Adopt(new QARBody));
    ASSERT_NE(QARIMfBRep_var(reference.get())->IsAvailable(), S_OK);
  }
};

TEST_P(RectPatternOpeningTest, AFaultyInputOpensWithItsMessageAndCancelGivesThePatternBack) {
  const auto& [c, widget] = GetParam();
  switch (c.fault) {
    case Fault::HollowItem:
      Rect()->SetItem(QARISpecObject_var(QARAddTestFeature(sample.body, "Solid", "Hollow.1", 2)));
      break;
    case Fault::InactiveItem:
      QARIMechanicalProperties_var(sample.pad)->InActivate();
      break;
    case Fault::FirstDirectionLost:
      LoseDirection(1);
      break;
    case Fault::SecondDirectionLost:
      LoseDirection(2);
      break;
  }
  const QARISpecObject_var first = Rect()->GetFirstDirectionReference();
  const QARISpecObject_var second = Rect()->GetSecondDirectionReference();
  const std::string before = QARModelFingerprintWithoutDisplay(sample.part);
  QARMacroJournal::StartRecording();
  QARPrtModifyRectangularPatternCommand* command = Edit(widget);
  ASSERT_TRUE(command);
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{c.key});
  // Besides the modes the panel journals as it opens.
  std::vector<std::string> lines = QARMacroJournal::GetLines();
  lines.erase(std::remove_if(lines.begin(), lines.end(),
                             [](const std::string& line) {
                               return line.find("RectangularPatternParameters") != std::string::npos ||
                                      line.find("DrivingMode") != std::string::npos;
                             }),
              lines.end());
  EXPECT_EQ(lines, c.journal);
  EXPECT_EQ(command->GetNumberOfUnresolved(), c.unresolved);
  const QARISpecAttrAccess_var access(pattern);
  EXPECT_EQ(access->IsAttributeInError(QARKeySetVelmor::GetKeyRectPatternItem()), c.itemInError);
  EXPECT_EQ(Rect()->GetFirstDirectionReference().get(), (c.directionsLeft & 1) ? first.get() : nullptr);
  EXPECT_EQ(Rect()->GetSecondDirectionReference().get(), (c.directionsLeft & 2) ? second.get() : nullptr);
  // Nothing of a faulty pattern is shown about its directions.
  EXPECT_EQ(command->GetFirstArrow()->GetVisibility(), 0);
  EXPECT_EQ(command->GetSecondArrow()->GetVisibility(), 0);
  user->Cancel();
  EXPECT_EQ(QARModelFingerprintWithoutDisplay(sample.part), before);
}

const OpeningCase kOpeningCases[] = {
    {"ItemWithoutSolid", Fault::HollowItem, "PrtPattInp1", 0, true, 3, {}},
    {"InactiveItem", Fault::InactiveItem, "PrtPattInp1", 0, true, 3, {}},
    {"FirstDirectionLost",
     Fault::FirstDirectionLost,
     "PrtPattInp2",
     1,
     false,
     2,
     {"rectPattern1.SetFirstDirection Nothing"}},
    {"SecondDirectionLost",
     Fault::SecondDirectionLost,
     "PrtPattInp2",
     1,
     false,
     1,
     {"rectPattern1.SetSecondDirection Nothing"}},
};

INSTANTIATE_TEST_SUITE_P(Faults, RectPatternOpeningTest,
                         testing::Combine(testing::ValuesIn(kOpeningCases), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<OpeningCase, bool>>& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_Widget" : "_Classic");
                         });

// A pattern whose inputs all resolve opens without a message, its arrows along its directions.
TEST_F(RectPatternTest, ASoundPatternOpensWithoutMessageAndWithItsArrows) {
  for (bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    QARPrtModifyRectangularPatternCommand* command = Edit(widget);
    ASSERT_TRUE(command);
    EXPECT_TRUE(ShownKeys().empty());
    EXPECT_FALSE(QARISpecAttrAccess_var(pattern)->IsAttributeInError(QARKeySetVelmor::GetKeyRectPatternItem()));
    EXPECT_EQ(command->GetFirstArrow()->GetVisibility(), 1);
    EXPECT_EQ(command->GetSecondArrow()->GetVisibility(), 1);
    user->Cancel();
  }
}

}  // namespace
