// The pad creation command: its definition command, its resource file and the pad's creation.
#include "prism/QARPrtCreatePadCom.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "prism/QARPrtModifyPrismCom.h"
#include "qar/automation.h"
#include "qar/errors.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtCreatePadCom, QARPrtCreatePrismCom, TypeOfClass_Implementation, "QARNull")

namespace {

QARPrtModifyPrismCom* NewDefinition() {
  return new QARPrtModifyPrismCom(1, 0, QARISpecObject_var(), 0, QARCommandModeUndefined, nullptr, nullptr);
}

}  // namespace

QARPrtCreatePadCom::QARPrtCreatePadCom(QARString* name, QARCommandMode mode) : QARPrtCreatePrismCom(0, name, mode) {
  AdoptDefinitionCommand(NewDefinition());
}

QARPrtCreatePadCom::QARPrtCreatePadCom(QARCommandMode mode, QARPathElement* activeObjectPath,
                                       QARPathElement* workingPath)
    : QARPrtCreatePrismCom(0, mode, activeObjectPath, workingPath) {
  AdoptDefinitionCommand(NewDefinition());
}

const char* QARPrtCreatePadCom::GetResourceFilename(int level) const {
  return level == 0 ? "QARPrtCreatePadCom" : QARPrtCreatePrismCom::GetResourceFilename(level - 1);
}

QARISpecObject_var QARPrtCreatePadCom::CreatePrism(QARISpecObject_var& part, QARISpecObject_var& profile) {
  // A pad goes after the part's current feature. Only when that is a body itself does the macro
  // make it the in-work object first: a macro that did so for a feature inside a body would put
  // the pad at the body's end.
  QARIPrtPart_var partAccess(part);
  if (OrvekBody_var body(partAccess ? partAccess->GetCurrentFeature() : QARISpecObject_var()); body) {
    QARICallTrac2_var entry = QARICallTrac2_var::Adopt(QARIExecLogEnv::QueryActiveLog2());
    if (OrvekPart_var automation(part); entry && automation) {
      entry->SetMethod("put_InWorkObject", 0);
      entry->SetReceiver(OrvekPart::ClassName(), automation);
      entry->SetObjectArgument(1, body, 1, 1);
      QARIExecLogEnv::InsertLogItem(entry);
    }
  }
  // The pad's creation lets no error out: without a pad the definition command asks for one.
  QARISpecObject_var pad;
  QARXHContext::Guard([&] { pad = CreateJournaledPrism(part, profile, 0); });
  return pad;
}
