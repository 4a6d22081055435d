// What the pattern creation and explode commands ask of the part: the factory's creations with
// their full argument lists, the default values and list input of a new pattern, the check that a
// list of features may be moved, the cloning of a list and the moving of copies.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "qar/bodycombine.h"
#include "qar/brep.h"
#include "qar/features/mirror.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/features/prism.h"
#include "qar/features/shape.h"
#include "qar/knowledge.h"
#include "qar/mathematics.h"
#include "qar/shapedesign.h"
#include "qar/sketch.h"
#include "qar/zvn.h"

// Creates circular, rectangular and user patterns on a part, and gives the commands around them
// their helpers for moving, cloning, ordering and checking features. Each creation goes through
// the part's pattern factory, then writes the remaining values into the new object's attributes
// and parameters, then sets its context and, for a list, its items. Moves accumulate in a
// 12-number placement attribute that later moves and placement queries read back. Cloning works in
// two passes, creating all the copies before filling them. The validity check, the list ordering
// and the cloning also consult one shared set of controls, which a session reset restores to its
// defaults.
QAR_IMPLEMENT_INTERFACE(QARIPrtPatternCreationFactory, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIMoveFamily, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtInvDirection, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekUserPattern, QARBaseUnknown)

namespace qar_pattern_creation_facades {

// A pattern that has nothing under the key, or something that is not a parameter, is left
// unchanged without an error.
void Valuate(QARSpecObject& pattern, const char* key, double value) {
  if (const QARIQvoParm_var parameter{pattern.GetObject(key)}) parameter->Valuate(value);
}

// A null reference writes nothing, so whatever the pattern already holds under the key stays.
void SetReference(QARSpecObject& pattern, const char* key, const QARISpecObject_var& reference) {
  if (QARSpecObject* object = QARSpecObject::From(reference.get()))
    pattern.SetAttribute(key, QARBaseUnknown_var(object));
}

// The pattern repeats items, its item to copy the first of them.
void TakeList(QARSpecObject& pattern, const QARListValQARISpecObject_var& items) {
  QARSpecObjectList list;
  for (int k = 1; k <= items.Size(); ++k)
    if (QARSpecObject* item = QARSpecObject::From(items[k].get())) list.push_back(QARBaseUnknown_var(item));
  // With no usable item the pattern keeps its single item to copy and its list mode is not
  // touched. Null entries were dropped above: a list of A, null and B stores A and B, with A as
  // the item to copy.
  if (list.empty()) return;
  pattern.SetAttribute("Items", list);
  pattern.SetAttribute("ItemToCopy", list.front());
  pattern.SetAttribute("ListMode", 1);
}

// The new pattern in its context; made by a macro as by the creation command, it takes the
// session's shape-design keep mode.
QARISpecObject_var InContext(const QARISpecObject_var& pattern, int context) {
  // The creation methods pass 0, or 1 for their surfacic variants. A null pattern passes through
  // all of this unchanged, so callers need no check of their own.
  if (QARSpecObject* spec = QARSpecObject::From(pattern.get())) spec->SetAttribute("ContextCode", context);
  if (const QARIZVNFeatureType_var type{pattern}; type && QARZVNSettings::GetZVNSettings())
    type->SetKeepMode(QARZVNSettings::GetZVNSettings()->GetKeepMode());
  return pattern;
}

// Filled by position from a braced list in the creation methods, so the order of the members must
// match those lists. Neighbours of one type, such as circles and instances, could be swapped
// without an error from the compiler.
struct CircValues {
  QARISpecObject_var axis, center;
  bool orientation;
  int circles, instances;
  double radialStep, angularStep;
  int rowRadial, rowAngular;
  double rotationAngle;
  bool radialAlignment, completeCrown;
};

// Filled by position as well: first direction before second for each pair of values.
struct RectValues {
  QARISpecObject_var first, second;
  bool firstOrientation, secondOrientation;
  int count1, count2;
  double step1, step2;
  int row1, row2;
  double rotationAngle;
};

// A facade on the part. Each plain or surfacic method builds its pattern with Circ, Rect or User
// and hands it to InContext; each list method calls its plain counterpart and then lets TakeList
// replace the item.
class QARPatternCreationFactoryFacade : public QARSpecFacade<QARIPrtPatternCreationFactory> {
  QAR_DECLARE_CLASS(QARPatternCreationFactoryFacade)
 public:
  QARISpecObject_var AddNewCircPattern(const QARISpecObject_var& item, const QARISpecObject_var& axis,
                                       const QARISpecObject_var& center, bool orientation, int circles, int instances,
                                       double radialStep, double angularStep, int rowRadial, int rowAngular,
                                       double rotationAngle, bool radialAlignment, bool completeCrown) override {
    return InContext(Circ(item, {axis, center, orientation, circles, instances, radialStep, angularStep, rowRadial,
                                 rowAngular, rotationAngle, radialAlignment, completeCrown}),
                     0);
  }
  QARISpecObject_var AddNewCircPatternofList(const QARISpecObject_var& item, const QARISpecObject_var& axis,
                                             const QARISpecObject_var& center, bool orientation, int circles,
                                             int instances, double radialStep, double angularStep, int rowRadial,
                                             int rowAngular, double rotationAngle, bool radialAlignment,
                                             bool completeCrown, const QARListValQARISpecObject_var& items) override {
    // The pattern is first made on the single item; a list with at least one usable entry then
    // overrides that item with its first entry.
    QARISpecObject_var pattern =
        AddNewCircPattern(item, axis, center, orientation, circles, instances, radialStep, angularStep, rowRadial,
                          rowAngular, rotationAngle, radialAlignment, completeCrown);
    if (QARSpecObject* spec = QARSpecObject::From(pattern.get())) TakeList(*spec, items);
    return pattern;
  }
  QARISpecObject_var AddNewSurfacicCircPattern(const QARISpecObject_var& item, const QARISpecObject_var& axis,
                                               const QARISpecObject_var& center, bool orientation, int circles,
                                               int instances, double radialStep, double angularStep, int rowRadial,
                                               int rowAngular, double rotationAngle, bool radialAlignment,
                                               bool completeCrown) override {
    return InContext(Circ(item, {axis, center, orientation, circles, instances, radialStep, angularStep, rowRadial,
                                 rowAngular, rotationAngle, radialAlignment, completeCrown}),
                     1);
  }

