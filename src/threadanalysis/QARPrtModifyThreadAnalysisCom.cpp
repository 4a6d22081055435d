// The thread and tap analysis command: its panel of either generation, the items the feature
// library finds, the filters and counts, the refresh of what is shown, OK, Apply and Cancel.
#include "threadanalysis/QARPrtModifyThreadAnalysisCom.h"

#include <algorithm>
#include <cmath>

#include "framework/commands/DelayedDestruction.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/vid/CommandWidgetDialog.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/features/hole.h"
#include "qar/features/part.h"
#include "qar/features/threadanalysis.h"
#include "qar/services.h"
#include "qar/settings.h"
#include "qar/widgets.h"
#include "threadanalysis/QARPrtThreadAnalysisAxisAgent.h"
#include "threadanalysis/QARPrtThreadAnalysisPanel.h"
#include "threadanalysis/QARPrtThreadAnalysisPanelVid.h"
#include "threadanalysis/QARPrtThreadAnalysisPanelVidWidget.h"
#include "threadanalysis/QARPrtThreadAnalysisResultAgent.h"
#include "threadanalysis/ThreadAnalysisPreview.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtModifyThreadAnalysisCom, QARPrtAnalysisCmd, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr QARDlgStyle kWithPreview = 0x4000000;
constexpr QARDlgStyle kWithoutPreview = 0x2000000;

// Reads one choice through a member pointer. Without a panel the answer is 0, so callers need no
// null test of their own.
int Read(void (ThreadAnalysisChoices::*getter)(int&), ThreadAnalysisChoices* choices) {
  int value = 0;
  if (choices) (choices->*getter)(value);
  return value;
}

}  // namespace

QARPrtModifyThreadAnalysisCom::QARPrtModifyThreadAnalysisCom(int createFlag)
    : QARPrtAnalysisCmd("ModifyThreadAnalysis", createFlag) {
  // The analysis runs before either panel is made, so that the counts exist when the panel shows
  // them.
  AnalyzeThreadTap();
  if (IsVidDisplayRequired()) {
    vidPanel_ = MakeCommandWidgetDialog<QARPrtThreadAnalysisPanelVid>(this);
    if (ThreadAnalysisOffersPreview())
      vidPanel_->InitializeWithOkCancelPreview();
    else
      vidPanel_->InitializeWithOkCancel();
    vidPanel_->SetVisibleFlag(1);
    widget_ = vidPanel_->GetAnalysisWidget();
    // choices_ is a second view of the widget or the panel, through which the rest of the command
    // reads the choices without knowing the generation.
    choices_ = widget_;
    AddEventHandlers();
    RefreshVidCounts();
  } else {
    panel_ =
        new QARPrtThreadAnalysisPanel("ThreadAnalysis", ThreadAnalysisOffersPreview() ? kWithPreview : kWithoutPreview,
                                      prt_thanalysis_new_ui ? 0 : 1);
    panel_->SetFather(this);
    panel_->SetFatherCommand(this);
    panel_->Initialize();
    panel_->SetVisibility(QARDlgShow);
    choices_ = panel_;
  }
  // The agents come after the panel because they are handed choices_, which is set by then.
  geometryAgent_ = new QARPrtThreadAnalysisResultAgent;
  geometryAgent_->SetFather(this);
  geometryAgent_->SetPanel(choices_);
  labelAgent_ = new QARPrtThreadAnalysisAxisAgent;
  labelAgent_->SetFather(this);
  labelAgent_->SetPanel(choices_);
  SetRepeatMode(0);
}

// The agents are hidden and scheduled for destruction before the panel they were given.
// Destruction is delayed for them and the panels, which may still be on the call stack when the
// command ends.
QARPrtModifyThreadAnalysisCom::~QARPrtModifyThreadAnalysisCom() {
  for (QARPrtThreadAnalysisAgent* agent : {static_cast<QARPrtThreadAnalysisAgent*>(geometryAgent_),
                                           static_cast<QARPrtThreadAnalysisAgent*>(labelAgent_)}) {
    if (!agent) continue;
    agent->SetVisibility(0);
    agent->RequestDelayedDestruction();
  }
  geometryAgent_ = nullptr;
  labelAgent_ = nullptr;
  DestroyLater(panel_);
  ClearAnalysisLists();
  CloseWidgetDialogLater(vidPanel_);
  widget_ = nullptr;
  choices_ = nullptr;
}

