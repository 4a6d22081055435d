// Paths of objects, from a root down to a leaf (a part, a body, a feature, a face): what a pick
// in the view or the tree designates and what agents are valued with. The editor and the
// selection sets build on them.
#pragma once

#include <vector>

#include "qar/objectmodeler.h"

class QARPathElement : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARPathElement)
 public:
  QARPathElement() = default;
  // A path of one object.
  explicit QARPathElement(QARBaseUnknown* root);
  ~QARPathElement() override;
  QARPathElement(const QARPathElement&) = delete;
  QARPathElement& operator=(const QARPathElement&) = delete;

  // A new path (one reference for the caller) holding the same objects.
  QARPathElement* Clone() const;

  // The path holds one reference on each of its objects.
  void AddChildElement(QARBaseUnknown* object);   // becomes the new leaf
  void AddFatherElement(QARBaseUnknown* object);  // becomes the new root

  int GetSize() const { return static_cast<int>(objects_.size()); }
  // The object at index (0 is the root), or null out of range.
  QARBaseUnknown* operator[](int index) const;
  QARBaseUnknown* GetLeafElement() const { return objects_.empty() ? nullptr : objects_.back(); }

  // Walk from the leaf up: InitToLeafElement, then each NextFatherElement answers the object at the
  // cursor (the leaf first) and moves up; null past the root. The objects are not AddRef'd.
  void InitToLeafElement();
  QARBaseUnknown* NextFatherElement();
  void InitToLeafObject() { InitToLeafElement(); }
  QARBaseUnknown* NextFatherObject() { return NextFatherElement(); }

  // Whether object is of the class typeName or answers the interface typeName.
  static bool Answers(QARBaseUnknown* object, const char* typeName);

  // The first object from the leaf up that is of the class or answers the interface named; the
  // path's object itself, not AddRef'd; null when none.
  QARBaseUnknown* FindElement(const char* typeName) const;
  QARBaseUnknown* FindElement(const IID& iid) const;
  // The same search answering the interface pointer (or the object, for a class name), with one
  // reference for the caller; null when none.
  QARBaseUnknown* SearchObject(const char* typeName) const;
  QARBaseUnknown* SearchObject(const IID& iid) const;
  // A new path (one reference for the caller) from the root down to the object nearest the leaf
  // that is of the class or answers the interface named; null when none does.
  QARPathElement* GetSubPath(const char* typeName) const;

 private:
  std::vector<QARBaseUnknown*> objects_;  // root first
  int cursor_ = -1;
};
