// QARPrtPrismExtentAgent: draws, while a pad or a pocket is edited, the volume it will sweep: a
// copy of the profile at each limit given by a length and one segment per profile vertex joining
// the two limits. It only shows; it follows the prism's direction, limits, lengths, symmetry and
// profile, and keeps what it reads of the profile and the direction until they change.
#pragma once

#include "framework/agents/ModelCallbackSet.h"
#include "framework/agents/QARPrtObjectAgent.h"
#include "prism/KeptPrismGeometry.h"
#include "qar/features/prism.h"
#include "qar/lists.h"

class QARPrtPrismExtentAgent : public QARPrtObjectAgent {
 public:
  QARPrtPrismExtentAgent();
  ~QARPrtPrismExtentAgent() override;

  void Initialize() override;
  // Computes the segments again and draws the agent again.
  void Refresh();
  // The same after a change of one limit's length alone (limit 1 or 2): its kind and the
  // direction are those last read.
  void RefreshLength(int limit);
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

  void ComputeExtentLines();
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
  ModelCallbackSet modelCallbacks_{kModelCallbacks};
  KeptPrismGeometry geometry_{[this] { Refresh(); }};
};
