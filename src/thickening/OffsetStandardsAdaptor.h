// What the standards adaptors of the features that thicken or hollow a solid share: the key of a
// parameter is the feature word, a full stop and the name; the smoothing mode and the
// regularisation are written as their texts.
#pragma once

#include <string>

#include "qar/features/shell.h"
#include "thickening/StandardsValueText.h"

template <const char* Word, const char* Smoothing, const char* Regularization>
class OffsetStandardsAdaptor : public QARIPSDXMLStandards {
 public:
  HRESULT GetStandardKey(const QARString& name, QARString& key) override {
    key = QARString(std::string(Word) + "." + name.CastToCharPtr());
    return S_OK;
  }
  HRESULT GetValueFromString(const QARString& name, const QARString& text, int& value) override {
    return ::GetValueFromString(Smoothing, Regularization, name, text, value);
  }
  HRESULT GetStringFromValue(const QARString& name, QARString& text, int& value) override {
    return ::GetStringFromValue(Smoothing, Regularization, name, text, value);
  }
};
