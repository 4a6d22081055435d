// The chamfer's creation launcher: the chamfer made, given its kept mode and values and journaled,
// then defined by the embedded definition command.
#include "chamfer/QARPrtCreateChamferCommand.h"

#include "chamfer/QARPrtModifyChamferCommand.h"
#include "framework/commands/FeatureJournalEntry.h"
#include "framework/commands/QARPrtFeatureIWOMgr.h"
#include "framework/commands/QARPrtPanelCmd.h"
#include "framework/dressup/FunctionalBodyMaker.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/automation.h"
#include "qar/errors.h"
#include "qar/features/chamfer.h"
#include "qar/features/prism.h"
#include "qar/statecommand.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateChamferCommand, QARMMUIStateCommand, TypeOfClass_Implementation, "QARNull")

namespace {

// A null or unknown argument gives context 0. The comparison is by exact spelling, so "Shape" is
// not "SHAPE".
int ContextOf(const char* argument) {
  if (!argument) return 0;
  const QARString context(argument);
  if (context == "SHAPE") return 1;
  if (context == "Functional") return QARPrtPanelCmd::FunctionalContext;
  return 0;
}

}  // namespace

QARPrtCreateChamferCommand::QARPrtCreateChamferCommand(const char* argument)
    : QARPrtCreateCom("CreateChamfer", 0, QARCommandModeExclusive, nullptr, nullptr) {
  // A null argument becomes an empty string for the definition command, while ContextOf below
  // receives the argument itself and tests for null.
  const QARString context(argument ? argument : "");
  definition_ = new QARPrtModifyChamferCommand(1, &context);
  SetRepeatMode(0);
  SetContext(ContextOf(argument));
}

QARPrtCreateChamferCommand::~QARPrtCreateChamferCommand() {
  // The definition command is asked to destroy itself later rather than deleted on the spot, and
  // the pointer is then cleared.
  if (definition_) definition_->RequestDelayedDestruction();
  definition_ = nullptr;
}

const char* QARPrtCreateChamferCommand::GetResourceFilename(int level) const {
  // Level 0 is this command's own resource file; higher levels go to the base class with the level
  // lowered by one.
  return level <= 0 ? "QARPrtCreateChamferCommand" : QARPrtCreateCom::GetResourceFilename(level - 1);
}

void QARPrtCreateChamferCommand::BuildGraph() {
  ManageInWorkObjectWarning(this, GetContextType());
  QARDialogState* initial = GetInitialState("");
  QARDialogState* modification = AddDialogState("ModificationState");
  modification->AddDialogAgent(definition_);
  // The chamfer is made by this transition's action, so it exists, when the creation succeeds,
  // before the definition command's state is entered.
  AddTransition(initial, modification, nullptr, Action(&QARPrtCreateChamferCommand::ActCreateChamfer));
  AddTransition(modification, GetCancelState(), Condition(&QARPrtCreateChamferCommand::CondCancel));
  AddTransition(modification, nullptr, IsOutputSetCondition(definition_));
}

bool QARPrtCreateChamferCommand::CondCancel(void*) {
  auto* end = dynamic_cast<QARStateAgentEndNotification*>(GetLastNotification());
  // The absence of a last notification counts as a cancel, as does an agent end of the cancelled
  // type.
  return !GetLastNotification() || (end && end->GetType() == QARAgentEndCancelled);
}

QARStatusChangeRC QARPrtCreateChamferCommand::Cancel(QARCommand* cmd, QARNotification* notification) {
  // The feature is read from the definition command rather than from chamfer_, and is null when
  // there is no definition command.
  QARISpecObject_var feature = definition_ ? definition_->GiveMyFeature() : QARISpecObject_var();
  EndDPXProtocol(this, GetLastNotification(), QARBaseUnknown_var(feature.get()));
  return QARPrtCreateCom::Cancel(cmd, notification);
}

