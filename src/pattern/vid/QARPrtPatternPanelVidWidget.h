// QARPrtPatternPanelVidWidget: the base of the rectangular, circular and user pattern widgets. It
// holds what the pattern definition commands drive without knowing which widget they face: the
// objects-to-pattern field, the keep-specification box (its enabling is the selection-mode
// sensitivity, its check the design-intent state), the stagger-step editor's enabling, the
// pattern, the context and the father command, to which it relays what its menus send. The
// concrete widgets bind the children and dispatch the events.
#pragma once

#include <initializer_list>
#include <span>

#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "qar/features/spec.h"
#include "qar/guimenus.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/vidcontrols.h"

class QARPrtPatternPanelVidWidget : public QARKstMasterPanelVidWidget {
  QAR_DECLARE_CLASS(QARPrtPatternPanelVidWidget)
 public:
  QARPrtPatternPanelVidWidget(QARCommand* father, const QARString& name);
  QARPrtPatternPanelVidWidget();
  ~QARPrtPatternPanelVidWidget() override;
  QARPrtPatternPanelVidWidget(const QARPrtPatternPanelVidWidget&) = delete;
  QARPrtPatternPanelVidWidget& operator=(const QARPrtPatternPanelVidWidget&) = delete;

  // "QARPrtRectPatternPanelVidWidget" at level 0: the three widgets share that catalog.
  QARString GetResourceFilename(int level) const override;
  // Checks the keep-specification box with state, then tells the widget as a click would.
  virtual void SetDesignIntentState(unsigned char state);

  // Puts object in the objects-to-pattern field, or empties it for a null object.
  void SetItemName(const QARISpecObject_var& object);
  void UnsetItemName(QARISpecObject_var& object);
  // The text of the empty field: "CurrentSolid" for a pattern of the current solid.
  void UpdateItemLabel();
  // Takes object's path out of the current editor's highlighted set.
  void RemoveElementFromHSO(QARISpecObject_var object);
  void SetStagParamSensitivity(unsigned char enabled);
  void SetSelectionModeSensitivity(unsigned char enabled);
  unsigned char IfPattListWithSingleItem(QARISpecObject_var& pattern);
  // The contextual menu of the objects-to-pattern field in a context (0 part, 1 shape, 4 volume,
  // 5 functional), empty in any other.
  static QARGuiContextualMenuData ObjectsMenu(int context);

  void SetFatherCommand(QARCommand* father) override { father_ = father; }
  // The pattern definition command that drives the widget.
  QARCommand* GetModifyPatternCommand() const { return father_; }
  // Passes a notification a menu of the widget sent on to the father command; nothing without one.
  void ResendNotifStackCommand(QARCommand* sender, QARNotification* notification, void* data);

