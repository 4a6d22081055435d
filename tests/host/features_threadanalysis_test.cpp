// The thread and tap analysis services of the feature library: the threads and threaded holes a
// part holds, counted by kind; its propagated results told valid or useless; the bodies of their
// threaded faces; the analysis's own mark on a geometrical set; and the classic progress bar.
#include <gtest/gtest.h>

#include <memory>

#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/features/hole.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/features/thread.h"
#include "qar/features/threadanalysis.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

// Each test starts from one part holding three items: a threaded hole and a plain one on a block,
// and a thread on a separate cylinder. The counts expected in the tests all come from this set:
// one tap, one thread and one hole that is neither.
class ThreadAnalysisServicesTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    scene_ = std::make_unique<QARSceneBuilder>();
    QARSpecObject* block = QARSceneBuilder::AddBox("Block", scene_->MainBody(), 100, 40, 20);
    auto* result = dynamic_cast<QARBody*>(block->GetObject("Body"));
    // The holes take a feature face, not a raw cell, so the labelled cell is decoded from the body
    // and featurized first.
    const QARISpecObject_var top =
        QARIFeaturize_var(QARBRepDecode(block, result->FindCell("Top"), result).get())->Featurize();
    // Both holes get the same diameter of 8, so the threaded flag alone tells the tap from the
    // plain hole.
    for (const auto& [name, threaded] : {std::pair{"Hole.1", 1}, std::pair{"Hole.2", 0}}) {
      QARSpecObject* hole = QARSpecObject::From(QARIPrtHoleFactory_var(scene_->Part())
                                                    ->CreateHole(QARMathPoint(20, 20, 20), top, QARISpecObject_var(), 1)
                                                    .get());
      // Later tests look the holes up by these names.
      hole->SetName(name);
      QARINewHole_var(hole)->SetThreaded(threaded);
      QARINewHole_var(hole)->SetThreadDiameter(8.0);
    }
    QARSpecObject* cylinder = QARSceneBuilder::AddCylinder("Shaft.1", scene_->MainBody(), {150, 0, 0}, 10, 30);
    auto* body = dynamic_cast<QARBody*>(cylinder->GetObject("Body"));
    auto face = [&](const char* label) {
      return QARIFeaturize_var(QARBRepDecode(cylinder, body->FindCell(label), body).get())->Featurize();
    };
    thread_ = QARIPrtFactory_var(scene_->Part())->CreateThread();
    QARIThread_var(thread_)->SetLateralFace(face("Lateral"));
    QARIThread_var(thread_)->SetLimitFace(face("Top"));
    QARIThread_var(thread_)->SetDiameter(20.0);
  }
  // The handle and the scene are members, which C++ would destroy only after TearDown has
  // returned; they are dropped here so that nothing of the scene outlives the session.
  void TearDown() override {
    thread_ = nullptr;
    scene_.reset();
    QARSessionTest::TearDown();
  }
  QARSpecObject* Part() const { return scene_->Part(); }

  std::unique_ptr<QARSceneBuilder> scene_;
  QARISpecObject_var thread_;
};

TEST_F(ThreadAnalysisServicesTest, TheServicesFindTheThreadedHolesAsTapsAndTheThreadsAsThreads) {
  const QARBaseUnknown_var made =
      QARBaseUnknown_var::Adopt(QARClassDictionary::Get().CreateByName("QAREPrtThreadAnalysisServices"));
  const QARIPrtThreadAnalysisServices_var services(made.get());
  ASSERT_TRUE(services);
  QARListValQARISpecObject_var holes, found;
  ASSERT_EQ(services->GetHoles(QARBaseUnknown_var(Part()), holes), S_OK);
  EXPECT_EQ(holes.Size(), 3) << "the two holes and the thread";
  int taps = 0, threads = 0;
  // The counters are filled by reference and the recognised items go to found: three items in, one
  // tap and one thread counted, two kept.
  AnalyzeHoleThreadServices(holes, found, taps, threads);
  EXPECT_EQ(taps, 1) << "the threaded hole";
  EXPECT_EQ(threads, 1);
  EXPECT_EQ(found.Size(), 2) << "a plain hole is neither";
  // One GetHoles call was made, so an exact count of 1 also requires the counter to start this
  // test at zero.
  EXPECT_EQ(QARPrtThreadAnalysisControl::GetHoleServicesCount(), 1);
}

TEST_F(ThreadAnalysisServicesTest, AComponentRefusedMakesNoServices) {
  // The refusal has to stand before the creation: CreateByName then yields null and the adopting
  // handle tests false.
  QARPrtThreadAnalysisControl::RefuseComponent(true);
  const QARBaseUnknown_var made =
      QARBaseUnknown_var::Adopt(QARClassDictionary::Get().CreateByName("QAREPrtThreadAnalysisServices"));
  EXPECT_FALSE(made);
}