// The panel is hidden before the base class ends the command, so it does not stay on screen until
// its delayed destruction.
QARStatusChangeRC QARPrtModifyThreadAnalysisCom::Cancel(QARCommand* cmd, QARNotification* notification) {
  if (vidPanel_)
    vidPanel_->SetVisibleFlag(0);
  else if (panel_)
    panel_->SetVisibility(QARDlgHide);
  return QARPrtAnalysisCmd::Cancel(cmd, notification);
}

const char* QARPrtModifyThreadAnalysisCom::GetResourceFilename(int level) const {
  return AnalysisResourceFilename("QARPrtModifyThreadAnalysisCom", level);
}

QARDlgDialog* QARPrtModifyThreadAnalysisCom::GiveMyPanel() { return panel_; }
QARVidFraDialog* QARPrtModifyThreadAnalysisCom::GiveMyVidPanel() { return vidPanel_; }

void QARPrtModifyThreadAnalysisCom::BuildGraph() {
  QARDialogState* state = GetInitialPanelState("ModifyState");
  // BuildGraph must run after the agents are made, which the constructor does.
  state->AddDialogAgent(geometryAgent_);
  state->AddDialogAgent(labelAgent_);
}

bool QARPrtModifyThreadAnalysisCom::ApplyAction(void* data) { return PreviewAction(data); }
bool QARPrtModifyThreadAnalysisCom::UpdateOKAction(void*) { return false; }

// The refresh is the whole action; false leaves the command running. UpdateOK comes here when
// neither permanent geometry nor the symbolic view is enabled.
bool QARPrtModifyThreadAnalysisCom::UpdateKOAction(void*) {
  RefreshAnalysis();
  return false;
}

// The numbers are those left by the analysis or, when recounting is on, by the last filtering.
void QARPrtModifyThreadAnalysisCom::GetNbThreadTap(int& taps, int& threads, int& uselessTaps,
                                                   int& uselessThreads) const {
  taps = taps_;
  threads = threads_;
  uselessTaps = uselessTaps_;
  uselessThreads = uselessThreads_;
}

void QARPrtModifyThreadAnalysisCom::ResetResultGeometry() {
  // The destructor nulls the agent, hence the test.
  if (geometryAgent_) geometryAgent_->ResetGeometry();
}

HRESULT QARPrtModifyThreadAnalysisCom::CheckPartUpToDate() { return TellPartNotUpToDate() ? E_FAIL : S_OK; }

// ---------------------------------------------------------------------------------------------
// Finding, filtering and counting
// ---------------------------------------------------------------------------------------------
void QARPrtModifyThreadAnalysisCom::AnalyzeThreadTap() {
  const QARIPrtPart_var part = GetPart();
  // One of two routes fills the lists: propagated results, split into valid and useless ones, or
  // holes, patterns and technological results. The lists of the other route stay empty, so the
  // filtering can walk them all without asking which route ran.
  if (prt_trtp_algo) {
    if (const QARIPrtThreadAnalysisInPart_var inPart{part.get()}) {
      QARListValQARBaseUnknown_var propagated;
      inPart->GetPropagatedTechResults(propagated);
      AnalyzeTRTPServices(propagated, propagatedFeatures_, validPropagated_, uselessPropagated_, taps_, threads_,
                          uselessTaps_, uselessThreads_);
    }
  } else {
    QARListValQARISpecObject_var holes, patterns, results;
    bool hasResults = false;
    // Without a part no service is created and the three lists stay empty; the counting below then
    // works on nothing.
    const QARBaseUnknown_var made = QARBaseUnknown_var::Adopt(
        part ? QARClassDictionary::Get().CreateByName("QAREPrtThreadAnalysisServices") : nullptr);
    if (const QARIPrtThreadAnalysisServices_var services{made.get()}) {
      // Must precede GetHoles on the same list: GiveRetainedInstances matches the first ranks of
      // found_ with instanceCounts_.
      AnalyzeMoldingHoles(holes);
      const QARBaseUnknown_var from(part.get());
      services->GetHoles(from, holes);
      services->GetPatterns(from, patterns);
      hasResults = services->GetTechResults(from, results) == S_OK;
    }
    AnalyzeHoleThreadServices(holes, found_, taps_, threads_);
    AnalyzePatternServices(patterns, patternInstances_, patternTransformations_, patternReferences_, taps_, threads_,
                           found_);
    if (hasResults) AnalyzeTRServices(results, techResults_, taps_, threads_);
  }
  // In the new interface the counts remain the totals of the whole part; the filters then change
  // what is shown but not the numbers.
  if (prt_thanalysis_new_ui) recount_ = 0;
}

