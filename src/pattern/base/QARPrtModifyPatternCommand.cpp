// The pattern definition base: its agents, handles and preview, the context's filters, the panels'
// selection mode, the highlighted reference, and what every pattern command does on activation,
// deactivation, Cancel and OK.
#include "pattern/base/QARPrtModifyPatternCommand.h"

#include <cmath>
#include <utility>

#include "framework/commands/AgentBehaviors.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "pattern/base/ItemContexts.h"
#include "pattern/base/PatternKeepSpecification.h"
#include "pattern/handles/QARPrtPatternAxis.h"
#include "pattern/handles/QARPrtSingleSite.h"
#include "pattern/panels/QARPrtCreatePatternPanel.h"
#include "pattern/preview/QARPrtPatternPreview.h"
#include "pattern/vid/QARPrtPatternPanelVidWidget.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/dimensions.h"
#include "qar/features/draftfillet.h"
#include "qar/features/events.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/features/shape.h"
#include "qar/kst.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/shapedesign.h"
#include "qar/widgets.h"
#include "qar/zvn.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtModifyPatternCommand, QARPrtModifyCmd, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr QARAgentBehavior kMultiSelectionBehavior = 0x80000000000;

// Dispatches event through object's model events; the event is the caller's, released here.
void DispatchModelEvent(const QARISpecObject_var& object, QARNotification* event) {
  if (const QARIModelEvents_var events{object}) events->Dispatch(event);
  // Released also when the object has no model events, so a caller can pass a new event and forget
  // it.
  event->Release();
}

// The whole name has to match; a command whose name merely contains one of these is not counted.
bool IsStackedOnSketchBased(const QARUnicodeString& name) {
  for (const char* command : {"Hole", "Pad", "Pocket", "Shaft", "Groove"})
    if (name == QARUnicodeString(command)) return true;
  return false;
}

// No sender is named, so these agents are told apart by their notification class alone.
QARDialogAgent* RepeatingAgent(const char* name, const char* notification) {
  auto* agent = new QARDialogAgent(name, QARAgentBhvNone, QARCommandModeUndefined);
  agent->AcceptOnNotify(nullptr, notification);
  agent->SetRepeatMode(1);
  return agent;
}

}  // namespace

QARPrtModifyPatternCommand::QARPrtModifyPatternCommand(int createFlag, int context)
    : QARPrtModifyCmd("ModifyPattern", createFlag, QARCommandModeUndefined) {
  InitModifyPatternCommand(createFlag, context);
}

QARPrtModifyPatternCommand::QARPrtModifyPatternCommand(QARCommandMode mode, int createFlag, int context)
    : QARPrtModifyCmd("ModifyPattern", createFlag, mode) {
  InitModifyPatternCommand(createFlag, context);
}

// Shared by both constructors. It makes the agents, lists and handles that the rest of the class
// uses, several of them without a null test.
void QARPrtModifyPatternCommand::InitModifyPatternCommand(int createFlag, int context) {
  itemAgent_ = new QARFeatureImportAgent("Item");
  siteHandles_ = new QARListPtrQARBaseUnknown;
  activateSiteAgent_ = new QARPathElementAgent("Activate Site");
  desactivateSiteAgent_ = new QARPathElementAgent("Desactivate Site");
  multiActivateAgent_ = RepeatingAgent("MultiCtxActivate", QARPrtMultiPattActivateNotifForCom::ClassName());
  multiDeactivateAgent_ = RepeatingAgent("MultiPattCtxDeactivate", QARPrtMultiPattDeactivateNotifForCom::ClassName());
  multiSelectionAgent_ = new QARPathElementAgent("MultiActivateCtxAgent");
  selectedInstances_ = new QARListPtrQARBaseUnknown;
  activateHandle_ = new QARPrtSingleSite(nullptr);
  deactivateHandle_ = new QARPrtSingleSite(nullptr);
  createFlag_ = createFlag;
  // The instance handles value them by their notifications; a pick in the view is for the
  // multi-selection and the command's other pick agents, which these would otherwise take first.
  for (QARPathElementAgent* agent : {activateSiteAgent_, desactivateSiteAgent_}) {
    // Activating and deactivating instances goes on for as long as the state lasts, hence the
    // repeat mode.
    agent->SetRepeatMode(1);
    agent->SetBehavior(QARAgentBhvTakesNoPick);
  }
  activateSiteAgent_->AcceptOnNotify(nullptr, QARPrtActivateSiteNotification::ClassName());
  desactivateSiteAgent_->AcceptOnNotify(nullptr, QARPrtDesactivateSiteNotification::ClassName());
  itemAgent_->SetPrompt(QARUnicodeString("Sel Feature"));
  itemAgent_->SetElementType("QARIGeometricalElement");
  itemAgent_->AddElementType("QARIShape");
  itemAgent_->AddElementType("QARIMechanicalTool");
  itemAgent_->SetBehavior(kSelectionAgentBehavior);
  multiSelectionAgent_->SetBehavior(kMultiSelectionBehavior);
  multiSelectionAgent_->SetOrderedElementType("QARBaseUnknown");
  // Has to follow the creation of itemAgent_: without the agent, SetContext stores the context and
  // leaves before it sets the item filter.
  SetContext(context);
  SetCommandContextAlias(context);
}

