// The replace services: every pointer of a part at one object made to point at another.
#include <functional>
#include <utility>

#include "qar/path.h"
#include "qar/shapedesign.h"

// Replaces an object by walking the whole tree it lies in and rewriting the attributes that point
// at it, single pointers and list elements alike. The same walk without a new object just counts.
// QARMcoReplaceObject gets the old object when it is made and the new one from SetForReplacePath,
// which has to succeed before DoReplace can. Each replacement leaves a record of both names, which
// QARMcoReplaceValuator relabels when it was the one to run it.
QAR_IMPLEMENT_INTERFACE(QARIPartReplaceInverse, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPartReplaceAggregate, QARBaseUnknown)
QAR_IMPLEMENT_CLASS(QARMcoReplaceObject, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")

namespace {

std::vector<QARReplaceRecord>& Records();
void ResetRecords() { Records().clear(); }
std::vector<QARReplaceRecord>& Records() {
  static std::vector<QARReplaceRecord> records;
  static const bool hooked = (QARAddSessionResetHook(&ResetRecords), true);
  (void)hooked;
  return records;
}

std::string NameOf(QARBaseUnknown* object) {
  QARSpecObject* spec = QARSpecObject::From(object);
  return spec ? spec->GetName().str() : std::string();
}

// The root of the tree object lies in: its part, or the top of a free tree.
QARSpecObject* RootOf(QARSpecObject* object) {
  while (object && object->GetFatherObject()) object = object->GetFatherObject();
  return object;
}

void ForEachObject(QARSpecObject* object, const std::function<void(QARSpecObject*)>& visit) {
  visit(object);
  for (const auto& child : object->GetChildren()) ForEachObject(child.get(), visit);
}

// The value with each pointer at from turned into to; whether any was.
bool Redirected(QARSpecAttrValue& value, QARBaseUnknown* from, QARBaseUnknown* to) {
  // A value holds either one pointer or a list, so a match here settles it. In a list each match
  // is changed: A, B, A with A turned into C becomes C, B, C.
  if (auto* single = std::get_if<QARBaseUnknown_var>(&value); single && single->get() == from) {
    *single = QARBaseUnknown_var(to);
    return true;
  }
  bool changed = false;
  if (auto* list = std::get_if<QARSpecObjectList>(&value))
    for (auto& element : *list)
      if (element.get() == from) {
        element = QARBaseUnknown_var(to);
        changed = true;
      }
  return changed;
}

bool PointsAt(const QARSpecAttrValue& value, QARBaseUnknown* target) {
  // Redirecting a copy from the target to itself reports a match and leaves the stored value
  // alone.
  QARSpecAttrValue copy = value;
  return Redirected(copy, target, target);
}

// Counts, or redirects, the pointers at from held by the objects of from's tree; the new object
// keeps its own (a feature that replaces its input still names that input).
int VisitPointers(QARBaseUnknown* from, QARBaseUnknown* to) {
  QARSpecObject* old = QARSpecObject::From(from);
  if (!old) return 0;
  int pointing = 0;
  ForEachObject(RootOf(old), [&](QARSpecObject* object) {
    if (to && object == QARSpecObject::From(to)) return;
    // New values are gathered here and set after the loop, so that no attribute is written while
    // the attributes are being iterated.
    std::vector<std::pair<std::string, QARSpecAttrValue>> changes;
    bool counted = false;
    for (const auto& [key, value] : object->GetOwnAttributes()) {
      if (!PointsAt(value, old)) continue;
      counted = true;
      QARSpecAttrValue changed = value;
      if (to && Redirected(changed, old, to)) changes.emplace_back(key, std::move(changed));
    }
    // Counts objects, not pointers: one with three attributes at the old object adds 1.
    pointing += counted ? 1 : 0;
    for (auto& [key, value] : changes) object->SetAttribute(key, std::move(value));
  });
  return pointing;
}

}  // namespace

QARMcoReplaceObject::QARMcoReplaceObject(QARBaseUnknown* oldObject, const IID&, const IID&, QARPathElement*)
    : old_(oldObject ? oldObject->GetImpl() : nullptr) {}

HRESULT QARMcoReplaceObject::NameChildren() { return old_ ? S_OK : E_FAIL; }

HRESULT QARMcoReplaceObject::SetForReplacePath(QARPathElement* path, int) {
  QARBaseUnknown* leaf = path ? path->GetLeafElement() : nullptr;
  // A path without a leaf also clears a new object set earlier, so DoReplace then fails.
  new_ = leaf ? leaf->GetImpl() : nullptr;
  return new_ ? S_OK : E_FAIL;
}

int QARMcoReplaceObject::NumberOfReplacePointingElements(int) { return VisitPointers(old_.get(), nullptr); }

// Matches children by name: if the old object has A and B and the replacement has only B, the
// result is 1. Without a replacement each child counts.
int QARMcoReplaceObject::NumberNotReplacedChildren(int) {
  QARSpecObject* old = QARSpecObject::From(old_.get());
  QARSpecObject* replacement = QARSpecObject::From(new_.get());
  if (!old) return 0;
  int unmatched = 0;
  for (const auto& child : old->GetChildren())
    if (!replacement || !replacement->FindByName(child->GetName().str().c_str())) ++unmatched;
  return unmatched;
}

HRESULT QARMcoReplaceObject::DoReplace(int) {
  if (!old_ || !new_) return E_FAIL;
  VisitPointers(old_.get(), new_.get());
  // Recorded even if no pointer had to change.
  Records().push_back({NameOf(old_.get()), NameOf(new_.get()), "DoReplace"});
  return S_OK;
}

QARMcoReplaceValuator::QARMcoReplaceValuator(QARMcoReplaceObject* replace, int option)
    : replace_(replace), option_(option) {}

HRESULT QARMcoReplaceValuator::Run() {
  if (!replace_) return E_FAIL;
  const HRESULT rc = replace_->DoReplace(option_);
  // The last record is the one DoReplace has just added. After a failure it would belong to an
  // earlier replacement, or there would be none.
  if (SUCCEEDED(rc)) Records().back().how = "Valuator";
  return rc;
}

const std::vector<QARReplaceRecord>& QARGetReplaceRecords() { return Records(); }
