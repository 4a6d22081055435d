// The recording father of the classic fillet panels under test.
#include "FilletDefinitionStandIn.h"

#include <algorithm>
#include <utility>

#include "qar/objectmodeler.h"
#include "qar/zvnselector.h"

namespace {

const std::vector<std::string> kDefinitionClasses = {"QARPrtModifyFilletCommand", "QARPrtModifyVarFilletCommand",
                                                     "QARPrtModifyFaceFilletCommand", "QARPrtModifyTriFilletCommand"};

template <int Index>
QARBaseUnknown* MakeStandIn(void* argument) {
  const auto* request = static_cast<const QARPrtFilletDefinitionRequest*>(argument);
  // Creation without an argument counts as a request with create flag 0 and no context.
  return new FilletDefinitionStandIn(kDefinitionClasses[Index].c_str(),
                                     request ? *request : QARPrtFilletDefinitionRequest{0, nullptr});
}

// The context as the definition command base reads it: the string given, or none.
const QARString* ContextOf(const QARString& context, const char* given) { return given ? &context : nullptr; }

QARCreationFunction CreatorOf(const std::string& name) {
  static const QARCreationFunction creators[] = {&MakeStandIn<0>, &MakeStandIn<1>, &MakeStandIn<2>, &MakeStandIn<3>};
  const auto at = std::find(kDefinitionClasses.begin(), kDefinitionClasses.end(), name);
  // The position of the name picks the creator: QARPrtModifyVarFilletCommand is at 1 and gets
  // MakeStandIn<1>. A class added to the table needs its creator at the same place here.
  return creators[at - kDefinitionClasses.begin()];
}

// The one object a replacement names, as a list to record.
QARListValQARISpecObject_var One(const QARISpecObject_var& object) {
  QARListValQARISpecObject_var list;
  list.Append(object);
  return list;
}

}  // namespace

// An absent context reaches the base command as a null pointer, not as an empty string, because
// ContextOf tests the pointer given. The QARString behind it is a temporary that lasts for this
// base constructor call.
FilletDefinitionStandIn::FilletDefinitionStandIn(const char* name, const QARPrtFilletDefinitionRequest& request)
    : QARPrtModifyEdgeFilletCommand("StandIn", request.createFlag,
                                    ContextOf(QARString(request.context ? request.context : ""), request.context)),
      className(name) {
  panel_ = new QARDlgDialog(this, "FilletStandInPanel", QARDlgWndBtnOK | QARDlgWndBtnCancel);
}

// The panel is only queued for destruction here; it goes when QARProcessDelayedDestructions runs,
// as FilletStandInFather does after its release.
FilletDefinitionStandIn::~FilletDefinitionStandIn() { panel_->RequestDelayedDestruction(); }

void FilletDefinitionStandIn::BuildGraph() {
  QARPrtModifyEdgeFilletCommand::BuildGraph();
  GetInitialPanelState("Edit");
}

void FilletDefinitionStandIn::SetFillet(QARISpecObject_var fillet) { fillet_ = fillet; }

int FilletDefinitionStandIn::IsAKindOf(const char* name) const {
  return className == name || QARPrtModifyEdgeFilletCommand::IsAKindOf(name);
}

void FilletDefinitionStandIn::Listen(const char* notificationClass) {
  AddAnalyseNotificationCB(nullptr, notificationClass, &FilletDefinitionStandIn::Heard, nullptr);
}

void FilletDefinitionStandIn::Heard(QARCommand*, QARNotification* notification, void*) {
  heard.emplace_back(notification->IsA());
}

// Two objects named A and B given to RemovePoints are recorded as "RemovePoints(A,B)", an empty
// list as "RemovePoints()". An object that is no spec object shows as "?", so the number of
// entries still matches the list, which counts from 1.
void FilletDefinitionStandIn::Record(const std::string& operation, const QARListValQARISpecObject_var& objects) {
  std::string call = operation + "(";
  for (int i = 1; i <= objects.Size(); ++i) {
    QARSpecObject* spec = QARSpecObject::From(objects[i].get());
    call += (i > 1 ? "," : "") + (spec ? spec->GetName().str() : std::string("?"));
  }
  calls.push_back(call + ")");
}

