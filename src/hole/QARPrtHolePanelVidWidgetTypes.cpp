// The hole widget's type section: the type buttons, the four type frames with their parameters,
// anchor points and modes, the type separator, and the values a user typed for a type kept while
// another type is tried.
#include <vector>

#include "framework/vid/QARKstHelpPicture.h"
#include "hole/HolePanelVidWidgetCatalog.h"
#include "hole/HoleValueChecks.h"
#include "hole/QARPrtHoleJournalAgent.h"
#include "hole/QARPrtHolePanelVidWidget.h"
#include "qar/catalogs.h"
#include "threading/ReadOnlyParameter.h"

namespace {

using Widget = QARPrtHolePanelVidWidget;

// Drives the type section of the hole panel from two tables indexed by the hole's type number, one
// for buttons, events and standards, the other for parameters. The initialisation methods fill the
// combos, select their lines from the hole and show the frame of its type. A click on a type
// button ends in SwitchType, which stores the old type's values, dispatches the creation event,
// then binds and shows the new frame. The combo handlers compare the selected line with the hole
// and dispatch an event when they differ. The enumerators also index frameBuilt_ and remembered_,
// so their order must match both tables and the numbers GetType returns.
enum HoleType { Simple, Tapered, Counterbored, Countersunk, Counterdrilled };

// One parameter of a type frame.
struct TypeParameter {
  Widget::Child frame;
  Widget::Child label;
  const char* editor;
  const char* labelKey;
  // Fetches the parameter from the hole on each use, so that a frame can be bound again after the
  // type has changed.
  QARIQvoParm_var (*get)(QARINewHole* hole);
};

// The parameters of each type, in frame order.
const std::vector<TypeParameter>& parametersOf(int type) {
  // Callers get a reference to one of these static vectors, so it stays valid after the return.
  // The empty one lets them loop without testing the type first.
  static const std::vector<TypeParameter> none;
  // The rows follow HoleType. The place of a parameter in its row is also its second index in
  // remembered_, so reordering a row changes which stored value belongs to which parameter.
  static const std::vector<TypeParameter> table[] = {
      {},
      {{Widget::ParmHoleTaperedAngle, Widget::LabelHoleTaperedAngle, "HoleAngleParmEditor", "TaperedAngleLabel",
        &HoleParameterOf<QARITaperedHole, &QARITaperedHole::GetAngle>}},
      {{Widget::ParmHoleCBDiameter, Widget::LabelHoleCBDiameter, "HoleCBDiamParmEditor", "CBDiameterLabel",
        &HoleParameterOf<QARICounterBoredHole, &QARICounterBoredHole::GetDiameter>},
       {Widget::ParmHoleCBDepth, Widget::LabelHoleCBDepth, "HoleCBDepthParmEditor", "CBDepthLabel",
        &HoleParameterOf<QARICounterBoredHole, &QARICounterBoredHole::GetDepth>}},
      {{Widget::ParmHoleCSDiameter, Widget::LabelHoleCSDiameter, "HoleCSDiamParmEditor", "CSDiameterLabel",
        &HoleParameterOf<QARICounterSunkHole, &QARICounterSunkHole::GetDiameter>},
       {Widget::ParmHoleCSDepth, Widget::LabelHoleCSDepth, "HoleCSDepthParmEditor", "CSDepthLabel",
        &HoleParameterOf<QARICounterSunkHole, &QARICounterSunkHole::GetDepth>},
       {Widget::ParmHoleCSAngle, Widget::LabelHoleCSAngle, "HoleCSAngleParmEditor", "CSAngleLabel",
        &HoleParameterOf<QARICounterSunkHole, &QARICounterSunkHole::GetAngle>}},
      {{Widget::ParmHoleCDDiameter, Widget::LabelHoleCDDiameter, "HoleCDDiamParmEditor", "CDDiameterLabel",
        &HoleParameterOf<QARICounterDrilledHole, &QARICounterDrilledHole::GetDiameter>},
       {Widget::ParmHoleCDDepth, Widget::LabelHoleCDDepth, "HoleCDDepthParmEditor", "CDDepthLabel",
        &HoleParameterOf<QARICounterDrilledHole, &QARICounterDrilledHole::GetDepth>},
       {Widget::ParmHoleCDAngle, Widget::LabelHoleCDAngle, "HoleCDAngleParmEditor", "CDAngleLabel",
        &HoleParameterOf<QARICounterDrilledHole, &QARICounterDrilledHole::GetAngle>},
       {Widget::ParmHoleCDSunkDiameter, Widget::LabelHoleCDSunkDiameter, "HoleCDSunkDiamParmEditor", "CDSunkDiamLabel",
        &HoleParameterOf<QARIPrtCDSHoleManagement, &QARIPrtCDSHoleManagement::GetSunkDiameter>}},
  };
  // The range is tested before the table is indexed: 3 gives the three countersink parameters,
  // while -1 or 5 gives the empty list.
  return type >= Simple && type <= Counterdrilled ? table[type] : none;
}

// What each type's button, event and geometric-standard combo are.
struct TypeSpec {
  Widget::Child button;
  Widget::Child standardCombo;
  // Makes the event that SwitchType dispatches to turn the hole into this type.
  QARSYPEvent* (*event)();
  const char* separatorKey;
};
// Indexed by HoleType, so entry 2 must stay the counterbore and entry 4 the counterdrill.
const TypeSpec kTypes[] = {
    {Widget::SimpleHoleBtn, Widget::ComboSimpleHoleGeomStd, &Widget::QARPrtVidSimpleHoleCreation, ""},
    {Widget::TaperedHoleBtn, Widget::ComboTaperedHoleGeomStd, &Widget::QARPrtVidTaperedHoleCreation,
     "SeparatorTaperedKey"},
    {Widget::CBHoleBtn, Widget::ComboCBHoleGeomStd, &Widget::QARPrtVidCBHoleCreation, "SeparatorCBKey"},
    {Widget::CSHoleBtn, Widget::ComboCSHoleGeomStd, &Widget::QARPrtVidCSHoleCreation, "SeparatorCSKey"},
    {Widget::CDHoleBtn, Widget::ComboCDHoleGeomStd, &Widget::QARPrtVidCDHoleCreation, "SeparatorCDKey"},
};

// A hole without the countersink interface gives 0, which is also a real mode, so a 0 does not
// prove that the hole is countersunk.
int countersinkMode(QARINewHole* hole) {
  QARICounterSunkHole_var sink(hole);
  return sink ? sink->GetMode() : 0;
}

// As for the countersink, 0 means either the mode without a sunk diameter or a hole that lacks the
// interface.
int counterdrillMode(QARINewHole* hole) {
  QARIPrtCDSHoleManagement_var drill(hole);
  return drill ? drill->GetMode() : 0;
}

// The tooltip pictures of the type combos, by selected line (and by mode for the counterdrill
// anchor); a line outside the table has none.
const char* pictureOf(const std::vector<const char*>& pictures, int line) {
  // The size is cast so that both sides of the comparison are signed. The callers pass string
  // literals, so the returned pointer outlives their temporary vector.
  return line >= 0 && line < static_cast<int>(pictures.size()) ? pictures[line] : "";
}
const char* cdAnchorPicture(int mode, int line) {
  if (mode == 0) return pictureOf({"Kst_Hole_40010_0.png", "Kst_Hole_40000_0.png"}, line);
  if (mode == 1) return pictureOf({"Kst_Hole_40010_1.png", "Kst_Hole_40000_1.png"}, line);
  return "";
}

// The order of the keys fixes the line numbers. Other methods compare those numbers directly with
// the hole's anchor mode or mode, so the keys can't be reordered freely.
void fillCombo(QARVidCtlBaseCombo* combo, std::initializer_list<const char*> keys) {
  if (!combo) return;
  QARListValQARUnicodeString lines;
  for (const char* key : keys) lines.Append(QARMsgCatalog::BuildMessage(kHolePanelVidWidgetCatalog, key));
  combo->AddItems(lines);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Initialisation
// ---------------------------------------------------------------------------------------------
void QARPrtHolePanelVidWidget::InitializeIconButtonStack() {
  QARINewHole_var hole = Hole();
  if (!hole) return;
  const int type = hole->GetType();
  // The range test protects the index into kTypes; a hole of another type leaves the buttons as
  // they are.
  if (type >= Simple && type <= Counterdrilled)
    if (auto* button = Get<QARVidCtlButton>(kTypes[type].button)) button->SetCheckState(QARVidChecked);
  if (auto* thread = Get<QARVidCtlButton>(HoleThreadBtn)) {
    const int threaded = hole->IsThreaded();
    // Any value other than 0 and 1 leaves the thread button's state untouched.
    if (threaded == 0 || threaded == 1) thread->SetCheckState(threaded ? QARVidChecked : QARVidUnchecked);
  }
  if (auto* help = Get<QARVidCtlButton>(HoleHelpBtn)) {
    // Both start at 1, so if the read leaves them unchanged the help button ends up checked.
    int value = 1;
    unsigned char found = 1;
    ReadPanelPreference("VelmorVid", "Hole_HelpPicture", value, found);
    // A 0 counts as a choice only if the preference was found. So 0 with found at 0 checks the
    // button, and 0 with found at 1 unchecks it.
    if (value == 1 || (value == 0 && found == 0)) help->SetCheckState(QARVidChecked);
    if (value == 0 && found != 0) help->SetCheckState(QARVidUnchecked);
    help->SetTooltipShortHelp(QARMsgCatalog::BuildMessage(kHolePanelVidWidgetCatalog, "KeyHelpToolTip"));
    // Reads the state back from the button, so the picture agrees with it even when the value was
    // neither 0 nor 1.
    Show(HoleHelpPicture, help->GetCheckState() == QARVidChecked);
  }
  // Forced, so the picture is set even while the help button is unchecked.
  RefreshHelpingPicture(1);
}

// Labels and combo lines come first, then the selections read from the hole, then what depends on
// those selections: pictures, frames and visibility.
void QARPrtHolePanelVidWidget::InitializeTypeFrames() {
  QARINewHole_var hole = Hole();
  if (!hole) return;
  for (Child label : {LabelComboTaperedAnchorPoint, LabelComboCBAnchorPoint, LabelComboCDAnchorPoint})
    Label(label, "AnchorPointLabel");
  Label(LabelComboCSMode, "CSModeLabel");
  Label(LabelComboCDMode, "CDComboModeLabel");
  // Starts at Tapered because a simple hole has no parameters of its own.
  for (int type = Tapered; type <= Counterdrilled; ++type)
    for (const TypeParameter& parameter : parametersOf(type)) Label(parameter.label, parameter.labelKey);
  fillCombo(Get<QARVidCtlBaseCombo>(ComboHoleTaperedAnchorPoint), {"TaperedBottom_key", "TaperedTop_key"});
  fillCombo(Get<QARVidCtlBaseCombo>(ComboHoleCBAnchorPoint), {"CBTop_key", "CBMiddle_key"});
  // These lines are the countersink modes 0, 1 and 2. Each key names the two values the user
  // enters, and ManageDisplayTypeOptions hides the third.
  fillCombo(Get<QARVidCtlBaseCombo>(ComboHoleCSMode), {"Depth_angle_key", "Depth_diameter_key", "Angle_diameter_key"});
  fillCombo(Get<QARVidCtlBaseCombo>(ComboHoleCDAnchorPoint), {"CBTop_key", "CBMiddle_key"});
  fillCombo(Get<QARVidCtlBaseCombo>(ComboHoleCDMode), {"CDWithOutSunkDiameter_key", "CDWithSunkDiameter_key"});
  const int type = hole->GetType();
  // Needs the combos filled above, since it selects lines in them.
  RefreshTypeCombos(type);
  // A geometric standard fixes the taper's anchor and the countersink's mode.
  QARIPrtHoleManagement_var management(hole);
  // A standard name of non-zero length means that a geometric standard is applied.
  if (management && management->GetGeometricStandard().GetLengthInChar()) {
    for (auto [combo, label] : {std::pair{ComboHoleTaperedAnchorPoint, LabelComboTaperedAnchorPoint},
                                std::pair{ComboHoleCSMode, LabelComboCSMode}}) {
      if (At(combo)) At(combo)->SetEnableFlag(0);
      SetEnableDisableLabel(Get<QARVidGPLabel>(label), 0);
    }
  }
  // Must follow RefreshTypeCombos, because each picture is chosen by the selected line.
  SetComboPictures();
  // A simple hole skips this: it has no type parameters to bind.
  if (type >= Tapered && type <= Counterdrilled) {
    ManageCreationParameterFrame(type);
    ManageTypeSeparatorLabel(type);
  }
  // Goes over all five types so that the frames of the other four are hidden as well.
  for (int other = Simple; other <= Counterdrilled; ++other) ManageDisplayTypeOptions(other, other == type);
  ApplyToleranceButtons(type);
  // Asked for whatever the type is; a null parameter makes the call return without touching the
  // button.
  InitializeToleranceButton(2, HoleValueParameter(hole.get(), HoleValue::CounterboreDiameter));
  InitializeToleranceButton(3, HoleValueParameter(hole.get(), HoleValue::CounterdrillDiameter));
  // A standard's diameters take no tolerance of their own.
  if (management && management->GetGeometricStandard().GetLengthInChar()) ManageToleranceButtonsOfStandard(type, true);
}

// ---------------------------------------------------------------------------------------------
// Binding and remembering the type parameters
// ---------------------------------------------------------------------------------------------
void QARPrtHolePanelVidWidget::ManageCreationParameterFrame(int type) {
  QARINewHole_var hole = Hole();
  const std::vector<TypeParameter>& parameters = parametersOf(type);
  // The first parameter stands for the whole type. If it is null, nothing is bound, but the labels
  // are still refreshed at the end.
  if (hole && !parameters.empty() && parameters.front().get(hole.get())) {
    // The editors of a type are built once; later visits only put another parameter into the
    // existing frames.
    if (!frameBuilt_[type]) {
      for (const TypeParameter& parameter : parameters)
        InitializeVidFrameParameter(this, parameter.get(hole.get()).get(), Get<QARVidCtl>(parameter.frame),
                                    parameter.editor, QARQvo::QARQvoNoLabel);
      frameBuilt_[type] = 1;
    } else {
      // Back on a type tried before: its parameters take the values the user left there.
      for (size_t i = 0; i < parameters.size(); ++i) {
        QARIQvoParm_var value = parameters[i].get(hole.get());
        // In remembered_, 0.0 stands for nothing stored, so a zero never overwrites the hole's
        // value. An equal value is skipped too. With 12.0 stored and 10.0 on the hole, the
        // parameter is set to 12.0 and recorded.
        if (value && remembered_[type][i] != 0.0 && value->GetRealValue() != remembered_[type][i]) {
          value->Valuate(remembered_[type][i]);
          RecordParameter(value);
        }
        // Runs for each parameter, changed or not, because the frame may still be bound to the one
        // fetched on an earlier visit.
        ReplaceParameterInVidFrameParameter(value.get(), Get<QARVidCtl>(parameters[i].frame), 0);
      }
    }
  }
  ManageHoleParameterLabel(type);
}

// Reads the numbers from the editors, not from the hole, so it must run while the frames still
// show the type being left. Leaving a counterbore stores its diameter in remembered_[2][0] and its
// depth in remembered_[2][1].
void QARPrtHolePanelVidWidget::ManageParmValIfModificationType(int type) {
  const std::vector<TypeParameter>& parameters = parametersOf(type);
  for (size_t i = 0; i < parameters.size(); ++i)
    remembered_[type][i] = GetNumericalValueInVidFrameParameter(Get<QARVidCtl>(parameters[i].frame));
}

// One separator serves all types, so its text has to be set again whenever another type is shown.
void QARPrtHolePanelVidWidget::ManageTypeSeparatorLabel(int type) {
  if (auto* separator = Get<QARKstVidSeparator>(TypeHoleSeparator))
    separator->SetText(QARMsgCatalog::BuildMessage(
        kHolePanelVidWidgetCatalog, type >= Simple && type <= Counterdrilled ? kTypes[type].separatorKey : ""));
}

// Greys the label of each parameter that is read-only. The main diameter, main depth and bottom
// angle are handled for every type, then the parameters of the given type; for Simple the loop has
// nothing to do.
void QARPrtHolePanelVidWidget::ManageHoleParameterLabel(int type) {
  QARINewHole_var hole = Hole();
  QARIPrtHoleManagement_var management(hole);
  if (!hole || !management) return;
  QARIHoleLimit_var limit(hole->GetLimit());
  SetEnableDisableLabel(Get<QARVidGPLabel>(LabelHoleMainDiameter),
                        IsReadOnlyParameter(hole->GetDiameterParm()) ? 0 : 1);
  SetEnableDisableLabel(Get<QARVidGPLabel>(LabelHoleMainDepth),
                        IsReadOnlyParameter(management->GetMainDepthParm()) ? 0 : 1);
  // Without a limit the bottom angle's label stays enabled, since the limit is tested before its
  // angle is read.
  SetEnableDisableLabel(Get<QARVidGPLabel>(LabelHoleBottomAngle),
                        limit && IsReadOnlyParameter(limit->GetBottomAngle()) ? 0 : 1);
  for (const TypeParameter& parameter : parametersOf(type)) {
    const bool readOnly = IsReadOnlyParameter(parameter.get(hole.get()));
    // The sunk diameter's label is only ever greyed here.
    if (parameter.label == LabelHoleCDSunkDiameter && !readOnly) continue;
    SetEnableDisableLabel(Get<QARVidGPLabel>(parameter.label), readOnly ? 0 : 1);
  }
}

// ---------------------------------------------------------------------------------------------
// Visibility of the type frames
// ---------------------------------------------------------------------------------------------
void QARPrtHolePanelVidWidget::ManageDisplayTypeOptions(int type, bool visible) {
  // Each case covers just its own type's widgets, so a caller changing type must call this for the
  // old type as well as the new one.
  switch (type) {
    case Simple:
      return Show(ComboSimpleHoleGeomStd, visible);
    case Tapered:
      return Show({ComboTaperedHoleGeomStd, LabelHoleTaperedAngle, ParmHoleTaperedAngle, LabelComboTaperedAnchorPoint,
                   ComboHoleTaperedAnchorPoint},
                  visible);
    case Counterbored:
      return Show({ComboCBHoleGeomStd, LabelHoleCBDiameter, ParmHoleCBDiameter, LabelHoleCBDepth, ParmHoleCBDepth,
                   LabelComboCBAnchorPoint, ComboHoleCBAnchorPoint},
                  visible);
    case Countersunk: {
      // The mode comes from the combo, not the hole, so the right line must be selected before
      // this call. Mode 0 shows depth and angle, mode 1 depth and diameter, mode 2 diameter and
      // angle.
      const int mode = Selected(ComboHoleCSMode);
      Show({ComboCSHoleGeomStd, LabelComboCSMode, ComboHoleCSMode}, visible);
      // A shown frame shows the two values its mode asks for; a hidden one hides all three.
      Show({LabelHoleCSDiameter, ParmHoleCSDiameter}, visible && mode != 0);
      Show({LabelHoleCSDepth, ParmHoleCSDepth}, visible && mode != 2);
      Show({LabelHoleCSAngle, ParmHoleCSAngle}, visible && mode != 1);
      return;
    }
    case Counterdrilled:
      Show({ComboCDHoleGeomStd, LabelComboCDAnchorPoint, ComboHoleCDAnchorPoint, LabelComboCDMode, ComboHoleCDMode,
            LabelHoleCDDiameter, ParmHoleCDDiameter, LabelHoleCDDepth, ParmHoleCDDepth, LabelHoleCDAngle,
            ParmHoleCDAngle},
           visible);
      Show({LabelHoleCDSunkDiameter, ParmHoleCDSunkDiameter}, visible && Selected(ComboHoleCDMode) == 1);
      return;
    default:
      return;
  }
}

// Takes the mode from the hole and hides the one value that mode does not use. It shows nothing,
// so the other two values keep the visibility they had.
void QARPrtHolePanelVidWidget::RefreshCSHoleFrameVid() {
  QARINewHole_var hole = Hole();
  const int mode = countersinkMode(hole.get());
  SelectLine(ComboHoleCSMode, mode);
  ManageHoleParameterLabel(Countersunk);
  if (mode == 0) Show({ParmHoleCSDiameter, LabelHoleCSDiameter}, false);
  if (mode == 1) Show({ParmHoleCSAngle, LabelHoleCSAngle}, false);
  if (mode == 2) Show({ParmHoleCSDepth, LabelHoleCSDepth}, false);
}

void QARPrtHolePanelVidWidget::RefreshCDHoleFrameVid() {
  QARINewHole_var hole = Hole();
  // A hole without the counterdrill management interface has no sunk diameter to refresh.
  if (!QARIPrtCDSHoleManagement_var(hole)) return;
  ManageHoleParameterLabel(Counterdrilled);
  // Unlike the countersink refresh, this sets the visibility both ways: mode 1 shows the pair, any
  // other mode hides it.
  Show({LabelHoleCDSunkDiameter, ParmHoleCDSunkDiameter}, counterdrillMode(hole.get()) == 1);
}

// Brings the combos of one type into line with the hole. The anchor mode or mode serves directly
// as the line number, so the lines must keep the order in which they were filled.
void QARPrtHolePanelVidWidget::RefreshTypeCombos(int type) {
  QARINewHole_var hole = Hole();
  if (!hole) return;
  if (type == Tapered) SelectLine(ComboHoleTaperedAnchorPoint, hole->GetAnchorMode());
  if (type == Counterbored) SelectLine(ComboHoleCBAnchorPoint, hole->GetAnchorMode());
  if (type == Countersunk) SelectLine(ComboHoleCSMode, countersinkMode(hole.get()));
  if (type == Counterdrilled) {
    SelectLine(ComboHoleCDAnchorPoint, hole->GetAnchorMode());
    SelectLine(ComboHoleCDMode, counterdrillMode(hole.get()));
  }
}

void QARPrtHolePanelVidWidget::SetComboPictures() {
  ManageWidgetToolTipImage(At(ComboHoleTaperedAnchorPoint), pictureOf({"Kst_Hole_10010.png", "Kst_Hole_10000.png"},
                                                                      Selected(ComboHoleTaperedAnchorPoint)));
  ManageWidgetToolTipImage(At(ComboHoleCBAnchorPoint),
                           pictureOf({"Kst_Hole_20010.png", "Kst_Hole_20000.png"}, Selected(ComboHoleCBAnchorPoint)));
  ManageWidgetToolTipImage(
      At(ComboHoleCSMode),
      pictureOf({"Kst_Hole_30000_0.png", "Kst_Hole_30000_1.png", "Kst_Hole_30000_2.png"}, Selected(ComboHoleCSMode)));
  // This picture depends on two combos, so it must be refreshed when the counterdrill mode changes
  // too, not only when the anchor does.
  ManageWidgetToolTipImage(At(ComboHoleCDAnchorPoint),
                           cdAnchorPicture(Selected(ComboHoleCDMode), Selected(ComboHoleCDAnchorPoint)));
  ManageWidgetToolTipImage(At(ComboHoleCDMode), pictureOf({"Kst_Hole_40000_0_ref.png", "Kst_Hole_40000_1_ref.png"},
                                                          Selected(ComboHoleCDMode)));
}

// The tolerance buttons of the new type; the diameter editors span the cells a hidden button
// leaves.
void QARPrtHolePanelVidWidget::ApplyToleranceButtons(int type) {
  // The application style shows no tolerance button: every diameter editor spans three cells.
  const bool shown[3] = {!appStyle_ && type != Tapered && type != Countersunk, !appStyle_ && type == Counterbored,
                         !appStyle_ && type == Counterdrilled};
  // Forced, so that the grid constraints are set even when a button's visibility does not change.
  // Without the application style, a counterbore shows buttons 0 and 1 and hides 2, while a taper
  // hides all three.
  for (int diameter = 0; diameter < 3; ++diameter) SetToleranceButtonVisibility(diameter, shown[diameter], 1);
  // Comes after the loop, because it hands the grid the constraints that the loop has just set.
  RefreshSpecGrid(type, 1);
}

namespace {

// The tolerance buttons by diameter (main, counterbore, counterdrill): the button, the grid row of
// its diameter's editor, the constraint's setter and that editor.
struct ToleranceButton {
  QARPrtHolePanelVidWidget::Child button;
  int row;
  // A pointer to the setter lets one function place the editors of all three diameters.
  void (QARPrtHolePanelVidWidget::*set)(const QARVidLayGridConstraints*);
};
// Indexed from 0, while InitializeToleranceButton and UpdateKVDIconVid number the same buttons
// from 1.
constexpr ToleranceButton kToleranceButtons[3] = {
    {QARPrtHolePanelVidWidget::KVDMainDiameterBtn, 12, &QARPrtHolePanelVidWidget::SetMainDiameterGridCst},
    {QARPrtHolePanelVidWidget::KVDCBDiameterBtn, 29, &QARPrtHolePanelVidWidget::SetCBDiameterGridCst},
    {QARPrtHolePanelVidWidget::KVDCDDiameterBtn, 45, &QARPrtHolePanelVidWidget::SetCDDiameterGridCst}};

}  // namespace

// Returns true when the visibility and the constraint were applied, false when nothing needed
// doing. The constraint is only handed to the setter here; RefreshSpecGrid passes the stored ones
// to the grid.
bool QARPrtHolePanelVidWidget::SetToleranceButtonVisibility(int diameter, unsigned char show, unsigned char force) {
  // The index is not tested, so callers must pass 0, 1 or 2.
  const ToleranceButton& tolerance = kToleranceButtons[diameter];
  QARVidWidget* button = At(tolerance.button);
  // A missing button counts as visible, so an unforced request to show it returns false.
  const int visible = button ? button->GetVisibleFlag() : 1;
  if (visible == show && !force) return false;
  if (button) button->SetVisibleFlag(show);
  // A hidden button leaves its diameter's editor three cells.
  const QARVidLayGridConstraints place(2, tolerance.row, show == 1 ? 1 : 3, 1, 1, 1, 0, 0);
  (this->*tolerance.set)(&place);
  return true;
}

// Applies the stored constraints to the main diameter's editor when main is 1, and to the
// counterbore or counterdrill diameter's editor when that is the type. Other types have no second
// diameter row to update.
void QARPrtHolePanelVidWidget::RefreshSpecGrid(int type, unsigned char main) {
  // The grid is looked up by name; if it is absent or of another class the cast gives null and
  // nothing is laid out.
  auto* grid = dynamic_cast<QARVidLayGrid*>(RetrieveSypNamedObject("HoleSpecGrid"));
  if (!grid) return;
  if (main == 1 && At(ParmHoleMainDiameter))
    grid->SetIndexedConstraints(At(ParmHoleMainDiameter), mainDiameterGridCst_);
  if (type == Counterbored && At(ParmHoleCBDiameter))
    grid->SetIndexedConstraints(At(ParmHoleCBDiameter), cbDiameterGridCst_);
  if (type == Counterdrilled && At(ParmHoleCDDiameter))
    grid->SetIndexedConstraints(At(ParmHoleCDDiameter), cdDiameterGridCst_);
}

// The number runs from 1 to 3 and is used as an index before any test, so callers must keep to
// that range: 2 is the counterbore and 3 the counterdrill.
void QARPrtHolePanelVidWidget::InitializeToleranceButton(short which, const QARIQvoParm_var& parameter) {
  QARIPrtHole_var modeler(Hole());
  auto* button = Get<QARVidCtlButton>(kToleranceButtons[which - 1].button);
  if (appStyle_ || !modeler || !parameter || !button) return;
  button->SetTooltipShortHelp(QARMsgCatalog::BuildMessage(kHolePanelVidWidgetCatalog, "KVDBtnHelp"));
  QARBaseUnknown_var annotation;
  // The icon changes to the used one only when the annotation lookup succeeds; otherwise it is
  // left alone.
  if (SUCCEEDED(modeler->GetParameterAnnotation(parameter.get(), annotation))) UpdateKVDIconVid(1, which);
}

// Any non-zero value of used selects the used icon. Numbers outside 1 to 3 are ignored before the
// array is indexed.
void QARPrtHolePanelVidWidget::UpdateKVDIconVid(const short& used, const short& which) {
  if (appStyle_ || which < 1 || which > 3) return;
  // Must keep the order of kToleranceButtons, since both are read with the same number less one.
  const Child buttons[3] = {KVDMainDiameterBtn, KVDCBDiameterBtn, KVDCDDiameterBtn};
  if (auto* button = Get<QARVidCtlButton>(buttons[which - 1]))
    button->SetIcon(used ? "I_WLXDiameterSupportUsed.png" : "I_WLXDiameterSupport.png");
}

// ---------------------------------------------------------------------------------------------
// Switching the type
// ---------------------------------------------------------------------------------------------
void QARPrtHolePanelVidWidget::SwitchType(int type) {
  QARINewHole_var hole = Hole();
  auto* button = Get<QARVidCtlButton>(kTypes[type].button);
  // Nothing has been changed yet, so leaving here keeps the buttons and the hole as they were.
  if (!hole || !button) return;
  // The type buttons act as a radio group: there is always one checked.
  if (button->GetCheckState() != QARVidChecked) {
    // The click has unchecked the button of the type in use, so it is checked again and the hole
    // is left as it is.
    button->SetCheckState(QARVidChecked);
    if (type == Countersunk) RefreshCSHoleFrameVid();
    return;
  }
  const int current = hole->GetType();
  // The hole already has this type, so no event is sent and its values stay.
  if (current == type) return;
  for (const TypeSpec& other : kTypes)
    if (other.button != kTypes[type].button)
      if (auto* released = Get<QARVidCtlButton>(other.button)) released->SetCheckState(QARVidUnchecked);
  // Must come before the event: it reads the old type's editors, and the values are filed under
  // the old type number.
  ManageParmValIfModificationType(current);
  ManageCallBackOnDescriptionParameter(0);
  // The steps below read the hole and take it to be of the new type already, so none of them can
  // be moved above this line.
  DispatchNew(kTypes[type].event());
  // The new type starts on the first line of its own standard combo.
  SelectLine(kTypes[type].standardCombo, 0);
  // Selects the lines that SetComboPictures and ManageDisplayTypeOptions read further down.
  RefreshTypeCombos(type);
  // A simple hole has no frame to bind, so only the labels of the main parameters need refreshing.
  if (type == Simple)
    ManageHoleParameterLabel(Simple);
  else {
    ManageCreationParameterFrame(type);
    ManageTypeSeparatorLabel(type);
  }
  SetComboPictures();
  SetMIFactoryType();
  RefreshHelpingPicture(0);
  ApplyToleranceButtons(type);
  // Shows the new frame and hides the other four. It comes after the combos are selected, because
  // the countersink and counterdrill frames depend on the selected mode.
  for (int other = Simple; other <= Counterdrilled; ++other) ManageDisplayTypeOptions(other, other == type);
}

// The five click handlers differ only in the type they pass; the checks and the order of steps are
// all in SwitchType.
void QARPrtHolePanelVidWidget::OnSimpleHoleButtonClick(QARBaseUnknown*, QARSYPEventArgs*) { SwitchType(Simple); }
void QARPrtHolePanelVidWidget::OnTaperedHoleButtonClick(QARBaseUnknown*, QARSYPEventArgs*) { SwitchType(Tapered); }
void QARPrtHolePanelVidWidget::OnCBHoleButtonClick(QARBaseUnknown*, QARSYPEventArgs*) { SwitchType(Counterbored); }
void QARPrtHolePanelVidWidget::OnCSHoleButtonClick(QARBaseUnknown*, QARSYPEventArgs*) { SwitchType(Countersunk); }
void QARPrtHolePanelVidWidget::OnCDHoleButtonClick(QARBaseUnknown*, QARSYPEventArgs*) { SwitchType(Counterdrilled); }

// ---------------------------------------------------------------------------------------------
// Anchor points and modes
// ---------------------------------------------------------------------------------------------
void QARPrtHolePanelVidWidget::OnHoleTaperedAnchorPointComboClick(QARBaseUnknown*, QARSYPEventArgs*) {
  QARINewHole_var hole = Hole();
  if (!hole) return;
  // The picture follows the selected line, so it is refreshed even when the hole already has that
  // anchor.
  SetComboPictures();
  // The event goes out only for a real change; selecting the anchor the hole already has sends
  // nothing.
  if (Selected(ComboHoleTaperedAnchorPoint) != hole->GetAnchorMode())
    DispatchNew(QARPrtVidTaperedAnchorPointModification());
  RefreshHelpingPicture(0);
}

// Follows the same steps as the taper's handler: pictures first, then an event if the line differs
// from the hole's anchor mode, then the help picture.
void QARPrtHolePanelVidWidget::OnHoleCBAnchorPointComboClick(QARBaseUnknown*, QARSYPEventArgs*) {
  QARINewHole_var hole = Hole();
  if (!hole) return;
  SetComboPictures();
  if (Selected(ComboHoleCBAnchorPoint) != hole->GetAnchorMode()) DispatchNew(QARPrtVidCBAnchorPointModification());
  RefreshHelpingPicture(0);
}

void QARPrtHolePanelVidWidget::OnHoleCDAnchorPointComboClick(QARBaseUnknown*, QARSYPEventArgs*) {
  QARINewHole_var hole = Hole();
  if (!hole) return;
  SetComboPictures();
  if (Selected(ComboHoleCDAnchorPoint) != hole->GetAnchorMode()) DispatchNew(QARPrtVidCDAnchorPointModification());
  RefreshHelpingPicture(0);
}

void QARPrtHolePanelVidWidget::OnHoleCSModeComboClick(QARBaseUnknown*, QARSYPEventArgs*) {
  QARINewHole_var hole = Hole();
  if (!QARICounterSunkHole_var(hole)) return;
  const int line = Selected(ComboHoleCSMode);
  // A line that matches the hole returns before any refresh, unlike in the anchor handlers.
  if (line == countersinkMode(hole.get())) return;
  SetComboPictures();
  DispatchNew(QARPrtVidCSHoleModeModification());
  RefreshHelpingPicture(0);
  ManageDisplayTypeOptions(Countersunk, true);
}

// Needs a hole with the counterdrill management interface and a line that differs from its mode;
// otherwise nothing is refreshed or sent.
void QARPrtHolePanelVidWidget::OnHoleCDModeComboClick(QARBaseUnknown*, QARSYPEventArgs*) {
  QARINewHole_var hole = Hole();
  if (!QARIPrtCDSHoleManagement_var(hole)) return;
  const int line = Selected(ComboHoleCDMode);
  if (line == counterdrillMode(hole.get())) return;
  SetComboPictures();
  DispatchNew(QARPrtVidCDModeModification());
  RefreshHelpingPicture(0);
  // Only the sunk diameter depends on this mode, so the rest of the frame is left alone.
  Show({LabelHoleCDSunkDiameter, ParmHoleCDSunkDiameter}, line != 0);
}

// ---------------------------------------------------------------------------------------------
// The help picture
// ---------------------------------------------------------------------------------------------
void QARPrtHolePanelVidWidget::HelpPictureNames(QARINewHole* hole, int limitLine, QARUnicodeString& main,
                                                QARUnicodeString& type) {
  // Without a hole both output names keep what the caller put in them.
  if (!hole) return;
  const int holeType = hole->GetType();
  // Two limits share the pictures of others: 5 uses those of 1, and 4 those of 3.
  int limit = limitLine == 5 ? 1 : limitLine == 4 ? 3 : limitLine;
  // The bottom type counts only for limit 0; for the others the digit is 0.
  const int bottom = limit == 0 ? hole->GetBottomType() : 0;
  // Simple and countersunk holes have no anchor combo in this section, so their digit is fixed at
  // 0.
  const int anchor =
      holeType == Tapered || holeType == Counterbored || holeType == Counterdrilled ? hole->GetAnchorMode() : 0;
  // The digits are type, limit, bottom, anchor and thread, in that order. A threaded counterbore
  // with limit 0, bottom 1 and anchor 0 gives F_Hole20101, hence F_Hole20101Ext.bmp and
  // F_Hole20101Typ.bmp.
  std::string stem = "F_Hole" + std::to_string(holeType) + std::to_string(limit) + std::to_string(bottom) +
                     std::to_string(anchor) + std::to_string(hole->IsThreaded());
  // A counterdrill carries its mode as a sixth digit, while a countersink shows its mode in the
  // suffix of the second name.
  if (holeType == Counterdrilled) stem += std::to_string(counterdrillMode(hole));
  const int sink = holeType == Countersunk ? countersinkMode(hole) : 0;
  const char* suffix = sink == 1 ? "CSDD" : sink == 2 ? "CSAD" : "Typ";
  main = QARUnicodeString((stem + "Ext.bmp").c_str());
  type = QARUnicodeString((stem + suffix + ".bmp").c_str());
}

// With force at 0 the picture changes only while the help button is checked. With force set, the
// button is not consulted.
void QARPrtHolePanelVidWidget::RefreshHelpingPicture(unsigned char force) {
  auto* help = Get<QARVidCtlButton>(HoleHelpBtn);
  if (!force && (!help || help->GetCheckState() != QARVidChecked)) return;
  QARINewHole_var hole = Hole();
  if (!hole) return;
  QARUnicodeString main;
  QARUnicodeString type;
  // A forced refresh takes the limit from LimitKind rather than from the line selected in the
  // limit combo.
  HelpPictureNames(hole.get(), force ? LimitKind() : Selected(ComboHoleLimitType), main, type);
  if (auto* picture = Get<QARKstHelpPicture>(HoleHelpPicture)) picture->AddHelpingPicture(main, type);
}
