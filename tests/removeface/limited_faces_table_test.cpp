// Limited faces in the classic panel's table: the limited-face sub-command comes when a limit field
// is used and goes when a face field is, each pick is written into the feature at once, a limiting
// element that meets one face to remove makes it the face to limit, and a surface of several faces
// is refused without leaving an empty limited face behind.
#include <gtest/gtest.h>

#include "RemoveFaceTest.h"
#include "qar/dlgmultilist.h"
#include "qar/features/geometricelements.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"
#include "removeface/limited/QARPrtLimitingFaceInvertor.h"
#include "removeface/limited/QARPrtModifyLimitedFaceCom.h"
#include "removeface/panels/QARPrtCreateRemoveFacePanel.h"
#include "removeface/panels/RemoveFacePanelLimitedFaces.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARUserGestures.h"

namespace {

using Strings = std::vector<std::string>;

class LimitedFacesTableTest : public RemoveFaceTest {
 protected:
  void SetUp() override {
    RemoveFaceTest::SetUp();
    prt_removeface_new_ui = 1;
    // A limiting plane across the box at x = 30, and a surface of two faces.
    plane = Surface("Surface.1", 30.0);
    across = Surface("Surface.3", 0.0, true);
    twoFaces = Surface("Surface.2", 60.0);
    dynamic_cast<QARBody*>(twoFaces->GetObject("Body"))
        ->AddFace(new QARPlane(QARMathPlane({0, 0, 5}, {1, 0, 0}, {0, 1, 0})), {}, "Second");
  }
  void TearDown() override {
    prt_removeface_new_ui = 0;
    prt_limitface_selection = 0;
    RemoveFaceTest::TearDown();
  }
  // A plane x = at, or y = 25 when across.
  QARSpecObject* Surface(const char* name, double at, bool across = false) const {
    const QARMathPlane where =
        across ? QARMathPlane({0, 25, 0}, {1, 0, 0}, {0, 0, 1}) : QARMathPlane({at, 0, 0}, {0, 1, 0}, {0, 0, 1});
    QARSpecObject_var made = QARSpecObject_var::Adopt(QARCreateGeometricSurface(name, where));
    box.part->InsertChild(made.get());
    QARSceneBuilder::SetUpToDate(made.get());
    return made.get();
  }
  QARListValQARIPrtLimitedFace_var Limited() const {
    QARListValQARIPrtLimitedFace_var limited;
    if (const QARIRemoveFace_var feature = RemoveFace()) feature->GetLimitedFaces(limited);
    return limited;
  }
  static std::string FaceOf(const QARIPrtLimitedFace_var& limited) {
    QARISpecObject_var face;
    limited->GetFace(face);
    QARListValQARISpecObject_var faces;
    if (face) faces.Append(face);
    const Strings labels = Labels(faces);
    return labels.empty() ? "" : labels[0];
  }
  static QARISpecObject_var ElementOf(const QARIPrtLimitedFace_var& limited) {
    QARISpecObject_var element;
    limited->GetLimitingElement(element);
    return element;
  }
  // Two limited faces: the top under Surface.1, the left face under Surface.3.
  QARPrtModifyRemoveFaceCom* StartWithTwoLimitedFaces() {
    QARPrtModifyRemoveFaceCom* command = Start();
    if (!command) return nullptr;
    user->PickCell("face", "Right");
    user->Click("FacesLimitSupport");
    user->Pick("Surface.1");
    user->PickCell("face", "Top");
    user->Click("FacesLimitSupport");
    user->Pick("Surface.3");
    user->PickCell("face", "Left");
    return command;
  }
  static int Sent(const char* notification) {
    int sent = 0;
    for (const QARRecord& record : QARGetRecords(QARRecordKind::NotificationSent)) sent += record.name == notification;
    return sent;
  }
  QARSpecObject* plane = nullptr;
  QARSpecObject* twoFaces = nullptr;
  QARSpecObject* across = nullptr;
};

// With faces to limit taken from the lists, a face to remove picked as face to limit leaves them.
TEST_F(LimitedFacesTableTest, EachHalfOfARowIsWrittenIntoTheFeatureAsItIsPicked) {
  prt_limitface_selection = 1;
  QARPrtModifyRemoveFaceCom* command = Start();
  ASSERT_NE(command, nullptr);
  user->PickCell("face", "Top");
  user->PickCell("face", "Left");
  user->Click("FacesLimitSupport");
  ASSERT_NE(command->GetLimitedFaceCommand(), nullptr) << "a limit field brings the limited-face command";
  user->Pick("Surface.1");
  ASSERT_EQ(Limited().Size(), 1) << "the first half of a row is written at once";
  EXPECT_EQ(ElementOf(Limited()[1]).get(), QARISpecObject_var(plane).get());
  EXPECT_EQ(FaceOf(Limited()[1]), "");
  user->PickCell("face", "Top");
  EXPECT_EQ(FaceOf(Limited()[1]), "Top") << "the second half completes the same limited face";
  auto* lines = dynamic_cast<QARDlgMultiList*>(command->GetPanel()->FindDialog("MultiLimitListList"));
  ASSERT_NE(lines, nullptr);
  ASSERT_EQ(lines->GetLineCount(), 1);
  EXPECT_EQ(lines->GetColumnItem(0, 0).str(), "1");
  EXPECT_EQ(lines->GetColumnItem(1, 0).str(), "Surface.1") << "the row shows its limiting element";
  EXPECT_EQ(ToRemove(), Strings{"Left"}) << "and the face leaves the faces to remove";
  user->OK();
  EXPECT_EQ(Limited().Size(), 1);
  prt_limitface_selection = 0;
}

TEST_F(LimitedFacesTableTest, ASurfaceOfSeveralFacesIsRefusedAndLeavesNoLimitedFace) {
  QARPrtModifyRemoveFaceCom* command = Start();
  ASSERT_NE(command, nullptr);
  user->PickCell("face", "Top");
  user->Click("FacesLimitSupport");
  user->Pick("Surface.2");
  EXPECT_EQ(Limited().Size(), 0) << "a refused element creates nothing in the feature";
  EXPECT_EQ(ShownKeys(), Strings{"PrtRemoveFaceInp5"});
  const QARPrtModifyLimitedFaceCom* limitedCommand = command->GetLimitedFaceCommand();
  ASSERT_NE(limitedCommand, nullptr);
  EXPECT_FALSE(limitedCommand->GetLimitingElement());
  user->Pick("Surface.1");
  ASSERT_EQ(Limited().Size(), 1) << "a good element afterwards makes the row";
  EXPECT_EQ(ElementOf(Limited()[1]).get(), QARISpecObject_var(plane).get());
}

// A row whose limiting element is written, the user back in its limiting-element field, then a
// surface of several faces picked in its place: the refusal empties the limiting element of the
// row's limited face, and the row stays for the next pick.
TEST_F(LimitedFacesTableTest, ARefusedLimitingElementClearsTheRowsLimitedFace) {
  QARPrtModifyRemoveFaceCom* command = Start();
  ASSERT_NE(command, nullptr);
  user->PickCell("face", "Top");
  user->Click("FacesLimitSupport");
  user->Pick("Surface.1");
  ASSERT_EQ(Limited().Size(), 1);
  ASSERT_EQ(ElementOf(Limited()[1]).get(), QARISpecObject_var(plane).get());
  user->Click("FacesLimitSupport");
  user->Pick("Surface.2");
  EXPECT_EQ(ShownKeys(), Strings{"PrtRemoveFaceInp5"});
  ASSERT_EQ(Limited().Size(), 1) << "the row keeps its limited face";
  EXPECT_FALSE(ElementOf(Limited()[1])) << "the refused element leaves the row without one";
  EXPECT_EQ(FaceOf(Limited()[1]), "");
  const QARPrtModifyLimitedFaceCom* limitedCommand = command->GetLimitedFaceCommand();
  ASSERT_NE(limitedCommand, nullptr);
  EXPECT_FALSE(limitedCommand->GetLimitingElement());
  // The next element picked goes into the same row.
  user->Pick("Surface.1");
  ASSERT_EQ(Limited().Size(), 1);
  EXPECT_EQ(ElementOf(Limited()[1]).get(), QARISpecObject_var(plane).get());
  user->Cancel();
}

TEST_F(LimitedFacesTableTest, TheArrowStandsOnTheCutAndAClickOnItReversesTheRowsLimitedFace) {
  QARPrtModifyRemoveFaceCom* command = Start();
  ASSERT_NE(command, nullptr);
  user->PickCell("face", "Right");
  user->Click("FacesLimitSupport");
  user->Pick("Surface.1");
  user->PickCell("face", "Top");
  ASSERT_EQ(Limited().Size(), 1);
  QARPrtModifyLimitedFaceCom* limitedCommand = command->GetLimitedFaceCommand();
  ASSERT_NE(limitedCommand, nullptr);
  auto* arrow = const_cast<QARPrtLimitingFaceInvertor*>(limitedCommand->GetArrow());
  ASSERT_NE(arrow, nullptr);
  // The plane x = 30 cuts the top (z = 20) from y = 0 to y = 50.
  EXPECT_DOUBLE_EQ(arrow->GetPosition().GetX(), 30.0);
  EXPECT_DOUBLE_EQ(arrow->GetPosition().GetY(), 25.0);
  EXPECT_DOUBLE_EQ(arrow->GetPosition().GetZ(), 20.0);
  EXPECT_DOUBLE_EQ(arrow->GetDirection().GetX(), 1.0);
  ASSERT_TRUE(arrow->Click());
  int orientation = 0;
  Limited()[1]->GetOrientation(orientation);
  EXPECT_EQ(orientation, -1) << "the click reverses the row's limited face";
  EXPECT_DOUBLE_EQ(limitedCommand->GetArrow()->GetDirection().GetX(), -1.0);
  user->Click("FraPrev");
  Limited()[1]->GetOrientation(orientation);
  EXPECT_EQ(orientation, 1) << "reversing twice gives the first side back";
}

// A table action recorded while no sub-command ran is handed to the sub-command that starts for it
// and to no later one: a clear-all asked for once does not empty the table again when the user
// later chooses a row.
TEST_F(LimitedFacesTableTest, ARecordedClearAllIsReplayedToOneSubCommandOnly) {
  QARPrtModifyRemoveFaceCom* command = StartWithTwoLimitedFaces();
  ASSERT_NE(command, nullptr);
  ASSERT_EQ(Limited().Size(), 2);
  user->Click("SelRemove");
  ASSERT_EQ(command->GetLimitedFaceCommand(), nullptr) << "the faces field ends the sub-command";
  auto* table = dynamic_cast<QARCommand*>(command->GetPanel()->FindDialog("MultiLimitList"));
  ASSERT_NE(table, nullptr);
  ASSERT_TRUE(QARChooseMenuItem(table, "QARPrtRemoveFaceClearAllCtxMenu"));
  EXPECT_EQ(Limited().Size(), 0) << "the clear-all reaches the sub-command it starts";
  user->Pick("Surface.1");
  user->PickCell("face", "Front");
  ASSERT_EQ(Limited().Size(), 1) << "the sub-command goes on taking picks";
  user->Click("SelRemove");
  user->Select("MultiLimitListList", "0");
  EXPECT_NE(command->GetLimitedFaceCommand(), nullptr) << "choosing a row brings a new sub-command";
  EXPECT_EQ(Limited().Size(), 1) << "which is not handed the clear-all again";
}

// The sub-command left by Escape is gone: the table asks for a new one instead of talking to it.
TEST_F(LimitedFacesTableTest, AfterTheSubCommandIsEscapedTheTableBringsANewOne) {
  QARPrtModifyRemoveFaceCom* command = Start();
  ASSERT_NE(command, nullptr);
  user->PickCell("face", "Right");
  user->Click("FacesLimitSupport");
  ASSERT_NE(command->GetLimitedFaceCommand(), nullptr);
  QARCommandSelector::Get().CancelInnermostCommand();
  EXPECT_EQ(command->GetPanel()->GetLimitedFaces()->GetLimitedFaceCommand(), nullptr);
  user->Click("FacesLimitSupport");
  user->Pick("Surface.1");
  user->PickCell("face", "Top");
  EXPECT_EQ(Limited().Size(), 1) << "the new sub-command takes the picks";
}

}  // namespace
