// The automatic fillet's help viewer in a widget panel's 2D viewer.
#include "autofillet/QARPrtAutoFilletHelpViewer.h"

#include <string>

#include "autofillet/QARPrtAutoFilletPictureLabels.h"

namespace {

// Draws the help picture through reps_. Update replaces the background and labels for a given
// state, and Refresh recolours the labels by the same names Update added them under. SetViewer
// fixes the picture's size and hands the viewer over.
constexpr float kSolidWidth = 340.0f;
constexpr float kSolidHeight = 330.0f;
constexpr float kSurfacicWidth = 320.0f;
constexpr float kSurfacicHeight = 310.0f;
constexpr unsigned kMissingColour[] = {221, 0, 0, 255};
constexpr unsigned kPresentColour[] = {0, 221, 0, 255};
constexpr unsigned kNeutralColour[] = {0, 0, 0, 255};

}  // namespace

QARPrtAutoFilletHelpViewer::QARPrtAutoFilletHelpViewer() : reps_(kSolidWidth, kSolidHeight) {}

void QARPrtAutoFilletHelpViewer::SetViewer(QARVidCtl2DViewer* viewer, int type) {
  // Type 1 switches to the smaller bounds before the viewer is handed over; any other type leaves
  // the bounds as they are, which after construction means 340 by 330.
  if (type == 1) reps_.SetPictureBounds(kSurfacicWidth, kSurfacicHeight);
  reps_.SetViewer(viewer);
  reps_.PrepareViewer();
}

void QARPrtAutoFilletHelpViewer::Update(int selectionType, int thresholdActive, int type) {
  reps_.RemoveAll();
  const bool faces = selectionType != 0;
  const bool threshold = thresholdActive != 0;
  // A state without a background name gets no image, but its labels are still looked up and added.
  if (const std::string background = autofilletpicture::Background("Zw", faces, threshold, type); !background.empty())
    reps_.AddImageFromFile("BackgroundImageRepId", background.c_str());
  for (const QARPrtAutoFilletPictureLabel* label : autofilletpicture::Labels(faces, threshold, type))
    reps_.AddTextFromCatalog(label->name, kAutoFilletPictureCatalog, label->key, label->xKey, label->yKey,
                             label->anchor, 0.0f, QARPrtHelpRepFactory::UnreadY::AtX);
  reps_.DrawRequest();
}

void QARPrtAutoFilletHelpViewer::Refresh(int selectionType, bool noFaceToFillet, bool noFunctionalFace, bool noSliver) {
  using namespace autofilletpicture;
  auto colour = [this](const QARPrtAutoFilletPictureLabel& label, const unsigned(&rgba)[4]) {
    reps_.SetRepColor(label.name, rgba[0], rgba[1], rgba[2], rgba[3]);
  };
  auto state = [&](const QARPrtAutoFilletPictureLabel& label, bool missing) {
    colour(label, missing ? kMissingColour : kPresentColour);
  };
  const bool onSolid = selectionType == 0;
  state(kFacesToFillet, noFaceToFillet);
  // With faces selected, functional faces and slivers are not required: for selectionType 1 and
  // noFunctionalFace true the label is still green, while for selectionType 0 it is red.
  state(kFuncSurf, onSolid && noFunctionalFace);
  state(kSliverCrack, onSolid && noSliver);
  for (const QARPrtAutoFilletPictureLabel* label : kAlwaysPresent) state(*label, false);
  for (const QARPrtAutoFilletPictureLabel* label : kNeutral) colour(*label, kNeutralColour);
}
