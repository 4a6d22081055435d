// Insert in a new body: the selection, its order and the checks of the feature library.
#include "smallcommands/QARPrtInsertInNewBodyCom.h"

#include <algorithm>
#include <array>

#include "framework/commands/FeatureGeometry.h"
#include "framework/panels/QARPrtMessagePanels.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/catalogs.h"
#include "qar/errors.h"
#include "qar/features/bodyops.h"
#include "qar/features/draftfillet.h"
#include "qar/features/shape.h"
#include "smallcommands/QARPrtInsertSelection.h"

// Runs the command that moves selected features into a new body. BuildGraph reads the current
// selection once into selection_, and either ends the command with a refusal or sets up the
// transition to ActInsert. ActInsert then narrows the list step by step: ordering, checks on the
// first feature and on the chaining, the features to move, and the feature library's own checks,
// before CreateNewBody builds the body. The lists are 1-based, with the leading feature at index
// 1. The agent is shared by the conditions and the cleanup, and a null agent_ means it was already
// let go.
QAR_PRT_IMPLEMENT_CLASS(QARPrtInsertInNewBodyCom, QARMMUIStateCommand, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr const char* kInsertInNewBodyComCatalog = "QARPrtInsertInNewBodyCom";

constexpr std::array kElementTypes = {"QARIShape",           "QARIUdfFeatureInstancePrivate",
                                      "QARIZVNLoft",         "QARIZVNSymmetry",
                                      "QARIZVNScaling",      "QARIZVNRotate",
                                      "QARIZVNAxisToAxis",   "QARIZVNAffinity",
                                      "QARIZVNTranslate",    "QARIMfTriDimResult",
                                      "QARIMfBiDimResult",   "QARIMfMonoDimResult",
                                      "QARIMfZeroDimResult", "QARISketch"};
constexpr std::array kTransformations = {"QARIZVNSymmetry",   "QARIZVNScaling",  "QARIZVNRotate",
                                         "QARIZVNAxisToAxis", "QARIZVNAffinity", "QARIZVNTranslate"};
// Features answering one of these follow the first one without being asked whether they can be
// assembled, so FeaturesToMove tests this list before it looks for the assemble interface.
constexpr std::array kCarriedAlong = {"QARIUdfFeatureInstancePrivate",
                                      "QARIZVNLoft",
                                      "QARIZVNSymmetry",
                                      "QARIZVNScaling",
                                      "QARIZVNRotate",
                                      "QARIZVNAxisToAxis",
                                      "QARIZVNAffinity",
                                      "QARIZVNTranslate"};
// Taken along without further checks too, but only when the father of the first feature is a
// hybrid tool.
constexpr std::array kCarriedInHybridBody = {"QARIMfBiDimResult", "QARIMfMonoDimResult", "QARIMfZeroDimResult"};

template <size_t N>
bool answersAny(QARBaseUnknown* object, const std::array<const char*, N>& types) {
  return std::any_of(types.begin(), types.end(),
                     [object](const char* type) { return QARPathElement::Answers(object, type); });
}

QARUnicodeString text(const char* key) {
  return QARMsgCatalog::BuildMessage(kInsertInNewBodyComCatalog, key, nullptr, 0, "");
}

QARUnicodeString nameOf(const QARISpecObject_var& feature) {
  return feature ? feature->GetDisplayName() : QARUnicodeString();
}

// The warning made of a text, the feature's name and a second text.
QARUnicodeString warning(const char* before, const QARISpecObject_var& feature, const char* after) {
  return QARUnicodeString(text(before).str() + nameOf(feature).str() + text(after).str());
}

// Any error type without a case of its own falls to the up-to message, so a new one needs its case
// here to get its own text.
const char* firstFeatureMessage(int errorType) {
  switch (errorType) {
    case QARAssembleErrorContextual:
      return "FirstContextual";
    case QARAssembleErrorBoolean:
      return "FirstBoolean";
    case QARAssembleErrorOpenProfile:
      return "FirstOpenProfile";
    case QARAssembleErrorTransformation:
      return "FirstTransformation";
    case QARAssembleErrorUpToBrep:
      return "FirstUpToBrep";
    default:
      return "FirstUpTo";
  }
}

}  // namespace

QARPrtInsertInNewBodyCom::QARPrtInsertInNewBodyCom()
    : QARMMUIStateCommand("QARGuiInsertAssembledBody", QARAgentBhvNone, QARCommandModeExclusive),
      agent_(new QARPathElementAgent("FeatureAgent")) {}

QARPrtInsertInNewBodyCom::~QARPrtInsertInNewBodyCom() { ReleaseAgent(); }

QARStatusChangeRC QARPrtInsertInNewBodyCom::Activate(QARCommand*, QARNotification*) {
  return QARStatusChangeRCCompleted;
}

// The agent goes first, then the pending undo runs, and only then the base class cancels. The
// destructor releases the agent again, which does nothing by then because the pointer is null.
QARStatusChangeRC QARPrtInsertInNewBodyCom::Cancel(QARCommand* from, QARNotification* notification) {
  ReleaseAgent();
  if (undoAtEnd_) ExecuteUndoAtEnd();
  return QARCommand::Cancel(from, notification);
}

