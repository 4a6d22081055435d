// The colour modes of boolean operations and of generative copies, and the display that follows
// them.
#include "qar/features/bodyops.h"
#include "qar/features/facades.h"

// Keeps colour modes as integer attributes of features and derives the shown mode from them.
// Boolean operations hold theirs under ColorMode and generative copies under CopyColorMode.
// Setting a mode here does not touch _ShownColorMode, which changes when ApplyVisProperties or
// ApplyColorMode runs, so a caller sets first and applies afterwards.
QAR_IMPLEMENT_INTERFACE(QARIPrtBooleanOperationGraphicProperties, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIMmiVisPropertiesDelegation, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIMmiGenerCopyBehavior, QARBaseUnknown)

namespace qar_facades {

namespace {

[[maybe_unused]] const bool copyFamilyDeclared = [] {
  QAREnsureFeatureFamilies();
  QARDeclareFeatureFamily("GenerativeCopy", "ShapeFeature", "generativeCopy");
  return true;
}();

constexpr const char* kColorMode = "ColorMode";
constexpr const char* kCopyColorMode = "CopyColorMode";
constexpr const char* kShownColorMode = "_ShownColorMode";

// The integer attribute of key when the object holds one (its own or its family's).
bool readInteger(const QARSpecObject& spec, const char* key, int& value) {
  // An absent attribute and one of another type both answer false and leave value untouched, while
  // a held 0 counts as a mode.
  const QARSpecAttrValue* held = spec.FindAttribute(key);
  const int* integer = held ? std::get_if<int>(held) : nullptr;
  if (!integer) return false;
  value = *integer;
  return true;
}

}  // namespace

class QARBooleanGraphicPropertiesFacade : public QARSpecFacade<QARIPrtBooleanOperationGraphicProperties> {
  QAR_DECLARE_CLASS(QARBooleanGraphicPropertiesFacade)
 public:
  HRESULT GetColorMode(int& mode) override { return readInteger(Spec(), kColorMode, mode) ? S_OK : E_FAIL; }
  HRESULT SetColorMode(int mode) override {
    Spec().SetAttribute(kColorMode, mode);
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARBooleanGraphicPropertiesFacade, QARIPrtBooleanOperationGraphicProperties,
                    TypeOfClass_CodeExtension, "BooleanOperation", "QARHost")
const QARFacadeRegistration<QARBooleanGraphicPropertiesFacade, QARIPrtBooleanOperationGraphicProperties>
    booleanGraphicRegistration;

class QARVisPropertiesDelegationFacade : public QARSpecFacade<QARIMmiVisPropertiesDelegation> {
  QAR_DECLARE_CLASS(QARVisPropertiesDelegationFacade)
 public:
  HRESULT ApplyVisProperties() override {
    int mode = 0;
    // Without a mode the shown one stays as it was, and the caller learns of it through E_FAIL.
    if (!readInteger(Spec(), kColorMode, mode)) return E_FAIL;
    Spec().SetAttribute(kShownColorMode, mode);
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARVisPropertiesDelegationFacade, QARIMmiVisPropertiesDelegation, TypeOfClass_CodeExtension,
                    "BooleanOperation", "QARHost")
const QARFacadeRegistration<QARVisPropertiesDelegationFacade, QARIMmiVisPropertiesDelegation> delegationRegistration;

class QARGenerCopyBehaviorFacade : public QARSpecFacade<QARIMmiGenerCopyBehavior> {
  QAR_DECLARE_CLASS(QARGenerCopyBehaviorFacade)
 public:
  // Only the copy's own key is read here, so the answer can differ from what ApplyColorMode shows
  // when the feature also holds a ColorMode.
  HRESULT GetColorMode(int& mode) override { return readInteger(Spec(), kCopyColorMode, mode) ? S_OK : E_FAIL; }
  HRESULT SetColorMode(int mode) override {
    Spec().SetAttribute(kCopyColorMode, mode);
    return S_OK;
  }
  HRESULT ApplyColorMode() override {
    int mode = 0;
    // ColorMode wins, and CopyColorMode is tried only when the first read fails. With ColorMode 2
    // and CopyColorMode 1 the shown mode becomes 2; without ColorMode it becomes 1; with neither,
    // nothing is written.
    if (!readInteger(Spec(), kColorMode, mode) && !readInteger(Spec(), kCopyColorMode, mode)) return E_FAIL;
    Spec().SetAttribute(kShownColorMode, mode);
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARGenerCopyBehaviorFacade, QARIMmiGenerCopyBehavior, TypeOfClass_CodeExtension, "GenerativeCopy",
                    "QARHost")
const QARFacadeRegistration<QARGenerCopyBehaviorFacade, QARIMmiGenerCopyBehavior> copyBehaviorRegistration;

}  // namespace qar_facades
