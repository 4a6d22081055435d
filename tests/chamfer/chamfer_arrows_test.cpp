// The chamfer's direction arrows on the box: one per element in the multi-arrow handle or one per
// ribbon, each on its edge pointing towards the reference face the orientation chooses, hidden
// when asked, and clicks that only report to the father command.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "chamfer/QARPrtChamferMultiAxis.h"
#include "chamfer/QARPrtChamferSingleAxis.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/features/chamfer.h"
#include "qar/features/prism.h"
#include "qar/mmui.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

// The father command the arrows report to.
class ArrowOwner : public QARMMUIStateCommand {
 public:
  ArrowOwner() : QARMMUIStateCommand("ArrowOwner") {
    AddAnalyseNotificationCB(nullptr, QARPrtAxisRevNotification::ClassName(), &ArrowOwner::Heard, nullptr);
  }
  int heard = 0;

 private:
  void Heard(QARCommand*, QARNotification*, void*) { ++heard; }
};

void ExpectPlace(const QARMathPoint& at, const QARMathDirection& along, const QARMathPoint& position,
                 const QARMathVector& direction) {
  EXPECT_NEAR((at - position).Norm(), 0.0, 1e-6);
  EXPECT_NEAR((QARMathVector(along) - direction).Norm(), 0.0, 1e-6);
}

class ChamferArrowsTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    chamfer = QARIChamfer_var(QARIPrtFactory_var(box.part)->CreateChamfer(0));
    owner = new ArrowOwner;
  }
  void TearDown() override {
    for (QARAuiBasicHandle* arrow : arrows) arrow->Release();
    owner->Release();
    chamfer = nullptr;
    QARSessionTest::TearDown();
  }
  void Add(std::initializer_list<const char*> labels) {
    QARListValQARISpecObject_var elements;
    for (const char* label : labels) {
      QARPathElement* cell = QARPickPathOfCell(box.pad, label);
      elements.Append(QARIFeaturize_var(cell->GetLeafElement())->Featurize());
      cell->Release();
    }
    chamfer->AddElementsToChamfer(elements);
  }
  QARPrtChamferMultiAxis* Multi() {
    auto* multi = new QARPrtChamferMultiAxis(owner);
    multi->SetChamfer(chamfer);
    arrows.push_back(multi);
    return multi;
  }
  QARPrtChamferSingleAxis* Single(int ribbon) {
    auto* single = new QARPrtChamferSingleAxis(owner);
    single->SetChamfer(chamfer);
    const QARListValQARBaseUnknown_var ribbons =
        qar_facade::List::Get(*QARSpecObject::From(chamfer.get()), QARKeySetVelmor::GetKeyChamferRibbonList());
    if (ribbon <= ribbons.Size()) single->SetRibbon(QARIPrtChamferRibbon_var(ribbons[ribbon]));
    arrows.push_back(single);
    return single;
  }

  QARTestBoxPart box{};
  QARIChamfer_var chamfer;
  ArrowOwner* owner = nullptr;
  std::vector<QARAuiBasicHandle*> arrows;
};

TEST_F(ChamferArrowsTest, EachEdgeGetsAnArrowTowardsTheFaceItsOrientationChooses) {
  Add({"Top/Front", "Front/Left"});
  QARPrtChamferMultiAxis* multi = Multi();
  multi->Initialize();
  ASSERT_EQ(multi->GetNbPoints(), 2);
  EXPECT_EQ(multi->GetVisibility(), 1);
  // The top edge at the front: towards the top face, or once reversed towards the front face.
  ExpectPlace(multi->GetSubPosition(1), multi->GetSubDirection(1), QARMathPoint(50, 0, 20), QARMathVector(0, 1, 0));
  chamfer->SetOrientation(1);
  multi->SetConfiguration();
  ExpectPlace(multi->GetSubPosition(1), multi->GetSubDirection(1), QARMathPoint(50, 0, 20), QARMathVector(0, 0, -1));
  // The whole chamfer turned: the front-left edge points towards its second face, the left one.
  ExpectPlace(multi->GetSubPosition(2), multi->GetSubDirection(2), QARMathPoint(0, 0, 10), QARMathVector(0, 1, 0));
}

