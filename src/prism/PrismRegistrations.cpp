// Pad and pocket: the entries this area makes in the host's class dictionary while the library
// loads, and the commands it gives the UI factory.
#include "framework/registration/QARPrtRegistrations.h"
#include "prism/QAREPrtPrismPreviewVisu.h"
#include "prism/QARIPrtPrismAuto.h"
#include "prism/QARPrtCreatePadDFCom.h"
#include "prism/QARPrtCreatePocketDFCom.h"
#include "prism/QARPrtCreatePrtPadCom.h"
#include "prism/QARPrtCreatePrtPadDFCom.h"
#include "prism/QARPrtCreatePrtPocketCom.h"
#include "prism/QARPrtCreatePrtPocketDFCom.h"
#include "prism/QARPrtModifyPrismCom.h"
#include "prism/QARPrtPadEdit.h"
#include "prism/QARPrtPocketEdit.h"
#include "prism/QARPrtPrismAuto.h"
#include "prism/QARPrtPrismEditComp.h"
#include "prism/QARPrtPrismRunCmd.h"
#include "uifactory/QARPrtUIFactoryCommands.h"

// Gives the interface its class identifier; the extension entry below that ties QARIPrtPrismAuto
// to its implementation names the same interface.
QAR_PRT_CLASS_IDENTIFIER(QARIPrtPrismAuto);

// The six creation commands are entered under their class names, which lets the host make them by
// name.
QAR_PRT_NAMED_CREATION(QARPrtCreatePrtPadCom);
QAR_PRT_NAMED_CREATION(QARPrtCreatePrtPocketCom);
QAR_PRT_NAMED_CREATION(QARPrtCreatePadDFCom);
QAR_PRT_NAMED_CREATION(QARPrtCreatePocketDFCom);
QAR_PRT_NAMED_CREATION(QARPrtCreatePrtPadDFCom);
QAR_PRT_NAMED_CREATION(QARPrtCreatePrtPocketDFCom);

// Each entry pairs an interface, named first, with the class that implements it. QARIEdit appears
// twice because pad and pocket each have their own edit class.
QAR_PRT_BOA_EXTENSION(QARIPrtPrismAuto, QARPrtPrismAuto);
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtPadEdit);
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtPocketEdit);
QAR_PRT_BOA_EXTENSION(QARIEditComponent, QARPrtPrismEditComp);
QAR_PRT_BOA_EXTENSION(QARIZVNRunCommand, QARPrtPrismRunCmd);
QAR_PRT_BOA_EXTENSION(QARIPrtPreviewVisu, QAREPrtPrismPreviewVisu);

namespace {

QARCommand* NewPocketCreation(QARCommandMode mode) { return new QARPrtCreatePrtPocketCom(mode); }

// Editing an existing pocket goes through the prism modification command, which gets the feature
// as a specification object and the mode the factory asked for.
QARCommand* NewPocketDefinition(QARBaseUnknown_var& feature, QARCommandMode mode) {
  return new QARPrtModifyPrismCom(0, 1, QARISpecObject_var(feature.get()), 0, mode, nullptr, nullptr);
}

// A static object, so its constructor runs while the library loads. It takes the creation function
// first and the definition function second.
const QARPrtUIFactoryCommands pocketCommands("PrtPocket", {&NewPocketCreation, &NewPocketDefinition});

}  // namespace
