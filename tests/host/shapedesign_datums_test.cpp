// The shape-design factory's datums and the procedural view: datums named after their type in the
// part, the datums of a feature in pieces, a factory a test makes refuse, and a feature taken out
// of the procedural view to become a datum.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/shapedesign.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

bool IsDatum(QARBaseUnknown* object) {
  QARIMf3DBehavior_var behavior(object);
  return behavior && SUCCEEDED(behavior->IsADatum());
}

QARBody* TwoPieces() {
  auto* body = new QARBody;
  body->AddLine(body->AddVertex({0, 0, 0}, "A"), body->AddVertex({10, 0, 0}, "B"), "AB");
  body->AddVertex({50, 50, 50}, "Apart");
  return body;
}

class ShapeDesignDatumsTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    set = QARAddTestFeature(box.part, "GeometricalSet", "Set.1");
    factory = QARIZVNFactory_var(box.part);
    ASSERT_TRUE(factory);
  }
  void TearDown() override {
    factory = nullptr;
    QARSessionTest::TearDown();
  }

  QARTestBoxPart box{};
  QARSpecObject* set = nullptr;
  QARIZVNFactory_var factory;
};

TEST_F(ShapeDesignDatumsTest, DatumsAreNumberedAfterThoseOfTheirTypeInThePart) {
  QARISpecObject_var surface = factory->CreateSurfaceDatum();
  ASSERT_TRUE(surface);
  EXPECT_EQ(surface->GetName().str(), "SurfaceDatum.1");
  EXPECT_FALSE(surface->GetFather());
  EXPECT_TRUE(IsDatum(surface.get()));
  EXPECT_FALSE(QARIGeometricalElement_var(surface.get())->GetBodyResult());
  set->InsertChild(QARSpecObject::From(surface.get()));

  // A face datum is a surface datum too.
  EXPECT_EQ(factory->CreateFaceDatum()->GetName().str(), "FaceDatum.1");
  EXPECT_TRUE(factory->CreateFaceDatum()->IsSubTypeOf(QARSurfaceDatumType));
  EXPECT_EQ(factory->CreateSurfaceDatum()->GetName().str(), "SurfaceDatum.2");
  // Every datum is a shape of its set, never a solid: a volume is bounded by its closed surface.
  for (const QARISpecObject_var& datum :
       {factory->CreatePointDatum(), factory->CreateCurveDatum(), factory->CreateVolumeDatum()}) {
    ASSERT_TRUE(datum);
    EXPECT_TRUE(IsDatum(datum.get()));
    QARIMf3DBehavior_var behavior(datum.get());
    EXPECT_FALSE(SUCCEEDED(behavior->IsASolid())) << datum->GetName().str();
    EXPECT_TRUE(SUCCEEDED(behavior->IsAShape())) << datum->GetName().str();
  }
}

TEST_F(ShapeDesignDatumsTest, AFeatureInPiecesHasADatumOfEach) {
  QARSpecObject* feature = QARAddTestFeature(set, "GSMFeature", "Extract.1");
  EXPECT_FALSE(QARIZVNDatum_var(feature)) << "without result";
  QARListValQARISpecObject_var datums;
  EXPECT_EQ(factory->CreateDatums(feature, datums, 1), S_OK);
  EXPECT_EQ(datums.Size(), 0);

  feature->SetAttribute("Body", QARBaseUnknown_var::Adopt(TwoPieces()));
  ASSERT_TRUE(QARIZVNDatum_var(feature));
  EXPECT_EQ(factory->CreateDatums(feature, datums, 2), E_INVALIDARG);
  EXPECT_EQ(datums.Size(), 0);
  EXPECT_EQ(factory->CreateDatums(feature, datums, 1), S_OK);
  ASSERT_EQ(datums.Size(), 2);
  EXPECT_EQ(datums[1]->GetName().str(), "CurveDatum.1");
  EXPECT_EQ(datums[2]->GetName().str(), "PointDatum.1");
  auto* curve = dynamic_cast<QARBody*>(QARSpecObject::From(datums[1].get())->GetObject("Body"));
  auto* point = dynamic_cast<QARBody*>(QARSpecObject::From(datums[2].get())->GetObject("Body"));
  ASSERT_TRUE(curve && point);
  EXPECT_EQ(curve->GetEdges().size(), 1u);
  EXPECT_EQ(point->GetVertices().size(), 1u);
  EXPECT_NE(point->FindCell("Apart"), nullptr);
  EXPECT_TRUE(datums[1]->IsUpToDate());

  // One piece alone is no feature in pieces.
  QARSpecObject* single = QARAddTestFeature(set, "GSMFeature", "Extract.2");
  single->SetAttribute("Body", QARBaseUnknown_var::Adopt(new QARBody));
  EXPECT_FALSE(QARIZVNDatum_var(single));
}