// The functional molding holes come first among the holes. Each is counted once as a tap among
// them: the instance tap base makes up the rest of its instances.
void QARPrtModifyThreadAnalysisCom::AnalyzeMoldingHoles(QARListValQARISpecObject_var& holes) {
  QARIPrtFunctionalRVQServices* made = nullptr;
  // Without the functional service nothing is added, and the holes found later are counted as
  // usual.
  if (FAILED(QARCreateQARIPrtFunctionalRVQServices(&made)) || !made) return;
  const QARIPrtFunctionalRVQServices_var functional = QARIPrtFunctionalRVQServices_var::Adopt(made);
  functional->GetFunctionalMoldingHoles(GetPart().get(), holes);
  AnalyzeFQYHoleServices(holes, instanceCounts_, instanceTransformations_);
  const int instances = static_cast<int>(instanceTransformations_.size());
  if (instances <= 0) return;
  // A count of -1 marks a hole that is not repeated and has no transformation of its own.
  const auto unrepeated = static_cast<int>(std::count(instanceCounts_.begin(), instanceCounts_.end(), -1));
  // The size is still that of the molding holes alone. Three holes with counts -1, 4 and 2 give 1
  // + 6 - 3 = 4; once the three holes are counted themselves, the sum is 7, that is 1 + 4 + 2.
  taps_ = instanceTapBase_ = unrepeated + instances - holes.Size() + taps_;
}

// Without a panel every flag is false, and Passes then lets nothing through.
QARPrtModifyThreadAnalysisCom::Filters QARPrtModifyThreadAnalysisCom::ReadFilters() const {
  Filters filters;
  filters.diameter = Read(&ThreadAnalysisChoices::GetFilterDiameterStatus, choices_) != 0;
  filters.threads = Read(&ThreadAnalysisChoices::GetFilterThreadStatus, choices_) != 0;
  filters.taps = Read(&ThreadAnalysisChoices::GetFilterTapStatus, choices_) != 0;
  filters.uselessTaps = Read(&ThreadAnalysisChoices::GetFilterUselessTapStatus, choices_) != 0;
  filters.uselessThreads = Read(&ThreadAnalysisChoices::GetFilterUselessThreadStatus, choices_) != 0;
  return filters;
}

// Kind 0 is a thread and kind 1 a tap; another kind, such as the -1 the callers start from, does
// not pass. The diameter is tested first, so an item it rejects is not counted. With 10 asked and
// a tolerance of 0.001, 10.0005 passes and 10.01 does not.
bool QARPrtModifyThreadAnalysisCom::Passes(const Filters& filters, double filterDiameter, double tolerance,
                                           double diameter, int kind, int& taps, int& threads) const {
  if (filters.diameter && std::fabs(filterDiameter - diameter) > tolerance) return false;
  if (kind == 0 && filters.threads) {
    if (recount_) ++threads;
    return true;
  }
  if (kind == 1 && filters.taps) {
    if (recount_) ++taps;
    return true;
  }
  return false;
}