// Commands, agents and handles are let go by delayed destruction instead of delete, while the two
// lists, plain containers, are deleted at once. Each pointer is cleared after it has been let go.
QARPrtModifyPatternCommand::~QARPrtModifyPatternCommand() {
  delete siteHandles_;
  siteHandles_ = nullptr;
  if (selectedInstances_) selectedInstances_->RemoveAll();
  delete selectedInstances_;
  selectedInstances_ = nullptr;
  DestroyEachLater(multiSelectionAgent_, multiActivateAgent_, multiDeactivateAgent_, activateSiteAgent_,
                   desactivateSiteAgent_);
  if (preview_) {
    // Hidden first, because the preview goes on existing until the delayed destruction takes
    // place.
    preview_->SetVisibility(0);
    preview_->RequestDelayedDestruction();
  }
  preview_ = nullptr;
  if (itemAgent_) itemAgent_->RequestDelayedDestruction();
  itemAgent_ = nullptr;
  // The loop runs over the addresses of the members so that it can clear the members themselves.
  for (QARPrtSingleSite** handle : {&activateHandle_, &deactivateHandle_}) {
    if (*handle) (*handle)->RequestDelayedDestruction();
    *handle = nullptr;
  }
  for (QARPathElement** path : {&highlightedReference_, &highlightedDimension_}) {
    if (*path) (*path)->Release();
    *path = nullptr;
  }
}

// ---------------------------------------------------------------------------------------------
// The pattern and its preview
// ---------------------------------------------------------------------------------------------
void QARPrtModifyPatternCommand::SetPattern(QARISpecObject_var pattern) {
  pattern_ = pattern;
  // The preview is made once, with the first pattern. A later call changes pattern_ only; the
  // preview learns of it through PreviewThePattern or RefreshPreview.
  if (!preview_) {
    preview_ = GetPatternPreview();
    if (preview_) preview_->SetFather(this);
  }
}

// Each call makes a new preview. SetPattern keeps the one it gets in preview_, which the
// destructor lets go; any other caller would have to look after its own.
QARPrtPatternPreview* QARPrtModifyPatternCommand::GetPatternPreview() { return new QARPrtPatternPreview; }

// The mode comes from the caller here, while PreviewThePattern takes it from the pattern.
void QARPrtModifyPatternCommand::RefreshPreview(bool mode) {
  if (!preview_) return;
  preview_->SetVisibility(0);
  preview_->SetMode(mode ? 1 : 0);
  preview_->OnModify();
  preview_->SetPattern(QARIPrtPattern_var(pattern_));
  preview_->SetVisibility(1);
  // Shown, the preview draws what it now shows.
  preview_->OnModify();
}

// Sets the mode and the pattern without redrawing; RedrawPreviewOfThePattern wraps it in the hide,
// show and modify steps.
void QARPrtModifyPatternCommand::PreviewThePattern() {
  if (!preview_) return;
  const QARIPrtPattern_var common(pattern_);
  preview_->SetMode(common && common->GetPreviewMode() ? 1 : 0);
  preview_->SetPattern(common);
}

void QARPrtModifyPatternCommand::RedrawPreviewOfThePattern() {
  if (!preview_) return;
  preview_->SetVisibility(0);
  PreviewThePattern();
  preview_->SetVisibility(1);
  preview_->OnModify();
}

// One simplified instance with 10 and 0 is worth a warning, one with 9 and 9 is not, and an empty
// list never is. Outside the pattern's preview mode the answer is false.
bool QARPrtModifyPatternCommand::IsSimplificationWorthAWarning() const {
  const QARIPrtPattern_var common(pattern_);
  if (!common || !common->GetPreviewMode()) return false;
  QARListValQARISpecObject_var simplified;
  int first = 0, second = 0;
  common->GetSimplificationList(simplified, first, second);
  simplified.RemoveDuplicates();
  return simplified.Size() > 0 && (first >= 10 || second >= 10);
}

void QARPrtModifyPatternCommand::AcceptItemInItsContexts(QARDialogAgent* accItem) {
  const int context = GetContext();
  if (StartsFromItem(context) && accItem) accItem->Accept(nullptr, 0);
}

bool QARPrtModifyPatternCommand::ShowsInputs() { return prt_ui_modification != 0; }

// The parameter reaches use only when the picked path holds a dimension constraint. Any other pick
// still ends with true and changes nothing.
bool QARPrtModifyPatternCommand::TakePickedDimension(
    QARPathElementAgent* agent, const std::function<void(const QARIQvoParm_var&, QARPathElement*)>& use) {
  return TakePick({agent}, [&] {
    QARPathElement* path = agent->GetValue();
    const QARBaseUnknown_var dimension =
        path ? QARBaseUnknown_var::Adopt(path->SearchObject("QARIDimCst")) : QARBaseUnknown_var();
    if (const QARSpecObject* constraint = QARSpecObject::From(dimension.get())) {
      // The old highlight goes before use runs, so that one set by use is not taken away again.
      Unhighlight(highlightedDimension_);
      use(QARIQvoParm_var(constraint->GetObject("Parameter")), path);
    }
    return true;
  });
}

// The order is the preference: a line first, then a one-dimensional result, then the boundary
// access. The answer is null when the path has none of them; the path itself must not be null.
QARBaseUnknown_var QARPrtModifyPatternCommand::DirectionOnPath(QARPathElement* path) {
  QARBaseUnknown_var found = QARBaseUnknown_var::Adopt(path->SearchObject("QARLine"));
  if (!found) found = QARBaseUnknown_var::Adopt(path->SearchObject("QARIMfMonoDimResult"));
  if (!found) found = QARBaseUnknown_var::Adopt(path->SearchObject(QARIBRepAccess::ClassName()));
  return found;
}

