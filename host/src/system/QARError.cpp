// Host errors: construction, message parameters and text, history and raising; the meta-classes
// of the error classes declared from the table.
#include <string>

#include "qar/catalogs.h"
#include "qar/errors.h"
#include "qar/records.h"
#include "qar/trace.h"

QAR_IMPLEMENT_CLASS(QARError, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARMfErrUpdate, QARError, TypeOfClass_Implementation, "QARNull", "QARHost")

#define QAR_IMPLEMENT_PLAIN_ERROR(Class, Form) \
  QAR_IMPLEMENT_CLASS(Class, QARError, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_PLAIN_ERROR_CLASSES(QAR_IMPLEMENT_PLAIN_ERROR)
#undef QAR_IMPLEMENT_PLAIN_ERROR

QARError::QARError(const char* key, const char* catalog) : key_(key), catalog_(catalog) {}

QARError::QARError(const char* key, const char* catalog, const char* defaultText)
    : key_(key), catalog_(catalog), defaultText_(defaultText) {}

QARError::QARError(int id, const char* key, const char* catalog) : id_(id), key_(key), catalog_(catalog) {}
QARError::QARError() = default;
QARError::~QARError() = default;

void QARError::SetNLSParameters(int count, const QARUnicodeString* parameters) {
  parameters_.assign(parameters, parameters + (parameters && count > 0 ? count : 0));
}

QARUnicodeString QARError::GetNLSMessage() const {
  if (key_.IsNull()) return defaultText_;
  QARUnicodeString message =
      QARMsgCatalog::BuildMessage(catalog_, key_, GetNLSParameters(), GetNLSParametersCount(), defaultText_);
  QARNoteMessageOrigin(message, catalog_.CastToCharPtr(), key_.CastToCharPtr(), id_);
  return message;
}

void QARError::PrintHistory() const {
  static const QARTrace trace("QARERRORS", "Host error history");
  if (!trace.IsActive()) return;
  std::string where = file_.IsNull() ? std::string("(not raised)") : file_.str() + ":" + std::to_string(line_);
  trace.TraPutLN(QARString(std::string(IsA()) + " " + catalog_.str() + "." + key_.str() + " id " + std::to_string(id_) +
                           " raised at " + where + ": " + GetNLSMessage().str()));
}

void QARError::Throw(const char* file, int line) {
  file_ = file ? file : "";
  line_ = line;
  throw this;
}

void QARThrowErrorNullVar(const char* interfaceName) {
  auto* error = new QARError("NullHandle", "QARSystemErrors");
  QARUnicodeString name(interfaceName);
  error->SetNLSParameters(1, &name);
  error->Throw(__FILE__, __LINE__);
}