TEST_F(ThreadAnalysisServicesTest, ThePropagatedResultsAreToldValidOrUselessByKind) {
  // The attribute moves the tap from valid to useless. The two propagated results are Hole.1 and
  // the thread; the plain Hole.2 gives none.
  Part()->FindByName("Hole.1")->SetAttribute("UselessThread", 1);
  QARListValQARBaseUnknown_var propagated, valid, useless;
  QARListValQARISpecObject_var features;
  ASSERT_EQ(QARIPrtThreadAnalysisInPart_var(Part())->GetPropagatedTechResults(propagated), S_OK);
  ASSERT_EQ(propagated.Size(), 2);
  int taps = 0, threads = 0, uselessTaps = 0, uselessThreads = 0;
  AnalyzeTRTPServices(propagated, features, valid, useless, taps, threads, uselessTaps, uselessThreads);
  EXPECT_EQ(valid.Size(), 1);
  EXPECT_EQ(useless.Size(), 1);
  EXPECT_EQ(threads, 1);
  EXPECT_EQ(uselessTaps, 1);
  // A useless tap must not be counted among the valid ones as well, so both remaining counters
  // stay at zero.
  EXPECT_EQ(taps + uselessThreads, 0);
  double diameter = 0.0, depth = 0.0;
  QARISpecObject_var feature;
  // Starting at -1 shows that the 1 read later was written by the call.
  int kind = -1;
  // These lists are indexed from 1, so this is the sole useless entry, Hole.1, whose diameter of 8
  // was set in SetUp.
  ASSERT_EQ(QARIPrtTechResToPropagateThread_var(useless[1].get())->GetThreadData(diameter, depth, feature, kind), S_OK);
  EXPECT_DOUBLE_EQ(diameter, 8.0);
  EXPECT_EQ(kind, 1);
}

TEST_F(ThreadAnalysisServicesTest, AThreadedItemGivesABodyOfItsThreadedFaceThatLeavesTheModelWhenRemoved) {
  // The fixture has already built bodies, so the count is compared with this starting value and
  // not with a fixed number.
  const int before = QARBodyModel::GetBodyCount();
  QARBody_var body;
  ASSERT_EQ(ComputeThreadAnalysisBody(thread_, 0, body), S_OK);
  ASSERT_TRUE(body);
  EXPECT_EQ(body->GetFaces().size(), 1U);
  EXPECT_EQ(QARBodyModel::GetBodyCount(), before + 1);
  // The handle body is still held at this point, so it is remove that lowers the count, not the
  // release of a last reference.
  QARILifeCycleObject_var(body.get())->remove();
  EXPECT_EQ(QARBodyModel::GetBodyCount(), before);
  QARBody_var none;
  EXPECT_EQ(ComputeThreadAnalysisBody(QARISpecObject_var(Part()->FindByName("Hole.2")), 0, none), E_FAIL)
      << "a plain hole has no threaded face";
}

TEST_F(ThreadAnalysisServicesTest, ALabelNamesItsItemWithItsKindAndDiameter) {
  QARBaseUnknown_var handle;
  QARMathPoint point;
  QARMathVector direction;
  // This call comes first because it fills the handle that the label call then takes for both of
  // its handle arguments.
  ASSERT_EQ(DefineThreadAnalysisLabelPosition(thread_, handle, point, direction), S_OK);
  QARUnicodeString text;
  ASSERT_EQ(DefineThreadAnalysisLabel(thread_, handle, handle, text), S_OK);
  // Just the part made of kind and diameter is looked for, D20 coming from the 20.0 set in SetUp.
  EXPECT_NE(text.str().find("Thread D20"), std::string::npos) << text.str();
}

TEST_F(ThreadAnalysisServicesTest, OnlyTheSetTheAnalysisMarkedBearsItsMark) {
  const QARISpecObject_var set =
      QARIMechanicalRootFactory_var(Part())->CreateGeometricalSet("ThreadAnalysis", QARISpecObject_var(Part()), -1);
  const QARIPrtThreadAnalysisSet_var mark(set.get());
  ASSERT_TRUE(mark);
  EXPECT_EQ(mark->GetAnalysisMark(), 0) << "a set of the user's";
  mark->SetAnalysisMark(1);
  // The mark is read through a second handle, which shows that it is kept with the set and not in
  // the handle that wrote it.
  EXPECT_EQ(QARIPrtThreadAnalysisSet_var(set.get())->GetAnalysisMark(), 1);
}

TEST(DialogProgressBarTest, ThePositionStaysInTheRange) {
  QARDlgProgressBar bar(nullptr, "ProgressBar");
  bar.SetRange(0, 3, 1);
  bar.SetPos(5);
  EXPECT_EQ(bar.GetPos(), 3);
  bar.SetPos(-1);
  EXPECT_EQ(bar.GetPos(), 0);
  bar.SetPos(2);
  // No SetPos follows, so the range call itself must bring the stored 2 down to the new upper
  // limit of 1.
  bar.SetRange(0, 1, 1);
  EXPECT_EQ(bar.GetPos(), 1) << "a narrower range brings the position in";
}

}  // namespace
