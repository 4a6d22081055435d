// Host errors: QARError objects are reference counted, raised with Throw and caught in the host's
// error blocks (a C++ try/catch on QARError*, or QARXHContext). The catcher owns the caught error
// and releases it with Flush. An error names its message by catalog and key, with parameters.
#pragma once

#include <utility>
#include <vector>

#include "qar/lists.h"
#include "qar/objectmodeler.h"
#include "qar/strings.h"

class QARError : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARError)
 public:
  QARError();
  QARError(const char* key, const char* catalog);
  QARError(const char* key, const char* catalog, const char* defaultText);
  QARError(int id, const char* key, const char* catalog);
  // Destroyed in the platform: its texts' code is compiled once there, not in every unit that
  // makes or derives an error.
  ~QARError() override;

  int GetId() const { return id_; }
  const QARString& GetKey() const { return key_; }
  const QARString& GetCatalog() const { return catalog_; }
  const QARUnicodeString& GetDefaultText() const { return defaultText_; }

  // The message parameters, {1} to {count} in the catalog text (numbers already written as text).
  void SetNLSParameters(int count, const QARUnicodeString* parameters);
  int GetNLSParametersCount() const { return static_cast<int>(parameters_.size()); }
  const QARUnicodeString* GetNLSParameters() const { return parameters_.data(); }
  // The message shown to the user: the catalog text of the key with the parameters in place
  // (see QARMsgCatalog::BuildMessage for a missing key).
  QARUnicodeString GetNLSMessage() const;
  // Writes the error's class, key, where it was raised and its message to the trace "QARERRORS".
  void PrintHistory() const;

  // Raises the error: the thrower gives up its reference, the catcher Flushes it.
  [[noreturn]] void Throw(const char* file = nullptr, int line = 0);
  // Releases a caught error.
  void Flush() { Release(); }

 protected:
  int id_ = 0;
  QARString key_;
  QARString catalog_;
  QARUnicodeString defaultText_;
  std::vector<QARUnicodeString> parameters_;
  QARString file_;
  int line_ = 0;
};

// The error classes that add nothing to QARError but their name, their meta-class and the shape of
// their constructor: IdKeyCatalog (id, key, catalog) or KeyIdCatalog (key, id, catalog).
#define QAR_PLAIN_ERROR_CLASSES(X)                  \
  X(QARBasicTopInputError, IdKeyCatalog)            \
  X(QARMfErrImportCreation, IdKeyCatalog)           \
  X(QARMfErrInOutCycle, IdKeyCatalog)               \
  X(QARMfErrInternalError, IdKeyCatalog)            \
  X(QARMfErrSelfDescendingImport, IdKeyCatalog)     \
  X(QARPrtAutoFilletInputError, IdKeyCatalog)       \
  X(QARPrtBooleanInputError, IdKeyCatalog)          \
  X(QARPrtCloseInputError, IdKeyCatalog)            \
  X(QARPrtContextuelInputError, IdKeyCatalog)       \
  X(QARPrtDraftBSInputError, IdKeyCatalog)          \
  X(QARPrtDraftInputError, IdKeyCatalog)            \
  X(QARPrtFilletInputError, IdKeyCatalog)           \
  X(QARPrtFunctionalFilletInputError, IdKeyCatalog) \
  X(QARPrtHoleInputError, IdKeyCatalog)             \
  X(QARPrtInputError, IdKeyCatalog)                 \
  X(QARPrtInternalError, IdKeyCatalog)              \
  X(QARPrtLimitInputError, IdKeyCatalog)            \
  X(QARPrtMultiPrismInputError, IdKeyCatalog)       \
  X(QARPrtOffsetInputError, IdKeyCatalog)           \
  X(QARPrtPatternInputError, KeyIdCatalog)          \
  X(QARPrtPrismInputError, IdKeyCatalog)            \
  X(QARPrtProfileInputError, IdKeyCatalog)          \
  X(QARPrtRemoveFaceInputError, IdKeyCatalog)       \
  X(QARPrtRevolInputError, IdKeyCatalog)            \
  X(QARPrtShellInputError, IdKeyCatalog)            \
  X(QARPrtSketchInputError, IdKeyCatalog)           \
  X(QARPrtSolidCombineInputError, IdKeyCatalog)     \
  X(QARPrtSplitInputError, IdKeyCatalog)            \
  X(QARPrtSweepInputError, IdKeyCatalog)            \
  X(QARPrtThicknessInputError, IdKeyCatalog)        \
  X(QARPrtThreadInputError, IdKeyCatalog)           \
  X(QARPrtTrimInputError, IdKeyCatalog)             \
  X(QARReportConnexityError, IdKeyCatalog)          \
  X(QARReportInternalError, IdKeyCatalog)           \
  X(QARTopObjInternalError, IdKeyCatalog)

