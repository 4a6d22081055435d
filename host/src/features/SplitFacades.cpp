// Splits and partitions: their late type's defaults, their making by the part's factory, the
// check that fails the update of a split with nothing to cut with, and the facades their commands
// and the journal reach them through.
#include <algorithm>

#include "FactoryInsertion.h"
#include "SameElement.h"
#include "qar/errors.h"
#include "qar/features/facades.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/features/split.h"
#include "qar/features/update.h"

// Makes splits and gives them views that read and change them, with their data kept as named
// attributes of the split's spec object. QARInsertSplit adds a split to a part and fills in its
// attributes; the facades then work on those same attributes through Spec() and declare no data of
// their own. CheckCutter is registered for "Split" at static initialisation and judges whatever
// the insertion and the facades have left. A split may therefore be made or edited without an
// element, and the lack is reported by the check.
QAR_IMPLEMENT_INTERFACE(QARISplit, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtSplit, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekSplit, QARBaseUnknown)

namespace {

constexpr const char* kElement = "SplittingElement";
constexpr const char* kVolumes = "Volumes";

// Both the extrapolation and the limit setters use this range: 0, 1 and 2 pass, while -1 and 3 are
// refused with E_INVALIDARG before anything is written.
bool IsKnownValue(int value) { return value >= 0 && value <= 2; }

// A split cuts with its element; a partition also with the automatic partitioning of its volumes.
QARMfErrUpdate* CheckCutter(QARSpecObject& split) {
  // A null result means the split may be built, so an element of any split type ends the check
  // here.
  if (split.GetObject(kElement)) return nullptr;
  const int type = split.GetInteger("SplitType");
  // All three conditions must hold together: a partition in automatic mode whose volume list is
  // empty still gets the error.
  if ((type == QARSplitNewPartition || type == QARSplitPartition) && split.GetInteger("AutoPartitioningMode") != 0 &&
      !split.GetObjectList(kVolumes).empty())
    return nullptr;
  // The error is handed back as a raw pointer that nothing here keeps or releases, so it passes to
  // the caller.
  auto* error = new QARMfErrUpdate(0, "UpdateError", "QARMfErrUpdate");
  error->SetDiagnostic("The split has no splitting element.");
  return error;
}

// Runs during static initialisation, whose order across source files the language leaves open, so
// the families are ensured before the check is declared for one of them.
const bool splitCheckDeclared = [] {
  QAREnsureFeatureFamilies();
  QARMfDeclareBuildCheck("Split", CheckCutter);
  return true;
}();

}  // namespace

QARISpecObject_var QARInsertSplit(QARSpecObject& part, const QARISpecObject_var& element, int side, bool volume) {
  (void)splitCheckDeclared;
  const QARIPrtPart_var prtPart(&part);
  // Taken before the insertion, so that the input is the feature that was current without the
  // split, whatever the insertion does to the current feature.
  QARSpecObject* input = prtPart ? QARSpecObject::From(prtPart->GetCurrentFeature().get()) : nullptr;
  QARSpecObject* split = QARInsertFactoryFeature(part, "Split");
  if (!split) return QARISpecObject_var();
  if (volume) {
    split->SetAttribute("ContextType", 4);
    split->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorVolume));
  }
  // An input without a body is not recorded. Unlike in QARInsertThickSurface, the volume context
  // records its input too.
  if (input && input->GetObject("Body")) split->SetAttribute("ResultIN", input);
  // A null element leaves the key absent, and CheckCutter then fails a plain split until
  // SetSplittingElement supplies one.
  if (element) split->SetAttribute(kElement, QARBaseUnknown_var(element->GetImpl()));
  split->SetAttribute("SplitSide", side);
  split->SetAttribute("SplitType", static_cast<int>(QARSplitPlain));
  split->SetAttribute("ExtrapolationType", static_cast<int>(QARSplitExtrapolationTangent));
  split->SetAttribute("LimitType", static_cast<int>(QARSplitLimitNone));
  return QARISpecObject_var(split);
}

