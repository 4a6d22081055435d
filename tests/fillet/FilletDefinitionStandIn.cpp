// The fillet definition commands' stand-ins.
#include "FilletDefinitionStandIn.h"

#include <algorithm>

#include "qar/errors.h"
#include "qar/objectmodeler.h"

namespace {

const std::vector<std::string> kDefinitionClasses = {"QARPrtModifyFilletCommand", "QARPrtModifyVarFilletCommand",
                                                     "QARPrtModifyFaceFilletCommand", "QARPrtModifyTriFilletCommand"};

template <int Index>
QARBaseUnknown* MakeStandIn(void* argument) {
  const auto* request = static_cast<const QARPrtFilletDefinitionRequest*>(argument);
  return new FilletDefinitionStandIn(kDefinitionClasses[Index].c_str(),
                                     request ? *request : QARPrtFilletDefinitionRequest{0, nullptr});
}

// The context as the definition command base reads it: the string given, or none.
const QARString* ContextOf(const QARString& context, const char* given) { return given ? &context : nullptr; }

QARCreationFunction CreatorOf(const std::string& name) {
  static const QARCreationFunction creators[] = {&MakeStandIn<0>, &MakeStandIn<1>, &MakeStandIn<2>, &MakeStandIn<3>};
  const auto at = std::find(kDefinitionClasses.begin(), kDefinitionClasses.end(), name);
  return creators[at - kDefinitionClasses.begin()];
}

}  // namespace

std::vector<FilletStandInRecord>& FilletStandInRecords() {
  static std::vector<FilletStandInRecord> records;
  return records;
}

std::vector<FilletDefinitionStandIn*>& FilletDefinitionStandIn::Living() {
  static std::vector<FilletDefinitionStandIn*> living;
  return living;
}

FilletDefinitionStandIn::FilletDefinitionStandIn(const char* name, const QARPrtFilletDefinitionRequest& request)
    : QARPrtModifyBaseFilletCommand("StandIn", request.createFlag,
                                    ContextOf(QARString(request.context ? request.context : ""), request.context)),
      className(name),
      createFlag(request.createFlag),
      context(request.context ? request.context : "") {
  panel_ = new QARDlgDialog(this, "FilletStandInPanel", QARDlgWndBtnOK | QARDlgWndBtnCancel);
  Living().push_back(this);
  FilletStandInRecords().push_back({className, createFlag, context, {}, false});
}

FilletDefinitionStandIn::~FilletDefinitionStandIn() {
  panel_->RequestDelayedDestruction();
  const auto at = std::find(Living().begin(), Living().end(), this);
  if (at == Living().end()) return;  // built before the records were last cleared
  FilletStandInRecords()[at - Living().begin()].destroyed = true;
  *at = nullptr;
}

void FilletDefinitionStandIn::BuildGraph() {
  QARPrtModifyBaseFilletCommand::BuildGraph();
  GetInitialPanelState("Edit");
}

void FilletDefinitionStandIn::SetFillet(QARISpecObject_var fillet) {
  fillet_ = fillet;
  handed.push_back(fillet);
  const auto at = std::find(Living().begin(), Living().end(), this);
  if (at == Living().end()) return;
  QARSpecObject* spec = QARSpecObject::From(fillet.get());
  FilletStandInRecords()[at - Living().begin()].handed.push_back(spec ? spec->GetName().str() : "");
  if (fillet && RefuseNextFillet()) {
    RefuseNextFillet() = false;
    (new QARPrtFilletInputError(0x20003, "PrtFilletInp3", "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
  }
}

bool& FilletDefinitionStandIn::RefuseNextFillet() {
  static bool refuse = false;
  return refuse;
}

FilletStandInRegistration::FilletStandInRegistration(std::vector<std::string> names)
    : names_(names.empty() ? kDefinitionClasses : std::move(names)) {
  FilletDefinitionStandIn::Living().clear();
  FilletStandInRecords().clear();
  for (const std::string& name : names_) QARClassDictionary::Get().AddNamedCreation(name.c_str(), CreatorOf(name));
}

FilletStandInRegistration::~FilletStandInRegistration() {
  for (const std::string& name : names_) QARClassDictionary::Get().RemoveNamedCreation(name.c_str());
}
