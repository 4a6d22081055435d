// The selector fields of the feature-panel library: a selector designates one object, a
// multi-selector a list of them (shown in a pop-up list, or in a multi-table with further
// columns). Each keeps its state for the panel and offers the user's clicks to a test; a click
// dispatches the control's static event, synchronously, to its subscribers.
#pragma once

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "qar/guimenus.h"
#include "qar/kst.h"
#include "qar/ksttable.h"
#include "qar/mathematics.h"
#include "qar/weakref.h"

// Indicator styles of a selector: where it shows its 3D flag.
enum QARKstFeatureIndicatorStyle : int { QARKstFeatureIndicatorDefault = 0, QARKstFeatureIndicatorFlag = 1 };
// Where a multi-selector puts its indicator: 0 on the editor, 1 on the list.
enum QARKstMultiSelectorIndicatorStyle : int {
  QARKstMultiSelectorIndicatorOnEditor = 0,
  QARKstMultiSelectorIndicatorOnList = 1
};

// What a selector and a multi-selector share: texts, focus, indicator, menu, enabling.
class QARKstVidSelectorBase : public QARVidCtl {
  QAR_DECLARE_CLASS(QARKstVidSelectorBase)
 public:
  using QARVidCtl::QARVidCtl;
  ~QARKstVidSelectorBase() override;

  // Moves the control under father in the command tree: its events then bubble up to father.
  void SetFatherWidget(QARVidWidget* father) {
    if (father) SetFather(father);
  }
  // The text shown while the field is empty, its opacity (125 dim, 255 plain) and two flags the
  // host keeps for the look (bold, italic).
  void SetNoSelectionText(const QARUnicodeString& text, int opacity = 255, int flag1 = 0, int flag2 = 0);
  const QARUnicodeString& GetNoSelectionText() const { return noSelectionText_; }
  int GetNoSelectionOpacity() const { return noSelectionOpacity_; }
  // The label of the field's 3D flag.
  void SetFlagLabel(const QARUnicodeString& label) { flagLabel_ = label; }
  const QARUnicodeString& GetFlagLabel() const { return flagLabel_; }
  void SetHasFocus(int focus) { hasFocus_ = focus != 0; }
  int GetHasFocus() const { return hasFocus_ ? 1 : 0; }
  // The field's no-focus look, which a panel gives the fields that wait for nothing (1), apart
  // from the focus itself.
  void SetNoFocusState(int state) { noFocusState_ = state != 0; }
  int GetNoFocusState() const { return noFocusState_ ? 1 : 0; }

  // Whether the objects put in the field join the current editor's highlighted set on their own
  // (1, the start): each object that enters the field is put there, as its path under the
  // UI-active object, unless an element of the set designates it already; when it leaves the field
  // (replaced, removed, emptied, the field destroyed), the element the field put there is taken
  // out, and only that one. A panel that highlights through its command turns it off (0); what
  // the field put there before stays until its object leaves.
  void SetAutomaticAddInHSO(int add) { autoAddInHSO_ = add != 0; }
  int GetAutomaticAddInHSO() const { return autoAddInHSO_ ? 1 : 0; }
  // 0 takes the field's objects out of the current editor's highlighted set; 1 puts them in it,
  // each as its path under the editor's UI-active object. Nothing without an editor.
  void ManageHighlightObject(int highlight);

  // The 3D indicators of the field's objects (shown, the start). A multi-selector passes the
  // visibility to each of its items.
  virtual void SetIndicatorVisibility(int visible) { indicatorVisible_ = visible != 0; }
  int GetIndicatorVisibility() const { return indicatorVisible_ ? 1 : 0; }