namespace qar_facades {

class QARSplitFacade : public QARSpecFacade<QARISplit> {
  QAR_DECLARE_CLASS(QARSplitFacade)
 public:
  QARISpecObject_var GetSplittingElement() override { return QARISpecObject_var(Spec().GetObject(kElement)); }
  // Null removes the key instead of storing an empty value, because CheckCutter and
  // GetSplittingElement take a missing object to mean no element.
  HRESULT SetSplittingElement(const QARISpecObject_var& element) override {
    if (element)
      Spec().SetAttribute(kElement, QARBaseUnknown_var(element->GetImpl()));
    else
      Spec().RemoveAttribute(kElement);
    return S_OK;
  }
  int GetSplitSide() override { return Spec().GetInteger("SplitSide"); }
  HRESULT SetSplitSide(int side) override {
    Spec().SetAttribute("SplitSide", side);
    return S_OK;
  }
  HRESULT GetExtrapolationType(int& type) override {
    // A split without the attribute reads as tangent, the same value that QARInsertSplit writes.
    type = Spec().GetInteger("ExtrapolationType", QARSplitExtrapolationTangent);
    return S_OK;
  }
  HRESULT SetExtrapolationType(int type) override {
    if (!IsKnownValue(type)) return E_INVALIDARG;
    Spec().SetAttribute("ExtrapolationType", type);
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARSplitFacade, QARISplit, TypeOfClass_CodeExtension, "Split", "QARHost")
const QARFacadeRegistration<QARSplitFacade, QARISplit> splitRegistration;

class QARPrtSplitFacade : public QARSpecFacade<QARIPrtSplit> {
  QAR_DECLARE_CLASS(QARPrtSplitFacade)
 public:
  HRESULT GetSplitType(int& type) override {
    type = Spec().GetInteger("SplitType");
    return S_OK;
  }
  HRESULT SetSplitType(int type) override {
    Spec().SetAttribute("SplitType", type);
    return S_OK;
  }
  HRESULT GetLimitType(int& type) override {
    type = Spec().GetInteger("LimitType");
    return S_OK;
  }
  HRESULT SetLimitType(int type) override {
    if (!IsKnownValue(type)) return E_INVALIDARG;
    Spec().SetAttribute("LimitType", type);
    return S_OK;
  }
  HRESULT GetVolumes(QARListValQARISpecObject_var& volumes) override {
    // The caller's list is replaced, so entries it held before the call do not mix with the
    // volumes.
    volumes = QARListValQARISpecObject_var();
    for (const auto& held : Spec().GetObjectList(kVolumes)) volumes.Append(QARISpecObject_var(held.get()));
    return S_OK;
  }
  HRESULT AddVolume(const QARISpecObject_var& volume) override {
    if (!volume) return E_FAIL;
    // This is a copy of the stored list, so the addition takes effect only when the list is
    // written back below.
    QARSpecObjectList list = Spec().GetObjectList(kVolumes);
    for (const auto& held : list)
      if (SameElement(held.get(), volume.get())) return E_FAIL;
    list.push_back(QARBaseUnknown_var(volume->GetImpl()));
    Spec().SetAttribute(kVolumes, list);
    return S_OK;
  }
  HRESULT RemoveVolume(const QARISpecObject_var& volume) override {
    QARSpecObjectList list = Spec().GetObjectList(kVolumes);
    const size_t before = list.size();
    // A null volume erases nothing, so it meets the same unchanged size as an unknown volume and
    // both return E_FAIL without a write. Removing the last volume stores an empty list, which
    // CheckCutter treats as no volumes.
    if (volume) std::erase_if(list, [&volume](const auto& held) { return SameElement(held.get(), volume.get()); });
    if (list.size() == before) return E_FAIL;
    Spec().SetAttribute(kVolumes, list);
    return S_OK;
  }
  int GetContext() override { return Spec().GetInteger("ContextType"); }
  HRESULT NewInputBody() override { return S_OK; }
};
QAR_IMPLEMENT_CLASS(QARPrtSplitFacade, QARIPrtSplit, TypeOfClass_CodeExtension, "Split", "QARHost")
const QARFacadeRegistration<QARPrtSplitFacade, QARIPrtSplit> prtSplitRegistration;

class QARAutomationSplit : public QARSpecFacade<OrvekSplit> {
  QAR_DECLARE_CLASS(QARAutomationSplit)
};
QAR_IMPLEMENT_CLASS(QARAutomationSplit, OrvekSplit, TypeOfClass_CodeExtension, "Split", "QARHost")
const QARFacadeRegistration<QARAutomationSplit, OrvekSplit> splitAutomationRegistration;

}  // namespace qar_facades
