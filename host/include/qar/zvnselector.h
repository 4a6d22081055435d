// Selection fields of the shape-design panels: a field that holds picked elements and names the
// element it stands for with a label in the 3D view, its list variant, and the selector list that
// shows its elements, one line each, in a list editor. The host keeps which
// element carries the label; a test reads it from the field.
#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "qar/dialog.h"
#include "qar/dlgmultilist.h"
#include "qar/features/spec.h"
#include "qar/objectmodeler.h"

class QARZVNUISelector : public QARDlgFrame {
  QAR_DECLARE_CLASS(QARZVNUISelector)
 public:
  QARZVNUISelector(QARDialog* parent, const char* name, QARDlgStyle style = 0);
  ~QARZVNUISelector() override;

  // Puts the field's label on element (in place of the one it had) with the display mode given
  // (1: shown with the field's text). A null element only removes the label.
  void Set3DLabel(QARBaseUnknown* element, int mode);
  // Takes the label out of the view; nothing when there is none.
  void Remove3DLabel();

  // The element carrying the label, null when none does; the mode it was set with.
  QARBaseUnknown* Get3DLabelElement() const { return labelElement_.get(); }
  int Get3DLabelMode() const { return labelMode_; }
  // The text the field's 3D label shows (empty: the field's own title).
  void Set3DLabelText(const QARUnicodeString& text) { labelText_ = text; }
  const QARUnicodeString& Get3DLabelText() const { return labelText_; }

  // The one element a single field shows (held), null for none.
  void SetShownElement(QARBaseUnknown* element) { shown_ = element; }
  QARBaseUnknown* GetShownElement() const { return shown_.get(); }
  // The element shown with the text the field writes for it (SetShownElement leaves the text).
  void SetFeature(QARBaseUnknown* element, const QARUnicodeString& text) {
    shown_ = element;
    shownText_ = text;
  }
  const QARUnicodeString& GetShownText() const { return shownText_; }
  // What a single field shows while it holds no element (empty: nothing).
  void SetNoSelectionText(const QARUnicodeString& text) { noSelectionText_ = text; }
  const QARUnicodeString& GetNoSelectionText() const { return noSelectionText_; }
  // The contextual item of the field (a class name of an item, with its category; empty for none)
  // and whether the field offers the visualization entries in its contextual menu (1 at first).
  void SetContextualItem(const char* item, const char* category) {
    item_ = item ? item : "";
    category_ = category ? category : "";
    if (!item_.empty()) menu_.emplace_back(item_, category_);
  }
  const std::string& GetContextualItem() const { return item_; }
  // Every item given so far, in order, each with its category: the field's contextual menu.
  const std::vector<std::pair<std::string, std::string>>& GetContextualItems() const { return menu_; }
  // Empties the contextual menu of its items.
  void ClearContextualItems() {
    item_.clear();
    category_.clear();
    menu_.clear();
  }
  void SetVisuContextualMenu(int on) { visuMenu_ = on; }
  int GetVisuContextualMenu() const { return visuMenu_; }

  // The field's editor list "<name>Editor", where it shows what it holds, one line each (owned by
  // the dialog tree; made when first asked for, by the list kind at once).
  QARDlgSelectorList* GetEditor() const;
  // The field's own label "<name>Label" beside it (owned by the dialog tree; made when first asked
  // for), titled with the field's name until the panel gives it a title of its own.
  QARDlgLabel* GetLabel() const;

  // The selection focus: the next pick goes to the field that has it.
  void SetSelect() { focused_ = true; }
  void ClearSelect() { focused_ = false; }
  bool IsSelected() const { return focused_; }
  // The user clicks the field to make it current: it sends the activate notification (nothing when
  // insensitive).
  static const char* GetActivateNotification() { return "QARDlgListClickNotification"; }
  bool Click();
  // The user chooses the field's "QARZVNRemoveMenu" item: the field sends a
  // QARZVNUISelectorRemoveNotification (false, nothing sent, when insensitive or when its menu
  // offers no such item).
  bool ChooseRemoveItem();

 private:
  QARBaseUnknown_var labelElement_;  // held while it carries the label
  int labelMode_ = 0;
  QARUnicodeString labelText_;
  QARBaseUnknown_var shown_;
  QARUnicodeString shownText_;
  QARUnicodeString noSelectionText_;
  std::string item_;
  std::string category_;
  std::vector<std::pair<std::string, std::string>> menu_;
  int visuMenu_ = 1;
  bool focused_ = false;
  mutable QARDlgSelectorList* editor_ = nullptr;
  mutable QARDlgLabel* label_ = nullptr;
};

// A selection field that holds a list of elements.
class QARZVNUISelectorMulti : public QARZVNUISelector {
  QAR_DECLARE_CLASS(QARZVNUISelectorMulti)
 public:
  QARZVNUISelectorMulti(QARDialog* parent, const char* name, QARDlgStyle style = 0);
  ~QARZVNUISelectorMulti() override;

