/*
 * Spreads the side arrows over the faces of an object and turns clicks on them into a request to
 * swap the side. The feature has to be set before PlaceOnObject, which reads the current side from
 * it. ReverseAll flips the arrows where they stand, without computing the placement again.
 */
#include "thicksurface/QARPrtOffsetMultiInvertor.h"

#include <algorithm>
#include <vector>

#include "notifications/QARPrtNotifications.h"
#include "qar/editor.h"
#include "qar/features/thicksurface.h"
#include "qar/settings.h"
#include "qar/surfaceparam.h"
#include "thicksurface/ObjectToOffsetFaces.h"

namespace {

constexpr int kMostArrows = 20;

}  // namespace

QARPrtOffsetMultiInvertor::QARPrtOffsetMultiInvertor(QARCommand* command)
    : QARAuiMultiInvertor(command, "MultiInvertor", 0) {
  Set3DVisuMode(1, 0);
  Set2DVisuMode(-1, 0);
  if (!new_manip_3d) Disable3D();
}

void QARPrtOffsetMultiInvertor::PlaceOnObject(const QARISpecObject_var& object) {
  if (!QARFrmEditor::GetCurrentEditor() || !object) return;
  const QARBody* body = nullptr;
  const std::vector<QARFace*> faces = ObjectToOffsetFaces::Of(object, &body);
  if (!body || faces.empty()) return;
  const int count = static_cast<int>(faces.size());
  faceCount_ = count;
  const int arrows = std::min(count, kMostArrows);
  SetNbPoints(arrows);
  const QARIOffset_var offset(feature_.get());
  const bool swapped = offset && offset->IsSideSwapped() != 0;
  for (int i = 1; i <= arrows; ++i) {
    // The steps are taken in double precision as the arrows have always been spread, so that a
    // body keeps its arrows on the same faces.
    int face = i;
    // With 50 faces the step is 2.5, truncated after multiplying: arrows 1, 2, 3 and 20 take faces
    // 2, 5, 7 and 50. Numbers count from 1, so the list is read at face - 1.
    if (count > kMostArrows) {
      const int step = static_cast<int>(i * (count / 20.0));
      face = count >= step ? step : i;
    }
    const QARFace* cell = faces[static_cast<size_t>(face - 1)];
    QARSurLimits limits;
    // A skipped face leaves its arrow number unused; later arrows keep theirs.
    if (!cell || FAILED(QARGetSurLimits(*cell, limits))) continue;
    QARSurParam middle;
    middle.SetParam(0.5, 0.5, limits);
    QARMathPoint point;
    QARMathVector normal;
    if (FAILED(QAREvalSurPoint(*cell, middle, point)) || FAILED(QAREvalSurNormal(*cell, middle, normal))) continue;
    int orientation = 1;
    // orientation starts at 1, so the surface normal is kept unless the shell says otherwise.
    QARTopTools::GetShell(body, cell, orientation);
    normal = normal * static_cast<double>(orientation);
    if (swapped) normal = normal * -1.0;
    QARMathDirection direction(1.0, 0.0, 0.0);
    // A zero normal has no direction to normalise, so the X axis stands in.
    if (normal.Norm() > 0.0) direction = QARMathDirection(normal);
    SetSubPosition(i, point);
    SetSubDirection(i, direction);
  }
}

void QARPrtOffsetMultiInvertor::ReverseAll() {
  ReverseAllDirections();
  RefreshRep();
}

void QARPrtOffsetMultiInvertor::ActivateCB(QARCommand*, QARNotification*, void*) {
  SendAndDelete(new QARPrtAxisRevNotification);
}

void QARPrtOffsetMultiInvertor::PressMultiInvertorCB(QARCommand* cmd, QARNotification* notification, void* data) {
  SendAndDelete(new QARPrtAxisRevNotification);
  QARAuiMultiInvertor::PressMultiInvertorCB(cmd, notification, data);
}
