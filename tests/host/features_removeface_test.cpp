// The remove-face feature as its commands reach it: its lists of elements to remove and faces to
// keep, context and support, the test of a picked face, the cells it takes out, the keep-edges
// flag that a feature may lack, the propagations, the faces of a body, and its limited faces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/features/removeface.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/path.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

// Drives a remove-face feature through its interface on a box part, with a second body added where
// a foreign face is needed. The fixture creates the feature directly and gives it the pad as its
// input, so most tests run without the part's factory; the factory has its own fixture further
// down. Elements reach the feature as featurizations of cells picked by label, and results are
// checked by cell label or by count. Lists and handles number from 1, and several tests pass an
// already filled list again to see it refilled.
class RemoveFaceHostTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    feature = QARSpecObject_var::Adopt(QARSpecObject::Create("RemoveFace", "RemoveFace.1"));
    // The pad becomes the feature's input; without the factory nothing else in this fixture ties
    // the feature to the box.
    feature->SetAttribute("ResultIN", box.pad);
    removal = QARIRemoveFace_var(feature.get());
  }
  // Both handles are dropped before the base class's own TearDown runs, the interface handle ahead
  // of the feature it was obtained from.
  void TearDown() override {
    removal = nullptr;
    feature = nullptr;
    QARSessionTest::TearDown();
  }
  // Picks the cell, featurizes the leaf of the path and releases the path, which belongs to this
  // helper. Each call makes a new featurization, so two calls with one label give the tests two
  // elements standing for the same cell.
  QARISpecObject_var Featurized(QARSpecObject* on, const char* label) const {
    QARPathElement* cell = QARPickPathOfCell(on, label);
    QARISpecObject_var made = QARIFeaturize_var(cell->GetLeafElement())->Featurize();
    cell->Release();
    return made;
  }
  QARISpecObject_var Face(const char* label) const { return Featurized(box.pad, label); }
  static std::vector<std::string> LabelsOf(const QARListPtrQARCell& cells) {
    std::vector<std::string> labels;
    for (int i = 1; i <= cells.Size(); ++i) labels.push_back(cells[i]->GetLabel());
    return labels;
  }

  QARTestBoxPart box{};
  QARSpecObject_var feature;
  QARIRemoveFace_var removal;
};

TEST_F(RemoveFaceHostTest, ElementsToRemoveAndFacesToKeepAreHeldOnceEach) {
  ASSERT_TRUE(removal);
  EXPECT_EQ(removal->AddFaceToRemove(Face("Top")), S_OK);
  // Refused although the handle is new: the comparison is by cell, so the list stays at one
  // element until the edge is added.
  EXPECT_EQ(removal->AddFaceToRemove(Face("Top")), E_FAIL) << "another featurization of the same face is held";
  EXPECT_EQ(removal->AddFaceToRemove(Featurized(box.pad, "Top/Front")), S_OK) << "an edge is taken too";
  EXPECT_EQ(removal->AddFaceToKeep(Face("Front")), S_OK);
  // An empty element gets the same E_FAIL as a duplicate and adds nothing, which is why the count
  // below is 2.
  EXPECT_EQ(removal->AddFaceToRemove(QARISpecObject_var()), E_FAIL);
  QARListValQARISpecObject_var toRemove;
  QARListValQARISpecObject_var toKeep;
  ASSERT_EQ(removal->GetFacesToRemove(toRemove), S_OK);
  ASSERT_EQ(removal->GetFacesToKeep(toKeep), S_OK);
  EXPECT_EQ(toRemove.Size(), 2);
  EXPECT_EQ(toKeep.Size(), 1);
  // This Top is yet another featurization, so the removal must also match by cell. The second
  // attempt finds nothing and fails, leaving only the edge.
  EXPECT_EQ(removal->RemoveFaceToRemove(Face("Top")), S_OK);
  EXPECT_EQ(removal->RemoveFaceToRemove(Face("Top")), E_FAIL);
  EXPECT_EQ(removal->RemoveFaceToKeep(Face("Front")), S_OK);
  // The lists still hold 2 and 1 elements from the first reading; the expected 1 and 0 hold only
  // if the getters replace the old contents instead of appending.
  removal->GetFacesToRemove(toRemove);
  removal->GetFacesToKeep(toKeep);
  EXPECT_EQ(toRemove.Size(), 1);
  EXPECT_EQ(toKeep.Size(), 0);
}