#define QAR_ERROR_CONSTRUCTOR_IdKeyCatalog(Class) \
  Class(int id, const char* key, const char* catalog) : QARError(id, key, catalog) {}
#define QAR_ERROR_CONSTRUCTOR_KeyIdCatalog(Class) \
  Class(const char* key, int id, const char* catalog) : QARError(id, key, catalog) {}

#define QAR_DECLARE_PLAIN_ERROR(Class, Form) \
  class Class : public QARError {            \
    QAR_DECLARE_CLASS(Class)                 \
   public:                                   \
    Class() = default;                       \
    QAR_ERROR_CONSTRUCTOR_##Form(Class)      \
  };
QAR_PLAIN_ERROR_CLASSES(QAR_DECLARE_PLAIN_ERROR)
#undef QAR_DECLARE_PLAIN_ERROR

// The update error: what a failed update reports, with the diagnostic shown to the user, the
// feature it is about and the features found sick. It holds a reference on each feature.
class QARMfErrUpdate : public QARError {
  QAR_DECLARE_CLASS(QARMfErrUpdate)
 public:
  QARMfErrUpdate() = default;
  QARMfErrUpdate(int id, const char* key, const char* catalog) : QARError(id, key, catalog) {}

  // Empty when the update gave no diagnostic.
  const QARUnicodeString& GetDiagnostic() const { return diagnostic_; }
  void SetDiagnostic(const QARUnicodeString& diagnostic) { diagnostic_ = diagnostic; }
  // The feature library's code of what the update found wrong; 0 when it gave none.
  int GetDiagnosis() const { return diagnosis_; }
  void SetDiagnosis(int diagnosis) { diagnosis_ = diagnosis; }

  // The feature the error is about (no reference added for the caller), or null.
  QARBaseUnknown* GetAssociatedFeature() const { return associatedFeature_.get(); }
  void SetAssociatedFeature(QARBaseUnknown* feature) { associatedFeature_ = feature; }

  // A copy of the list, the caller's.
  QARListValQARBaseUnknown_var GetSickFeatures() const { return sickFeatures_; }
  void AddSickFeature(QARBaseUnknown* feature) { sickFeatures_.Append(QARBaseUnknown_var(feature)); }
  void RemoveSickFeature(QARBaseUnknown* feature) { sickFeatures_.RemoveValue(QARBaseUnknown_var(feature)); }

 private:
  QARUnicodeString diagnostic_;
  int diagnosis_ = 0;
  QARBaseUnknown_var associatedFeature_;
  QARListValQARBaseUnknown_var sickFeatures_;
};

// The host's error block: runs a piece of work and catches the QARError it raises; any other
// exception goes on up.
class QARXHContext {
 public:
  // Answers the error the work raised, now the caller's to Flush, or null when it raised none.
  template <class Work>
  static QARError* Catch(Work&& work) {
    try {
      std::forward<Work>(work)();
    } catch (QARError* error) {
      return error;
    }
    return nullptr;
  }
  // Releases the error the work raised; answers true when it raised none.
  template <class Work>
  static bool Guard(Work&& work) {
    QARError* error = Catch(std::forward<Work>(work));
    if (error) error->Flush();
    return error == nullptr;
  }
};
