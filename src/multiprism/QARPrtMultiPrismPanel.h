// QARPrtMultiPrismPanel: the classic panel of multi-pads and multi-pockets. The domains are listed
// with their numbers, names and thicknesses; the user selects one or several of them and edits the
// first limit's length (main part) and the second limit's (More part) of all of them at once, and
// the direction shared by every domain (normal to the profile or along an element, reversible).
// The two length editors show the domain manager's free parameters, not the feature's: the
// manager writes what is typed into the selected domains. The panel keeps no selection of its
// own; its list only shows the manager's.
#pragma once

#include <vector>

#include "framework/agents/ModelCallbackSet.h"
#include "framework/panels/QARPrtDialog.h"
#include "qar/features/multiprism.h"
#include "qar/knowledge.h"

class QARDlgMultiList;
class QARPrtMultiPrismDomainMgr;
class QARQvoParamFrame;
class SelectorField;

class QARPrtMultiPrismPanel : public QARPrtDialog {
 public:
  // kind: 0 multi-pad, 1 multi-pocket.
  QARPrtMultiPrismPanel(const QARString& name, int kind);
  ~QARPrtMultiPrismPanel() override;
  QARPrtMultiPrismPanel(const QARPrtMultiPrismPanel&) = delete;
  QARPrtMultiPrismPanel& operator=(const QARPrtMultiPrismPanel&) = delete;

  QARString GetResourceFilename(int index) const override;
  void RequestDelayedDestruction() override;

  // A null feature first stops following the previous one's direction.
  void SetMultiPrism(const QARIMultiPrism_var& feature);
  // Builds, fills from the feature and the domain manager, follows the direction, shows itself.
  void Initialize();
  // The list's selection becomes the domain manager's, and the editors show its lengths.
  void SelectDomains();
  // The thickness of each selected domain written anew.
  void UpdateThickness();

 private:
  enum ModelCallback { kDirectionCB, kReverseCB, kModelCallbacks };
  // The controls of one limit: the first in the main part, the second in the More part.
  struct LimitControls {
    QARDlgFrame* frame = nullptr;
    QARDlgLabel* typeLabel = nullptr;
    QARDlgCombo* combo = nullptr;
    QARDlgLabel* valueLabel = nullptr;
    QARQvoParamFrame* editor = nullptr;
    QARDlgLabel* limitLabel = nullptr;
    SelectorField* selector = nullptr;
    QARDlgLabel* offsetLabel = nullptr;
  };

  static QARPrtMultiPrismDomainMgr* DomainMgr();
  void BuildLayout();
  void BuildLimit(LimitControls& controls, QARDlgFrame* parent, const char* prefix, const QARIQvoParm_var& length);
  void Subscribe();
  void FillDomainsList();
  // "..." unless both limits of the domain are dimensions: their lengths' sum, as a length shows.
  QARUnicodeString ThicknessOf(int domain);
  void InitializeLimit(LimitControls& controls, int kind, const QARISpecObject_var& element);
  void AdaptToType(LimitControls& controls);
  void UpdateValues();
  void ShowDirection();
  void ManageCallbacks(int on);

  void ModifyEndType(QARCommand*, QARNotification*, void*);
  void ModifyStartType(QARCommand*, QARNotification*, void*);
  void ModifyEndSel(QARCommand*, QARNotification*, void*);
  void ModifyStartSel(QARCommand*, QARNotification*, void*);
  void ModifyNormal(QARCommand*, QARNotification*, void*);
  void ModifyDirSel(QARCommand*, QARNotification*, void*);
  void PushReverseDir(QARCommand*, QARNotification*, void*);
  void ModifyDomainSelection(QARCommand*, QARNotification*, void*);
  // The notification of the limit kind the combo's line names; the up-to-next line only for a
  // multi-pocket.
  void SendLimitType(const LimitControls& controls, int limit);

  int kind_;
  QARIMultiPrism_var feature_;
  LimitControls end_;
  LimitControls start_;
  QARDlgFrame* directionFrame_ = nullptr;
  QARDlgFrame* normalFrame_ = nullptr;
  QARDlgFrame* reverseFrame_ = nullptr;
  QARDlgFrame* domainFrame_ = nullptr;
  QARDlgMultiList* domainList_ = nullptr;
  SelectorField* directionSelector_ = nullptr;
  QARDlgPushButton* reverseButton_ = nullptr;
  QARDlgCheckButton* normalCheck_ = nullptr;
  QARIQvoParm_var scratch_;  // turns a length into its display text
  ModelCallbackSet modelCallbacks_{kModelCallbacks};
};
