// The shape-design factory of a part: datums of each dimension, the datums of a feature's pieces,
// and the features whose result is in several pieces (QARIZVNDatum).
#include <string>

#include "qar/brep.h"
#include "qar/features/facades.h"
#include "qar/features/shape.h"
#include "qar/shapedesign.h"

// Makes the datums, extracts, surfaces and offsets of a part, and splits a feature's result into
// one datum per domain. The feature types are declared at load. The creation methods all go
// through MakeDatum, which may refuse on request, numbers the new object by type and returns it
// without inserting it in the part; that is left to the caller. Two further facades serve the
// settings of an offset and mark the features whose result has several domains.
QAR_IMPLEMENT_INTERFACE(QARIZVNDatum, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIZVNFactory, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIZVNOffset, QARBaseUnknown)
QAR_IMPLEMENT_FACADE(QARIZVNExtractSolide, QARIZVNExtractSolide_MEMBERS, QARExtractType)

namespace {

// The constant exists so that its initializer runs at load and declares the families.
const bool familiesDeclared = [] {
  QAREnsureFeatureFamilies();
  // late type            parent              stem     defaults
  QARDeclareFeatureFamily(QARPointDatumType, "GSMFeature", "datum", {{"Datum", 1}, {"Behavior", QARMfBehaviorWire}});
  QARDeclareFeatureFamily(QARCurveDatumType, "GSMFeature", "datum", {{"Datum", 1}, {"Behavior", QARMfBehaviorWire}});
  QARDeclareFeatureFamily(QARSurfaceDatumType, "GSMFeature", "datum", {{"Datum", 1}});
  // Has the surface datum type as its parent, so that one is declared first.
  QARDeclareFeatureFamily(QARFaceDatumType, QARSurfaceDatumType, "datum");
  QARDeclareFeatureFamily(QARVolumeDatumType, "GSMFeature", "datum", {{"Datum", 1}});
  QARDeclareFeatureFamily(QARExtractType, "GSMFeature", "extract");
  QARDeclareFeatureFamily(QARSurfaceType, "GSMFeature", "surface");
  QARDeclareFeatureFamily(QAROffsetType, "GSMFeature", "offset");
  return true;
}();

// How many creations are still to be refused: 0 refuses none, and a negative count refuses each
// one until it is set again or the session is reset.
int& RefusedDatums();
void ResetRefusedDatums() { RefusedDatums() = 0; }
int& RefusedDatums() {
  static int count = 0;
  static const bool hooked = (QARAddSessionResetHook(&ResetRefusedDatums), true);
  (void)hooked;
  return count;
}

bool RefuseThisDatum() {
  int& refused = RefusedDatums();
  if (refused == 0) return false;
  // After RefuseNextDatums(2) two creations fail and the third succeeds. A negative count is not
  // changed, so it does not run out.
  if (refused > 0) --refused;
  return true;
}

// Null for a dimension outside 0 to 3; CreateDatums skips such a domain.
const char* DatumTypeOfDimension(int dimension) {
  switch (dimension) {
    case 0:
      return QARPointDatumType;
    case 1:
      return QARCurveDatumType;
    case 2:
      return QARSurfaceDatumType;
    case 3:
      return QARVolumeDatumType;
    default:
      return nullptr;
  }
}

// Null when the object is no spec object, has no "Body", or holds something there that is not a
// QARBody.
QARBody* ResultOf(QARBaseUnknown* feature) {
  const QARSpecObject* spec = QARSpecObject::From(feature);
  return spec ? dynamic_cast<QARBody*>(spec->GetObject("Body")) : nullptr;
}

}  // namespace

// Applies to each call of MakeDatum, and so to extracts, surfaces and offsets as well as datums.
void QARZVNFactoryControl::RefuseNextDatums(int count) { RefusedDatums() = count; }

namespace qar_facades {

class QARZVNFactoryFacade : public QARSpecFacade<QARIZVNFactory> {
  QAR_DECLARE_CLASS(QARZVNFactoryFacade)
 public:
  QARISpecObject_var CreatePointDatum() override { return MakeDatum(QARPointDatumType); }
  QARISpecObject_var CreateCurveDatum() override { return MakeDatum(QARCurveDatumType); }
  QARISpecObject_var CreateSurfaceDatum() override { return MakeDatum(QARSurfaceDatumType); }
  QARISpecObject_var CreateFaceDatum() override { return MakeDatum(QARFaceDatumType); }
  QARISpecObject_var CreateVolumeDatum() override { return MakeDatum(QARVolumeDatumType); }

  HRESULT CreateDatums(QARISpecObject* feature, QARListValQARISpecObject_var& datums, int mode) override {
    if (mode != 1) return E_INVALIDARG;
    const QARBody* result = ResultOf(feature);
    // A feature without a result is no error. Callers have to look at the size of the list as well
    // as the return code.
    if (!result) return S_OK;
    for (const auto& domain : result->GetDomains()) {
      const char* type = DatumTypeOfDimension(domain->GetDimension());
      // The list filled so far is passed along for the numbering: none of these datums is in the
      // part yet, and two of one type would otherwise get the same name.
      QARISpecObject_var datum = type ? MakeDatum(type, datums) : nullptr;
      // A domain that is refused or has no datum type is left out and the others go on, so there
      // can be fewer datums than domains.
      if (!datum) continue;
      // Each datum gets its own copy instead of sharing the feature's body. Adopt takes over the
      // reference that Copy returns.
      auto copy = QARBaseUnknown_var::Adopt(result->Copy(domain.get()));
      QARSpecObject::From(datum.get())->SetAttribute("Body", copy);
      QARSpecObject::From(datum.get())->SetUpdateState(true, nullptr);
      datums.Append(datum);
    }
    return S_OK;
  }

