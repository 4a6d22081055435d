// Pixel images read from picture files, their 2D representations, and the 2D viewers showing them.
#include "qar/viewer2d.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

QAR_IMPLEMENT_CLASS(QARPixelImage, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QAR2DRep, QARRep, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QAR2DImagePixelRep, QAR2DRep, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QAR2DAnnotationTextRep, QAR2DRep, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARViewer, QARDialog, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARNavigation2DViewer, QARViewer, TypeOfClass_Implementation, "QARNull", "QARHost")

namespace {

struct PictureSize {
  int width = 0;
  int height = 0;
  bool IsValid() const { return width > 0 && height > 0; }
};

int32_t LittleEndian32(const std::string& bytes, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return static_cast<int32_t>(v);
}

// A BMP file: "BM", then the info header's width and height (a negative height: top-down rows).
PictureSize ReadBmp(const std::string& bytes) {
  if (bytes.size() < 26 || bytes.compare(0, 2, "BM") != 0) return {};
  return {LittleEndian32(bytes, 18), std::abs(LittleEndian32(bytes, 22))};
}

// A binary PPM file: "P6", width, height, maximum value (comments start with #).
PictureSize ReadPpm(const std::string& bytes) {
  if (bytes.compare(0, 2, "P6") != 0) return {};
  std::istringstream in(bytes.substr(2, 256));
  int fields[3] = {};
  for (int& field : fields) {
    in >> std::ws;
    while (in.peek() == '#') {
      std::string comment;
      std::getline(in, comment);
      in >> std::ws;
    }
    if (!(in >> field)) return {};
  }
  return {fields[0], fields[1]};
}

}  // namespace

QARPixelImage* QARPixelImage::CreateFromFile(const QARString& path, int readOnly, int option) {
  QARPixelImage* image = CreateFromFile("BMP", path, readOnly, option);
  return image ? image : CreateFromFile("PPM", path, readOnly, option);
}

QARPixelImage* QARPixelImage::CreateFromFile(const char* format, const QARString& path, int, int) {
  if (path.IsNull()) return nullptr;
  std::ifstream in(path.str(), std::ios::binary);
  if (!in) return nullptr;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  QARString kind(format ? format : "");
  PictureSize size = kind == "BMP" ? ReadBmp(bytes) : kind == "PPM" ? ReadPpm(bytes) : PictureSize{};
  return size.IsValid() ? new QARPixelImage(size.width, size.height) : nullptr;
}

QARPixelImage* QARPixelImage::CreateScaledCopy(float scale, int) const {
  if (!(scale > 0.0f)) return nullptr;
  auto scaled = [scale](int n) { return std::max(1, static_cast<int>(std::lround(static_cast<float>(n) * scale))); };
  auto* copy = new QARPixelImage(scaled(width_), scaled(height_));
  copy->format_ = format_;
  copy->transparency_ = transparency_;
  return copy;
}

QAR2DImagePixelRep::QAR2DImagePixelRep(const QARMathPoint2Df& position, QARPixelImage* image, int, int offsetX,
                                       int offsetY, int)
    : position_(position), image_(image), offsetX_(offsetX), offsetY_(offsetY) {}

QARViewer::QARViewer(QARDialog* parent, const char* name, QARDlgStyle style, int width, int height)
    : QARDialog(parent, name, style), width_(width), height_(height) {}

namespace {
QARViewer*& currentViewer() {
  static QARViewer* current = nullptr;
  return current;
}
}  // namespace

QARViewer::~QARViewer() {
  if (currentViewer() == this) currentViewer() = nullptr;
  for (QAR2DRep* rep : shown_) rep->Release();
}

QARViewer* QARViewer::GetCurrentViewer() { return currentViewer(); }
void QARViewer::MakeCurrent() { currentViewer() = this; }

void QARViewer::AddRep(QAR2DRep* rep) {
  if (!rep || std::find(shown_.begin(), shown_.end(), rep) != shown_.end()) return;
  rep->AddRef();
  shown_.push_back(rep);
}

void QARViewer::RemoveReps(QAR2DRep* rep) {
  auto it = std::find(shown_.begin(), shown_.end(), rep);
  if (it == shown_.end()) return;
  shown_.erase(it);
  rep->Release();
}