// True means that the pattern is not, or is no longer, a list. Leaving the list needs all three:
// an existing pattern, context 0 and a panel that reports a single item; otherwise the error is
// shown and the pattern stays as it is.
bool QARPrtModifyPatternCommand::LeaveListForCurrentSolid(bool patternError) {
  const QARIPrtPattern_var pattern(pattern_);
  if (!pattern || !pattern->GetListFlag()) return true;
  if (GetCreateFlag() != 0 || GetContext() != 0 || !PanelSingleItemList()) {
    ShowInputError("PrtInt2", patternError);
    return false;
  }
  QARPrtPatternServices::SetOrUnSetGenerToolOnTheFly(pattern_, 0);
  return true;
}

bool QARPrtModifyPatternCommand::GiveDimensionsOfPart(const QARIPrtPart_var& part) {
  const QARIDimProvider_var provider(part);
  if (const QARIDimVisualization_var visualization{pattern_}; visualization && provider)
    visualization->SetDimProvider(provider.get());
  return true;
}

void QARPrtModifyPatternCommand::SwitchLengthStates(int from, int to) {
  QARIQvoParm_var lengths[2];
  PanelsLengthParameters(lengths[0], lengths[1]);
  // Only lengths now in state from are switched; one in a third state keeps it.
  for (const QARIQvoParm_var& length : lengths)
    if (length && length->GetState() == from) length->SetState(to);
}

void QARPrtModifyPatternCommand::BoundStaggerStep(const QARIQvoParm_var& step, double spacing, double value,
                                                  const StaggerStepRule& rule) {
  if (const QARIParmManipulator_var range = step->GetManipulator())
    range->SetRange(0.0, QARParmLimitIncluded, spacing, QARParmNoLimit);
  // Snapping comes before the comparison, so that a value a rounding error below the spacing is
  // treated as equal to it.
  if (std::fabs(value - spacing) < rule.tolerance) value = spacing;
  // With no spacing the only possible step is 0, which is set without a warning.
  if (spacing == 0.0) {
    rule.valuate(0.0);
    return;
  }
  if (value < spacing) return;
  ManageWarningOK("QARPrtErrorMsg", rule.key);
  rule.lower(spacing);
}

HRESULT QARPrtModifyPatternCommand::RattrapSite(int i, int j) {
  const QARIPrtSite_var site(_GetSite());
  if (!site) return E_FAIL;
  site->Open();
  site->OpenAccess();
  // The status is kept until after Close, so the site is closed again even when the
  // resynchronizing fails.
  const HRESULT status = site->Resynchronize(i, j);
  site->Close(1);
  return status;
}

// ---------------------------------------------------------------------------------------------
// Context, filters and the panels' selection mode
// ---------------------------------------------------------------------------------------------
void QARPrtModifyPatternCommand::SetContext(int context) {
  // Stored even without an item agent, because other methods test the context on their own.
  context_ = context;
  if (!itemAgent_) return;
  using Self = QARPrtModifyPatternCommand;
  // Contexts 0 and 5 want something solid, 1 and 4 a valid shape. For the rest, context 3
  // included, no filter is set here.
  if (context == 0 || context == 5)
    itemAgent_->SetFilter(Filter(&Self::_IsASolidItem));
  else if (context == 1 || context == 4)
    itemAgent_->SetFilter(Filter(&Self::_IsValidSelection));
}

// Passes when the picked path holds a body or a shape feature; without a path agent or a value the
// pick is refused.
bool QARPrtModifyPatternCommand::_IsASolidItem(QARDialogAgent* agent, void*) {
  auto* pathAgent = dynamic_cast<QARPathElementAgent*>(agent);
  QARPathElement* path = pathAgent ? pathAgent->GetValue() : nullptr;
  if (!path) return false;
  QARBaseUnknown_var body = QARBaseUnknown_var::Adopt(path->SearchObject(QARIMechanicalTool::ClassName()));
  if (body) return true;
  QARBaseUnknown_var shape = QARBaseUnknown_var::Adopt(path->SearchObject(QARIShapeFeatureProperties::ClassName()));
  return static_cast<bool>(shape);
}

// Looks at itemAgent_ and not at the agent it is given. Without a candidate it answers true, as
// there is nothing to refuse yet.
bool QARPrtModifyPatternCommand::_IsValidSelection(QARDialogAgent*, void*) {
  if (!itemAgent_) return true;
  const QARISpecObject_var candidate(itemAgent_->GetElementValue());
  if (!candidate) return true;
  // A pattern cannot be its own item.
  if (pattern_ && candidate.get() == QARISpecObject_var(pattern_).get()) return false;
  if (candidate->IsSubTypeOf("AxisSystem")) return false;
  if ((context_ == 1 || context_ == 4) && QARIMechanicalTool_var(candidate)) return false;
  return true;
}

