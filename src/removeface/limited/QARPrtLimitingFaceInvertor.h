// QARPrtLimitingFaceInvertor: the limiting-face arrow. It stands on the limiting element, in the
// middle of the line where the element cuts the face to limit, and points along the element's
// normal times the orientation: the side of the face the feature keeps. A click asks its father
// (the limited-face sub-command, or the classic remove-face panel) to reverse the orientation.
#pragma once

#include "qar/features/spec.h"
#include "qar/manipulators.h"

class QARPrtLimitingFaceInvertor : public QARAuiInvertor {
  QAR_DECLARE_CLASS(QARPrtLimitingFaceInvertor)
 public:
  explicit QARPrtLimitingFaceInvertor(QARCommand* father);
  ~QARPrtLimitingFaceInvertor() override = default;
  QARPrtLimitingFaceInvertor(const QARPrtLimitingFaceInvertor&) = delete;
  QARPrtLimitingFaceInvertor& operator=(const QARPrtLimitingFaceInvertor&) = delete;

  void SetLimitingElement(const QARBaseUnknown_var& element) { limitingElement_ = element; }
  void SetOrientation(const int& orientation) { orientation_ = orientation; }
  void SetFaceToLimit(const QARBaseUnknown_var& face) { faceToLimit_ = face; }
  int GetOrientation() const { return orientation_; }
  // Computes where the arrow stands and where it points, and shows it.
  void Update();

  void ActivateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void PressCB(QARCommand* cmd, QARNotification* notification, void* data) override;

 private:
  void ComputePositionAndDirection(QARMathPoint& position, QARMathDirection& direction) const;

  int orientation_ = 1;
  QARBaseUnknown_var limitingElement_;
  QARBaseUnknown_var faceToLimit_;
};
