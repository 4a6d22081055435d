// The replace-face feature as its command reaches it: its faces to remove held once each, the two
// tests of a picked face, its making by the part's factory in either context, and the update that
// fails while it lacks its surface or its faces.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/features/replaceface.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/path.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

// Checks a replace-face feature that the part's factory makes on a box, in context 0 and with no
// surface yet. The tests fill its list of faces, ask its two face tests about picked paths, and
// run its update with one more input in place each time. Faces come as new featurizations of cells
// picked by label, so the feature has to compare them by cell. A second feature, made for a
// volume, is checked at the end for its context, object and side.
class ReplaceFaceHostTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    made = QARIPrtFactory_var(box.part)->CreateReplaceFace(QARISpecObject_var(), 0);
    feature = QARIPrtAlign_var(made);
  }
  // The interface handle goes before the feature it was obtained from, and both before the base
  // class's own TearDown runs.
  void TearDown() override {
    feature = nullptr;
    made = nullptr;
    QARSessionTest::TearDown();
  }
  QARISpecObject_var Face(QARSpecObject* on, const char* label) const {
    QARPathElement* cell = QARPickPathOfCell(on, label);
    QARISpecObject_var face = QARIFeaturize_var(cell->GetLeafElement())->Featurize();
    cell->Release();
    return face;
  }
  // The answer of a face test on a pick of the face label of on.
  int Accepts(bool volume, QARSpecObject* on, const char* label) const {
    QARPathElement* path = QARPickPathOfCell(on, label);
    const int answer = volume ? feature->IsVolumeFaceToRemove(path) : feature->IsPartFaceToRemove(path);
    path->Release();
    return answer;
  }
  // Tells whether an update leaves the feature in error. A thrown error is flushed and does not
  // decide the answer, which comes from the error state. That state is reset before returning, so
  // one test can call this several times and each answer stands for its own update.
  bool UpdateFails() const {
    bool failed = false;
    try {
      made->Update();
    } catch (QARError* error) {
      error->Flush();
    }
    failed = QARMfUpdateControl::IsInError(QARSpecObject::From(made.get()));
    if (failed) QARIUpdateError_var(made)->ResetUpdateError();
    return failed;
  }

  QARTestBoxPart box{};
  QARISpecObject_var made;
  QARIPrtAlign_var feature;
};

TEST_F(ReplaceFaceHostTest, FacesToRemoveAreHeldOnceEachAndLeaveByAnyFeaturizationOfTheirCells) {
  ASSERT_TRUE(feature);
  EXPECT_EQ(feature->AddFaceToRemove(Face(box.pad, "Top")), S_OK);
  EXPECT_EQ(feature->AddFaceToRemove(Face(box.pad, "Top")), E_FAIL) << "the same cells are held";
  EXPECT_EQ(feature->AddFaceToRemove(QARISpecObject_var()), E_FAIL);
  EXPECT_EQ(feature->AddFaceToRemove(Face(box.pad, "Front")), S_OK);
  // Given a new featurization of Top, not the one that was added; the second attempt fails because
  // its cells are no longer held.
  EXPECT_EQ(feature->RemoveFaceToRemove(Face(box.pad, "Top")), S_OK);
  EXPECT_EQ(feature->RemoveFaceToRemove(Face(box.pad, "Top")), E_FAIL);
  QARListValQARISpecObject_var faces;
  feature->GetFacesToRemove(faces);
  EXPECT_EQ(faces.Size(), 1);
}

