// Graphic properties of the model's objects. The show attribute, the colour and the visual
// properties are bookkeeping attributes of the spec object, so that they are undone with the
// model: "_ShowAttr", "_Color" (0xRRGGBB) and "_VisProperties<type>" (pick, opacity, red, green,
// blue). Temporary properties and the notifications are the visualization's, kept for the session.
#include "qar/graphicproperties.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "qar/brep.h"
#include "qar/features/facades.h"

// Answers the graphic interfaces of spec objects and B-rep accesses through facade classes.
// Lasting properties are read from and written to attributes of the spec object, while
// notifications and temporary properties go to one SessionState that the session reset hook
// empties. Updates of visual properties, lasting or temporary, pass through applyOver, so what the
// caller did not set keeps its earlier value.
QAR_IMPLEMENT_INTERFACE(QARIGraphicProperties, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIMMNotifier, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIVisProperties, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIMmiTemporaryVisProperties, QARBaseUnknown)

namespace {

struct TemporaryProperties {
  // Holds the object for as long as the entry exists, so that the raw pointer used as map key
  // cannot come to designate another object.
  QARBaseUnknown_var object;
  QARVisPropertiesValues values;
};

// What the visualization keeps for the session.
struct SessionState {
  std::vector<QARMMNotifierRecord> notifierRecords;
  std::map<const QARBaseUnknown*, TemporaryProperties> temporaryProperties;
};
// Declared ahead because session() registers it as a hook and its body calls session() in turn.
void resetSessionState();
SessionState& session() {
  static SessionState state;
  // A static initialiser runs once, so the hook is registered once, at the first use of the state.
  static const bool hooked = (QARAddSessionResetHook(resetSessionState), true);
  (void)hooked;
  return state;
}
void resetSessionState() {
  // The old state is swapped out before it is destroyed: if releasing an object leads back to
  // session(), it finds an empty state and not a map in the middle of being cleared.
  SessionState ended;
  std::swap(ended, session());
}

// Applies what is set in values over base.
void applyOver(QARVisPropertiesValues& base, const QARVisPropertiesValues& values) {
  // Opacity 100 alone, applied over pick 1, opacity 255 and white, gives pick 1, opacity 100 and
  // white.
  if (values.HasPickAttr()) base.SetPickAttr(values.GetPickAttr());
  if (values.HasOpacity()) base.SetOpacity(values.GetOpacity());
  if (values.HasColor()) {
    int r, g, b;
    values.GetColor(r, g, b);
    base.SetColor(r, g, b);
  }
}

// Each property type gets an attribute of its own: type 2 is kept under "_VisProperties2".
std::string visPropertiesKey(QARVisPropertyType type) { return "_VisProperties" + std::to_string(type); }

// The late types whose objects are shown with graphic properties (a feature's profile is shown
// under its feature).
#define QAR_DISPLAYED_LATE_TYPES "BasicTool", "MfBRepFeature", "Profile"

}  // namespace

// ---------------------------------------------------------------------------------------------
// QARVisPropertiesValues
// ---------------------------------------------------------------------------------------------
void QARVisPropertiesValues::SetPickAttr(int pick) {
  // The flag tells a value that was given from one left at its default; applyOver copies the
  // former alone.
  hasPick_ = true;
  pick_ = pick;
}

void QARVisPropertiesValues::SetOpacity(int opacity, int) {
  hasOpacity_ = true;
  opacity_ = opacity;
}

void QARVisPropertiesValues::SetColor(int red, int green, int blue, int) {
  hasColor_ = true;
  rgb_[0] = red;
  rgb_[1] = green;
  rgb_[2] = blue;
}

// Answers the stored components even when no colour was set, which is why applyOver asks HasColor
// first.
void QARVisPropertiesValues::GetColor(int& red, int& green, int& blue) const {
  red = rgb_[0];
  green = rgb_[1];
  blue = rgb_[2];
}

const std::vector<QARMMNotifierRecord>& QARGetMMNotifierRecords() { return session().notifierRecords; }

