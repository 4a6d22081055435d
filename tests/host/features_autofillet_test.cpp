// Automatic fillets as the part design presents them: the private factory's automatic fillet with
// its radius and threshold parameters, its face lists and parting element, its session defaults,
// its selection test, its computed slivers and their computation by its build.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "qar/brep.h"
#include "qar/features/autofillet.h"
#include "qar/features/part.h"
#include "qar/features/privatefactory.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

// Exercises an automatic fillet through its interface, on a box part built anew for each test. The
// fixture has the private factory create the fillet and keeps both the feature and its fillet
// interface, while helpers turn a labelled cell into a face feature and wrap it in a list. Most
// tests set values and read them back on that one fillet. The session defaults and the sliver
// computation need further fillets from the same factory, and the latter also an update, since the
// slivers are found by the build.
class AutoFilletHostTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    QARBaseUnknown_var first;
    QARBaseUnknown_var second;
    // The two numbers are the fillet radius, 3.0, and the round radius, 2.0, in that order; the
    // first test reads them back separately.
    made = QARIPrtPrivateFactory_var(box.part)->CreateAutoFillet(QARISpecObject_var(), 3.0, 2.0, QARISpecObject_var(),
                                                                 first, second, 1);
    fillet = QARIPrtAutoFillet_var(made);
  }
  // Both handles are emptied before the base class tears the session down, because members are
  // destroyed only after this method has run.
  void TearDown() override {
    fillet = nullptr;
    made = nullptr;
    QARSessionTest::TearDown();
  }
  // The label has to name a cell of the pad whose leaf element can be featurized, as the
  // intermediate results are used directly.
  QARISpecObject_var Featurized(const char* label) const {
    QARPathElement* cell = QARPickPathOfCell(box.pad, label);
    QARISpecObject_var face = QARIFeaturize_var(cell->GetLeafElement())->Featurize();
    // The pick hands its caller a reference, which is given back once the face feature has been
    // obtained from the path.
    cell->Release();
    return face;
  }
  // The add methods and the parting element setter take lists, whereas the remove methods take a
  // single feature.
  static QARListValQARISpecObject_var One(const QARISpecObject_var& element) {
    QARListValQARISpecObject_var list;
    list.Append(element);
    return list;
  }

  QARTestBoxPart box{};
  QARISpecObject_var made;
  QARIPrtAutoFillet_var fillet;
};

TEST_F(AutoFilletHostTest, TheFactoryMakesTheFilletCurrentWithItsRadiiAsParameters) {
  ASSERT_TRUE(fillet);
  EXPECT_EQ(made->GetType(), QARString("AutoFillet"));
  EXPECT_TRUE(QARIPrtPart_var(box.part)->GetCurrentFeature() == made);
  EXPECT_EQ(fillet->GetContextType(), 1);
  EXPECT_EQ(fillet->GetSameRadius(), 1);
  EXPECT_EQ(fillet->GetThresholdActivation(), 0);
  EXPECT_EQ(fillet->GetFilletRadius(), 3.0);
  EXPECT_EQ(fillet->GetRoundRadius(), 2.0);
  ASSERT_TRUE(fillet->GetThresholdParameter());
  // The parameter is written and the fillet read, so 4.5 in place of 2.0 shows that the fillet
  // keeps no copy of its own.
  fillet->GetRoundRadiusParameter()->Valuate(4.5);
  EXPECT_EQ(fillet->GetRoundRadius(), 4.5) << "the round radius is its parameter's value";
  // The threshold can be set although its activation is still 0.
  ASSERT_EQ(fillet->SetThreshold(7.0), S_OK);
  EXPECT_EQ(fillet->GetThresholdParameter()->GetRealValue(), 7.0);
  EXPECT_EQ(fillet->SetMaterialSide(2), E_INVALIDARG);
  EXPECT_TRUE(fillet->GetSupportSurface() == nullptr);
}

