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
#include "removeface/limited/QARPrtModifyLimitedFaceCom.h"
#include "removeface/panels/QARPrtCreateRemoveFacePanel.h"
#include "testkit/QARSceneBuilder.h"

namespace {

using Strings = std::vector<std::string>;

class LimitedFacesTableTest : public RemoveFaceTest {
 protected:
  void SetUp() override {
    RemoveFaceTest::SetUp();
    prt_removeface_new_ui = 1;
    // A limiting plane across the box at x = 30, and a surface of two faces.
    plane = Surface("Surface.1", 30.0);
    twoFaces = Surface("Surface.2", 60.0);
    dynamic_cast<QARBody*>(twoFaces->GetObject("Body"))
        ->AddFace(new QARPlane(QARMathPlane({0, 0, 5}, {1, 0, 0}, {0, 1, 0})), {}, "Second");
  }
  void TearDown() override {
    prt_removeface_new_ui = 0;
    RemoveFaceTest::TearDown();
  }
  QARSpecObject* Surface(const char* name, double x) const {
    QARSpecObject_var made =
        QARSpecObject_var::Adopt(QARCreateGeometricSurface(name, QARMathPlane({x, 0, 0}, {0, 1, 0}, {0, 0, 1})));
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
  QARSpecObject* plane = nullptr;
  QARSpecObject* twoFaces = nullptr;
};

TEST_F(LimitedFacesTableTest, ALimitingPlaneAndTheFaceItMeetsMakeOneLimitedFaceWrittenAtOnce) {
  QARPrtModifyRemoveFaceCom* command = Start();
  ASSERT_NE(command, nullptr);
  user->PickCell("face", "Top");
  user->PickCell("face", "Left");
  user->Click("FacesLimitSupport");
  ASSERT_NE(command->GetLimitedFaceCommand(), nullptr) << "a limit field brings the limited-face command";
  user->Pick("Surface.1");
  ASSERT_EQ(Limited().Size(), 1) << "the first half of a row is written at once";
  EXPECT_EQ(ElementOf(Limited()[1]).get(), QARISpecObject_var(plane).get());
  user->Click("FacesLimit");
  EXPECT_EQ(FaceOf(Limited()[1]), "Top") << "the one face to remove under the plane becomes the face to limit";
  EXPECT_EQ(ToRemove(), Strings{"Left"}) << "and leaves the faces to remove";
  user->OK();
  EXPECT_EQ(Limited().Size(), 1);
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

}  // namespace
