// QARPrtRemoveFaceAuto: the journal of a remove-face feature's changes, an extension of every
// feature of late type "RemoveFace". Each operation writes the call an automation script would
// make: the creation on the part's shape factory, the face entries on the feature.
#pragma once

#include "removeface/journal/QARIPrtRemoveFaceAuto.h"

class QARPrtRemoveFaceAuto : public QARIPrtRemoveFaceAuto {
  QAR_DECLARE_CLASS(QARPrtRemoveFaceAuto)
 public:
  QARPrtRemoveFaceAuto() = default;
  ~QARPrtRemoveFaceAuto() override = default;

  void put_KeepFace(const QARISpecObject_var& face) override;
  void put_RemoveFace(const QARISpecObject_var& face) override;
  void remove_KeepFace(const QARISpecObject_var& face) override;
  void remove_RemoveFace(const QARISpecObject_var& face) override;
  void AddNewRemoveFace() override;

 private:
  // method on the feature with the face's reference; nothing for a null face.
  void JournalFace(const char* method, const QARISpecObject_var& face);
};