  // The menu of the field's context button; a new menu replaces the old one.
  virtual void SetContextualMenu(const QARGuiContextualMenuData& menu);
  const QARGuiContextualMenuData& GetContextualMenu() const { return menu_; }
  // Empties the menu.
  virtual void ResetContextualMenu();
  // The host's looks of the menu and of the context button (0, the start; the panels give 1).
  void SetContextualMenuStyle(int style) { menuStyle_ = style; }
  int GetContextualMenuStyle() const { return menuStyle_; }
  void SetContextualButtonStyle(int style) { buttonStyle_ = style; }
  int GetContextualButtonStyle() const { return buttonStyle_; }

 protected:
  // The objects the field designates, in order (nulls left out).
  virtual QARListValQARBaseUnknown_var GetDesignatedObjects() const = 0;
  // The automatic highlighting of an object that entered the field, and of one that left it
  // (called once the field's content is changed; a null object is nothing).
  void ObjectEntered(QARBaseUnknown* object);
  void ObjectLeft(QARBaseUnknown* object);
  // Whether the field's content still shows object (once it is changed).
  virtual bool StillDesignates(const QARBaseUnknown* object) const;

 private:
  // The objects that entered the field and were highlighted by it, by object.
  struct AutoHighlight {
    QARBaseUnknown_var object;
    QARBaseUnknown_var element;  // what the field put in the highlighted set
  };
  std::unordered_map<const QARBaseUnknown*, AutoHighlight> autoHighlighted_;
  QARGuiContextualMenuData menu_;
  QARUnicodeString noSelectionText_;
  int noSelectionOpacity_ = 255;
  QARUnicodeString flagLabel_;
  bool hasFocus_ = false;
  bool noFocusState_ = false;
  bool autoAddInHSO_ = true;
  bool indicatorVisible_ = true;
  int menuStyle_ = 0;
  int buttonStyle_ = 0;
};

// ---------------------------------------------------------------------------------------------
// QARKstVidSelector
// ---------------------------------------------------------------------------------------------
class QARKstVidSelector : public QARKstVidSelectorBase {
  QAR_DECLARE_CLASS(QARKstVidSelector)
 public:
  using QARKstVidSelectorBase::QARKstVidSelectorBase;

  // The designated object (one reference held); a null element empties the field.
  void AddElement(QARBaseUnknown* element);
  void RemoveElement() { AddElement(nullptr); }
  QARBaseUnknown* GetFeatureInSelector() const { return element_.get(); }
  // The object the 3D flag is attached to.
  void SetFlagObject(QARBaseUnknown* object) { flagObject_ = object; }
  QARBaseUnknown* GetFlagObject() const { return flagObject_.get(); }

  // The text shown in the editor (the two flags are the host's look), and its opacity.
  void SetText(const QARUnicodeString& text, int flag1 = 0, int flag2 = 0);
  // What the editor shows: the text set, else the no-selection text while the field is empty.
  QARUnicodeString GetText() const;
  void SetSelectorTextOpacity(int opacity) { textOpacity_ = opacity; }
  int GetSelectorTextOpacity() const { return textOpacity_; }

  void SetIndicatorStyle(int style) { indicatorStyle_ = style; }
  int GetIndicatorStyle() const { return indicatorStyle_; }
  // The field without a 3D indicator at all (the indicator's clicks are then never offered).
  void SetSelectorWithoutIndicator() { hasIndicator_ = false; }
  int HasIndicator() const { return hasIndicator_ ? 1 : 0; }
  // The context button beside the editor.
  void SetButtonVisibility(int visible) { buttonVisible_ = visible != 0; }
  int GetButtonVisibility() const { return buttonVisible_ ? 1 : 0; }
  // The point of the model the 3D indicator is anchored at (none, the start: the object's own).
  void SetIndicatorAnchorPoint(const QARMathPoint& point) { anchor_ = point; }
  const std::optional<QARMathPoint>& GetIndicatorAnchorPoint() const { return anchor_; }

