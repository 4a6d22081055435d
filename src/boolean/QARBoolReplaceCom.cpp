// The replacement of boolean operations by operations of another kind.
#include "boolean/QARBoolReplaceCom.h"

#include "boolean/BooleanAutomation.h"
#include "boolean/BooleanOperandTerms.h"
#include "framework/commands/FeatureJournalEntry.h"
#include "framework/panels/QARPrtMessagePanels.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/editextensions.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/boolean.h"
#include "qar/features/draftfillet.h"
#include "qar/features/events.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/features/trim.h"
#include "qar/path.h"
#include "qar/selection.h"

// Replaces the selected boolean operations by operations of the kind named in the argument, all
// within the constructor; the graph merely leads to the cancel state. The constructor collects the
// operations from the editor's CSO and calls Replace on them in turn, with one current feature
// that is handed from call to call. Replace makes the new operation, sets the part's current
// feature, journals and starts the update. The redraw and modify events are raised once, after the
// last replacement.
QAR_PRT_IMPLEMENT_CLASS(QARBoolReplaceCom, QARMMUIStateCommand, TypeOfClass_Implementation, "QARNull")

using namespace boolean_terms;

namespace {

QARISpecObject_var BooleanOnPath(QARPathElement* path) {
  if (!path) return nullptr;
  // The path is climbed from its leaf, so the boolean operation nearest to the picked element is
  // the one found.
  path->InitToLeafObject();
  for (QARBaseUnknown* object = path->NextFatherObject(); object; object = path->NextFatherObject())
    if (QARIPrtBooleanOperation_var(object)) return QARISpecObject_var(object);
  return nullptr;
}

// The replacement's line, begun on the operation while it still stands in the tree, so that the
// macro names it where the command found it; null when no journal records.
QARICallTrac2_var BeginReplacementLine(const QARISpecObject_var& replaced, const QARString& operation) {
  BooleanAutomationObject before = AutomationOfOperation(replaced);
  // A trim or a remove lump is named through its own automation object.
  if (const OrvekTrim_var trim{replaced.get()}; !before.object && trim)
    before = {OrvekTrim::ClassName(), QARBaseUnknown_var(trim.get())};
  QARICallTrac2_var item = before.object ? ActiveJournalItem() : QARICallTrac2_var();
  if (!item) return item;
  // Argument 1 is the new kind. Position 2 is for the returned object, which JournalReplacement
  // sets once the new operation exists.
  item->SetMethod("ReplaceOperation", 1, 2);
  item->SetReceiver(before.interfaceName, before.object.get());
  item->SetTextArgument(1, QARUnicodeString(operation.str()));
  return item;
}

void JournalCurrentFeature(const QARIPrtPart_var& part, const QARISpecObject_var& current) {
  const OrvekPart_var automation(part.get());
  // Nothing is written without a current feature or when the part has no automation object.
  if (!current || !automation) return;
  if (QARICallTrac2_var item = PartPropertyCall(automation.get(), "put_CurrentFeature", current.get()))
    QARIExecLogEnv::InsertLogItem(item.get());
}

// The replacement as a macro makes it: the operation replaced by one of that kind, answering the
// new one, then the part's current feature after it.
void JournalReplacement(const QARICallTrac2_var& line, const QARISpecObject_var& made, const QARIPrtPart_var& part,
                        const QARISpecObject_var& current) {
  const BooleanAutomationObject after = AutomationOfOperation(made);
  // The replacement's line is inserted only when the new operation has an automation object to
  // return; the current feature is journaled in either case.
  if (line && after.object) {
    line->SetReturnedObject(2, after.object.get(), 0);
    QARIExecLogEnv::InsertLogItem(line.get());
  }
  JournalCurrentFeature(part, current);
}

}  // namespace

QARBoolReplaceCom::QARBoolReplaceCom(QARString* operation)
    : QARMMUIStateCommand("QARBoolReplaceCom", 3, QARCommandModeExclusive),
      operation_(operation ? *operation : QARString()) {
  QARListValQARISpecObject_var booleans;
  if (QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor())
    for (int i = 1; i <= editor->GetCSO()->GetSize(); ++i)
      if (QARISpecObject_var boolean = BooleanOnPath(dynamic_cast<QARPathElement*>(editor->GetCSO()->GetElement(i))))
        booleans.Append(boolean);
  // An operation selected through several paths is replaced once.
  booleans.RemoveDuplicates();
  if (booleans.Size() == 0) return;
  // The part and its current feature are read once, from the first operation, and serve for the
  // whole selection.
  const QARIMechanicalFeature_var mechanical(booleans[1].get());
  const QARIPrtPart_var part(mechanical ? mechanical->GetPart().get() : nullptr);
  QARISpecObject_var current = part ? part->GetCurrentFeature() : QARISpecObject_var();
  QARISpecObject_var replaced;
  for (int i = 1; i <= booleans.Size(); ++i) {
    // Replace writes the new operation into its argument, so a local handle is passed. After the
    // loop, replaced holds the last result, or the old operation if that replacement failed.
    QARISpecObject_var boolean = booleans[i];
    Replace(boolean, operation_, QARISpecObject_var(part.get()), current);
    replaced = boolean;
  }
  if (!part) return;
  if (const QARIRedrawEvent_var redraw{part.get()}) redraw->RaiseRedrawEvent();
  if (const QARIModelEvents_var events{part.get()}) {
    auto* modify = new QARModify(part->GetImpl(), IID_QARBaseUnknown, 1);
    events->Dispatch(modify);
    // Gives back the reference that new made, once the event has been dispatched.
    modify->Release();
  }
  // A trim is opened for edit when the selection held one distinct operation; with two or more,
  // none is opened.
  if (booleans.Size() == 1 && QARITrim_var(replaced.get())) EditTrim(replaced);
}

