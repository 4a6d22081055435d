// The angle handles of shafts and grooves: where they stand, the drag of an angle within its
// 360-degree window and the clamp of the total extent, the contextual menu of limit kinds, and the
// model events that move them.
#include "revol/QARPrtRevolHandle.h"

#include <cmath>

#include "framework/agents/ContextualMenuOf.h"
#include "framework/commands/CurrentDefinitionCommand.h"
#include "framework/panels/StyleManagerOf.h"
#include "framework/sketchbased/LimitKindNotifications.h"
#include "framework/sketchbased/ProfileGeometry.h"
#include "framework/sketchbased/QARPrtStyleSketchBasedManager.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/automation.h"
#include "qar/catalogs.h"
#include "qar/errors.h"
#include "qar/settings.h"
#include "qar/visualization.h"
#include "revol/QARPrtModifyRevolCom.h"

namespace {

// Lets the user drag one of the two angles of a revolution, or change the kind of its limit from a
// menu. Initialize binds the handle to its limit, ComputePosition places it from the model, and
// model events place it again. A drag runs BeginManipulation, UpdateAngle for the steps and
// EndManipulation, sharing lastAngle_ and angleChanged_; shape updates are held until the end. The
// menu's choices pass through ChooseKind, which writes the limit type and notifies the command.
constexpr double kFullTurn = 360.0;
// A drag step that turns the reading back by more than a quarter turn has crossed the window's end.
constexpr double kQuarterTurn = 3.14159265358979323846 / 2.0;
// More windows than this are not searched: far angles keep the last window reached.
constexpr int kWindowSearches = 10;
// The number of limit positions BuildContextualMenu asks the style manager about.
constexpr int kStyleLimitPositions = 5;
constexpr const char* kRevolHandleCatalog = "QARPrtRevolHandle";

// Where a limiting element stands: a point of the first face of a featurized cell, else the centre
// of its body's box; false when neither can be found.
bool LimitingElementPoint(const QARISpecObject_var& element, QARMathPoint& point) {
  if (!element) return false;
  if (QARIMfBRep_var brep{element}) {
    QARListValQARBaseUnknown_var cells;
    brep->GetBRepElements(cells);
    // The list counts from 1, and the first cell of dimension 2 that is found decides.
    for (int i = 1; i <= cells.Size(); ++i)
      if (QARIBRepAccess_var access{cells[i]}; access && access->GetCell() && access->GetCell()->GetDimension() == 2) {
        point = access->GetCell()->GetPoint();
        return true;
      }
    // An element with cells but no face ends here: it does not go on to the body's box.
    return false;
  }
  QARSpecObject* spec = QARSpecObject::From(element.get());
  auto* body = spec ? dynamic_cast<QARBody*>(spec->GetObject("Body")) : nullptr;
  // A body without vertices has no extent from which to take a centre.
  if (!body || body->GetVertices().empty()) return false;
  point = GetBodyBoxCentre(*body);
  return true;
}

// Zero means that no step is known. UpdateAngle then filters nothing, since no change is smaller
// than zero.
double ParameterStep(const QARIQvoParm_var& parameter) {
  QARIParmManipulator_var settings = parameter ? parameter->GetManipulator() : QARIParmManipulator_var();
  return settings ? settings->GetStep() : 0.0;
}

}  // namespace

QARPrtRevolHandle::QARPrtRevolHandle(int limitNumber, const QARString& agentName, QARCommand* father)
    : RevolHandle(father, agentName.CastToCharPtr(), 1.0), limitNumber_(limitNumber) {
  if (new_manip_3d == 0) Disable3D();
  SetRulersVisibility(1);
  SetRulersDeltaMode(0);
  SetRulerSnapMode(1);
}

// The model callbacks capture this and the menu callbacks call its methods, so both sets are
// removed before the handle goes.
QARPrtRevolHandle::~QARPrtRevolHandle() {
  ManageCallbacks(0);
  RemoveMenuCallbacks();
}