TEST_F(AutoFilletHostTest, EachFaceListAddsOnceAndRemovesOnlyWhatItHolds) {
  using Add = HRESULT (QARIPrtAutoFillet::*)(const QARListValQARISpecObject_var&);
  using Remove = HRESULT (QARIPrtAutoFillet::*)(const QARISpecObject_var&);
  using Read = HRESULT (QARIPrtAutoFillet::*)(QARListValQARISpecObject_var&);
  // Pointers to members let one loop put the three face lists through the same steps; the name
  // only labels failures.
  struct Case {
    const char* list;
    Add add;
    Remove remove;
    Read read;
  };
  const Case cases[] = {
      {"functional faces", &QARIPrtAutoFillet::AddFunctionalFaces, &QARIPrtAutoFillet::RemoveFunctionalFace,
       &QARIPrtAutoFillet::GetFunctionalFaces},
      {"slivers", &QARIPrtAutoFillet::AddSliversAndCracks, &QARIPrtAutoFillet::RemoveSliverAndCrack,
       &QARIPrtAutoFillet::GetSliversAndCracks},
      {"faces to fillet", &QARIPrtAutoFillet::AddFacesToFillet, &QARIPrtAutoFillet::RemoveFaceToFillet,
       &QARIPrtAutoFillet::GetFacesToFillet},
  };
  for (const Case& c : cases) {
    const QARISpecObject_var top = Featurized("Top");
    const QARISpecObject_var front = Featurized("Front");
    // The member pointers are applied to a plain pointer, taken once from the handle.
    QARIPrtAutoFillet* f = fillet.get();
    ASSERT_EQ((f->*c.add)(One(top)), S_OK) << c.list;
    EXPECT_EQ((f->*c.add)(One(top)), E_FAIL) << c.list << ": held already";
    EXPECT_EQ((f->*c.remove)(front), E_FAIL) << c.list << ": not held";
    // An empty feature is refused like one that is not held, even while the list has an entry.
    EXPECT_EQ((f->*c.remove)(QARISpecObject_var()), E_FAIL) << c.list;
    QARListValQARISpecObject_var held;
    (f->*c.read)(held);
    // The size is asserted first because the next line reads the first entry; these lists count
    // from 1.
    ASSERT_EQ(held.Size(), 1) << c.list;
    EXPECT_TRUE(held[1] == top) << c.list;
    EXPECT_EQ((f->*c.remove)(top), S_OK) << c.list;
    QARListValQARISpecObject_var after;
    (f->*c.read)(after);
    EXPECT_EQ(after.Size(), 0) << c.list;
  }
  // The functional faces were emptied in the first round, and the adds and removes of the two
  // later rounds must have left them so.
  QARListValQARISpecObject_var functional;
  fillet->GetFunctionalFaces(functional);
  EXPECT_EQ(functional.Size(), 0) << "the lists are apart";
}

TEST_F(AutoFilletHostTest, TheOnePartingElementIsReplacedWithItsFeaturizedFlag) {
  const QARISpecObject_var top = Featurized("Top");
  const QARISpecObject_var front = Featurized("Front");
  ASSERT_EQ(fillet->SetPartingElement(One(top), 1), S_OK);
  EXPECT_EQ(fillet->IsPartingElementFeaturized(), 1);
  // The second call replaces both the element and its flag, with no removal needed in between.
  ASSERT_EQ(fillet->SetPartingElement(One(front), 0), S_OK);
  EXPECT_EQ(fillet->IsPartingElementFeaturized(), 0);
  // The setter takes a list but accepts exactly one element: two are refused, and so is none.
  QARListValQARISpecObject_var two = One(top);
  two.Append(front);
  EXPECT_EQ(fillet->SetPartingElement(two, 1), E_INVALIDARG);
  EXPECT_EQ(fillet->SetPartingElement(QARListValQARISpecObject_var(), 1), E_INVALIDARG);
  // After the two refusals the front face is still held, so a refused call changes nothing. The
  // top face was replaced earlier, hence its removal fails.
  QARListValQARISpecObject_var held;
  fillet->GetPartingElements(held);
  ASSERT_EQ(held.Size(), 1);
  EXPECT_TRUE(held[1] == front);
  EXPECT_EQ(fillet->RemovePartingElement(top), E_FAIL);
  EXPECT_EQ(fillet->RemovePartingElement(front), S_OK);
}