  // Static events.
  static QARSYPEvent* QARKstClickOnSelectorEditor();
  static QARSYPEvent* QARKstClickOnSelectorIndicator();
  static QARSYPEvent* QARKstClickOnSelectorIndicatorRemoveButton();
  static QARSYPEvent* QARKstClickOnSelectorIndicatorReplaceButton();
  static QARSYPEvent* QARKstDoubleClickOnSelectorEditor();

  // The user's actions. A disabled field takes none (false); the indicator's need an indicator
  // that is shown.
  bool ClickEditor();
  bool DoubleClickEditor();
  bool ClickIndicator();
  bool ClickIndicatorRemoveButton();
  bool ClickIndicatorReplaceButton();
  // The default-selection item of the field's menu: the selector sends a
  // QARZVNUIDefaultSelNotification up its command tree. False when the menu offers no such item.
  bool ChooseDefaultSelection();

 private:
  bool ClickIndicatorPart(QARSYPEvent* event);
  QARListValQARBaseUnknown_var GetDesignatedObjects() const override;

  QARBaseUnknown_var element_;
  QARBaseUnknown_var flagObject_;
  QARUnicodeString text_;
  int textOpacity_ = 255;
  int indicatorStyle_ = QARKstFeatureIndicatorDefault;
  bool hasIndicator_ = true;
  bool buttonVisible_ = true;
  std::optional<QARMathPoint> anchor_;
};

// ---------------------------------------------------------------------------------------------
// QARKstVidMultiSelector
// ---------------------------------------------------------------------------------------------
// A list of objects (null entries too), each shown by an item control of the list: a selector
// made for it, with the flag label the multi-selector had when the object was added. In
// multi-table mode the list is shown by the multi-selector's own generic table, whose columns the
// panel adds; its rows are numbered from 1, as the table's.
class QARKstVidMultiSelector : public QARKstVidSelectorBase {
  QAR_DECLARE_CLASS(QARKstVidMultiSelector)
 public:
  QARKstVidMultiSelector();
  QARKstVidMultiSelector(QARCommand* father, const QARString& name);
  ~QARKstVidMultiSelector() override;

  // The list.
  void SetObjectList(const QARListValQARBaseUnknown_var& objects);
  QARListValQARBaseUnknown_var GetObjectList() const;
  void AddObjectToMultiSelector(QARBaseUnknown* object);
  // Removes the first entry that is object; false when there is none.
  bool RemoveObjectFromMultiSelector(QARBaseUnknown* object);
  // Puts replacement in place of the first entry that is object; false when there is none.
  bool ReplaceObjectBy(QARBaseUnknown* object, QARBaseUnknown* replacement);
  // Empties the list and closes the pop-up list; the other form leaves the pop-up as it is.
  void EmptyListObject();
  void EmptyListObjectWithoutAutomaticClose();
  // The item controls of the list, one QARKstVidSelector per entry, in order; each takes the
  // indicator visibility the multi-selector had when its object was added, or was given since.
  QARListPtr<QARVidWidget> GetItemList() const;
  void SetIndicatorVisibility(int visible) override;
  // The entry the user asked to remove or to replace (last remove or replace click), or null.
  QARBaseUnknown* GetFeatureToRemove() const { return toRemove_.get(); }
  QARBaseUnknown* GetFeatureToReplace() const { return toReplace_.get(); }
  // The entries the user removed last, with the remove button or by deleting a row of the
  // multi-table, and their names (display names of the spec objects among them, empty for others).
  void GetListOfDeletedObjectInMultiTable(QARListValQARBaseUnknown_var& objects,
                                          QARListValQARUnicodeString& names) const;

