// QARPrtModifyPrismDFCom: the definition command of a drafted-filleted pad or pocket while its group
// is created. One panel edits the first length, the up-to-surface second limit, the draft and the
// three fillets; each change lays the four dress-ups again on the prism as the panel asks, and OK
// journals the group and deletes the dress-ups the user did not want.
#pragma once

#include "prism/QARPrtModifyPrismCom.h"

class QARPrtPrismDFPanel;
class QARPrtPrismDFPanelVid;
class QARPrtPrismDFPanelVidWidget;
class QARSYPEventArgs;

class QARPrtModifyPrismDFCom : public QARPrtModifyPrismCom {
  QAR_DECLARE_CLASS(QARPrtModifyPrismDFCom)
 public:
  // The four further handles are not read: the creation command hands the dress-ups over later
  // with SetDraftFilletFeatures.
  QARPrtModifyPrismDFCom(int createFlag, int pocketFlag, QARISpecObject_var prism, QARISpecObject_var draft,
                         QARISpecObject_var lateralFillet, QARISpecObject_var topFillet,
                         QARISpecObject_var bottomFillet);
  ~QARPrtModifyPrismDFCom() override;

  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  const char* GetResourceFilename(int index) const override;
  void BuildGraph() override;
  bool OkAction(void* data) override;
  bool ApplyAction(void* data) override;
  bool UpdateOKAction(void* data) override;
  // OK is refused while the prism or a dress-up of the group is in update error (creation only).
  bool UpdateOK(void* data) override;
  // The widget panel; null with the classic panel.
  QARVidFraDialog* GiveMyVidPanel() override;
  // The widget panel first (prism, dress-ups, events), then the pad and pocket initialisation.
  void Initialize() override;
  // The second limit's surface (data: the limit, 2 from the graph).
  bool ActSelRSur(void* data) override;
  // An interruption keeps the group as it stands: journaled as OK journals it, nothing deleted.
  void JournalWhatIsKept() override;

  // 1 follows the draft angle and the three radii, 0 stops following them.
  virtual void ManageDraftFilletCallbacks(int subscribe);

  // The group's dress-ups, from the creation command once it made them; handed to the panels.
  void SetDraftFilletFeatures(QARISpecObject_var draft, QARISpecObject_var lateralFillet, QARISpecObject_var topFillet,
                              QARISpecObject_var bottomFillet);
  // Brings the four dress-ups in line with the prism and the panel (Apply: journal 0); at OK
  // (journal 1) also journals the group, deletes the unwanted dress-ups and updates the part.
  // Answers false when the group failed before it could be journaled.
  bool UpdateDraftFillets(int journal);

  QARPrtPrismDFPanelVidWidget* GetDFVidWidget() const { return dfWidget_; }
  const QARISpecObject_var& GetDraft() const { return dressUps_[kDraft]; }
  const QARISpecObject_var& GetFillet(int index) const { return dressUps_[kLateral + index]; }

 protected:
  // Refused while the second limit still lacks its element; then the base's update counter
  // decides, any value but 0 letting the update through.
  bool IsUpdateAllowed() override;

 private:
  enum DressUp { kDraft, kLateral, kTop, kBottom, kDressUps };
  // Which dress-ups the user wants and where the draft's neutral element lies, read from the
  // panel that is shown.
  struct Choices {
    bool wanted[kDressUps] = {};
    bool neutralOnSecondLimit = false;
  };
  // What one rebuild of the group found, kept for its journal.
  struct GroupGeometry {
    QARISpecObject_var topFace;
    QARISpecObject_var neutral;
    QARMathVector pullingDirection;
    QARListValQARISpecObject_var draftFaces;
    QARListValQARISpecObject_var edges[kDressUps];  // per fillet
    bool missingDraft = false;                      // a wanted draft had no faces or no neutral element
  };

  Choices ReadChoices();
  // Steps 1 to 5 of UpdateDraftFillets: the dress-ups laid on the prism as the panel asks, each
  // deactivated when the group has nothing to dress.
  void LayGroup(GroupGeometry& geometry);
  // An interruption keeps the group as the panel last asked for it, where a change since the last
  // Apply (a reversal, a length) left it on a result the prism no longer has: it is laid again as
  // Apply lays it, silently, the part's current feature and the prism's error state left as the
  // interruption found them.
  void LayGroupAgain();
  // What the dress-ups hold as they stand, as a rebuild would have found it.
  GroupGeometry StandingGeometry();
  QARMathVector PullingDirection();
  // The first limit's cap of the prism's result featurized relative to the prism (null when the
  // result has none); topCell receives its access.
  QARISpecObject_var TopFace(QARBaseUnknown_var& topCell);
  QARISpecObject_var NeutralElement(bool onSecondLimit, QARBaseUnknown* topCell);
  // Steps of UpdateDraftFillets; each answers whether the dress-up was kept.
  bool DressDraft(const Choices& choices, GroupGeometry& geometry, QARBaseUnknown* topCell, bool& missingDraft);
  bool DressFillet(DressUp which, bool wanted, const QARISpecObject_var& last,
                   const QARListValQARISpecObject_var& draftFaces, QARListValQARISpecObject_var& edges);
  // OK's journal and clean-up: the group's lines, the unwanted dress-ups deleted, the part updated.
  void JournalGroup(const GroupGeometry& geometry);
  QARISpecObject_var PartOfTheGroup();
  // The group's lines as OK writes them, from what geometry found. A dress-up left inactive is
  // put in removal; with keepInactive it is written too, then deactivated.
  void JournalGroupLines(const GroupGeometry& geometry, bool keepInactive, QARListValQARBaseUnknown_var& removal);
  void JournalDraft(const GroupGeometry& geometry, QARBaseUnknown* part, QARBaseUnknown* nullReference);
  void JournalFillet(DressUp which, const QARListValQARISpecObject_var& edges, QARBaseUnknown* part,
                     QARBaseUnknown* nullReference);
  void ManageGroupError(QARError* error);
  bool IsActive(DressUp dressUp) const;
  void OnParmValueChangedCB();
  // The widget panel's OK and Preview follow the group; the main editor takes the focus once, when
  // the second limit is first given.
  void UpdateWidgetPanelButtons(bool complete) override;
  // The widget has one selector, the second limit's (field 2).
  void ManageWidgetFocus(int field, int on) override;
  void AddDFEventHandlers();
  void OnSecondLimitClickVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnDraftFilletCheckClickVid(QARBaseUnknown* sender, QARSYPEventArgs* args);

  QARPrtPrismDFPanel* dfPanel_ = nullptr;  // the classic panel, held by the base
  QARPrtPrismDFPanelVid* dfVidPanel_ = nullptr;
  QARPrtPrismDFPanelVidWidget* dfWidget_ = nullptr;  // the widget panel's applicative widget
  int dfShownCount_ = 0;
  unsigned char dfFocusPending_ = 0;
  unsigned callbacks_[kDressUps] = {};
  QARBaseUnknown_var followedParameters_[kDressUps];
  QARISpecObject_var dressUps_[kDressUps];
  int updateErrorSeen_ = 0;
};
