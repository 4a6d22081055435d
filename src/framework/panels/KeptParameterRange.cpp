#include "framework/panels/KeptParameterRange.h"

#include "framework/panels/LastingChange.h"

KeptParameterRange::KeptParameterRange(const QARIQvoParm_var& parameter, QARIQvoParmFactory* factory)
    : parameter_(parameter) {
  if (!parameter_) return;
  if (QARIParmManipulator_var kept = parameter_->GetManipulator()) {
    kept->GetRange(lower_, lowerKind_, upper_, upperKind_);
  } else if (factory) {
    parameter_->SetManipulator(factory->CreateParmManipulator().get());
    made_ = true;
  }
}

QARIParmManipulator_var KeptParameterRange::Manipulator() const {
  return parameter_ ? parameter_->GetManipulator() : QARIParmManipulator_var();
}

void KeptParameterRange::Restore() {
  if (QARIParmManipulator_var manipulator = Manipulator()) {
    // The panel goes after its command has ended, maybe while another command runs.
    MakeLastingChange(parameter_.get(), [parameter = parameter_, manipulator, made = made_, lower = lower_,
                                         lowerKind = lowerKind_, upper = upper_, upperKind = upperKind_] {
      if (made)
        parameter->SetManipulator(nullptr);
      else
        manipulator->SetRange(lower, lowerKind, upper, upperKind);
    });
  }
  parameter_ = nullptr;
  made_ = false;
}
