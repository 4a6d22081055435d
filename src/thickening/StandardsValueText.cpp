/*
 * Converts standards parameters between text and number by scanning one of two constant tables,
 * chosen by comparing the parameter's name. Both directions search the same rows, so a text
 * converted to a number converts back to the same text.
 */
#include "thickening/StandardsValueText.h"

#include <string>

#include "qar/features/shell.h"

namespace {

struct ValueText {
  int value;
  const char* text;
};
constexpr ValueText kSmoothing[] = {{0, strNone}, {1, strManual}, {2, strAutomatic}};
// There is no row for 0, the regularisation GiveSmoothingMode writes for an unsmoothed feature, so
// ToText answers E_FAIL for it.
constexpr ValueText kRegularization[] = {{1, strLocal}, {2, strGlobal}};

template <size_t N>
HRESULT ToValue(const ValueText (&table)[N], const QARString& text, int& value) {
  for (const ValueText& row : table)
    if (text == row.text) {
      value = row.value;
      return S_OK;
    }
  return E_FAIL;
}

template <size_t N>
HRESULT ToText(const ValueText (&table)[N], int value, QARString& text) {
  for (const ValueText& row : table)
    if (row.value == value) {
      text = row.text;
      return S_OK;
    }
  return E_FAIL;
}

}  // namespace

HRESULT GetValueFromString(const char* smoothingName, const char* regularizationName, const QARString& name,
                           const QARString& text, int& value) {
  // The smoothing name is compared first, so it wins if both names are equal.
  if (name == smoothingName) return ToValue(kSmoothing, text, value);
  if (name == regularizationName) return ToValue(kRegularization, text, value);
  return E_FAIL;
}

HRESULT GetStringFromValue(const char* smoothingName, const char* regularizationName, const QARString& name,
                           QARString& text, int value) {
  if (name == smoothingName) return ToText(kSmoothing, value, text);
  if (name == regularizationName) return ToText(kRegularization, value, text);
  return E_FAIL;
}
