// QARPrtDraftBothSidesPanel: the classic panel base of the draft definition command. Its fields
// (faces to draft, neutral elements, pulling direction, parting and limiting elements) each list
// what the draft holds; a click in a field tells the command which element the next pick is for,
// and its options (selection by neutral, neutral propagation, parting equals neutral, pulling
// direction associativity) are passed on as the command's notifications. The angle editor edits
// the draft's angle parameter.
#pragma once

#include "framework/panels/QARPrtDialog.h"
#include "qar/features/draftfillet.h"
#include "qar/knowledge.h"

class QARDlgCheckButton;
class QARDlgFrame;
class QARDlgLabel;
class QARDlgSelectorList;
class QARQvoParamFrame;
class QARZVNUISelectorMulti;

class QARPrtDraftBothSidesPanel : public QARPrtDialog {
  QAR_DECLARE_CLASS(QARPrtDraftBothSidesPanel)
 public:
  // unused is the host's; contextCode 5 is the functional context.
  QARPrtDraftBothSidesPanel(const QARString& name, int unused, QARDlgStyle style, int withMore, int contextCode);
  ~QARPrtDraftBothSidesPanel() override;

  QARString GetResourceFilename(int index) const override;
  // Makes the controls that a derived panel did not make first, and connects them.
  virtual void Build();

  // ---- What the command shows --------------------------------------------------------------------
  virtual void SetDraft(QARIDraft_var draft);
  virtual void SetFaceList(const QARListValQARISpecObject_var& faces);
  virtual int GetSelectionByNeutral();
  virtual void SetSelectionByNeutral(int on);
  virtual void SetSelectionByNeutralSensitivity(int sensitivity);
  virtual void SetFaceSelectorSensitivity(int sensitivity);
  // The neutral elements of side 1 as the draft holds them.
  virtual void RefillNeutralList();
  virtual void SetNeutralListFromDraft(int side);
  // The neutral list emptied; nothing on this panel, whose callers refresh the side.
  virtual void ClearPointList() {}
  virtual void SelectNeutralLine(QARISpecObject_var element, int side);
  virtual void ShowNeutralIcon();
  virtual void HideNeutralIcon();
  virtual int GetNeutralPropagation(int side);
  virtual void SetNeutralPropagation(int value, int side);
  virtual void SetPullDirFeature(QARISpecObject_var element, int side);
  virtual void SetPullDirAssociativity(int value, int side);
  virtual int GetPullDirAssociativity(int side);
  virtual void SetPartingFromDraft();
  virtual void ClearParting();
  virtual void SetPartingSensitivity(int sensitivity);
  virtual int GetPartingEqualsNeutral();
  virtual void SetPartingEqualsNeutral(int value);
  virtual void AddLimitingElement(QARISpecObject_var element);
  virtual void SelectLimitingLine(QARISpecObject_var element, int index);
  // 2 while "Side2Page" is shown, 1 for the other pages, 0 without a tab container.
  virtual int GetSelectedPage();
  virtual void SetDraftAngleParameter(QARIQvoParm_var parameter);
  virtual double GetAngleValue(int side);
  virtual void ClearSelectorHighlights();
  virtual void HighlightFaceSelector();
  virtual void HighlightNeutralSelector();

  // ---- Control callbacks -------------------------------------------------------------------------
  void OnFaceListSelect(QARCommand* sender, QARNotification* notification, void* data);
  void OnNeutralListSelect(QARCommand* sender, QARNotification* notification, void* data);
  void OnPullDirSelect(QARCommand* sender, QARNotification* notification, void* data);
  void OnPartingSelect(QARCommand* sender, QARNotification* notification, void* data);
  void OnLimitingListSelect(QARCommand* sender, QARNotification* notification, void* data);
  void OnSelectionByNeutralChange(QARCommand* sender, QARNotification* notification, void* data);
  void OnNeutralPropagationChange(QARCommand* sender, QARNotification* notification, void* data);
  void OnPartingEqNeutralCheck(QARCommand* sender, QARNotification* notification, void* data);
  void OnPullDirAssociativityCheck(QARCommand* sender, QARNotification* notification, void* data);

 protected:
  // A field: its selector frame and the list of what it holds.
  struct Field {
    QARZVNUISelectorMulti* selector = nullptr;
    QARDlgSelectorList* list = nullptr;
  };
  static void ShowElements(Field& field, const QARListValQARISpecObject_var& elements);
  Field MakeField(QARDialog* parent, const char* name);
  static bool IsChecked(QARDlgCheckButton* button);

  QARIDraft_var draft_;
  QARIQvoParm_var angle1_;
  QARDlgFrame* frameAngle_ = nullptr;
  QARDlgFrame* frameFaces_ = nullptr;
  QARQvoParamFrame* angleEditor_ = nullptr;
  Field faces_, neutral_, pullDir_, parting_, limiting_;
  QARDlgCheckButton* selectionByNeutral_ = nullptr;
  QARDlgCheckButton* neutralPropagation_ = nullptr;
  QARDlgCheckButton* pullDirAssociativity_ = nullptr;
  QARDlgCheckButton* partingEqualNeutral_ = nullptr;
  QARDlgLabel* neutralIcon_ = nullptr;

 private:
  void Connect();
};
