// The help-picture control: pictures found along "QARGraphicPath", each name read once per
// control (found or not), shown in the squares its template has; and its introspection builder,
// whose factory a panel's style uses to make it by class name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/vid/QARKstHelpPicture.h"
#include "qar/env.h"
#include "qar/sypintrospection.h"
#include "qar/vidstyles.h"
#include "testkit/QARSessionTest.h"

namespace {

constexpr const char* kPictureStyle = "HelpPictureTest.sypstyle";

class HelpPictureTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    char pattern[] = "/tmp/kst_pictures_XXXXXX";
    folder_ = mkdtemp(pattern);
    QARVidSetSessionStyle(
        kPictureStyle,
        "[Default]\nKstHelpPictureViewerMain = QARVidGPSquare\nKstHelpPictureViewerType = QARVidGPSquare\n");
  }
  void TearDown() override {
    std::filesystem::remove_all(folder_);
    QARSessionTest::TearDown();
  }

  // A picture file of width x 1 pixels in the folder.
  void WritePicture(const std::string& name, int width) {
    std::ofstream file(folder_ + "/" + name, std::ios::binary);
    file << "P6\n" << width << " 1\n255\n" << std::string(static_cast<size_t>(width) * 3, '\0');
  }
  // A control whose template has the squares of style.
  QARHandle<QARKstHelpPicture> MakeControl(const char* style = kPictureStyle) {
    auto control = QARHandle<QARKstHelpPicture>::Adopt(new QARKstHelpPicture());
    control->SetCustomStyle(style, "Default", "");
    control->ApplyStyle();
    return control;
  }
  static QARVidGPSquare* Square(QARKstHelpPicture* control, const char* name) {
    return dynamic_cast<QARVidGPSquare*>(control->RetrieveSypNamedObject(name));
  }
  static int WidthShown(QARVidGPSquare* square) {
    int width = 0, height = 0;
    if (!square || !square->GetPixelImage()) return 0;
    square->GetPixelImage()->GetSize(width, height);
    return width;
  }

  std::string folder_;
};

TEST_F(HelpPictureTest, BothPicturesAreShownAndEachNameIsReadOnce) {
  WritePicture("Hole_Simple.ppm", 3);
  WritePicture("Hole_Type.ppm", 5);
  QARSetSessionEnv("QARGraphicPath", ("/nonexistent:" + folder_).c_str());
  auto control = MakeControl();
  QARVidGPSquare* main = Square(control.get(), "KstHelpPictureViewerMain");

  control->AddHelpingPicture("Hole_Simple.ppm", "Hole_Type.ppm");
  EXPECT_EQ(WidthShown(main), 3);
  EXPECT_EQ(WidthShown(Square(control.get(), "KstHelpPictureViewerType")), 5);
  QARPixelImage* first = main->GetPixelImage();

  // Gone from the disk, the picture still comes from the control's cache: the same image.
  std::filesystem::remove(folder_ + "/Hole_Simple.ppm");
  main->SetPixelImage(nullptr);
  control->AddHelpingPicture("Hole_Simple.ppm", "Hole_Type.ppm");
  EXPECT_EQ(main->GetPixelImage(), first);
}

TEST_F(HelpPictureTest, ANameWithoutPictureStaysWithoutOneForTheControl) {
  WritePicture("Late.ppm", 4);
  WritePicture("Shown.ppm", 2);
  auto control = MakeControl();
  QARVidGPSquare* main = Square(control.get(), "KstHelpPictureViewerMain");

  QARUnsetSessionEnv("QARGraphicPath");
  control->AddHelpingPicture("Late.ppm", "");
  EXPECT_EQ(WidthShown(main), 0);

  QARSetSessionEnv("QARGraphicPath", folder_.c_str());
  control->AddHelpingPicture("Shown.ppm", "Missing.ppm");
  control->AddHelpingPicture("Late.ppm", "");
  // The square keeps what it showed; the late name was cached as having no picture.
  EXPECT_EQ(WidthShown(main), 2);
  EXPECT_EQ(WidthShown(Square(control.get(), "KstHelpPictureViewerType")), 0);

  // Another control reads the name afresh.
  auto other = MakeControl();
  other->AddHelpingPicture("Late.ppm", "");
  EXPECT_EQ(WidthShown(Square(other.get(), "KstHelpPictureViewerMain")), 4);
}

TEST_F(HelpPictureTest, WithoutATypeSquareTheMainPictureIsStillShown) {
  WritePicture("Main.ppm", 6);
  WritePicture("Type.ppm", 7);
  QARSetSessionEnv("QARGraphicPath", folder_.c_str());
  QARVidSetSessionStyle("MainOnly.sypstyle", "[Default]\nKstHelpPictureViewerMain = QARVidGPSquare\n");
  auto control = MakeControl("MainOnly.sypstyle");
  control->AddHelpingPicture("Main.ppm", "Type.ppm");
  EXPECT_EQ(WidthShown(Square(control.get(), "KstHelpPictureViewerMain")), 6);
  EXPECT_EQ(control->RetrieveSypNamedObject("KstHelpPictureViewerType"), nullptr);
}

TEST_F(HelpPictureTest, ItsBuilderDescribesAControlWithoutPropertiesOrHandlers) {
  auto made = QARBaseUnknown_var::Adopt(QARClassDictionary::Get().CreateByName("QARKstHelpPictureSYPMetaClassBuilder"));
  auto* builder = dynamic_cast<QARSYPMetaClassBuilder*>(made.get());
  ASSERT_NE(builder, nullptr);
  const QARSYPIntrospectionClass* description = builder->CreateMetaClass();
  ASSERT_NE(description, nullptr);
  EXPECT_EQ(description->GetClassName().str(), "QARKstHelpPicture");
  EXPECT_EQ(description->GetBaseMetaClassName().str(), "QARKstPanelBorders");
  EXPECT_TRUE(description->GetProperties().empty());
  EXPECT_TRUE(description->GetHandlers().empty());

  // The style's class factory makes the control with its default constructor.
  ASSERT_NE(description->GetFactory(), nullptr);
  auto control = QARHandle<QARVidWidget>::Adopt(description->GetFactory()());
  ASSERT_TRUE(dynamic_cast<QARKstHelpPicture*>(control.get()));
  EXPECT_EQ(control->GetResourceFilename(0).str(), "QARKstHelpPicture");
  EXPECT_STREQ(QARKstHelpPicture::MetaObject()->GetBaseMetaClass()->GetName(), "QARVidCtl");
  EXPECT_STREQ(QARKstHelpPicture::MetaObject()->GetLateType(), "QARNull");
  EXPECT_STREQ(QARKstHelpPicture::MetaObject()->GetFWname(), "VelmorUI");
}

}  // namespace
