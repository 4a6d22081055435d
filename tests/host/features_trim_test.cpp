// The trim as its commands reach it: its making by the part's factory after the body's last
// feature or after the current feature for volumes, its face lists held once each (a pair by
// adjacency with its adjacent face), the check that drops the faces no longer on an operand, its
// result built up to date, and a macro of a trim's creation and faces replayed onto a fresh part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qar/automation.h"
#include "qar/brep.h"
#include "qar/features/boolean.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/features/trim.h"
#include "qar/journal.h"
#include "qar/path.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

// Holds a box part with a second body, and the last trim made. MakeTrim overwrites that handle, so
// a test that makes two trims keeps hold of the latest alone.
class TrimHostTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    second = QARAddSecondBody(box.part);
  }
  void TearDown() override {
    // Dropped before the base tear-down, since a member would otherwise release its trim after the
    // session has ended.
    trim = nullptr;
    QARSessionTest::TearDown();
  }
  // Leaves the result in trim without checking it: a refused creation gives a null handle that the
  // calling test must look at. A null other stands for a trim with no second operand, and the face
  // lists start empty.
  void MakeTrim(QARSpecObject* part, QARSpecObject* body, QARSpecObject* other) {
    const QARListValQARISpecObject_var none;
    trim = QARIPrtTrimFactory_var(part)->CreateTrim(QARISpecObject_var(body), QARISpecObject_var(other), none, none, 0,
                                                    0, 0, 0);
  }
  // Each call picks the cell anew and featurizes it, so two calls with the same label test whether
  // faces are matched by their cells. The leaf is used before the path that gave it is released.
  static QARISpecObject_var Face(QARSpecObject* on, const char* label) {
    QARPathElement* cell = QARPickPathOfCell(on, label);
    QARISpecObject_var face = QARIFeaturize_var(cell->GetLeafElement())->Featurize();
    cell->Release();
    return face;
  }
  int Count(const char* list) const {
    QARListValQARISpecObject_var faces;
    QARITrim_var(trim.get())->GetFaces(list, faces);
    return faces.Size();
  }

  QARTestBoxPart box{};
  QARTestSecondBody second{};
  QARISpecObject_var trim;
};

TEST_F(TrimHostTest, ATrimOfABodyStandsAfterItsLastFeatureAndWorksOnIt) {
  MakeTrim(box.part, box.body, second.body);
  ASSERT_TRUE(trim);
  QARSpecObject* made = QARSpecObject::From(trim.get());
  EXPECT_EQ(made->GetFatherObject(), box.body);
  // The pad is the last feature of the body, so the trim must land one position after it.
  EXPECT_EQ(box.body->GetChildPosition(made), box.body->GetChildPosition(box.pad) + 1);
  const QARIBooleanOperation_var operation(trim.get());
  // The body passed in is not the operand itself: the trim works on the feature it follows, the
  // pad, while the second operand stays the whole body.
  EXPECT_EQ(operation->GetFirstOperand().get(), QARISpecObject_var(box.pad).get());
  EXPECT_EQ(operation->GetSecondOperand().get(), QARISpecObject_var(second.body).get());
  EXPECT_TRUE(made->IsSubTypeOf("Trim"));
  // With no second operand the same factory call gives a RemoveLump in place of a Trim.
  MakeTrim(box.part, second.body, nullptr);
  EXPECT_TRUE(QARSpecObject::From(trim.get())->IsSubTypeOf("RemoveLump"));
}