TEST_F(ChamferArrowsTest, AFaceGetsItsArrowOnItsLastSharpEdgeAndWhatIsNoneKeepsTheDefault) {
  Add({"Top"});
  QARPrtChamferMultiAxis* multi = Multi();
  multi->SetConfiguration();
  ASSERT_EQ(multi->GetNbPoints(), 1);
  // The top's last edge is the one on the right.
  EXPECT_NEAR(multi->GetSubPosition(1).GetX(), 100.0, 1e-6);
  EXPECT_NEAR(multi->GetSubPosition(1).GetZ(), 20.0, 1e-6);

  // A vertex is neither edge nor face.
  QARListValQARISpecObject_var vertex;
  QARPathElement* cell = QARPickPathOfCell(box.pad, "Top/Front/Left");
  vertex.Append(QARIFeaturize_var(cell->GetLeafElement())->Featurize());
  cell->Release();
  chamfer->AddElementsToChamfer(vertex);
  multi->SetConfiguration();
  ASSERT_EQ(multi->GetNbPoints(), 2);
  ExpectPlace(multi->GetSubPosition(2), multi->GetSubDirection(2), QARMathPoint(0, 0, 0), QARMathVector(1, 0, 0));
}

TEST_F(ChamferArrowsTest, NoElementOrHiddenLeavesTheHandleHidden) {
  QARPrtChamferMultiAxis* multi = Multi();
  multi->SetConfiguration();
  EXPECT_EQ(multi->GetNbPoints(), 0);
  EXPECT_EQ(multi->GetVisibility(), 0);
  Add({"Top/Front"});
  multi->SetHidden(1);
  multi->SetConfiguration();
  EXPECT_EQ(multi->GetNbPoints(), 1);
  EXPECT_EQ(multi->GetVisibility(), 0);
}

TEST_F(ChamferArrowsTest, ARibbonsArrowFollowsTheRibbonsOwnOrientation) {
  Add({"Top/Front", "Top/Back"});
  QARPrtChamferSingleAxis* first = Single(1);
  QARPrtChamferSingleAxis* second = Single(2);
  const QARListValQARBaseUnknown_var ribbons =
      qar_facade::List::Get(*QARSpecObject::From(chamfer.get()), QARKeySetVelmor::GetKeyChamferRibbonList());
  chamfer->SetRibbonOrientation(1, QARISpecObject_var(ribbons[2]));
  first->SetConfiguration();
  second->SetConfiguration();
  ExpectPlace(first->GetPosition(), first->GetDirection(), QARMathPoint(50, 0, 20), QARMathVector(0, 1, 0));
  ExpectPlace(second->GetPosition(), second->GetDirection(), QARMathPoint(50, 50, 20), QARMathVector(0, 0, -1));
  EXPECT_EQ(first->GetVisibility(), 1);

  // An orientation that is neither 0 nor 1 places nothing; the arrow still shows.
  QARIPrtChamferRibbon_var(ribbons[1])->SetOrientation(2);
  first->SetConfiguration();
  ExpectPlace(first->GetPosition(), first->GetDirection(), QARMathPoint(0, 0, 0), QARMathVector(1, 0, 0));
  EXPECT_EQ(first->GetVisibility(), 1);
  // Without a ribbon the arrow is hidden at its default.
  QARPrtChamferSingleAxis* none = Single(5);
  none->SetConfiguration();
  EXPECT_EQ(none->GetVisibility(), 0);
}

TEST_F(ChamferArrowsTest, AClickReportsToTheFatherAndMarksTheSingleArrowPressed) {
  Add({"Top/Front"});
  QARPrtChamferMultiAxis* multi = Multi();
  multi->SetConfiguration();
  ASSERT_TRUE(multi->ClickSub(1));
  EXPECT_EQ(owner->heard, 1);
  QARPrtChamferSingleAxis* single = Single(1);
  single->SetConfiguration();
  EXPECT_EQ(single->IsClicked(), 0);
  ASSERT_TRUE(single->Click());
  EXPECT_EQ(owner->heard, 2);
  EXPECT_EQ(single->IsClicked(), 1);
  single->ResetClicked();
  EXPECT_EQ(single->IsClicked(), 0);
  EXPECT_STREQ(single->IsA(), "QARPrtChamferSingleAxis");
}

}  // namespace