// A long list keeps its order through removals anywhere in it, each face at the position the
// list gives it.
TEST_F(ReplaceFaceHostTest, ALongListKeepsItsOrderThroughRemovalsAnywhere) {
  std::vector<QARISpecObject_var> expected;
  for (int i = 0; i < 150; ++i) {
    // Plain features without a picked cell are accepted too, which gives 150 distinct elements
    // where a box has only a few faces.
    const QARISpecObject_var face(QARAddTestFeature(box.part, "GSMFeature", ("Plain." + std::to_string(i)).c_str()));
    ASSERT_EQ(feature->AddFaceToRemove(face), S_OK);
    expected.push_back(face);
  }
  // Each index counts in the list as already shortened: after three removals 147 elements remain,
  // so 146 drops the last one. The others hit the first element, the inside, and the neighbours 63
  // and 64.
  for (size_t drop : {100u, 70u, 0u, 146u, 63u, 64u}) {
    ASSERT_EQ(feature->RemoveFaceToRemove(expected[drop]), S_OK);
    expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(drop));
  }
  // Index 10 now names the element that was added as number 11, since the first one was dropped.
  // It must still be found after the removals shifted it.
  ASSERT_EQ(feature->AddFaceToRemove(expected[10]), E_FAIL) << "still held";
  const QARISpecObject_var last(QARAddTestFeature(box.part, "GSMFeature", "Plain.last"));
  ASSERT_EQ(feature->AddFaceToRemove(last), S_OK);
  expected.push_back(last);
  ASSERT_EQ(feature->GetFacesToRemoveCount(), static_cast<int>(expected.size()));
  QARListValQARISpecObject_var faces;
  feature->GetFacesToRemove(faces);
  // The expected vector counts from 0 and the feature from 1, hence the added 1. The whole list
  // and the access by position must both give the same objects, 145 in all.
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(faces[static_cast<int>(i) + 1].get(), expected[i].get()) << "position " << i + 1;
    EXPECT_EQ(feature->GetFaceToRemove(static_cast<int>(i) + 1).get(), expected[i].get());
  }
  // One position past the end gives an empty handle instead of an element.
  EXPECT_FALSE(feature->GetFaceToRemove(static_cast<int>(expected.size()) + 1));
}

// The part test takes faces of the feature's input only; the volume test any face but its own.
TEST_F(ReplaceFaceHostTest, ThePartTestTakesFacesOfTheInputOnly) {
  const QARTestSecondBody second = QARAddSecondBody(box.part);
  struct Case {
    bool volume;
    QARSpecObject* on;
    const char* label;
    int answer;
  };
  // The Lateral face of the second body is put to both tests, and it is the one pick on which
  // their answers differ.
  const Case cases[] = {{false, box.pad, "Top", 1},
                        {false, second.pad, "Lateral", 0},
                        {true, box.pad, "Top", 1},
                        {true, second.pad, "Lateral", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.volume ? "volume " : "part ") + c.label);
    EXPECT_EQ(Accepts(c.volume, c.on, c.label), c.answer);
  }
}

TEST_F(ReplaceFaceHostTest, TheFactoryMakesBothContextsAndTheUpdateWaitsForSurfaceAndFaces) {
  int context = -1;
  ASSERT_EQ(feature->GetContext(context), S_OK);
  EXPECT_EQ(context, 0);
  EXPECT_TRUE(UpdateFails()) << "no surface, no face";
  // The inputs arrive one at a time, so each failure has one cause fewer than the last: the
  // surface alone is not enough, and the update passes once Top is listed.
  QARSpecObject* surface = QARAddSurface(box.part, "Surface.1", QARMathPlane({0, 0, 15}, {1, 0, 0}, {0, 1, 0}), 40, 20);
  feature->SetReplacingSurface(QARISpecObject_var(surface));
  EXPECT_TRUE(UpdateFails()) << "no face";
  feature->AddFaceToRemove(Face(box.pad, "Top"));
  EXPECT_FALSE(UpdateFails());
  // An empty handle is accepted and clears the surface.
  feature->SetReplacingSurface(QARISpecObject_var());
  EXPECT_FALSE(feature->GetReplacingSurface());

  const QARIPrtAlign_var volume(QARIPrtFactory_var(box.part)->CreateVolumeReplaceFace(QARISpecObject_var(box.pad), 1));
  ASSERT_TRUE(volume);
  volume->GetContext(context);
  // The volume variant reports context 4, where the feature made by the fixture reports 0. The 1
  // passed to the factory comes back as the splitting side.
  EXPECT_EQ(context, 4);
  EXPECT_EQ(volume->GetObjectToAlign().get(), QARISpecObject_var(box.pad).get());
  EXPECT_EQ(volume->GetSplittingSide(), 1);
}

}  // namespace