// Its result made again for another operand, the trim is up to date with what its build computed.
TEST_F(TrimHostTest, AnUpdateThatMakesTheResultAgainLeavesTheTrimUpToDate) {
  MakeTrim(box.part, box.body, second.body);
  ASSERT_TRUE(trim);
  QARSpecObject* made = QARSpecObject::From(trim.get());
  made->Update();
  EXPECT_TRUE(made->IsSelfUpToDate());
  QARSpecObject* third = QARAddTestFeature(box.part, "Body", "Body.3");
  QARSceneBuilder::AddBox("Box.3", third, 5, 5, 5);
  // Holding the old result keeps it alive, so the new body cannot be given the same address and
  // the pointer comparison after the second update means something.
  const QARBaseUnknown_var before(made->GetObject("Body"));
  ASSERT_TRUE(before);
  // Changing the operand makes the trim stale; the update that follows must both replace the
  // result and leave the trim current.
  ASSERT_EQ(QARIBooleanOperation_var(trim.get())->SetSecondOperand(QARISpecObject_var(third), 1), S_OK);
  EXPECT_FALSE(made->IsSelfUpToDate());
  made->Update();
  EXPECT_NE(made->GetObject("Body"), before.get());
  EXPECT_TRUE(made->IsSelfUpToDate());
}

TEST_F(TrimHostTest, AFaceIsListedOnceAndAPairByAdjacencyLeavesOnlyWithItsAdjacentFace) {
  MakeTrim(box.part, box.body, second.body);
  const QARITrim_var faces(trim.get());
  const QARISpecObject_var top = Face(second.pad, "Top");
  const QARISpecObject_var lateral = Face(second.pad, "Lateral");
  EXPECT_EQ(faces->AddFaceToKeep(top, QARISpecObject_var()), S_OK);
  // The face is picked again here, so the refusal rests on equal cells and not on the same handle.
  EXPECT_EQ(faces->AddFaceToKeep(Face(second.pad, "Top"), QARISpecObject_var()), E_FAIL) << "the same cells twice";
  // The top is already in the keep list, but the lists are checked apart. Giving an adjacent face
  // sends the pair to the two adjacency lists, one face in each, and not to the plain remove list.
  EXPECT_EQ(faces->AddFaceToRemove(top, lateral), S_OK);
  EXPECT_EQ(faces->WithdrawFaceToRemove(top, QARISpecObject_var()), E_FAIL) << "not in the plain list";
  EXPECT_EQ(Count(PrtRemoveByAdjacentFaces), 1);
  // Freshly picked faces match the stored pair, and both halves leave together: each adjacency
  // list goes from 1 to 0 while the keep list still holds its one face.
  EXPECT_EQ(faces->WithdrawFaceToRemove(Face(second.pad, "Top"), Face(second.pad, "Lateral")), S_OK);
  EXPECT_EQ(Count(PrtRemoveByAdjacentFaces), 0);
  EXPECT_EQ(Count(PrtAdjacentForRemoveFaces), 0);
  EXPECT_EQ(Count(PrtKeepFaces), 1);
}

TEST_F(TrimHostTest, TheCheckDropsTheFacesThatNoLongerLieOnAnOperand) {
  MakeTrim(box.part, box.body, second.body);
  const QARITrim_var faces(trim.get());
  // One face is taken from each operand, so a later change of the second operand can invalidate
  // just one of them.
  faces->AddFaceToRemove(Face(second.pad, "Top"), QARISpecObject_var());
  faces->AddFaceToKeep(Face(box.pad, "Top"), QARISpecObject_var());
  QARListValQARISpecObject_var removed;
  QARListValQARISpecObject_var kept;
  // Both faces still lie on an operand, so the check answers S_OK and drops nothing.
  EXPECT_EQ(QARIPrtTrim_var(trim.get())->CheckFaceLists(removed, kept), S_OK);
  QARSpecObject* third = QARAddTestFeature(box.part, "Body", "Body.3");
  QARAddTestFeature(third, "Pad", "Pad.3");
  ASSERT_EQ(QARIBooleanOperation_var(trim.get())->SetSecondOperand(QARISpecObject_var(third), 1), S_OK);
  // S_FALSE tells that something was dropped, and the two output lists receive the dropped faces:
  // the second body's top in removed, none in kept. The check also takes that face out of the
  // trim's own list.
  EXPECT_EQ(QARIPrtTrim_var(trim.get())->CheckFaceLists(removed, kept), S_FALSE);
  EXPECT_EQ(removed.Size(), 1);
  EXPECT_EQ(kept.Size(), 0);
  EXPECT_EQ(Count(PrtRemoveFaces), 0);
  EXPECT_EQ(Count(PrtKeepFaces), 1) << "the box's face still lies on the first operand";
}