void QARPrtCreateChamferCommand::ApplyKeptValues(const QARISpecObject_var& chamfer) {
  QARIChamfer_var modeler(chamfer);
  QARIPrtChamfer_var kept(chamfer);
  // Both interfaces are needed, one to read the kept values and one to write them; a null chamfer
  // ends here too.
  if (!modeler || !kept) return;
  const int mode = kept->GetKeptMode();
  double length1 = 0.0, length2 = 0.0, angle = 0.0, chordal = 0.0, height = 0.0;
  kept->GetKeptValues(length1, length2, angle, chordal, height);
  // The values stay at 1.0 for a mode outside 0 to 3.
  double first = 1.0;
  double second = 1.0;
  // The mode decides which two of the five kept values are used. With mode 2, a chordal length of
  // 5 and an angle of 45, the first value is 5 and the second 45; both lengths and the height are
  // ignored.
  switch (mode) {
    case 0:
      first = length1;
      second = length2;
      break;
    case 1:
      first = length1;
      second = angle;
      break;
    case 2:
      first = chordal;
      second = angle;
      break;
    case 3:
      first = height;
      second = angle;
      break;
    default:
      break;
  }
  // The mode is written before the values, because their meaning depends on it, and only when it
  // differs. A kept mode of 4 leaves the chamfer's mode alone and gives it 1.0 and 1.0.
  if (mode >= 0 && mode <= 3 && modeler->GetMode() != mode) modeler->SetMode(mode);
  modeler->SetFirstValue(first);
  modeler->SetSecondValue(second);
}

void QARPrtCreateChamferCommand::CreateChamferInFunctionalContext() {
  // Without a maker or a functional chamfer, chamfer_ stays null, which the caller tests to report
  // the error.
  if (QARIPrtFunctionalFilletMaker_var maker = FunctionalBodyMaker(GetPart()))
    if (QARIPrtFunctionalChamfer_var functional{maker->CreateFunctionalChamfer(QARPrtPanelCmd::FunctionalContext)})
      chamfer_ = functional->GetChamferFeature();
  if (definition_) definition_->SetChamfer(chamfer_);
}

// The creation's entry records the chamfer as it starts: its propagation, mode, orientation and
// values, so that a replay makes the same chamfer.
bool QARPrtCreateChamferCommand::ActCreateChamfer(void*) {
  try {
    QARISpecObject_var part(GetPart());
    if (GetContextType() == QARPrtPanelCmd::FunctionalContext) {
      // A functional chamfer that already exists is used again, while the other branch makes a new
      // one each time.
      if (!chamfer_) CreateChamferInFunctionalContext();
      // Outside a functional body there is no functional chamfer to make.
      if (!chamfer_) {
        if (definition_) definition_->ManageError(new QARPrtInputError(0x20015, "PrtInp15", "QARPrtErrorMsg"));
        // Nothing was created, so the command ends itself, asks for an undo at its end and returns
        // false. This is the only path that does.
        RequestDelayedDestruction();
        ExecuteUndoAtEnd();
        return false;
      }
    } else {
      // A part without a feature factory raises the host's null-handle error here: the user reads
      // it and the definition command runs on no chamfer until it is cancelled.
      chamfer_ = QARIPrtFactory_var(part)->CreateChamfer(GetContextType());
    }
    // The kept values are applied before the journal entry is written, since the entry reads the
    // mode and values back from the chamfer.
    ApplyKeptValues(chamfer_);
    if (QARIChamfer_var chamfer{chamfer_}) {
      QARICallTrac2_var entry = ActiveJournalItem();
      OrvekPart_var automationPart(part);
      // The first argument is the part's null reference, or a null handle when the part offers no
      // automation interface.
      OrvekReference_var none = automationPart ? automationPart->GetNullReference() : OrvekReference_var();
      OrvekShapeFactory_var shapeFactory(part);
      WriteFeatureEntry(entry.get(), "AddNewChamfer", OrvekShapeFactory::ClassName(), shapeFactory.get(),
                        [&](QARICallTrac2* item) {
                          item->SetObjectArgument(1, none.get(), 1, 1);
                          item->SetIntegerArgument(2, chamfer->GetPropagation());
                          item->SetIntegerArgument(3, chamfer->GetMode());
                          item->SetIntegerArgument(4, chamfer->GetOrientation());
                          item->SetRealArgument(5, chamfer->GetFirstValue());
                          item->SetRealArgument(6, chamfer->GetSecondValue());
                          item->SetReturnedObject(7, OrvekChamfer_var(chamfer).get(), 0);
                        });
    }
    // The definition command gets the chamfer once its values are set. In the functional context
    // it already received it at creation, before they were.
    if (definition_) definition_->SetChamfer(chamfer_);
  } catch (QARError* error) {
    // The error goes to the definition command, or is flushed when there is none. Either way the
    // action still returns true.
    if (definition_)
      definition_->ManageError(error);
    else
      error->Flush();
  }
  return true;
}