  // Appends feature (held) with its text; a null feature is not added.
  void AddFeature(const QARISpecObject_var& feature, const QARUnicodeString& text);
  // The entry of 1-based position, null outside the list.
  QARISpecObject_var GetFeature(int position) const;
  int GetFeatureCount() const { return static_cast<int>(features_.size()); }
  // Removes the first entry that is feature; nothing when none is.
  void RemoveFeature(const QARISpecObject_var& feature);
  void RemoveAllFeatures();

  // The list panel of the field, which its bag button opens: the entries one line each in the
  // inner list "<name>List", where the user selects lines; the panel's remove and replace buttons
  // act on the selected entries, its close button closes it.
  QARDlgSelectorList* GetZVNSelectorList() const { return inner_; }
  // The entries of the selected lines, in list order.
  QARListValQARISpecObject_var GetSelectedFeatures() const;
  // The user pushes the bag button, which opens the list panel, then the list panel's buttons,
  // which act only while it is open: each sends its notification
  // (QARZVNUIPushBagButtonNotification, QARZVNUIPushCloseButtonNotification,
  // QARZVNUIRemoveNotification and QARZVNUIReplaceNotification, the last two carrying the
  // selected entries); nothing when the field is insensitive. The field's command decides what
  // goes from the list. Closing the panel forgets its selection.
  bool IsListPanelOpen() const;
  // The bag button's sensitivity (QARDlgEnable until set): an insensitive bag opens no panel.
  void SetBagSensitivity(int sensitivity) { bagSensitivity_ = sensitivity; }
  int GetBagSensitivity() const { return bagSensitivity_; }
  bool PushBag();
  bool PushClose();
  bool RemoveSelected();
  bool ReplaceSelected();

 private:
  std::vector<QARISpecObject_var> features_;
  QARDlgSelectorList* inner_ = nullptr;  // owned by the dialog tree
  int bagSensitivity_ = QARDlgEnable;
};

// What the list panel of a multi-selection field tells its command: the entries the user chose to
// remove or to replace (one reference each).
class QARZVNUIRemoveNotification : public QARNotification {
  QAR_DECLARE_CLASS(QARZVNUIRemoveNotification)
 public:
  explicit QARZVNUIRemoveNotification(QARListValQARISpecObject_var specs = {}) : specs_(std::move(specs)) {}
  const QARListValQARISpecObject_var& GetSpecsToRemove() const { return specs_; }

 private:
  QARListValQARISpecObject_var specs_;
};

class QARZVNUIReplaceNotification : public QARNotification {
  QAR_DECLARE_CLASS(QARZVNUIReplaceNotification)
 public:
  explicit QARZVNUIReplaceNotification(QARListValQARISpecObject_var specs = {}) : specs_(std::move(specs)) {}
  const QARListValQARISpecObject_var& GetSpecsToReplace() const { return specs_; }

 private:
  QARListValQARISpecObject_var specs_;
};

class QARZVNUIPushBagButtonNotification : public QARNotification {
  QAR_DECLARE_CLASS(QARZVNUIPushBagButtonNotification)
};

class QARZVNUIPushCloseButtonNotification : public QARNotification {
  QAR_DECLARE_CLASS(QARZVNUIPushCloseButtonNotification)
};

// A selector list: elements, each listed once, each with two texts, shown one line each (the first
// text, else the element's name) in its editor list; the user selects lines there.
// The type and the contextual menu are the host's.
class QARZVNUISelectorList : public QARZVNUISelector {
  QAR_DECLARE_CLASS(QARZVNUISelectorList)
 public:
  QARZVNUISelectorList(QARDialog* parent, const char* name, int type, QARDlgStyle style = 0);

  int GetType() const { return type_; }
  void SetContextualMenu(std::vector<std::string> items) { menu_ = std::move(items); }
  const std::vector<std::string>& GetContextualMenu() const { return menu_; }

  // Appends element with its texts; an element already listed is not listed again.
  void AddElement(QARBaseUnknown* element, const QARUnicodeString& text1, const QARUnicodeString& text2);
  int GetElementCount() const { return static_cast<int>(elements_.size()); }
  // The element of 1-based position (no reference added), null outside the list.
  QARBaseUnknown* GetElement(int position) const;
  // The 1-based position of element, 0 when it is not listed; at constant cost, so that filling
  // and selecting a long list stays linear.
  int Locate(QARBaseUnknown* element) const;
  void RemoveAll();

 private:
  // What tells two listed elements apart: the spec object an element stands for, else itself.
  static const void* KeyOf(QARBaseUnknown* element);

  int type_;
  std::vector<std::string> menu_;
  std::vector<QARBaseUnknown_var> elements_;
  std::unordered_map<const void*, int> positions_;  // key of each element -> its position
};

// A selection field shown as a multi-column list: the toolkit's multi-list "<name>List" inside it
// holds the lines, made with listStyle; the field adds its contextual item and its label in the
// 3D view.
class QARZVNUIMultiList : public QARZVNUISelector {
  QAR_DECLARE_CLASS(QARZVNUIMultiList)
 public:
  QARZVNUIMultiList(QARDialog* parent, const char* name, QARDlgStyle style = 0, QARDlgStyle listStyle = 0);
  // The list (owned by the dialog tree).
  QARDlgMultiList* GetMultiList() const { return list_; }

 private:
  QARDlgMultiList* list_;
};
