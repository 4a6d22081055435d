// QARPrtDefeaturingFilterWithRangeBasePanelVidWidget: the base of the filter widgets whose filters
// have ranges. It binds the range "Default" to the four controls every kind's style has and gives
// the kinds the binding of their own ranges. A bound switched off disables its field.
#pragma once

#include <string>

#include "defeaturing/vid/QARPrtDefeaturingFilterBasePanelVidWidget.h"

class QARPrtDefeaturingFilterWithRangeBasePanelVidWidget : public QARPrtDefeaturingFilterBasePanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtDefeaturingFilterWithRangeBasePanelVidWidget)
 public:
  QARPrtDefeaturingFilterWithRangeBasePanelVidWidget(QARCommand* dialog, const QARString& name);
  QARPrtDefeaturingFilterWithRangeBasePanelVidWidget();
  ~QARPrtDefeaturingFilterWithRangeBasePanelVidWidget() override;

  // The range of that name, made when missing; both bounds bound together, once. A name a single
  // value has is refused.
  void SetRangeParams(const QARUnicodeString& name, const QARIQvoParm_var& minimum, const QARIQvoParm_var& maximum);
  void SetMinActivity(const QARUnicodeString& name, bool on);
  void SetMaxActivity(const QARUnicodeString& name, bool on);
  QARVidCtlCheckBox* GetMinActivity(const QARUnicodeString& name);
  QARVidCtlCheckBox* GetMaxActivity(const QARUnicodeString& name);

  void ChgDefaultMinActivity(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ChgDefaultMaxActivity(QARBaseUnknown* sender, QARSYPEventArgs* args);

 protected:
  void InitializeWidget() override;
  // The four "Default" controls, found in the style by the kinds.
  void RetrieveDefaultControls();
  void UpdateFrame(const QARUnicodeString& name);
  // A handler of a bound's box: the frames, then the notification.
  void RangeBoundChanged(const QARUnicodeString& name, bool minimum);
  // The four controls of a kind's range, which its style names "Min<stem>Check", "Max<stem>Check",
  // "Min<stem>Ctl" and "Max<stem>Ctl".
  struct RangeControls {
    std::string stem;
    QARVidCtlCheckBox* minCheck = nullptr;
    QARVidCtlCheckBox* maxCheck = nullptr;
    QARVidCtl* minFrame = nullptr;
    QARVidCtl* maxFrame = nullptr;
  };
  // The controls of stem found in the style.
  RangeControls FindRangeControls(const std::string& stem);
  // A kind's range on its controls, bound when the range has both parameters; the boxes then call
  // onMinimum and onMaximum.
  template <class Kind>
  void InitializeRange(const QARUnicodeString& name, const RangeControls& controls,
                       void (Kind::*onMinimum)(QARBaseUnknown*, QARSYPEventArgs*),
                       void (Kind::*onMaximum)(QARBaseUnknown*, QARSYPEventArgs*));
  // Binds the "Default" boxes to their handlers.
  void BindDefaultHandlers();

 private:
  // The box of a range's bound (member bound) checked or not, and the frames after it.
  void SetBoundActivity(const QARUnicodeString& name, QARVidCtlCheckBox* Records::Range::*bound, bool on);
  // The boxes' and frames' texts and the parameters' bindings of a range; false when its record
  // lacks a parameter (its boxes are then left unbound).
  bool LabelRange(Records::Range& range, QARVidCtlCheckBox* minCheck, QARVidCtlCheckBox* maxCheck, QARVidCtl* minFrame,
                  QARVidCtl* maxFrame, const char* minFrameName, const char* maxFrameName,
                  const QARUnicodeString& display, bool bindWithoutParameters);
  void InitializeDefaultComponent();
  QARUnicodeString GetDefaultRangeExternalName() const;

  QARVidCtlCheckBox* minimumActivity_ = nullptr;
  QARVidCtlCheckBox* maximumActivity_ = nullptr;
  QARVidCtl* minimumFrame_ = nullptr;
  QARVidCtl* maximumFrame_ = nullptr;
};

#include "framework/vid/QARPrtVidEventSubscription.h"

template <class Kind>
void QARPrtDefeaturingFilterWithRangeBasePanelVidWidget::InitializeRange(
    const QARUnicodeString& name, const RangeControls& controls,
    void (Kind::*onMinimum)(QARBaseUnknown*, QARSYPEventArgs*),
    void (Kind::*onMaximum)(QARBaseUnknown*, QARSYPEventArgs*)) {
  Records::Range* range = GetRecords().FindRange(name);
  if (!range || !controls.minCheck || !controls.maxCheck || !controls.minFrame || !controls.maxFrame) return;
  const QARUnicodeString display = FilterText(QARString((name.str() + ".NameOfRangedValues").c_str()));
  const std::string minFrameName = "Min" + controls.stem + "Ctl";
  const std::string maxFrameName = "Max" + controls.stem + "Ctl";
  if (!LabelRange(*range, controls.minCheck, controls.maxCheck, controls.minFrame, controls.maxFrame,
                  minFrameName.c_str(), maxFrameName.c_str(), display, false))
    return;
  Kind* kind = static_cast<Kind*>(this);
  QARPrtVidEventSubscription::Subscribe(controls.minCheck, QARVidCtlButton::CheckStateChanged(), kind, onMinimum);
  QARPrtVidEventSubscription::Subscribe(controls.maxCheck, QARVidCtlButton::CheckStateChanged(), kind, onMaximum);
}
