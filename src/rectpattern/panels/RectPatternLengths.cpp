// Where the lengths of a rectangular pattern's panel live.
#include "rectpattern/panels/RectPatternLengths.h"

#include <string>

#include "framework/panels/LastingChange.h"
#include "pattern/base/PatternSoftwareLevel.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/trace.h"
#include "rectpattern/panels/RectPatternParameterRules.h"

namespace {

// The names of the lengths the panels make, and of the pattern's length attributes, as the
// length-parameter service of the pattern commands names them.
constexpr const char* StrDir1Length1 = "Dir1Length1";
constexpr const char* StrDir2Length2 = "Dir2Length2";
constexpr const char* StrLength1 = "Length1";
constexpr const char* StrLength2 = "Length2";

// The part holding the pattern doubles as the parameter factory. A null pattern, container or part
// ends in a null factory, which Make turns into a null length.
QARIQvoParmFactory_var FactoryOf(const QARISpecObject_var& pattern) {
  const QARIPrtContainer_var container(pattern ? pattern->GetFeatContainer().get() : nullptr);
  return QARIQvoParmFactory_var(container ? container->GetPart() : nullptr);
}

// Any d other than 1 is taken as direction 2. The key is null when the pattern gives no attribute
// access, and Read and SyncAttribute take a null key to mean there is no such attribute.
QARSpecAttrKey AttributeKey(const QARISpecObject_var& pattern, int d) {
  const QARISpecAttrAccess_var attributes(pattern);
  return attributes ? attributes->GetAttrKey(d == 1 ? StrDir1Length1 : StrDir2Length2) : QARSpecAttrKey();
}

}  // namespace

QARIQvoParm_var RectPatternLengths::Make(const QARISpecObject_var& pattern, const char* name, double value) {
  const QARIQvoParmFactory_var factory = FactoryOf(pattern);
  QARIQvoParm_var made = factory ? factory->CreateLength(name, value) : nullptr;
  if (!made) return nullptr;
  // Without a manipulator the length is still made and returned, only without its range from 0
  // upwards and its step of 1.
  if (const QARIParmManipulator_var manipulator = factory->CreateParmManipulator()) {
    manipulator->SetRange(0.0, QARParmNoLimit, 0.0, QARParmNoLimit);
    manipulator->SetStep(1.0);
    made->SetManipulator(manipulator.get());
  }
  if (const QARIDescendants_var children{pattern}) children->AddChild(made.get());
  return made;
}

// Only Read in mode 0 sets holder_, so in the other modes nothing is removed and parameters the
// pattern keeps stay among its children.
void RectPatternLengths::Detach() {
  // The panel goes after its command has ended, maybe while another command runs.
  if (const QARIDescendants_var children{holder_})
    for (const QARIQvoParm_var& made : length)
      if (made) MakeLastingChange(made.get(), [children, made] { children->RemoveChild(made.get()); });
  holder_ = nullptr;
}

// The two handles are compared by the object behind them, and a null on either side answers false.
bool RectPatternLengths::IsPatternsOwn(const QARISpecObject_var& pattern, int d, const QARIQvoParm_var& length) {
  const QARIRectPatt_var rect(pattern);
  const QARIQvoParm_var own = rect ? rect->GetLengthParameter(d) : nullptr;
  return own && length && own->GetImpl() == length->GetImpl();
}

bool RectPatternLengths::Read(const QARISpecObject_var& pattern, const char* owner) {
  if (!CanMakeLengthParameters(pattern, std::string(owner) + "::SetRectPattern")) return false;
  // This has to come before length is overwritten below, since Detach finds the children to remove
  // there. A read refused above leaves the earlier lengths as they were.
  Detach();
  const QARIRectPatt_var rect(pattern);
  const QARIQvoParm_var own[2] = {rect->GetLengthParameter(1), rect->GetLengthParameter(2)};
  const QARSpecAttrKey keys[2] = {AttributeKey(pattern, 1), AttributeKey(pattern, 2)};
  // A mode above 0 needs both directions: a pattern with one length parameter or one attribute key
  // doesn't qualify by it.
  mode = RectPatternParameterRules::LengthModeFor(RectPatternParameterRules::PolarityLevel(pattern), own[0] && own[1],
                                                  !keys[0].IsNull() && !keys[1].IsNull());
  const QARISpecAttrAccess_var attributes(pattern);
  for (int i = 0; i < 2; ++i) {
    if (mode == kPatternLengths) {
      length[i] = own[i];
    } else if (mode == kAttributeLengths) {
      // A length parameter the pattern already has is used again, so a new one is made just for
      // the direction lacking it. The 1.0 is provisional: RectPatternParameters::ReadPattern puts
      // the attribute's value in its place.
      length[i] = own[i] ? own[i] : Make(pattern, i == 0 ? StrLength1 : StrLength2, 1.0);
      attribute[i] = attributes->GetDouble(keys[i]);
    } else {
      // The 0.0 stands until ReadPattern computes (count - 1) x spacing.
      length[i] = Make(pattern, i == 0 ? StrDir1Length1 : StrDir2Length2, 0.0);
    }
  }
  if (mode == kPanelLengths) holder_ = pattern;
  return true;
}

// When false is returned, value is left untouched. As l is a copy, the caller may pass one
// variable for both, as RectPatternParameters::Derive does.
bool RectPatternLengths::SyncAttribute(const QARISpecObject_var& pattern, int d, bool lengthTyped, double l,
                                       double& value) {
  const QARSpecAttrKey key = AttributeKey(pattern, d);
  if (key.IsNull()) return false;
  const QARISpecAttrAccess_var attributes(pattern);
  if (lengthTyped)
    attributes->SetDouble(key, l);
  else
    l = attributes->GetDouble(key);
  value = l;
  return true;
}
