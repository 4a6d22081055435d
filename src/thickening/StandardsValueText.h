// The value texts of the smoothing mode and of the regularisation in the standards files, as the
// shell, thickness and thick-surface adaptors of the standards export read and write them:
// smoothing "None" 0, "Manual" 1, "Automatic" 2; regularisation "Local" 1, "Global" 2.
#pragma once

#include "qar/objectmodeler.h"
#include "qar/strings.h"

// The number of text for the parameter name: only the smoothing parameter's texts convert for it,
// and only the regularisation's for that one. E_FAIL, value untouched, for another name or text.
HRESULT GetValueFromString(const char* smoothingName, const char* regularizationName, const QARString& name,
                           const QARString& text, int& value);
// The text of value for the parameter name; E_FAIL, text untouched, for another name or value.
HRESULT GetStringFromValue(const char* smoothingName, const char* regularizationName, const QARString& name,
                           QARString& text, int value);
