// QARPrtDraftPanelVidWidget: the widget of the draft widget panel. It shows the draft-type buttons,
// the angle editor, the element fields, the form, parting and material options and the "More"
// part; every user action becomes one of its named events for the draft definition command, which
// pushes the draft's state back through the setters below. The widget changes nothing in the model.
#pragma once

#include <initializer_list>

#include "framework/vid/QARPrtVidPairClasses.h"
#include "framework/vid/QARPrtVidWidgetBuilder.h"
#include "qar/features/spec.h"
#include "qar/knowledge.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/vidcontrols.h"

// Keeps the draft panel's controls in an array indexed by Child and offers a driving command typed
// setters, getters and events, so the command needs no control pointers. Call order matters: the
// template fills children_ in TemplateDataUpdated, SetFeature supplies the draft, and
// InitializeWidget then fills the controls and subscribes the selectors. ReplaceDraftAngle binds
// the parameter that GetAngleValue reads. Options travel as combo indexes, so the update methods
// that refill a combo come before the setter that selects in it. Copying is disabled, as the
// widget holds pointers to controls it does not own.
class QARPrtDraftPanelVidWidget : public QARKstMasterPanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtDraftPanelVidWidget)
 public:
  // The named children of the style, in the order they are looked up.
  enum Child : int {
    // The values start at 0 and index both children_ and kChildSpecs in the source file. A new
    // child needs its enumerator and its table row at the same position; otherwise later slots
    // would hold controls of another type than Get assumes.
    SimpleDraft,
    VariableDraft,
    ReflectDraft,
    ReferenceEltLabel,
    ReferenceEltSelector,
    Spacer_Ref,
    DraftAngleLabel,
    // A general control that frames the angle's parameter editor, not an editor with a value of
    // its own; the value is read from angle_.
    DraftAngleCtrl,
    FaceToDraftLabel,
    FaceToDraftSelectorSyp,
    NeutralLabel,
    NeutralSelector,
    NeutralPropagBtn,
    PullDirLabel,
    PullDirSelector,
    PartingElementLabel,
    PartingSelector,
    // In spite of its name this is a label, looked up as one; the field that holds the elements is
    // LimitingSelector.
    LimitingElement,
    LimitingSelector,
    PartingComboLabel,
    ComboPartingOption,
    PointsLabel,
    PointsSelectorSyp,
    SelectionByNeutralCheckBox,
    LabelComboDraftForm,
    ComboDraftForm,
    AddRemoveOptionLabel,
    ComboAddRemoveOption,
    DisplayOnlyParentsBtn,
    MoreExpander,
    // Must stay last: it is the number of children, 30 for the values 0 to 29, and sizes the
    // arrays and the lookup loop.
    kChildren
  };

  // Made by the dialog, in its context (0 part, 1 shape, 4 volume, 5 functional), with its style.
  QARPrtDraftPanelVidWidget(QARCommand* dialog, const QARString& name, int context);
  // Made by the style's class factory: no style.
  explicit QARPrtDraftPanelVidWidget(int context = 0);
  ~QARPrtDraftPanelVidWidget() override;
  QARPrtDraftPanelVidWidget(const QARPrtDraftPanelVidWidget&) = delete;
  QARPrtDraftPanelVidWidget& operator=(const QARPrtDraftPanelVidWidget&) = delete;

  // Static because it describes the class and needs no widget: it gives the builder the names
  // under which the style can find the handlers.
  static void DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtDraftPanelVidWidget>& builder);

  // Looks up all children again, so pointers to controls should not be kept across this call.
  void TemplateDataUpdated() override;
  void SetFeature(const QARISpecObject_var& feature) override;
  // Expects the children to be found and the feature to be set. Without a draft feature the angle
  // part is left out, while labels, options and subscriptions are still handled.
  void InitializeWidget() override;
  // Must run while the expander still exists, as its state is read from the control and not from a
  // copy in this class.
  void SaveVidPreferences() override;

  // Type buttons, angle, options.
  void ManageDraftTypeBtn(int type);
  // The context is passed in and may differ from the one given to the constructor, which this call
  // does not change.
  void UpdateDraftTypeBtnIcon(int context);
  void SetVariableDraftSensitivity(unsigned char sensitive);
  void SetReflectDraftSensitivity(unsigned char sensitive);
  // Returns 0.0 while no parameter is bound, so 0.0 alone does not prove that the draft's angle is
  // zero.
  double GetAngleValue() const;
  void ReplaceDraftAngle(const QARIQvoParm_var& parameter);
  void SetFocusInMainParameterEditor(unsigned char focus);
  int GetDraftForm() const;
  void SetDraftForm(int form);
  // Mode 1 gives cone and square, every other value cone only.
  void UpdateDraftFormCombo(int mode);
  int GetPartingOption() const;
  void SetPartingOption(int option);
  // Mode 0 gives three parting options, 1 the first two, every other value only the first. Until
  // this is called, the initialisation has given the combo no entries.
  void UpdatePartingCombo(int mode);
  int GetAddRemoveOption() const;
  void SetAddRemoveOption(int option);
  void SetAddRemoveOptionsVisibility(unsigned char visible);
  int GetNeutralPropagation() const;
  void SetNeutralPropagation(unsigned char on);
  // Gives 0 when the check box is missing, the same as when it is not checked.
  unsigned char GetSelectionByNeutral() const;
  void SetSelectByNeutral(unsigned char on);
  void SetSelectionByNeutralSensitivity(unsigned char sensitive);
  void HideShowDisplayOnlyParentsButton(unsigned char show);

  // Element fields.
  void SetFacesToDraft(const QARListValQARISpecObject_var& faces);
  void SetNeutral(const QARListValQARISpecObject_var& neutrals);
  void SetPullDir(const QARISpecObject_var& element);
  void SetParting(const QARISpecObject_var& element);
  void SetLimiting(const QARListValQARISpecObject_var& limitings);
  void AddLimiting(const QARISpecObject_var& element);
  void RemoveLimitingElement(const QARISpecObject_var& element);
  void ReplaceLimitingElement(const QARISpecObject_var& element, const QARISpecObject_var& replacement);
  void ReplaceLimitingBy(const QARISpecObject_var& element, const QARISpecObject_var& replacement);
  void SetPoints(const QARListValQARISpecObject_var& points);
  void DeletePoints();
  void RemoveFaceToDraftElement(const QARISpecObject_var& element);
  void ReplaceFaceToDraftElement(const QARISpecObject_var& element, const QARISpecObject_var& replacement);
  void RemoveNeutralElement(const QARISpecObject_var& element);
  void RemoveNeutralList();
  void ReplaceNeutralElement(const QARISpecObject_var& element, const QARISpecObject_var& replacement);
  void ReplacePointElement(const QARISpecObject_var& element, const QARISpecObject_var& replacement);
  // These getters return nothing: the element comes back through the reference, so the caller
  // passes a handle of its own.
  void GetRemovalFaceFromFaceToDraftList(QARISpecObject_var& element) const;
  void GetRemovalFaceFromNeutralList(QARISpecObject_var& element) const;
  void GetRemovalFaceFromLimitingList(QARISpecObject_var& element) const;
  void GetRemovalFaceFromPointsList(QARISpecObject_var& element) const;
  void GetReplaceFaceFromFaceToDraftList(QARISpecObject_var& element) const;
  void GetReplaceFaceFromNeutralList(QARISpecObject_var& element) const;
  void GetReplaceFaceFromLimitingList(QARISpecObject_var& element) const;
  void GetReplaceFaceFromPointsList(QARISpecObject_var& element) const;
  void SetFaceToDraftSensitivity(unsigned char sensitive);
  // Field 1 faces to draft, 2 neutral, 3 pulling direction, 4 parting, 5 limiting, 6 points.
  void ManageFieldFocus(int field, unsigned char focus);
  void ManageReferenceElementField(unsigned char show);
  void SetReferenceElement(const QARISpecObject_var& element);

  // The events the driving command subscribes to.
  static QARSYPEvent* QARPrtDraftSimpleCheckClick();
  // The event getters are static, so a subscriber can name an event without having a widget at
  // hand.
  static QARSYPEvent* QARPrtDraftVariableCheckClick();
  static QARSYPEvent* QARPrtDraftReflectCheckClick();
  static QARSYPEvent* QARPrtDraftBothSidesCheckClick();
  static QARSYPEvent* QARPrtDraftAdvancedCheckClick();
  static QARSYPEvent* QARPrtDraftSelectionByNeutralOptionClick();
  static QARSYPEvent* QARPrtDraftNeutralPropagOptionBtnClick();
  static QARSYPEvent* QARPrtDraftFormComboSelected();
  static QARSYPEvent* QARPrtDraftPartingOptionComboSelected();
  static QARSYPEvent* QARPrtDraftAddRemoveOptionComboSelected();
  static QARSYPEvent* QARPrtDisplayOnlyParentsClick();
  static QARSYPEvent* QARPrtReversePullDirClick();
  static QARSYPEvent* QARPrtDraftFaceToDraftFieldEditorClick();
  static QARSYPEvent* QARPrtDraftNeutralFieldEditorClick();
  static QARSYPEvent* QARPrtDraftPullDirFieldEditorClick();
  static QARSYPEvent* QARPrtDraftPartingFieldEditorClick();
  static QARSYPEvent* QARPrtDraftLimitingFieldEditorClick();
  static QARSYPEvent* QARPrtDraftPointsFieldEditorClick();
  static QARSYPEvent* QARPrtDraftRemoveElementFaceToDraftField();
  static QARSYPEvent* QARPrtDraftRemoveElementNeutralField();
  static QARSYPEvent* QARPrtDraftRemoveElementLimitingField();
  static QARSYPEvent* QARPrtDraftRemoveElementPointsField();
  static QARSYPEvent* QARPrtDraftReplaceElementFaceToDraftField();
  static QARSYPEvent* QARPrtDraftReplaceElementNeutralField();
  static QARSYPEvent* QARPrtDraftReplaceElementLimitingField();
  static QARSYPEvent* QARPrtDraftReplaceElementPointsField();

  // Handlers the style binds to its controls.
  void OnClickSimpleButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  // The signature is fixed by the way handlers are registered by name; sender and arguments have
  // to stay even where the body ignores them.
  void OnClickVariableButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickReflectButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnSelectionByNeutralCheckBoxClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnNeutralPropagBtnClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnDraftFormComboClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnPartingOptionComboClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnAddRemoveOptionComboClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnDisplayOnlyParentsButtonClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnReversePullDirBtnClick(QARBaseUnknown* sender, QARSYPEventArgs* args);

 private:
  // The element fields' selector events, subscribed at the end of the initialisation.
  void AddEventHandlers();
  // These handlers are not among the names given to the builder, so the style cannot bind them by
  // name; they depend on AddEventHandlers.
  void OnFaceToDraftFieldClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnNeutralFieldClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnPullDirFieldClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnPartingFieldClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnLimitingFieldClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnPointsFieldClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnRemoveElementFaceToDraftField(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnRemoveElementNeutralField(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnRemoveElementLimitingField(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnRemoveElementPointsField(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnReplaceElementFaceToDraftField(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnReplaceElementNeutralField(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnReplaceElementLimitingField(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnReplaceElementPointsField(QARBaseUnknown* sender, QARSYPEventArgs* args);

  void Init();
  void InitializeAngle();
  void InitializeFields();
  void InitializeOptions();
  void InitializeMoreExpander();
  QARUnicodeString Repository() const;

  template <class Control>
  Control* Get(Child child) const {
    // The cast is not checked at run time: Control must be the class the child was looked up as,
    // or a base of it. A null slot stays null, so callers test the result before using it.
    return static_cast<Control*>(children_[child]);
  }
  int Selected(Child combo) const;
  void Select(Child combo, int index);
  // Takes message keys in display order; the position of a key is the index that Selected and
  // Select work with.
  void Fill(Child combo, std::initializer_list<const char*> keys);
  // Replaces the list shown by a multi-selector field and gives it its menu.
  void ShowList(Child selector, const QARListValQARISpecObject_var& list, const QARGuiContextualMenuData& menu);
  void Replace(Child selector, const QARISpecObject_var& element, const QARISpecObject_var& replacement);
  void Remove(Child selector, const QARISpecObject_var& element);
  void Designated(Child selector, bool removal, QARISpecObject_var& element) const;

  // All null until the template is ready, and a slot can stay null afterwards if its finder
  // returns null.
  QARVidWidget* children_[kChildren] = {};  // children of the template, not owned
  QARIQvoParm_var angle_;                   // bound by ReplaceDraftAngle only
  // The draft being edited, read when the angle editor is set up; this class holds it through a
  // handle and does not create it.
  QARISpecObject_var feature_;
  // Selects the repository for the "More" state, so it must keep the same value between restoring
  // and saving.
  int context_ = 0;
};
