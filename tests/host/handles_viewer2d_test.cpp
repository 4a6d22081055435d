// Pictures on the graphic path and the 2D viewer: a picture found along "QARGraphicPath" is read
// with its size and scaled, a missing or unreadable one gives nothing, and the viewer holds what
// it shows.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "qar/catalogs.h"
#include "qar/env.h"
#include "qar/viewer2d.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestPictureFolder.h"

namespace {

namespace fs = std::filesystem;

// Writes two good pictures and a broken one into a folder of its own and puts that folder on the
// graphic path. Tests look files up through Find, the way a panel does, and hand the result to the
// image reader.
class PictureTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    // The process number keeps test processes running side by side out of each other's folder,
    // which TearDown deletes whole.
    folder = fs::temp_directory_path() / ("qar_pictures_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    WriteBmp("Wide.bmp", 400, 200);
    WritePpm("Square.ppm", 64, 64);
    // The name promises a bitmap but the content is text, so only reading the content can reject
    // it.
    std::ofstream(folder / "Broken.bmp") << "not a picture";
    // The first entry does not exist, so the search has to get past it to reach the folder.
    QARSetSessionEnv("QARGraphicPath", ("/no/such/folder:" + folder.string()).c_str());
  }
  void TearDown() override {
    fs::remove_all(folder);
    QARSessionTest::TearDown();
  }
  void WriteBmp(const char* name, int width, int height) {
    QARTestPictureFolder::WriteBmpFile((folder / name).string(), width, height);
  }
  void WritePpm(const char* name, int width, int height) {
    // A binary PPM: the P6 mark, a comment line, the size, the highest value 255, then three bytes
    // a pixel, 64 * 64 * 3 = 12288 for the square one. Binary mode keeps the bytes as written, and
    // the temporary stream closes at the end of the statement.
    std::ofstream(folder / name, std::ios::binary) << "P6\n# made by the test\n"
                                                   << width << " " << height << "\n255\n"
                                                   << std::string(width * height * 3, 'x');
  }
  // The file found along the graphic path, as a panel looks for its picture.
  static QARString Find(const char* file) {
    char* path = nullptr;
    // A result other than 0 means no value to search; a null string is returned, the same answer
    // as for a file that is not found.
    if (QARGetEnvValue("QARGraphicPath", &path) != 0) return QARString();
    QARString found = QARFindPath(file, path);
    // The value belongs to the caller and is released with free, after the search has used it.
    std::free(path);
    return found;
  }
  fs::path folder;
};

TEST_F(PictureTest, APictureOnTheGraphicPathIsReadWithItsSizeAndScaledToFitTheViewer) {
  QARString path = Find("Wide.bmp");
  ASSERT_FALSE(path.IsNull());
  // Adopt takes over the reference that creation gives, so the image is released with the handle;
  // the scaled copy is a separate image with its own.
  QARHandle<QARPixelImage> image = QARHandle<QARPixelImage>::Adopt(QARPixelImage::CreateFromFile(path, 1, 0));
  ASSERT_TRUE(image);
  int w = 0, h = 0;
  image->GetSize(w, h);
  EXPECT_EQ(w, 400);
  EXPECT_EQ(h, 200);

  // Both sides are halved, 400 by 200 to 200 by 100.
  QARHandle<QARPixelImage> scaled = QARHandle<QARPixelImage>::Adopt(image->CreateScaledCopy(0.5f, 3));
  scaled->GetSize(w, h);
  EXPECT_EQ(w, 200);
  EXPECT_EQ(h, 100);

  QARHandle<QARPixelImage> square =
      QARHandle<QARPixelImage>::Adopt(QARPixelImage::CreateFromFile("PPM", Find("Square.ppm"), 1, 0));
  ASSERT_TRUE(square);
  square->GetSize(w, h);
  EXPECT_EQ(w, 64);
}

TEST_F(PictureTest, AMissingOrUnreadablePictureGivesNoImage) {
  EXPECT_TRUE(Find("Nothing.bmp").IsNull());
  // The path is null here, since the file is not found, and the reader is expected to answer with
  // no image.
  EXPECT_EQ(QARPixelImage::CreateFromFile(Find("Nothing.bmp"), 1, 0), nullptr);
  EXPECT_EQ(QARPixelImage::CreateFromFile(Find("Broken.bmp"), 1, 0), nullptr);
  EXPECT_EQ(QARPixelImage::CreateFromFile("BMP", Find("Square.ppm"), 1, 0), nullptr);  // not of that format
  QARUnsetSessionEnv("QARGraphicPath");
  // The file still exists in the folder, so it was the graphic path alone that led to it.
  EXPECT_TRUE(Find("Wide.bmp").IsNull());
}

TEST_F(PictureTest, TheViewerHoldsWhatItShowsUntilItIsRemoved) {
  auto* frame = new QARDlgFrame(nullptr, "Picture", 0xc0001);
  auto* viewer = new QARNavigation2DViewer(frame, "ImageViewerId", 0xc0000, 200, 100, 0);
  float w = 0, h = 0;
  viewer->GetGraphicSize(w, h);
  EXPECT_EQ(w, 200.0f);
  QARPixelImage* image = QARPixelImage::CreateFromFile(Find("Wide.bmp"));
  auto* picture = new QAR2DImagePixelRep({0.0f, 0.0f}, image, 0, -200, -100, 0);
  image->Release();  // the representation holds it
  auto* text = new QAR2DAnnotationTextRep({12.5f, 3.0f}, "Pull direction", QARAnchorBaseLeft, 0.0f, 0);
  viewer->AddRep(picture);
  viewer->AddRep(text);
  // Added a second time, the text is still shown once: two representations, not three.
  viewer->AddRep(text);
  EXPECT_EQ(viewer->GetShownReps().size(), 2u);
  viewer->RemoveReps(picture);
  viewer->End2DRemoveReps();
  viewer->Draw();
  EXPECT_EQ(viewer->GetShownReps(), std::vector<QAR2DRep*>{text});
  // Only the explicit Draw counts; adding and removing representations did not draw.
  EXPECT_EQ(viewer->GetDrawCount(), 1);
  picture->Destroy();
  text->Destroy();                     // still shown: the viewer keeps it until it goes
  frame->RequestDelayedDestruction();  // takes the viewer with it
  // The frame was only marked for destruction; it goes when this runs.
  QARProcessDelayedDestructions();
}

}  // namespace
