// Thick surfaces as the part-design library presents them: the factory's thick surface with its
// object and offsets, its side, the faces with offsets of their own, and the update that fails
// without an object to thicken.
#include <gtest/gtest.h>

#include "qar/errors.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/features/thicksurface.h"
#include "qar/features/update.h"
#include "qar/path.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

// Makes thick surfaces on the box part's pad and checks what they hold, how faces with their own
// offsets are kept, and how an update fails and recovers. Faces are picked by label and turned
// into features before they are handed over. The same thick surface is read through several
// interfaces, so a change made through one is checked through another.
class ThickSurfaceHostTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.pad));
  }
  // Each call picks the cell again and makes a new featurization, which lets the tests ask for one
  // face through different objects. The picked path is owned here and is released once its leaf
  // element has been used.
  QARISpecObject_var Featurized(const char* label) const {
    QARPathElement* cell = QARPickPathOfCell(box.pad, label);
    QARISpecObject_var made = QARIFeaturize_var(cell->GetLeafElement())->Featurize();
    cell->Release();
    return made;
  }

  QARTestBoxPart box{};
};

TEST_F(ThickSurfaceHostTest, TheFactorysThickSurfaceHoldsItsObjectOffsetsAndSide) {
  const QARISpecObject_var made =
      QARIPrtFactory_var(box.part)->CreateThickSurface(QARISpecObject_var(box.pad), 0, 3.0, 1.0, 0);
  const QARIOffset_var offset(made);
  ASSERT_TRUE(offset);
  EXPECT_EQ(offset->GetObjectToOffset().get(), static_cast<QARISpecObject*>(box.pad));
  EXPECT_DOUBLE_EQ(offset->GetFirstOffsetParm()->GetRealValue(), 3.0);
  EXPECT_DOUBLE_EQ(offset->GetSecondOffset(), 1.0);
  EXPECT_EQ(offset->IsSideSwapped(), 0);
  offset->SwapSide();
  EXPECT_EQ(offset->IsSideSwapped(), 1);
  offset->SwapSide();
  EXPECT_EQ(offset->IsSideSwapped(), 0);
  EXPECT_EQ(offset->SetSmoothingMode(3), E_INVALIDARG);
  // An empty handle is accepted and clears the object to offset.
  EXPECT_EQ(offset->SetObjectToOffset(QARISpecObject_var()), S_OK);
  EXPECT_FALSE(offset->GetObjectToOffset());
}

TEST_F(ThickSurfaceHostTest, FacesWithOffsetsOfTheirOwnAreHeldOnceInTheOrderTheyCame) {
  const QARIPrtOffset_var prt(
      QARIPrtFactory_var(box.part)->CreateThickSurface(QARISpecObject_var(box.pad), 0, 1.0, 0.0, 0));
  ASSERT_TRUE(prt);
  EXPECT_EQ(prt->AddSubElement(Featurized("Top"), 2.0, 0.5), S_OK);
  EXPECT_EQ(prt->AddSubElement(Featurized("Front"), 4.0, 0.0), S_OK);
  EXPECT_EQ(prt->AddSubElement(Featurized("Top"), 1.0, 0.0), E_FAIL) << "another featurization of the same face";
  EXPECT_EQ(prt->GetSubElementCount(), 2);
  QARISpecObject_var face;
  QARIQvoParm_var first;
  QARIQvoParm_var second;
  // Indices start at 1 in the order of adding, so 2 is the front face with its 4.0; the refused
  // third call left no entry.
  ASSERT_EQ(prt->GetSubElement(2, face, first, second), S_OK);
  EXPECT_DOUBLE_EQ(first->GetRealValue(), 4.0);
  EXPECT_EQ(prt->GetSubElement(3, face, first, second), E_FAIL);
  QARListValQARISpecObject_var* faces = prt->GetSubElementFaces();
  EXPECT_EQ(faces->Size(), 2);
  // The list is allocated for the caller, who must delete it.
  delete faces;
  // The face is matched by what it stands for, since this featurization is not the one that was
  // added.
  EXPECT_EQ(prt->RemoveSubElement(Featurized("Top")), S_OK);
  EXPECT_EQ(prt->RemoveSubElement(Featurized("Top")), E_FAIL);
  EXPECT_EQ(prt->GetSubElementCount(), 1);
}

TEST_F(ThickSurfaceHostTest, AThickSurfaceWithoutObjectFailsItsUpdate) {
  // A missing object does not stop the creation; it only shows at the update.
  const QARISpecObject_var made =
      QARIPrtFactory_var(box.part)->CreateThickSurface(QARISpecObject_var(), 0, 1.0, 0.0, 4);
  ASSERT_TRUE(made);
  EXPECT_EQ(QARSpecObject::From(made.get())->GetInteger("ContextType"), 4) << "the volume context";
  // The test does not require an exception: what counts is the error state read afterwards,
  // whether or not the update throws.
  try {
    made->Update();
  } catch (QARError* error) {
    error->Flush();
  }
  EXPECT_TRUE(QARMfUpdateControl::IsInError(made.get()));
  QARIOffset_var(made)->SetObjectToOffset(QARISpecObject_var(box.pad));
  // The recorded error is reset before the second update, so the state checked last comes from
  // that update.
  QARIUpdateError_var(made)->ResetUpdateError();
  made->Update();
  EXPECT_FALSE(QARMfUpdateControl::IsInError(made.get()));
}

}  // namespace
