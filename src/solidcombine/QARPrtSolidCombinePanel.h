// QARPrtSolidCombinePanel: the classic panel of solid combines: two component frames side by side,
// each with its profile field, its normal-to-profile check and its direction field. A pick in a
// field or a click on a check becomes a notification to the father command, which runs its
// selection states; checking normal to profile also makes the direction normal in the feature.
// The feature's profile and direction events keep the fields in step.
#pragma once

#include "framework/agents/ModelCallbackSet.h"
#include "framework/panels/QARPrtDialog.h"
#include "qar/features/solidcombine.h"

class SelectorField;

class QARPrtSolidCombinePanel : public QARPrtDialog {
 public:
  QARPrtSolidCombinePanel(const QARString& name, QARDlgStyle style);
  ~QARPrtSolidCombinePanel() override;
  QARPrtSolidCombinePanel(const QARPrtSolidCombinePanel&) = delete;
  QARPrtSolidCombinePanel& operator=(const QARPrtSolidCombinePanel&) = delete;

  QARString GetResourceFilename(int index) const override;
  // A null feature first stops following the previous one.
  void SetFeature(QARISpecObject_var feature);
  // Builds the controls, fills them from the feature, follows its events and shows itself.
  void Build();

  // ---- What the command sets (each does nothing without the control it touches) -----------------
  void SetFirstProfile(const QARISpecObject_var& profile) { SetProfile(1, profile); }
  void SetSecondProfile(const QARISpecObject_var& profile) { SetProfile(2, profile); }
  void SetFirstNormalState(unsigned long state, int notify) { SetNormalState(1, state, notify); }
  void SetSecondNormalState(unsigned long state, int notify) { SetNormalState(2, state, notify); }
  void SetFirstNormalSensitivity(int sensitivity);
  // The second component's normal-to-profile check.
  void SetModeComboSensitivity(int sensitivity);
  void SetFirstDirectionSensitivity(int sensitivity) { SetDirectionSensitivity(1, sensitivity); }
  void SetSecondDirectionSensitivity(int sensitivity) { SetDirectionSensitivity(2, sensitivity); }
  // The component (1 or 2) the next direction change of the feature concerns.
  void SetNormalComponent(int component) { normalComponent_ = component; }
  int GetNormalComponent() const { return normalComponent_; }
  // Takes the focus from the four fields, then gives it (on) to field number: 1 first profile,
  // 2 second profile, 3 first direction, 4 second direction; another number gives it to none.
  void ManageSelectorFocus(int on, int number);

 private:
  // The controls of one component.
  struct Component {
    QARDlgFrame* frame = nullptr;
    SelectorField* profile = nullptr;
    QARDlgCheckButton* normal = nullptr;
    SelectorField* direction = nullptr;
  };
  enum FeatureCallback { kFirstDirectionCB, kFirstProfileCB, kSecondDirectionCB, kSecondProfileCB, kCallbacks };

  void CreateControls();
  void WireControls();
  void SetSelectorLabels();
  void ShowDirection(int component);
  void RefreshProfile(int component);
  void SubscribeFeatureEvents(int on);
  void OnDirectionModified();
  void OnNormalChecked(int component);
  void SetProfile(int component, const QARISpecObject_var& profile);
  void SetNormalState(int component, unsigned long state, int notify);
  void SetDirectionSensitivity(int component, int sensitivity);
  Component& Of(int component) { return component == 1 ? first_ : second_; }
  // Whether the component's normal-to-profile option cannot be taken.
  bool NormalUnavailable(int component) const;

  void FirstProfileSelected(QARCommand*, QARNotification*, void*);
  void SecondProfileSelected(QARCommand*, QARNotification*, void*);
  void FirstDirectionSelected(QARCommand*, QARNotification*, void*);
  void SecondDirectionSelected(QARCommand*, QARNotification*, void*);
  void FirstNormalModified(QARCommand*, QARNotification*, void*) { OnNormalChecked(1); }
  void SecondNormalModified(QARCommand*, QARNotification*, void*) { OnNormalChecked(2); }

  QARISpecObject_var feature_;
  QARDlgFrame* mainFrame_ = nullptr;
  Component first_;
  Component second_;
  int normalComponent_ = 0;
  ModelCallbackSet featureCallbacks_{kCallbacks};
};
