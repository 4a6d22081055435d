// Sew surfaces and close surfaces as the part-design library presents them: the factory's kinds of
// sew surface, their faces to remove, the faulty geometry a surface without a face leaves and a
// good surface takes away, the close surface's extraction mark; and their journal lines replayed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/faultygeometry.h"
#include "qar/features/closesurface.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/features/sewing.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/journal.h"
#include "qar/path.h"
#include "qar/undo.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

// Fixture with the two kinds of surface the tests contrast: `sheet` has a face and can be sewn or
// closed, while `wire` has a single edge and no face, which makes an update fail.
class SewingHostTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    sheet = QARAddSurface(box.part, "Surface.1", QARMathPlane({0, 0, 20}, {1, 0, 0}, {0, 1, 0}), 40, 20);
    // Builds a body of two vertices and one line, with no face. There is no Release for this new,
    // because the handle made by Adopt takes the body over when it is stored as the attribute.
    auto* edge = new QARBody;
    edge->AddLine(edge->AddVertex({0, 0, 30}, "Start"), edge->AddVertex({50, 0, 30}, "End"), "Edge");
    wire = QARAddTestFeature(box.part, "GSMFeature", "Wire.1");
    wire->SetAttribute("Body", QARBaseUnknown_var::Adopt(edge));
  }
  QARIPrtFactory_var Factory() const { return QARIPrtFactory_var(box.part); }
  // Every call makes another featurization of the cell. The tests below lean on this: two calls
  // with the same label give separate features of one face, so a match has to be found by the face
  // and not by the pointer.
  QARISpecObject_var Face(const char* label) const {
    QARPathElement* cell = QARPickPathOfCell(box.pad, label);
    QARISpecObject_var made = QARIFeaturize_var(cell->GetLeafElement())->Featurize();
    cell->Release();
    return made;
  }
  // True only if the update neither raised an error nor left the feature marked in error. Guard
  // turns a raised error into false, so a failing update does not end the test.
  static bool Updates(const QARISpecObject_var& feature) {
    const bool raised = !QARXHContext::Guard([&] { feature->Update(); });
    return !raised && !QARMfUpdateControl::IsInError(feature.get());
  }

  QARTestBoxPart box{};
  QARSpecObject* sheet = nullptr;
  QARSpecObject* wire = nullptr;
};

TEST_F(SewingHostTest, EachKindOfSewSurfaceHoldsItsSupport) {
  // An output of the volume and surfacic creations, which write into it the kind they made; the
  // plain creation does not take it.
  int kind = 0;
  const QARISpecObject_var onBody = Factory()->CreateSewSurface(QARISpecObject_var(sheet), 0);
  EXPECT_EQ(QARIPrtSewing_var(onBody)->GetSewingType(), QARSewingOnBody);
  EXPECT_EQ(QARIShapeInOutAccess_var(onBody)->GetInputShape().get(), QARISpecObject_var(box.pad).get());
  const QARISpecObject_var onVolume =
      Factory()->CreateVolumeSewSurface(kind, QARISpecObject_var(box.pad), QARISpecObject_var(), 0);
  EXPECT_EQ(kind, QARSewingOnVolume);
  EXPECT_EQ(QARIShapeInOutAccess_var(onVolume)->GetInputShape().get(), QARISpecObject_var(box.pad).get());
  const QARISpecObject_var onSurface =
      Factory()->CreateSurfacicSewSurface(kind, QARISpecObject_var(sheet), QARISpecObject_var(), 0);
  EXPECT_EQ(kind, QARSewingOnSurface);
  // A surfacic sewing keeps its support as a surface support of its own, whereas the two kinds
  // above show theirs as the input shape.
  EXPECT_EQ(QARISewing_var(onSurface)->GetSurfaceSupport().get(), QARISpecObject_var(sheet).get());
  const QARISewing_var sewing(onBody);
  int mode = 0;
  sewing->GetDeviationMode(mode);
  EXPECT_EQ(mode, QARSewingDeviationAuto);
  ASSERT_TRUE(sewing->GetDeviationParm());
  // A value outside the known deviation modes, which the setter has to reject.
  int refused = 7;
  EXPECT_EQ(sewing->SetDeviationMode(refused), E_INVALIDARG);
}

TEST_F(SewingHostTest, AFaceToRemoveIsHeldOnceAndOnlyAFaceOfTheInputIsAccepted) {
  const QARISpecObject_var made = Factory()->CreateSewSurface(QARISpecObject_var(sheet), 0);
  const QARIPrtSewing_var prt(made);
  EXPECT_EQ(prt->AddFaceToRemove(Face("Top")), S_OK);
  EXPECT_EQ(prt->AddFaceToRemove(Face("Top")), E_FAIL) << "the same face featurized again";
  EXPECT_EQ(prt->GetFacesToRemove().Size(), 1);
  EXPECT_EQ(prt->RemoveFaceToRemove(Face("Front")), E_FAIL);
  EXPECT_EQ(prt->RemoveFaceToRemove(Face("Top")), S_OK);
  // A picked path is judged by where its face lies: the top belongs to the pad, which is the
  // sewing's input, while the sheet is the surface being sewn and its face is turned down.
  QARPathElement* top = QARPickPathOfCell(box.pad, "Top");
  QARPathElement* onSheet = QARPickPathOfCell(sheet, "Face");
  EXPECT_NE(QARISewing_var(made)->AcceptsFace(top), 0);
  EXPECT_EQ(QARISewing_var(made)->AcceptsFace(onSheet), 0);
  // The test for a set answers -1 for an unsuitable face, where the test for a single face answers
  // 0; a caller must not read the -1 as a yes.
  EXPECT_EQ(QARISewing_var(made)->AcceptsFaceInSet(onSheet), -1);
  top->Release();
  onSheet->Release();
}