TEST_F(TrimHostTest, ARefusedCreationMakesNothing) {
  // One refusal is asked, so the first creation gives null and the second works again.
  QARPrtFactoryControl::RefuseNextCreations(1);
  MakeTrim(box.part, box.body, second.body);
  EXPECT_FALSE(trim);
  MakeTrim(box.part, box.body, second.body);
  EXPECT_TRUE(trim);
}

TEST_F(TrimHostTest, AMacroOfATrimAndItsFacesReplaysTheSameLists) {
  QARMacroJournal::StartRecording();
  // Read once recording is on; items are numbered from 1, so the capture later starts at before +
  // 1, the first entry written by this test.
  const int before = QARMacroJournal::GetItemCount();
  MakeTrim(box.part, box.body, second.body);
  // The entries its creation command writes.
  QARICallTrac2_var inWork = QARICallTrac2_var::Adopt(QARIExecLogEnv::QueryActiveLog2());
  // Sets the body in work first, so that the replayed creation puts its trim into that body.
  inWork->SetMethod("put_InWorkObject", 0);
  inWork->SetReceiver(OrvekPart::ClassName(), OrvekPart_var(box.part).get());
  inWork->SetObjectArgument(1, OrvekBody_var(box.body).get(), 1, 1);
  QARIExecLogEnv::InsertLogItem(inWork.get());
  QARICallTrac2_var made = QARICallTrac2_var::Adopt(QARIExecLogEnv::QueryActiveLog2());
  made->SetMethod("AddNewTrim", 2, 2);
  made->SetReceiver(OrvekShapeFactory::ClassName(), OrvekShapeFactory_var(box.part).get());
  made->SetObjectArgument(1, OrvekBody_var(second.body).get(), 1, 1);
  // Recording the trim as the returned object lets the later entry name it as its receiver, trim1
  // in the expected line.
  made->SetReturnedObject(2, OrvekTrim_var(trim.get()).get(), 0);
  QARIExecLogEnv::InsertLogItem(made.get());
  QARICallTrac2_var face = QARICallTrac2_var::Adopt(QARIExecLogEnv::QueryActiveLog2());
  QARPathElement* cell = QARPickPathOfCell(second.pad, "Top");
  const OrvekReference_var reference = GetReferenceFromSpec(cell->GetLeafElement());
  cell->Release();
  // The face is recorded without being added to the original trim, so the face found after the
  // replay can come from the script alone.
  face->SetMethod("AddFaceToRemove", 0);
  face->SetReceiver(OrvekTrim::ClassName(), OrvekTrim_var(trim.get()).get());
  face->SetObjectArgument(1, reference.get(), 1, 1);
  QARIExecLogEnv::InsertLogItem(face.get());
  const std::vector<std::string> lines = QARMacroJournal::GetLines();
  // MakeTrim also ran while recording; three lines in all show that the factory writes no entry of
  // its own.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2], "trim1.AddFaceToRemove ref(pad1:Top)");

  const QARMacroScript script = QARMacroScript::Capture(box.part, before + 1);
  // The handle belongs to the session about to be reset, so it is let go first.
  trim = nullptr;
  QARResetSession();
  const QARTestBoxPart fresh = QARBuildBoxPart();
  // The script refers to the second body and to its pad, so the fresh part needs both before the
  // replay.
  QARAddSecondBody(fresh.part);
  ASSERT_EQ(script.Replay(fresh.part), "");
  // The trim is created after the last feature of the body in work, so it is the last child there.
  QARSpecObject* replayed = fresh.body->GetChildren().back().get();
  ASSERT_TRUE(replayed->IsSubTypeOf("UnionTrim"));
  QARListValQARISpecObject_var faces;
  QARITrim_var(replayed)->GetFaces(PrtRemoveFaces, faces);
  EXPECT_EQ(faces.Size(), 1);
}

}  // namespace