// This only switches the mode on and never off. It is called again on each ComputePosition, so
// limits that were not ready at Initialize can still switch it later.
void QARPrtRevolHandle::UpToTest() {
  QARIPrtRevol_var modeled(feature_);
  if (modeled && prt_revol_upto != 0 && SUCCEEDED(modeled->AreLimitsReady()) && modeled->IsUpToCapable(2) == 1)
    upToMode_ = 1;
}

void QARPrtRevolHandle::Initialize() {
  // The mode must be known first, because the limit object is fetched only in up-to mode.
  UpToTest();
  if (feature_) {
    const bool first = limitNumber_ == 1;
    if (upToMode_) angularLimit_ = first ? feature_->GetFirstLimit() : feature_->GetSecondLimit();
    // For a limit that is not an angle the parameter is not fetched. While it is null,
    // IsAngleEditable is false and a drag leaves the model alone.
    if (feature_->GetLimitType(limitNumber_) == PrtLimitDimension)
      angleParameter_ = feature_->GetAngleParameter(limitNumber_);
    const char* key = first ? (new_manip_3d ? "Limit1" : "Lim1") : (new_manip_3d ? "Limit2" : "Lim2");
    // The second limit opens against the axis direction; ComputePosition uses this sign to reverse
    // the rotation line.
    sign_ = first ? 1 : -1;
    SetAnchorPoint(first ? QARAnchorBaseLeft : QARAnchorBaseRight);
    Set2DVisuMode(-1, 0);
    Set3DVisuMode(first ? 0 : 1, 0);
    label_ = QARMsgCatalog::BuildMessage(kRevolHandleCatalog, key);
    SetLabel(label_);
  }
  ComputePosition();
  ManageCallbacks(1);
}

// In up-to mode the limit's own angle takes the place of the kept parameter, in a local variable,
// so angleParameter_ does not change. Without either the result is 0.
double QARPrtRevolHandle::ShownAngle() const {
  QARIQvoParm_var angle = angleParameter_;
  if (upToMode_ && angularLimit_) angularLimit_->GetAngle(angle);
  return angle ? angle->GetRealValue() : 0.0;
}

void QARPrtRevolHandle::ComputePosition() {
  if (!feature_) return;
  QARIPrtProfile_var profile(feature_->GetProfile());
  QARIPrtRevol_var modeled(feature_);
  QARMathLine axis;
  if (IsProfileEmpty(profile) || !modeled || !modeled->HasValidAxis() || FAILED(modeled->GetAxisLine(axis))) {
    SetVisibility(0, 0);
    return;
  }
  // With the reversed line a second angle of 30 reads as +30 on the dial, though it lies at -30
  // about the revolution's axis.
  const QARMathDirection along = sign_ < 0 ? QARMathDirection(-axis.GetDirection()) : axis.GetDirection();
  const QARMathLine line(axis.GetOrigin(), along);
  SetRotationLine(line);
  const QARMathPoint point = GetProfileReferencePoint(profile);
  UpToTest();
  const double angle = ShownAngle();
  // Limits that are not angles have no rotation: the handle stands beside the profile along the axis.
  const QARMathPoint beside = point + angle * along;
  try {
    // Without a limit object the limit is treated as an angle, and the handle turns about the
    // axis.
    if (!angularLimit_) {
      SetOrigin(point);
      SetRotationLine(line);
      SetAbsAngle(angle);
    } else {
      switch (angularLimit_->GetLimitType()) {
        case PrtLimitDimension:
          SetOrigin(point);
          SetAbsAngle(angle);
          break;
        case PrtLimitUpToNext:
        case PrtLimitUpToLast:
        case PrtLimitUpToNextPocket:
          SetOrigin(beside);
          break;
        case PrtLimitUpToPlane:
        case PrtLimitUpToSurface: {
          QARMathPoint at;
          // The handle stands on the chosen element when a point of it can be found, and otherwise
          // beside the profile, as for a plane or surface that has not been selected yet.
          SetOrigin(LimitingElementPoint(LimitingElement(), at) ? at : beside);
          break;
        }
        // Kinds not listed leave the handle where it last stood; it is still made visible below.
        default:
          break;
      }
    }
  } catch (QARError* error) {
    // After an error the handle falls back to the place beside the profile, so that it is not
    // shown half moved.
    error->Flush();
    SetOrigin(beside);
  }
  SetVisibility(1, 0);
}