// A one-dimensional result is judged by its body's curve. Without such a result, an edge has to
// give a straight direction, and a path with no edge passes, since the agent's element types have
// already limited it.
bool QARPrtModifyPatternCommand::_IsLinear(QARDialogAgent* agent, void*) {
  auto* pathAgent = dynamic_cast<QARPathElementAgent*>(agent);
  QARPathElement* path = pathAgent ? pathAgent->GetValue() : nullptr;
  if (!path) return false;
  const QARBaseUnknown_var mono = QARBaseUnknown_var::Adopt(path->SearchObject("QARIMfMonoDimResult"));
  if (!mono) {
    // An edge stays an edge to the platform, not a line: a direction agent that takes edges takes
    // only straight ones, as it takes only line geometry.
    const QARBaseUnknown_var found = QARBaseUnknown_var::Adopt(path->SearchObject(QARIREdge::ClassName()));
    const QARIREdge_var edge(found.get());
    QARMathVector direction;
    return !edge || SUCCEEDED(edge->GetStraightDirection(direction));
  }
  const QARISpecObject_var feature(mono.get());
  QARSpecObject* spec = QARSpecObject::From(feature.get());
  QARBody* body = spec ? dynamic_cast<QARBody*>(spec->GetObject("Body")) : nullptr;
  if (!body || body->GetEdges().empty()) return false;
  return dynamic_cast<const QARLine*>(body->GetEdges().front()->GetCurve()) != nullptr;
}

QARPrtCreatePatternPanel* QARPrtModifyPatternCommand::GetPatternPanel() {
  return dynamic_cast<QARPrtCreatePatternPanel*>(GiveMyPanel());
}

// Null at any failed step: no widget display required, another kind of dialog, or a dialog holding
// another widget. Callers have to test the answer.
QARPrtPatternPanelVidWidget* QARPrtModifyPatternCommand::GetPatternVidWidget() {
  if (!IsVidDisplayRequired()) return nullptr;
  auto* dialog = dynamic_cast<QARKstMasterPanelVid*>(GiveMyVidPanel());
  return dialog ? dynamic_cast<QARPrtPatternPanelVidWidget*>(dialog->GiveMyVidPanelWidget()) : nullptr;
}

void QARPrtModifyPatternCommand::PanelsSetOKAndPreview(bool enabled, bool widgetToo) {
  if (QARDlgDialog* panel = GiveMyPanel()) {
    panel->SetOKSensitivity(enabled ? QARDlgEnable : QARDlgDisable);
    panel->SetPREVIEWSensitivity(enabled ? QARDlgEnable : QARDlgDisable);
  }
  // With widgetToo false only the classic panel changes; a widget panel keeps its buttons as they
  // were.
  if (QARVidFraDialog* vidPanel = GiveMyVidPanel(); vidPanel && widgetToo) {
    vidPanel->SetButtonEnableFlag(2, enabled);
    vidPanel->SetButtonEnableFlag(128, enabled);
  }
}

// The classic panel counts only while its bag is opened, the widget as soon as it exists.
bool QARPrtModifyPatternCommand::IsSelectorOpen() {
  if (QARPrtCreatePatternPanel* panel = GetPatternPanel(); panel && panel->IsBagOpened()) return true;
  return GetPatternVidWidget() != nullptr;
}

void QARPrtModifyPatternCommand::SetSelectionModeSensitivity(bool enabled) {
  // The two kinds of panel take different codes for the same state, so each gets its own pair of
  // calls.
  if (QARPrtCreatePatternPanel* panel = GetPatternPanel()) {
    panel->SetSelectionModeSensitivity(enabled ? 8 : 16);
    panel->SetDesignIntentState(enabled ? 0x40000 : 0x80000);
  }
  if (QARPrtPatternPanelVidWidget* widget = GetPatternVidWidget()) {
    widget->SetSelectionModeSensitivity(enabled ? 1 : 0);
    widget->SetDesignIntentState(enabled ? 1 : 0);
  }
}

// Works out enabled in steps, later ones overriding earlier ones, and hands it to the panels at
// the end. Without a pattern or a panel nothing is touched.
void QARPrtModifyPatternCommand::UpdateDesignIntent(const QARISpecObject_var& item) {
  const QARIPrtPattern_var common(pattern_);
  if (!common || (!GiveMyPanel() && !GiveMyVidPanel())) return;
  const int context = GetContext();
  // The shape and volume contexts do not keep the result flag, so it is cleared before it is read
  // below.
  if ((context == 1 || context == 4) && common->GetResultFlag() != 0) common->SetResultFlag(0);
  // A body that is no geometrical element keeps no specification of its own.
  const bool body = QARIMechanicalTool_var(item) != nullptr;
  const bool geometry = QARIGeometricalElement_var(item) != nullptr;
  bool enabled = true;
  // A list keeps its design intent setting here even though the control is first taken as
  // disabled; the list branch below has the last word.
  if ((body && !geometry) || StandsAlone(item) || context != 0) {
    enabled = false;
    if (!common->GetListFlag()) PanelsSetDesignIntentOff();
  }
  // An item that is itself a pattern switches the design intent off for a list too.
  if (QARIPrtPattern_var(item)) {
    enabled = false;
    PanelsSetDesignIntentOff();
  }
  if (common->GetListFlag()) {
    // With the list parts of the design intent, one solid and its sketches keep the control.
    if (prt_pattern_1n == 1) {
      // This branch can only disable: an item with its sketches counts as 1 and changes nothing,
      // two items count as 2 and disable the control.
      if (PatternKeepSpecification::CountKeptBeyondSketches(pattern_) > 1) enabled = false;
    } else {
      const QARIPrtPatternObj_var object(pattern_);
      const bool asResult = prt_patternlist_asresult == 1 && common->GetResultFlag() == 0 && context == 0;
      const bool restricted = prt_patternlist_asresult != 1 || context != 0 || (object && object->IsUDF());
      // Replaces what was decided above. In context 0 with prt_patternlist_asresult at 1 and the
      // result flag at 0, the control is enabled whatever the item was. Otherwise a restricted
      // list needs an existing pattern with a single item.
      enabled = asResult || !restricted || (GetCreateFlag() == 0 && context == 0 && PanelSingleItemList());
    }
  }
  PanelsSetSelectionModeSensitivity(enabled);
}