  // Texts and look.
  void SetText(const QARUnicodeString& text) { text_ = text; }
  const QARUnicodeString& GetText() const { return text_; }
  void SetTextOpacity(int opacity) { textOpacity_ = opacity; }
  int GetTextOpacity() const { return textOpacity_; }
  void SetColumnTitleOfSingleList(const QARUnicodeString& title) { singleListTitle_ = title; }
  const QARUnicodeString& GetColumnTitleOfSingleList() const { return singleListTitle_; }
  void SetMultiSelectorIndicatorLocation(int location) { indicatorLocation_ = location; }
  int GetMultiSelectorIndicatorLocation() const { return indicatorLocation_; }
  void SetMultiSelectorWithoutIndicator() { hasIndicator_ = false; }
  int HasIndicator() const { return hasIndicator_ ? 1 : 0; }
  // Where the indicator is anchored, in the panel's coordinates.
  void SetIndicatorAnchorPoint(float x, float y) { anchorX_ = x, anchorY_ = y; }
  void GetIndicatorAnchorPoint(float& x, float& y) const { x = anchorX_, y = anchorY_; }
  // Anchors the 3D indicator of the first entry that is object at point of the model; false when
  // there is no such entry.
  bool SetIndicatorAnchorPoint(QARBaseUnknown* object, const QARMathPoint& point);

  // The pop-up list.
  void SetPopUpListVisibility(int visible) { popUpVisible_ = visible != 0; }
  int GetPopUpListVisibility() const { return popUpVisible_ ? 1 : 0; }
  void ShowHideShowButton(int show) { showButtonVisible_ = show != 0; }
  int GetShowButtonVisibility() const { return showButtonVisible_ ? 1 : 0; }
  void SetExpandCollapseFlag(int expanded) { expanded_ = expanded != 0; }
  int GetExpandCollapseFlag() const { return expanded_ ? 1 : 0; }
  // The sizes of the pop-up and of the list in it.
  void SetPopUpListSize(int width, int height) { popUpSize_ = {width, height}; }
  void GetPopUpListSize(int& width, int& height) const { width = popUpSize_.first, height = popUpSize_.second; }
  void SetListSize(int width, int height) { listSize_ = {width, height}; }
  void GetListSize(int& width, int& height) const { width = listSize_.first, height = listSize_.second; }
  // Whether the open and close buttons of the pop-up are offered (1, the start).
  void SetOpenCloseButtonAvailability(int available) { openCloseAvailable_ = available != 0; }
  int GetOpenCloseButtonAvailability() const { return openCloseAvailable_ ? 1 : 0; }

  // Multi-table mode. The multi-table is the multi-selector's own; a panel that lays the list out
  // in a generic table of its own associates it (held weakly: null once that table is gone).
  QARKstVidGenericTable* GetMultiTable() const { return table_; }
  void SetAssociatedGenericTable(QARKstVidGenericTable* table);
  QARKstVidGenericTable* GetAssociatedGenericTable() const;
  void InitializeAllTitlesOfColumnsInMultiTable() { table_->InitializeAllTitlesOfColumns(); }
  // The multi-table's columns, as the generic table adds them (in the order added).
  void AddAutoIndexColumn(const QARUnicodeString& title, int width) { table_->AddAutoIndexColumn(title, width); }
  void AddColumnForSelector(const QARUnicodeString& title, const QARString& property, int width) {
    table_->AddColumnForSelector(title, property, width);
  }
  void AddColumnForLabel(const QARUnicodeString& title, const QARString& property, int width) {
    table_->AddColumnForLabel(title, property, width);
  }
  void AddColumnForParameter(const QARUnicodeString& title, const QARString& property, int width) {
    table_->AddColumnForParameter(title, property, width);
  }
  void AddColumnForButton(const QARUnicodeString& title, const QARString& property, int width) {
    table_->AddColumnForButton(title, property, width);
  }
  QARVidWidget* AddLabelInColumn(const QARString& property) { return table_->AddLabelInColumn(property); }
  QARVidWidget* AddSelectorInColumn(const QARString& property);
  QARVidWidget* AddButtonInColumn(const QARString& property);
  QARVidWidget* AddParameterInColumn(const QARString& property);
  int GetNumberOfRowsInMultiTable() const;
  QARVidWidget* GetItemAtRowWithPropertyInMultiTable(int row, const QARString& property) const;
  QARVidWidget* GetCurrentItemInMultiTable() const;
  void SetCurrentItemInMultiTable(QARVidWidget* item);
  bool GetPropertyAndRowOfItemInMultiTable(QARVidWidget* item, QARString& property, int& row) const;
  QARListPtr<QARVidWidget> GetListOfItemForPropertyInMultiTable(const QARString& property) const;
  void DeleteAllRowsOfMultiTable();
  // Removes the row at position, counted from 0 (row r is at position r - 1), as the table does.
  void RemoveRowInMultiTable(int position);
  void ResetFocusInMultiTable();
  void SetFocusOnRowInMultiTable(int row);
  int GetDeletedRowInMultiTable() const;
  QARListValQARBaseUnknown_var GetListOfDeletedItemContentInMultiTable() const;
  // The first n rows of the multi-table's main (first) selector column show the first n entries.
  void RefreshMainSelectorInMultiTable(int n);

