#include "stiffener/StiffenerSketchRemark.h"

#include "qar/errors.h"
#include "qar/features/stiffener.h"

void RaiseStiffenerSketchRemark(int code) {
  switch (code) {
    case PrtStiffenerSelfIntersecting:
      throw new QARPrtSketchInputError(0x20003, "PrtSketchInp3", "QARPrtErrorMsg");
    case PrtStiffenerClosed:
      throw new QARPrtSketchInputError(0x20004, "PrtSketchInp4", "QARPrtErrorMsg");
    case PrtStiffenerEmpty:
      throw new QARPrtSketchInputError(0x20006, "PrtSketchInp6", "QARPrtErrorMsg");
    default:
      throw new QARPrtSketchInputError(0x20001, "PrtSketchInp1", "QARPrtErrorMsg");
  }
}