TEST_F(ShapeDesignDatumsTest, ARefusingFactoryMakesNoDatum) {
  QARZVNFactoryControl::RefuseNextDatums(2);
  EXPECT_FALSE(factory->CreatePointDatum());
  EXPECT_FALSE(factory->CreateVolumeDatum());
  EXPECT_TRUE(factory->CreatePointDatum());

  QARZVNFactoryControl::RefuseNextDatums(-1);
  QARSpecObject* feature = QARAddTestFeature(set, "GSMFeature", "Extract.1");
  feature->SetAttribute("Body", QARBaseUnknown_var::Adopt(TwoPieces()));
  QARListValQARISpecObject_var datums;
  EXPECT_EQ(factory->CreateDatums(feature, datums, 1), S_OK);
  EXPECT_EQ(datums.Size(), 0);
  EXPECT_FALSE(factory->CreateCurveDatum());
}

TEST_F(ShapeDesignDatumsTest, AFeatureTakenOutOfTheProceduralViewIsADatumInPlace) {
  QARSpecObject* input = QARAddTestFeature(set, "GSMFeature", "Surface.1");
  QARSpecObject* feature = QARAddTestFeature(set, "GSMFeature", "Offset.1");
  feature->SetAttribute("Inputs", QARSpecObjectList{QARBaseUnknown_var(input)});
  QARIPrtProceduralView_var view(feature);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->TakeOut(), E_FAIL) << "without result";
  EXPECT_FALSE(IsDatum(feature));

  feature->SetAttribute("Body", QARBaseUnknown_var(box.box));
  QARMfUpdateControl::FailNextUpdates(feature, "broken");
  try {
    feature->Update();
    ADD_FAILURE() << "the update was to fail";
  } catch (QARError* error) {
    error->Flush();
  }
  QARError* raised = QARXHContext::Catch([&] { view->TakeOut(); });
  ASSERT_NE(raised, nullptr);
  EXPECT_EQ(raised, feature->GetUpdateError());
  raised->Flush();
  EXPECT_FALSE(IsDatum(feature));

  QARMfUpdateControl::ClearFailures(feature);
  feature->Update();
  EXPECT_EQ(view->TakeOut(), S_OK);
  EXPECT_TRUE(IsDatum(feature));
  EXPECT_EQ(feature->GetFatherObject(), set);
  EXPECT_EQ(set->GetChildPosition(feature), 2);
  EXPECT_EQ(feature->GetObject("Body"), box.box);
  EXPECT_EQ(feature->GetObjectList("Inputs").size(), 1u);
  EXPECT_TRUE(feature->IsUpToDate());
}

}  // namespace

namespace {

std::vector<std::string> ChildNames(const QARSpecObject* father) {
  std::vector<std::string> names;
  for (const auto& child : father->GetChildren()) names.push_back(child->GetName().str());
  return names;
}

// A feature taken out of the view is put back into it after another, in that one's father: a
// shape-design datum made in place becomes a feature of the view again, where it is put; a factory's
// datum stays a datum; a solid feature leaves its body when taken out and is put back wherever it
// is inserted.
TEST_F(ShapeDesignDatumsTest, AFeatureInsertedAfterAnotherStandsRightAfterItInTheView) {
  QARSpecObject* surface = QARAddTestFeature(set, "GSMFeature", "Surface.1");
  QARSpecObject* offset = QARAddTestFeature(set, "GSMFeature", "Offset.1");
  QARSpecObject* last = QARAddTestFeature(set, "GSMFeature", "Surface.2");
  offset->SetAttribute("Body", QARBaseUnknown_var(box.box));
  offset->Update();
  QARIPrtProceduralView_var view(offset);
  ASSERT_EQ(view->TakeOut(), S_OK);
  ASSERT_TRUE(IsDatum(offset));
  EXPECT_EQ(view->InsertAfter(nullptr), E_INVALIDARG);
  EXPECT_EQ(view->InsertAfter(offset), E_INVALIDARG);
  EXPECT_EQ(view->InsertAfter(QARISpecObject_var(box.part)), E_FAIL) << "the part stands in no father";
  EXPECT_EQ(view->InsertAfter(QARISpecObject_var(last)), S_OK);
  EXPECT_EQ(ChildNames(set), (std::vector<std::string>{"Surface.1", "Surface.2", "Offset.1"}));
  EXPECT_FALSE(IsDatum(offset));
  EXPECT_EQ(offset->GetObject("Body"), box.box);

  QARISpecObject_var datum = factory->CreateSurfaceDatum();
  EXPECT_EQ(QARIPrtProceduralView_var(datum.get())->InsertAfter(QARISpecObject_var(surface)), S_OK);
  EXPECT_EQ(ChildNames(set), (std::vector<std::string>{"Surface.1", "SurfaceDatum.1", "Surface.2", "Offset.1"}));
  EXPECT_TRUE(IsDatum(datum.get()));

  QARSpecObject_var pad(box.pad);
  QARIPrtProceduralView_var solid(box.pad);
  ASSERT_TRUE(solid);
  EXPECT_EQ(solid->TakeOut(), S_OK);
  EXPECT_EQ(pad->GetFatherObject(), nullptr);
  EXPECT_EQ(solid->TakeOut(), E_FAIL) << "out already";
  EXPECT_EQ(solid->InsertAfter(QARISpecObject_var(surface)), S_OK);
  EXPECT_EQ(ChildNames(set),
            (std::vector<std::string>{"Surface.1", pad->GetName().str(), "SurfaceDatum.1", "Surface.2", "Offset.1"}));
  EXPECT_FALSE(IsDatum(box.pad));
}

}  // namespace
