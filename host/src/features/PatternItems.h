// What every kind of pattern does with its items, whatever lays its instances out: the item to
// copy ("ItemToCopy"), or in list mode ("ListMode") the list of items ("Items").
#pragma once

#include <algorithm>

#include "qar/features/spec.h"
#include "qar/lists.h"

namespace qar_pattern_items {

inline QARListValQARISpecObject_var SpecsOf(const QARSpecObjectList& objects) {
  QARListValQARISpecObject_var specs;
  for (const QARBaseUnknown_var& object : objects) specs.Append(QARISpecObject_var(object.get()));
  return specs;
}

inline bool Holds(const QARSpecObjectList& objects, QARBaseUnknown* item) {
  return std::any_of(objects.begin(), objects.end(),
                     [item](const QARBaseUnknown_var& object) { return object.get() == item; });
}

// The list in list mode, else the item to copy alone (none for the current solid).
inline QARListValQARISpecObject_var ItemsOf(const QARSpecObject& pattern) {
  if (pattern.GetInteger("ListMode")) return SpecsOf(pattern.GetObjectList("Items"));
  QARListValQARISpecObject_var items;
  if (QARBaseUnknown* item = pattern.GetObject("ItemToCopy")) items.Append(QARISpecObject_var(item));
  return items;
}

// An item the pattern holds is taken out; any other is added (in list mode to the list,
// otherwise it becomes the item to copy).
inline HRESULT ToggleItem(QARSpecObject& pattern, const QARISpecObject_var& item) {
  QARBaseUnknown* object = QARSpecObject::From(item.get());
  if (!object) return E_INVALIDARG;
  if (!pattern.GetInteger("ListMode")) {
    if (pattern.GetObject("ItemToCopy") == object)
      pattern.EraseAttribute("ItemToCopy");
    else
      pattern.SetAttribute("ItemToCopy", QARBaseUnknown_var(object));
    return S_OK;
  }
  QARSpecObjectList items = pattern.GetObjectList("Items");
  if (Holds(items, object))
    std::erase_if(items, [object](const QARBaseUnknown_var& held) { return held.get() == object; });
  else
    items.push_back(QARBaseUnknown_var(object));
  pattern.SetAttribute("Items", items);
  return S_OK;
}

}  // namespace qar_pattern_items