void QARPrtRevolHandle::ManageCallbacks(int add) {
  if (!add) {
    modelCallbacks_.RemoveAll();
    return;
  }
  if (!feature_) return;
  if (angleParameter_) modelCallbacks_.Add(kAngleCB, angleParameter_, nullptr, [this] { Refresh(); });
  // The limit's events are of use only in up-to mode: one reports another kind, the other a new
  // limiting element.
  if (upToMode_ && angularLimit_) {
    modelCallbacks_.Add(kLimitTypeCB, angularLimit_->GetImpl(), QARPrtModifyTypeNotification::ClassName(),
                        [this] { LimitTypeCB(); });
    modelCallbacks_.Add(kLimitInitCB, angularLimit_->GetImpl(), QARPrtModifyInitNotification::ClassName(),
                        [this] { LimitInitCB(); });
  }
  if (QARISpecObject_var profile = feature_->GetProfile())
    modelCallbacks_.Add(kProfileCB, profile->GetImpl(), QARPrtModifyProfileNotification::ClassName(),
                        [this] { Refresh(); });
  modelCallbacks_.Add(kAxisCB, feature_->GetImpl(), QARPrtModifyAxisNotification::ClassName(), [this] { Refresh(); });
}

// The position is computed again only for kinds that need no limiting element. For a plane or a
// surface the handle waits for LimitInitCB, which moves it once the element is there; the
// representation is refreshed in either case.
void QARPrtRevolHandle::LimitTypeCB() {
  const int kind = angularLimit_ ? angularLimit_->GetLimitType() : -1;
  if (kind == PrtLimitDimension || kind == PrtLimitUpToNext || kind == PrtLimitUpToLast ||
      kind == PrtLimitUpToNextPocket)
    ComputePosition();
  RefreshRep();
}

QARISpecObject_var QARPrtRevolHandle::LimitingElement() const {
  QARIPrtLimit_var limit(angularLimit_.get());
  return limit ? limit->GetLimitingElement() : QARISpecObject_var();
}

void QARPrtRevolHandle::LimitInitCB() {
  // The event may come while no element is set, and then there is nothing to stand on.
  if (!LimitingElement()) return;
  ComputePosition();
  RefreshRep();
}

// ---- Manipulation -------------------------------------------------------------------------------

void QARPrtRevolHandle::SetAngleWindow(double angle) {
  // The window includes its lower end and not its upper one: 90 gives 0 to 360, 360 gives 360 to
  // 720, and 750 gives 720 to 1080.
  if (angle >= 0.0) {
    double high = kFullTurn;
    for (int i = 0; i < kWindowSearches && !(angle < high); ++i) high += kFullTurn;
    SetAngleRange(high - kFullTurn, high);
    return;
  }
  // Also where angle is not a number: every comparison fails and the search runs out.
  double low = -kFullTurn;
  // Negative angles mirror this, with the lower end included: -30 and -360 both give -360 to 0,
  // and -400 gives -720 to -360.
  for (int i = 0; i < kWindowSearches && !(low <= angle); ++i) low -= kFullTurn;
  SetAngleRange(low, low + kFullTurn);
}

bool QARPrtRevolHandle::IsAngleEditable() const { return angleParameter_ && !angleParameter_->IsReadOnly(); }

void QARPrtRevolHandle::BeginManipulation() {
  // Each drag says for itself whether it changed the angle: one that cannot change it (the angle
  // read-only since) must not end as the drag before it did.
  angleChanged_ = 0;
  if (!IsAngleEditable()) return;
  // The shape is updated once, at the end of the drag.
  HoldCurrentUpdates<QARPrtModifyRevolCom>();
  // The model's angle is the reference against which the first UpdateAngle looks for a jump, and
  // the window is set so that the dial can hold that value.
  lastAngle_ = angleParameter_->GetRealValue();
  SetAngleWindow(lastAngle_);
}