  QARISpecObject_var AddNewRectPattern(const QARISpecObject_var& item, const QARISpecObject_var& first,
                                       const QARISpecObject_var& second, bool firstOrientation, bool secondOrientation,
                                       int count1, int count2, double step1, double step2, int row1, int row2,
                                       double rotationAngle) override {
    return InContext(Rect(item, {first, second, firstOrientation, secondOrientation, count1, count2, step1, step2, row1,
                                 row2, rotationAngle}),
                     0);
  }
  QARISpecObject_var AddNewRectPatternofList(const QARISpecObject_var& item, const QARISpecObject_var& first,
                                             const QARISpecObject_var& second, bool firstOrientation,
                                             bool secondOrientation, int count1, int count2, double step1, double step2,
                                             int row1, int row2, double rotationAngle,
                                             const QARListValQARISpecObject_var& items) override {
    QARISpecObject_var pattern = AddNewRectPattern(item, first, second, firstOrientation, secondOrientation, count1,
                                                   count2, step1, step2, row1, row2, rotationAngle);
    if (QARSpecObject* spec = QARSpecObject::From(pattern.get())) TakeList(*spec, items);
    return pattern;
  }
  QARISpecObject_var AddNewSurfacicRectPattern(const QARISpecObject_var& item, const QARISpecObject_var& first,
                                               const QARISpecObject_var& second, bool firstOrientation,
                                               bool secondOrientation, int count1, int count2, double step1,
                                               double step2, int row1, int row2, double rotationAngle) override {
    return InContext(Rect(item, {first, second, firstOrientation, secondOrientation, count1, count2, step1, step2, row1,
                                 row2, rotationAngle}),
                     1);
  }

