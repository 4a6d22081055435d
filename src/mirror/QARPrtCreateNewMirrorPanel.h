// QARPrtCreateNewMirrorPanel: the classic panel of the mirror of objects. The mirroring element
// ("MirrorElement"), the objects to mirror ("FeatureFrame", with its list panel's remove and
// replace and the clear and current-solid items), the keep-specification box ("CheckDesignIntent")
// and the warning icon ("FeatureNonMove"). Its controls exist from BuildLayout on. OK and Preview
// follow what the objects field holds: objects, the current solid, or nothing.
#pragma once

#include "framework/panels/QARPrtDialog.h"
#include "qar/features/mirror.h"

class QARDlgCheckButton;
class QARDlgContextualMenu;
class QARDlgLabel;
class QARDlgPushItem;
class QARZVNUISelector;
class QARZVNUISelectorMulti;

class QARPrtCreateNewMirrorPanel : public QARPrtDialog {
  QAR_DECLARE_CLASS(QARPrtCreateNewMirrorPanel)
 public:
  explicit QARPrtCreateNewMirrorPanel(const QARString& name);
  ~QARPrtCreateNewMirrorPanel() override;
  QARPrtCreateNewMirrorPanel(const QARPrtCreateNewMirrorPanel&) = delete;
  QARPrtCreateNewMirrorPanel& operator=(const QARPrtCreateNewMirrorPanel&) = delete;

  QARString GetResourceFilename(int level) const override;

  void SetMirror(const QARIMirror_var& mirror) { mirror_ = mirror; }
  void BuildLayout();
  void Initialize();
  void SetMirrorElementInPanel(const QARISpecObject_var& element);
  void SetItemList(const QARListValQARISpecObject_var& objects);
  void UpdateItemLabel();
  // QARDlgEnable or QARDlgDisable; QARDlgCheck or QARDlgUncheck.
  void SetSelectionModeSensitivity(unsigned long sensitivity);
  void SetDesignIntentState(unsigned long state);
  void ManageOKSensitivity();
  // 1: the mirroring element is the active field; 2: the objects are.
  void UpdateDisplay(int mode);
  void GiveRestrictedNewPanelForOldMirror();
  void SetNoSelectionInPanel();
  void ManageIconForNonMoveWarning(unsigned char show);

  QARZVNUISelector* GetMirrorElementSelector() const { return elementSelector_; }
  QARZVNUISelectorMulti* GetObjectsSelector() const { return objectsSelector_; }
  QARDlgCheckButton* GetKeepSpecCheck() const { return keepSpecCheck_; }
  QARDlgLabel* GetWarningIcon() const { return warningIcon_; }

 private:
  // What the first line of the objects field stands for.
  enum class Shown { kNothing, kObjects, kCurrentSolid, kFeatureList };
  void PositionElementsInPanel();
  void ShowLine(Shown shown, const char* key, const char* text);
  bool IsCurrentSolidMirror() const;
  void SelectElement(QARCommand* sender, QARNotification* notification, void* data);
  void SelectObjectToMirror(QARCommand* sender, QARNotification* notification, void* data);
  void ClearRemove(QARCommand* sender, QARNotification* notification, void* data);
  void PushItemSolid(QARCommand* sender, QARNotification* notification, void* data);
  void RemoveRefItems(QARCommand* sender, QARNotification* notification, void* data);
  void ReplaceRefItem(QARCommand* sender, QARNotification* notification, void* data);
  void PushKeepSpecCheckButton(QARCommand* sender, QARNotification* notification, void* data);

  QARIMirror_var mirror_;
  QARDlgFrame* mainFrame_ = nullptr;
  QARDlgFrame* elementFrame_ = nullptr;
  QARZVNUISelector* elementSelector_ = nullptr;
  QARDlgLabel* elementLabel_ = nullptr;
  QARDlgFrame* objectsFrame_ = nullptr;
  QARDlgCheckButton* keepSpecCheck_ = nullptr;
  QARZVNUISelectorMulti* objectsSelector_ = nullptr;
  QARDlgLabel* objectsLabel_ = nullptr;
  QARDlgLabel* warningIcon_ = nullptr;
  QARDlgContextualMenu* menu_ = nullptr;
  QARDlgPushItem* clearItem_ = nullptr;
  QARDlgPushItem* currentSolidItem_ = nullptr;
  Shown shown_ = Shown::kNothing;
  // While the command sets the box, its change is not the user's.
  bool settingBox_ = false;
};