void QARPrtRevolHandle::UpdateAngle(const QARMathTransformation& transformation) {
  if (!IsAngleEditable()) return;
  // The turn is stays 0 when the step is not a rotation, and then counts as not increasing. The
  // rotation's own axis may point against the handle's line, so its sense is corrected by the dot
  // product: 0.1 about the opposite axis becomes -0.1, a decrease.
  double turned = 0.0;
  QARMathLine turnedAbout;
  const bool increasing = transformation.IsRotation(turned, turnedAbout) &&
                          turned * (GetGlobalRotationLine().GetDirection() * turnedAbout.GetDirection()) > 0.0;
  // The step is read from the parameter on each move, so a change of its settings takes effect
  // within the drag.
  const double step = ParameterStep(angleParameter_);
  SetStep(step);
  UpdatePosition();
  double angle = GetAngle();
  // The dial reads within its window: a reading that jumped back by more than a quarter turn went
  // round the window's end, so the window follows the turn and the dial is read again.
  if (increasing && (lastAngle_ - angle) * QARDegreeToRadian > kQuarterTurn) {
    // Example: the last reading was 350 and an increasing turn now reads 10. The fall of 340
    // degrees exceeds 90, SetAngleWindow(371) selects 360 to 720, and the same position can be
    // read as 370.
    SetAngleWindow(angle + kFullTurn + 1.0);
    angle = GetAngle();
  } else if (!increasing && (angle - lastAngle_) * QARDegreeToRadian > kQuarterTurn) {
    // The other way, from 10 to a reading of 350, SetAngleWindow(-11) selects -360 to 0. The extra
    // degree matters at a reading of 360: without it the argument would be 0, which selects 0 to
    // 360 again.
    SetAngleWindow(angle - kFullTurn - 1.0);
    angle = GetAngle();
  }
  // The dial's reading is kept before the clamp and even if the step is ignored below, so the next
  // jump is measured from where the dial really stood.
  lastAngle_ = angle;
  // The change is measured against the model and not the last reading, so small moves add up. With
  // a parameter step of 5, no ruler step and a model angle of 30, a dial at 33 changes nothing,
  // while 35 is written.
  const double delta = angle - angleParameter_->GetRealValue();
  if (delta == 0.0 || !feature_ || (GetRulerStep() <= 0.0 && std::fabs(delta) < step)) return;
  const int other = limitNumber_ == 1 ? 2 : 1;
  // A limit that is not an angle takes no share of the full turn. With 300 on the other limit, a
  // dial at 80 would make 380, so 60 is written; with -300 and -80 the result is -60.
  const double otherAngle = feature_->GetLimitType(other) == PrtLimitDimension ? feature_->GetAngle(other) : 0.0;
  // The two angles together never exceed a full turn, in either sense.
  if (angle + otherAngle > kFullTurn)
    angle = kFullTurn - otherAngle;
  else if (angle + otherAngle < -kFullTurn)
    angle = -kFullTurn - otherAngle;
  feature_->SetAngle(limitNumber_, angle);
  angleChanged_ = 1;
}

// The position is taken from the model again, so a handle dragged past the clamp returns to the
// angle that was written. The held updates are released with the word whether anything changed,
// and only a changed angle goes into the macro.
void QARPrtRevolHandle::EndManipulation() {
  Prehighlight(0, 0);
  ComputePosition();
  RefreshRep();
  ReleaseCurrentUpdates<QARPrtModifyRevolCom>(angleChanged_ != 0);
  if (!angleChanged_) return;
  if (feature_) QARQvoParamFrame::SaveInMacro(feature_->GetAngleParameter(limitNumber_));
}

void QARPrtRevolHandle::BeginManipulateCB(QARCommand* cmd, QARNotification* notification, void* data) {
  // The model side runs before the base class in this and the five methods that follow, which
  // serve two event routes, manipulate and drag, with the same three steps.
  BeginManipulation();
  QARAuiRotator::BeginManipulateCB(cmd, notification, data);
}

