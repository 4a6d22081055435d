// QARTestPictureFolder: a folder of pictures for a test, made empty and put on "QARGraphicPath"
// for the session; it goes with its files when the object goes.
#pragma once

#include <string>

class QARTestPictureFolder {
 public:
  QARTestPictureFolder();
  ~QARTestPictureFolder();
  QARTestPictureFolder(const QARTestPictureFolder&) = delete;
  QARTestPictureFolder& operator=(const QARTestPictureFolder&) = delete;

  // A black picture of width x height pixels under name (whatever its extension says).
  void WritePicture(const std::string& name, int width, int height) const;
  // A BMP picture of width x height pixels under name, for what reads BMP files only.
  void WriteBmpPicture(const std::string& name, int width, int height) const;
  // The same at a path of any folder.
  static void WriteBmpFile(const std::string& path, int width, int height);
  const std::string& GetPath() const { return path_; }

 private:
  std::string path_;
};
