// QARPrtGenericInterrupt: whether the computation of a heavy feature (the boolean operations
// between bodies, shells, thicknesses, fillets, defeaturing, thick surfaces, removed faces) may be
// interrupted by the user, and the time value the host's interrupt panel waits on.
#pragma once

#include "qar/features/update.h"

class QARPrtGenericInterrupt : public QARExtInterrupt {
  QAR_DECLARE_CLASS(QARPrtGenericInterrupt)
 public:
  HRESULT IsInterruptible(int& interruptible) override;
  HRESULT GetTimeValue(double& value) override;
};
