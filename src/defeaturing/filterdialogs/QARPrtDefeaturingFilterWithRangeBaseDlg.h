// QARPrtDefeaturingFilterWithRangeBaseDlg: the base of the filter dialogs whose values are ranges:
// a minimum and a maximum, each with its activity box and its parameter field. The range
// "Default" fills the basic frame.
#pragma once

#include "defeaturing/filterdialogs/QARPrtDefeaturingFilterBaseDlg.h"

class QARPrtDefeaturingFilterWithRangeBaseDlg : public QARPrtDefeaturingFilterBaseDlg {
  QAR_DECLARE_CLASS(QARPrtDefeaturingFilterWithRangeBaseDlg)
 public:
  QARPrtDefeaturingFilterWithRangeBaseDlg(const QARString& name, QARCommand* father, int more, QARDlgStyle style);
  ~QARPrtDefeaturingFilterWithRangeBaseDlg() override;
  QARString GetResourceFilename(int index) const override;
  void Clean() override {}

  // The range of that name, made when missing; both bounds bound together, once. A name a single
  // value has is refused.
  void SetRangeParams(const QARUnicodeString& name, const QARIQvoParm_var& minimum, const QARIQvoParm_var& maximum);
  void SetMinActivity(const QARUnicodeString& name, bool on);
  void SetMaxActivity(const QARUnicodeString& name, bool on);
  QARDlgCheckButton* GetMinActivity(const QARUnicodeString& name);
  QARDlgCheckButton* GetMaxActivity(const QARUnicodeString& name);
  QARQvoParamFrame* GetMinValueFrame(const QARUnicodeString& name);
  QARQvoParamFrame* GetMaxValueFrame(const QARUnicodeString& name);
  QARDlgFrame* GetEditRangeFrame(const QARUnicodeString& name);
  // The frame of a range in parent (null: the basic frame), made once; parent gives the frame.
  QARDlgFrame* CreateEditRangeFrame(const QARUnicodeString& name, QARDlgFrame*& parent, QARDlgStyle style);

 protected:
  // A kind's resource files: its own first, then this base's.
  QARString KindResourceFilename(const char* own, int index) const;
  void InternalBuildLayout() override;
  void UpdateRangeVisibility(Records::Range& range) override;
  // "Default", or the filter's resource "DefaultRange.ExternalName".
  QARUnicodeString GetDefaultRangeExternalName() const;
  // A range filling a frame of the "More" part (nothing without one).
  void BuildAdvancedRange(const QARUnicodeString& name);

 private:
  // The box of a range's bound (member bound) checked or not, and the frames shown after it.
  void SetBoundActivity(const QARUnicodeString& name, QARDlgCheckButton* Records::Range::*bound, bool on);
};