// Index 0 is this command's own catalog and the base class's files move up by one: index 1 here is
// index 0 there.
const char* QARPrtInsertInNewBodyCom::GetResourceFilename(int index) const {
  if (index <= 0) return "QARPrtInsertInNewBodyCom";
  return QARMMUIStateCommand::GetResourceFilename(index - 1);
}

void QARPrtInsertInNewBodyCom::ReleaseAgent() { QARPrtReleaseAgent(agent_); }

// The order matters: the agent must be registered with the initial state before the selection is
// judged, because a refusal releases it and sets agent_ to null. The early return then keeps the
// transitions below from being built on a null agent.
void QARPrtInsertInNewBodyCom::BuildGraph() {
  part_ = QARISpecObject_var(GetPart().get());
  QARDialogState* initial = QARPrtFeatureSelectionState(*this, *agent_, kElementTypes);
  const char* refusal = QARPrtReadSelectionRefusal(
      selection_, false, [](QARBaseUnknown* object) { return QARPrtInsertInNewBodyServices::CheckElement(object, 1); });
  if (!QARPrtTakeSelection(*this, initial, agent_, kInsertInNewBodyComCatalog, refusal)) return;
  AddTransition(initial, nullptr,
                AndCondition(IsOutputSetCondition(agent_), Condition(&QARPrtInsertInNewBodyCom::CondInsert)),
                Action(&QARPrtInsertInNewBodyCom::ActInsert));
  // Leads a late refusal to cancellation: CondInsert sets refused_ while it answers false, and
  // this condition reads it.
  AddTransition(initial, GetCancelState(), Condition(&QARPrtInsertInNewBodyCom::CondRefused));
}

bool QARPrtInsertInNewBodyCom::CondRefused(void*) { return refused_; }

// Checks the paths again, this time for a part feature rather than an element. The first failing
// path shows the error and releases the agent, so a later call stops at the null test and doesn't
// show the message twice. An empty selection_ passes here and is stopped in ActInsert.
bool QARPrtInsertInNewBodyCom::CondInsert(void*) {
  if (!agent_) return false;
  for (const auto& path : selection_) {
    if (!QARPrtFindOnPath(path.get(), &QARPrtInsertInNewBodyServices::CheckPartFeature)) {
      QARPrtRefuseSelection(kInsertInNewBodyComCatalog, "WrongSelection", agent_);
      refused_ = true;
      return false;
    }
  }
  return true;
}

// Sorts by the position each feature has among its father's descendants. Positions 7, 3, 7 come
// out as 3, then the two 7s as they were selected, which is why the sort has to be stable. One
// feature whose father is missing or gives no descendants empties the whole result, and ActInsert
// then does nothing.
QARListValQARISpecObject_var QARPrtInsertInNewBodyCom::OrderedFeatures() const {
  struct Placed {
    QARISpecObject_var feature;
    int position;
  };
  std::vector<Placed> placed;
  for (const auto& path : selection_) {
    QARISpecObject_var feature(path->GetLeafElement());
    QARISpecObject_var father = feature ? feature->GetFather() : QARISpecObject_var();
    QARIDescendants_var descendants(father.get());
    if (!descendants) return {};
    placed.push_back({feature, descendants->GetPosition(feature.get())});
  }
  std::stable_sort(placed.begin(), placed.end(),
                   [](const Placed& a, const Placed& b) { return a.position < b.position; });
  QARListValQARISpecObject_var ordered;
  for (const Placed& each : placed) ordered.Append(each.feature);
  return ordered;
}

// The tests run from the most specific down. A solid transformation is refused even if it also
// answers the assemble interface; with that interface, its answer is final and the sketch test
// isn't reached. A sketch is refused only when its father is a hybrid tool.
const char* QARPrtInsertInNewBodyCom::FirstFeatureRefusal(const QARISpecObject_var& first) const {
  if (FeatureIsSolid(first.get()) && answersAny(first.get(), kTransformations)) return "FirstTransformation";
  if (QARIPrtAssembleInNewBody_var assemble(first.get()); assemble) {
    int errorType = 0;
    return FAILED(assemble->CanBeAssembledInNewBody(1, errorType)) ? firstFeatureMessage(errorType) : nullptr;
  }
  const QARISpecObject_var father = first->GetFather();
  if (QARMecModServices::IsAnHybridTool(father.get()) && QARISketch_var(first.get())) return "FirstSketch";
  return nullptr;
}