void QARPrtRevolHandle::ManipulateCB(QARCommand* cmd, QARNotification* notification, void* data) {
  auto* step = static_cast<QARTransformationNotification*>(
      SendCommandSpecificObject(QARTransformationNotification::ClassName(), notification));
  // A notification that carries no transformation still leads to a reading of the dial, with a
  // default transformation in its place.
  UpdateAngle(step ? step->GetTransformation() : QARMathTransformation());
  QARAuiRotator::ManipulateCB(cmd, notification, data);
}

void QARPrtRevolHandle::EndManipulateCB(QARCommand* cmd, QARNotification* notification, void* data) {
  EndManipulation();
  QARAuiRotator::EndManipulateCB(cmd, notification, data);
}

void QARPrtRevolHandle::BeginDragCB(QARCommand* cmd, QARNotification* notification, void* data) {
  BeginManipulation();
  QARAuiRotator::BeginDragCB(cmd, notification, data);
}

void QARPrtRevolHandle::RotateCB(QARCommand* cmd, QARNotification* notification, void* data) {
  // On this route the transformation comes from the handle itself and not from the notification.
  UpdateAngle(GetV3DTransformation());
  QARAuiRotator::RotateCB(cmd, notification, data);
}

void QARPrtRevolHandle::EndDragCB(QARCommand* cmd, QARNotification* notification, void* data) {
  EndManipulation();
  QARAuiRotator::EndDragCB(cmd, notification, data);
}

// ---- Contextual menu ----------------------------------------------------------------------------

void QARPrtRevolHandle::ContextCB(QARCommand*, QARNotification* notification, void*) {
  MenuSteps().Context(notification);
}

void QARPrtRevolHandle::EndContextCB(QARCommand*, QARNotification*, void*) { MenuSteps().EndContext(); }

void QARPrtRevolHandle::RightClickCB(QARCommand* cmd, QARNotification* notification, void* data) {
  MenuSteps().RightClick(cmd, notification, data);
}

void QARPrtRevolHandle::EndRightClickCB(QARCommand* cmd, QARNotification* notification, void* data) {
  MenuSteps().EndRightClick(cmd, notification, data);
}

HandleMenuSteps<QARPrtRevolHandle, QARAuiRotator> QARPrtRevolHandle::MenuSteps() {
  return {*this, &QARPrtRevolHandle::BuildContextualMenu, &QARPrtRevolHandle::RemoveMenuCallbacks};
}

void QARPrtRevolHandle::BuildContextualMenu(QARDlgContextualMenu* menu) {
  if (!menu) return;
  using Handler = void (QARPrtRevolHandle::*)(QARCommand*, QARNotification*, void*);
  // The order of the rows is the order in the menu, and each name serves both as the item's name
  // and as its key in the message catalog.
  static const struct {
    int kind;
    MenuItem item;
    const char* name;
    Handler handler;
  } kKindItems[] = {
      {PrtLimitDimension, kItemDim, "ItemDim", &QARPrtRevolHandle::OnItemDim},
      {PrtLimitUpToNext, kItemNext, "ItemNext", &QARPrtRevolHandle::OnItemNext},
      {PrtLimitUpToLast, kItemLast, "ItemLast", &QARPrtRevolHandle::OnItemLast},
      {PrtLimitUpToPlane, kItemPlane, "ItemPlane", &QARPrtRevolHandle::OnItemPlane},
      {PrtLimitUpToSurface, kItemSurf, "ItemSurf", &QARPrtRevolHandle::OnItemSurf},
  };
  // Without a limit object the kind is -1, which matches no row, so no item is checked.
  const int current = angularLimit_ ? angularLimit_->GetLimitType() : -1;
  auto* style = StyleManagerOf<QARPrtStyleSketchBasedManager>(QARPrtModifyCmd::GetCurrent());
  // The count stays 0 without a style manager as well, so the test below also protects the uses of
  // style inside the loop.
  int allowed = 0;
  for (int position = 0; style && position < kStyleLimitPositions; ++position)
    if (style->GetLimitTypeFromComboIndex(limitNumber_, position) >= 0) ++allowed;
  if (allowed != 0)
    for (const auto& entry : kKindItems) {
      // Kinds the current style does not offer for this limit get no item.
      if (style->GetComboIndexFromLimitType(limitNumber_, entry.kind) < 0) continue;
      auto* item = new QARDlgRadioItem(menu, entry.name);
      item->SetTitle(QARMsgCatalog::BuildMessage(kRevolHandleCatalog, entry.name));
      // The menu has a single item for up to next, so the pocket variant that a groove stores must
      // check it too.
      const bool checked =
          current == entry.kind || (entry.kind == PrtLimitUpToNext && current == PrtLimitUpToNextPocket);
      if (checked) item->SetState(QARDlgCheck);
      item->SetFather(this);
      // Each identifier is stored under its item's own place, from which RemoveMenuCallbacks takes
      // it when the menu goes.
      menuCallbacks_[entry.item] =
          AddAnalyseNotificationCB(item, QARDlgRadioItem::GetRadItemModifyNotification(), entry.handler, nullptr);
    }
  // Only these two kinds rest on a selected element, so only they offer to select one.
  if (current == PrtLimitUpToPlane || current == PrtLimitUpToSurface) {
    auto* item = new QARDlgPushItem(menu, "ItemSel");
    item->SetTitle(QARMsgCatalog::BuildMessage(kRevolHandleCatalog, "ItemSel"));
    item->SetFather(this);
    menuCallbacks_[kItemSel] = AddAnalyseNotificationCB(item, QARDlgPushItem::GetMenuIActivateNotification(),
                                                        &QARPrtRevolHandle::OnItemSel, nullptr);
  }
}