// Faces come and go one at a time; a pick finds the face listed for it, and a roll-back gives the
// list back in its order, whatever came and went in between.
TEST_F(SewingHostTest, FacesToRemoveKeepTheirOrderThroughChangesAndARollBack) {
  QARFrmEditor::OpenEditor(box.part);
  const QARISpecObject_var made = Factory()->CreateSewSurface(QARISpecObject_var(sheet), 0);
  const QARIPrtSewing_var prt(made);
  // Reads the list anew at each call, so it shows the state at that moment. Faces are numbered
  // from 1 up to and including the count.
  const auto names = [&prt] {
    std::vector<std::string> shown;
    for (int i = 1; i <= prt->GetFacesToRemoveCount(); ++i) shown.push_back(prt->GetFaceToRemove(i)->GetName().str());
    return shown;
  };
  for (const char* face : {"Top", "Front", "Back"}) ASSERT_EQ(prt->AddFaceToRemove(Face(face)), S_OK);
  const std::vector<std::string> before = names();
  ASSERT_EQ(before.size(), 3u);
  QARPathElement* front = QARPickPathOfCell(box.pad, "Front");
  QARPathElement* bottom = QARPickPathOfCell(box.pad, "Bottom");
  // The pick is a path and not one of the listed features, yet the search gives back the listed
  // feature itself: the second one, since Front was added after Top.
  EXPECT_EQ(prt->FindFaceToRemove(front).get(), prt->GetFaceToRemove(2).get());
  EXPECT_FALSE(prt->FindFaceToRemove(bottom));
  front->Release();
  bottom->Release();

  // Taken after the three additions, so the roll-back undoes only the three changes below and not
  // the list they start from.
  const QARUndoLog::Mark mark = QARUndoLog::Get().GetMark();
  EXPECT_EQ(prt->RemoveFaceToRemove(Face("Front")), S_OK);
  EXPECT_EQ(prt->AddFaceToRemove(Face("Bottom")), S_OK);
  EXPECT_EQ(prt->RemoveFaceToRemove(Face("Top")), S_OK);
  // Top, Front, Back becomes Top, Back without Front, then Top, Back, Bottom, and at last Back,
  // Bottom without Top. Back is before[2], and a new face goes to the end.
  EXPECT_EQ(names(), (std::vector<std::string>{before[2], Face("Bottom")->GetName().str()}));
  QARUndoLog::Get().RollbackTo(mark);
  EXPECT_EQ(names(), before);
  // The roll-back has to restore the search for faces along with the list; if it restored the list
  // alone, Front could be added a second time.
  EXPECT_EQ(prt->AddFaceToRemove(Face("Front")), E_FAIL) << "the face given back is found again";
}

TEST_F(SewingHostTest, ASurfaceWithoutAFaceLeavesItsEdgesAsFaultyGeometryUntilASheetIsSewn) {
  // The factory accepts a surface without a face; the failure appears only when the feature is
  // updated.
  const QARISpecObject_var made = Factory()->CreateSewSurface(QARISpecObject_var(wire), 0);
  EXPECT_FALSE(Updates(made));
  // One faulty body with one edge, which is the single line the fixture put into the wire.
  const std::vector<QARBody_var> faulty = QARGetErrorGeometry(made);
  ASSERT_EQ(faulty.size(), 1u);
  EXPECT_EQ(faulty[0]->GetEdges().size(), 1u);
  // The same feature is repaired by giving it the sheet. The successful update must also take away
  // the faulty geometry the failed one left.
  QARISewing_var(made)->SetSurface(QARISpecObject_var(sheet));
  EXPECT_TRUE(Updates(made));
  EXPECT_TRUE(QARGetErrorGeometry(made).empty());
  QARISewing_var(made)->SetSurface(QARISpecObject_var());
  EXPECT_FALSE(Updates(made)) << "nothing to sew";
}

TEST_F(SewingHostTest, ACloseSurfaceOfAWireIsMarkedForExtraction) {
  const QARISpecObject_var made = Factory()->CreateCloseSurface(QARISpecObject_var(wire));
  EXPECT_FALSE(Updates(made));
  // Nothing in the test sets the mark before this point; the failed update of the close surface
  // does it.
  EXPECT_EQ(QARIPrtClose_var(made)->GetExtractionMark(), 1);
  EXPECT_EQ(QARGetErrorGeometry(made).size(), 1u);
  // Cleared by hand before the good update, so the check further down shows that a successful
  // closing does not set the mark again.
  QARIPrtClose_var(made)->SetExtractionMark(0);
  QARIClose_var(made)->SetSurface(QARISpecObject_var(sheet));
  EXPECT_TRUE(Updates(made));
  EXPECT_EQ(QARIPrtClose_var(made)->GetExtractionMark(), 0);
  const QARIMf3DBehavior2_var volume(Factory()->CreateVolumeCloseSurface(QARISpecObject_var(sheet), 4));
  ASSERT_TRUE(volume);
  // The answer is a result code in which S_OK is zero, so it has to be compared with S_OK and not
  // read as true or false.
  EXPECT_EQ(volume->IsAVolume(), S_OK);
}

}  // namespace