namespace qar_facades {

class QARSpecGraphicProperties : public QARSpecFacade<QARIGraphicProperties> {
  QAR_DECLARE_CLASS(QARSpecGraphicProperties)
 public:
  HRESULT GetShowAttr(QARShowAttr& show) override {
    // Any non-zero stored value reads as hidden. SetShowAttr stores the enumerator itself, so the
    // two agree only while QARShow is 0 and QARNoShow is not.
    show = Spec().GetInteger("_ShowAttr") ? QARNoShow : QARShow;
    return S_OK;
  }
  HRESULT SetShowAttr(QARShowAttr show) override {
    Spec().SetAttribute("_ShowAttr", static_cast<int>(show));
    return S_OK;
  }
  HRESULT GetColor(unsigned& red, unsigned& green, unsigned& blue) override {
    // White is answered when no colour was stored. A stored 0xFF8000 splits into red 255, green
    // 128 and blue 0.
    const auto rgb = static_cast<unsigned>(Spec().GetInteger("_Color", 0xFFFFFF));
    red = (rgb >> 16) & 0xFF;
    green = (rgb >> 8) & 0xFF;
    blue = rgb & 0xFF;
    return S_OK;
  }
  HRESULT SetColor(unsigned red, unsigned green, unsigned blue) override {
    // A component above 255 would spill into the bits of its neighbour once shifted, so it is
    // refused before anything is stored.
    if (red > 255 || green > 255 || blue > 255) return E_INVALIDARG;
    Spec().SetAttribute("_Color", static_cast<int>((red << 16) | (green << 8) | blue));
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARSpecGraphicProperties, QARIGraphicProperties, TypeOfClass_CodeExtension, "MechanicalFeature",
                    "QARHost")
const QARFacadeRegistration<QARSpecGraphicProperties, QARIGraphicProperties> graphicPropertiesRegistration{
    QAR_DISPLAYED_LATE_TYPES};

class QARSpecMMNotifier : public QARSpecFacade<QARIMMNotifier> {
  QAR_DECLARE_CLASS(QARSpecMMNotifier)
 public:
  HRESULT Notify(int shown) override {
    // The name is copied at the time of the call, so renaming the object later does not change its
    // record.
    session().notifierRecords.push_back({Spec().GetName().str(), shown});
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARSpecMMNotifier, QARIMMNotifier, TypeOfClass_CodeExtension, "MechanicalFeature", "QARHost")
const QARFacadeRegistration<QARSpecMMNotifier, QARIMMNotifier> notifierRegistration{QAR_DISPLAYED_LATE_TYPES};

class QARSpecVisProperties : public QARSpecFacade<QARIVisProperties> {
  QAR_DECLARE_CLASS(QARSpecVisProperties)
 public:
  HRESULT GetPropertiesAtt(QARVisPropertiesValues& values, QARVisPropertyType type, QARPathElement* path) override {
    if (!IsPathOfSelf(path)) return E_INVALIDARG;
    values = Read(type);
    return S_OK;
  }
  HRESULT SetPropertiesAtt(const QARVisPropertiesValues& values, QARVisPropertyType type, QARPathElement* path,
                           int) override {
    if (!IsPathOfSelf(path)) return E_INVALIDARG;
    // The five values are stored as one list, so the current ones are read first and written back
    // along with the changes. Read sets every property, which means the getters below have a value
    // even where the caller gave none.
    QARVisPropertiesValues current = Read(type);
    applyOver(current, values);
    int r, g, b;
    current.GetColor(r, g, b);
    const double pick = current.GetPickAttr(), opacity = current.GetOpacity();
    Spec().SetAttribute(visPropertiesKey(type), std::vector<double>{pick, opacity, double(r), double(g), double(b)});
    return S_OK;
  }

 private:
  bool IsPathOfSelf(QARPathElement* path) const {
    // The path must end on this very spec object; a null path, or one that ends on a child or a
    // father, is refused.
    return path && QARSpecObject::From(path->GetLeafElement()) == &Spec();
  }
  QARVisPropertiesValues Read(QARVisPropertyType type) const {
    const std::vector<double> stored = Spec().GetDoubleList(visPropertiesKey(type));
    QARVisPropertiesValues values;
    // A list of any length but five counts as not set, and the defaults are then pick 1, opacity
    // 255 and white.
    const bool set = stored.size() == 5;
    values.SetPickAttr(set ? int(stored[0]) : 1);
    values.SetOpacity(set ? int(stored[1]) : 255);
    values.SetColor(set ? int(stored[2]) : 255, set ? int(stored[3]) : 255, set ? int(stored[4]) : 255);
    return values;
  }
};
QAR_IMPLEMENT_CLASS(QARSpecVisProperties, QARIVisProperties, TypeOfClass_CodeExtension, "MechanicalFeature", "QARHost")
const QARFacadeRegistration<QARSpecVisProperties, QARIVisProperties> visPropertiesRegistration{
    QAR_DISPLAYED_LATE_TYPES};

// Kept per object shown: a feature, or the cell a B-rep access designates (what the view
// shows is the cell, whichever access to it was given the properties).
class QARTemporaryVisProperties : public QARIMmiTemporaryVisProperties {
  QAR_DECLARE_CLASS(QARTemporaryVisProperties)
 public:
  HRESULT SetTemporaryVisProperties(const QARVisPropertiesValues& values, int, int) override {
    QARBaseUnknown* object = Shown();
    // The entry is created on the first call; later calls apply over it, so successive temporary
    // properties add up until they are reset.
    TemporaryProperties& entry = session().temporaryProperties[object];
    entry.object = object;
    applyOver(entry.values, values);
    return S_OK;
  }
  HRESULT ResetTemporaryVisProperties(int) override {
    session().temporaryProperties.erase(Shown());
    return S_OK;
  }
  HRESULT GetTemporaryVisProperties(QARVisPropertiesValues& values) override {
    const auto& kept = session().temporaryProperties;
    auto it = kept.find(Shown());
    values = it == kept.end() ? QARVisPropertiesValues() : it->second.values;
    // S_FALSE passes a SUCCEEDED test, so a caller that must know whether properties were set has
    // to compare with S_OK.
    return it == kept.end() ? S_FALSE : S_OK;
  }

 private:
  QARBaseUnknown* Shown() const {
    // A feature is not a B-rep access, and an access may have no cell; in both cases the extended
    // object itself is the key.
    auto* access = dynamic_cast<QARIBRepAccess*>(GetImpl());
    QARCell* cell = access ? access->GetCell() : nullptr;
    return cell ? static_cast<QARBaseUnknown*>(cell) : GetImpl();
  }
};
QAR_IMPLEMENT_CLASS(QARTemporaryVisProperties, QARIMmiTemporaryVisProperties, TypeOfClass_CodeExtension,
                    "QARBRepAccess", "QARHost")
const QARFacadeRegistration<QARTemporaryVisProperties, QARIMmiTemporaryVisProperties> temporaryRegistration{
    "MechanicalFeature", QAR_DISPLAYED_LATE_TYPES};

}  // namespace qar_facades