  QARISpecObject_var CreateSolidExtract(QARISpecObject* element, int propagation) override {
    QARISpecObject_var extract = element ? MakeDatum(QARExtractType) : nullptr;
    if (extract) MadeOf(extract, element)->SetAttribute("Propagation", propagation);
    return extract;
  }
  QARISpecObject_var CreateSurfaceOfFace(QARISpecObject* face, int mode) override {
    QARISpecObject_var surface = face ? MakeDatum(QARSurfaceType) : nullptr;
    if (surface) MadeOf(surface, face)->SetAttribute("Mode", mode);
    return surface;
  }
  // Null if the support or the offset is missing, or if the creation is refused.
  QARISpecObject_var CreateOffset(QARISpecObject* support, QARIQvoParm* offset, int orientation, int flag) override {
    QARISpecObject_var made = support && offset ? MakeDatum(QAROffsetType) : nullptr;
    if (!made) return nullptr;
    QARSpecObject* spec = MadeOf(made, support);
    // The parameter object itself is stored, not its value; QARZVNOffsetFacade::GetOffset reads it
    // back under this same name.
    spec->SetAttribute("Offset", QARBaseUnknown_var(offset));
    spec->SetAttribute("Orientation", orientation);
    spec->SetAttribute("Flag", flag);
    return made;
  }

 private:
  // Expects an object that was really made: the result of From is used unchecked, so each caller
  // tests for null first.
  static QARSpecObject* MadeOf(const QARISpecObject_var& made, QARISpecObject* input) {
    QARSpecObject* spec = QARSpecObject::From(made.get());
    spec->SetAttribute("Input", QARBaseUnknown_var(input));
    return spec;
  }

  // Numbered after the datums of its type in the part and those already in pending, which are
  // not in the part yet.
  QARISpecObject_var MakeDatum(const char* type, const QARListValQARISpecObject_var& pending = {}) {
    // Comes before the numbering, so a refused creation uses up no number.
    if (RefuseThisDatum()) return nullptr;
    long number = Spec().CountDescendantsOfType(type) + 1;
    // With two datums of the type in the part and one pending, the number starts at 3 and ends at
    // 4.
    for (int i = 1; i <= pending.Size(); ++i)
      if (pending[i]->IsSubTypeOf(type)) ++number;
    const std::string name = std::string(type) + "." + std::to_string(number);
    // Adopt takes over the reference from Create; the returned interface pointer holds its own by
    // the time the temporary lets go.
    return QARISpecObject_var(QARSpecObject_var::Adopt(QARSpecObject::Create(type, name.c_str())).get());
  }
};
QAR_IMPLEMENT_CLASS(QARZVNFactoryFacade, QARIZVNFactory, TypeOfClass_CodeExtension, "Part", "QARHost")
const QARFacadeRegistration<QARZVNFactoryFacade, QARIZVNFactory> factoryRegistration;

class QARZVNOffsetFacade : public QARSpecFacade<QARIZVNOffset> {
  QAR_DECLARE_CLASS(QARZVNOffsetFacade)
 public:
  QARIQvoParm_var GetOffset() override { return QARIQvoParm_var(Spec().GetObject("Offset")); }
  int GetSmoothingType() override { return Spec().GetInteger("SmoothingType"); }
  HRESULT SetSmoothingType(int type) override { return qar_facade::Int::Set(Spec(), "SmoothingType", type); }
  QARIQvoParm_var GetMaximumDeviation() override { return QARIQvoParm_var(Spec().GetObject("MaxDeviation")); }
  HRESULT SetMaximumDeviation(QARIQvoParm* deviation) override {
    // Null is refused, so a deviation once set can be replaced here but not taken away.
    if (!deviation) return E_INVALIDARG;
    Spec().SetAttribute("MaxDeviation", QARBaseUnknown_var(deviation));
    return S_OK;
  }
  int GetRegularization() override { return Spec().GetInteger("Regularization"); }
  HRESULT SetRegularization(int regularization) override {
    return qar_facade::Int::Set(Spec(), "Regularization", regularization);
  }
};
QAR_IMPLEMENT_CLASS(QARZVNOffsetFacade, QARIZVNOffset, TypeOfClass_CodeExtension, QAROffsetType, "QARHost")
const QARFacadeRegistration<QARZVNOffsetFacade, QARIZVNOffset> offsetRegistration;

class QARZVNDatumFacade : public QARSpecFacade<QARIZVNDatum> {
  QAR_DECLARE_CLASS(QARZVNDatumFacade)
 public:
  // A result of two domains is accepted; a single domain or no result is not.
  static bool Accepts(QARBaseUnknown* extended) {
    const QARBody* result = ResultOf(extended);
    return result && result->GetDomains().size() > 1;
  }
};
QAR_IMPLEMENT_CLASS(QARZVNDatumFacade, QARIZVNDatum, TypeOfClass_CodeExtension, "GSMFeature", "QARHost")
const QARFacadeRegistration<QARZVNDatumFacade, QARIZVNDatum> datumRegistration;

}  // namespace qar_facades