// Walks the features after the first and stops at the first one that cannot follow. With A, B, C,
// D where C is on no carried list and has no assemble interface, toMove ends as A, B and D isn't
// looked at. Stopping this way still answers true, so the shorter list goes on to the next checks;
// only a No from the user answers false and abandons the insertion. Precondition: ordered isn't
// empty.
bool QARPrtInsertInNewBodyCom::FeaturesToMove(const QARListValQARISpecObject_var& ordered,
                                              QARListValQARISpecObject_var& toMove) const {
  const QARISpecObject_var& first = ordered[1];
  const bool hybrid = QARMecModServices::IsAnHybridTool(first->GetFather().get());
  toMove.Append(first);
  for (int i = 2; i <= ordered.Size(); ++i) {
    const QARISpecObject_var& feature = ordered[i];
    if (answersAny(feature.get(), kCarriedAlong) || (hybrid && answersAny(feature.get(), kCarriedInHybridBody))) {
      toMove.Append(feature);
      continue;
    }
    if (hybrid && QARISketch_var(feature.get())) {
      // The sketch is checked against the full ordered list, not against toMove. A negative answer
      // warns, and the sketch and everything after it stay behind.
      if (QARPrtInsertInNewBodyServices::CheckSketchReferences(ordered, feature) < 0) {
        ManageWarningOKPanel("Warning Panel", warning("IncorrectSupport5", feature, "IncorrectSupport2"));
        return true;
      }
      toMove.Append(feature);
      continue;
    }
    QARIPrtAssembleInNewBody_var assemble(feature.get());
    // A feature the new body cannot take, and those after it, stay where they are.
    if (!assemble) return true;
    int errorType = 0;
    // The question is put only when the check fails, and any answer but No keeps the feature in
    // the list.
    if (FAILED(assemble->CanBeAssembledInNewBody(2, errorType)) &&
        ManageWarningMessageYesNoPanel("Warning Panel", warning("IncorrectSupport3", feature, "IncorrectSupport4")) ==
            QARDlgNoAnswer)
      return false;
    toMove.Append(feature);
  }
  return true;
}

// Works in two passes: the reference check fills referenced from toMove, and the children check
// fills finalList from referenced, so the calls can't be swapped. A negative result only warns,
// naming the offending child before the offending reference; whether the command goes on depends
// on finalList holding something.
bool QARPrtInsertInNewBodyCom::CheckedFeatures(const QARListValQARISpecObject_var& toMove,
                                               QARListValQARISpecObject_var& finalList) const {
  QARListValQARISpecObject_var referenced;
  QARISpecObject_var offendingReference, offendingChild;
  int references = 0, children = 0;
  try {
    references = QARPrtInsertInNewBodyServices::CheckReferenceOfFeatures(toMove, referenced, offendingReference);
    children = QARPrtInsertInNewBodyServices::CheckChildrenOfFeatures(referenced, finalList, offendingChild);
  } catch (QARError* error) {
    // Only an update cycle gets a message; other host errors end the insertion silently. The error
    // is flushed after its kind has been read.
    if (error->IsAKindOf("QARMfErrInOutCycle")) QARPrtShowInsertError(kInsertInNewBodyComCatalog, "UpdateCycle");
    error->Flush();
    return false;
  }
  if (references < 0 || children < 0) {
    const QARISpecObject_var offending = offendingChild ? offendingChild : offendingReference;
    ManageWarningOKPanel("Warning Panel", warning("IncorrectSupport1", offending, "IncorrectSupport2"));
  }
  return finalList.Size() > 0;
}

// Answers false only when a host error was raised. Report 1 is a warning and the work goes on.
// Report 2 without a made body shows an error and sets undoAtEnd_, which Cancel reads to undo what
// was done.
bool QARPrtInsertInNewBodyCom::CreateNewBody(const QARListValQARISpecObject_var& finalList) {
  return QARPrtShowingHostError([&] {
    QARISpecObject_var newBody;
    int report = 0;
    const bool made = QARPrtInsertInNewBodyServices::CreateAssemble(finalList, part_, newBody, report);
    if (report == 1) ManageWarningOKPanel("Warning Panel", text("GeometryModification"));
    if (report == 2 && !made) {
      undoAtEnd_ = true;
      QARPrtShowInsertError(kInsertInNewBodyComCatalog, "SelectionFrmNonActivatedPart");
      return true;
    }
    // The journal line is written before the update command starts on the new body, and neither
    // happens without a body.
    if (newBody) {
      QARPrtJournalNewBody("InsertInNewBody", finalList, part_, newBody);
      QARPrtUpdateCom::Start(newBody, 1, 0, 1, QARCommandModeUndefined);
    }
    return true;
  });
}

// The empty test protects the ordered[1] accesses here and in FeaturesToMove. All refusals come
// before CreateNewBody, so a refused list hasn't created a body and needs no undo.
bool QARPrtInsertInNewBodyCom::ActInsert(void*) {
  const QARListValQARISpecObject_var ordered = OrderedFeatures();
  if (ordered.Size() == 0) return false;
  if (const char* refusal = FirstFeatureRefusal(ordered[1])) {
    QARPrtShowInsertError(kInsertInNewBodyComCatalog, refusal);
    return false;
  }
  if (QARPrtInsertInNewBodyServices::CheckChainingList(ordered) < 0) {
    QARPrtShowInsertError(kInsertInNewBodyComCatalog, "IncorrectOrder");
    return false;
  }
  QARListValQARISpecObject_var toMove, finalList;
  if (!FeaturesToMove(ordered, toMove) || !CheckedFeatures(toMove, finalList)) return false;
  return CreateNewBody(finalList);
}
