// QARSpecObject: late type, name, tree and attributes of a spec object, the interface switch, and
// the undo of every change made to an object of an open document. The session reset closes the
// documents and empties every live object so that no reference cycle outlives the session.
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "AttributeLookups.h"
#include "HostFacadeAnswers.h"
#include "UpdateBookkeeping.h"
#include "qar/errors.h"
#include "qar/features/creationorder.h"
#include "qar/features/events.h"
#include "qar/features/spec.h"
#include "qar/features/update.h"
#include "qar/knowledge.h"
#include "qar/undo.h"

namespace {

// Each live object with the rank of its making: a session ends in the order its objects were made,
// whatever addresses they were given, so that what their ending tells others plays alike every run.
std::unordered_map<QARSpecObject*, std::uint64_t>& liveObjects() {
  static std::unordered_map<QARSpecObject*, std::uint64_t> live;
  return live;
}

// The rank of the last object made.
std::uint64_t& lastRank() {
  static std::uint64_t rank = 0;
  return rank;
}

std::uint64_t nextRank() { return ++lastRank(); }

std::vector<QARSpecObject_var>& openDocuments() {
  static std::vector<QARSpecObject_var> documents;
  return documents;
}

void resetSpecObjects() {
  openDocuments().clear();
  // Hold every live object while emptying them all, so that none dies half-way.
  std::vector<std::pair<std::uint64_t, QARSpecObject*>> ranked;
  ranked.reserve(liveObjects().size());
  for (const auto& [object, rank] : liveObjects()) ranked.emplace_back(rank, object);
  std::sort(ranked.begin(), ranked.end());
  std::vector<QARSpecObject_var> live;
  live.reserve(ranked.size());
  for (const auto& [rank, object] : ranked) live.emplace_back(object);
  for (const auto& object : live) object->Dispose();
}

const bool specObjectsResetHooked = (QARAddSessionResetHook(resetSpecObjects), true);

bool isBookkeeping(const std::string& key) { return !key.empty() && key[0] == '_'; }

// Calls f on every object a value holds.
template <class F>
void forEachObject(const QARSpecAttrValue& value, F&& f) {
  if (const auto* object = std::get_if<QARBaseUnknown_var>(&value)) {
    if (*object) f(object->get());
  } else if (const auto* list = std::get_if<QARSpecObjectList>(&value)) {
    for (const auto& o : *list)
      if (o) f(o.get());
  }
}

// Objects are kept as their implementation, so that identity holds whatever interface was given.
QARSpecAttrValue normalised(QARSpecAttrValue value) {
  if (auto* object = std::get_if<QARBaseUnknown_var>(&value)) {
    if (*object) *object = QARBaseUnknown_var((*object)->GetImpl());
  } else if (auto* list = std::get_if<QARSpecObjectList>(&value)) {
    for (auto& o : *list)
      if (o) o = QARBaseUnknown_var(o->GetImpl());
  }
  return value;
}

// The parameters a value holds belong to the object whose attribute holds them.
void adopt(QARSpecObject* owner, const QARSpecAttrValue& value) {
  forEachObject(value, [owner](QARBaseUnknown* o) {
    if (auto* parm = dynamic_cast<QARQvoParm*>(o)) parm->SetOwner(owner);
  });
}

void disown(QARSpecObject* owner, const QARSpecAttrValue& value) {
  forEachObject(value, [owner](QARBaseUnknown* o) {
    if (auto* parm = dynamic_cast<QARQvoParm*>(o); parm && parm->GetOwner() == owner) parm->SetOwner(nullptr);
  });
}

// An attribute written again where it is held, the entry staying where it was found; the previous
// value is released once the entry holds the new one.
void writeInPlace(QARSpecObject* owner, QARSpecAttrValue& held, QARSpecAttrValue value) {
  disown(owner, held);
  adopt(owner, value);
  QARSpecAttrValue previous = std::exchange(held, std::move(value));
}

// The attributes found last by name, by object and name, the object's own or its families'
// default (or none): while a command runs, the same few names are asked again and again of the
// same objects, most of them names the object has not set. An entry stands while no attribute was
// added or taken out, no object destroyed or emptied and no family's defaults declared.
struct FoundAttribute {
  static constexpr size_t kLongestName = 47;
  const QARSpecObject* object = nullptr;
  unsigned lookups = 0;
  unsigned char size = 0;
  char name[kLongestName] = {};
  const QARSpecAttrValue* value = nullptr;
};
constexpr size_t kFoundAttributes = 256;
constinit thread_local std::array<FoundAttribute, kFoundAttributes> foundAttributes;
std::atomic<unsigned> attributeLookups{1};

const QARSpecAttrValue* findByName(const QARSpecAttributes& own, const QARMetaClass* lateType, std::string_view key) {
  if (auto it = own.find(key); it != own.end()) return &it->second;
  return QARFindFamilyDefault(lateType, key);
}

// Names are short: compared by their first and last words (overlapping when the name is shorter
// than two words), and only the rest through memcmp, without a call for most.
bool sameName(const char* a, const char* b, size_t size) {
  auto word = [](const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
  };
  auto half = [](const char* p) {
    std::uint32_t h;
    std::memcpy(&h, p, sizeof h);
    return h;
  };
  if (size >= 8) {
    if (word(a) != word(b) || word(a + size - 8) != word(b + size - 8)) return false;
    return size <= 16 || std::memcmp(a + 8, b + 8, size - 16) == 0;
  }
  if (size >= 4) return half(a) == half(b) && half(a + size - 4) == half(b + size - 4);
  for (size_t i = 0; i < size; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// Out of the way of the look-ups that find what they remember, nearly all of them. The name found
// takes its set's first way, the one there before it moving to the second.
[[gnu::noinline]] const QARSpecAttrValue* findAndRemember(FoundAttribute* set, const QARSpecObject* object,
                                                          unsigned lookups, std::string_view name,
                                                          const QARSpecAttributes& own, const QARMetaClass* lateType) {
  set[1] = set[0];
  FoundAttribute& found = set[0];
  found.object = object;
  found.lookups = lookups;
  found.size = static_cast<unsigned char>(name.size());
  std::memcpy(found.name, name.data(), name.size());
  found.value = findByName(own, lateType, name);
  return found.value;
}

// The set of two ways a name may be remembered in: by where the name's characters stand (a literal
// asked again stands where it stood). Two ways, so that two names used in turn that meet in one set
// by the chance of their addresses are both kept.
FoundAttribute* foundSet(const QARSpecObject* object, std::string_view name) {
  const auto bits =
      (reinterpret_cast<std::uintptr_t>(object) >> 4) ^ (reinterpret_cast<std::uintptr_t>(name.data()) >> 1);
  return &foundAttributes[(bits ^ (bits >> 8) ^ name.size()) % (kFoundAttributes / 2) * 2];
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Meta-class and identity
// ---------------------------------------------------------------------------------------------
QAR_IMPLEMENT_INTERFACE(QARISpecObject, QARBaseUnknown)

QARMetaClass* QARSpecObject::meta_object = nullptr;

QARMetaClass* QARSpecObject::MetaObject() {
  if (!meta_object)
    meta_object = fct_RetrieveMetaObject("QARSpecObject", TypeOfClass_Implementation, QARISpecObject::MetaObject(),
                                         "QARNull", "QARHost", sizeof(QARSpecObject));
  return meta_object;
}
const IID& QARSpecObject::ClassId() { return MetaObject()->ClassId(); }
QARMetaClass* QARSpecObject::GetMetaObject() const { return MetaObject(); }
const char* QARSpecObject::IsA() const { return lateType_->GetName(); }
int QARSpecObject::IsAKindOf(const char* name) const {
  return lateType_->IsAKindOf(name) || MetaObject()->IsAKindOf(name);
}

QARSpecObject* QARSpecObject::Create(const char* lateType, const char* name) {
  QAREnsureFeatureFamilies();
  return new QARSpecObject(QARDeclareLateType(lateType), name);
}

QARCreationOrder::Rank QARCreationOrder::Of(QARBaseUnknown* object) {
  const auto found = liveObjects().find(QARSpecObject::From(object));
  return found == liveObjects().end() ? 0 : found->second;
}

QARCreationOrder::Rank QARCreationOrder::Next() { return lastRank() + 1; }

QARSpecObject* QARSpecObject::From(QARBaseUnknown* object) {
  if (!object) return nullptr;
  // Asked on every look-up of a facade, most often of the spec object itself, which extends
  // nothing and so is its own implementation; an object of the class needs no search of its bases.
  if (typeid(*object) == typeid(QARSpecObject) && !object->GetExtendedObject())
    return static_cast<QARSpecObject*>(object);
  QARBaseUnknown* impl = object->GetImpl();
  if (impl && typeid(*impl) == typeid(QARSpecObject)) return static_cast<QARSpecObject*>(impl);
  return dynamic_cast<QARSpecObject*>(impl);
}

QARSpecObject::QARSpecObject(const QARMetaClass* lateType, const char* name) : lateType_(lateType), name_(name) {
  (void)specObjectsResetHooked;
  liveObjects().emplace(this, nextRank());
}

QARSpecObject::~QARSpecObject() {
  QARMfForgetUpdateState(this);
  for (const auto& [key, value] : attributes_) disown(this, value);
  for (const auto& child : children_) child->father_ = nullptr;
  liveObjects().erase(this);
  QARForgetAttributeLookups();
}

void QARSpecObject::Dispose() {
  for (const auto& [key, value] : attributes_) disown(this, value);
  // Move out first: releasing may destroy objects that look back at this one.
  QARForgetAttributeLookups();
  auto attributes = std::move(attributes_);
  attributes_.clear();
  auto children = std::move(children_);
  children_.clear();
  for (const auto& child : children) child->father_ = nullptr;
  descendantCount_ = 0;
  descendantTypes_.clear();
  childTypes_.clear();
  childOffsetsKnown_ = 0;
  updateError_ = nullptr;
  host_.dispatcher = nullptr;
  host_.progressTask = nullptr;
  host_.openDocument = false;
  host_.dimensionsByParameter.clear();
  host_.dimensionsIndexedAt = -1;
}

HRESULT QARSpecObject::QueryInterface(const IID& iid, void** out) {
  if (out && !host_.switchedOff.empty() && IsInterfaceSwitchedOff(iid)) {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  return QARBaseUnknown::QueryInterface(iid, out);
}

void QARSpecObject::SwitchInterface(const char* interfaceName, bool on) {
  if (!interfaceName) return;
  const QARMetaClass* meta = QARFindInterfaceMetaObject(interfaceName);
  const IID iid = meta ? meta->ClassId() : QARDeriveIID(interfaceName);
  auto& off = host_.switchedOff;
  off.erase(std::remove(off.begin(), off.end(), iid), off.end());
  if (!on) off.push_back(iid);
}

bool QARSpecObject::IsInterfaceSwitchedOff(const IID& iid) const {
  return std::find(host_.switchedOff.begin(), host_.switchedOff.end(), iid) != host_.switchedOff.end();
}

bool QARHostFacadeAnswers(QARBaseUnknown* object, const char* lateType) {
  if (!object || typeid(*object) != typeid(QARSpecObject) || object->GetExtendedObject()) return false;
  auto* spec = static_cast<QARSpecObject*>(object);
  return spec->Host().switchedOff.empty() && (!lateType || spec->GetLateTypeMeta()->IsAKindOf(lateType));
}

void QARSwitchInterfaceOff(QARBaseUnknown* object, const char* interfaceName) {
  if (QARSpecObject* spec = QARSpecObject::From(object)) spec->SwitchInterface(interfaceName, false);
}

void QARSwitchInterfaceOn(QARBaseUnknown* object, const char* interfaceName) {
  if (QARSpecObject* spec = QARSpecObject::From(object)) spec->SwitchInterface(interfaceName, true);
}

// ---------------------------------------------------------------------------------------------
// Documents and undo
// ---------------------------------------------------------------------------------------------
void QARSpecObject::OpenAsDocument() {
  if (host_.openDocument) return;
  host_.openDocument = true;
  openDocuments().emplace_back(this);
}

bool QARSpecObject::IsInOpenPart() const {
  const QARSpecObject* root = this;
  while (root->father_) root = root->father_;
  return root->host_.openDocument;
}

void QARSpecObject::RecordUndo(std::function<void()> undo) {
  if (IsInOpenPart()) QARUndoLog::Get().Record(std::move(undo));
}

template <class Undo>
void QARSpecObject::RecordUndoOfChange(Undo undo) {
  RecordUndo([self = QARSpecObject_var(this), undo = std::move(undo)] {
    undo(*self);
    self->AnnounceRestored();
  });
}

void QARSpecObject::AnnounceRestored() {
  QARUndoLog::Get().AfterRollback(this, [self = QARSpecObject_var(this)] {
    self->DispatchOnSelfAndFathers([&self] { return new QARRestored(self.get()); });
  });
}

// ---------------------------------------------------------------------------------------------
// QARISpecObject
// ---------------------------------------------------------------------------------------------
HRESULT QARSpecObject::SetName(const QARUnicodeString& name) {
  if (name == name_) return S_OK;
  RecordUndoOfChange([old = name_](QARSpecObject& self) { self.name_ = old; });
  name_ = name;
  RaiseChangeEvent();
  return S_OK;
}

QARUnicodeString QARSpecObject::GetDisplayName() {
  QARUnicodeString alias = GetString("Alias");
  return alias.IsNull() ? name_ : alias;
}

QARBaseUnknown_var QARSpecObject::GetFeatContainer() {
  if (QARSpecObject* part = GetPartObject()) return QARBaseUnknown_var(part);
  // An object outside the tree (a featurized cell) belongs where its support does.
  if (QARSpecObject* support = From(GetObject("Support")); support && support != this)
    return support->GetFeatContainer();
  return nullptr;
}

HRESULT QARSpecObject::RemoveAttribute(const char* name) { return name && EraseAttribute(name) ? S_OK : E_FAIL; }

void QARSpecObject::Update() { QARMfRunUpdate(this); }

namespace {

// Inputs may depend on each other: each object is looked at once, and found among those seen in
// constant time, whatever the size of the part.
bool IsUpToDateOnce(const QARSpecObject& object, std::unordered_set<const QARSpecObject*>& seen) {
  if (!seen.insert(&object).second) return true;
  if (!object.IsSelfUpToDate()) return false;
  for (const auto& child : object.GetChildren())
    if (!IsUpToDateOnce(*child, seen)) return false;
  for (const QARSpecObject* input : object.GetBuildInputs())
    if (!IsUpToDateOnce(*input, seen)) return false;
  return true;
}

}  // namespace

int QARSpecObject::IsUpToDate() {
  std::vector<const QARSpecObject*> visited;
  return IsUpToDate(visited) ? 1 : 0;
}

HRESULT QARSpecObject::SetUpToDate(int upToDate) {
  SetUpdateState(upToDate != 0, nullptr);
  return S_OK;
}

bool QARSpecObject::IsUpToDate(std::vector<const QARSpecObject*>& visited) const {
  std::unordered_set<const QARSpecObject*> seen(visited.begin(), visited.end());
  const bool upToDate = IsUpToDateOnce(*this, seen);
  visited.assign(seen.begin(), seen.end());
  return upToDate;
}

std::vector<QARSpecObject*> QARSpecObject::GetBuildInputs() const {
  std::vector<QARSpecObject*> inputs;
  QARForEachBuildInput(*this, [&inputs](QARSpecObject* input) { inputs.push_back(input); });
  return inputs;
}

// ---------------------------------------------------------------------------------------------
// Attributes
// ---------------------------------------------------------------------------------------------
void QARForgetAttributeLookups() { attributeLookups.fetch_add(1, std::memory_order_relaxed); }

const QARSpecAttrValue* QARSpecObject::FindAttribute(std::string_view key) const {
  if (key.size() > FoundAttribute::kLongestName) return findByName(attributes_, lateType_, key);
  FoundAttribute* set = foundSet(this, key);
  const unsigned lookups = attributeLookups.load(std::memory_order_relaxed);
  for (const FoundAttribute* found = set; found != set + 2; ++found)
    if (found->object == this && found->lookups == lookups && found->size == key.size() &&
        sameName(found->name, key.data(), key.size()))
      return found->value;
  return findAndRemember(set, this, lookups, key, attributes_, lateType_);
}

void QARSpecObject::RestoreAttribute(const std::string& key, const std::optional<QARSpecAttrValue>& value) {
  auto it = attributes_.find(key);
  if (it != attributes_.end()) {
    if (value) {
      writeInPlace(this, it->second, *value);
      return;
    }
    disown(this, it->second);
    QARForgetAttributeLookups();
    attributes_.erase(it);
  }
  if (!value) return;
  adopt(this, *value);
  QARForgetAttributeLookups();
  attributes_.emplace(key, *value);
}

template <class Undo>
void QARSpecObject::RecordAttributeUndo(const std::string& key, Undo undo) {
  // Bookkeeping is nobody's change: its undo is silent. One step either way, the undo built in it
  // rather than passed on (each move of it moves the old value, a variant).
  const bool announced = !isBookkeeping(key);
  RecordUndo([self = QARSpecObject_var(this), undo = std::move(undo), announced] {
    undo(*self);
    if (announced) self->AnnounceRestored();
  });
}

void QARSpecObject::SetAttribute(const std::string& key, QARSpecAttrValue value) {
  value = normalised(std::move(value));
  std::optional<QARSpecAttrValue> old;
  const auto it = attributes_.find(key);
  if (it != attributes_.end()) {
    if (it->second == value) return;  // no change: nothing to record, nothing to rebuild
    old = it->second;
  }
  std::erase(host_.attributesInError, key);
  RecordAttributeUndo(key, [key, old = std::move(old)](QARSpecObject& self) { self.RestoreAttribute(key, old); });
  // An attribute set again is written in the entry just found, without looking for it once more.
  if (it != attributes_.end())
    writeInPlace(this, it->second, std::move(value));
  else
    RestoreAttribute(key, value);
  if (!isBookkeeping(key)) NotifyModified();
}

bool QARSpecObject::EraseAttribute(const std::string& key) {
  auto it = attributes_.find(key);
  if (it == attributes_.end()) return false;
  RecordAttributeUndo(key, [key, old = it->second](QARSpecObject& self) { self.RestoreAttribute(key, old); });
  RestoreAttribute(key, std::nullopt);
  if (!isBookkeeping(key)) NotifyModified();
  return true;
}

void QARSpecObject::AppendToObjectList(const std::string& key, QARBaseUnknown* object) {
  QARBaseUnknown_var entry(object ? object->GetImpl() : nullptr);
  auto it = attributes_.find(key);
  const bool made = it == attributes_.end() || !std::get_if<QARSpecObjectList>(&it->second);
  if (made) {
    SetAttribute(key, ViewObjectList(key));
    it = attributes_.find(key);
  }
  std::erase(host_.attributesInError, key);
  std::get<QARSpecObjectList>(it->second).push_back(entry);
  if (entry) adopt(this, QARSpecAttrValue(entry));
  // Undone in the reverse order of the changes: the entry is the list's last one again by then.
  RecordAttributeUndo(key, [key, entry](QARSpecObject& self) {
    auto held = self.attributes_.find(key);
    auto* list = held == self.attributes_.end() ? nullptr : std::get_if<QARSpecObjectList>(&held->second);
    if (!list || list->empty()) return;
    if (entry) disown(&self, QARSpecAttrValue(entry));
    list->pop_back();
  });
  if (!isBookkeeping(key)) NotifyModified();
}

bool QARSpecObject::EraseFromObjectList(const std::string& key, size_t index) {
  auto it = attributes_.find(key);
  auto* list = it == attributes_.end() ? nullptr : std::get_if<QARSpecObjectList>(&it->second);
  if (!list || index >= list->size()) return false;
  std::erase(host_.attributesInError, key);
  QARBaseUnknown_var entry = (*list)[index];
  list->erase(list->begin() + static_cast<std::ptrdiff_t>(index));
  if (entry) disown(this, QARSpecAttrValue(entry));
  RecordAttributeUndo(key, [key, entry, index](QARSpecObject& self) {
    auto held = self.attributes_.find(key);
    auto* restored = held == self.attributes_.end() ? nullptr : std::get_if<QARSpecObjectList>(&held->second);
    if (!restored) return;
    restored->insert(restored->begin() + static_cast<std::ptrdiff_t>(std::min(index, restored->size())), entry);
    if (entry) adopt(&self, QARSpecAttrValue(entry));
  });
  if (!isBookkeeping(key)) NotifyModified();
  return true;
}

const QARSpecObjectList& QARSpecObject::ViewObjectList(std::string_view key) const {
  static const QARSpecObjectList none;
  const QARSpecAttrValue* v = FindAttribute(key);
  const QARSpecObjectList* l = v ? std::get_if<QARSpecObjectList>(v) : nullptr;
  return l ? *l : none;
}

int QARSpecObject::GetInteger(std::string_view key, int otherwise) const {
  const QARSpecAttrValue* v = FindAttribute(key);
  const int* i = v ? std::get_if<int>(v) : nullptr;
  return i ? *i : otherwise;
}

double QARSpecObject::GetDouble(std::string_view key, double otherwise) const {
  const QARSpecAttrValue* v = FindAttribute(key);
  const double* d = v ? std::get_if<double>(v) : nullptr;
  return d ? *d : otherwise;
}

QARUnicodeString QARSpecObject::GetString(std::string_view key) const {
  const QARSpecAttrValue* v = FindAttribute(key);
  const QARUnicodeString* s = v ? std::get_if<QARUnicodeString>(v) : nullptr;
  return s ? *s : QARUnicodeString();
}

QARBaseUnknown* QARSpecObject::GetObject(std::string_view key) const {
  const QARSpecAttrValue* v = FindAttribute(key);
  const QARBaseUnknown_var* o = v ? std::get_if<QARBaseUnknown_var>(v) : nullptr;
  return o ? o->get() : nullptr;
}

QARSpecObjectList QARSpecObject::GetObjectList(std::string_view key) const {
  const QARSpecAttrValue* v = FindAttribute(key);
  const QARSpecObjectList* l = v ? std::get_if<QARSpecObjectList>(v) : nullptr;
  return l ? *l : QARSpecObjectList();
}

std::vector<double> QARSpecObject::GetDoubleList(std::string_view key) const {
  const QARSpecAttrValue* v = FindAttribute(key);
  const std::vector<double>* l = v ? std::get_if<std::vector<double>>(v) : nullptr;
  return l ? *l : std::vector<double>();
}

// ---------------------------------------------------------------------------------------------
// The tree
// ---------------------------------------------------------------------------------------------
void QARSpecObject::AttachChild(QARSpecObject* child, size_t index) {
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), QARSpecObject_var(child));
  child->father_ = this;
  RenumberChildrenFrom(index);
  IndexSubtree(child, +1);
  CountChild(child, +1);
  QARMfUpdateStateMayBeLost();
}

void QARSpecObject::DetachChild(QARSpecObject* child) {
  const int position = GetChildPosition(child);
  if (!position) return;
  const size_t index = static_cast<size_t>(position - 1);
  QARSpecObject_var keep = children_[index];  // the child may be held by nothing else
  IndexSubtree(child, -1);
  CountChild(child, -1);
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
  child->father_ = nullptr;
  RenumberChildrenFrom(index);
  QARMfUpdateStateMayBeLost();
}

// The siblings after index moved with the insertion or removal: as many as the vector moved.
void QARSpecObject::RenumberChildrenFrom(size_t index) {
  for (size_t i = index; i < children_.size(); ++i) children_[i]->indexInFather_ = i;
}

void QARSpecObject::IndexSubtree(const QARSpecObject* child, long sign) {
  auto count = [](std::vector<std::pair<const QARMetaClass*, long>>& types, const QARMetaClass* type, long n) {
    auto it = std::find_if(types.begin(), types.end(), [type](const auto& entry) { return entry.first == type; });
    if (it == types.end()) {
      types.emplace_back(type, n);
    } else {
      it->second += n;
      if (it->second == 0) types.erase(it);
    }
  };
  // Only the children after the one that grew or shrank move: the new or removed child itself at
  // this object, those after the object's own branch above it.
  size_t firstMoved = child->indexInFather_;
  for (QARSpecObject* o = this; o; firstMoved = o->indexInFather_ + 1, o = o->father_) {
    o->descendantCount_ += sign * (child->descendantCount_ + 1);
    o->childOffsetsKnown_ = std::min(o->childOffsetsKnown_, firstMoved);
    count(o->descendantTypes_, child->lateType_, sign);
    for (const auto& [type, n] : child->descendantTypes_) count(o->descendantTypes_, type, sign * n);
  }
}

// Computed up to the child asked for, from the last one known: a feature appended at the end of a
// long body, or taken away from it, leaves the offsets before it as they were.
long QARSpecObject::OffsetOfChild(size_t index) const {
  if (index >= childOffsetsKnown_) {
    childOffsets_.resize(children_.size());
    size_t i = childOffsetsKnown_;
    long offset = i == 0 ? 0 : childOffsets_[i - 1] + children_[i - 1]->descendantCount_ + 1;
    for (; i <= index; ++i) {
      childOffsets_[i] = offset;
      offset += children_[i]->descendantCount_ + 1;
    }
    childOffsetsKnown_ = index + 1;
  }
  return childOffsets_[index];
}

long QARSpecObject::GetPositionBelow(const QARSpecObject* ancestor) const {
  long position = 0;
  for (const QARSpecObject* o = this; o != ancestor; o = o->father_) {
    if (!o->father_) return 0;
    position += o->father_->OffsetOfChild(o->indexInFather_) + 1;
  }
  return position;
}

QARSpecObject* QARSpecObject::LastDescendant() const {
  const QARSpecObject* o = this;
  while (!o->children_.empty()) o = o->children_.back().get();
  return const_cast<QARSpecObject*>(o);
}

QARSpecObject* QARSpecObject::GetNeighbourBelow(const QARSpecObject* root, int step) const {
  if (!root || !IsDescendantOf(root)) return nullptr;
  if (step < 0) {
    if (indexInFather_ > 0) return father_->children_[indexInFather_ - 1]->LastDescendant();
    return father_ == root ? nullptr : father_;
  }
  if (!children_.empty()) return children_.front().get();
  for (const QARSpecObject* o = this; o != root; o = o->father_)
    if (o->indexInFather_ + 1 < o->father_->children_.size()) return o->father_->children_[o->indexInFather_ + 1].get();
  return nullptr;
}

long QARSpecObject::CountDescendantsOfType(const char* lateType) const {
  long count = 0;
  for (const auto& [type, n] : descendantTypes_)
    if (type->IsAKindOf(lateType)) count += n;
  return count;
}

void QARSpecObject::CountChild(const QARSpecObject* child, long sign) {
  auto it = std::find_if(childTypes_.begin(), childTypes_.end(),
                         [child](const ChildTypeCount& entry) { return entry.type == child->lateType_; });
  if (it == childTypes_.end()) it = childTypes_.insert(it, ChildTypeCount{child->lateType_, 0, 0});
  it->count += sign;
  ++it->changes;
}

long QARSpecObject::CountChildrenOfType(const char* lateType) const {
  long count = 0;
  for (const ChildTypeCount& entry : childTypes_)
    if (entry.type->IsAKindOf(lateType)) count += entry.count;
  return count;
}

long QARSpecObject::CountChildChangesOfType(const char* lateType) const {
  long changes = 0;
  for (const ChildTypeCount& entry : childTypes_)
    if (entry.type->IsAKindOf(lateType)) changes += entry.changes;
  return changes;
}

HRESULT QARSpecObject::InsertChild(QARSpecObject* child, int position) {
  if (!child || child == this || IsDescendantOf(child)) return E_INVALIDARG;
  QARSpecObject_var keep(child);
  if (child->father_) child->father_->RemoveChild(child);
  const size_t index = position >= 1 ? static_cast<size_t>(position - 1) : children_.size();
  AttachChild(child, index);
  RecordUndoOfChange([keep](QARSpecObject& self) { self.DetachChild(keep.get()); });
  RaiseChangeEvent();
  return S_OK;
}

HRESULT QARSpecObject::RemoveChild(QARSpecObject* child) {
  const int position = GetChildPosition(child);
  if (!position) return E_FAIL;
  QARSpecObject_var keep(child);
  DetachChild(child);
  RecordUndoOfChange(
      [keep, position](QARSpecObject& self) { self.AttachChild(keep.get(), static_cast<size_t>(position - 1)); });
  DispatchOnSelfAndFathers([child] { return new QARDelete(child); });
  RaiseChangeEvent();
  return S_OK;
}

int QARSpecObject::GetChildPosition(const QARSpecObject* child) const {
  return child && child->father_ == this ? static_cast<int>(child->indexInFather_) + 1 : 0;
}

bool QARSpecObject::IsDescendantOf(const QARSpecObject* ancestor) const {
  for (const QARSpecObject* o = father_; o; o = o->father_)
    if (o == ancestor) return true;
  return false;
}

QARSpecObject* QARSpecObject::GetPartObject() const {
  QARSpecObject* root = const_cast<QARSpecObject*>(this);
  while (root->father_) root = root->father_;
  // The late type last found a part's, remembered: a late type's chain never changes, and a value
  // typed asks for its part two or three times.
  thread_local const QARMetaClass* partType = nullptr;
  if (root->lateType_ == partType) return root;
  if (!root->lateType_->IsAKindOf("Part")) return nullptr;
  partType = root->lateType_;
  return root;
}

QARSpecObject* QARSpecObject::FindByName(const char* name) {
  if (name_ == QARUnicodeString(name)) return this;
  for (const auto& child : children_)
    if (QARSpecObject* found = child->FindByName(name)) return found;
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Update state and change events
// ---------------------------------------------------------------------------------------------
QARMfErrUpdate* QARSpecObject::GetUpdateError() const { return static_cast<QARMfErrUpdate*>(updateError_.get()); }

void QARSpecObject::RemoveSickFeature(QARBaseUnknown* feature) {
  QARMfErrUpdate* error = GetUpdateError();
  const QARBaseUnknown_var removed(feature);
  if (!error || error->GetSickFeatures().Locate(removed) == 0) return;
  error->RemoveSickFeature(feature);
  RecordUndo(
      [kept = updateError_, removed] { static_cast<QARMfErrUpdate*>(kept.get())->AddSickFeature(removed.get()); });
}

void QARSpecObject::SetUpdateState(bool upToDate, QARMfErrUpdate* error) {
  if (upToDate == upToDate_ && error == updateError_.get()) return;
  RecordUndo([self = QARSpecObject_var(this), wasUpToDate = upToDate_, oldError = updateError_] {
    if (self->upToDate_ && !wasUpToDate) QARMfUpdateStateMayBeLost();
    self->upToDate_ = wasUpToDate;
    self->updateError_ = oldError;
  });
  if (upToDate_ && !upToDate) QARMfObjectMayNeedABuild(this);
  upToDate_ = upToDate;
  updateError_ = error;
}

void QARSpecObject::NotifyModified() {
  SetUpdateState(false, GetUpdateError());
  RaiseChangeEvent();
}

void QARSpecObject::RaiseChangeEvent() {
  DispatchOnSelfAndFathers([this] { return new QARModify(this); });
}

void QARSpecObject::DispatchOnSelfAndFathers(const std::function<QARNotification*()>& makeEvent) {
  bool anyone = false;
  for (const QARSpecObject* o = this; o && !anyone; o = o->father_) anyone = o->host_.dispatcher != nullptr;
  if (!anyone) return;
  QARNotification* event = makeEvent();
  for (QARSpecObject_var o(this); o; o = o->father_)
    if (auto* dispatcher = static_cast<QARNotificationDispatcher*>(o->host_.dispatcher.get()))
      dispatcher->Dispatch(event);
  event->Release();
}
