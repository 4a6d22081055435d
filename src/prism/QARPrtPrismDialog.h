// QARPrtPrismDialog: the classic definition panel of pads and pockets. It builds the limit, profile,
// symmetry, direction and thin controls from the feature, carries every user action to its
// definition command (a notification, or a change of the feature followed by a shape update) and
// follows the feature's model events. A derived panel places its top-level frames.
#pragma once

#include "framework/agents/ModelCallbackSet.h"
#include "framework/panels/QARPrtDialog.h"
#include "prism/KeptPrismGeometry.h"
#include "qar/features/prism.h"
#include "qar/features/spec.h"
#include "qar/guimenus.h"

class QARPrtStyleSketchBasedManager;
class QARQvoParamFrame;
class SelectorField;

class QARPrtPrismDialog : public QARPrtDialog {
  QAR_DECLARE_CLASS(QARPrtPrismDialog)
 public:
  // type: 0 pad, 1 pocket. withMore 1 gives the panel its More part.
  QARPrtPrismDialog(const QARString& name, int type, QARDlgStyle style, int withMore = 1);
  ~QARPrtPrismDialog() override;

  // Takes the selectors' 3D labels out of the view, then hands the panel to the host.
  void RequestDelayedDestruction() override;
  // "QARPrtPrismDialog", then the base panel's chain.
  QARString GetResourceFilename(int index) const override;

  // Builds the controls from the feature, sets them from it and starts following its events.
  virtual void Initialize();
  virtual void BuildLayout();
  // The profile may have changed under the panel (a stacked sketch command, for instance).
  virtual void Refresh();
  // on != 0 subscribes the model callbacks not yet subscribed; 0 removes them all.
  virtual void ManageModelCB(int on);
  virtual void SetAttachements();
  // Check states (QARDlgCheck / QARDlgUncheck), set without notification; 0 without the control.
  virtual void SetSymState(unsigned long state);
  virtual unsigned long GetSymState();
  virtual void SetNormalState(unsigned long state);
  virtual unsigned long GetNormalState();
  // Limit kinds (0..5) shown by the kind combos; -1 when no line stands for the kind.
  virtual void SetEndTypeSelect(int kind);
  virtual int GetEndTypeSelect();
  virtual void SetStartTypeSelect(int kind);
  virtual int GetStartTypeSelect();
  // Gives (on != 0) or takes the selection focus of a field: 1 first-limit element, 2 second-limit
  // element, 3 profile, 4 direction.
  virtual void SetSelectLook(int field, int on);
  virtual void AdaptToEndType();
  virtual void AdaptToStartType();
  virtual void AdaptToProfile();

  // The command also becomes the panel's father in the command tree, so that what the panel sends
  // reaches it.
  void SetFatherCommand(QARCommand* command);
  // A null feature first stops following the previous one.
  void SetPrism(const QARIPrism_var& prism);
  void SetProfile(const QARISpecObject_var& profile);
  // The profile menu fits the profile: without a sketch behind it, no way to its definition.
  void SetProfileCtxMenu();
  // code 0: the thin options are off and insensitive; 1: "ChkThin" sensitive again.
  void AdaptThinProperty(int& code);
  // Sets "ChkNormal" with notification, as if the user had clicked it.
  void SetNormalStateToProfileSensitivity(unsigned long state);
  void SetNormalToProfileSensitivity(unsigned long sensitivity);

  // 0 none, 1 the side of a single open contour, 2 the outer side of an adding pocket.
  int GetReverseSideMode() const { return reverseSideMode_; }

 protected:
  // The controls of one limit: "End" (first limit) or "Start" (second limit).
  struct LimitControls {
    QARDlgFrame* frame = nullptr;
    QARDlgLabel* typeLabel = nullptr;
    QARDlgCombo* combo = nullptr;
    QARDlgLabel* valueLabel = nullptr;
    QARQvoParamFrame* lengthEditor = nullptr;
    QARDlgLabel* elementLabel = nullptr;
    SelectorField* selector = nullptr;
    QARDlgLabel* offsetLabel = nullptr;
    QARQvoParamFrame* offsetEditor = nullptr;
    QARDlgSelectorList* list = nullptr;  // the selector's own list
    int layout = 0;                      // 0 not laid out, 2 dimension, 4 up to an element
  };

  // Profile actions for derived panels: run the sketcher on an existing profile or create one;
  // edit the profile.
  void PushProf(QARCommand* sender, QARNotification* notification, void* data);
  void PushItemProf(QARCommand* sender, QARNotification* notification, void* data);
  // The reverse-direction button and the second-limit selector, for derived layouts.
  void PushReverseDir(QARCommand*, QARNotification*, void*);
  void ModifyStartSel(QARCommand*, QARNotification*, void*);
  // The selectors' 3D label texts (the base library's switch prt_ui_modification).
  void InitLabels();

  const QARIPrism_var& GetPrism() const { return prism_; }
  LimitControls& GetEndControls() { return end_; }
  LimitControls& GetStartControls() { return start_; }
  QARDlgFrame* GetDirectionFrame() const { return directionFrame_; }
  QARDlgFrame* GetSymmetryFrame() const { return symmetryFrame_; }
  QARDlgFrame* GetReverseFrame() const { return reverseFrame_; }
  QARDlgFrame* GetProfileFrame() const { return profileFrame_; }
  QARDlgFrame* GetThinFrame() const { return thinFrame_; }
  QARDlgLabel* GetSpacerLabel() const { return spacerLabel_; }
  // Created by panels that show an icon beside the second limit; hidden once its element is given.
  void SetStartLimitIconLabel(QARDlgLabel* label) { startLimitIconLabel_ = label; }

