// QARPrtHolePanelVidWidget: the widget of the hole widget panel. It shows the hole's type buttons,
// main values, type frames, limit, bottom, direction, thread and help picture, turns each user
// action into a named event for the hole definition command and keeps its controls in step with
// one another; the hole itself is changed by the command only (and by the parameter editors).
#pragma once

#include "framework/vid/QARPrtVidPairClasses.h"
#include "framework/vid/QARPrtVidWidgetBuilder.h"
#include "qar/features/hole.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/vidcontrols.h"
#include "qar/vidlayouts.h"

class QARKstHelpPicture;

class QARPrtHolePanelVidWidget : public QARKstMasterPanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtHolePanelVidWidget)
 public:
  // The named children of the style, in the order they are looked up.
  enum Child : int {
    SimpleHoleBtn,
    TaperedHoleBtn,
    CBHoleBtn,
    CSHoleBtn,
    CDHoleBtn,
    HoleThreadBtn,
    ParmHoleMainDiameter,
    ParmHoleMainDepth,
    LabelHoleMainDiameter,
    LabelHoleMainDepth,
    SketchPositionBtn,
    KVDMainDiameterBtn,
    ComboSimpleHoleGeomStd,
    ComboTaperedHoleGeomStd,
    ComboCBHoleGeomStd,
    ComboCSHoleGeomStd,
    ComboCDHoleGeomStd,
    LabelHoleGeomStd,
    LabelHoleGeomDesc,
    ParmHoleGeomDesc,
    ComboHoleBottomType,
    LabelHoleBottomType,
    LabelHoleBottomAngle,
    ParmHoleBottomAngle,
    ComboHoleLimitType,
    LabelHoleLimitType,
    LabelHoleLimitTypeSelect,
    SelectorHoleLimitType,
    LabelHoleLimitOffset,
    ParmHoleLimitOffset,
    LabelHoleDirectionSelect,
    SelectorHoleDirection,
    HoleReverseDirectionBtn,
    ParmHoleThreadDiameter,
    LabelHoleThreadDiameter,
    ParmHoleThreadDepth,
    LabelHoleThreadDepth,
    ParmHolePitch,
    LabelHolePitch,
    LabelHoleThreadStd,
    ComboHoleThreadStd,
    ParmHoleThreadDesc,
    LabelHoleThreadDesc,
    LabelComboHoleThreadDepth,
    ComboHoleThreadDepth,
    LabelHoleThreadLimit,
    SelectorHoleThreadLimit,
    LabelComboHoleThreadSide,
    ComboHoleThreadSide,
    LabelHoleTaperedAngle,
    ParmHoleTaperedAngle,
    LabelComboTaperedAnchorPoint,
    ComboHoleTaperedAnchorPoint,
    LabelHoleCBDiameter,
    ParmHoleCBDiameter,
    LabelHoleCBDepth,
    ParmHoleCBDepth,
    KVDCBDiameterBtn,
    LabelComboCBAnchorPoint,
    ComboHoleCBAnchorPoint,
    LabelHoleCSDiameter,
    ParmHoleCSDiameter,
    LabelHoleCSDepth,
    ParmHoleCSDepth,
    LabelHoleCSAngle,
    ParmHoleCSAngle,
    LabelComboCSMode,
    ComboHoleCSMode,
    LabelHoleCDDiameter,
    ParmHoleCDDiameter,
    KVDCDDiameterBtn,
    LabelHoleCDSunkDiameter,
    ParmHoleCDSunkDiameter,
    LabelHoleCDDepth,
    ParmHoleCDDepth,
    LabelHoleCDAngle,
    ParmHoleCDAngle,
    LabelComboCDAnchorPoint,
    LabelComboCDMode,
    ComboHoleCDAnchorPoint,
    ComboHoleCDMode,
    HoleMIExpander,
    HoleDeformationExpander,
    TypeHoleSeparator,
    ThreadHoleSeparator,
    LabelHolePosition,
    HoleHelpPicture,
    HoleHelpBtn,
    kChildren
  };

  // Made by the dialog: the style, the command-stack subscription and the application-style flag
  // (a fixed property of this panel instance).
  QARPrtHolePanelVidWidget(QARCommand* dialog, const QARString& name, unsigned char appStyle);
  // Made by the style's class factory: no style, no subscription.
  QARPrtHolePanelVidWidget();
  ~QARPrtHolePanelVidWidget() override;
  QARPrtHolePanelVidWidget(const QARPrtHolePanelVidWidget&) = delete;
  QARPrtHolePanelVidWidget& operator=(const QARPrtHolePanelVidWidget&) = delete;

  // ---- The events, each named after itself, in the order the command subscribes to them -------
  static QARSYPEvent* QARPrtVidSimpleHoleCreation();
  static QARSYPEvent* QARPrtVidTaperedHoleCreation();
  static QARSYPEvent* QARPrtVidCBHoleCreation();
  static QARSYPEvent* QARPrtVidCSHoleCreation();
  static QARSYPEvent* QARPrtVidCDHoleCreation();
  static QARSYPEvent* QARPrtVidCSHoleModeModification();
  static QARSYPEvent* QARPrtVidCBAnchorPointModification();
  static QARSYPEvent* QARPrtVidTaperedAnchorPointModification();
  static QARSYPEvent* QARPrtVidCDAnchorPointModification();
  static QARSYPEvent* QARPrtVidCDModeModification();
  static QARSYPEvent* QARPrtVidHoleBottomTypeModification();
  static QARSYPEvent* QARPrtVidHoleBottomTypeModificationOutUI();
  static QARSYPEvent* QARPrtVidHoleLimitTypeModification();
  static QARSYPEvent* QARPrtHoleLimitEditorClick();
  static QARSYPEvent* QARPrtVidHoleNormalDirection();
  static QARSYPEvent* QARPrtVidHoleNotNormalDirection();
  static QARSYPEvent* QARPrtHoleDirectionReverseClick();
  static QARSYPEvent* QARPrtHoleDirectionEditorClick();
  static QARSYPEvent* QARPrtHoleMainDiameterKVDBtnClick();
  static QARSYPEvent* QARPrtHoleCBDiameterKVDBtnClick();
  static QARSYPEvent* QARPrtHoleCDDiameterKVDBtnClick();
  static QARSYPEvent* QARPrtHoleSketcherBtnClick();
  static QARSYPEvent* QARPrtVidAddThreadHoleModification();
  static QARSYPEvent* QARPrtVidRemoveThreadHoleModification();
  static QARSYPEvent* QARPrtHoleThreadSideRightModification();
  static QARSYPEvent* QARPrtHoleThreadSideLeftModification();
  static QARSYPEvent* QARPrtHoleCreateOrChangeThreadStandard();
  static QARSYPEvent* QARPrtHoleRemoveThreadStandard();
  static QARSYPEvent* QARPrtHoleThreadBottomTypeModification();
  static QARSYPEvent* QARPrtHoleThreadLimiteditorClick();
  static QARSYPEvent* QARPrtHoleCreateOrChangeGeometricStandard();
  static QARSYPEvent* QARPrtHoleRemoveGeometricStandard();
  static QARSYPEvent* QARPrtVidHoleDescriptionParameterModification();

  // ---- The pair's contract -------------------------------------------------------------------
  void TemplateDataUpdated() override;
  void SetFeature(const QARISpecObject_var& feature) override;
  void InitializeWidget() override;
  void SetFatherCommand(QARCommand* father) override;
  // "Hole_HelpPicture", "Hole_MechInterface", "Hole_Deformation", in this order.
  void SaveVidPreferences() override;
  // The mechanical-interface factory the panel offers; null without its section.
  void GetMIFactory(QARBaseUnknown_var& factory) const { factory = miFactory_; }

  // ---- What the command reads (0 when the combo is missing) ----------------------------------
  void GetTaperedAnchorPointComboIndex(int& index) const { index = Selected(ComboHoleTaperedAnchorPoint); }
  void GetCBAnchorPointComboIndex(int& index) const { index = Selected(ComboHoleCBAnchorPoint); }
  void GetCDAnchorPointComboIndex(int& index) const { index = Selected(ComboHoleCDAnchorPoint); }
  void GetCSModeComboIndex(int& index) const { index = Selected(ComboHoleCSMode); }
  void GetCDModeComboIndex(int& index) const { index = Selected(ComboHoleCDMode); }
  void GetBottomTypeComboIndex(int& index) const { index = Selected(ComboHoleBottomType); }
  void GetLimitTypeComboIndex(int& index) const { index = Selected(ComboHoleLimitType); }
  void GetThreadBottomTypeComboIndex(int& index) const { index = Selected(ComboHoleThreadDepth); }
  void GetThreadSideComboIndex(int& index) const { index = Selected(ComboHoleThreadSide); }
  void GetThreadStandardComboIndex(int& index) const { index = Selected(ComboHoleThreadStd); }
  // ---- Geometric standards: one combo per type (0 to 4), line 0 for no standard ---------------
  // The text of the selected line of the type's combo; empty for another type or a missing combo.
  void GetGeometricSelectedStandardNameInCombo(const int& type, QARUnicodeString& name) const;
  void GetGeometricStandardComboIndex(const int& type, int& index) const;
  void SetGeometricStandardComboIndex(const int& type, const int& index);
  // That combo back on line 0.
  void ResetGeometricStandardComboVid(const int& type);
  // Whether the line chosen in the type's combo applies, changes or gives up a standard.
  void OnSelectGeometricalStandardCombo(const int& type);
  // The rows a standard locks, after the command applied, changed or removed it.
  void RefreshVidAfterChangeOfGemetricStandard();
  void RefreshVidAfterRemovalGemetricStandard(const int& type);
  // The followed description parameter changed: raises QARPrtVidHoleDescriptionParameterModification.
  void UpdateDescriptionParmVID(QARNotification* change);
  // The text of the thread-standard combo's selected line; untouched without the combo.
  void GetThreadSelectedStandardNameInCombo(QARUnicodeString& name) const;

  // ---- What the command sets (each does nothing without its child) ---------------------------
  void SetFocusInMainParameterEditor(unsigned char focus);
  // Focus of selector 1 limit, 2 direction, 3 thread limit; other numbers change nothing.
  void ManageSelectorFocus(int selector, unsigned char focus);
  void ManageVisibilityIndicator(unsigned char visible);
  void SetLimitSelector(const QARISpecObject_var& element);
  // The direction selector's menu for element (the default-direction entry with one), the element
  // shown, and the default text without one.
  void SetDirectionSelector(const QARISpecObject_var& element);
  void SetBottomThreadSelector(const QARISpecObject_var& element);
  void SetBottomThreadCombo(const int& index) { SelectLine(ComboHoleThreadDepth, index); }
  void SetLimitTypeComboIndex(const int& index) { SelectLine(ComboHoleLimitType, index); }
  void SetBottomTypeComboIndex(const int& index) { SelectLine(ComboHoleBottomType, index); }
  void SetTaperedAnchorPointComboIndex(const int& index) { SelectLine(ComboHoleTaperedAnchorPoint, index); }
  void SetCBAnchorPointComboIndex(const int& index) { SelectLine(ComboHoleCBAnchorPoint, index); }
  void SetCDAnchorPointComboIndex(const int& index) { SelectLine(ComboHoleCDAnchorPoint, index); }
  void SetCSModeComboIndex(const int& index) { SelectLine(ComboHoleCSMode, index); }
  void SetCDModeComboIndex(const int& index) { SelectLine(ComboHoleCDMode, index); }
  void SetThreadSideComboIndex(const int& index) { SelectLine(ComboHoleThreadSide, index); }
  void SetThreadStandardComboIndex(const int& index) { SelectLine(ComboHoleThreadStd, index); }
  void RefreshCSHoleFrameVid();
  void RefreshCDHoleFrameVid();
  // The thread section after the command's change: the label states, the standard's line and, while
  // threaded, the description or the diameter by the thread's standard.
  void RefreshThreadVidFrame();
  // The thread-standard combo back on its last line ("No_Standard").
  void ResetThreadStandardComboVid();
  // Shows (1) or hides (0) a diameter's tolerance button and gives its editor the cells the button
  // leaves (span 1 beside a shown button, 3 without); nothing, and false, when the button already
  // is so, unless forced. A missing button counts as shown.
  bool SetKVDMainDiamBtnVisibility(unsigned char show, unsigned char force) {
    return SetToleranceButtonVisibility(0, show, force);
  }
  bool SetKVDCBDiamBtnVisibility(unsigned char show, unsigned char force) {
    return SetToleranceButtonVisibility(1, show, force);
  }
  bool SetKVDCDDiamBtnVisibility(unsigned char show, unsigned char force) {
    return SetToleranceButtonVisibility(2, show, force);
  }
  // Gives the grid "HoleSpecGrid" the main diameter's constraint (main 1) and the type's own
  // diameter's (counterbored, counterdrilled).
  void RefreshSpecGrid(int type, unsigned char main);
  // The icon of tolerance button which (1 main, 2 counterbore, 3 counterdrill diameter): whether
  // that diameter now carries an annotation (used not 0). Nothing under the application style.
  void UpdateKVDIconVid(const short& used, const short& which);

  // ---- Style properties ----------------------------------------------------------------------
  const QARVidLayGridConstraints* GetMainDiameterGridCst() const { return &mainDiameterGridCst_; }
  const QARVidLayGridConstraints* GetCBDiameterGridCst() const { return &cbDiameterGridCst_; }
  const QARVidLayGridConstraints* GetCDDiameterGridCst() const { return &cdDiameterGridCst_; }
  void SetMainDiameterGridCst(const QARVidLayGridConstraints* constraints);
  void SetCBDiameterGridCst(const QARVidLayGridConstraints* constraints);
  void SetCDDiameterGridCst(const QARVidLayGridConstraints* constraints);
  QARUnicodeString GetLabelMIExpander() const;
  QARUnicodeString GetLabelDeformationExpander() const;
  static void DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtHolePanelVidWidget>& builder);

  // ---- Command-stack and selector notifications ----------------------------------------------
  void ResendNotifStackCommand(QARCommand* sender, QARNotification* notification, void* data);
  // The direction selector's default-selection item: back to the normal direction.
  void ResendNotifDefaultSelNotification(QARCommand* sender, QARNotification* notification, void* data);

  // ---- Handlers (bound by the style, the selectors' by InitializeWidget) ---------------------
  void OnSimpleHoleButtonClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnTaperedHoleButtonClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnCBHoleButtonClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnCSHoleButtonClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnCDHoleButtonClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnSimpleHoleGeomStdComboClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnTaperedHoleGeomStdComboClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnCBHoleGeomStdComboClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnCSHoleGeomStdComboClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnCDHoleGeomStdComboClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnHoleLimitComboClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnHoleBottomTypeComboClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnHoleReverseDirectionBtnClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnHoleThreadButtonClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnHoleTaperedAnchorPointComboClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnHoleCBAnchorPointComboClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnHoleCDAnchorPointComboClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnHoleCSModeComboClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnHoleCDModeComboClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnHoleKVDMainDiameterBtnClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnHoleKVDCBDiameterBtnClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnHoleKVDCDDiameterBtnClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnHoleSketcherBtnClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnHoleThreadSideComboClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnHoleThreadStandardComboClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnHoleThreadBottomComboClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnHoleHelpButtonClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnLimitEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnDirectionEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnThreadLimitEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);

  // The help-picture names of hole as the panel shows it ("F_Hole…Ext.bmp", "F_Hole…Typ.bmp"); the
  // limit digit from limitLine, a line of the limit combo.
  static void HelpPictureNames(QARINewHole* hole, int limitLine, QARUnicodeString& main, QARUnicodeString& type);

 private:
  template <class Control>
  Control* Get(Child child) const {
    return static_cast<Control*>(children_[child]);
  }
  QARVidWidget* At(Child child) const { return children_[child]; }
  int Selected(Child combo) const;
  // Selects line of combo unless it is selected; answers whether the selection changed.
  bool SelectLine(Child combo, int line);
  void Show(Child child, bool visible);
  void Show(std::initializer_list<Child> children, bool visible);
  void Label(Child label, const char* key);
  // The hole as given to the widget; null when the feature is no hole.
  QARINewHole_var Hole() const { return QARINewHole_var(feature_); }

  void Init();
  void AddEventHandlers();

  // ---- Types (QARPrtHolePanelVidWidgetTypes.cpp) ----
  void InitializeIconButtonStack();
  void InitializeTypeFrames();
  void SwitchType(int type);
  void ManageCreationParameterFrame(int type);
  void ManageParmValIfModificationType(int type);
  void ManageTypeSeparatorLabel(int type);
  void ManageDisplayTypeOptions(int type, bool visible);
  void ManageHoleParameterLabel(int type);
  void RefreshTypeCombos(int type);
  void SetComboPictures();
  void ApplyToleranceButtons(int type);
  // The visibility of the tolerance button of diameter 0 main, 1 counterbore, 2 counterdrill.
  bool SetToleranceButtonVisibility(int diameter, unsigned char show, unsigned char force);
  // The tooltip of the tolerance button of diameter (1 main, 2 counterbore, 3 counterdrill) and,
  // when parameter already carries an annotation, the icon that says so.
  void InitializeToleranceButton(short which, const QARIQvoParm_var& parameter);

  // ---- Rows (QARPrtHolePanelVidWidgetRows.cpp) ----
  void InitializeHoleMainSpecifications();
  void InitializeHoleGeometricalStandard();
  void InitializeAllGeomStandardCombo();
  void ManageHoleGeomStandard(int type);
  void ManageStandardGeomDescDisplay(bool visible);
  // 1 follows the value of the standard's description parameter, 0 stops following it.
  void ManageCallBackOnDescriptionParameter(int subscribe);
  // Selects, in the type's combo, the line of the standard the hole follows.
  void SelectStandardOfHole(int type, const QARUnicodeString& standard);
  // The main-depth lock of a standard on the limit row.
  void ManageLimitLockOfStandard();
  // The tolerance buttons of type give way to the diameters (hide), or come back.
  void ManageToleranceButtonsOfStandard(int type, bool hide);
  void RefreshBottomTypeVidAfterChangeOfGemetricStandard();
  void RefreshThreadFrameVidAfterChangeOfGemetricStandard();
  // The standard combo's own lock on the taper's anchor or the countersink's mode.
  void ManageStandardLockOfTypeOption(Child standardCombo, Child combo, Child label);
  // The thread rows shown (by the threading, the thread's standard and its bottom), or all hidden.
  void ManageThreadParametersDisplay(bool visible);
  // The thread labels greyed while their parameters are read-only.
  void ManageThreadParameterLabel();
  void SelectThreadStandardOfHole();
  void Enable(Child control, bool enabled);
  void InitializeHoleBottomType();
  void InitializeHoleLimitType();
  void InitializeHoleDirection();
  void InitializeHoleThread();
  void InitializeHoleMechanicalInterface();
  void InitializeHoleDeformation();
  // The mechanical-interface kind of the hole as it now is, given to the factory.
  void SetMIFactoryType();
  void RefreshHoleBottomCombo(int count);
  // A bottom line chosen by the panel itself: the handler follows as for the user's choice.
  void SelectBottomFromLimit(int line);
  void ManageDisplayLimitHoleOptions(int line);
  void RefreshHelpingPicture(unsigned char force);
  int LimitKind() const;
  int ContextCode() const;
  int UpToPlaneLine() const { return ContextCode() == 5 ? 1 : 3; }
  int UpToSurfaceLine() const { return ContextCode() == 5 ? 2 : 4; }

  QARISpecObject_var feature_;
  QARBaseUnknown_var miFactory_;
  QARCommand* father_ = nullptr;  // the dialog's father command, not owned
  unsigned char appStyle_ = 0;
  QARVidLayGridConstraints mainDiameterGridCst_;
  QARVidLayGridConstraints cbDiameterGridCst_;
  QARVidLayGridConstraints cdDiameterGridCst_;
  unsigned char frameBuilt_[5] = {};  // per type; the simple type has no frame
  double remembered_[5][4] = {};      // per type, the values of its frames in the frame order
  unsigned char bottomChange_ = 1;
  int lastLimitIndex_ = -1;
  QARVidWidget* children_[kChildren] = {};  // children of the template, not owned
  QARIQvoParm_var followedDescription_;     // the description parameter followed, or null
  unsigned descriptionCallback_ = 0;        // its value-change subscription, 0 when none
};
