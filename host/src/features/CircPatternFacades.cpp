// The circular pattern: its view with its axis, crown and options, its unequal angular spacings,
// what a new one is given, and its automation object.
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CircPatternLayout.h"
#include "qar/features/pattern.h"
#include "qar/objectmodeler.h"

// Shows one circular pattern object through three interfaces, each served by its own facade and
// tied to the pattern type by a registration. Reads and writes go to the object's attributes under
// string keys. Counts, spacings, the frame and the grid of displacements come from a layout built
// on the same object, which reads the same keys, so a key renamed here must be renamed there too.
// Suffix 1 in a key means the circles and suffix 2 the instances around them. Named values are the
// exception: they live in one map shared by all patterns until the session is reset.
QAR_IMPLEMENT_INTERFACE(QARICircPatt, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtCircPattern, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekCircPattern, QARBaseUnknown)

namespace qar_circ_pattern_facades {

constexpr double kFullTurn = 360.0;

QARIQvoParm_var ParameterOf(const QARSpecObject& spec, const char* key) { return QARIQvoParm_var(spec.GetObject(key)); }

// The fallback serves only when there is no parameter under the key. A parameter holding 0.0 is
// returned as 0.0.
double ValueOf(const QARSpecObject& spec, const char* key, double otherwise) {
  const QARIQvoParm_var parameter = ParameterOf(spec, key);
  return parameter ? parameter->GetRealValue() : otherwise;
}

void AddParameter(QARSpecObject& owner, const char* key, double value, QARParmMagnitude magnitude) {
  owner.SetAttribute(key, QARBaseUnknown_var::Adopt(QARCreateParameter(key, magnitude, value)));
}

// The values a circular pattern's OK stores for the next pattern: the session's, not the model's.
std::map<std::string, double>& StoredValues() {
  // A local static is built on first use, so the hook and the facades can reach the map whatever
  // order the program's globals are initialised in.
  static std::map<std::string, double> stored;
  return stored;
}
// The comma expression registers the hook while globals are initialised; the flag exists only to
// carry that call. After a reset a name reads as not found until it is stored again.
const bool storedValuesResetHooked = (QARAddSessionResetHook([] { StoredValues().clear(); }), true);

class QARCircPattFacade : public QARSpecFacade<QARICircPatt> {
  QAR_DECLARE_CLASS(QARCircPattFacade)
 public:
  QARISpecObject_var GetItem() override { return QARISpecObject_var(Spec().GetObject("ItemToCopy")); }
  HRESULT SetItem(const QARISpecObject_var& item) override {
    return qar_facade::Spec::Set(Spec(), "ItemToCopy", QARISpecObject_var(QARSpecObject::From(item.get())));
  }
  HRESULT GetItemPosition(QARMathPoint& position) override {
    // The position is the centre of the bounding box of the item's body. Without a body it is the
    // model's origin, still with S_OK.
    position = Layout().ItemPosition();
    return S_OK;
  }
  QARISpecObject_var GetAxialReference() override { return QARISpecObject_var(Spec().GetObject("AxialReference")); }
  HRESULT SetAxialReference(const QARISpecObject_var& reference) override {
    return qar_facade::Spec::Set(Spec(), "AxialReference", reference);
  }
  HRESULT SetRotationDirection(const QARMathDirection& direction) override {
    // Once three numbers are stored here they take precedence over the direction of the axial
    // reference when the layout builds its frame.
    Spec().SetAttribute("RotationDirection", std::vector<double>{direction.GetX(), direction.GetY(), direction.GetZ()});
    return S_OK;
  }
  QARISpecObject_var GetRotationCenter() override { return QARISpecObject_var(Spec().GetObject("RotationCenter")); }
  HRESULT SetRotationCenter(const QARISpecObject_var& center) override {
    return qar_facade::Spec::Set(Spec(), "RotationCenter", center);
  }
  // A pattern without the attribute counts as turning along its axis.
  bool GetRotationOrientation() override { return Layout().Along(); }
  HRESULT SetRotationOrientation(bool along) override { return SetInt("RotationOrientation", along ? 1 : 0); }
  bool GetRadialAlignment() override { return Spec().GetInteger("RadialAlignment", 1) != 0; }
  HRESULT SetRadialAlignment(bool aligned) override { return SetInt("RadialAlignment", aligned ? 1 : 0); }
  HRESULT GetAxisFrame(QARMathAxis& axis, QARMathPoint& origin, QARMathDirection& u, QARMathDirection& v) override {
    QARMathDirection third;
    // Fails only without an axial reference, and the outputs are then left alone. The axis
    // direction itself is dropped because u and v fix the frame. With the rotation reversed v is
    // flipped, so u ^ v points against the axis.
    if (!Layout().Frame(origin, third, u, v)) return E_FAIL;
    axis = QARMathAxis(origin, u, v);
    return S_OK;
  }
  int GetCircleCount() override { return Layout().Count(1); }
  int GetAngularCount() override { return Layout().Count(2); }
  double GetCircleSpacing() override { return Layout().Spacing(1); }
  double GetAngularSpacing() override { return Layout().Spacing(2); }
  double GetCrownThickness() override {
    // Without a Length1 parameter the thickness is the distance from the first circle to the last:
    // 3 circles spaced by 20 give 40.
    return ValueOf(Spec(), "Length1", (GetCircleCount() - 1) * GetCircleSpacing());
  }
  double GetTotalAngle() override { return ValueOf(Spec(), "Length2", (GetAngularCount() - 1) * GetAngularSpacing()); }
  int GetRowU() override { return Layout().Row(1); }
  int GetRowV() override { return Layout().Row(2); }
  int GetAngularMode() override { return Layout().AngularMode(); }
  // The mode is stored as AxialMode. Mode 4 makes the layout read the list of unequal spacings. An
  // unset mode reads as -1, a value this setter refuses.
  HRESULT SetAngularMode(int mode) override { return mode < 0 || mode > 4 ? E_INVALIDARG : SetInt("AxialMode", mode); }
  int GetRadialMode() override { return Spec().GetInteger("RadialMode", -1); }
  HRESULT SetRadialMode(int mode) override { return mode < 0 || mode > 2 ? E_INVALIDARG : SetInt("RadialMode", mode); }
  QARIQvoParm_var GetCircleCountParameter() override { return ParameterOf(Spec(), "Number1"); }
  QARIQvoParm_var GetAngularCountParameter() override { return ParameterOf(Spec(), "Number2"); }
  QARIQvoParm_var GetCircleSpacingParameter() override { return ParameterOf(Spec(), "Step1"); }
  QARIQvoParm_var GetAngularSpacingParameter() override { return ParameterOf(Spec(), "Step2"); }
  QARIQvoParm_var GetCrownThicknessParameter() override { return ParameterOf(Spec(), "Length1"); }
  QARIQvoParm_var GetTotalAngleParameter() override { return ParameterOf(Spec(), "Length2"); }
  QARIQvoParm_var GetRowUParameter() override { return ParameterOf(Spec(), "Row1"); }
  QARIQvoParm_var GetRowVParameter() override { return ParameterOf(Spec(), "Row2"); }
  QARIQvoParm_var GetRotationAngleParameter() override { return ParameterOf(Spec(), "RotationAngle"); }
  QARIQvoParm_var GetStaggerStepParameter() override { return ParameterOf(Spec(), "StaggerStep"); }
  HRESULT SetStaggerStepParameter(const QARIQvoParm_var& parameter) override {
    if (!parameter) return E_INVALIDARG;
    // Puts the given parameter's object under the key in place of the one there, instead of
    // passing its value to the existing parameter.
    Spec().SetAttribute("StaggerStep", QARBaseUnknown_var(parameter->GetImpl()));
    return S_OK;
  }
  // This is the typed step, even when staggering is off or the half step is on. The layout's own
  // StaggerStep gives the step really applied.
  double GetStaggerStep() override { return ValueOf(Spec(), "StaggerStep", 0.0); }
  QARIQvoRelation_var GetCompleteCrownRelation() override { return QARIQvoRelation_var(Spec().GetObject("link")); }
  HRESULT MakeCompleteCrown() override {
    // The relation drives the angular spacing from the angular count, so both parameters must
    // exist before anything is changed.
    const QARIQvoParm_var count = GetAngularCountParameter(), spacing = GetAngularSpacingParameter();
    if (!count || !spacing) return E_FAIL;
    // A relation made earlier is switched on again and evaluated at once, so the spacing follows
    // the present count. Making another would leave two relations driving the same parameter.
    if (const QARIQvoRelation_var relation = GetCompleteCrownRelation()) {
      relation->Activate(true);
      relation->Evaluate();
    } else {
      QARListValQARIQvoParm_var inputs;
      inputs.Append(count);
      const QARIQvoRelation_var made = QARCreateRelation(spacing.get(), inputs, [](const std::vector<double>& values) {
        // 6 instances give 60 degrees. A count below 1 gives the full turn, which also avoids
        // dividing by zero.
        return values[0] >= 1.0 ? kFullTurn / values[0] : kFullTurn;
      });
      if (!made) return E_FAIL;
      // Keeping the relation under this key is what lets the next call find it and reuse it.
      Spec().SetAttribute("link", QARBaseUnknown_var(made.get()));
    }
    // The total is the full turn, not the span from first to last instance: 4 instances at 90
    // degrees span 270, yet 360 is stored.
    if (const QARIQvoParm_var total = GetTotalAngleParameter()) total->Valuate(kFullTurn);
    return S_OK;
  }
  HRESULT IsStaggered(bool& staggered) override {
    staggered = Spec().GetInteger("Staggered") != 0;
    return S_OK;
  }
  // HalfStep keeps its value when staggering is switched off. The layout tests Staggered first, so
  // the half step has no effect until staggering returns.
  HRESULT SetStaggered(bool staggered) override { return SetInt("Staggered", staggered ? 1 : 0); }
  int GetHalfStep() override { return Spec().GetInteger("HalfStep"); }
  HRESULT SetHalfStep(int on) override {
    // The half step can be switched on only in a staggered pattern; switching it off is accepted
    // at any time.
    if (on && Spec().GetInteger("Staggered") == 0) return E_FAIL;
    return SetInt("HalfStep", on ? 1 : 0);
  }
  // The design intent is the copies keeping their items' own definitions.
  int GetDesignIntent() override { return Spec().GetInteger("KeepSpec"); }
  HRESULT SetDesignIntent(int on) override { return SetInt("KeepSpec", on ? 1 : 0); }
  bool GetSimplifiedGeometry() override { return Spec().GetInteger("SimplifiedGeometry") != 0; }
  HRESULT SetSimplifiedGeometry(bool on) override { return SetInt("SimplifiedGeometry", on ? 1 : 0); }
  QARISpecObject_var GetSite() override { return QARISpecObject_var(Spec().GetObject("Site")); }
  // The grid is newly allocated and passes to the caller. It is null when there is no frame or the
  // counts cannot be laid out.
  QARMathGridOfVectors* GetGridOfVectors() override { return Layout().Grid(); }
  HRESULT SetNamedValue(const QARUnicodeString& name, int value) override {
    // Integers go into the same map as reals, so GetNamedRealValue reads both, and the later of
    // two settings under one name wins.
    StoredValues()[name.ConvertToChar()] = value;
    return S_OK;
  }
  HRESULT SetNamedRealValue(const QARUnicodeString& name, double value) override {
    StoredValues()[name.ConvertToChar()] = value;
    return S_OK;
  }
  HRESULT GetNamedRealValue(const QARUnicodeString& name, double& value) override {
    const auto found = StoredValues().find(name.ConvertToChar());
    // An unknown name leaves the caller's value unchanged.
    if (found == StoredValues().end()) return E_FAIL;
    value = found->second;
    return S_OK;
  }

