// Scalings: their making by the part's factory, the part design's view of them and their
// automation object. The ratio is a real parameter whose range refuses 0 and below, so that its
// editors refuse a ratio the scaling cannot take, as its own writes do.
#include <cmath>
#include <string>

#include "FactoryInsertion.h"
#include "ScalingInsertion.h"
#include "qar/features/facades.h"
#include "qar/features/part.h"
#include "qar/features/scaling.h"

// Creates scalings and exposes their ratio and reference, both stored as attributes of the
// feature. Insertion and SetValue refuse a ratio that is not finite and positive before they write
// anything, and the parameter they create carries the same lower bound for its other editors.
QAR_IMPLEMENT_INTERFACE(QARIScaling, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekScaling, QARBaseUnknown)

bool QARIsValidScalingRatio(double ratio) { return std::isfinite(ratio) && ratio > 0.0; }

namespace {

constexpr const char* kReference = "Reference";

QARIQvoParm_var ratioOf(const QARSpecObject& scaling) { return QARIQvoParm_var(scaling.GetObject(strFactor)); }

QARBaseUnknown_var newRatioParameter(double ratio) {
  const QARIQvoParm_var parameter = QARIQvoParm_var::Adopt(QARCreateParameter(strFactor, QARParmReal, ratio));
  const QARIParmManipulator_var range = QARIParmManipulator_var::Adopt(new QARParmManipulator);
  // The lower bound 0 is excluded and there is no upper bound: 0.001 and 1000 pass, 0 does not.
  range->SetRange(0.0, QARParmLimitExcluded, 0.0, QARParmNoLimit);
  parameter->SetManipulator(range.get());
  return QARBaseUnknown_var(parameter.get());
}

// The name SetValue expects: the two constants joined by an underscore.
std::string ratioName() { return std::string(strScaling) + "_" + strFactor; }

}  // namespace

QARISpecObject_var QARInsertScaling(QARSpecObject& part, const QARISpecObject_var& reference, double ratio) {
  // Checked before the insertion, so that a refused ratio leaves no half-made feature in the part.
  if (!QARIsValidScalingRatio(ratio)) return QARISpecObject_var();
  const QARIPrtPart_var prtPart(&part);
  // Read before the insertion, so that the input is the feature that was current until then and
  // not the new scaling.
  QARSpecObject* input = prtPart ? QARSpecObject::From(prtPart->GetCurrentFeature().get()) : nullptr;
  QARSpecObject* scaling = QARInsertFactoryFeature(part, strScaling);
  if (!scaling) return QARISpecObject_var();
  // The input is linked when it already has a body; otherwise this function sets no ResultIN.
  if (input && input->GetObject("Body")) scaling->SetAttribute("ResultIN", input);
  scaling->SetAttribute(strFactor, newRatioParameter(ratio));
  if (reference) scaling->SetAttribute(kReference, QARBaseUnknown_var(reference->GetImpl()));
  return QARISpecObject_var(scaling);
}

namespace qar_facades {

class QARScalingFacade : public QARSpecFacade<QARIScaling> {
  QAR_DECLARE_CLASS(QARScalingFacade)
 public:
  HRESULT SetReference(const QARISpecObject_var& reference) override {
    if (!reference) return E_INVALIDARG;
    Spec().SetAttribute(kReference, QARBaseUnknown_var(reference->GetImpl()));
    return S_OK;
  }
  QARISpecObject_var GetReference() override { return QARISpecObject_var(Spec().GetObject(kReference)); }
  double GetRatio() override {
    const QARIQvoParm_var ratio = ratioOf(Spec());
    // Without a ratio parameter the scaling reads as 1.0, which leaves sizes unchanged.
    return ratio ? ratio->GetRealValue() : 1.0;
  }
  HRESULT SetValue(const QARUnicodeString& name, double value) override {
    // An unknown name gives E_FAIL and a refused value E_INVALIDARG, so a caller can tell them
    // apart.
    if (name.str() != ratioName()) return E_FAIL;
    if (!QARIsValidScalingRatio(value)) return E_INVALIDARG;
    const QARIQvoParm_var ratio = ratioOf(Spec());
    // A scaling without its parameter gets a new one with the range set; otherwise the existing
    // parameter is valuated in place, which keeps its identity for whoever holds it.
    if (!ratio) {
      Spec().SetAttribute(strFactor, newRatioParameter(value));
      return S_OK;
    }
    return ratio->Valuate(value);
  }
};
QAR_IMPLEMENT_CLASS(QARScalingFacade, QARIScaling, TypeOfClass_CodeExtension, "Scaling", "QARHost")
const QARFacadeRegistration<QARScalingFacade, QARIScaling> scalingRegistration;

// Adds no method of its own: it makes the scaling answer to the OrvekScaling interface.
class QARAutomationScaling : public QARSpecFacade<OrvekScaling> {
  QAR_DECLARE_CLASS(QARAutomationScaling)
};
QAR_IMPLEMENT_CLASS(QARAutomationScaling, OrvekScaling, TypeOfClass_CodeExtension, "Scaling", "QARHost")
const QARFacadeRegistration<QARAutomationScaling, OrvekScaling> scalingAutomationRegistration;

}  // namespace qar_facades
