// Paths of objects: building them, walking them from the leaf up and searching them for an object
// of a class or an interface.
#include "qar/path.h"

// A path keeps its objects from the root at index 0 to the leaf at the end, with one reference on
// each until it is destroyed. Searches run from the leaf towards the root, so the match nearest
// the leaf wins. FindElement lends an object that the path goes on holding, whereas SearchObject
// hands over a reference that the caller must release.
QAR_IMPLEMENT_CLASS(QARPathElement, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")

QARPathElement::QARPathElement(QARBaseUnknown* root) { AddChildElement(root); }

QARPathElement::~QARPathElement() {
  for (QARBaseUnknown* object : objects_) object->Release();
}

QARPathElement* QARPathElement::Clone() const {
  auto* copy = new QARPathElement;
  for (QARBaseUnknown* object : objects_) copy->AddChildElement(object);
  return copy;
}

void QARPathElement::AddChildElement(QARBaseUnknown* object) {
  if (!object) return;
  object->AddRef();
  objects_.push_back(object);
}

void QARPathElement::AddFatherElement(QARBaseUnknown* object) {
  if (!object) return;
  object->AddRef();
  objects_.insert(objects_.begin(), object);
  // The insertion moved each object up by one index, so a walk in progress moves too: a cursor at
  // 1 becomes 2 and still stands on the same object. A negative cursor means no walk and stays.
  if (cursor_ >= 0) ++cursor_;
}

QARBaseUnknown* QARPathElement::operator[](int index) const {
  return index >= 0 && index < GetSize() ? objects_[static_cast<size_t>(index)] : nullptr;
}

void QARPathElement::InitToLeafElement() { cursor_ = GetSize() - 1; }

QARBaseUnknown* QARPathElement::NextFatherElement() {
  // Once the root has been given the cursor is -1, and the walk answers null until
  // InitToLeafElement starts it again.
  if (cursor_ < 0) return nullptr;
  return objects_[static_cast<size_t>(cursor_--)];
}

bool QARPathElement::Answers(QARBaseUnknown* object, const char* typeName) {
  if (!object || !typeName) return false;
  if (object->IsAKindOf(typeName)) return true;
  void* itf = nullptr;
  if (FAILED(object->QueryInterface(typeName, &itf)) || !itf) return false;
  // A successful query returns a reference; just the answer matters here, so it is given back.
  static_cast<QARBaseUnknown*>(itf)->Release();
  return true;
}

QARBaseUnknown* QARPathElement::FindElement(const char* typeName) const {
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it)
    if (Answers(*it, typeName)) return *it;
  return nullptr;
}

QARBaseUnknown* QARPathElement::FindElement(const IID& iid) const {
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
    void* itf = nullptr;
    if (SUCCEEDED((*it)->QueryInterface(iid, &itf)) && itf) {
      static_cast<QARBaseUnknown*>(itf)->Release();
      return *it;
    }
  }
  return nullptr;
}

QARBaseUnknown* QARPathElement::SearchObject(const char* typeName) const {
  if (!typeName) return nullptr;
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
    if ((*it)->IsAKindOf(typeName)) {
      (*it)->AddRef();
      return *it;
    }
    void* itf = nullptr;
    // The reference made by the query goes to the caller, matching the AddRef of the branch above.
    if (SUCCEEDED((*it)->QueryInterface(typeName, &itf)) && itf) return static_cast<QARBaseUnknown*>(itf);
  }
  return nullptr;
}

QARBaseUnknown* QARPathElement::SearchObject(const IID& iid) const {
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
    void* itf = nullptr;
    if (SUCCEEDED((*it)->QueryInterface(iid, &itf)) && itf) return static_cast<QARBaseUnknown*>(itf);
  }
  return nullptr;
}

QARPathElement* QARPathElement::GetSubPath(const char* typeName) const {
  if (!typeName) return nullptr;
  // The end is one past the object tested: a match at index 2 of five objects gives a sub-path of
  // the first three.
  for (size_t end = objects_.size(); end > 0; --end) {
    if (!Answers(objects_[end - 1], typeName)) continue;
    auto* sub = new QARPathElement;
    for (size_t i = 0; i < end; ++i) sub->AddChildElement(objects_[i]);
    return sub;
  }
  return nullptr;
}