  // Static events.
  static QARSYPEvent* QARVidClickOnMultiSelectorEditor();
  static QARSYPEvent* QARKstVidMultiSelectorOpenList();
  static QARSYPEvent* QARKstVidMultiSelectorCloseList();
  static QARSYPEvent* QARKstClickOnMultiSelectorRemoveButton();
  static QARSYPEvent* QARKstClickOnMultiSelectorReplaceButton();
  static QARSYPEvent* QARKstVidClickOnMultiSelectorLabelInMultiTable();
  static QARSYPEvent* QARKstVidClickOnMultiSelectorButtonInMultiTable();
  static QARSYPEvent* QARKstVidMultiSelectorRemoveRowInMultiTable();

  // The user's actions; a disabled field takes none (false).
  bool ClickEditor();
  bool OpenList();
  bool CloseList();
  // The remove button of the pop-up on entries (positions in the list, from 1): they leave the
  // list and become the deleted objects; the first is the feature to remove.
  bool ClickRemoveButton(const QARRawCollint& positions);
  // The replace button on one entry: it becomes the feature to replace (the list is unchanged).
  bool ClickReplaceButton(int position);
  // A click on a label or button cell of the multi-table, and the removal of one of its rows.
  bool ClickLabelInMultiTable(int row, const QARString& property);
  bool ClickButtonInMultiTable(int row, const QARString& property);
  bool RemoveRowByUser(int row);

 private:
  void Init();
  bool Raise(QARSYPEvent* event);
  QARListValQARBaseUnknown_var GetDesignatedObjects() const override;
  bool StillDesignates(const QARBaseUnknown* object) const override;
  // The position (from 0) of the first item showing object, or -1.
  int ItemOf(QARBaseUnknown* object) const;
  // Whether position (from 1) is an entry of the list.
  bool IsPosition(int position) const;
  void RemoveItem(size_t position);
  // One item fewer shows object.
  void Unshown(const QARBaseUnknown* object);

  std::vector<QARKstVidSelector*> items_;  // one reference each
  // How many items show each object.
  std::unordered_map<const QARBaseUnknown*, int> shown_;
  QARBaseUnknown_var toRemove_;
  QARBaseUnknown_var toReplace_;
  QARListValQARBaseUnknown_var deleted_;
  QARUnicodeString text_;
  int textOpacity_ = 255;
  QARUnicodeString singleListTitle_;
  int indicatorLocation_ = QARKstMultiSelectorIndicatorOnEditor;
  bool hasIndicator_ = true;
  float anchorX_ = 0.f, anchorY_ = 0.f;
  bool popUpVisible_ = false;
  bool showButtonVisible_ = true;
  bool expanded_ = false;
  std::pair<int, int> popUpSize_{0, 0};
  std::pair<int, int> listSize_{0, 0};
  bool openCloseAvailable_ = true;
  QARKstVidGenericTable* table_ = nullptr;  // one reference
  QARBaseUnknown_WR associatedTable_;
};