// Copies the items that pass from the analysis lists to the retained ones and leaves the former
// whole, so that a later change of filter can bring items back. It only appends: RefreshAnalysis
// must empty the retained lists first.
void QARPrtModifyThreadAnalysisCom::FilterThreadTap(double& filterDiameter) {
  const Filters filters = ReadFilters();
  QARToleranceServices services;
  services.SetContext(GetPart().get());
  const double tolerance = services.GetTolerance();
  // RefreshAnalysis has just zeroed the taps. The extra instances of molding holes are not items
  // of found_, so the loops below would miss them without this base.
  if (recount_ && instanceTapBase_ > 0) taps_ = instanceTapBase_;
  auto passes = [&](QARBaseUnknown* item) {
    const QARIPrtThreadStandard_var standard(item);
    double diameter = 0.0;
    int kind = -1;
    // An item without the interface, or whose values cannot be read, is dropped and not counted.
    return standard && SUCCEEDED(standard->GetThreadAnalysisValues(diameter, kind)) &&
           Passes(filters, filterDiameter, tolerance, diameter, kind, taps_, threads_);
  };
  for (int i = 1; i <= found_.Size(); ++i) {
    if (!passes(found_[i].get())) continue;
    retained_.Append(found_[i]);
    // The one-based rank in found_ is kept beside the item, because the item alone no longer tells
    // which molding hole it was.
    retainedFoundRanks_.push_back(i);
  }
  for (int i = 1; i <= patternInstances_.Size(); ++i) {
    if (!passes(patternInstances_[i].get())) continue;
    retainedPatternInstances_.Append(patternInstances_[i]);
    retainedPatternReferences_.Append(patternReferences_[i]);
    // The vector counts from 0 and the lists from 1, hence i - 1. The three retained pattern lists
    // stay in step, and the pointer is borrowed: patternTransformations_ must keep its element
    // while it is in use.
    retainedPatternTransformations_.push_back(patternTransformations_[i - 1].get());
  }
  for (int i = 1; i <= techResults_.Size(); ++i) {
    const QARIPrtTechResThread_var result(techResults_[i].get());
    double diameter = 0.0;
    int kind = -1;
    if (result && SUCCEEDED(result->GetThreadValues(diameter, kind)) &&
        Passes(filters, filterDiameter, tolerance, diameter, kind, taps_, threads_))
      retainedTechResults_.Append(techResults_[i]);
  }
  // The propagated results the kinds kept let through, counted on their own counters.
  auto retainPropagated = [&](const QARListValQARBaseUnknown_var& items, const Filters& kept, int& taps, int& threads) {
    if (!kept.taps && !kept.threads) return;
    for (int i = 1; i <= items.Size(); ++i) {
      const QARIPrtTechResToPropagateThread_var result(items[i].get());
      double diameter = 0.0;
      double depth = 0.0;
      int kind = -1;
      QARISpecObject_var feature;
      if (result && SUCCEEDED(result->GetThreadData(diameter, depth, feature, kind)) &&
          Passes(kept, filterDiameter, tolerance, diameter, kind, taps, threads))
        retainedPropagated_.Append(items[i]);
    }
  };
  // Useless items have their own two kind filters but share the diameter filter.
  Filters useless;
  useless.diameter = filters.diameter;
  useless.threads = filters.uselessThreads;
  useless.taps = filters.uselessTaps;
  retainPropagated(uselessPropagated_, useless, uselessTaps_, uselessThreads_);
  retainPropagated(validPropagated_, filters, taps_, threads_);
}

// False only when the diameter filter is on and its field cannot be read. With the filter off it
// is true with 0, which Passes then ignores.
bool QARPrtModifyThreadAnalysisCom::TypedDiameter(double& diameter) const {
  diameter = 0.0;
  if (!choices_ || !Read(&ThreadAnalysisChoices::GetFilterDiameterStatus, choices_)) return true;
  return choices_->ReadFilterDiameterValue(diameter);
}

// The counters of kinds that are filtered out may still hold numbers, so they are left out here: 7
// taps kept and 3 threads not kept give 7.
int QARPrtModifyThreadAnalysisCom::TotalOfKeptKinds() const {
  const Filters filters = ReadFilters();
  int total = (filters.taps ? taps_ : 0) + (filters.threads ? threads_ : 0);
  if (prt_trtp_algo) total += (filters.uselessTaps ? uselessTaps_ : 0) + (filters.uselessThreads ? uselessThreads_ : 0);
  return total;
}

