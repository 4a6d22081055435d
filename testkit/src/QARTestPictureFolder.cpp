// A test's folder of pictures along the graphic path.
#include "testkit/QARTestPictureFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "qar/env.h"

QARTestPictureFolder::QARTestPictureFolder() {
  char pattern[] = "/tmp/test_pictures_XXXXXX";
  // mkdtemp writes the chosen name over the X's, so the pattern must be a writable array, not a
  // literal.
  const char* made = mkdtemp(pattern);
  path_ = made ? made : "";
  QARSetSessionEnv("QARGraphicPath", path_.c_str());
}

QARTestPictureFolder::~QARTestPictureFolder() {
  std::error_code ignored;
  // The empty path left by a failed mkdtemp is skipped, and the error code keeps the removal from
  // throwing out of the destructor.
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

void QARTestPictureFolder::WritePicture(const std::string& name, int width, int height) const {
  std::ofstream file(path_ + "/" + name, std::ios::binary);
  // A binary PPM: a text header, then three zero bytes per pixel, so a 2 by 2 picture has 12 bytes
  // of black.
  file << "P6\n"
       << width << " " << height << "\n255\n"
       << std::string(static_cast<size_t>(width) * static_cast<size_t>(height) * 3, '\0');
}

void QARTestPictureFolder::WriteBmpPicture(const std::string& name, int width, int height) const {
  WriteBmpFile(path_ + "/" + name, width, height);
}

void QARTestPictureFolder::WriteBmpFile(const std::string& path, int width, int height) {
  // Only the 54 header bytes are written; no pixels follow.
  std::string header(54, '\0');
  header[0] = 'B';
  header[1] = 'M';
  for (int i = 0; i < 4; ++i) {
    // The sizes are stored low byte first, at offsets 18 and 22: a width of 300 gives the bytes
    // 44, 1, 0, 0.
    header[18 + i] = static_cast<char>((width >> (8 * i)) & 0xff);
    header[22 + i] = static_cast<char>((height >> (8 * i)) & 0xff);
  }
  std::ofstream(path, std::ios::binary) << header;
}