TEST_F(RemoveFaceHostTest, TheCellsItComputesAreThoseOfItsElementsByKind) {
  removal->AddFaceToRemove(Face("Top"));
  removal->AddFaceToRemove(Featurized(box.pad, "Top/Front"));
  QARListPtrQARCell faces;
  QARListPtrQARCell edges;
  // The first argument chooses the kind of cell: 1 gives the faces and 2 the edges, so the two
  // elements added above are split between the lists. The value 3 is refused.
  ASSERT_EQ(removal->GetCells(1, faces), S_OK);
  ASSERT_EQ(removal->GetCells(2, edges), S_OK);
  EXPECT_EQ(LabelsOf(faces), std::vector<std::string>{"Top"});
  EXPECT_EQ(LabelsOf(edges), std::vector<std::string>{"Top/Front"});
  EXPECT_EQ(removal->GetCells(3, faces), E_INVALIDARG);
}

TEST_F(RemoveFaceHostTest, ContextSupportAndThePickedFacesItAccepts) {
  // A feature made without the factory starts in context 0 and has no support until one is set.
  EXPECT_EQ(removal->GetContext(), 0);
  EXPECT_FALSE(removal->GetSupport());
  const QARTestSecondBody second = QARAddSecondBody(box.part);
  QARPathElement* own = QARPickPathOfCell(box.pad, "Top");
  QARPathElement* other = QARPickPathOfCell(second.pad, "Lateral");
  EXPECT_EQ(removal->AcceptsFace(own), 1);
  EXPECT_EQ(removal->AcceptsFace(other), 0) << "a face of another body is not the part's solid";
  EXPECT_EQ(removal->AcceptsFace(nullptr), 0);
  // Context 4 lifts the restriction to the part's solid, so the face refused just above is now
  // accepted. The refused value 2 must leave the 4 in place.
  EXPECT_EQ(removal->SetContext(4), S_OK);
  EXPECT_EQ(removal->AcceptsFace(other), 1);
  EXPECT_EQ(removal->SetContext(2), E_INVALIDARG);
  EXPECT_EQ(removal->GetContext(), 4);
  // The picked paths belong to the test and are released only after the last question asked about
  // them.
  own->Release();
  other->Release();
  EXPECT_EQ(removal->SetSupport(QARISpecObject_var(box.pad)), S_OK);
  EXPECT_EQ(removal->GetSupport().get(), static_cast<QARISpecObject*>(box.pad));
}

TEST_F(RemoveFaceHostTest, ReadingTheKeepEdgesFlagFailsUntilTheFeatureHasOne) {
  // Starts at a value the flag is never given here, so the check after the failed read shows that
  // the variable was left untouched.
  int keep = -1;
  EXPECT_EQ(removal->GetKeepEdges(keep), E_FAIL);
  EXPECT_EQ(keep, -1);
  ASSERT_EQ(removal->SetKeepEdges(1), S_OK);
  ASSERT_EQ(removal->GetKeepEdges(keep), S_OK);
  EXPECT_EQ(keep, 1);
}