// ---------------------------------------------------------------------------------------------
// The refresh
// ---------------------------------------------------------------------------------------------
void QARPrtModifyThreadAnalysisCom::RefreshAnalysis() {
  // A diameter that is no number filters nothing: the user is told and what was shown stays.
  double diameter = 0.0;
  // Tested before anything is cleared, so a bad entry leaves the lists, counts and display as they
  // were.
  if (!TypedDiameter(diameter)) {
    ManageError(new QARPrtThreadInputError(0x20090, "PrtThreadInp90", "QARPrtErrorMsg"));
    return;
  }
  // Passes adds to these counters, so they must start from zero or a second refresh would double
  // them. With recounting off the totals of the analysis stay.
  if (recount_) taps_ = threads_ = uselessTaps_ = uselessThreads_ = 0;
  retained_.RemoveAll();
  retainedPatternInstances_.RemoveAll();
  retainedPatternReferences_.RemoveAll();
  retainedPatternTransformations_.clear();
  retainedTechResults_.RemoveAll();
  retainedFoundRanks_.clear();
  retainedPropagated_.RemoveAll();
  // Both agents are hidden while their data changes; each is shown again below only if its choice
  // asks for it.
  geometryAgent_->SetVisibility(0);
  labelAgent_->SetVisibility(0);
  FilterThreadTap(diameter);

  int permanent = 0, values = 0, geometry = 0, symbolic = 0;
  if (widget_)
    RefreshVidCounts();
  else if (panel_)
    panel_->RefreshNbThreadTap();
  if (choices_) {
    choices_->GetPermanentGeometryStatus(permanent);
    choices_->GetShowValueStatus(values);
    choices_->GetShowGeometryStatus(geometry);
    if (prt_thread_symbolic_view) choices_->GetShowSymbolicView(symbolic);
  }
  // The instances go to the agents before they are shown, since they belong to the features just
  // retained.
  if (!instanceTransformations_.empty()) GiveRetainedInstances();
  // Permanent geometry needs the agent's data too, though the agent stays hidden:
  // CreatePermanentGeometry has it build the geometry in the set.
  if (geometry || permanent) {
    GiveRetained(*geometryAgent_);
    if (!permanent) {
      geometryAgent_->SetVisibility(1);
      geometryAgent_->OnModify();
    }
  }
  // While textureApplied_ is set, a refresh leaves the textures alone.
  if (prt_thread_symbolic_view && !textureApplied_) ApplyTexture(symbolic);
  if (prt_thread_analysis_geom && permanent) CreatePermanentGeometry();
  if (values) {
    GiveRetained(*labelAgent_);
    labelAgent_->SetVisibility(1);
    labelAgent_->OnModify();
  }
  int total = TotalOfKeptKinds();
  if (choices_) choices_->RefreshProgressBar(total);
}

// The agents read a molding hole's instances at its rank among the retained features: a hole the
// filters dropped takes its instances along, so that no other hole is drawn at them.
void QARPrtModifyThreadAnalysisCom::GiveRetainedInstances() {
  std::vector<size_t> firsts(1, 0);  // per found molding hole, the rank of its first instance
  // Running sums of the counts, with -1 counted as none: -1, 4 and 2 give 0, 0, 4, 6. The third
  // hole's instances are thus 4 and 5, and the first hole's range is empty.
  for (const int count : instanceCounts_) firsts.push_back(firsts.back() + (count == -1 ? 0 : count));
  std::vector<const QARMathTransformation*> instances;
  std::vector<int> counts;
  for (const int rank : retainedFoundRanks_) {
    const auto hole = static_cast<size_t>(rank - 1);
    // The ranks ascend and the molding holes come first, so the first rank beyond them ends the
    // search.
    if (hole >= instanceCounts_.size()) break;
    // A count of -1 is passed on as well, so that the counts stay in step with the retained holes;
    // its range below adds no instance.
    counts.push_back(instanceCounts_[hole]);
    for (size_t j = firsts[hole]; j < firsts[hole + 1] && j < instanceTransformations_.size(); ++j)
      instances.push_back(instanceTransformations_[j].get());
  }
  // The transformations are borrowed pointers into instanceTransformations_, which has to outlive
  // their use by the agents.
  geometryAgent_->SetInstances(instances, counts);
  labelAgent_->SetInstances(instances, counts);
}

void QARPrtModifyThreadAnalysisCom::GiveRetained(QARPrtThreadAnalysisAgent& agent) const {
  agent.SetFeatures(retained_);
  agent.SetTechResults(retainedTechResults_);
  agent.SetPatterns(retainedPatternInstances_, retainedPatternTransformations_, retainedPatternReferences_);
  agent.SetPropagatedResults(retainedPropagated_);
}

