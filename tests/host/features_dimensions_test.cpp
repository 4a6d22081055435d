// The part's dimension provider: one dimension per parameter of a feature, made when first asked
// for, the same afterwards, removed on request.
#include <gtest/gtest.h>

#include "qar/features/dimensions.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/path.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

class DimensionProviderTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    fillet = QARIPrtFilletFactory_var(box.part)->CreateConstRadEdgeFillet(0);
    QARIEdgeFillet_var(fillet)->SetRadius(3.0);
    radius = QARIEdgeFillet_var(fillet)->GetRadiusParameter();
    provider = QARIDimProvider_var(box.part);
  }
  void TearDown() override {
    provider = nullptr;
    radius = nullptr;
    fillet = nullptr;
    QARSessionTest::TearDown();
  }
  QARHandle<QARPathElement> Dimension() {
    QARPathElement* path = nullptr;
    EXPECT_EQ(provider->GetDimension(fillet, radius, &path), S_OK);
    return QARHandle<QARPathElement>::Adopt(path);
  }
  int ChildCount() const { return static_cast<int>(QARSpecObject::From(fillet.get())->GetChildren().size()); }

  QARTestBoxPart box{};
  QARISpecObject_var fillet;
  QARIQvoParm_var radius;
  QARIDimProvider_var provider;
};

TEST_F(DimensionProviderTest, AParameterHasOneDimensionUnderItsFeatureFromThePartDown) {
  ASSERT_TRUE(provider);
  const int before = ChildCount();
  const QARHandle<QARPathElement> first = Dimension();
  const QARHandle<QARPathElement> second = Dimension();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->GetLeafElement(), second->GetLeafElement());
  EXPECT_EQ((*first)[0], box.part->GetImpl());
  QARSpecObject* dimension = QARSpecObject::From(first->GetLeafElement());
  ASSERT_NE(dimension, nullptr);
  EXPECT_TRUE(dimension->IsSubTypeOf("DimCst"));
  EXPECT_EQ(dimension->GetObject("Parameter"), radius->GetImpl());
  EXPECT_EQ(dimension->GetFatherObject(), QARSpecObject::From(fillet.get()));
  EXPECT_EQ(ChildCount(), before + 1);
}

TEST_F(DimensionProviderTest, ARemovedDimensionIsGoneAndRemovingItAgainChangesNothing) {
  const int before = ChildCount();
  Dimension();
  EXPECT_EQ(provider->RemoveDimension(fillet, radius), S_OK);
  EXPECT_EQ(ChildCount(), before);
  EXPECT_EQ(provider->RemoveDimension(fillet, radius), S_FALSE);
}

TEST_F(DimensionProviderTest, WithoutFeatureOrParameterThereIsNoDimension) {
  QARPathElement* path = reinterpret_cast<QARPathElement*>(this);
  EXPECT_EQ(provider->GetDimension(nullptr, radius, &path), E_INVALIDARG);
  EXPECT_EQ(path, nullptr);
  EXPECT_EQ(provider->GetDimension(fillet, nullptr, &path), E_INVALIDARG);
  EXPECT_EQ(provider->RemoveDimension(fillet, nullptr), E_INVALIDARG);
}

}  // namespace