  QARISpecObject_var AddNewUserPattern(const QARISpecObject_var& item, int count,
                                       const QARListValQARISpecObject_var& positions,
                                       const QARISpecObject_var& anchor) override {
    return InContext(User(item, count, positions, anchor), 0);
  }
  QARISpecObject_var AddNewUserPatternofList(const QARISpecObject_var& item, int count,
                                             const QARListValQARISpecObject_var& positions,
                                             const QARISpecObject_var& anchor,
                                             const QARListValQARISpecObject_var& items) override {
    QARISpecObject_var pattern = AddNewUserPattern(item, count, positions, anchor);
    if (QARSpecObject* spec = QARSpecObject::From(pattern.get())) TakeList(*spec, items);
    return pattern;
  }
  QARISpecObject_var AddNewSurfacicUserPattern(const QARISpecObject_var& item, int count,
                                               const QARListValQARISpecObject_var& positions,
                                               const QARISpecObject_var& anchor) override {
    return InContext(User(item, count, positions, anchor), 1);
  }

 private:
  // Another interface of the same part. It may be null, which the three builders below test before
  // they create anything.
  QARIPrtPatternFactory_var Factory() const { return QARIPrtPatternFactory_var(&Spec()); }

  // The factory is given only the item; every other value is written afterwards into the object it
  // returns. If there is no object, the null handle is returned and nothing is written.
  QARISpecObject_var Circ(const QARISpecObject_var& item, const CircValues& v) const {
    const QARIPrtPatternFactory_var factory = Factory();
    QARISpecObject_var pattern = factory ? factory->CreateCircPattern(item) : QARISpecObject_var();
    QARSpecObject* spec = QARSpecObject::From(pattern.get());
    if (!spec) return pattern;
    SetReference(*spec, "AxialReference", v.axis);
    SetReference(*spec, "RotationCenter", v.center);
    spec->SetAttribute("RotationOrientation", v.orientation ? 1 : 0);
    Valuate(*spec, "Number1", v.circles);
    Valuate(*spec, "Number2", v.instances);
    Valuate(*spec, "Step1", v.radialStep);
    // This step also fixes the total angle written further down: 6 instances at a step of 60 give
    // a Length2 of 5 * 60 = 300. The two must be changed together.
    Valuate(*spec, "Step2", v.angularStep);
    Valuate(*spec, "Row1", v.rowRadial);
    Valuate(*spec, "Row2", v.rowAngular);
    Valuate(*spec, "RotationAngle", v.rotationAngle);
    // The total angle spans the instances: the count's spacings one after the other.
    Valuate(*spec, "Length2", (v.instances - 1) * v.angularStep);
    spec->SetAttribute("RadialAlignment", v.radialAlignment ? 1 : 0);
    // Written only for a complete crown; otherwise the mode the factory left in the pattern
    // stands.
    if (v.completeCrown) spec->SetAttribute("AxialMode", 3);
    return pattern;
  }

  // Unlike the circular case, the directions, counts and steps go to the factory itself, so only
  // the orientations, rows and rotation angle are left to write here.
  QARISpecObject_var Rect(const QARISpecObject_var& item, const RectValues& v) const {
    const QARIPrtPatternFactory_var factory = Factory();
    QARISpecObject_var pattern =
        factory ? factory->CreateRectPattern(item, v.first, v.second, v.count1, v.count2, v.step1, v.step2)
                : QARISpecObject_var();
    QARSpecObject* spec = QARSpecObject::From(pattern.get());
    if (!spec) return pattern;
    spec->SetAttribute("FirstOrientation", v.firstOrientation ? 1 : 0);
    spec->SetAttribute("SecondOrientation", v.secondOrientation ? 1 : 0);
    Valuate(*spec, "Row1", v.row1);
    Valuate(*spec, "Row2", v.row2);
    Valuate(*spec, "RotationAngle", v.rotationAngle);
    return pattern;
  }

