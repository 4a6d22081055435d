// QARPrtPrismExtentAgent: draws, while a pad or a pocket is edited, the volume it will sweep: a
// copy of the profile at each limit given by a length and one segment per profile vertex joining
// the two limits. It only shows; it follows the prism's direction, limits, lengths, symmetry and
// profile, and keeps what it reads of the profile and the direction until they change.
#pragma once

#include <vector>

#include "framework/agents/ModelCallbackSet.h"
#include "framework/agents/QARPrtObjectAgent.h"
#include "prism/KeptPrismGeometry.h"
#include "qar/features/prism.h"
#include "qar/lists.h"
#include "qar/visualization.h"

class QARPrtPrismExtentAgent : public QARPrtObjectAgent {
 public:
  QARPrtPrismExtentAgent();
  ~QARPrtPrismExtentAgent() override;

  void Initialize() override;
  // Computes the segments again and draws the agent again (moves its drawing when it can).
  void Refresh();
  // The same after a change of one limit's length alone (limit 1 or 2): its kind and the
  // direction are those last read.
  void RefreshLength(int limit);
  // The same after a change of the symmetry, which the drawing does not show: what was read last
  // stands (each thing read comes with its own notification), and the drawing is made anew only
  // when the one shown is not the one built.
  void RefreshSymmetry();
  // A null prism first stops following the previous one and forgets the segments.
  void SetPrism(QARIPrism_var prism);
  QAR3DRep* BuildSpec3DRep() override;

  // Six numbers per segment: the point at the second limit, then the point at the first.
  const QARRawColldouble& GetExtentLines() const { return *extentLines_; }

 private:
  enum ModelCallback {
    kSymCB,
    kDirectionCB,
    kReverseCB,
    kFirstTypeCB,
    kFirstLengthCB,
    kSecondTypeCB,
    kSecondLengthCB,
    kProfileCB,
    kModelCallbacks
  };

  // What the lines were computed from, which the drawing reuses: each limit given by a length
  // and the translation of the profile to it.
  struct Extent {
    bool firstByLength = false;
    bool secondByLength = false;
    QARMathVector toFirst;
    QARMathVector toSecond;
  };

  // What the shown drawing was built with, so that a length changed moves it instead of making
  // it anew: its root (held while it may be shown), each limit's translated profile, one line
  // per segment.
  struct Drawn {
    QARHandle<QAR3DBagRep> root;
    unsigned readingStamp = 0;
    bool firstByLength = false;
    bool secondByLength = false;
    QAR3DBagRep* first = nullptr;
    QAR3DBagRep* second = nullptr;
    std::vector<QAR3DLineRep*> lines;
  };

  void ComputeExtentLines();
  // Moves the shown drawing to the extent read; false when it is not the drawing last built or
  // was built from another reading of the profile, for other limits or another count of segments.
  bool MoveDrawing();
  // Reads the limits given by a length and their lengths, the direction being valid.
  void ReadExtent();
  // Reads the length of the limit (1 or 2) given by a length; a length the host cannot give
  // leaves its limit undrawn.
  void ReadLength(int limit);
  // The segments between the two limits, when both are given by a length.
  void FillExtentLines();
  void ManageCallbacks(int add);

  QARIPrism_var prism_;
  QARRawColldouble* extentLines_;
  Extent extent_;
  bool extentRead_ = false;  // extent_ and the lines were read whole from the prism followed
  Drawn drawn_;
  ModelCallbackSet modelCallbacks_{kModelCallbacks};
  KeptPrismGeometry geometry_{[this] { Refresh(); }};
};