// The box's edges are sharp: a propagation reaches the seeds only, each once; the faces a body
// designates are found among the elements to remove.
TEST_F(RemoveFaceHostTest, PropagationsStartFromTheSeedsAndTheFacesOfABodyAreFound) {
  QARListValQARISpecObject_var seeds;
  // Two featurizations of Top make two seeds but one cell, so the propagation must return a single
  // face.
  seeds.Append(Face("Top"));
  seeds.Append(Face("Top"));
  QARListPtrQARFace faces;
  ASSERT_EQ(removal->GetPropagatedFaces(QARRemoveFaceTangency, seeds, faces), S_OK);
  ASSERT_EQ(faces.Size(), 1);
  EXPECT_EQ(std::string(faces[1]->GetLabel()), "Top");
  EXPECT_EQ(removal->GetPropagatedFaces(7, seeds, faces), E_INVALIDARG);
  QARListValQARISpecObject_var edge;
  edge.Append(Featurized(box.pad, "Top/Front"));
  QARListPtrQAREdge edges;
  ASSERT_EQ(removal->GetPropagatedEdges(QARRemoveFaceTangent, edge, edges), S_OK);
  ASSERT_EQ(edges.Size(), 1);
  EXPECT_EQ(std::string(edges[1]->GetLabel()), "Top/Front");

  removal->AddFaceToRemove(Face("Top"));
  const QARTestSecondBody second = QARAddSecondBody(box.part);
  QARListValQARISpecObject_var found;
  // The face is read from the list again after the refused call with mode 7, so that call must not
  // have emptied it. Its body is the box's, and the Top added above is the one element found
  // there.
  ASSERT_EQ(removal->GetFacesOfBody(faces[1]->GetBody(), found), S_OK);
  EXPECT_EQ(found.Size(), 1);
  // The cast gives null if the attribute holds no body, and the next call would then return
  // E_INVALIDARG instead of the S_OK it must give for a body with no listed face.
  QARBody* otherBody = dynamic_cast<QARBody*>(QARSpecObject::From(second.pad)->GetObject("Body"));
  ASSERT_EQ(removal->GetFacesOfBody(otherBody, found), S_OK);
  EXPECT_EQ(found.Size(), 0);
  EXPECT_EQ(removal->GetFacesOfBody(nullptr, found), E_INVALIDARG);
}

// Limited faces: index 0 appends (half a row is taken), index k rewrites the k-th, a bad
// orientation becomes 1, removing renumbers the rows.
TEST_F(RemoveFaceHostTest, LimitedFacesAreAppendedRewrittenAndRemovedByNumber) {
  // The index goes in and out: 0 asks for a new row and comes back as that row's number, 1 here
  // and 2 for the next one.
  int index = 0;
  int orientation = -1;
  ASSERT_EQ(removal->AddLimitedFace(index, Face("Top"), QARISpecObject_var(), orientation), S_OK);
  EXPECT_EQ(index, 1);
  int second = 0;
  // The orientation is also written back, so the caller sees the 5 replaced by 1, while the valid
  // -1 of the first row stays.
  int bad = 5;
  ASSERT_EQ(removal->AddLimitedFace(second, Face("Front"), Face("Back"), bad), S_OK);
  EXPECT_EQ(second, 2);
  EXPECT_EQ(bad, 1);
  int count = 0;
  removal->GetLimitedFaceCount(count);
  EXPECT_EQ(count, 2);
  // Rewriting row 1 gives it the limiting element it lacked and keeps the count at 2. Number 3 is
  // therefore one past the end, and it is refused rather than appended; only 0 appends.
  int first = 1;
  ASSERT_EQ(removal->AddLimitedFace(first, Face("Top"), Face("Left"), orientation), S_OK);
  int past = 3;
  EXPECT_EQ(removal->AddLimitedFace(past, Face("Top"), Face("Left"), orientation), E_INVALIDARG);

  QARListValQARISpecObject_var faces;
  QARListValQARISpecObject_var limiting;
  removal->GetLimitedFaceFaces(faces);
  removal->GetLimitingElements(limiting);
  ASSERT_EQ(faces.Size(), 2);
  ASSERT_EQ(limiting.Size(), 2);
  QARListValQARIPrtLimitedFace_var rows;
  ASSERT_EQ(removal->GetLimitedFaces(rows), S_OK);
  ASSERT_EQ(rows.Size(), 2);
  int shown = 0;
  rows[1]->GetOrientation(shown);
  EXPECT_EQ(shown, -1);
  // A row's own setter refuses a bad orientation, unlike AddLimitedFace, which replaces it by 1.
  EXPECT_EQ(rows[1]->SetOrientation(0), E_INVALIDARG);
  QARISpecObject_var element;
  rows[1]->GetLimitingElement(element);
  // The row and the list of limiting elements must agree by position, down to the same object.
  EXPECT_EQ(element.get(), limiting[1].get());

  ASSERT_EQ(removal->RemoveLimitedFace(1), S_OK);
  // Two rows became one, so number 2 no longer exists; the former second row now answers to 1.
  EXPECT_EQ(removal->RemoveLimitedFace(2), E_INVALIDARG);
  removal->GetLimitedFaceCount(count);
  EXPECT_EQ(count, 1);
  removal->GetLimitedFaces(rows);
  rows[1]->GetFace(element);
  // The surviving row is recognised by its cell's label, since a fresh featurization of Front
  // would be a different object.
  QARListValQARBaseUnknown_var cells;
  QARIMfBRep_var(element)->GetBRepElements(cells);
  ASSERT_EQ(cells.Size(), 1);
  EXPECT_EQ(std::string(QARIBRepAccess_var(cells[1].get())->GetCell()->GetLabel()), "Front");
}

}  // namespace

