// QARPrtCreatePatternPanel: the base of the classic pattern panels (rectangular, circular, user).
// It owns the part every pattern panel shows first: the object-to-pattern field (a frame with the
// keep-specification check box, a label and the field of the objects the pattern copies), turns
// what the user does there into notifications or calls to its pattern definition command, and
// offers the operations through which that command fills and steers the field.
#pragma once

#include <string>

#include "framework/panels/QARPrtDialog.h"
#include "qar/features/spec.h"
#include "qar/knowledge.h"
#include "qar/lists.h"

class QARDlgCheckButton;
class QARDlgFrame;
class QARDlgLabel;
class QARQvoParamFrame;
class QARPrtModifyPatternCommand;
class QARZVNUISelector;
class QARZVNUISelectorMulti;

class QARPrtCreatePatternPanel : public QARPrtDialog {
  QAR_DECLARE_CLASS(QARPrtCreatePatternPanel)
 public:
  // withMore is 1 for a panel with a More part (the rectangular and circular ones).
  QARPrtCreatePatternPanel(const QARString& name, int contextCode, int withMore);
  ~QARPrtCreatePatternPanel() override;

  // Shows item in the object field, as the pattern's kind and current-solid state allow.
  virtual void SetItemName(const QARISpecObject_var& item);
  virtual void UnsetItemName(QARISpecObject_var& item);
  virtual void PushHelp(QARCommand* sender, QARNotification* notification, void* data);
  virtual void PushCancel(QARCommand* sender, QARNotification* notification, void* data);
  virtual void PushOK(QARCommand* sender, QARNotification* notification, void* data);
  // The user asks for the objects to pattern (a click in the field or a line of its list).
  virtual void GetRefItem(QARCommand* sender, QARNotification* notification, void* data);
  // The "Get Current Solid" item of the field's menu.
  virtual void PushItemSolid(QARCommand* sender, QARNotification* notification, void* data);
  virtual void AddContextualMenu();
  virtual void ClearItemField();
  virtual void Initialize();
  virtual void SetSelectionModeSensitivity(unsigned long sensitivity);
  virtual void SetDesignIntentState(unsigned long state);
  // The design-intent box: checked, the copies keep their items' own definitions (journalled as
  // the user's own change, see PatternKeepSpecification); unchecked, or for a pattern in the shape
  // or volume context (kinds 1 and 4), they do not and the box is unchecked.
  virtual void CheckDesignIntent(QARCommand* sender, QARNotification* notification, void* data);
  virtual void SetPattern(QARISpecObject_var pattern);
  // The text the empty field shows: "Current Solid" for a pattern of the current solid.
  virtual void UpdateItemLabel();
  virtual void SetStagParamSensitivity(unsigned long sensitivity);
  // target's stored value becomes half of source's.
  virtual void SetParmHalf(QARIQvoParm_var& source, QARIQvoParm_var& target);

  QARString GetResourceFilename(int index) const override;

  // The field takes the selection focus when it lists objects.
  void ActivateItemSelectorEditor();
  void BagIsOpened(QARCommand* sender, QARNotification* notification, void* data);
  void CloseItemSubPanel(QARCommand* sender, QARNotification* notification, void* data);
  unsigned char IfPattListWithSingleItem(QARISpecObject_var& pattern);
  unsigned char IsBagOpened() const { return bagOpen_ ? 1 : 0; }
  // Shows the warning icon for 1, hides it otherwise; nothing without one.
  void ManageIconForWarning(unsigned char show);
  void RemoveRefItems(QARCommand* sender, QARNotification* notification, void* data);
  void ReplaceRefItem(QARCommand* sender, QARNotification* notification, void* data);

  const QARISpecObject_var& GetPattern() const { return pattern_; }
  int GetContextCode() const { return context_; }
  QARZVNUISelectorMulti* GetItemMultiSelector() const { return itemMultiSelector_; }
  QARDlgCheckButton* GetDesignIntentCheck() const { return designIntent_; }

 protected:
  // A kind's resource files: its own (own) at index 0, then the pattern panel's.
  QARString ResourceFilenameOf(const char* own, int index) const;
  // The father command when it is a pattern definition command, else null.
  QARPrtModifyPatternCommand* GetModifyPatternCommand() const;
  QARDlgFrame* GetParentFrame() const { return parentFrame_; }
  QARDlgFrame* GetRefItemFrame() const { return refItemFrame_; }
  QARDlgLabel* GetItemLabel() const { return itemLabel_; }
  // A parameter's editor name in parent, beside its label labelName (made when label is null):
  // the editor already there, or a new one on parameter; null without parent or parameter.
  QARQvoParamFrame* MakeParameterEditor(const QARIQvoParm_var& parameter, const char* name, QARDlgFrame* parent,
                                        unsigned style, const char* labelName, QARDlgLabel*& label);
  // The objects frame laid out: the label and the field side by side, the design-intent check after.
  void LayOutRefItemFrame();
  void SetStagParamControl(QARDialog* control) { stagParamControl_ = control; }
  // Makes and keeps the warning icon "LabWarning" in frame: the picture "I_Warning", as tooltip the
  // message "WarningMsg" of catalog, hidden until the panel shows it.
  QARDlgLabel* MakeWarningIcon(QARDlgFrame* frame, const char* catalog);
  // The panel's resource text of key, or fallback when it has none.
  QARUnicodeString ResourceText(const char* key, const char* fallback) const;
  // Gives field's editor list the help and the long help of the panel's resources key + ".Help"
  // and key + ".LongHelp" (empty for a resource without value).
  void SetEditorHelps(QARZVNUISelector* field, const std::string& key) const;

 private:
  void BuildItemSelector();
  void SubscribeItemField();
  void ShowItem(const QARISpecObject_var& item);

  QARDlgFrame* parentFrame_ = nullptr;
  QARDlgFrame* refItemFrame_ = nullptr;
  QARDialog* stagParamControl_ = nullptr;
  QARDlgCheckButton* designIntent_ = nullptr;
  QARDlgLabel* itemLabel_ = nullptr;
  QARZVNUISelector* itemSelector_ = nullptr;
  QARZVNUISelectorMulti* itemMultiSelector_ = nullptr;
  QARISpecObject_var pattern_;
  int context_ = 0;
  bool bagOpen_ = false;
  bool checkingDesignIntent_ = false;
  QARDlgLabel* warningIcon_ = nullptr;
};
