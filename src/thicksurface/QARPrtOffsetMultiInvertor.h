// QARPrtOffsetMultiInvertor: the side arrows of the thick surface. Up to 20 arrows stand on faces
// of the object being thickened, each at the middle of its face's parameter box along the face's
// normal as its shell orients it, against it once the feature's side is swapped. A click on an
// arrow asks the command to swap the side; the command reverses the arrows itself.
#pragma once

#include "qar/features/spec.h"
#include "qar/manipulators.h"

class QARPrtOffsetMultiInvertor : public QARAuiMultiInvertor {
 public:
  // command may be null: the thick-surface command passes none and sets itself as father.
  explicit QARPrtOffsetMultiInvertor(QARCommand* command);
  ~QARPrtOffsetMultiInvertor() override = default;
  QARPrtOffsetMultiInvertor(const QARPrtOffsetMultiInvertor&) = delete;
  QARPrtOffsetMultiInvertor& operator=(const QARPrtOffsetMultiInvertor&) = delete;

  void SetFeature(const QARBaseUnknown_var& feature) { feature_ = feature; }
  // One arrow per face of the object's first body up to 20 faces, else 20 arrows spread over the
  // faces at steps of N / 20; nothing without an open editor or a body.
  void PlaceOnObject(const QARISpecObject_var& object);
  void ReverseAll();
  // The number of faces the last placement found.
  double GetFaceCount() const { return faceCount_; }

  void ActivateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void PressMultiInvertorCB(QARCommand* cmd, QARNotification* notification, void* data) override;

 protected:
  // The arrows turn with the side, all together, when the command has swapped it.
  void SubClicked(int) override {}

 private:
  QARBaseUnknown_var feature_;
  double faceCount_ = 0.0;
};