namespace {

// The part's factory makes a remove face after the current feature, with its lists, support and
// context; a cell the feature library cannot take out fails its update and is in error until the
// feature is made inactive, which then builds.
class RemoveFaceFactoryTest : public QARSessionTest {};

TEST_F(RemoveFaceFactoryTest, TheFactoryMakesTheFeatureAndAnUnremovableCellFailsItsUpdateUntilItIsInactive) {
  const QARTestBoxPart box = QARBuildBoxPart();
  auto face = [&](const char* label) {
    QARPathElement* cell = QARPickPathOfCell(box.pad, label);
    QARISpecObject_var made = QARIFeaturize_var(cell->GetLeafElement())->Featurize();
    cell->Release();
    return made;
  };
  QARListValQARISpecObject_var toRemove;
  toRemove.Append(face("Top"));
  toRemove.Append(face("Front"));
  QARListValQARISpecObject_var toKeep;
  toKeep.Append(face("Back"));
  struct Case {
    int given;
    int context;
  };
  // Contexts 0, 1 and 4 are kept as given, while 5 falls back to 0 and a feature is still made.
  for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{4, 4}, Case{5, 0}}) {
    SCOPED_TRACE(c.given);
    const QARIRemoveFace_var made(
        QARIPrtFactory_var(box.part)->CreateRemoveFace(toRemove, toKeep, QARISpecObject_var(), c.given).get());
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetContext(), c.context);
  }
  QARSpecObject* feature = box.part->FindByName("RemoveFace.1");
  ASSERT_NE(feature, nullptr);
  const QARIRemoveFace_var removal(feature);
  QARListValQARISpecObject_var listed;
  removal->GetFacesToRemove(listed);
  EXPECT_EQ(listed.Size(), 2);

  // Front is in the list to remove and so is Top, but only Front is marked; the cells in error
  // must therefore be Front alone.
  QARRemoveFaceUpdateControl::MakeUnremovable(box.box->FindCell("Front"));
  // A failing update may throw, so the error is flushed here and the verdict is read from the
  // feature's error state afterwards.
  try {
    QARISpecObject_var(feature)->Update();
  } catch (QARError* error) {
    error->Flush();
  }
  ASSERT_TRUE(QARMfUpdateControl::IsInError(feature));
  QARListPtrQARCell inError;
  ASSERT_EQ(removal->GetCellsInError(inError), S_OK);
  ASSERT_EQ(inError.Size(), 1);
  EXPECT_EQ(std::string(inError[1]->GetLabel()), "Front");

  // The cell stays marked as unremovable, so it is the inactive state that lets the update build.
  // The old error is reset before that update, so the check after it sees only the new outcome.
  QARIMechanicalProperties_var(feature)->InActivate();
  QARIUpdateError_var(feature)->ResetUpdateError();
  QARISpecObject_var(feature)->Update();
  EXPECT_FALSE(QARMfUpdateControl::IsInError(feature));
  removal->GetCellsInError(inError);
  EXPECT_EQ(inError.Size(), 0);
}

}  // namespace