  QARKstVidMultiSelector* GetObjectsSelector() const { return objectsSelector_; }
  // The object the objects field's remove or replace button was last pressed on.
  void GetFeatureToRemove(QARISpecObject_var& object) const { object = toRemove_; }
  void GetFeatureToReplace(QARISpecObject_var& object) const { object = toReplace_; }
  // The objects field's remove and replace buttons: the object is kept, then the field's click
  // and the button's own event are raised; nothing without the field.
  void OnClickMultiSelectorRemoveButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickMultiSelectorReplaceButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  // The handlers the circular and rectangular styles bind to their parameter combos, "Combo1" and
  // "Combo2" (ParameterComboSelected).
  void OnSelectFirstParameterCombo(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnSelectSecondParameterCombo(QARBaseUnknown* sender, QARSYPEventArgs* args);
  QARVidCtlCheckBox* GetKeepSpecCheck() const { return keepSpec_; }
  const QARISpecObject_var& GetPattern() const { return pattern_; }
  int GetContextCode() const { return context_; }

 protected:
  void SetObjectsSelector(QARKstVidMultiSelector* selector) { objectsSelector_ = selector; }
  void SetStaggerStepEditor(QARVidCtl* editor) { staggerStepEditor_ = editor; }
  void SetKeepSpecCheck(QARVidCtlCheckBox* box) { keepSpec_ = box; }
  void SetContextCode(int context) { context_ = context; }
  void SetPatternFeature(const QARISpecObject_var& pattern) { pattern_ = pattern; }
  // A kind's event dispatched on the widget (nothing for none).
  void Dispatch(QARSYPEvent* event) {
    if (event) DispatchNew(event);
  }
  // The events the concrete widget raises for a click on the keep-specification box and for the
  // objects field: a click in it, its remove and replace buttons.
  struct ObjectsFieldEvents {
    QARSYPEvent* (*keepSpecClick)();
    QARSYPEvent* (*editorClick)();
    QARSYPEvent* (*removeClick)();
    QARSYPEvent* (*replaceClick)();
  };
  virtual ObjectsFieldEvents FieldEvents() const = 0;
  // A kind's events of those names.
  template <class Kind>
  static ObjectsFieldEvents FieldEventsOf() {
    return {&Kind::QARPrtClickCheckBoxEvent, &Kind::QARObjToPatternClickEditorEvent,
            &Kind::QARPrtMultiSelectorRemoveButtonClick, &Kind::QARPrtMultiSelectorReplaceButtonClick};
  }
  // The objects field's remove and replace buttons reach their handlers above.
  void SubscribeObjectsButtons(QARKstVidMultiSelector* selector);
  // Lists the pattern's items in the objects field, once each; sketches only in the shape context.
  void FillSelectorFromPattern();
  // What a click on the keep-specification box does to the pattern (PatternKeepSpecification), and
  // the box after it.
  void ApplyKeepSpecification();
  // Labels the objects-to-pattern field from the kind's catalog, offers the context's menu, names
  // the keep-specification box and titles the field's column from columnCatalog.
  void InitializeObjectsField(QARVidGPLabel* label, const char* catalog, const char* columnCatalog);
  // The widget of a context (0 part, 1 shape, 4 volume, 5 functional) in the default template,
  // dressed in style, the "Get Current Solid" item of its objects field's menu reaching the father
  // command.
  void SetUp(int contextCode, const char* style);
  // A parameter combo's tooltip shows the line selected in it; nothing without the combo.
  static void ShowSelectedAsTooltip(QARVidCtlSimpleCombo* combo);
  // A line chosen in the parameter combo named comboName ("Combo1" or "Combo2"): the kind derives
  // the direction's driving mode from it, and the combo's tooltip shows the line.
  void ParameterComboSelected(const char* comboName, QARVidCtlSimpleCombo* combo);
  virtual void ModifyComboDrivingby(const QARUnicodeString& /*comboName*/) {}
  // The five view entries that end every menu of a pattern widget's fields.
  static QARGuiContextualMenuData ViewEntries();

  // What the circular and rectangular widgets share beside the objects field: the tab pages, the
  // warning button and the options expander the concrete widget binds.
  void SetTabs(QARVidCtlTab* tabs) { tabs_ = tabs; }
  void SetWarningButton(QARVidCtlButton* button) { warningButton_ = button; }
  void SetOptionsExpander(QARVidCtlExpander* expander) { optionsExpander_ = expander; }
  // Where the children the base binds stand in a kind's table of children.
  struct BoundChildren {
    int objects, keepSpec, staggerStep, tabs, warning, expander, combo1, combo2;
  };
  // Each child of the kind's table found in the template, in the table's order, and the base's own
  // bound from them: the objects field, the keep-specification box, the stagger step's editor, the
  // tab pages, the warning button, the options expander and the two parameter combos.
  void FindChildren(std::span<QARVidWidget*> children, std::span<const QARPrtVidChildSpec> specs,
                    const BoundChildren& bound);
  // A kind's labels titled from catalog: each row a child of its table (children) and the key of
  // its text.
  template <class Child>
  struct LabelRow {
    Child label;
    const char* key;
  };
  template <class Child>
  static void InitializeLabels(std::span<QARVidWidget* const> children, std::initializer_list<LabelRow<Child>> rows,
                               const char* catalog) {
    for (const LabelRow<Child>& row : rows)
      InitializeLabelWithNLS(static_cast<QARVidGPLabel*>(children[row.label]), row.key, catalog);
  }
  // A kind's parameter editors made: each row the child of its table that shows the editor, the
  // parameter of the kind's set it edits, the editor's name and style, in the order given.
  template <class Child, class Parameter>
  struct EditorRow {
    Child frame;
    Parameter parameter;
    const char* name;
    unsigned style;
  };
  template <class Child, class Set>
  void InitializeParameterEditors(std::span<QARVidWidget* const> children, const Set& parameters,
                                  std::initializer_list<EditorRow<Child, typename Set::Parameter>> rows) {
    for (const auto& row : rows)
      InitializeVidFrameParameter(this, parameters[row.parameter].get(), static_cast<QARVidCtl*>(children[row.frame]),
                                  row.name, row.style);
  }
  // The tab page selected, -1 without tabs.
  int SelectedTabPage() const;
  // The warning button shown (show 1, its tooltip the catalog's "WarningMsg") or hidden.
  void ShowWarningButton(unsigned char show, const char* catalog);
  // The first page selected, each button's tooltip picture, and the options opened as the user
  // left them under key (read only where the host's record level allows; only 1 opens them).
  struct TooltipPicture {
    QARVidCtlButton* button;
    const char* picture;
  };
  void InitializePagesAndOptions(std::initializer_list<TooltipPicture> pictures, const char* key);
  // Keeps under key whether the options are open.
  void SaveOptionsExpander(const char* key);
  // A direction's reference field: its menu of lines, planes and axes, its flag and its long help
  // from the kind's catalog, not focused; nothing without the field.
  void InitializeReferenceSelector(QARKstVidSelector* selector, const char* catalog, const char* flag,
                                   const char* field);
  // A reference field shows element in place of what it showed, which leaves the highlight; the
  // field is not focused. Nothing without the field.
  void ShowInReferenceSelector(QARKstVidSelector* selector, const QARISpecObject_var& element);
  // A reference field clicked takes the focus from the objects field and the other reference
  // fields (others); null fields are left out.
  void FocusReferenceSelector(QARKstVidSelector* selector, std::initializer_list<QARKstVidSelector*> others);
  // The objects field clicked takes the focus from the reference fields (references).
  void FocusObjectsField(std::initializer_list<QARKstVidSelector*> references);
  // A click in the objects field, or its list opened, reaches activate; its remove and replace
  // buttons reach the base's handlers.
  template <class Widget>
  void SubscribeObjectsField(Widget* self, void (Widget::*activate)(QARBaseUnknown*, QARSYPEventArgs*)) {
    QARKstVidMultiSelector* selector = GetObjectsSelector();
    if (!selector) return;
    QARPrtVidEventSubscription::Subscribe(selector, QARKstVidMultiSelector::QARVidClickOnMultiSelectorEditor(), self,
                                          activate);
    QARPrtVidEventSubscription::Subscribe(selector, QARKstVidMultiSelector::QARKstVidMultiSelectorOpenList(), self,
                                          activate);
    SubscribeObjectsButtons(selector);
  }

  // A reference field's editor and indicator clicks both reach handler; nothing without the field.
  template <class Widget>
  static void SubscribeSelectorClicks(QARKstVidSelector* selector, Widget* self,
                                      void (Widget::*handler)(QARBaseUnknown*, QARSYPEventArgs*)) {
    if (!selector) return;
    QARPrtVidEventSubscription::Subscribe(selector, QARKstVidSelector::QARKstClickOnSelectorEditor(), self, handler);
    QARPrtVidEventSubscription::Subscribe(selector, QARKstVidSelector::QARKstClickOnSelectorIndicator(), self, handler);
  }

 private:
  QARCommand* father_ = nullptr;                       // not owned
  QARKstVidMultiSelector* objectsSelector_ = nullptr;  // not owned
  QARVidCtl* staggerStepEditor_ = nullptr;             // not owned
  QARVidCtlCheckBox* keepSpec_ = nullptr;              // not owned
  QARVidCtlTab* tabs_ = nullptr;                       // not owned
  QARVidCtlButton* warningButton_ = nullptr;           // not owned
  QARVidCtlExpander* optionsExpander_ = nullptr;       // not owned
  QARVidCtlSimpleCombo* combos_[2] = {};               // not owned
  int context_ = 0;
  QARISpecObject_var pattern_;

 protected:
  QARISpecObject_var toRemove_;
  QARISpecObject_var toReplace_;
};
