// QARPrtThreadAuto: the journal of a thread's changes, an extension of every feature of late type
// "Thread". Each operation reads the value from the feature and writes the call an automation
// script would make; an entry that could not be filled is not handed to the journal at all.
#pragma once

#include "thread/QARIPrtThreadAuto.h"

class QARICallTrac2;

class QARPrtThreadAuto : public QARIPrtThreadAuto {
  QAR_DECLARE_CLASS(QARPrtThreadAuto)
 public:
  QARPrtThreadAuto();
  ~QARPrtThreadAuto() override = default;

  void AddNewThreadWithOutRef() override;
  void put_LateralFaceElement() override { WriteFace("put_LateralFaceElement", "LateralFace"); }
  void put_LimitFaceElement() override { WriteFace("put_LimitFaceElement", "LimitFace"); }
  void ReverseDirection() override;
  void put_Side() override;
  void put_Diameter() override { WriteReal("put_Diameter", &QARPrtThreadAuto::Diameter); }
  void put_Pitch() override { WriteReal("put_Pitch", &QARPrtThreadAuto::Pitch); }
  void put_Depth() override { WriteReal("put_Depth", &QARPrtThreadAuto::Depth); }
  void CreateStandardThreadDesignTable(int type) override;
  void SetExplicitPolarity() override;
  void CreateUserStandardDesignTable(QARUnicodeString& file, QARUnicodeString& name) override;

 private:
  void WriteFace(const char* method, const char* face);
  void WriteReal(const char* method, double (QARPrtThreadAuto::*value)());
  double Diameter();
  double Pitch();
  double Depth();
  // Fills the item of the active journal with method on the thread and hands it to the journal;
  // nothing without an active journal, without the thread's automation object or when filled answers
  // false (the item is then dropped).
  template <class Fill>
  void Write(const char* method, int argumentCount, Fill&& fill);

  int creationRecorded_ = 0;
  const char* interfaceName_;
};