// The texture goes to the items the filters kept: the retained features, else the retained
// technological results, else the features of the retained propagated results.
void QARPrtModifyThreadAnalysisCom::ApplyTexture(int symbolic) {
  // The first list that is not empty wins; the lists are not merged.
  QARListValQARISpecObject_var textured = retained_.Size() > 0 ? retained_ : retainedTechResults_;
  if (textured.Size() == 0) {
    for (int i = 1; i <= retainedPropagated_.Size(); ++i) {
      const QARIPrtTechResToPropagateThread_var result(retainedPropagated_[i].get());
      double diameter = 0.0, depth = 0.0;
      int kind = 0;
      QARISpecObject_var feature;
      if (result && SUCCEEDED(result->GetThreadData(diameter, depth, feature, kind))) textured.Append(feature);
    }
  }
  // The same items are taken in both cases: a symbolic choice of 0 takes their texture off instead
  // of putting it on.
  for (int i = 1; i <= textured.Size(); ++i) {
    if (symbolic)
      QARPrtThreadTapVisu::ComputeThreadTapTextureEffect(textured[i].get());
    else
      QARPrtThreadTapVisu::ResetThreadTapTextureEffect(textured[i].get());
  }
  // With nothing retained the flag stays unset, so the next refresh tries again.
  if (textured.Size() > 0) textureApplied_ = 1;
}

void QARPrtModifyThreadAnalysisCom::ClearAnalysisLists() {
  found_.RemoveAll();
  retained_.RemoveAll();
  patternInstances_.RemoveAll();
  retainedPatternInstances_.RemoveAll();
  patternReferences_.RemoveAll();
  retainedPatternReferences_.RemoveAll();
  // The borrowed pointers are cleared before the transformations they point to on the next line.
  retainedPatternTransformations_.clear();
  patternTransformations_.clear();
  techResults_.RemoveAll();
  retainedTechResults_.RemoveAll();
  instanceCounts_.clear();
  instanceTransformations_.clear();
  propagatedFeatures_.RemoveAll();
  validPropagated_.RemoveAll();
  retainedPropagated_.RemoveAll();
  uselessPropagated_.RemoveAll();
}

// ---------------------------------------------------------------------------------------------
// OK, Apply
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyThreadAnalysisCom::PreviewAction(void*) {
  // Where no preview is offered nothing is touched, and false tells the caller that no preview was
  // made.
  if (!ThreadAnalysisOffersPreview()) return false;
  if (choices_) {
    int permanent = 0, geometry = 0, values = 0;
    choices_->GetPermanentGeometryStatus(permanent);
    choices_->GetShowGeometryStatus(geometry);
    choices_->GetShowValueStatus(values);
    // The temporary drawing gives way to the permanent set, or the set to the drawing, so the two
    // do not overlap. This comes before the refresh, which rebuilds what the choices ask for.
    if (permanent)
      geometryAgent_->SetVisibility(0);
    else if (geometry)
      RemovePermanentGeometry();
    // May follow a removal just above; the second call then finds no set and does nothing.
    if (values && !permanent) RemovePermanentGeometry();
  }
  RefreshAnalysis();
  return true;
}

// OK keeps what the analysis made of the part. A panel whose OK is its Apply stays open: the
// analysis is refreshed and the answer is false.
bool QARPrtModifyThreadAnalysisCom::UpdateOK(void* data) {
  InitializeOKAcquisition();
  if (prt_thread_analysis_geom) {
    // With the choice on, the refresh makes the set if it is missing; with it off, a set made by
    // an earlier preview is removed so that it does not stay in the part.
    if (Read(&ThreadAnalysisChoices::GetPermanentGeometryStatus, choices_))
      RefreshAnalysis();
    else
      RemovePermanentGeometry();
  }
  if (prt_thread_symbolic_view) {
    // A texture already on from an earlier refresh is kept; otherwise the refresh puts it on
    // before the command ends.
    if (!textureApplied_) RefreshAnalysis();
    return true;
  }
  if (prt_thread_analysis_geom) return true;
  return UpdateKOAction(data);
}