  // Positions and anchor are set through the user pattern's own interface. An object that does not
  // offer it is returned as the factory made it.
  QARISpecObject_var User(const QARISpecObject_var& item, int count, const QARListValQARISpecObject_var& positions,
                          const QARISpecObject_var& anchor) const {
    const QARIPrtPatternFactory_var factory = Factory();
    QARISpecObject_var pattern = factory ? factory->CreateUserPattern(item) : QARISpecObject_var();
    const QARIUserPatt_var user(pattern);
    if (!user) return pattern;
    // An empty list is not passed on, so it cannot replace the positions the pattern has.
    if (positions.Size() > 0) user->ModifyPositionsList(positions);
    if (anchor) user->SetAnchor(anchor);
    // Valued last, so the caller's count stands over anything the calls above may have put in that
    // parameter.
    if (const QARIQvoParm_var number = user->GetInstanceCountParameter()) number->Valuate(count);
    return pattern;
  }
};
QAR_IMPLEMENT_CLASS(QARPatternCreationFactoryFacade, QARIPrtPatternCreationFactory, TypeOfClass_CodeExtension, "Part",
                    "QARHost")
const QARFacadeRegistration<QARPatternCreationFactoryFacade, QARIPrtPatternCreationFactory> creationRegistration;

// Adds nothing to its base: the class exists so that user patterns answer to the OrvekUserPattern
// interface.
class QARAutomationUserPattern : public QARSpecFacade<OrvekUserPattern> {
  QAR_DECLARE_CLASS(QARAutomationUserPattern)
};
QAR_IMPLEMENT_CLASS(QARAutomationUserPattern, OrvekUserPattern, TypeOfClass_CodeExtension, QARUserPatternType,
                    "QARHost")
const QARFacadeRegistration<QARAutomationUserPattern, OrvekUserPattern> userAutomationRegistration;

// ---------------------------------------------------------------------------------------------
// Placement and moves
// ---------------------------------------------------------------------------------------------
constexpr const char* kPlacement = "Position";

QARMathTransformation PlacementOf(const QARSpecObject& feature) {
  const std::vector<double> c = feature.GetDoubleList(kPlacement);
  // Any length other than 12, as for a feature that was never placed, counts as no placement and
  // gives a default transformation.
  if (c.size() != 12) return QARMathTransformation();
  std::array<double, 12> coefficients{};
  std::copy(c.begin(), c.end(), coefficients.begin());
  return QARMathTransformation::FromCoefficients(coefficients);
}

// Places feature by t: its placement, its body (a sketch's wire too) and a sketch's plane.
void Move(QARSpecObject& feature, const QARMathTransformation& t) {
  // The new move multiplies from the left, so moves add up in the order they are made: after t1
  // and then t2 the stored placement is t2 * t1 * the first one.
  const auto c = (t * PlacementOf(feature)).GetCoefficients();
  feature.SetAttribute(kPlacement, std::vector<double>(c.begin(), c.end()));
  // The body already carries the earlier moves, so it is moved by t alone and not by the whole
  // placement. The moved body takes the old one's place in the attribute.
  if (const auto* body = dynamic_cast<QARBody*>(feature.GetObject("Body")))
    feature.SetAttribute("Body", QARBaseUnknown_var::Adopt(QARMovedBody(*body, t)));
  // The plane, like the body, takes t alone. If the sketch cannot give its plane, the plane is
  // left as it is while the placement has already changed.
  if (const QARISketch_var sketch{&feature}) {
    QARMathPlane plane;
    if (SUCCEEDED(sketch->GetPlane(plane)))
      sketch->SetPlane(
          QARMathPlane(t * plane.GetOrigin(), t * plane.GetFirstDirection(), t * plane.GetSecondDirection()));
  }
}

class QARPatternMoveFamilyFacade : public QARSpecFacade<QARIMoveFamily> {
  QAR_DECLARE_CLASS(QARPatternMoveFamilyFacade)
 public:
  HRESULT MoveFamily(const QARListValQARISpecObject_var& features, const QARMathTransformation& transformation,
                     QARListValQARISpecObject_var& moved, QARListValQARISpecObject_var& refused) override {
    // Each entry is moved on its own, so a feature listed twice is moved twice. Entries without an
    // object go to refused and do not stop the others; the result is S_OK even then, so a caller
    // has to look at refused.
    for (int k = 1; k <= features.Size(); ++k) {
      QARSpecObject* feature = QARSpecObject::From(features[k].get());
      if (!feature) {
        refused.Append(features[k]);
        continue;
      }
      Move(*feature, transformation);
      moved.Append(features[k]);
    }
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARPatternMoveFamilyFacade, QARIMoveFamily, TypeOfClass_CodeExtension, QARPatternType, "QARHost")
class QARPrismInvDirectionFacade : public QARSpecFacade<QARIPrtInvDirection> {
  QAR_DECLARE_CLASS(QARPrismInvDirectionFacade)
 public:
  HRESULT InvertDirection() override {
    const QARIPrism_var prism(&Spec());
    return prism ? prism->ReverseDirection() : E_FAIL;
  }
};
QAR_IMPLEMENT_CLASS(QARPrismInvDirectionFacade, QARIPrtInvDirection, TypeOfClass_CodeExtension, "Prism", "QARHost")
const QARFacadeRegistration<QARPrismInvDirectionFacade, QARIPrtInvDirection> invDirectionRegistration;

// A mirror moves its copy as a pattern moves its copies.
const QARFacadeRegistration<QARPatternMoveFamilyFacade, QARIMoveFamily> moveRegistration{QARMirrorType};

// ---------------------------------------------------------------------------------------------
// Controls of the checks and clones
// ---------------------------------------------------------------------------------------------
struct Controls {
  // Number of coming checks still to be refused, whatever their input; each refused check takes
  // one off.
  int refusedChecks = 0;
  // Standing refusal that applies to lists with at least one entry and stays until it is switched
  // off or the session is reset.
  bool everyCheckRefused = false;
  int checkCount = 0;
  int refusedClones = 0;
  // Used up before refusedClones: while it is above zero, calls go through and the refusals wait.
  int acceptedClones = 0;
  // When set, it replaces the order of the part's tree in ManageListInput.
  std::function<bool(const QARSpecObject*, const QARSpecObject*)> listOrder;
};
// Held in a function so that the one instance is built on first use, whichever static initialiser
// or caller comes first.
Controls& TheControls() {
  static Controls controls;
  return controls;
}
// Assigning a fresh Controls puts back every default at once, the list order included, so a field
// added later is reset without a change here.
const bool controlsResetHooked = (QARAddSessionResetHook([] { TheControls() = Controls(); }), true);

// The body or geometrical set that holds feature, or null.
const QARSpecObject* ToolOf(const QARSpecObject* feature) {
  // The search starts at the father, so a body is not its own tool, and it stops at the nearest
  // holder when bodies or sets are nested.
  for (const QARSpecObject* at = feature ? feature->GetFatherObject() : nullptr; at; at = at->GetFatherObject())
    if (at->GetLateTypeMeta()->IsAKindOf("Body") || at->GetLateTypeMeta()->IsAKindOf("GeometricalSet")) return at;
  return nullptr;
}

// Fills copy from original: a parameter it holds is a parameter of the copy's own, a body a body
// of its own; an object of the list it refers to is that object's copy.
void FillCopy(QARSpecObject& copy, const QARSpecObject& original,
              const std::map<const QARSpecObject*, QARSpecObject*>& copies) {
  // Only objects entered in copies are swapped for their copies. A reference to anything else is
  // returned as it is, so the copy shares that object with the original.
  auto counterpart = [&copies](const QARBaseUnknown_var& object) {
    const auto found = copies.find(QARSpecObject::From(object.get()));
    return found != copies.end() ? QARBaseUnknown_var(found->second) : object;
  };
  for (const auto& [key, value] : original.GetOwnAttributes()) {
    // Attributes whose key starts with an underscore are not carried over to the copy.
    if (key.empty() || key[0] == '_') continue;
    // Parameters and bodies are recognised before the lookup in copies, because each copy needs
    // its own: a shared parameter would let a change to the copy alter the original.
    if (const auto* object = std::get_if<QARBaseUnknown_var>(&value)) {
      if (auto* parameter = dynamic_cast<QARQvoParm*>(object->get()))
        copy.SetAttribute(
            key, QARBaseUnknown_var::Adopt(QARCreateParameter(parameter->GetName().str().c_str(),
                                                              parameter->GetMagnitude(), parameter->GetRealValue())));
      else if (auto* body = dynamic_cast<QARBody*>(object->get()))
        copy.SetAttribute(key, QARBaseUnknown_var::Adopt(body->Copy(nullptr)));
      else
        copy.SetAttribute(key, counterpart(*object));
    } else if (const auto* list = std::get_if<QARSpecObjectList>(&value)) {
      // Entries are mapped one by one, keeping order and length. Only the lookup applies here, so
      // a parameter or body held in a list stays shared.
      QARSpecObjectList mapped;
      for (const QARBaseUnknown_var& held : *list) mapped.push_back(counterpart(held));
      copy.SetAttribute(key, mapped);
    } else {
      copy.SetAttribute(key, value);
    }
  }
}

// Free copies of original's children below copy, entered in copies and in below (to be filled).
void CopyChildren(const QARSpecObject& original, QARSpecObject& copy,
                  std::map<const QARSpecObject*, QARSpecObject*>& copies,
                  std::vector<std::pair<const QARSpecObject*, QARSpecObject_var>>& below) {
  // Depth first: a child's copy is created, attached and entered before its own children are. The
  // copies keep the names of their originals, unlike the top-level ones, which
  // MechanicalCloneByList numbers.
  for (const auto& child : original.GetChildren()) {
    QARSpecObject_var made = QARSpecObject_var::Adopt(
        QARSpecObject::Create(child->GetLateTypeMeta()->GetName(), child->GetName().str().c_str()));
    copy.InsertChild(made.get());
    // The map holds raw pointers; the handle put in below keeps the object alive beside its
    // father's hold on it.
    copies[child.get()] = made.get();
    below.emplace_back(child.get(), made);
    CopyChildren(*child, *made, copies, below);
  }
}

}  // namespace qar_pattern_creation_facades

// Looks first at the elements of the feature's profile, keeping those that are sketches, and falls
// back on its inputs only when that yields none. A null feature gives an empty list.
QARListValQARISpecObject_var QARGetFavoriteSketches(const QARISpecObject_var& feature) {
  QARListValQARISpecObject_var sketches;
  const QARSpecObject* spec = QARSpecObject::From(feature.get());
  const QARIPrtProfile_var profile(spec ? spec->GetObject("Profile") : nullptr);
  for (int k = 1; profile && k <= profile->GetElementCount(); ++k)
    if (const QARISpecObject_var element = profile->GetElement(k); element && QARISketch_var(element))
      sketches.Append(element);
  // A feature without a profile of sketches names the sketches it is built on among its inputs.
  if (sketches.Size() == 0 && spec)
    for (const QARBaseUnknown_var& input : spec->GetObjectList("Inputs"))
      if (QARISketch_var(input.get())) sketches.Append(QARISpecObject_var(input.get()));
  return sketches;
}

QARListValQARISpecObject_var GiveMeYourFavoriteSketches(const QARIShapeFeatureProperties_var& properties) {
  return properties ? QARGetFavoriteSketches(QARISpecObject_var(properties.get())) : QARListValQARISpecObject_var();
}

// Redirects attributes across the whole part, both single references and entries of lists. It
// changes no father or child link, so the old object stays where it is in the tree.
HRESULT QARReplaceOnPointings(const QARISpecObject_var& from, const QARISpecObject_var& to) {
  QARSpecObject* old = QARSpecObject::From(from.get());
  QARSpecObject* part = old ? old->GetPartObject() : nullptr;
  if (!part) return E_INVALIDARG;
  QARBaseUnknown_var replacement(QARSpecObject::From(to.get()));
  // An explicit stack walks the tree from the part itself downwards, so the part's own attributes
  // are covered too.
  std::vector<QARSpecObject*> pending{part};
  while (!pending.empty()) {
    QARSpecObject* object = pending.back();
    pending.pop_back();
    for (const auto& child : object->GetChildren()) pending.push_back(child.get());
    // Skipped only after its children were pushed: the old object keeps its own attributes, but
    // objects below it that refer to it are still redirected.
    if (object == old) continue;
    // A copy is walked because SetAttribute changes the object's own attributes during the loop.
    const QARSpecAttributes attributes = object->GetOwnAttributes();
    for (const auto& [key, value] : attributes) {
      if (const auto* held = std::get_if<QARBaseUnknown_var>(&value); held && held->get() == old) {
        object->SetAttribute(key, replacement);
      } else if (const auto* list = std::get_if<QARSpecObjectList>(&value)) {
        // Lists that do not hold the old object are not written again. In the others each
        // occurrence is replaced in place: A, old, B, old becomes A, new, B, new.
        if (std::none_of(list->begin(), list->end(), [old](const QARBaseUnknown_var& e) { return e.get() == old; }))
          continue;
        QARSpecObjectList mapped;
        for (const QARBaseUnknown_var& entry : *list) mapped.push_back(entry.get() == old ? replacement : entry);
        object->SetAttribute(key, mapped);
      }
    }
  }
  return S_OK;
}

QARMathTransformation QARGetFeaturePlacement(const QARISpecObject_var& feature) {
  const QARSpecObject* spec = QARSpecObject::From(feature.get());
  return spec ? qar_pattern_creation_facades::PlacementOf(*spec) : QARMathTransformation();
}

int QARGetShapeClassification(const QARISpecObject_var& feature) {
  // A body is classified by whether it has a result feature, and the question of solidity below is
  // not put to it.
  if (const QARIMechanicalTool_var body{feature}) return body->GetResultFeature() ? 1 : 0;
  const QARIMf3DBehavior_var behavior(feature);
  // Compared with S_OK and not tested for success, because S_FALSE is a success code too and would
  // count as a solid.
  return behavior && behavior->IsASolid() == S_OK ? 1 : 0;
}

HRESULT QARPrtPatternServices::SetDefaultPatternValue(const QARISpecObject_var& pattern) {
  QARSpecObject* spec = QARSpecObject::From(pattern.get());
  // Nothing is written unless the object offers the pattern interface, so other features are
  // rejected unchanged.
  if (!spec || !QARIPrtPattern_var(pattern)) return E_INVALIDARG;
  spec->SetAttribute("PreviewMode", 1);
  spec->EraseAttribute("SimplificationList");
  return S_OK;
}

// Gives back the items without nulls or repeats, sorted by their place in the part or by the order
// set through SetListInputOrder. They are appended to input, which is not emptied first.
HRESULT QARPrtPatternServices::ManageListInput(const QARListValQARISpecObject_var& items,
                                               QARListValQARISpecObject_var& input) {
  std::vector<QARSpecObject*> ordered;
  for (int k = 1; k <= items.Size(); ++k) {
    QARSpecObject* item = QARSpecObject::From(items[k].get());
    // Repeats are found by object identity and the first occurrence is kept.
    if (item && std::find(ordered.begin(), ordered.end(), item) == ordered.end()) ordered.push_back(item);
  }
  using qar_pattern_creation_facades::TheControls;
  (void)qar_pattern_creation_facades::controlsResetHooked;
  if (TheControls().listOrder) {
    // The function must be a strict ordering, returning false for an item compared with itself, as
    // the sort requires.
    std::stable_sort(ordered.begin(), ordered.end(), TheControls().listOrder);
  } else {
    std::stable_sort(ordered.begin(), ordered.end(), [](const QARSpecObject* a, const QARSpecObject* b) {
      const QARSpecObject* part = a->GetPartObject();
      const long at = part ? a->GetPositionBelow(part) : 0, bt = part ? b->GetPositionBelow(part) : 0;
      // Position 0 stands for no place below the part. Such items sort behind the placed ones and,
      // being equal to each other, keep their given order thanks to the stable sort: positions 7,
      // 0, 3 come out as 3, 7, 0.
      if (at == 0 || bt == 0) return at != 0 && bt == 0;
      return at < bt;
    });
  }
  for (QARSpecObject* item : ordered) input.Append(QARISpecObject_var(item));
  return S_OK;
}

bool QARPrtMoveValidityServices::CheckInputValidity(const QARListValQARISpecObject_var& features,
                                                    const QARISpecObject_var&) {
  using qar_pattern_creation_facades::TheControls;
  (void)qar_pattern_creation_facades::controlsResetHooked;
  // Counted before any early return, so refused checks are included.
  ++TheControls().checkCount;
  // The countdown comes ahead of the standing refusal and uses up one refusal even when the list
  // is empty.
  if (TheControls().refusedChecks > 0) {
    --TheControls().refusedChecks;
    return false;
  }
  if (TheControls().everyCheckRefused && features.Size() > 0) return false;
  const QARSpecObject* tool = nullptr;
  for (int k = 1; k <= features.Size(); ++k) {
    QARSpecObject* feature = QARSpecObject::From(features[k].get());
    // The object under Source is held to the same conditions as the feature itself, so a feature
    // is refused if its source is marked. Null entries are passed over.
    for (QARSpecObject* moved : {feature, feature ? QARSpecObject::From(feature->GetObject("Source")) : nullptr})
      if (moved && (moved->GetInteger("MoveRefused") != 0 || moved->GetInteger("Contextual") != 0)) return false;
    const QARSpecObject* held = qar_pattern_creation_facades::ToolOf(feature);
    // A feature outside any body or geometrical set neither fixes the common tool nor conflicts
    // with it. Those that have one must all share it: one in a first body and another in a second
    // make the list invalid.
    if (!held) continue;
    if (tool && held != tool) return false;
    tool = held;
  }
  return true;
}

// An empty function brings back the order of the part's tree.
void QARPrtPatternServices::SetListInputOrder(
    std::function<bool(const QARSpecObject* a, const QARSpecObject* b)> before) {
  qar_pattern_creation_facades::TheControls().listOrder = std::move(before);
}

void QARPrtMoveValidityServices::SetRefusedForTest(bool refused) {
  qar_pattern_creation_facades::TheControls().everyCheckRefused = refused;
}

// Sets the countdown and does not add to it, so a count of 0 cancels refusals still pending.
void QARPrtMoveValidityControl::RefuseNextChecks(int count) {
  qar_pattern_creation_facades::TheControls().refusedChecks = count;
}

int QARPrtMoveValidityControl::GetCheckCount() { return qar_pattern_creation_facades::TheControls().checkCount; }

// With a count of 2 and acceptedFirst of 1, the next clone call goes through, the two after it
// fail and the fourth goes through again.
void QARMechanicalCloneControl::RefuseNextClones(int count, int acceptedFirst) {
  qar_pattern_creation_facades::TheControls().refusedClones = count;
  qar_pattern_creation_facades::TheControls().acceptedClones = acceptedFirst;
}

HRESULT QARMechanicalInstanciateServices::MechanicalCloneByList(const QARListValQARISpecObject_var& features,
                                                                const QARISpecObject_var&, int,
                                                                QARListValQARISpecObject_var& copies) {
  using qar_pattern_creation_facades::TheControls;
  // One call uses up one counter only: an accepted call must not also take a refusal off the
  // second one.
  if (TheControls().acceptedClones > 0) {
    --TheControls().acceptedClones;
  } else if (TheControls().refusedClones > 0) {
    --TheControls().refusedClones;
    return E_FAIL;
  }
  // All the features are resolved before anything is created, so a bad entry returns with copies
  // untouched.
  std::vector<const QARSpecObject*> originals;
  for (int k = 1; k <= features.Size(); ++k) {
    const QARSpecObject* feature = QARSpecObject::From(features[k].get());
    if (!feature) return E_INVALIDARG;
    originals.push_back(feature);
  }
  // Every copy exists before any is filled, so that a reference to a later one of the list is
  // mapped too, and so does every copy of what a feature holds below it (its profile). Each is
  // named after its kind's count in the part, the copies counted on.
  std::map<const QARSpecObject*, QARSpecObject*> byOriginal;
  // Runs parallel to originals, index for index, and keeps the new objects alive while byOriginal
  // refers to them by raw pointer.
  std::vector<QARSpecObject_var> made;
  std::vector<std::pair<const QARSpecObject*, QARSpecObject_var>> below;
  std::map<std::string, long> counted;
  for (const QARSpecObject* original : originals) {
    const std::string type = original->GetLateTypeMeta()->GetName();
    const QARSpecObject* part = original->GetPartObject();
    // The part is counted once for each type, at its first feature, and the number then rises with
    // each copy: with two Prism objects in the part, two clones are named Prism.3 and Prism.4.
    // Without a part the count starts from 0.
    auto [at, first] = counted.try_emplace(type, 0);
    if (first) at->second = part ? part->CountDescendantsOfType(type.c_str()) : 0;
    const std::string name = type + "." + std::to_string(++at->second);
    made.push_back(QARSpecObject_var::Adopt(QARSpecObject::Create(type.c_str(), name.c_str())));
    // If a feature is listed twice, two copies are made and references to it lead to the later
    // one.
    byOriginal[original] = made.back().get();
    qar_pattern_creation_facades::CopyChildren(*original, *made.back(), byOriginal, below);
  }
  for (size_t k = 0; k < originals.size(); ++k)
    qar_pattern_creation_facades::FillCopy(*made[k], *originals[k], byOriginal);
  for (const auto& [original, copy] : below) qar_pattern_creation_facades::FillCopy(*copy, *original, byOriginal);
  // Only the copies of the listed features are returned, in list order; those of their children
  // hang below them. The top-level copies are not given a father here.
  for (const QARSpecObject_var& copy : made) copies.Append(QARISpecObject_var(copy.get()));
  return S_OK;
}