 private:
  // Built for each call, so no count or angle is remembered after an attribute changes.
  CircPatternLayout Layout() const { return CircPatternLayout(Spec()); }
  HRESULT SetInt(const char* key, int value) {
    Spec().SetAttribute(key, value);
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARCircPattFacade, QARICircPatt, TypeOfClass_CodeExtension, QARCircPatternType, "QARHost")
const QARFacadeRegistration<QARCircPattFacade, QARICircPatt> circRegistration;

// Edits the list of angular spacings used in angular mode 4. Positions count from 1 for callers
// and from 0 in the list. Each entry is a parameter giving the angle from the previous instance.
class QARCircPattSpacingFacade : public QARSpecFacade<QARIPrtCircPattern> {
  QAR_DECLARE_CLASS(QARCircPattSpacingFacade)
 public:
  HRESULT GetListSize(int& size) override {
    size = static_cast<int>(List().size());
    return S_OK;
  }
  QARIQvoParm_var GetSpacingParameter(int k) override {
    const QARSpecObjectList& list = List();
    // A position out of range gives an empty handle, which GetValue turns into 0.0 and SetValue
    // into E_INVALIDARG.
    if (k < 1 || k > static_cast<int>(list.size())) return QARIQvoParm_var();
    return QARIQvoParm_var(list[static_cast<size_t>(k - 1)].get());
  }
  double GetValue(int k) override {
    const QARIQvoParm_var parameter = GetSpacingParameter(k);
    return parameter ? parameter->GetRealValue() : 0.0;
  }
  HRESULT SetValue(int k, double value) override {
    const QARIQvoParm_var parameter = GetSpacingParameter(k);
    return parameter ? parameter->Valuate(value) : E_INVALIDARG;
  }
  HRESULT SetListSize(int size) override {
    // A copy is taken here, unlike in the readers, because entries are appended and the whole list
    // is then written back.
    QARSpecObjectList list = List();
    // The list only grows: asking for 2 when there are 5 keeps all 5, and shortening is left to
    // RemoveEntry. A new entry is 0 degrees, which puts its instance on the one before until a
    // value is set.
    while (static_cast<int>(list.size()) < size) {
      const std::string name = "AngularSpacing." + std::to_string(list.size() + 1);
      list.push_back(QARBaseUnknown_var::Adopt(QARCreateParameter(name.c_str(), QARParmAngle, 0.0)));
    }
    Spec().SetAttribute("Spacings2", list);
    return S_OK;
  }
  HRESULT RemoveEntry(int k) override {
    // Checked before the subtraction, since position 0 would wrap to a huge unsigned index.
    // Entries after the removed one move down by one position.
    if (k < 1 || k > static_cast<int>(List().size())) return E_INVALIDARG;
    Spec().EraseFromObjectList("Spacings2", static_cast<size_t>(k - 1));
    return S_OK;
  }
  HRESULT GetSpacingIndex(QARBaseUnknown* parameter, int& index) override {
    // Index 0 means not in the list, and the call still returns S_OK in that case. The comparison
    // is on the underlying object, so the interface the caller holds does not matter.
    index = 0;
    if (!parameter) return E_INVALIDARG;
    const QARSpecObjectList& list = List();
    for (size_t k = 0; k < list.size(); ++k)
      if (list[k].get() == parameter->GetImpl()) index = static_cast<int>(k) + 1;
    return S_OK;
  }

