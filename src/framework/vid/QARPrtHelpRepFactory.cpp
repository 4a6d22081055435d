// The making of a help picture's representations.
#include "framework/vid/QARPrtHelpRepFactory.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "qar/catalogs.h"
#include "qar/env.h"

namespace {

// What the viewers draw pictures and texts with.
constexpr QARGraphicAttributeSet kPictureAttributes = {0xFD040400u, 0x000000FFu};
constexpr QARGraphicAttributeSet kTextAttributes = {0xFD040500u, 0x000000FFu};
constexpr int kTextColor = 248;
// The host's pixel format and scaling filter for pictures shown in a viewer.
constexpr int kPictureFormat = 3;
constexpr int kScalingFilter = 3;

// The path searched for pictures; empty when "QARGraphicPath" is not set.
QARString GraphicPath() {
  char* value = nullptr;
  if (QARGetEnvValue("QARGraphicPath", &value) != 0) return QARString();
  QARString path(value ? value : "");
  std::free(value);
  return path;
}

// A coordinate of a resource value, unread when the resource does not convert. The catalogs
// write it with a dot; the numeric conversion reads the user's separator.
float ReadCoordinate(const QARString& catalog, const QARString& key, double unread) {
  QARUnicodeString text = QARRscCatalog::BuildResource(catalog, key, "");
  text.ReplaceAll(".", QARUnicodeString(std::string(1, QARSysGetLocalDecimalChar())));
  double value = unread;
  text.ConvertToNum(&value, "%le");
  return static_cast<float>(value);
}

}  // namespace

QAR2DImagePixelRep* QARPrtHelpRepFactory::CreateRepFromImageFile(const char* fileName, float boxWidth,
                                                                 float boxHeight) {
  if (!fileName) return nullptr;
  QARString searchPath = GraphicPath();
  if (searchPath.IsNull()) return nullptr;
  QARString file = QARFindPath(fileName, searchPath);
  if (file.IsNull()) return nullptr;
  QARPixelImage* image = QARPixelImage::CreateFromFile(file, 1, 0);
  if (!image) return nullptr;

  int imageWidth = 0, imageHeight = 0;
  image->GetSize(imageWidth, imageHeight);
  QARPixelImage* scaled = nullptr;
  if (imageWidth > 0 && imageHeight > 0) {
    const float scale =
        std::min(boxWidth / static_cast<float>(imageWidth), boxHeight / static_cast<float>(imageHeight));
    image->Convert(kPictureFormat);
    image->SetTransparency(0);
    scaled = image->CreateScaledCopy(scale, kScalingFilter);
  }
  image->Release();
  if (!scaled) return nullptr;

  int width = 0, height = 0;
  scaled->GetSize(width, height);
  auto* picture = new QAR2DImagePixelRep({0.0f, 0.0f}, scaled, 0, -(width / 2), -(height / 2), 0);
  picture->SetAlphaMode(1);
  picture->SetGraphicAttributeSet(kPictureAttributes);
  scaled->Release();  // the representation holds it
  return picture;
}

QAR2DAnnotationTextRep* QARPrtHelpRepFactory::CreateRepForTextString(const QARString& catalog, const QARString& key,
                                                                     const QARString& xKey, const QARString& yKey,
                                                                     QARAnchorPoint anchor, float height,
                                                                     UnreadY unreadY) {
  QARUnicodeString text = QARMsgCatalog::BuildMessage(catalog, key, nullptr, 0, "");
  const float x = ReadCoordinate(catalog, xKey, 0.0);
  const float y = ReadCoordinate(catalog, yKey, unreadY == UnreadY::AtX ? x : 0.0);
  QARMathPoint2Df position{x, y};
  auto* rep = new QAR2DAnnotationTextRep(position, text, anchor, height, 0);
  rep->SetGraphicAttributeSet(kTextAttributes);
  rep->SetColor(kTextColor);
  return rep;
}