// ---------------------------------------------------------------------------------------------
// The permanent geometry
// ---------------------------------------------------------------------------------------------
void QARPrtModifyThreadAnalysisCom::CreatePermanentGeometry() {
  const QARUnicodeString name = QARMsgCatalog::BuildMessage("QARPrtModifyThreadAnalysisCom", "ThreadAnalysis");
  int changed = 0;
  if (choices_) {
    // The status is read before the next line initializes it again, or the change would be lost.
    choices_->GetCheckThreadTapStatus(changed);
    choices_->InitializeCheckDiamTapThread();
  }
  // Starts from the last diameter, so with the filter off no change is seen. When the filter reads
  // as on, choices_ cannot be null, because Read gives 0 without it.
  double typed = lastFilterDiameter_;
  if (Read(&ThreadAnalysisChoices::GetFilterDiameterStatus, choices_) && choices_->ReadFilterDiameterValue(typed) &&
      typed != lastFilterDiameter_)
    changed = 1;
  bool removed = false;
  if (changed) {
    lastFilterDiameter_ = typed;
    if (permanentSet_) {
      // The agent resets its geometry before the set is taken out of the part.
      ResetResultGeometry();
      RemovePermanentGeometry();
      removed = true;
    }
  }
  // Still set here means that nothing changed, and the set already in the part stands.
  if (permanentSet_) return;
  // Leftovers are looked for only when no set was removed just now.
  if (!removed) RemoveLeftoverSets(name);
  const QARIPrtPart_var part = GetPart();
  // A missing part or container passes on as null down to the factory, where one test ends the
  // work.
  const QARIPrtContainer_var container(part ? QARISpecObject_var(part.get())->GetFeatContainer().get() : nullptr);
  const QARIMechanicalRootFactory_var factory(container ? QARBaseUnknown_var(container->GetPart().get()).get()
                                                        : nullptr);
  if (!factory) return;
  permanentSet_ = factory->CreateGeometricalSet(name.str().c_str(), QARISpecObject_var(part.get()), -1);
  if (!permanentSet_) return;
  // The mark is what lets RemoveLeftoverSets recognise this set later; the name alone is not
  // enough there.
  if (const QARIPrtThreadAnalysisSet_var mark{permanentSet_.get()}) mark->SetAnalysisMark(1);
  geometryCreated_ = 1;
  geometryAgent_->CreatePermanentGeometry(permanentSet_, QARBaseUnknown_var(part.get()));
  // The part is updated once, after the set has received its geometry.
  UpdatePart();
}

// Only a set this analysis made and marked is taken away: a set of the user's that bears the same
// name is the user's data.
void QARPrtModifyThreadAnalysisCom::RemoveLeftoverSets(const QARUnicodeString& name) {
  const QARIDescendants_var descendants(GetPart().get());
  if (!descendants) return;
  QARListValQARISpecObject_var sets;
  // The sets are gathered before one is removed, so the removals do not disturb the walk.
  descendants->GetAllChildren("GeometricalSet", sets);
  for (int i = 1; i <= sets.Size(); ++i) {
    const QARIPrtThreadAnalysisSet_var mark(sets[i].get());
    if (!mark || !mark->GetAnalysisMark() || sets[i]->GetName() != name) continue;
    // A set is removed from its own father, as it may lie deeper in the tree than the part's
    // direct children.
    const QARIDescendants_var father(sets[i]->GetFather().get());
    if (father) father->RemoveChild(sets[i].get());
  }
}

void QARPrtModifyThreadAnalysisCom::RemovePermanentGeometry() {
  // Without a set this does nothing, not even an update, so callers need not ask first.
  if (!permanentSet_) return;
  if (const QARIDescendants_var descendants{GetPart().get()}) descendants->RemoveChild(permanentSet_.get());
  // The handle is let go before the update, so the command no longer holds the removed set while
  // the part is recomputed.
  permanentSet_ = nullptr;
  UpdatePart();
  geometryCreated_ = 0;
}

// A host error of the update is told to the user; the set stays made (or removed).
void QARPrtModifyThreadAnalysisCom::UpdatePart() {
  const QARISpecObject_var part(GetPart().get());
  if (!part) return;
  // Catch hands back the error raised during the update, or null; the callers go on in either
  // case.
  if (QARError* error = QARXHContext::Catch([&] { part->Update(); })) ManageError(error);
}