 private:
  enum ModelCallbackIndex {
    kSymCB,
    kDirectionCB,
    kReverseCB,
    kEndTypeCB,
    kEndOffsetCB,
    kEndInitCB,
    kStartTypeCB,
    kStartOffsetCB,
    kStartInitCB,
    kProfileCB,
    kModelCallbackCount
  };

  void BuildLimitFrame(LimitControls& limit, int limitIndex, const char* prefix, QARDlgFrame* column);
  // The offset editor exists once the limit's kind is not a dimension.
  void BuildOffsetEditor(LimitControls& limit, int limitIndex, const char* name);
  void BuildThinOptions();
  void FillKindCombo(QARDlgCombo* combo, int limitIndex, const char* keyPrefix);
  void AttachLimitFrame(LimitControls& limit, int limitIndex);
  void SwitchLimitLayout(LimitControls& limit, int layout);
  void AdaptToLimitType(LimitControls& limit, int kind, bool withSymmetry);
  void SetLimitTypeSelect(QARDlgCombo* combo, int limitIndex, int kind);
  int GetLimitTypeSelect(QARDlgCombo* combo, int limitIndex);
  void ModifyLimitType(LimitControls& limit, int limitIndex);
  void ShowLimitElement(LimitControls& limit, int limitIndex);
  // The current definition command's manager when it is a pad and pocket one, else null.
  QARPrtStyleSketchBasedManager* GetStyleManager() const;
  // The menus of the selectors: a limit element of kind 4 takes surfaces, of another kind planes.
  static QARGuiContextualMenuData DirectionMenu();
  static QARGuiContextualMenuData LimitElementMenu(int kind);
  static const QARGuiContextualMenuData& ProfileMenu(bool withProfileDefinition);
  void SetProfileCtxMenu(const KeptPrismGeometry::ProfileSummary& summary);
  void AttachControlCallbacks();

  // Control callbacks.
  void ModifySym(QARCommand*, QARNotification*, void*);
  void ModifyNormal(QARCommand*, QARNotification*, void*);
  void ModifyDirSel(QARCommand*, QARNotification*, void*);
  void ModifyEndType(QARCommand*, QARNotification*, void*);
  void ModifyEndSel(QARCommand*, QARNotification*, void*);
  void ModifyStartType(QARCommand*, QARNotification*, void*);
  void ModifyProfile(QARCommand*, QARNotification*, void*);
  void PushReverseSide(QARCommand*, QARNotification*, void*);
  void ModifyThinCheck(QARCommand*, QARNotification*, void*);
  void ModifyNeutralFiber(QARCommand*, QARNotification*, void*);
  void ModifyMergeThin(QARCommand*, QARNotification*, void*);

  // Model callbacks.
  void UpdateSym();
  void UpdateDirection();
  void UpdateEndType();
  void UpdateStartType();
  void UpdateEndInit();
  void UpdateStartInit();
  void UpdateProfile();
  void UpdateEndOffset() {}
  void UpdateStartOffset() {}

  int featureType_;
  int reverseSideMode_ = 0;
  QARIPrism_var prism_;
  // What the panel shows of the profile, read once per change of it with the prism's followers;
  // shown again when an edit of the profile or an undo dropped it.
  KeptPrismGeometry profileReading_{[this] { Refresh(); }};
  QARDlgFrame* mainColumn_ = nullptr;
  QARDlgFrame* moreColumn_ = nullptr;
  QARDlgFrame* directionFrame_ = nullptr;
  LimitControls end_;
  LimitControls start_;
  QARDlgFrame* symmetryFrame_ = nullptr;
  QARDlgFrame* reverseFrame_ = nullptr;
  QARDlgFrame* profileFrame_ = nullptr;
  QARDlgFrame* normalFrame_ = nullptr;
  SelectorField* profileSelector_ = nullptr;
  // The menu last given to the profile field (the one it was built with counts as none).
  const QARGuiContextualMenuData* profileMenuSet_ = nullptr;
  SelectorField* directionSelector_ = nullptr;
  QARDlgLabel* directionLabel_ = nullptr;
  QARDlgPushButton* reverseDirButton_ = nullptr;
  QARDlgPushButton* reverseSideButton_ = nullptr;
  QARDlgCheckButton* normalCheck_ = nullptr;
  QARDlgCheckButton* symmetryCheck_ = nullptr;
  QARDlgSelectorList* directionList_ = nullptr;
  QARDlgSelectorList* profileList_ = nullptr;
  QARDlgFrame* thinFrame_ = nullptr;
  QARQvoParamFrame* thickness1Editor_ = nullptr;
  QARQvoParamFrame* thickness2Editor_ = nullptr;
  QARDlgCheckButton* thinCheck_ = nullptr;
  QARDlgCheckButton* fiberCheck_ = nullptr;
  QARDlgCheckButton* mergeCheck_ = nullptr;
  QARDlgLabel* thickness1Label_ = nullptr;
  QARDlgLabel* thickness2Label_ = nullptr;
  QARDlgLabel* spacerLabel_ = nullptr;
  QARDlgLabel* startLimitIconLabel_ = nullptr;
  ModelCallbackSet modelCallbacks_{kModelCallbackCount};
};