 private:
  // The list as the pattern holds it: reading an entry costs the same however long the list is.
  const QARSpecObjectList& List() const { return Spec().ViewObjectList("Spacings2"); }
};
QAR_IMPLEMENT_CLASS(QARCircPattSpacingFacade, QARIPrtCircPattern, TypeOfClass_CodeExtension, QARCircPatternType,
                    "QARHost")
const QARFacadeRegistration<QARCircPattSpacingFacade, QARIPrtCircPattern> spacingRegistration;

// Adds no methods to its base; with the registration below it makes the pattern type answer to
// this interface.
class QARAutomationCircPattern : public QARSpecFacade<OrvekCircPattern> {
  QAR_DECLARE_CLASS(QARAutomationCircPattern)
};
QAR_IMPLEMENT_CLASS(QARAutomationCircPattern, OrvekCircPattern, TypeOfClass_CodeExtension, QARCircPatternType,
                    "QARHost")
const QARFacadeRegistration<QARAutomationCircPattern, OrvekCircPattern> circAutomationRegistration;

}  // namespace qar_circ_pattern_facades

void QARInitializeCircPattern(QARSpecObject& pattern) {
  using qar_circ_pattern_facades::AddParameter;
  AddParameter(pattern, "Number1", 1, QARParmInteger);
  // These defaults agree with each other: 4 instances at 45 degrees span 3 * 45 = 135, the total
  // angle below, and a single circle has thickness 0.
  AddParameter(pattern, "Number2", 4, QARParmInteger);
  AddParameter(pattern, "Step1", 20.0, QARParmLength);
  AddParameter(pattern, "Step2", 45.0, QARParmAngle);
  AddParameter(pattern, "Length1", 0.0, QARParmLength);
  AddParameter(pattern, "Length2", 135.0, QARParmAngle);
  // Rows 1 and 1 make the item the first instance of the first circle.
  AddParameter(pattern, "Row1", 1, QARParmInteger);
  AddParameter(pattern, "Row2", 1, QARParmInteger);
  AddParameter(pattern, "RotationAngle", 0.0, QARParmAngle);
  // This step has no effect yet, because Staggered is not set here and reads as 0.
  AddParameter(pattern, "StaggerStep", 10.0, QARParmAngle);
  QARSpecObject_var site = QARSpecObject_var::Adopt(QARSpecObject::Create(QARPatternSiteType, "Site"));
  // The site is both a child of the pattern and its Site attribute; GetSite reads the attribute.
  pattern.InsertChild(site.get());
  pattern.SetAttribute("Site", QARBaseUnknown_var(site.get()));
}