void FilletDefinitionStandIn::ManagePartingHighlight(const QARListValQARISpecObject_var& elements) {
  Record("ManagePartingHighlight", elements);
}
void FilletDefinitionStandIn::RemovePartingElements(const QARListValQARISpecObject_var& elements) {
  Record("RemovePartingElements", elements);
}
void FilletDefinitionStandIn::ReplacePartingElement(const QARISpecObject_var& element) {
  Record("ReplacePartingElement", One(element));
}
void FilletDefinitionStandIn::RemoveFilletElts(const QARListValQARISpecObject_var& objects) {
  Record("RemoveFilletElts", objects);
}
void FilletDefinitionStandIn::ReplaceFilletElt(const QARISpecObject_var& object) {
  Record("ReplaceFilletElt", One(object));
}
// The braces make an empty list, so an operation without objects is recorded with empty
// parentheses.
void FilletDefinitionStandIn::CloseSelectorFilletElt() { Record("CloseSelectorFilletElt", {}); }
void FilletDefinitionStandIn::RemoveKeepElts(const QARListValQARISpecObject_var& edges) {
  Record("RemoveKeepElts", edges);
}
void FilletDefinitionStandIn::ReplaceKeepElt(const QARISpecObject_var& edge) { Record("ReplaceKeepElt", One(edge)); }
void FilletDefinitionStandIn::CloseSelectorKeepElt() { Record("CloseSelectorKeepElt", {}); }
void FilletDefinitionStandIn::RemoveIntersectedFeatures(const QARListValQARISpecObject_var& features) {
  Record("RemoveIntersectedFeatures", features);
}
void FilletDefinitionStandIn::ReplaceIntersectedFeature(const QARISpecObject_var& feature) {
  Record("ReplaceIntersectedFeature", One(feature));
}
void FilletDefinitionStandIn::RemovePoints(const QARListValQARISpecObject_var& points) {
  Record("RemovePoints", points);
}
void FilletDefinitionStandIn::ReplacePoint(const QARISpecObject_var& point) { Record("ReplacePoint", One(point)); }
void FilletDefinitionStandIn::CloseSelectorPoint() { Record("CloseSelectorPoint", {}); }
void FilletDefinitionStandIn::ManagePointHighlight(const QARListValQARISpecObject_var& points) {
  Record("ManagePointHighlight", points);
}
void FilletDefinitionStandIn::CloseSelectorPartingElement() { Record("CloseSelectorPartingElement", {}); }
// S_OK lets the panel carry on as after a successful edit, though nothing is edited.
HRESULT FilletDefinitionStandIn::EditBlend(const QARListValQARISpecObject_var& blends) {
  Record("EditBlend", blends);
  return S_OK;
}
// The answer is 1 whatever the list holds; the blends themselves stay untouched.
int FilletDefinitionStandIn::RemoveBlendSpec(const QARListValQARISpecObject_var& blends) {
  Record("RemoveBlendSpec", blends);
  return 1;
}
void FilletDefinitionStandIn::CreateBlendFromVertex() { Record("CreateBlendFromVertex", {}); }
void FilletDefinitionStandIn::DoNotCreateBlendFromVertex() { Record("DoNotCreateBlendFromVertex", {}); }
// A null list and an empty one are both recorded as "RemoveFace()"; only the answer, 0 or 1, tells
// them apart.
int FilletDefinitionStandIn::RemoveFace(const QARListValQARISpecObject_var* faces) {
  Record("RemoveFace", faces ? *faces : QARListValQARISpecObject_var());
  return faces ? 1 : 0;
}
void FilletDefinitionStandIn::ReplaceFace(const QARISpecObject_var& face) { Record("ReplaceFace", One(face)); }
void FilletDefinitionStandIn::UpgradeOldFillet(int contextCode) {
  // The argument is a number, not a list of objects, so the text is built without Record: code 2
  // gives "UpgradeOldFillet(2)".
  calls.push_back("UpgradeOldFillet(" + std::to_string(contextCode) + ")");
}

FilletStandInRegistration::FilletStandInRegistration(std::vector<std::string> names) : names_(std::move(names)) {
  if (names_.empty()) names_ = kDefinitionClasses;
  for (const std::string& name : names_) {
    replaced_.push_back(QARClassDictionary::Get().GetNamedCreation(name.c_str()));
    QARClassDictionary::Get().AddNamedCreation(name.c_str(), CreatorOf(name));
  }
}

FilletStandInRegistration::~FilletStandInRegistration() {
  // The library's own definition commands come back once the stand-ins go.
  for (size_t i = 0; i < names_.size(); ++i) {
    // A null entry means that the name created nothing before, so it is removed again, not
    // registered with a null creator.
    if (replaced_[i])
      QARClassDictionary::Get().AddNamedCreation(names_[i].c_str(), replaced_[i]);
    else
      QARClassDictionary::Get().RemoveNamedCreation(names_[i].c_str());
  }
}

FilletStandInFather::FilletStandInFather(const char* className, const char* context)
    : standIn_(dynamic_cast<FilletDefinitionStandIn*>(QARPrtMakeFilletDefinition(className, 0, context))) {}

FilletStandInFather::~FilletStandInFather() {
  if (standIn_) standIn_->Release();
  QARProcessDelayedDestructions();
}

std::vector<std::string> FilletStandInFather::Calls() const { return std::exchange(standIn_->calls, {}); }

bool FilletActOnListPanel(QARZVNUISelectorMulti* list, const std::vector<QARISpecObject_var>& entries,
                          const std::vector<int>& lines, FilletListAction action, const FilletStandInFather& father) {
  if (!list) return false;
  // Entries of an earlier call are dropped first, so that the line numbers refer to the given
  // entries alone.
  list->RemoveAllFeatures();
  for (const QARISpecObject_var& entry : entries) list->AddFeature(entry, "");
  if (!list->PushBag()) return false;
  list->GetZVNSelectorList()->SetSelect(lines.data(), static_cast<int>(lines.size()));
  // Choosing lines may itself make the panel call the command, for example to highlight; emptying
  // the record here leaves only what the action asks.
  father.Calls();
  switch (action) {
    case FilletListAction::kRemove:
      return list->RemoveSelected();
    case FilletListAction::kReplace:
      return list->ReplaceSelected();
    case FilletListAction::kClose:
      return list->PushClose();
  }
  return false;
}
