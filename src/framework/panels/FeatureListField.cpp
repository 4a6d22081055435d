#include "framework/panels/FeatureListField.h"

#include "qar/zvnselector.h"

void ShowListInField(QARZVNUISelectorMulti& field, int count, const std::function<QARISpecObject_var(int)>& entryAt) {
  const int shown = field.GetFeatureCount();
  const auto sameEnds = [&field, &entryAt, shown] {
    return shown == 0 ||
           (field.GetFeature(1).get() == entryAt(1).get() && field.GetFeature(shown).get() == entryAt(shown).get());
  };
  if (shown == count && sameEnds()) return;
  if (shown == count - 1 && sameEnds()) {
    if (const QARISpecObject_var last = entryAt(count)) field.AddFeature(last, QARUnicodeString());
    return;
  }
  field.RemoveAllFeatures();
  for (int i = 1; i <= count; ++i) {
    const QARISpecObject_var entry = entryAt(i);
    if (!entry) break;
    field.AddFeature(entry, QARUnicodeString());
  }
}
