// The colour-mode toggle on the current selection.
#include "smallcommands/QARPrtChangeColorManagement.h"

#include "framework/commands/FeatureJournalEntry.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/editor.h"
#include "qar/features/bodyops.h"
#include "qar/features/shape.h"
#include "qar/path.h"
#include "qar/selection.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtChangeColorManagement, QARStateCommand, TypeOfClass_Implementation, "QARNull")

namespace {

// The colour mode a shape now holds, so that a macro gives it the same.
void JournalColorMode(QARBaseUnknown* shape, int mode) {
  const OrvekBase_var automation(shape);
  QARICallTrac2_var item = automation ? ActiveJournalItem() : QARICallTrac2_var();
  if (!item) return;
  WriteFeatureEntry(item.get(), "put_ColorMode", OrvekBase::ClassName(), automation.get(),
                    [mode](QARICallTrac2* entry) { entry->SetIntegerArgument(1, mode); });
}

// A boolean operation shows the colours of the other body than before.
void SwitchBooleanColorMode(QARIPrtBooleanOperationGraphicProperties& properties, QARBaseUnknown* shape) {
  int mode = -2;
  if (FAILED(properties.GetColorMode(mode))) mode = -2;
  const int switched = mode == 0 ? 1 : 0;
  properties.SetColorMode(switched);
  if (QARIMmiVisPropertiesDelegation_var delegation(shape); delegation) delegation->ApplyVisProperties();
  JournalColorMode(shape, switched);
}

// A generative copy whose copy mode was 1 is given the colour mode 0, any other the mode 1.
void SwitchCopyColorMode(QARISpecAttrAccess& attributes, QARIMmiGenerCopyBehavior& behavior) {
  int mode = 0;
  if (SUCCEEDED(behavior.GetColorMode(mode))) {
    // A copy that never had a colour mode of its own gets the attribute now.
    QARSpecAttrKey key = attributes.GetAttrKey("ColorMode");
    if (key.IsNull()) key = attributes.CreateAttribute("ColorMode", QARAttrKindInteger);
    attributes.SetInteger(key, mode == 1 ? 0 : 1);
  }
  behavior.ApplyColorMode();
  if (const QARSpecAttrKey key = attributes.GetAttrKey("ColorMode"); !key.IsNull())
    JournalColorMode(&attributes, attributes.GetInteger(key));
}

}  // namespace

QARPrtChangeColorManagement::QARPrtChangeColorManagement()
    : QARStateCommand("QARPrtChangeColorManagement", QARAgentBhvNone, QARCommandModeExclusive) {}

QARPrtChangeColorManagement::~QARPrtChangeColorManagement() = default;

const char* QARPrtChangeColorManagement::GetResourceFilename(int index) const {
  if (index <= 0) return "QARPrtChangeColorManagement";
  return QARStateCommand::GetResourceFilename(index - 1);
}

void QARPrtChangeColorManagement::BuildGraph() {
  QARDialogState* initial = GetInitialState("InitialState");
  AddTransition(initial, nullptr, nullptr, Action(&QARPrtChangeColorManagement::ActReadCSO));
}

bool QARPrtChangeColorManagement::ActReadCSO(void*) {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  QARCSO* cso = editor ? editor->GetCSO() : nullptr;
  if (!cso || cso->GetSize() != 1) return true;
  auto* path = dynamic_cast<QARPathElement*>(cso->GetElement(1));
  QARBaseUnknown_var found = path ? QARBaseUnknown_var::Adopt(path->SearchObject("QARIShape")) : QARBaseUnknown_var();
  if (QARIShape_var shape(found.get()); shape) {
    if (QARIPrtBooleanOperationGraphicProperties_var properties(shape.get()); properties) {
      SwitchBooleanColorMode(*properties, shape.get());
    } else {
      QARISpecAttrAccess_var attributes(shape.get());
      QARIMmiGenerCopyBehavior_var behavior(shape.get());
      if (attributes && behavior) SwitchCopyColorMode(*attributes, *behavior);
    }
  }
  cso->Empty(1);
  return true;
}