// Takes the pointer by reference and clears it after the release, so a second call on the same
// member does nothing.
void QARPrtModifyPatternCommand::Unhighlight(QARPathElement*& highlighted) {
  if (!highlighted) return;
  if (QARHSO* hso = GetHSO()) hso->RemoveElement(highlighted);
  highlighted->Release();
  highlighted = nullptr;
}

void QARPrtModifyPatternCommand::ReleaseArrows(QARPrtPatternAxis*& first, QARPrtPatternAxis*& second, bool hide) {
  for (QARPrtPatternAxis** arrow : {&first, &second}) {
    if (*arrow) {
      // With delayed destruction the arrow may outlive this call, so it is hidden now when the
      // caller asks for that.
      if (hide) (*arrow)->SetVisibility(0, 0);
      (*arrow)->RequestDelayedDestruction();
    }
    *arrow = nullptr;
  }
}

// Each entry holds the address of a command's agent member, and the new agent is written through
// it. The old value is overwritten without a release, so the members must not hold agents yet.
void QARPrtModifyPatternCommand::MakeDialogAgents(std::span<const MadeAgent> agents) {
  for (const MadeAgent& made : agents)
    *made.agent = new QARDialogAgent(made.name, QARAgentBhvNone, QARCommandModeUndefined);
}

// The classic panel is named as the sender, while widget notifications are accepted with no sender
// given. Both can be set up in one call, and an agent then hears both.
void QARPrtModifyPatternCommand::AcceptPanelNotifications(std::span<const MadeAgent> agents, QARCommand* panel,
                                                          bool fromWidget, QARDialogAgent* const* currentSolid,
                                                          QARDialogAgent* const* classicOnly) {
  for (const MadeAgent& made : agents) {
    if (panel) (*made.agent)->AcceptOnNotify(panel, made.notification);
    // Addresses of members are compared here, not agents: classicOnly and currentSolid have to
    // point to the same members as the table.
    if (fromWidget && made.agent != classicOnly) {
      const char* accepted =
          made.agent == currentSolid ? QARKstGetCurrentSolidNotificationCtx::ClassName() : made.notification;
      (*made.agent)->AcceptOnNotify(nullptr, accepted);
    }
  }
}

// For agents that stay ready after each notification, with no panel named as sender.
void QARPrtModifyPatternCommand::AcceptRepeatedly(std::span<const MadeAgent> agents) {
  for (const MadeAgent& made : agents) {
    (*made.agent)->SetRepeatMode(1);
    (*made.agent)->AcceptOnNotify(nullptr, made.notification);
  }
}

void QARPrtModifyPatternCommand::ConfigureLineDirectionAgent(QARFeatureImportAgent* agent) {
  using Self = QARPrtModifyPatternCommand;
  agent->SetPrompt(QARUnicodeString("Sel Direction"));
  agent->SetElementType("QARLine");
  agent->AddElementType("QARIMfMonoDimResult");
  // A straight edge of a solid is a line direction too; the platform gives it as an edge.
  agent->AddElementType(QARIREdgeAccess::ClassName());
  agent->SetFilter(Filter(&Self::IsDirectionNotFeaturized));
  agent->SetFilter(Filter(&Self::_IsLinear));
  agent->SetBehavior(kSelectionAgentBehavior);
}

void QARPrtModifyPatternCommand::ConfigurePlaneDirectionAgent(QARFeatureImportAgent* agent,
                                                              std::initializer_list<const char*> types) {
  agent->SetPrompt(QARUnicodeString(""));
  bool first = true;
  // The first type is set and the following ones are added to it; an empty list leaves the agent's
  // types untouched.
  for (const char* type : types) {
    if (first)
      agent->SetElementType(type);
    else
      agent->AddElementType(type);
    first = false;
  }
  agent->SetFilter(Filter(&QARPrtModifyPatternCommand::IsDirectionNotFeaturized));
  agent->SetBehavior(kSelectionAgentBehavior);
}

void QARPrtModifyPatternCommand::ConfigureAnchorAgent(QARFeatureImportAgent* agent, const char* pointType) {
  agent->SetPrompt(QARUnicodeString("Sel Origin Point"));
  agent->SetElementType(pointType);
  agent->SetBehavior(kSelectionAgentBehavior);
}

void QARPrtModifyPatternCommand::ConfigureDimensionAgent(QARPathElementAgent* agent) {
  constexpr QARAgentBehavior kDimensionBehavior = 0x800004;
  agent->SetPrompt(QARUnicodeString("Sel Dimension"));
  agent->SetElementType("QARIDimCst");
  agent->SetBehavior(kDimensionBehavior);
}

