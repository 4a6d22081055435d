// The help picture of the automatic fillet, in both panel generations: its background by selection
// type, threshold option and mode, and its labels (catalog texts and positions) in the order they
// are laid on it.
#pragma once

#include <string>
#include <vector>

#include "qar/visualization.h"

struct QARPrtAutoFilletPictureLabel {
  const char* name;  // the id of its representation
  const char* key;   // its text, then its positions, in the catalog "QARPrtAutoFilletPanel"
  const char* xKey;
  const char* yKey;
  QARAnchorPoint anchor;
};

inline constexpr const char* kAutoFilletPictureCatalog = "QARPrtAutoFilletPanel";

namespace autofilletpicture {

inline constexpr QARPrtAutoFilletPictureLabel kFacesToFillet = {
    "TextFacesToFilletId", "NlsFacesToFilletId", "NlsFacesToFilletXPosId", "NlsFacesToFilletYPosId", QARAnchorBaseLeft};
inline constexpr QARPrtAutoFilletPictureLabel kFuncSurf = {
    "TextFuncSurfRepId", "NlsTextFuncSurfId", "NlsTextFuncSurfXPosId", "NlsTextFuncSurfYPosId", QARAnchorBaseLeft};
inline constexpr QARPrtAutoFilletPictureLabel kCurvatureWarn = {"TextCurvatureWarnRepId", "NlsTextCurvatureWarnId",
                                                                "NlsCurvatureWarnXPosId", "NlsCurvatureWarnYPosId",
                                                                QARAnchorTopLeft};
inline constexpr QARPrtAutoFilletPictureLabel kSliverCrack = {
    "TextSliverCrackId", "NlsSliverCrackId", "NlsSliverCrackXPosId", "NlsSliverCrackYPosId", QARAnchorHalfCenter};
inline constexpr QARPrtAutoFilletPictureLabel kCurvature = {"TextCurvatureRepId", "NlsTextCurvatureId",
                                                            "NlsTextCurvatureRepXPosId", "NlsTextCurvatureRepYPosId",
                                                            QARAnchorTopLeft};
inline constexpr QARPrtAutoFilletPictureLabel kFilletRadius = {"TextFilletRadiusRepId", "NlsTextFilletRadiusId",
                                                               "NlsTextFilletRadXPosId", "NlsTextFilletRadYPosId",
                                                               QARAnchorBaseLeft};
inline constexpr QARPrtAutoFilletPictureLabel kRoundRadius = {"TextRoundRadiusRepId", "NlsTextRoundRadiusId",
                                                              "NlsTextRoundRadiusXPosId", "NlsTextRoundRadiusYPosId",
                                                              QARAnchorBaseRight};
inline constexpr QARPrtAutoFilletPictureLabel kNoSliverCrack = {"TextNOSliverCrackRepId", "NlsTextNOSliverCrackId",
                                                                "NlsNOSliverCrackXPosId", "NlsNOSliverCrackYPosId",
                                                                QARAnchorBaseLeft};
inline constexpr QARPrtAutoFilletPictureLabel kPreview = {"TextPreviewId", "NlsPreviewId", "NlsPreviewXPosId",
                                                          "NlsPreviewYPosId", QARAnchorTopLeft};
inline constexpr QARPrtAutoFilletPictureLabel kResult = {"TextResultId", "NlsResultId", "NlsResultXPosId",
                                                         "NlsResultYPosId", QARAnchorBaseRight};

// The labels that name an input or an option and are never missing.
inline constexpr const QARPrtAutoFilletPictureLabel* kAlwaysPresent[] = {&kFilletRadius, &kRoundRadius, &kCurvature,
                                                                         &kCurvatureWarn, &kNoSliverCrack};
// The labels of the picture's steps, in neither colour.
inline constexpr const QARPrtAutoFilletPictureLabel* kNeutral[] = {&kPreview, &kResult};

// The labels of the picture of the selection type (faces selection or not), in their order; the
// round radius is named only for a solid's automatic fillet (mode 0).
inline std::vector<const QARPrtAutoFilletPictureLabel*> Labels(bool facesSelection, bool thresholdActive, int mode) {
  std::vector<const QARPrtAutoFilletPictureLabel*> labels = {facesSelection ? &kFacesToFillet : &kFuncSurf};
  if (thresholdActive) labels.push_back(&kCurvatureWarn);
  labels.insert(labels.end(), {&kSliverCrack, &kCurvature, &kFilletRadius});
  if (mode == 0) labels.push_back(&kRoundRadius);
  labels.insert(labels.end(), {&kNoSliverCrack, &kPreview, &kResult});
  return labels;
}

// The background's file for mode 0 (solid) or 1 (surfacic), after prefix; empty for another mode.
inline std::string Background(const char* prefix, bool facesSelection, bool thresholdActive, int mode) {
  if (mode != 0 && mode != 1) return std::string();
  std::string name = std::string(prefix) + "_AutoFillet_";
  name += facesSelection ? "FS" : mode == 1 ? "AF" : "CS";
  name += thresholdActive ? "" : "1";
  name += "_FITTED_3D";
  name += mode == 1 ? "_PVX.bmp" : ".bmp";
  return name;
}

}  // namespace autofilletpicture