void QARPrtRevolHandle::RemoveMenuCallbacks() {
  Prehighlight(0, 0);
  RefreshRep();
  RemoveMenuItemCallbacks(*this, menuCallbacks_);
}

void QARPrtRevolHandle::ChooseKind(QARCommand* sender, int kind, bool update) {
  if (!feature_) return;
  // A radio item that was just unchecked reports too: only the checked one acts.
  if (auto* item = dynamic_cast<QARDlgRadioItem*>(sender); item && item->GetState() == QARDlgUncheck) return;
  // The limit type is written before the notification goes out, so its receivers find the new kind
  // in the model. They are told the plain up to next for a groove's variant, though the model
  // holds PrtLimitUpToNextPocket.
  feature_->SetLimitType(limitNumber_, kind);
  SendAndDelete(NewLimitKindNotification(limitNumber_, kind == PrtLimitUpToNextPocket ? PrtLimitUpToNext : kind));
  if (update) UpdateCurrentShape<QARPrtModifyRevolCom>();
}

void QARPrtRevolHandle::OnItemDim(QARCommand* sender, QARNotification*, void*) {
  ChooseKind(sender, PrtLimitDimension, true);
}

void QARPrtRevolHandle::OnItemNext(QARCommand* sender, QARNotification*, void*) {
  // A groove writes its up to next as a removing feature does.
  ChooseKind(sender, QARIGroove_var(feature_.get()) ? PrtLimitUpToNextPocket : PrtLimitUpToNext, true);
}

void QARPrtRevolHandle::OnItemLast(QARCommand* sender, QARNotification*, void*) {
  ChooseKind(sender, PrtLimitUpToLast, true);
}

void QARPrtRevolHandle::OnItemPlane(QARCommand* sender, QARNotification*, void*) {
  // A plane, like a surface below, needs a limiting element, so choosing the kind does not update
  // the shape by itself.
  ChooseKind(sender, PrtLimitUpToPlane, false);
}

void QARPrtRevolHandle::OnItemSurf(QARCommand* sender, QARNotification*, void*) {
  ChooseKind(sender, PrtLimitUpToSurface, false);
}

void QARPrtRevolHandle::OnItemSel(QARCommand*, QARNotification*, void*) {
  if (!feature_) return;
  // The first limit asks for the end selection and the second for the start. The cast gives the
  // two branches a common type, which the conditional expression needs.
  SendAndDelete(limitNumber_ == 1 ? static_cast<QARNotification*>(new QARPrtEndSelNotification)
                                  : new QARPrtStartSelNotification);
}