QARBoolReplaceCom::~QARBoolReplaceCom() = default;

// The trim is edited by whatever edits trims: the command its edit extension gives is started and
// owned by the host; without such an extension nothing is started.
void QARBoolReplaceCom::EditTrim(const QARISpecObject_var& trim) {
  const QARIEdit_var edit(trim.get());
  if (!edit) return;
  auto path = QARHandle<QARPathElement>::Adopt(new QARPathElement);
  path->AddChildElement(trim.get());
  if (QARCommand* command = edit->Activate(path.get())) QARCommandSelector::Get().StartCommand(command);
}

void QARBoolReplaceCom::Replace(QARISpecObject_var& boolean, const QARString& operation, const QARISpecObject_var& part,
                                QARISpecObject_var& current) {
  if (!boolean || !part || !current) return;
  const QARIPrtPart_var prtPart(part.get());
  const QARIMechanicalTool_var currentTool = CastOf(current);
  const QARIShapeFeatureBody_var currentShape(current.get());
  const QARIPrtBooleanOperation_var prt(boolean.get());
  const QARISpecObject_var body = prt ? prt->GetOperatedBody() : QARISpecObject_var();
  // The father and the position of the operated body are read before the replacement, because the
  // linearity check after it needs the place the body had. The position is 0 when there is no body
  // or no list of descendants.
  const QARISpecObject_var father = FatherOf(body);
  const QARIDescendants_var descendants(father.get());
  const int position = descendants && body ? descendants->GetPosition(body.get()) : 0;
  bool madeCurrent = false;
  // The operation is made current first when the current feature is neither a body nor a shape
  // feature, is the operated body, or lies directly in it. For example, with a feature of the
  // operated body current, its father is that body, so the operation takes over.
  if ((!currentTool && !currentShape) || Same(current.get(), body.get()) || Same(FatherOf(current).get(), body.get())) {
    current = boolean;
    if (prtPart) prtPart->SetCurrentFeature(boolean);
    madeCurrent = true;
  }
  // Read after the step above, so it also holds when the operation has just been made current.
  const bool wasCurrent = Same(current.get(), boolean.get());
  const QARICallTrac2_var line = BeginReplacementLine(boolean, operation);
  QARISpecObject_var made;
  try {
    if (operation == "RemoveOperation" && prtPart) {
      const QARISpecObject_var mainFeature = FeatureOfBody(CastOf(prtPart->GetMainTool()));
      // The operation that is the main body's last feature may not become a remove. The error is
      // thrown so that the handler below reports it like a failure of the replacement itself.
      if (mainFeature && Same(mainFeature.get(), boolean.get())) {
        auto* error = new QARError(0x200025, "PrtBooleanInp25", "QARPrtErrorMsg");
        const QARUnicodeString parameter("Remove");
        error->SetNLSParameters(1, &parameter);
        error->Throw(__FILE__, __LINE__);
      }
    }
    made = ReplaceOperation(boolean, operation);
    CheckIfLinearityIsOk(made, father, position);
  } catch (QARError* error) {
    const QARUnicodeString message = error->GetNLSMessage();
    // The message is read before the error is flushed, then shown. With made null, the method
    // leaves below without touching boolean.
    error->Flush();
    ManageErrorOKPanel("Error Panel", message);
    made = nullptr;
  }
  if (!made) {
    // The operation stays, current as the command made it.
    if (madeCurrent) JournalCurrentFeature(prtPart, current);
    return;
  }
  boolean = made;
  // The current feature follows the replacement only if it was the replaced operation; otherwise
  // the user's own current feature is set again.
  if (wasCurrent) current = made;
  if (prtPart) prtPart->SetCurrentFeature(current);
  JournalReplacement(line, made, prtPart, current);
  // The update is started after the current feature is set and the journal lines are inserted.
  QARPrtUpdateCom::Start(current, 1, 0, 1, static_cast<QARCommandMode>(3));
}

QARStatusChangeRC QARBoolReplaceCom::Cancel(QARCommand* cmd, QARNotification* notification) {
  return QARCommand::Cancel(cmd, notification);
}

const char* QARBoolReplaceCom::GetResourceFilename(int index) const {
  // Index 0 names this command's own resource file; higher indexes go to the base class, one
  // lower: 1 asks it for 0.
  return index <= 0 ? "QARBoolReplaceCom" : QARDialogAgent::GetResourceFilename(index - 1);
}

void QARBoolReplaceCom::BuildGraph() { AddTransition(GetInitialState(""), GetCancelState()); }