// Each level is one step up the class chain: 0 gives own, 1 gives "QARPrtModifyCmd", and 2 asks
// the next base for its level 0, as the two levels answered here are taken off.
const char* QARPrtModifyPatternCommand::ResourceFilenameOf(const char* own, int level) const {
  if (level <= 0) return own;
  if (level == 1) return "QARPrtModifyCmd";
  return QARMMUIPanelStateCmd::GetResourceFilename(level - 2);
}

void QARPrtModifyPatternCommand::InitializeArrowsHidden(std::initializer_list<QARPrtPatternAxis*> arrows) {
  for (QARPrtPatternAxis* arrow : arrows) {
    if (!arrow) continue;
    // Initialized before it is hidden, so that the arrow is ready when it is shown later.
    arrow->Initialize();
    arrow->SetVisibility(0, 0);
  }
}

void QARPrtModifyPatternCommand::RattrapItemSite() {
  const QARIPattern_var grid(pattern_);
  if (!grid) return;
  // The grid gives the item's own position, and the site at that position is resynchronized.
  int a = 0, b = 0;
  grid->GetGridIndices(a, b);
  RattrapSite(a, b);
}

// Null agents are skipped, so a command can list agents it has not made.
void QARPrtModifyPatternCommand::AddAgents(QARDialogState* state, std::initializer_list<QARDialogAgent*> agents) {
  for (QARDialogAgent* agent : agents)
    if (agent) state->AddDialogAgent(agent);
}

void QARPrtModifyPatternCommand::ConfigureCommand(int createFlag, int context, const char* partHeader,
                                                  const char* shapeHeader) {
  SetRepeatMode(0);
  SetBehavior(kEmbeddedCommandBehavior);
  // Only an edit registers a header; a new pattern leaves here. Context 0 uses the part header,
  // every other context the shape header.
  if (createFlag != 0) return;
  if (context == 0)
    RegisterHeader(partHeader, 0, QARString());
  else
    RegisterHeader(shapeHeader, 1, QARString());
}

// Goes with AddMultiSelectionTransitions: both need the same multi, as the transitions there are
// fired by the agents added here.
void QARPrtModifyPatternCommand::AddMultiSelectionAgents(QARDialogState* state, bool multi) {
  if (multi) AddAgents(state, {multiActivateAgent_, multiDeactivateAgent_, multiSelectionAgent_});
}

void QARPrtModifyPatternCommand::AddMultiSelectionTransitions(QARDialogState* state, bool multi) {
  using Self = QARPrtModifyPatternCommand;
  // The source and the target are the same state, so the user can go on picking without leaving
  // it.
  if (multi)
    AddTransitionRows<Self>({{state, state, multiSelectionAgent_, &Self::ActMultipleActivation},
                             {state, state, multiDeactivateAgent_, &Self::ActSelectCtxDeactivate},
                             {state, state, multiActivateAgent_, &Self::ActSelectCtxActivate}});
}

void QARPrtModifyPatternCommand::AddSiteTransitions(QARDialogState* state) {
  using Self = QARPrtModifyPatternCommand;
  AddTransitionRows<Self>({{state, state, activateSiteAgent_, &Self::ActivateSite},
                           {state, state, desactivateSiteAgent_, &Self::DesactivateSite}});
}

// The arrows are hidden and let go first, then the instance handles, and EmptyISO comes last.
void QARPrtModifyPatternCommand::ReleaseHandlesOnCancel(QARPrtPatternAxis*& first, QARPrtPatternAxis*& second) {
  ReleaseArrows(first, second, true);
  RemoveSites();
  EmptyISO();
}

// Applies only while the command is stacked on a sketch-based one. Hiding takes in both arrows and
// the preview; showing brings back an arrow only if its direction is set, and the preview if at
// least one direction is.
void QARPrtModifyPatternCommand::ShowHandlesIfStackCmd(bool show, QARPrtPatternAxis* first, bool firstSet,
                                                       QARPrtPatternAxis* second, bool secondSet) {
  if (!IsStackedOnSketchBasedCommand()) return;
  if (preview_) {
    if (!show)
      preview_->SetVisibility(0);
    else if (firstSet || secondSet)
      preview_->SetVisibility(1);
  }
  for (auto [arrow, shown] : {std::pair{first, firstSet}, std::pair{second, secondSet}}) {
    if (!arrow) continue;
    if (!show)
      arrow->SetVisibility(0, 0);
    else if (shown)
      arrow->SetVisibility(1, 0);
    arrow->RefreshRep();
  }
}

void QARPrtModifyPatternCommand::UnhighlightObject(const QARISpecObject_var& object) {
  if (QARPathElement* path = GivePathElementFrom(object.get())) {
    if (QARHSO* hso = GetHSO()) hso->RemoveElement(path);
    // The path element from GivePathElementFrom is released here, whether or not there was a
    // highlight set to remove it from.
    path->Release();
  }
}

void QARPrtModifyPatternCommand::RemoveItemChosenInWidget(QARBaseUnknown* sender, QARPrtPatternPanelVidWidget* widget) {
  if (!sender || !widget) return;
  QARISpecObject_var object;
  widget->GetFeatureToRemove(object);
  if (!object) return;
  // The widget's name and the highlight go before the item leaves the pattern, while object still
  // stands for a listed item.
  widget->UnsetItemName(object);
  UnhighlightObject(object);
  // RemoveRefItems takes a list, so the single object is wrapped in one that lives only for this
  // call.
  QARListValQARISpecObject_var removed;
  removed.Append(object);
  RemoveRefItems(&removed);
}