TEST_F(AutoFilletHostTest, DefaultsLeaveTheVariableUntilStoredAndAreSharedByEveryFillet) {
  // The variables start with recognizable values, 3.0 and 7, so that a getter answering S_FALSE
  // can be seen to have left them alone.
  double radius = 3.0;
  int active = 7;
  EXPECT_EQ(fillet->GetDefaultFilletRadius(radius), S_FALSE);
  EXPECT_EQ(fillet->GetDefaultThresholdActivation(active), S_FALSE);
  EXPECT_EQ(radius, 3.0);
  EXPECT_EQ(active, 7);
  fillet->SetDefaultFilletRadius(5.0);
  fillet->SetDefaultRoundRadius(1.5);
  fillet->SetDefaultThresholdActivation(1);
  QARBaseUnknown_var first;
  QARBaseUnknown_var second;
  // This fillet is created with radii of 1.0, so the 5.0 and 1.5 read through it can only be the
  // defaults stored through the first one.
  const QARIPrtAutoFillet_var next(QARIPrtPrivateFactory_var(box.part)->CreateAutoFillet(
      QARISpecObject_var(), 1.0, 1.0, QARISpecObject_var(), first, second, 0));
  ASSERT_TRUE(next);
  double round = 0.0;
  EXPECT_EQ(next->GetDefaultFilletRadius(radius), S_OK);
  EXPECT_EQ(next->GetDefaultRoundRadius(round), S_OK);
  EXPECT_EQ(next->GetDefaultThresholdActivation(active), S_OK);
  EXPECT_EQ(radius, 5.0);
  EXPECT_EQ(round, 1.5);
  EXPECT_EQ(active, 1);
}

TEST_F(AutoFilletHostTest, OnlyFacesOfABodyCanBeSelected) {
  struct Case {
    const char* cell;
    int selectable;
  };
  // A single label names a face; two joined labels name the edge between faces and three a corner,
  // and neither of these can be selected.
  for (const Case& c : {Case{"Top", 1}, Case{"Front", 1}, Case{"Top/Front", 0}, Case{"Top/Front/Left", 0}}) {
    QARPathElement* path = QARPickPathOfCell(box.pad, c.cell);
    EXPECT_EQ(fillet->IsSelectable(path), c.selectable) << c.cell;
    path->Release();
  }
  // A null path is answered with 0, as an unselectable one is.
  EXPECT_EQ(fillet->IsSelectable(nullptr), 0);
}

TEST_F(AutoFilletHostTest, StartingAnEditionForgetsTheComputedSlivers) {
  QARListValQARBaseUnknown_var computed;
  computed.Append(QARBaseUnknown_var(Featurized("Top").get()));
  // The slivers are written straight into the attribute that the getter reads, so the test needs
  // no build to have something to forget.
  QARSpecObject::From(made.get())->SetAttribute("_ComputedSlivers", QARSpecObjectList{computed[1]});
  QARListValQARBaseUnknown_var before;
  fillet->GetComputedSlivers(before);
  EXPECT_EQ(before.Size(), 1);
  EXPECT_EQ(fillet->StartEdition(), S_OK);
  QARListValQARBaseUnknown_var after;
  fillet->GetComputedSlivers(after);
  EXPECT_EQ(after.Size(), 0);
}

// The build of an automatic fillet of a part finds the faces of its input with an edge shorter than
// its fillet radius: with 25, the box's four sides, 20 high.
TEST_F(AutoFilletHostTest, ItsBuildFindsTheFacesTooNarrowForTheFilletRadius) {
  struct Case {
    double radius;
    std::vector<std::string> slivers;
  };
  for (const Case& c : {Case{3.0, {}}, Case{25.0, {"Front", "Right", "Back", "Left"}}}) {
    // The factory makes each new fillet current, so without this the second round would build on
    // the fillet of the first.
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.pad));  // it builds on the pad
    QARBaseUnknown_var first;
    QARBaseUnknown_var second;
    const QARIPrtAutoFillet_var solid = QARIPrtPrivateFactory_var(box.part)->CreateAutoFillet(
        QARISpecObject_var(), c.radius, c.radius, QARISpecObject_var(), first, second, 0);
    ASSERT_TRUE(solid);
    // The update runs the build that fills the computed slivers. With radius 3.0 it finds none, as
    // the shortest edges of the box, 20 long, are not below it.
    QARISpecObject_var(solid)->Update();
    QARListValQARBaseUnknown_var computed;
    solid->GetComputedSlivers(computed);
    std::vector<std::string> labels;
    // Entries are counted from 1, and one that gives no cell is skipped, which would show up as a
    // missing label in the comparison.
    for (int i = 1; i <= computed.Size(); ++i)
      if (QARIBRepAccess_var access{computed[i].get()}; access && access->GetCell())
        labels.push_back(access->GetCell()->GetLabel());
    // Both sides are sorted because the order in which the build finds the faces is not under
    // test: the four sides compare as Back, Front, Left, Right.
    std::sort(labels.begin(), labels.end());
    std::vector<std::string> expected = c.slivers;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(labels, expected) << c.radius;
  }
}

}  // namespace
