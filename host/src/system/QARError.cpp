// Host errors: construction and raising.
#include "qar/errors.h"

QAR_IMPLEMENT_CLASS(QARError, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")

QARError::QARError(const char* key, const char* catalog) : key_(key), catalog_(catalog) {}

QARError::QARError(const char* key, const char* catalog, const char* defaultText)
    : key_(key), catalog_(catalog), defaultText_(defaultText) {}

void QARError::Throw(const char* file, int line) {
  file_ = file ? file : "";
  line_ = line;
  throw this;
}

void QARThrowErrorNullVar(const char* interfaceName) {
  auto* error = new QARError("NullHandle", "QARSystemErrors", interfaceName);
  error->Throw(__FILE__, __LINE__);
}