void QARPrtModifyPatternCommand::ReplaceItemChosenInWidget(QARBaseUnknown* sender,
                                                           QARPrtPatternPanelVidWidget* widget) {
  if (!sender || !widget) return;
  QARISpecObject_var object;
  widget->GetFeatureToReplace(object);
  ReplaceRefItem(object);
}

// The command is both sender and receiver. A widget handler made with
// QAR_PATTERN_NOTIFYING_HANDLER thus drives the agents that accept its notification without a
// named sender.
void QARPrtModifyPatternCommand::SendToSelf(QARNotification* notification) {
  SendNotification(this, this, notification);
}

void QARPrtModifyPatternCommand::AddParamInHSO(QARIQvoParm_var& parameter) {
  const QARIDimProvider_var provider(GetPart());
  if (!provider || !parameter) return;
  QARPathElement* dimension = nullptr;
  // When the parameter has no dimension, the method leaves here and the previous highlight stays.
  if (FAILED(provider->GetDimension(pattern_, parameter, &dimension)) || !dimension) return;
  Unhighlight(highlightedDimension_);
  highlightedDimension_ = AddInHSO(dimension);
  // Lets go of the reference obtained from GetDimension; highlightedDimension_ holds what AddInHSO
  // gave, which Unhighlight releases.
  dimension->Release();
}

// The old highlight is dropped even when there is no agent or no value, so an empty field ends
// with nothing highlighted.
void QARPrtModifyPatternCommand::DoAddInHSO(QARPathElement*& highlighted, QARFeatureImportAgent* agent) {
  Unhighlight(highlighted);
  if (!agent) return;
  QARPathElement* path = agent->GetValue();
  if (!path) return;
  if (QARHSO* hso = GetHSO()) hso->RemoveElement(path);
  // The highlight is made from a clone, apart from the path element that belongs to the agent's
  // value.
  QARPathElement* clone = path->Clone();
  highlighted = AddInHSO(clone);
  clone->Release();
}

void QARPrtModifyPatternCommand::ShowInputError(const char* key, bool patternError, const QARUnicodeString* name) {
  const std::string text(key);
  const size_t digits = text.find_first_of("0123456789");
  // The digits in the key are read as hexadecimal and added to 0x20000: "PrtPattInp12" gives
  // 0x20012 and "PrtInt2" gives 0x20002. A key without digits gives 0x20000.
  const int id = 0x20000 + (digits == std::string::npos ? 0 : std::stoi(text.substr(digits), nullptr, 16));
  // The two error classes take the key and the number in opposite order.
  QARError* error = patternError ? static_cast<QARError*>(new QARPrtPatternInputError(key, id, "QARPrtErrorMsg"))
                                 : new QARPrtInputError(id, key, "QARPrtErrorMsg");
  if (name) error->SetNLSParameters(1, name);
  ManageError(error);
}

namespace {
// The most instances a pattern builds: past it the counts would overflow what a grid of handles,
// a preview and the feature's instance numbering can hold.
constexpr long long kMostInstances = 1000000;
}  // namespace

// The product is computed in 64 bits, since 50000 by 50000 would overflow an int. 1000 by 1000 is
// just accepted and 1001 by 1000 is refused; an other of 0 or less counts as 1.
bool QARPrtModifyPatternCommand::CanBuildInstanceCount(int n, int other) {
  return n >= 1 && static_cast<long long>(n) * (other > 0 ? other : 1) <= kMostInstances;
}

// The direction d counts from 1 and has to be 1 or 2. A good count is recorded as the one to go
// back to, and a refused one is replaced by the last recorded.
bool QARPrtModifyPatternCommand::AcceptInstanceCount(int d, int n, int other, const QARIQvoParm_var& count) {
  if (CanBuildInstanceCount(n, other)) {
    // A pattern of a single instance brings a message but is still accepted and recorded.
    if (n == 1 && other == 1) ShowInputError("PrtPattInp6", false);
    validCounts_[d - 1] = n;
    return true;
  }
  ShowInputError("PrtPattInp12", false);
  if (count) {
    // Valuating the count may report a change that comes back through TakeInstanceCount; the flag
    // makes that call answer false at once instead of treating the restored value as a new entry.
    restoringCount_ = true;
    count->Valuate(validCounts_[d - 1]);
    restoringCount_ = false;
  }
  return false;
}

// A count that can be built passes without a message and without being recorded;
// AcceptInstanceCount is called only for one that cannot, to show the error and restore the old
// value.
bool QARPrtModifyPatternCommand::TakeInstanceCount(int d, int n, int other, const QARIQvoParm_var& count) {
  if (restoringCount_) return false;
  return CanBuildInstanceCount(n, other) || AcceptInstanceCount(d, n, other, count);
}

// Returns normally when the pick is allowed or cannot be tested. Otherwise both highlights are
// removed before the throw, because nothing after it runs. What is thrown is a pointer, so a
// handler has to catch a pointer.
void QARPrtModifyPatternCommand::RefusePickOnOwnResult(QARBaseUnknown* element, QARPathElement* path,
                                                       QARPathElement** highlighted) {
  const QARIShape_var shape(pattern_);
  if (!shape || !element || shape->TestPickedElement(element)) return;
  if (QARHSO* hso = GetHSO(); hso && path) hso->RemoveElement(path);
  if (highlighted) Unhighlight(*highlighted);
  throw new QARPrtInputError(0x20007, "PrtInp7", "QARPrtErrorMsg");
}

