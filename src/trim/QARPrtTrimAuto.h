// QARPrtTrimAuto: the journal of a trim's changes, made on the stack for one entry. Each operation
// writes the call a macro would make on the trim's automation object: its faces to remove and to
// keep, added or withdrawn (alone or with their adjacent face), and its two operands.
#pragma once

#include "qar/features/spec.h"

class QARPrtTrimAuto : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARPrtTrimAuto)
 public:
  explicit QARPrtTrimAuto(const QARISpecObject_var& feature);
  ~QARPrtTrimAuto() override = default;
  QARPrtTrimAuto(const QARPrtTrimAuto&) = delete;
  QARPrtTrimAuto& operator=(const QARPrtTrimAuto&) = delete;

  // kind "REMOVE" for the faces to remove, any other for the faces to keep; the adjacent face may
  // be null. Both answer 0.
  HRESULT AddFace(const QARISpecObject_var& face, const QARISpecObject_var& adjacent, const char* kind);
  HRESULT WithdrawFace(const QARISpecObject_var& face, const QARISpecObject_var& adjacent, const char* kind);
  // E_FAIL for a null operand, otherwise 1, whether a journal records or not.
  HRESULT SetOperatedObject(const QARISpecObject_var& object);
  HRESULT SetOperatingVolume(const QARISpecObject_var& volume);

 private:
  void Write(const char* method, const QARISpecObject_var& first, const QARISpecObject_var& second);

  const char* className_;
  QARBaseUnknown_var feature_;
};
