// The host's mirrors: the factory's mirror after the current feature, the container of copies
// that follows the objects and the keep-specification option, the mirror seen as a pattern of the
// item and its reflection, the move-validity check, and an element built on the mirror refused.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "qar/errors.h"
#include "qar/features/mirror.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/mathsets.h"
#include "qar/settings.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

// The fixture adds a mirroring plane beside the box, and its helper creates a mirror of the listed
// objects through the part's factory. The tests then query the result as a mirror, as a pattern or
// as the owner of a container of copies. Which kind of mirror comes out depends on the list: with
// objects it is a mirror of a list, and with none it mirrors the current solid.
class MirrorHostTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    // The two vectors span the plane, along Y and Z, so its normal is X and it stands at x = 150,
    // clear of the box that ends at x = 100.
    plane = QARSceneBuilder::AddPlane(
        "Plane.YZ", box.part,
        QARMathPlane(QARMathPoint(150.0, 0.0, 0.0), QARMathVector(0.0, 1.0, 0.0), QARMathVector(0.0, 0.0, 1.0)));
  }
  QARISpecObject_var MirrorOf(const std::vector<QARSpecObject*>& objects) {
    QARListValQARISpecObject_var list;
    for (QARSpecObject* object : objects) list.Append(QARISpecObject_var(object));
    return QARIPrtMirrorFactory_var(box.part)->CreateMirror(QARISpecObject_var(plane), list);
  }
  // Returns -1 when the mirror has no container at all, which differs from 0, a container without
  // children.
  static int Copies(const QARISpecObject_var& mirror) {
    QARISpecObject_var container;
    QARIPrtMirror_var(mirror)->GetResultContainer(container);
    return container ? QARIDescendants_var(container)->GetNumberOfChildren() : -1;
  }

  QARTestBoxPart box{};
  QARSpecObject* plane = nullptr;
};

TEST_F(MirrorHostTest, TheFactoryMakesTheMirrorCurrentAfterTheCurrentFeature) {
  const QARISpecObject_var mirror = MirrorOf({box.pad});
  ASSERT_TRUE(mirror);
  EXPECT_EQ(QARSpecObject::From(QARIPrtPart_var(box.part)->GetCurrentFeature().get()),
            QARSpecObject::From(mirror.get()));
  EXPECT_EQ(QARSpecObject::From(mirror->GetFather().get()), box.body);
  QARISpecObject_var element;
  QARIMirror_var(mirror)->GetMirroringElement(element);
  EXPECT_EQ(QARSpecObject::From(element.get()), plane);
  EXPECT_TRUE(QARIPrtMirror_var(mirror)->IsMirrorOfList());
  EXPECT_FALSE(QARIPrtMirror_var(MirrorOf({}))->IsMirrorOfList()) << "no object: the current solid";
}

TEST_F(MirrorHostTest, TheCopiesFollowTheObjectsUnlessTheMirrorIsAResultOfItsOwn) {
  const QARISpecObject_var mirror = MirrorOf({box.pad});
  EXPECT_EQ(Copies(mirror), 1);
  // The container follows each change to the list: a second object makes a second copy, and a null
  // object empties the list and removes the container.
  QARIMirror_var(mirror)->AddObjectToMirror(QARISpecObject_var(box.sketch));
  EXPECT_EQ(Copies(mirror), 2);
  QARIMirror_var(mirror)->AddObjectToMirror(QARISpecObject_var());
  EXPECT_EQ(Copies(mirror), -1) << "cleared";
  // The option is global, so it is set before the mirror is created and put back to 0 at the end;
  // otherwise later tests would get mirrors without copies.
  prt_patternlist_asresult = 1;
  const QARISpecObject_var result = MirrorOf({box.pad});
  EXPECT_EQ(Copies(result), -1) << "a result of its own";
  // The option is still 1 here, so the copy appears because of this mirror's own setting.
  QARIPrtMirror_var(result)->SetKeepSpec(1);
  EXPECT_EQ(Copies(result), 1) << "keeping the definitions";
  prt_patternlist_asresult = 0;
}

TEST_F(MirrorHostTest, AMirrorOfTheCurrentSolidAboutAnElementIsOfTheOlderKind) {
  EXPECT_TRUE(QARIPrtMirror_var(MirrorOf({}))->IsOlderKind());
  EXPECT_FALSE(QARIPrtMirror_var(MirrorOf({box.pad}))->IsOlderKind());
  EXPECT_EQ(QARIMirror_var(MirrorOf({box.pad}))->GetMode(), 1);
}

TEST_F(MirrorHostTest, AMirrorIsAPatternOfTheItemAndItsReflection) {
  const QARIPrtPattern_var pattern(MirrorOf({box.pad}));
  // The caller owns the returned grid, so it is held in a unique_ptr.
  const std::unique_ptr<QARMathGridOfVectors> grid(pattern->GetGridOfVectors());
  ASSERT_EQ(grid->GetFirstSize(), 2);
  // Positions count from 0, with the item at (0, 0) and its reflection at (1, 0). The image of x =
  // 50 about x = 150 is 150 + (150 - 50) = 250, so the vector is 250 - 50 = 200.
  const QARMathVector& moved = grid->GetVector(1, 0);
  // The box's centre, x = 50, goes to its image about x = 150.
  EXPECT_NEAR(moved.GetX(), 200.0, 1e-9);
  EXPECT_NEAR(moved.GetY(), 0.0, 1e-9);
  QARMathTransformation reflection;
  EXPECT_TRUE(pattern->GetInstanceTransformation(1, 0, reflection));
  // The item itself is not transformed, so its position gives no transformation.
  EXPECT_FALSE(pattern->GetInstanceTransformation(0, 0, reflection));
}

TEST_F(MirrorHostTest, CopiesOfFeaturesThatCannotMoveAloneAreInvalid) {
  const QARISpecObject_var mirror = MirrorOf({box.pad});
  QARISpecObject_var container;
  QARIPrtMirror_var(mirror)->GetResultContainer(container);
  QARListValQARISpecObject_var copies;
  // Children are counted from 1, unlike the grid positions, so this is the only copy.
  copies.Append(QARIDescendants_var(container)->GetChildAtPosition(1));
  EXPECT_TRUE(QARPrtMoveValidityServices::CheckInputValidity(copies, QARISpecObject_var()));
  // The attribute is set on the original pad and not on the copy. The same list then turns
  // invalid, so the check looks through a copy to the feature it was made from.
  box.pad->SetAttribute("Contextual", 1);
  EXPECT_FALSE(QARPrtMoveValidityServices::CheckInputValidity(copies, QARISpecObject_var()));
}

TEST_F(MirrorHostTest, AnElementBuiltOnTheMirrorIsRefused) {
  const QARISpecObject_var mirror = MirrorOf({});
  // The pad depends on the mirror, so using it as the mirroring element would make the mirror
  // depend on itself.
  QARSpecObject* after = QARSceneBuilder::AddSolidBuiltOn("Pad.4", box.body, QARSpecObject::From(mirror.get()));
  QARError* error =
      QARXHContext::Catch([&] { QARIMirror_var(mirror)->SetMirroringElement(QARISpecObject_var(after)); });
  ASSERT_NE(error, nullptr);
  EXPECT_TRUE(error->IsAKindOf("QARMfErrSelfDescendingImport"));
  error->Flush();
  QARISpecObject_var element;
  // The refused element must not replace the plane.
  QARIMirror_var(mirror)->GetMirroringElement(element);
  EXPECT_EQ(QARSpecObject::From(element.get()), plane);
}

}  // namespace