bool QARPrtModifyPatternCommand::CheckItemOnOpening(const QARISpecObject_var& item, const QARSpecAttrKey& key) {
  QARSpecObject* spec = QARSpecObject::From(item.get());
  if (!spec) return true;
  // An item is hollow when it is no body and has no result body; context 5 accepts it even so.
  const bool hollow = !QARIMechanicalTool_var(item) && !QARResultBodyOf(spec) && GetContext() != 5;
  const QARIMechanicalProperties_var properties(item);
  if (!hollow && !(properties && properties->IsInactive())) return true;
  // The attribute is marked in error as well as the message being shown, so the bad item stays
  // marked in the pattern.
  if (const QARISpecAttrAccess_var access{pattern_}) access->SetAttributeInError(key);
  ShowInputError("PrtPattInp1");
  return false;
}

// ---------------------------------------------------------------------------------------------
// Life cycle
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyPatternCommand::IsStackedOnSketchBasedCommand() const {
  return IsStackedOnSketchBased(GetZVNCmdName());
}

// The cast relies on siteHandles_ holding nothing but QARPrtSingleSite handles. Each is redrawn
// after its visibility changes, and the feature's constraints then follow the same show value.
void QARPrtModifyPatternCommand::ManageDisplayIfStackCmd(bool& show) {
  if (!IsStackedOnSketchBasedCommand()) return;
  for (int k = 1; k <= siteHandles_->Size(); ++k) {
    auto* site = static_cast<QARPrtSingleSite*>((*siteHandles_)[k]);
    site->SetVisibility(show ? 1 : 0, 0);
    site->RefreshRep();
  }
  if (const QARISpecObject_var feature = GiveMyFeature()) DispatchConstraintEvent(feature.get(), show);
}

QARStatusChangeRC QARPrtModifyPatternCommand::Activate(QARCommand* cmd, QARNotification* notification) {
  // Goes with the call in Cancel, which passes true in the same two contexts.
  if (context_ == 1 || context_ == 4) ManageKeepNoKeep(false);
  bool show = true;
  ManageDisplayIfStackCmd(show);
  // Undoes the disabling done by Desactivate, so the panel takes input again when the command
  // returns.
  if (QARDlgDialog* panel = GiveMyPanel()) panel->SetSensitivity(QARDlgEnable);
  return QARPrtModifyCmd::Activate(cmd, notification);
}

QARStatusChangeRC QARPrtModifyPatternCommand::Desactivate(QARCommand* cmd, QARNotification* notification) {
  // Used without a null test: both handles are made during construction and cleared only in the
  // destructor.
  for (QARPrtSingleSite* handle : {activateHandle_, deactivateHandle_}) {
    handle->SetVisibility(0, 0);
    handle->RefreshRep();
  }
  bool show = false;
  ManageDisplayIfStackCmd(show);
  // The panel's changes reach the command through its agents, which hear nothing while another
  // command runs over this one: what the panel took then would change the pattern unjournaled.
  if (QARDlgDialog* panel = GiveMyPanel()) panel->SetSensitivity(QARDlgDisable);
  return QARPrtPanelCmd::Desactivate(cmd, notification);
}

QARStatusChangeRC QARPrtModifyPatternCommand::Cancel(QARCommand* cmd, QARNotification* notification) {
  if (context_ == 1 || context_ == 4) ManageKeepNoKeep(true);
  // Cancelled, it gives the pattern back as it was, also when no edit command runs it (a run
  // command started it over another).
  if (auto* cancel = dynamic_cast<QARStateCancelNotification*>(notification);
      cancel && cancel->GetType() == QARCancelCancelled)
    ExecuteUndoAtEnd();
  // The undo has been asked for before this point, so that the base class finds the request when
  // it ends the command.
  const QARStatusChangeRC result = QARPrtModifyCmd::Cancel(cmd, notification);
  if (QARIPrtPatternObj_var object{pattern_}; object && (context_ == 1 || context_ == 4)) {
    // Read after the base class has finished; the item is then told through its model events that
    // its show attribute changed.
    const QARISpecObject_var item = object->GetItem();
    if (item) DispatchModelEvent(item, new QARModifyShowAttribut(item->GetImpl(0), 0, 1, 0));
  }
  Unhighlight(highlightedReference_);
  return result;
}

bool QARPrtModifyPatternCommand::OkAction(void* data) {
  // A new pattern takes the session's shape-design keep mode.
  if (QARZVNSettings* settings = QARZVNSettings::GetZVNSettings(); createFlag_ && settings)
    if (const QARIZVNFeatureType_var type{pattern_}) type->SetKeepMode(settings->GetKeepMode());
  const bool result = QARPrtModifyCmd::OkAction(data);
  // Sent whether or not the base action succeeded, and only in the shape and volume contexts.
  if ((context_ == 1 || context_ == 4) && pattern_) DispatchModelEvent(pattern_, new QARModify(pattern_->GetImpl(0)));
  // After a failed OK the command goes on, so the reference stays highlighted.
  if (result) Unhighlight(highlightedReference_);
  return result;
}

// A preview is a full apply here, with the same answer.
bool QARPrtModifyPatternCommand::PreviewAction(void* data) { return ApplyAction(data); }
