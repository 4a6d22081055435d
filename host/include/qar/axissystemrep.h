// The representation of an axis system: its origin and its three directions, as the viewer draws
// the mark of a user's axis system.
#pragma once

#include "qar/visualization.h"

class QAR3DAxisSystemRep : public QAR3DRep {
  QAR_DECLARE_CLASS(QAR3DAxisSystemRep)
 public:
  QAR3DAxisSystemRep(const QARMathPointf& origin, const QARMathPointf& first, const QARMathPointf& second,
                     const QARMathPointf& third)
      : origin_(origin), first_(first), second_(second), third_(third) {}
  const QARMathPointf& GetOrigin() const { return origin_; }
  const QARMathPointf& GetFirstDirection() const { return first_; }
  const QARMathPointf& GetSecondDirection() const { return second_; }
  const QARMathPointf& GetThirdDirection() const { return third_; }

 private:
  QARMathPointf origin_, first_, second_, third_;
};
