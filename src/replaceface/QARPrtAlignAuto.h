// QARPrtAlignAuto: the journal of a replace-face feature's changes, an extension of every feature
// of late type "Align". Each operation writes the call an automation script would make: the
// creation on the part's shape factory, the other entries on the feature.
#pragma once

#include "replaceface/QARIPrtAlignAuto.h"

class QARPrtAlignAuto : public QARIPrtAlignAuto {
  QAR_DECLARE_CLASS(QARPrtAlignAuto)
 public:
  QARPrtAlignAuto() = default;
  ~QARPrtAlignAuto() override = default;

  void put_SplittingSide() override;
  void AddRemoveFace(const QARISpecObject_var& face) override;
  void DeleteRemoveFace(const QARISpecObject_var& face) override;
  void AddSplitPlane(const QARISpecObject_var& surface) override;
  void SetObjectToAlign(const QARISpecObject_var& volume) override;
  HRESULT AddNewReplaceFace() override;

 private:
  // method on the feature with the reference of face (of the cell it designates).
  void JournalFace(const char* method, const QARISpecObject_var& face);
};
