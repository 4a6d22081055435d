// QARPrtPrismSideInvertor: the 3D arrow that shows, and on a click flips, which side of its
// profile a pad or a pocket works on: the material side of a single open profile element (side
// mode), or the inner or outer side of a pocket's closed profile in a body that adds material
// (outer mode). Hidden in every other case.
#pragma once

#include "framework/agents/ModelCallbackSet.h"
#include "prism/KeptPrismGeometry.h"
#include "qar/features/prism.h"
#include "qar/manipulators.h"

class QARPrtPrismSideInvertor : public QARAuiInvertor {
 public:
  // What a click flips, recomputed at each placement.
  enum Mode { kHidden = 0, kSideMode = 1, kOuterMode = 2 };

  explicit QARPrtPrismSideInvertor(QARCommand* father);
  ~QARPrtPrismSideInvertor() override;

  void Initialize() override;
  void ActivateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void PressCB(QARCommand* cmd, QARNotification* notification, void* data) override;

  // Places the arrow from the prism again; also what the profile event runs.
  void Refresh();
  // A null prism first stops following the previous one.
  void SetPrism(QARIPrism_var prism);
  int GetMode() const { return mode_; }

 protected:
  // The arrow turns with the prism's side or outer event, not by itself.
  void Clicked() override {}

 private:
  enum ModelCallback { kSideCB, kOuterCB, kProfileCB, kModelCallbacks };

  void ComputePosition();
  // Decides an undecided side from the prism's input shape, seen from the arrow at point along
  // direction; a side against the arrow is journalled as a reversal of the inner side.
  void DecideSide(const QARMathPoint& point, const QARMathVector& direction);
  void Invert();
  void SideChangedCB();
  void ManageCallbacks(int add);

  QARIPrism_var prism_;
  int mode_ = kHidden;
  ModelCallbackSet modelCallbacks_{kModelCallbacks};
  // Shared with the other followers of the prism; the arrow is placed again by its own events, and
  // by the reading's call back after an edit of the profile or an undo, which send none.
  KeptPrismGeometry geometry_{[this] { Refresh(); }};
};
